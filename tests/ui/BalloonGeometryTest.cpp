/*
 * Checks ui::balloonGeometry for every BalloonPosition, with the stem in each of eight places and
 * with no stem, for a fixed window size. The expected body, stem points and outline are compared,
 * and the base line where the stem meets the outline is checked for a top and a bottom stem. A
 * tiny window must still give an ordered body. The last test checks that the FormShape setters
 * reject out-of-range values and keep their defaults.
 */
#include <gtest/gtest.h>

#include "state/BalloonState.h"
#include "state/GameState.h"
#include "ui/BalloonGeometry.h"

using state::BalloonPosition;
using ui::Point;
using ui::Rect;

namespace {

constexpr int W = 456;
constexpr int H = 222;
constexpr int E = 20;
constexpr int I = 15;

}  // namespace

// Every position's body and stem, for the help window's size and shape.
TEST(BalloonGeometry, BodyAndStemOfEveryPosition)
{
    const struct {
        BalloonPosition position;
        Rect body;
        std::array<Point, 3> stem;
    } cases[] = {
        {BalloonPosition::TopLeft, {0, I, W, H}, {{{E, 0}, {E, I}, {E + I, I}}}},
        {BalloonPosition::LeftTop, {I, 0, W, H}, {{{0, E}, {I, E}, {I, E + I}}}},
        {BalloonPosition::TopRight, {0, I, W, H}, {{{W - E, 0}, {W - E, I}, {W - E - I, I}}}},
        {BalloonPosition::RightTop,
         {0, 0, W - I, H},
         {{{W, E}, {W - I - 1, E}, {W - I - 1, E + I}}}},
        {BalloonPosition::BottomLeft,
         {0, 0, W, H - I},
         {{{E, H}, {E, H - I - 1}, {E + I, H - I - 1}}}},
        {BalloonPosition::LeftBottom, {I, 0, W, H}, {{{0, H - E}, {I, H - E}, {I, H - E - I}}}},
        {BalloonPosition::BottomRight,
         {0, 0, W, H - I},
         {{{W - E, H}, {W - E, H - I - 1}, {W - E - I, H - I - 1}}}},
        {BalloonPosition::RightBottom,
         {0, 0, W - I, H},
         {{{W, H - E}, {W - I - 1, H - E}, {W - I - 1, H - E - I}}}},
    };
    for (const auto& c : cases) {
        const ui::BalloonGeometry g = ui::balloonGeometry(c.position, W, H, E, I);
        // The position's number tags each failure, so a failing case can be told apart.
        const int at = static_cast<int>(c.position);
        EXPECT_EQ(g.body, c.body) << at;
        EXPECT_TRUE(g.hasStem) << at;
        EXPECT_EQ(g.stem, c.stem) << at;
        // The outline is drawn one pixel inside on the right and bottom.
        EXPECT_EQ(g.paintedBody.right, c.body.right - 1) << at;
        EXPECT_EQ(g.paintedBody.bottom, c.body.bottom - 1) << at;
    }
}

// The stem's base is cleared in the background colour where it meets the body's outline.
TEST(BalloonGeometry, BaseLineAlongTheStem)
{
    const ui::BalloonGeometry top = ui::balloonGeometry(BalloonPosition::TopLeft, W, H, E, I);
    EXPECT_EQ(top.baseFirst, (Point{E, I}));
    EXPECT_EQ(top.baseLast, (Point{E + I - 1, I}));
    const ui::BalloonGeometry bottom = ui::balloonGeometry(BalloonPosition::BottomLeft, W, H, E, I);
    // For BottomLeft the base is at y=222-15-2=205. The painted body's bottom is 207-1=206, so the
    // base sits one row above it, while the painted stem tips at y=221.
    EXPECT_EQ(bottom.baseFirst, (Point{E, H - I - 2}));
    EXPECT_EQ(bottom.baseLast, (Point{E + I - 1, H - I - 2}));
    EXPECT_EQ(bottom.paintedStem[0], (Point{E, H - 1}));
    // The base lies on the drawn body's bottom outline.
    EXPECT_EQ(bottom.baseFirst.y, bottom.paintedBody.bottom - 1);
}

TEST(BalloonGeometry, NoneIsAPlainRoundedRectangle)
{
    const ui::BalloonGeometry g = ui::balloonGeometry(BalloonPosition::None, W, H, E, I);
    EXPECT_FALSE(g.hasStem);
    EXPECT_EQ(g.body, (Rect{0, 0, W, H}));
}

// A window smaller than its stem gets an empty body, never an inverted one.
TEST(BalloonGeometry, TinyWindowKeepsAnOrderedBody)
{
    // With an indent of 15, a height of 3 would give a body bottom of 3-15=-12, above its top of
    // 0.
    const ui::BalloonGeometry g = ui::balloonGeometry(BalloonPosition::BottomLeft, 5, 3, E, I);
    EXPECT_LE(g.body.top, g.body.bottom);
    EXPECT_LE(g.paintedBody.left, g.paintedBody.right);
}

// The shape's setters ignore values out of range.
TEST(BalloonGeometry, ShapeSettersIgnoreValuesOutOfRange)
{
    state::GameState s;
    state::FormShape& shape = s.balloon.balloonShape;
    // A fresh state starts with reshaping on and the stem at BottomLeft.
    EXPECT_TRUE(shape.reshape());
    EXPECT_EQ(shape.position(), BalloonPosition::BottomLeft);
    // Zero, a negative and 2^40, which exceeds 32 bits, must each leave the defaults 20, 15 and 1
    // unchanged.
    for (std::int64_t bad : {std::int64_t{0}, std::int64_t{-3}, std::int64_t{1} << 40}) {
        shape.setEllips(bad);
        shape.setIndent(bad);
        shape.setBorderWidth(bad);
    }
    shape.setBalloonColour(-1);
    shape.setBorderColour(-5);
    EXPECT_EQ(shape.ellips(), 20);
    EXPECT_EQ(shape.indent(), 15);
    EXPECT_EQ(shape.borderWidth(), 1);
    EXPECT_EQ(shape.balloonColour(), state::kWhite);
    EXPECT_EQ(shape.borderColour(), state::kBlack);
    // Values in range are taken, so the checks above show rejection rather than setters that do
    // nothing.
    shape.setIndent(30);
    shape.setBorderColour(0xFF);
    EXPECT_EQ(shape.indent(), 30);
    EXPECT_EQ(shape.borderColour(), 0xFF);
}
