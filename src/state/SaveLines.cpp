/*
 * Builds the saved-game line layout by gathering every FileLine of every named value, plus three
 * fixed rows, and ordering them by line number.
 */
#include "state/SaveLines.h"

#include <algorithm>

#include "state/GameState.h"

namespace state {

namespace {

std::vector<SaveLine> gatherLines(const GameState& state)
{
    // The version and the two lines that are always empty belong to no value.
    std::vector<SaveLine> rows{
        {0, "SaveFormatVersion", Field::Value, Encoding::Text},
        {89, "", Field::Value, Encoding::Empty},
        {253, "", Field::Value, Encoding::Empty},
    };
    for (const NamedValue& value : state.values())
        for (const FileLine& line : value.lines)
            rows.push_back({line.line, value.name, line.field, line.encoding});
    // The stable sort keeps rows that share a line number in their table order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SaveLine& a, const SaveLine& b) { return a.line < b.line; });
    return rows;
}

}  // namespace

const std::vector<SaveLine>& saveLineTable(const GameState& state)
{
    // Built on the first call; later calls ignore their argument and return these rows.
    static const std::vector<SaveLine> rows = gatherLines(state);
    return rows;
}

}  // namespace state
