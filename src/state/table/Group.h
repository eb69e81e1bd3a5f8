// A group of the game state, built from one state table file. The including header defines
// STATE_GROUP (the struct's name), STATE_ROWS (the table file) and, for another window than the
// main one, STATE_ELEMENT_LIST. No include guard: each group header includes it once.
//
// Each row declares one value or element of the game, once. A row is one of
//   STATE_ELEMENT(Type, member, "ElementName", constructor arguments...)
//   STATE_VALUE(Name, member, Attribute, "new game", "limit", (saved-game lines))
//   STATE_CAPTION(Name, member, "ElementName", "new game", "limit", (saved-game lines))
//   STATE_GAUGE(Name, member, "ElementName", "new game", maximum, colour, (saved-game lines))
//   STATE_INT(Name, member, "new game", "limit", (saved-game lines))
//   STATE_TEXT(Name, member, "new game", (saved-game lines))
//   STATE_REF(Name, member, Type, initial target, (saved-game lines))
//   STATE_FILE_ONLY(Name, (saved-game lines))
// and how an element above starts a new game, where it differs from shown, enabled, unmoved and
// black: STATE_HIDDEN(member), STATE_DISABLED(member), STATE_PLACED(member, place from
// state/Geometry.h), STATE_FONT(member, colour); and the hint it shows under the mouse,
// STATE_HINT(member, "text"), "\r" breaking its lines.
// A saved-game line is L(line, Value|Max|FillColour, encoding).
// The encodings are those of state/NamedValue.h; state/table/Register.h turns the rows into the
// value table, state/table/Members.h into the group's members and state/table/Names.h into the
// names of its elements.
#include <cstdint>
#include <string>
#include <string_view>

#include "state/Colour.h"
#include "state/Geometry.h"
#include "state/NamedValue.h"

#ifndef STATE_ELEMENT_LIST
#define STATE_ELEMENT_LIST elements
#endif

namespace state {

struct STATE_GROUP {
    explicit STATE_GROUP(ValueTable& table)
        : elements(table.STATE_ELEMENT_LIST){
#include "state/table/Register.h"
#include STATE_ROWS
#include "state/table/End.h"
          } STATE_GROUP(const STATE_GROUP&) = delete;
    STATE_GROUP& operator=(const STATE_GROUP&) = delete;

    ElementList& elements;
#include "state/table/Members.h"
#include STATE_ROWS
#include "state/table/End.h"
};

// The group's element names: state::name::truckLoad is "Gauge2".
namespace name {
#include "state/table/Names.h"
#include STATE_ROWS
#include "state/table/End.h"
}  // namespace name

}  // namespace state

#undef STATE_GROUP
#undef STATE_ROWS
#undef STATE_ELEMENT_LIST
