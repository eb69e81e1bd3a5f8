#pragma once

#include <array>
#include <string_view>

namespace core {
class Game;
}

namespace ui {

// The help files of the balloon tour, in the order they are shown.
inline constexpr std::array<std::string_view, 11> kBalloonTour{
    "1.HND", "14.HND", "15.HND", "16.HND", "17.HND", "18.HND",
    "2.HND", "5.HND",  "3.HND",  "19.HND", "4.HND",
};

// The next text of the tour, or, after the last one, the end of the tour. Runs only while the
// balloon help is switched on. A click on the balloon's text does this.
void Memo1Click(core::Game& game);
// A double click on the balloon ends the tour at once.
void Memo1DblClick(core::Game& game);
// Takes the balloon's size, place and stem length from the header of the text just loaded and
// leaves only the help text.
void Upravabubliny1Click(core::Game& game);
// The balloon help was switched on or off: on starts the tour from its first text, off hides
// the balloon.
void CheckBox1Click(core::Game& game);
// Ctrl+B, and a click on the check box: switches the balloon help.
void Zapsysbublmen1Click(core::Game& game);
// At the start of play the balloon comes up in front when the balloon help is on.
void showBalloonAtStart(core::Game& game);

}  // namespace ui
