#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "state/Element.h"
#include "state/NamedValue.h"
#include "state/WindowName.h"

namespace state {

// The groups of the game state; each is declared by its own file under state/table/, so that a
// new value rebuilds only the code that uses its group.
#define STATE_GROUP_ROW(Type, member) struct Type;
#include "state/table/Groups.def"
#undef STATE_GROUP_ROW

// The elements of one window, under the window's class name.
struct Window {
    std::string_view name;
    const ElementList* elements;
};

// Every value of a running game, each held by the element that shows it, and the view elements
// that only mirror or decorate. Elements are created in a fixed order, which is the element list
// of the saved game; every value starts at its new-game value from the table.
class GameState {
    struct Groups;

public:
    GameState();
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // Finds a value by its name; nullptr if there is none.
    const NamedValue* findValue(std::string_view name) const;
    const std::vector<NamedValue>& values() const { return table_.values; }

    ElementList elements;
    // The price-list, cheat and balloon help windows have elements of their own.
    ElementList priceListElements;
    ElementList cheatElements;
    ElementList balloonElements;
    // Every window with elements, the main window first; another window registers its list here.
    const std::vector<Window> windows{{kMainWindow, &elements},
                                      {"TForm2", &priceListElements},
                                      {"TForm3", &cheatElements},
                                      {"TForm4", &balloonElements}};

    // Finds an element by name: "TForm2.Edit1" in that window alone, a plain name in the main
    // window or else in the first other window that has it. Nullptr if there is none.
    Element* findElement(std::string_view name) const;

private:
    ValueTable table_{elements, priceListElements, cheatElements, balloonElements, {}};
    std::unique_ptr<Groups> groups_;

public:
#define STATE_GROUP_ROW(Type, member) Type& member;
#include "state/table/Groups.def"
#undef STATE_GROUP_ROW
};

}  // namespace state
