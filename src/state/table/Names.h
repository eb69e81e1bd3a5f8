// The rows of a state table file as the names of their elements, constants that a binding or a
// page uses instead of a string, so that a misspelt name does not compile. No include guard:
// included before each table file, and undone by End.h.
#define STATE_NAME(member, element) inline constexpr std::string_view member = element;
#define STATE_ELEMENT(Type, member, element, ...) STATE_NAME(member, element)
#define STATE_VALUE(Name, member, attr, newGame, limit, lines)
#define STATE_CAPTION(Name, member, element, newGame, limit, lines) STATE_NAME(member, element)
#define STATE_GAUGE(Name, member, element, newGame, maximum, colour, lines)                        \
    STATE_NAME(member, element)
#define STATE_INT(Name, member, newGame, limit, lines)
#define STATE_TEXT(Name, member, newGame, lines)
#define STATE_REF(Name, member, Type, target, lines)
#define STATE_FILE_ONLY(Name, lines)
#include "state/table/NoStartRows.h"
