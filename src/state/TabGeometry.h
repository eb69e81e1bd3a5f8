#pragma once

#include "state/Element.h"

namespace state {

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

inline void place(Element& element, const Geometry& g)
{
    element.setLeft(g.left);
    element.setTop(g.top);
    element.setWidth(g.width);
    element.setHeight(g.height);
}

}  // namespace state
