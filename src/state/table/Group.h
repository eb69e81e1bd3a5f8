// A group of the game state, built from one state table file. The including header defines
// STATE_GROUP (the struct's name), STATE_ROWS (the table file) and, for another window than the
// main one, STATE_ELEMENT_LIST. No include guard: each group header includes it once.
#include <cstdint>
#include <string>

#include "state/Colour.h"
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

}  // namespace state

#undef STATE_GROUP
#undef STATE_ROWS
#undef STATE_ELEMENT_LIST
