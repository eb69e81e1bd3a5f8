#pragma once

#include <string>
#include <vector>

namespace core {
class Game;
}

namespace ui {

// A notice in the log is a line "<>", its body lines and a line "</>".
inline constexpr const char* kNoticeStart = "<>";
inline constexpr const char* kNoticeEnd = "</>";

// Appends a notice with these body lines to the message log.
void writeNotice(core::Game& game, const std::vector<std::string>& body);
// Plays a sound of the data directory after a notice: "Zprava.WAV" for letters.
void playNoticeSound(core::Game& game);

// Key I: shows every complete notice in its own box, oldest first, removing each from the log.
void Reprodukcezprv1Click(core::Game& game);
// "Smazat první": everything up to and including the first "</>" goes, or the whole log without
// one.
void Panel9Click(core::Game& game);
// "Smazat vše": the log is cleared.
void Panel10Click(core::Game& game);

}  // namespace ui
