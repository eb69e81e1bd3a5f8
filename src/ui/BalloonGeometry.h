#pragma once

#include <array>

#include "state/FormShape.h"

namespace ui {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// A rectangle from (left, top) up to, not including, (right, bottom).
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const Rect&) const = default;
};

// The shape of a balloon window of width w and height h: a rounded rectangle with corners of
// ellips × ellips, and unless the position is None a triangular stem of length indent.
struct BalloonGeometry {
    // The window's region: the body, joined by the stem.
    Rect body;
    bool hasStem = false;
    std::array<Point, 3> stem{};
    // What is drawn inside the region: the body one pixel smaller on the right and bottom, so
    // the outline stays inside the window; the stem one pixel inside the region's; and a line in
    // the background colour from baseFirst to baseLast (both drawn) along the stem's base, so
    // the body's outline does not cross into the stem.
    Rect paintedBody;
    std::array<Point, 3> paintedStem{};
    Point baseFirst;
    Point baseLast;
};

BalloonGeometry balloonGeometry(state::BalloonPosition position, int w, int h, int ellips,
                                int indent);
// The geometry of the shape component for its window's client size.
BalloonGeometry balloonGeometry(const state::FormShape& shape, int w, int h);

}  // namespace ui
