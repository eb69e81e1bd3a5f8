// The rows of a state table file as entries of the value table, in a group's constructor.
// No include guard: included before each table file, and undone by End.h.
#define STATE_UNPAREN(...) __VA_ARGS__
#define L(line, field, encoding)                                                                   \
    FileLine { line, Field::field, Encoding::encoding }
#define STATE_ENTRY(Name, element, attr, number, text, newGame, limit, lines)                      \
    {                                                                                              \
        static constexpr auto kLines = fileLines(STATE_UNPAREN lines);                             \
        table.values.push_back(                                                                    \
            NamedValue{#Name, element, Attr::attr, number, text, newGame, limit, kLines});         \
    }
#define STATE_ELEMENT(Type, member, element, ...)
#define STATE_VALUE(Name, member, attr, newGame, limit, lines)                                     \
    STATE_ENTRY(Name, &member, attr, nullptr, nullptr, newGame, limit, lines)
#define STATE_CAPTION(Name, member, element, newGame, limit, lines)                                \
    STATE_ENTRY(Name, &member, Caption, nullptr, nullptr, newGame, limit, lines)
#define STATE_GAUGE(Name, member, element, newGame, maximum, colour, lines)                        \
    STATE_ENTRY(Name, &member, GaugeValue, nullptr, nullptr, newGame, "", lines)
#define STATE_INT(Name, member, newGame, limit, lines)                                             \
    STATE_ENTRY(Name, nullptr, Number, &member, nullptr, newGame, limit, lines)
#define STATE_TEXT(Name, member, newGame, lines)                                                   \
    STATE_ENTRY(Name, nullptr, Text, nullptr, &member, newGame, "", lines)
#define STATE_REF(Name, member, Type, target, lines)                                               \
    STATE_ENTRY(Name, nullptr, Reference, nullptr, nullptr, "", "", lines)
#define STATE_FILE_ONLY(Name, lines)                                                               \
    STATE_ENTRY(Name, nullptr, FileOnly, nullptr, nullptr, "", "", lines)
#define STATE_HIDDEN(member) member.setVisible(false);
#define STATE_DISABLED(member) member.setEnabled(false);
#define STATE_PLACED(member, where) state::place(member, where);
#define STATE_FONT(member, colour) member.setFontColour(colour);
#define STATE_HINT(member, text) member.setHint(text);
