#pragma once

#include "state/Element.h"

namespace state {

// The places of elements that the game's rules move or resize, each given once.

// Where an element lies in its window.
struct Geometry {
    int left;
    int top;
    int width;
    int height;
};

// The tab panel Panel2 at the bottom of the main window and its tab control PageControl1, in full
// and collapsed to the row of tabs.
inline constexpr Geometry kTabPanelFull{0, 324, 778, 108};
inline constexpr Geometry kTabPanelCollapsed{0, 407, 778, 25};
inline constexpr Geometry kTabControlFull{1, 2, 776, 105};
inline constexpr Geometry kTabControlCollapsed{1, 2, 776, 22};
// The balloon help window: its client area at the top left corner of the screen.
inline constexpr Geometry kBalloonWindow{0, 0, 456, 222};

inline void place(Element& element, const Geometry& g)
{
    element.setLeft(g.left);
    element.setTop(g.top);
    element.setWidth(g.width);
    element.setHeight(g.height);
}

// Where an element lies from top to bottom, when only that changes.
struct VerticalPlace {
    int top;
    int height;
};

// The monthly tax group on the taxes tab: short, and grown upwards to show the penalty lines.
inline constexpr VerticalPlace kMonthlyTaxGroup{32, 41};
inline constexpr VerticalPlace kMonthlyTaxGroupWithPenalty{16, 57};

inline void place(Element& element, const VerticalPlace& p)
{
    element.setTop(p.top);
    element.setHeight(p.height);
}

}  // namespace state
