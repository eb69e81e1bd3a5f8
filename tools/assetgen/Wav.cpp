/*
 * Assembles a 44-byte RIFF/WAVE header and the sample data in one memory buffer, writing every
 * field little-endian through `putU16` and `putU32`. It then writes the buffer in a single call
 * and reports the file's error text on failure.
 */
#include "Wav.h"

#include <QByteArray>
#include <QFile>

namespace {

// The low byte goes first, as little-endian order needs.
void putU16(QByteArray& out, std::uint16_t v)
{
    out.append(char(v & 0xFF));
    out.append(char(v >> 8));
}

void putU32(QByteArray& out, std::uint32_t v)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((v >> shift) & 0xFF));
}

}  // namespace

bool writeWav(const QString& path, const std::vector<std::int16_t>& samples, int sampleRate,
              QString* error)
{
    constexpr std::uint16_t channels = 1;
    constexpr std::uint16_t bitsPerSample = 16;
    constexpr std::uint16_t blockAlign = channels * bitsPerSample / 8;
    // For example, 22050 samples × 2 bytes gives 44100 data bytes.
    const auto dataBytes = std::uint32_t(samples.size() * blockAlign);

    QByteArray out;
    out.reserve(int(44 + dataBytes));
    out.append("RIFF");
    // The RIFF size excludes its own 8-byte header: 4 ("WAVE") + 24 (fmt chunk) + 8 (data header)
    // = 36, plus the data.
    putU32(out, 36 + dataBytes);
    out.append("WAVE");
    out.append("fmt ");
    putU32(out, 16);  // size of the format chunk
    putU16(out, 1);   // PCM
    putU16(out, channels);
    putU32(out, std::uint32_t(sampleRate));
    // The byte rate is samples per second × bytes per sample, for example 44100 × 2 = 88200.
    putU32(out, std::uint32_t(sampleRate) * blockAlign);
    putU16(out, blockAlign);
    putU16(out, bitsPerSample);
    out.append("data");
    putU32(out, dataBytes);
    for (std::int16_t s : samples)
        putU16(out, std::uint16_t(s));

    QFile file(path);
    // A short write also counts as failure. `error` may be null, in which case no message is
    // stored.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
