#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace core {
class Game;
}

namespace economy {

// A line of a letter template to replace: its index (0 for the first line) and the new text.
using LineReplacement = std::pair<std::size_t, std::string>;

// Posts a letter from "Tarvik\Dopisy\" into the message log as one notice dated today, with
// some lines replaced. A template too short for a replacement is padded with empty lines.
void postLetter(core::Game& game, const std::string& file,
                const std::vector<LineReplacement>& replacements);

// What a store check looks for.
enum class StoreCheck { MineFull, FactoryEmpty, FactoryFull, WaterLow };

// Every 10 s: letters from the mines (every third pass) and the factory about stores almost full
// or almost empty and water running low; the sound plays once however many were posted.
void zpravydolytov1Click(core::Game& game);

}  // namespace economy
