// Short synthesised sounds (16-bit mono PCM, 22050 Hz).
#include "AssetWriter.h"
#include "Families.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

namespace {

constexpr int kRate = 22050;

// One note: harmonic partials under an attack / decay / release envelope,
// with an optional glide, vibrato and a brightness curve that tilts the
// partials over the note's life (the "wah").
struct Note {
    double start = 0;       // s
    double length = 0.2;    // s
    double freqFrom = 440;  // Hz
    double freqTo = 440;    // Hz, reached at the end of the note
    double attack = 0.005;  // s
    double release = 0.05;  // s
    double decay = 0;       // exponential decay per second, 0 = sustained
    double level = 1.0;
    double vibratoHz = 0;
    double vibratoDepth = 0;  // relative frequency swing
    std::vector<double> partials{1.0};
    std::function<double(double)> brightness;  // 0..1 over the note's life, optional
};

class Mix {
public:
    explicit Mix(double seconds) : samples_(std::size_t(seconds * kRate), 0.0) {}

    void add(const Note& n)
    {
        const auto first = std::size_t(n.start * kRate);
        const auto count = std::size_t(n.length * kRate);
        double phase = 0;
        for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
            const double t = double(i) / kRate;
            const double life = t / n.length;
            double f = n.freqFrom + (n.freqTo - n.freqFrom) * life;
            f *= 1.0 + n.vibratoDepth * std::sin(2 * std::numbers::pi * n.vibratoHz * t);
            phase += 2 * std::numbers::pi * f / kRate;

            const double b = n.brightness ? n.brightness(life) : 1.0;
            double v = 0;
            double tilt = 1.0;
            for (std::size_t k = 0; k < n.partials.size(); ++k) {
                v += n.partials[k] * tilt * std::sin(double(k + 1) * phase);
                tilt *= b;
            }
            samples_[first + i] += v * n.level * envelope(n, t);
        }
    }

    // Scales the mix to the given peak (0..1) and converts to 16 bits.
    std::vector<std::int16_t> render(double peak) const
    {
        double max = 1e-9;
        for (double s : samples_)
            max = std::max(max, std::abs(s));
        std::vector<std::int16_t> out;
        out.reserve(samples_.size());
        for (double s : samples_)
            out.push_back(std::int16_t(std::lround(s / max * peak * 32767.0)));
        return out;
    }

private:
    static double envelope(const Note& n, double t)
    {
        double e = t < n.attack ? t / n.attack : 1.0;
        if (n.decay > 0)
            e *= std::exp(-n.decay * std::max(0.0, t - n.attack));
        const double untilEnd = n.length - t;
        if (untilEnd < n.release)
            e *= std::max(0.0, untilEnd / n.release);
        return e;
    }

    std::vector<double> samples_;
};

// Warning: two descending tones with a slightly reedy timbre.
std::vector<std::int16_t> warning()
{
    Mix mix(0.50);
    Note n;
    n.partials = {1.0, 0.30, 0.22, 0.10, 0.06};
    n.release = 0.04;
    n.start = 0.0;
    n.length = 0.18;
    n.freqFrom = n.freqTo = 988;  // B5
    mix.add(n);
    n.start = 0.22;
    n.length = 0.26;
    n.freqFrom = n.freqTo = 740;  // F#5
    mix.add(n);
    return mix.render(0.6);
}

// Notice: a soft rising two-note chime that rings out.
std::vector<std::int16_t> notice()
{
    Mix mix(0.70);
    Note n;
    n.partials = {1.0, 0.22, 0.07, 0.03};
    n.attack = 0.004;
    n.decay = 6.5;
    n.release = 0.08;
    n.length = 0.5;
    n.start = 0.0;
    n.freqFrom = n.freqTo = 784;  // G5
    mix.add(n);
    n.start = 0.15;
    n.length = 0.55;
    n.freqFrom = n.freqTo = 1047;  // C6
    mix.add(n);
    return mix.render(0.55);
}

// Misfortune: a low muted "wah-wah" that sags at the end.
std::vector<std::int16_t> misfortune()
{
    Mix mix(0.95);
    Note n;
    n.partials = {1.0, 0.8, 0.6, 0.45, 0.32, 0.22, 0.15, 0.1};
    n.attack = 0.02;
    n.release = 0.07;
    n.brightness = [](double life) { return 0.15 + 0.6 * std::sin(std::numbers::pi * life); };
    n.start = 0.0;
    n.length = 0.32;
    n.freqFrom = 233;
    n.freqTo = 220;
    mix.add(n);
    n.start = 0.36;
    n.length = 0.56;
    n.freqFrom = 208;
    n.freqTo = 156;
    n.vibratoHz = 6;
    n.vibratoDepth = 0.018;
    mix.add(n);
    return mix.render(0.6);
}

}  // namespace

void makeSounds(AssetWriter& out)
{
    out.saveWav(QStringLiteral("Varovani.WAV"), warning(), kRate);
    out.saveWav(QStringLiteral("Zprava.WAV"), notice(), kRate);
    out.saveWav(QStringLiteral("Tobchody.WAV"), misfortune(), kRate);
}
