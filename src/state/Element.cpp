/*
 * Implements the state's control elements. Each setter compares the new value with the stored one
 * and calls touch() only on a real change, so an unchanged revision means nothing changed.
 * Elements register themselves in their ElementList as they are built, which fixes the list's
 * order, and the list finds them by name. Gauge, RadioGroup, TrackBar and ScrollBox bring values
 * back into range. Memo only counts off lines removed from its front and frees them in batches.
 */
#include "state/Element.h"

#include <algorithm>

#include "state/Errors.h"
#include "state/Number.h"

namespace state {

// The list keeps only this pointer, so the element has to stay alive for as long as the list is
// used.
Element::Element(ElementList& list, std::string name, std::string caption)
    : name_(std::move(name))
    , caption_(std::move(caption))
{
    list.add(this);
}

void Element::setCaption(const std::string& text)
{
    // An equal text returns early so that the revision stays the same. Every setter below follows
    // this pattern.
    if (caption_ == text)
        return;
    caption_ = text;
    touch();
}

std::int32_t Element::num() const { return parseNumber(caption_); }

void Element::setNum(std::int64_t value) { setCaption(formatNumber(wrap32(value))); }

// The current value is widened to 64 bits before the delta is added, so the sum cannot overflow
// before setNum gets it.
void Element::addNum(std::int64_t delta) { setNum(static_cast<std::int64_t>(num()) + delta); }

void Element::setFontColour(Colour colour)
{
    if (fontColour_ == colour)
        return;
    fontColour_ = colour;
    touch();
}

void Element::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    touch();
}

void Element::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    touch();
}

void Element::setLeft(int left)
{
    if (left_ == left)
        return;
    left_ = left;
    touch();
}

void Element::setTop(int top)
{
    if (top_ == top)
        return;
    top_ = top;
    touch();
}

void Element::setWidth(int width)
{
    if (width_ == width)
        return;
    width_ = width;
    touch();
}

void Element::setHeight(int height)
{
    if (height_ == height)
        return;
    height_ = height;
    touch();
}

// The starting value is clamped into 0..maximum, so value 150 with maximum 100 starts at 100.
Gauge::Gauge(ElementList& list, std::string name, std::int32_t value, std::int32_t maximum,
             Colour colour)
    : Element(list, std::move(name))
    , value_(std::clamp(value, 0, maximum))
    , max_(maximum)
    , colour_(colour)
{
}

void Gauge::setValue(std::int64_t value)
{
    // Clamping in 64 bits lets add() pass any delta. With value 90 and maximum 100, add(20) gives
    // 110, which becomes 100, and add(-200) becomes 0.
    const auto clamped = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, max_));
    if (clamped == value_)
        return;
    value_ = clamped;
    touch();
}

void Gauge::setMax(std::int64_t maximum)
{
    // The range is checked before the narrowing cast, so a maximum above the 32-bit range is
    // rejected as well as a negative one.
    if (maximum < 0 || maximum > INT32_MAX)
        throw GaugeError(name(), maximum);
    if (maximum == max_)
        return;
    max_ = static_cast<std::int32_t>(maximum);
    // Lowering the maximum drags the value down with it. Value 80 with a new maximum of 50 becomes
    // 50.
    value_ = std::min(value_, max_);
    touch();
}

void Gauge::setColour(Colour colour)
{
    if (colour_ == colour)
        return;
    colour_ = colour;
    touch();
}

CheckBox::CheckBox(ElementList& list, std::string name, std::string caption)
    : Element(list, std::move(name), std::move(caption))
{
}

void CheckBox::setChecked(bool checked)
{
    if (checked_ == checked)
        return;
    checked_ = checked;
    touch();
}

RadioGroup::RadioGroup(ElementList& list, std::string name, std::string caption,
                       std::vector<std::string> items)
    : Element(list, std::move(name), std::move(caption))
    , items_(std::move(items))
{
}

void RadioGroup::setIndex(int index)
{
    // Any index outside the items means no selection. With three items, setIndex(5) stores -1.
    if (index < -1 || index >= static_cast<int>(items_.size()))
        index = -1;
    if (index_ == index)
        return;
    index_ = index;
    touch();
}

std::string RadioGroup::selectedText() const
{
    return index_ >= 0 ? items_[static_cast<std::size_t>(index_)] : std::string();
}

TrackBar::TrackBar(ElementList& list, std::string name, int minimum, int maximum)
    : Element(list, std::move(name))
    , position_(minimum)
    , min_(minimum)
    , max_(maximum)
{
}

void TrackBar::setPosition(int position)
{
    // The upper bound is never below min_, so the clamp stays well-formed and a maximum under the
    // minimum pins the position to the minimum.
    position = std::clamp(position, min_, std::max(min_, max_));
    if (position_ == position)
        return;
    position_ = position;
    touch();
}

