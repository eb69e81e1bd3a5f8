#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "state/Colour.h"

namespace state {

class ElementList;

// A named control of a window: a label, button or panel with a caption, a font colour, a
// visibility, a position and a size. Every change bumps the revision, which the front end watches.
class Element {
public:
    Element(ElementList& list, std::string name, std::string caption = {});
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;
    virtual ~Element() = default;

    const std::string& name() const { return name_; }
    std::uint32_t revision() const { return revision_; }

    const std::string& caption() const { return caption_; }
    // The hint shown while the mouse rests on the element, as its table row gives it.
    const std::string& hint() const { return hint_; }
    void setHint(std::string hint) { hint_ = std::move(hint); }
    void setCaption(const std::string& text);

    // The caption read as a whole number; throws ConversionError when it is not one.
    std::int32_t num() const;
    void setNum(std::int64_t value);
    // Adds with 32-bit wrap-around.
    void addNum(std::int64_t delta);
    bool is(const char* text) const { return caption_ == text; }

    Colour fontColour() const { return fontColour_; }
    void setFontColour(Colour colour);

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    int left() const { return left_; }
    int top() const { return top_; }
    void setLeft(int left);
    void setTop(int top);

    int width() const { return width_; }
    int height() const { return height_; }
    void setWidth(int width);
    void setHeight(int height);

protected:
    void touch() { ++revision_; }

private:
    std::string name_;
    std::uint32_t revision_ = 0;
    std::string caption_;
    std::string hint_;
    Colour fontColour_ = kBlack;
    bool visible_ = true;
    bool enabled_ = true;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

// A store: value from 0 to a maximum, with a fill colour. Every set and add clamps.
class Gauge : public Element {
public:
    Gauge(ElementList& list, std::string name, std::int32_t value, std::int32_t maximum,
          Colour colour = kBlack);

    std::int32_t value() const { return value_; }
    std::int32_t max() const { return max_; }
    Colour colour() const { return colour_; }

    void setValue(std::int64_t value);
    void add(std::int64_t delta) { setValue(static_cast<std::int64_t>(value_) + delta); }
    // Throws GaugeError for a negative maximum; lowers the value when it lies above.
    void setMax(std::int64_t maximum);
    void setColour(Colour colour);

private:
    std::int32_t value_;
    std::int32_t max_;
    Colour colour_;
};

class CheckBox : public Element {
public:
    CheckBox(ElementList& list, std::string name, std::string caption);
    bool checked() const { return checked_; }
    void setChecked(bool checked);
    void toggle() { setChecked(!checked_); }

private:
    bool checked_ = false;
};

// A radio group: the selected item, -1 for none.
class RadioGroup : public Element {
public:
    RadioGroup(ElementList& list, std::string name, std::string caption,
               std::vector<std::string> items);
    int index() const { return index_; }
    void setIndex(int index);
    const std::vector<std::string>& items() const { return items_; }
    // The text of the selected item, empty with none.
    std::string selectedText() const;

private:
    std::vector<std::string> items_;
    int index_ = -1;
};

// A slider with a position kept between its minimum and maximum.
class TrackBar : public Element {
public:
    TrackBar(ElementList& list, std::string name, int minimum, int maximum);
    int position() const { return position_; }
    int min() const { return min_; }
    int max() const { return max_; }
    void setPosition(int position);
    void setMax(int maximum);

private:
    int position_;
    int min_;
    int max_;
};

// The lines of a multi-line text as they are now; valid until the text changes.
class Lines : public std::span<const std::string> {
public:
    using std::span<const std::string>::span;
    Lines(std::span<const std::string> all) : std::span<const std::string>(all) {}
    using const_iterator = iterator;
    friend bool operator==(Lines a, const std::vector<std::string>& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
};

// A multi-line text. Lines removed from the front are only counted off and given back to the
// memory now and then, so that a long log read and removed notice by notice costs its length,
// not its length squared.
class Memo : public Element {
public:
    Memo(ElementList& list, std::string name, bool visible = true);
    Lines lines() const { return {lines_.data() + head_, lines_.size() - head_}; }
    void setLines(std::vector<std::string> lines);
    void append(const std::string& line);
    void erase(std::size_t index);
    // Removes the first count lines (all of them when there are fewer).
    void eraseFirst(std::size_t count);
    void clear() { setLines({}); }
    // How many lines are exactly this text. The count is remembered until the lines change, so
    // a refresh that asks many times a second costs nothing while a long log stays as it is.
    std::size_t count(const std::string& line) const;
    // How the lines changed, for a view that shows them without copying them: every change other
    // than appending at the end or removing from the front counts a rewrite, and the lines removed
    // from the front are counted as they go.
    std::uint64_t rewrites() const { return rewrites_; }
    std::uint64_t erasedFromFront() const { return erasedFromFront_; }

private:
    std::vector<std::string> lines_;
    std::size_t head_ = 0;  // lines_ before it are removed
    std::uint64_t rewrites_ = 0;
    std::uint64_t erasedFromFront_ = 0;
    mutable std::string countedLine_;
    mutable std::uint32_t countedRevision_ = 0;
    mutable std::size_t counted_ = 0;
    mutable bool countValid_ = false;
};

// The scrolling map: its scroll position, kept within the range the view allows.
class ScrollBox : public Element {
public:
    ScrollBox(ElementList& list, std::string name, int rangeX, int rangeY);
    int scrollX() const { return scrollX_; }
    int scrollY() const { return scrollY_; }
    void setScroll(int x, int y);
    // The front end tells how far the view can scroll; the position follows.
    void setRange(int rangeX, int rangeY);

private:
    int scrollX_ = 0;
    int scrollY_ = 0;
    int rangeX_;
    int rangeY_;
};

// A panel whose height decides whether it is expanded.
class Panel : public Element {
public:
    Panel(ElementList& list, std::string name);
};

// A picture element: the relative data path of the picture it shows, empty for none.
class Picture : public Element {
public:
    Picture(ElementList& list, std::string name, bool visible = true);
    const std::string& file() const { return file_; }
    void setFile(const std::string& file);

private:
    std::string file_;
};

// One tab of the tab panel: caption, icon index and the warning highlight.
class TabSheet : public Element {
public:
    TabSheet(ElementList& list, std::string name, std::string caption, int imageIndex);
    int imageIndex() const { return imageIndex_; }
    void setImageIndex(int index);
    bool highlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

private:
    int imageIndex_;
    bool highlighted_ = false;
};

// The tab control: which tab is active (-1 for none).
class PageControl : public Element {
public:
    PageControl(ElementList& list, std::string name);
    int activeIndex() const { return activeIndex_; }
    void setActiveIndex(int index);

private:
    int activeIndex_ = 0;
};

// Every named element in the fixed order of creation; serves the saved game and the front end.
class ElementList {
public:
    void add(Element* element) { elements_.push_back(element); }
    const std::vector<Element*>& all() const { return elements_; }
    // Index of the element with this name, or -1.
    int indexOf(const std::string& name) const;
    Element* find(const std::string& name) const;

private:
    std::vector<Element*> elements_;
};

}  // namespace state
