#pragma once

namespace core {
class Game;
}

namespace ui {

// F1: the menu tab with the help text shown.
void Help1Click(core::Game& game);
// The narrow "Nápověda" panel shows or hides the help text.
void Panel3Click(core::Game& game);

// The settings check boxes act when clicked; the keys toggle them and act the same way.
void CheckBox4Click(core::Game& game);  // the quick-action strip follows "Panel rychlých akcí"
void Zvukmen1Click(core::Game& game);
void Panrychakmen1Click(core::Game& game);
void Zobpouikkaretmen1Click(core::Game& game);
// Ctrl+1 toggles "Vše" of the stock view; Alt+1 moves to the next stock view.
void Vezassur1Click(core::Game& game);
void prodsur1Click(core::Game& game);

}  // namespace ui