void TrackBar::setMax(int maximum)
{
    if (max_ == maximum)
        return;
    max_ = maximum;
    // The current position is clamped again against the new maximum.
    position_ = std::clamp(position_, min_, std::max(min_, max_));
    touch();
}

Memo::Memo(ElementList& list, std::string name, bool visible) : Element(list, std::move(name))
{
    // Elements start visible, so passing false here changes the visibility and bumps the revision
    // once.
    setVisible(visible);
}

void Memo::setLines(std::vector<std::string> lines)
{
    // The comparison is against the shown lines only, not the counted-off front lines that are
    // still stored.
    if (this->lines() == lines)
        return;
    lines_ = std::move(lines);
    // The whole vector is replaced, so no counted-off lines remain.
    head_ = 0;
    ++rewrites_;
    touch();
}

void Memo::append(const std::string& line)
{
    lines_.push_back(line);
    touch();
}

void Memo::erase(std::size_t index)
{
    // The index counts from the first shown line, and an index past the end is ignored.
    if (index >= lines().size())
        return;
    // Removing the first line goes through eraseFirst, so it is counted as a front removal rather
    // than a rewrite.
    if (index == 0) {
        eraseFirst(1);
        return;
    }
    // The offset adds head_ because lines_ still holds the lines already counted off.
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(head_ + index));
    ++rewrites_;
    touch();
}

std::size_t Memo::count(const std::string& line) const
{
    // The count is computed again when there is none yet, when the revision has moved or when a
    // different line is asked for. Every change to the lines calls touch(), so the revision covers
    // all edits.
    if (!countValid_ || countedRevision_ != revision() || countedLine_ != line) {
        const Lines shown = lines();
        counted_ = static_cast<std::size_t>(std::count(shown.begin(), shown.end(), line));
        countedLine_ = line;
        countedRevision_ = revision();
        countValid_ = true;
    }
    return counted_;
}

void Memo::eraseFirst(std::size_t count)
{
    if (count == 0 || lines().empty())
        return;
    // The count is capped at the shown lines, and erasedFromFront grows by this capped amount.
    count = std::min(count, lines().size());
    head_ += count;
    // The removed lines go once they are the larger part, which keeps each removal cheap.
    if (head_ * 2 >= lines_.size()) {
        // Example: with 10 stored lines, eraseFirst(3) leaves head_ at 3 because 6 < 10. A later
        // eraseFirst(2) makes head_ 5, and 10 >= 10 frees all five lines at once.
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
    erasedFromFront_ += count;
    touch();
}

ScrollBox::ScrollBox(ElementList& list, std::string name, int rangeX, int rangeY)
    : Element(list, std::move(name))
    , rangeX_(rangeX)
    , rangeY_(rangeY)
{
}

void ScrollBox::setScroll(int x, int y)
{
    // A negative range is treated as 0, which pins that axis at 0.
    x = std::clamp(x, 0, std::max(0, rangeX_));
    y = std::clamp(y, 0, std::max(0, rangeY_));
    if (x == scrollX_ && y == scrollY_)
        return;
    scrollX_ = x;
    scrollY_ = y;
    touch();
}

Panel::Panel(ElementList& list, std::string name) : Element(list, std::move(name)) {}

Picture::Picture(ElementList& list, std::string name, bool visible) : Element(list, std::move(name))
{
    setVisible(visible);
}

void Picture::setFile(const std::string& file)
{
    if (file_ == file)
        return;
    file_ = file;
    touch();
}

TabSheet::TabSheet(ElementList& list, std::string name, std::string caption, int imageIndex)
    : Element(list, std::move(name), std::move(caption))
    , imageIndex_(imageIndex)
{
}

void TabSheet::setImageIndex(int index)
{
    if (imageIndex_ == index)
        return;
    imageIndex_ = index;
    touch();
}

void TabSheet::setHighlighted(bool highlighted)
{
    if (highlighted_ == highlighted)
        return;
    highlighted_ = highlighted;
    touch();
}

PageControl::PageControl(ElementList& list, std::string name) : Element(list, std::move(name)) {}

void PageControl::setActiveIndex(int index)
{
    if (activeIndex_ == index)
        return;
    activeIndex_ = index;
    touch();
}

void ScrollBox::setRange(int rangeX, int rangeY)
{
    rangeX_ = rangeX;
    rangeY_ = rangeY;
    // Applying the old position again clamps it into the new range. The revision moves only if the
    // position changed.
    setScroll(scrollX_, scrollY_);
}

int ElementList::indexOf(const std::string& name) const
{
    // The search is linear, so with duplicate names the first element created wins.
    for (std::size_t i = 0; i < elements_.size(); ++i)
        if (elements_[i]->name() == name)
            return static_cast<int>(i);
    return -1;
}

Element* ElementList::find(const std::string& name) const
{
    const int i = indexOf(name);
    return i < 0 ? nullptr : elements_[static_cast<std::size_t>(i)];
}

}  // namespace state
