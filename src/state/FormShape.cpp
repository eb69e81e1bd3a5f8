/*
 * Implements FormShape's setters. Each one ignores a value that is out of range or equal to the
 * current one, and calls touch() only when it stores a new valid value. Sizes must be positive and
 * colours non-negative, and every value must fit in a 32-bit int. Values arrive as 64 bits so that
 * they can be checked before narrowing.
 */
#include "state/FormShape.h"

#include <limits>

namespace state {
namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int32_t>::max();

}  // namespace

FormShape::FormShape(ElementList& list, std::string name) : Element(list, std::move(name)) {}

void FormShape::setReshape(bool reshape)
{
    if (reshape_ == reshape)
        return;
    reshape_ = reshape;
    touch();
}

void FormShape::setPosition(BalloonPosition position)
{
    if (position_ == position)
        return;
    position_ = position;
    touch();
}

void FormShape::setEllips(std::int64_t ellips)
{
    // setEllips(0), setEllips(-3) and anything above kLargest keep the old value and leave the
    // revision unchanged. setIndent and setBorderWidth use the same rule.
    if (ellips <= 0 || ellips > kLargest || ellips == ellips_)
        return;
    ellips_ = static_cast<int>(ellips);
    touch();
}

void FormShape::setIndent(std::int64_t indent)
{
    if (indent <= 0 || indent > kLargest || indent == indent_)
        return;
    indent_ = static_cast<int>(indent);
    touch();
}

void FormShape::setBalloonColour(std::int64_t colour)
{
    // Colour 0 is accepted here, unlike the sizes, which need at least 1.
    if (colour < 0 || colour > kLargest || colour == balloonColour_)
        return;
    balloonColour_ = static_cast<Colour>(colour);
    touch();
}

void FormShape::setBorderColour(std::int64_t colour)
{
    if (colour < 0 || colour > kLargest || colour == borderColour_)
        return;
    borderColour_ = static_cast<Colour>(colour);
    touch();
}

void FormShape::setBorderWidth(std::int64_t width)
{
    if (width <= 0 || width > kLargest || width == borderWidth_)
        return;
    borderWidth_ = static_cast<int>(width);
    touch();
}

}  // namespace state
