#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// Writes 16-bit mono PCM samples as a RIFF WAVE file.
bool writeWav(const QString& path, const std::vector<std::int16_t>& samples, int sampleRate,
              QString* error);
