// The rows of a state table file as members of a state group. No include guard: included
// before each table file, and undone by End.h.
#define STATE_ELEMENT(Type, member, element, ...)                                                  \
    Type member{elements, element __VA_OPT__(, ) __VA_ARGS__};
#define STATE_VALUE(Name, member, attr, newGame, limit, lines)
#define STATE_CAPTION(Name, member, element, newGame, limit, lines)                                \
    Element member{elements, element};
#define STATE_GAUGE(Name, member, element, newGame, maximum, colour, lines)                        \
    Gauge member{elements, element, 0, maximum, colour};
#define STATE_INT(Name, member, newGame, limit, lines) std::int32_t member = 0;
#define STATE_TEXT(Name, member, newGame, lines) std::string member;
#define STATE_REF(Name, member, Type, target, lines) Type* member = target;
#define STATE_FILE_ONLY(Name, lines)
#include "state/table/NoStartRows.h"
