#pragma once

// What the saved game's reader and writer share: the fixed lines with their values.
#include <vector>

#include "state/GameState.h"
#include "state/NamedValue.h"
#include "state/SaveLines.h"

namespace app {

// A bottom panel higher than this counts as expanded.
inline constexpr int kCollapsedHeight = 54;

inline state::Gauge& gauge(const state::NamedValue& value)
{
    return static_cast<state::Gauge&>(*value.element);
}

// The fixed lines by number, each with its value.
struct LineTable {
    explicit LineTable(const state::GameState& s)
        : rows(state::saveLineTable(s))
        , values(rows.size())
    {
        for (std::size_t i = 0; i < rows.size(); ++i)
            values[i] = s.findValue(rows[i].value);
    }
    const std::vector<state::SaveLine>& rows;
    std::vector<const state::NamedValue*> values;
};

}  // namespace app
