#pragma once

#include <array>
#include <string_view>

#include "core/Registry.h"
#include "state/CheatState.h"

namespace ui {

// Ctrl+N: the cheat mode. Shows the tab "Náhody" with the road-fine counter and the button
// "Podvody", and switches to the information tab.
void Podvody1Click(core::Game& game);
// "Podvody" opens the cheat window; the main window waits until it closes.
void Button13Click(core::Game& game);

// The buttons of the cheat window (TForm3), each with its effect on the game.
namespace cheats {

void Button2Click(core::Game& game);   // "+1000 Kč"
void Button3Click(core::Game& game);   // the top speed at its highest
void Button4Click(core::Game& game);   // technical state + 1000
void Button5Click(core::Game& game);   // fuel + 1000
void Button6Click(core::Game& game);   // the four metal mines owned, without paying
void Button7Click(core::Game& game);   // the price list's prices become editable
void Button8Click(core::Game& game);   // larger tank and stronger engine
void Button9Click(core::Game& game);   // gold mine + 100
void Button10Click(core::Game& game);  // silver mine + 100
void Button11Click(core::Game& game);  // bauxite mine + 100
void Button12Click(core::Game& game);  // iron mine + 100
void Button20Click(core::Game& game);  // coal mine + 100
void Button13Click(core::Game& game);  // the water connection, free
void Button14Click(core::Game& game);  // well + 50 litres
void Button16Click(core::Game& game);  // the electricity connection, free
void Button17Click(core::Game& game);  // every export record at its best
void Button18Click(core::Game& game);  // the truck's capacity at 100
void Button21Click(core::Game& game);  // fees and taxes forgiven
void Button19Click(core::Game& game);  // taxes forgiven
void Button22Click(core::Game& game);  // the calendar at 29 December
void Button23Click(core::Game& game);  // the calendar at the 29th of the month
void Button1Click(core::Game& game);   // "Opustit podvodníka": back to the main window

// A button of the cheat window: its element, with the caption, and what it does.
struct Button {
    std::string_view element;
    core::Routine routine;
};

// The column of buttons from the top, then the button below it.
inline constexpr std::array<Button, 22> kButtons{{
    {state::name::cheatMoneyButton, Button2Click},
    {state::name::cheatTopSpeedButton, Button3Click},
    {state::name::cheatTechnicalButton, Button4Click},
    {state::name::cheatFuelButton, Button5Click},
    {state::name::cheatAllMinesButton, Button6Click},
    {state::name::cheatUnlockPricesButton, Button7Click},
    {state::name::cheatTankEngineButton, Button8Click},
    {state::name::cheatGoldButton, Button9Click},
    {state::name::cheatSilverButton, Button10Click},
    {state::name::cheatBauxiteButton, Button11Click},
    {state::name::cheatIronButton, Button12Click},
    {state::name::cheatCoalButton, Button20Click},
    {state::name::cheatWaterConnectionButton, Button13Click},
    {state::name::cheatWellButton, Button14Click},
    {state::name::cheatElectricityButton, Button16Click},
    {state::name::cheatExportsButton, Button17Click},
    {state::name::capacityButton, Button18Click},
    {state::name::cheatFeesButton, Button21Click},
    {state::name::cheatTaxesButton, Button19Click},
    {state::name::cheatYearEndButton, Button22Click},
    {state::name::cheatMonthEndButton, Button23Click},
    {state::name::cheatLeaveButton, Button1Click},
}};

}  // namespace cheats
}  // namespace ui
