#pragma once

#include <array>
#include <string_view>

#include "core/Registry.h"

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

struct Button {
    std::string_view element;
    std::string_view caption;
    core::Routine routine;
};

// The column of buttons from the top, then the button below it.
inline constexpr std::array<Button, 22> kButtons{{
    {"TForm3.Button2", "+1000 Kč", Button2Click},
    {"TForm3.Button3", "Rychlost na nejvyšší možnou", Button3Click},
    {"TForm3.Button4", "Přidej do technického stavu(+1000)", Button4Click},
    {"TForm3.Button5", "Přidej do nádrže(+1000)", Button5Click},
    {"TForm3.Button6", "Kup všechny doly", Button6Click},
    {"TForm3.Button7", "Odblokuj ceník", Button7Click},
    {"TForm3.Button8", "Vylepši nádrž a motor", Button8Click},
    {"TForm3.Button9", "+100 tun zlata", Button9Click},
    {"TForm3.Button10", "+100 tun stříbra", Button10Click},
    {"TForm3.Button11", "+100 tun bauxitu", Button11Click},
    {"TForm3.Button12", "+100 tun železa", Button12Click},
    {"TForm3.Button20", "+100 tun uhlí", Button20Click},
    {"TForm3.Button13", "Kup vodovodní přípojku", Button13Click},
    {"TForm3.Button14", "50 Litrů vody do vodního vrtu", Button14Click},
    {"TForm3.Button16", "Kup elektrickou přípojku", Button16Click},
    {"TForm3.Button17", "Padělej záznam o vývozu", Button17Click},
    {"TForm3.Button18", "Maximalizuj kapacitu", Button18Click},
    {"TForm3.Button21", "Zbav mě poplatků", Button21Click},
    {"TForm3.Button19", "Zbav mě daní", Button19Click},
    {"TForm3.Button22", "Konec roku", Button22Click},
    {"TForm3.Button23", "Konec měsíce", Button23Click},
    {"TForm3.Button1", "Opustit podvodníka", Button1Click},
}};

}  // namespace cheats
}  // namespace ui
