#include "state/GameState.h"

#include <string>
#include <unordered_map>

#include "state/AllState.h"
#include "state/Geometry.h"
#include "state/ValueAccess.h"

namespace state {

// The groups are members of one object, created in the order of their list.
struct GameState::Groups {
    explicit Groups(ValueTable& values) : table(values) {}
    ValueTable& table;
#define STATE_GROUP_ROW(Type, member) Type member{table};
#include "state/table/Groups.def"
#undef STATE_GROUP_ROW
};

GameState::GameState() : groups_(std::make_unique<Groups>(table_))
#define STATE_GROUP_ROW(Type, member) , member(groups_->member)
#include "state/table/Groups.def"
#undef STATE_GROUP_ROW
{
    for (const NamedValue& value : table_.values)
        if (value.element || value.number || value.text)
            writeValue(value, std::string(value.newGame));

    balloon.balloonShape.setReshape(true);
    balloon.balloonShape.setPosition(BalloonPosition::BottomLeft);
    view.positionsText.setLines({
        "Zlatý důl    : Osa X : 120    Osa Y : 80",
        "Stříbrný důl : Osa X : 672    Osa Y : 80",
        "Měděný důl   : Osa X : 608    Osa Y : 256",
        "Železný důl  : Osa X : 368    Osa Y : 152",
        "Továrna      : Osa X : 472    Osa Y : 288",
        "Vodní vrt    : Osa X : 520    Osa Y : 48",
        std::string(65, '-'),
        "Další hodnoty jsou přibližné:",
        "Uhlný důl   : Osa X: 600 Osa Y: 212",
        "Skládka odpadu a strusky : ",
        "Osa X: 651 Osa Y: 205",
        "Město:",
        " - příjem pro měď",
        "Osa X: 160 Osa Y: 248",
        " - příjem pro šperky",
        "Osa X: 280 Osa Y: 176",
        " - příjem pro hutnické výrobky",
        "Osa X: 416 Osa Y: 248",
    });
}

GameState::~GameState() = default;

const NamedValue* GameState::findValue(std::string_view name) const
{
    // Every game builds its value table from the same rows in the same order, so the position of
    // a name is found once for all of them.
    static const std::unordered_map<std::string_view, std::size_t> positions = [this] {
        std::unordered_map<std::string_view, std::size_t> found;
        for (std::size_t i = 0; i < table_.values.size(); ++i)
            found.emplace(table_.values[i].name, i);
        return found;
    }();
    const auto at = positions.find(name);
    return at == positions.end() ? nullptr : &table_.values[at->second];
}

Element* GameState::findElement(std::string_view name) const
{
    const WindowName qualified = splitWindowName(name);
    const std::string element(qualified.element);
    for (const Window& window : windows) {
        if (!qualified.window.empty() && window.name != qualified.window)
            continue;
        if (Element* found = window.elements->find(element))
            return found;
        // Another window lists an element under its prefix where the main window has the name.
        if (&window == &windows.front())
            continue;
        if (Element* found = window.elements->find(std::string(window.name) + '.' + element))
            return found;
    }
    return nullptr;
}

}  // namespace state
