#pragma once

#include <cstdint>
#include <string>

#include "state/Element.h"

namespace state {

// Where the balloon's stem sits: the first word names the side, the second the end of that side.
enum class BalloonPosition {
    TopLeft,
    LeftTop,
    TopRight,
    RightTop,
    BottomLeft,
    LeftBottom,
    BottomRight,
    RightBottom,
    None  // no stem: a plain rounded rectangle
};

// The component that gives its window the shape of a speech balloon. Its setters ignore values
// out of range, so the shape stays drawable whatever a help file asks for.
class FormShape : public Element {
public:
    FormShape(ElementList& list, std::string name);

    bool reshape() const { return reshape_; }
    void setReshape(bool reshape);
    BalloonPosition position() const { return position_; }
    void setPosition(BalloonPosition position);
    // Width and height of the corner rounding; ignores values <= 0.
    int ellips() const { return ellips_; }
    void setEllips(std::int64_t ellips);
    // Length of the stem; ignores values <= 0.
    int indent() const { return indent_; }
    void setIndent(std::int64_t indent);
    // Fill and outline colours; negative values are ignored.
    Colour balloonColour() const { return balloonColour_; }
    void setBalloonColour(std::int64_t colour);
    Colour borderColour() const { return borderColour_; }
    void setBorderColour(std::int64_t colour);
    // Width of the outline; ignores values <= 0.
    int borderWidth() const { return borderWidth_; }
    void setBorderWidth(std::int64_t width);

private:
    bool reshape_ = false;
    BalloonPosition position_ = BalloonPosition::TopLeft;
    int ellips_ = 20;
    int indent_ = 15;
    Colour balloonColour_ = kWhite;
    Colour borderColour_ = kBlack;
    int borderWidth_ = 1;
};

}  // namespace state
