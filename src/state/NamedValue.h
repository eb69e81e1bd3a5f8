#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/Element.h"

namespace state {

// How a named value is held by its element.
enum class Attr {
    Caption,
    FontColour,
    GaugeValue,
    GaugeMax,
    Checked,
    Index,
    Position,
    SliderMax,
    Left,
    Top,
    Visible,
    Lines,
    ScrollX,
    ScrollY,
    Height,
    Number,     // a program value without an element
    Text,       // a program text without an element
    Reference,  // which element a value points at; only its saved-game lines are listed
    FileOnly    // exists only as a line of the saved game
};

// Which part of a value a saved-game line holds: gauges keep their maximum and fill colour too.
enum class Field { Value, Max, FillColour };

// How a saved-game line is written.
enum class Encoding {
    Decimal,       // a whole number
    Text,          // the text as it is
    ColourNumber,  // a colour value as a whole number
    YesNo,         // "A" or "N"
    YesNoSystem,   // "A" blue, "N" black, "S" any other colour
    ElementIndex,  // the index of an element in the element list, or empty
    Empty          // always empty
};

struct FileLine {
    int line;
    Field field;
    Encoding encoding;
};

// The saved-game lines of one row of the state table, kept with the row for the whole program.
template <class... Lines>
constexpr std::array<FileLine, sizeof...(Lines)> fileLines(Lines... lines)
{
    return {lines...};
}

// One named value of the game: an attribute of an element, or a plain number or text. The texts
// and lines are the state table's own, shared by every game.
struct NamedValue {
    std::string_view name;
    Element* element = nullptr;
    Attr attr = Attr::Caption;
    std::int32_t* number = nullptr;
    std::string* text = nullptr;
    std::string_view newGame;  // in the text form of readValue
    std::string_view limit;    // as the player may read it, empty when there is none
    std::span<const FileLine> lines;
};

// Where the rows of the state table register themselves while the state is built.
struct ValueTable {
    ElementList& elements;
    ElementList& priceListElements;
    ElementList& cheatElements;
    ElementList& balloonElements;
    std::vector<NamedValue> values;
};

}  // namespace state
