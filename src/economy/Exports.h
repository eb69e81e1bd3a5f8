#pragma once

#include <array>
#include <string_view>

#include "state/Colour.h"

namespace core {
class Game;
}

namespace economy {

// The word that rates an export frequency, from the lowest frequency it starts at.
struct Rating {
    std::int32_t from;
    std::string_view word;
    state::Colour colour;
};

inline constexpr std::array<Rating, 6> kRatings{{
    {75000, "Výborný", 0x008000},
    {55101, "Dobrý", 0x00CC99},
    {40001, "Střední", 0x808080},
    {15001, "Malý", 0x00CCFF},
    {1, "Slabý", 0x0099FF},
    {0, "Žádný", 0x0000FF},
}};

// The rating of a frequency of 0 or more.
const Rating& ratingOf(std::int32_t frequency);

// Every 1.7 s: the export frequencies sink, those of a mine only while it is owned.
void exportFrequencyDecay(core::Game& game);
// Every 100 ms: the rating words of the export tab; a mine not owned is not exported, and its
// frequencies return to the middle.
void exportRatings(core::Game& game);

}  // namespace economy
