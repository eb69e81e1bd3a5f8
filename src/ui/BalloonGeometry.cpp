#include "ui/BalloonGeometry.h"

#include <algorithm>

namespace ui {
namespace {

using state::BalloonPosition;

enum class Side { Top, Left, Right, Bottom, None };

Side sideOf(BalloonPosition position)
{
    switch (position) {
    case BalloonPosition::TopLeft:
    case BalloonPosition::TopRight: return Side::Top;
    case BalloonPosition::LeftTop:
    case BalloonPosition::LeftBottom: return Side::Left;
    case BalloonPosition::RightTop:
    case BalloonPosition::RightBottom: return Side::Right;
    case BalloonPosition::BottomLeft:
    case BalloonPosition::BottomRight: return Side::Bottom;
    case BalloonPosition::None: return Side::None;
    }
    return Side::None;
}

Rect bodyOf(Side side, int w, int h, int indent)
{
    switch (side) {
    case Side::Top: return {0, indent, w, h};
    case Side::Left: return {indent, 0, w, h};
    case Side::Right: return {0, 0, w - indent, h};
    case Side::Bottom: return {0, 0, w, h - indent};
    case Side::None: return {0, 0, w, h};
    }
    return {0, 0, w, h};
}

std::array<Point, 3> stemOf(BalloonPosition position, int w, int h, int e, int i)
{
    switch (position) {
    case BalloonPosition::TopLeft: return {{{e, 0}, {e, i}, {e + i, i}}};
    case BalloonPosition::LeftTop: return {{{0, e}, {i, e}, {i, e + i}}};
    case BalloonPosition::TopRight: return {{{w - e, 0}, {w - e, i}, {w - (e + i), i}}};
    case BalloonPosition::RightTop: return {{{w, e}, {w - i - 1, e}, {w - i - 1, e + i}}};
    case BalloonPosition::BottomLeft: return {{{e, h}, {e, h - i - 1}, {e + i, h - i - 1}}};
    case BalloonPosition::LeftBottom: return {{{0, h - e}, {i, h - e}, {i, h - (e + i)}}};
    case BalloonPosition::BottomRight:
        return {{{w - e, h}, {w - e, h - i - 1}, {w - (e + i), h - i - 1}}};
    case BalloonPosition::RightBottom:
        return {{{w, h - e}, {w - i - 1, h - e}, {w - i - 1, h - (e + i)}}};
    case BalloonPosition::None: return {};
    }
    return {};
}

}  // namespace

BalloonGeometry balloonGeometry(BalloonPosition position, int w, int h, int ellips, int indent)
{
    BalloonGeometry g;
    const Side side = sideOf(position);
    g.body = bodyOf(side, w, h, indent);
    // A window smaller than its stem still gets a body, if an empty one.
    g.body.right = std::max(g.body.right, g.body.left);
    g.body.bottom = std::max(g.body.bottom, g.body.top);
    g.paintedBody = {g.body.left, g.body.top, std::max(g.body.left, g.body.right - 1),
                     std::max(g.body.top, g.body.bottom - 1)};
    g.hasStem = side != Side::None;
    if (!g.hasStem)
        return g;
    g.stem = stemOf(position, w, h, ellips, indent);
    // The stem is drawn one pixel inside the region where it touches the right or bottom edge,
    // and its base then lies on the outline of the drawn body.
    g.paintedStem = g.stem;
    for (Point& p : g.paintedStem) {
        if (side == Side::Right)
            --p.x;
        if (side == Side::Bottom)
            --p.y;
    }
    const Point base = g.paintedStem[1];
    const Point corner = g.paintedStem[2];
    const bool horizontal = side == Side::Top || side == Side::Bottom;
    // The base runs from the stem's straight edge towards its far corner, stopping one pixel
    // short of it.
    g.baseFirst = base;
    g.baseLast = horizontal ? Point{corner.x + (corner.x > base.x ? -1 : 1), base.y}
                            : Point{base.x, corner.y + (corner.y > base.y ? -1 : 1)};
    return g;
}

BalloonGeometry balloonGeometry(const state::FormShape& shape, int w, int h)
{
    return balloonGeometry(shape.position(), w, h, shape.ellips(), shape.indent());
}

}  // namespace ui
