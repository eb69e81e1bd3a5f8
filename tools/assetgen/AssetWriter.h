#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

// Writes the generated files below one output directory and checks that
// every picture reads back with the size it was drawn at.
class AssetWriter {
public:
    explicit AssetWriter(const QString& root);

    // Relative names use '/' as separator; missing folders are created.
    void saveIco(const QString& name, const QImage& image);
    void saveBmp(const QString& name, const QImage& image);  // 24-bit
    // A picture of the map and its sharp copy drawn at twice the size, "name@2x.ext" beside it.
    void saveIcoTwice(const QString& name, const std::function<QImage()>& draw);
    void saveBmpTwice(const QString& name, const std::function<QImage()>& draw);
    void saveJpeg(const QString& name, const QImage& image);
    void savePng(const QString& name, const QImage& image);
    void saveWav(const QString& name, const std::vector<std::int16_t>& samples, int sampleRate);

    const QStringList& written() const { return written_; }
    int failures() const { return failures_; }

private:
    void save(const QString& name, const QImage& image, const char* format, int quality,
              void (*fixup)(QByteArray&) = nullptr);
    QString prepare(const QString& name);
    void fail(const QString& name, const QString& why);

    QDir root_;
    QStringList written_;
    int failures_ = 0;
};
