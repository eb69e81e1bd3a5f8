#pragma once

#include <cstdint>

namespace core {
class Game;
}

namespace finance {

// The days of a month: February has 29 in every year divisible by 4. A month outside 1 to 12
// (from a damaged saved game) counts 31 days.
int monthLength(std::int32_t month, std::int32_t year);

// One day of the game calendar: the daily tax penalty, the date, and at a month or year change
// the monthly and yearly business and the quarterly mine event.
void Datum1Click(core::Game& game);
// The date as the game writes it ("1.1.2004") from the day, month and year.
void showDate(core::Game& game);

}  // namespace finance
