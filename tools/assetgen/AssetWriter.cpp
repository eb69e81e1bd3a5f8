/*
 * Writes generated images and sounds into files below a root directory. Each image is encoded in
 * memory with QImageWriter, can have its bytes patched, and is then written and read back with the
 * same format plugin to check its size. Any failure is printed to stderr and counted in failures_,
 * and each success adds its name to written_. The Twice variants draw once at normal scale and
 * again under draw::AtScale(2), saving the second image under an "@2x" name.
 */
#include "AssetWriter.h"

#include "Draw.h"
#include "Wav.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>

#include <cstdio>

namespace {

// Reads bytes little-endian bytes starting at at. For example, 0x34 followed by 0x12 gives 0x1234.
// Callers must keep at + bytes within data.
quint32 le(const QByteArray& data, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | uchar(data.at(at + i));
    return v;
}

// Qt's ICO writer leaves the row padding of the transparency mask
// uninitialised (for widths that are not a multiple of 32); zero it so that
// every run writes the same bytes.
void clearIcoMaskPadding(QByteArray& ico)
{
    if (ico.size() < 6)
        return;
    // The ICO header takes 6 bytes, with the image count at offset 4. Each directory entry takes
    // 16 bytes and gives the image's offset at +12.
    const int count = int(le(ico, 4, 2));
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        if (entry + 16 > ico.size())
            return;
        const qsizetype offset = le(ico, entry + 12, 4);
        // Offset +14 in the bitmap header holds the bit count.
        if (offset + 40 > ico.size() || le(ico, offset + 14, 2) != 32)
            continue;  // only 32-bit images carry no palette before the mask
        const qsizetype header = le(ico, offset, 4);
        const qsizetype width = le(ico, offset + 4, 4);
        // An ICO bitmap's height counts both the colour rows and the mask rows, so it is halved.
        const qsizetype height = le(ico, offset + 8, 4) / 2;
        // The mask begins after the header and 4 bytes per pixel.
        const qsizetype maskStart = offset + header + width * 4 * height;
        // Mask rows are padded to 32 bits. For a width of 20: stride (20 + 31) / 32 × 4 = 4 and
        // used (20 + 7) / 8 = 3, so byte 3 of each row is zeroed.
        const qsizetype stride = (width + 31) / 32 * 4;
        const qsizetype used = (width + 7) / 8;
        if (maskStart + stride * height > ico.size())
            continue;
        for (qsizetype row = 0; row < height; ++row)
            for (qsizetype b = used; b < stride; ++b)
                ico[maskStart + row * stride + b] = 0;
    }
}

}  // namespace

AssetWriter::AssetWriter(const QString& root) : root_(root) {}

// Creates the directory that the name's path needs under the root, and returns the full file path.
QString AssetWriter::prepare(const QString& name)
{
    const QString path = root_.filePath(name);
    root_.mkpath(QFileInfo(name).path());
    return path;
}

void AssetWriter::fail(const QString& name, const QString& why)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(why));
    ++failures_;
}

// Any failure before the read-back stops the save, so a failed name is never added to written_.
// Quality below 0 keeps the writer's default.
void AssetWriter::save(const QString& name, const QImage& image, const char* format, int quality,
                       void (*fixup)(QByteArray&))
{
    const QString path = prepare(name);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        fail(name, writer.errorString());
        return;
    }
    if (fixup)
        fixup(bytes);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        fail(name, file.errorString());
        return;
    }
    file.close();
    // Read back through the same plugin the game will use.
    QImageReader reader(path, format);
    const QImage back = reader.read();
    // The read-back must decode to an image of the same width and height.
    if (back.isNull() || back.size() != image.size()) {
        fail(name,
             QStringLiteral("does not read back as %1x%2").arg(image.width()).arg(image.height()));
        return;
    }
    written_ << name;
}

void AssetWriter::saveIco(const QString& name, const QImage& image)
{
    // The ico save converts to ARGB32 first, so clearIcoMaskPadding finds the 32-bit layout it
    // patches.
    save(name, image.convertToFormat(QImage::Format_ARGB32), "ico", -1, clearIcoMaskPadding);
}

void AssetWriter::saveBmp(const QString& name, const QImage& image)
{
    // An opaque 32-bit image is written by Qt as a 24-bit bitmap.
    save(name, image.convertToFormat(QImage::Format_RGB32), "bmp", -1);
}

namespace {

QString sharpName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

}  // namespace

void AssetWriter::saveIcoTwice(const QString& name, const std::function<QImage()>& draw)
{
    saveIco(name, draw());
    // The scale object exists only for the second draw, so the first image keeps the normal scale.
    const draw::AtScale twice(2);
    saveIco(sharpName(name), draw());
}

void AssetWriter::saveBmpTwice(const QString& name, const std::function<QImage()>& draw)
{
    saveBmp(name, draw());
    const draw::AtScale twice(2);
    saveBmp(sharpName(name), draw());
}

void AssetWriter::saveJpeg(const QString& name, const QImage& image)
{
    save(name, image.convertToFormat(QImage::Format_RGB32), "jpeg", 90);
}

void AssetWriter::savePng(const QString& name, const QImage& image)
{
    save(name, image.convertToFormat(QImage::Format_ARGB32), "png", -1);
}

void AssetWriter::saveWav(const QString& name, const std::vector<std::int16_t>& samples,
                          int sampleRate)
{
    // Sounds are written with writeWav and are not read back.
    const QString path = prepare(name);
    QString error;
    if (!writeWav(path, samples, sampleRate, &error)) {
        fail(name, error);
        return;
    }
    written_ << name;
}
