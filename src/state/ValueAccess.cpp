/*
 * Converts between the driver's text form and stored values. readValue and writeValue look first
 * at a NamedValue's program number, then its program text, then its element attribute.
 * readAttribute and writeAttribute choose by an attribute name and the element's dynamic type.
 * Numbers go through tryParseNumber, and a parse failure throws std::invalid_argument. Memo lines
 * travel as one text with literal "\n" separators, which splitEscapedLines takes apart again.
 */
#include "state/ValueAccess.h"

#include <stdexcept>

#include "state/Number.h"

namespace state {
namespace {

// A memo's lines as one text for the driver, each line end written as the two characters "\n".
std::string joinEscapedLines(Lines lines)
{
    // Example: the lines "a" and "b" join to the four characters a, backslash, n, b. An empty memo
    // joins to an empty text.
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += "\\n";
        out += lines[i];
    }
    return out;
}

// The lines of such a text.
std::vector<std::string> splitEscapedLines(const std::string& text)
{
    std::vector<std::string> lines;
    // An empty text gives no lines, matching what joinEscapedLines makes of an empty memo.
    if (text.empty())
        return lines;
    std::size_t start = 0;
    for (;;) {
        // Once no separator is left, at is npos and substr takes the rest of the text, which is
        // pushed before the loop stops. Example: a\n\nb gives "a", "" and "b".
        const std::size_t at = text.find("\\n", start);
        lines.push_back(text.substr(start, at - start));
        if (at == std::string::npos)
            break;
        start = at + 2;
    }
    return lines;
}

// Parses like parseNumber but throws std::invalid_argument, the error ValueAccess.h declares for
// writeValue.
std::int32_t number(const std::string& text)
{
    std::int32_t value = 0;
    if (!tryParseNumber(text, value))
        throw std::invalid_argument("not a number: " + text);
    return value;
}

// Flags are written as "1" or "0"; on write any nonzero number counts as set.
std::string flag(bool value) { return value ? "1" : "0"; }

}  // namespace

std::string readValue(const NamedValue& value)
{
    // A program number or text wins over the element, so attr is only consulted for rows that
    // point at an element.
    if (value.number)
        return formatNumber(*value.number);
    if (value.text)
        return *value.text;
    // A row with no number, text or element reads as an empty text.
    if (!value.element)
        return {};
    const Element& e = *value.element;
    switch (value.attr) {
    case Attr::Caption: return e.caption();
    case Attr::FontColour: return formatNumber(e.fontColour());
    // These casts rely on the table pairing each Attr with an element of the matching type;
    // nothing here checks it.
    case Attr::GaugeValue: return formatNumber(static_cast<const Gauge&>(e).value());
    case Attr::GaugeMax: return formatNumber(static_cast<const Gauge&>(e).max());
    case Attr::Checked: return flag(static_cast<const CheckBox&>(e).checked());
    case Attr::Index: return formatNumber(static_cast<const RadioGroup&>(e).index());
    case Attr::Position: return formatNumber(static_cast<const TrackBar&>(e).position());
    case Attr::SliderMax: return formatNumber(static_cast<const TrackBar&>(e).max());
    case Attr::Left: return formatNumber(e.left());
    case Attr::Top: return formatNumber(e.top());
    case Attr::Visible: return flag(e.visible());
    case Attr::Lines: return joinEscapedLines(static_cast<const Memo&>(e).lines());
    case Attr::ScrollX: return formatNumber(static_cast<const ScrollBox&>(e).scrollX());
    case Attr::ScrollY: return formatNumber(static_cast<const ScrollBox&>(e).scrollY());
    case Attr::Height: return formatNumber(e.height());
    // Number, Text, Reference and FileOnly have no element value and read as empty.
    default: return {};
    }
}

void writeValue(const NamedValue& value, const std::string& text)
{
    // Same order as readValue, so a text read from a row can be written back to that row.
    if (value.number) {
        *value.number = number(text);
        return;
    }
    if (value.text) {
        *value.text = text;
        return;
    }
    // Unlike readValue, a row with no storage throws rather than discarding the text.
    if (!value.element)
        throw std::invalid_argument(std::string(value.name) + " has no value of its own");
    Element& e = *value.element;
    switch (value.attr) {
    case Attr::Caption: e.setCaption(text); return;
    case Attr::FontColour: e.setFontColour(number(text)); return;
    case Attr::GaugeValue: static_cast<Gauge&>(e).setValue(number(text)); return;
    case Attr::GaugeMax: static_cast<Gauge&>(e).setMax(number(text)); return;
    // The number is parsed before any setter runs, so bad text throws and leaves the element as it
    // was.
    case Attr::Checked: static_cast<CheckBox&>(e).setChecked(number(text) != 0); return;
    case Attr::Index: static_cast<RadioGroup&>(e).setIndex(number(text)); return;
    case Attr::Position: static_cast<TrackBar&>(e).setPosition(number(text)); return;
    case Attr::SliderMax: static_cast<TrackBar&>(e).setMax(number(text)); return;
    case Attr::Left: e.setLeft(number(text)); return;
    case Attr::Top: e.setTop(number(text)); return;
    case Attr::Visible: e.setVisible(number(text) != 0); return;
    case Attr::Lines: static_cast<Memo&>(e).setLines(splitEscapedLines(text)); return;
    case Attr::ScrollX: {
        auto& box = static_cast<ScrollBox&>(e);
        // The other axis is passed back unchanged, so only the named coordinate moves.
        box.setScroll(number(text), box.scrollY());
        return;
    }
    case Attr::ScrollY: {
        auto& box = static_cast<ScrollBox&>(e);
        box.setScroll(box.scrollX(), number(text));
        return;
    }
    case Attr::Height: e.setHeight(number(text)); return;
    // Attributes without an element value ignore the text without parsing it.
    default: return;
    }
}

bool readAttribute(const Element& element, std::string_view attr, std::string& out)
{
    // Both casts are taken up front because the main value and "max" choose by them.
    const auto* gauge = dynamic_cast<const Gauge*>(&element);
    const auto* track = dynamic_cast<const TrackBar*>(&element);
    // The main value depends on the first type that matches, in this order: a gauge gives its
    // value, a track bar its position, a picture its file name, a page control its active index.
    // Anything else gives its caption.
    if (attr.empty()) {
        if (gauge)
            out = formatNumber(gauge->value());
        else if (track)
            out = formatNumber(track->position());
        else if (const auto* check = dynamic_cast<const CheckBox*>(&element))
            out = flag(check->checked());
        else if (const auto* radio = dynamic_cast<const RadioGroup*>(&element))
            out = formatNumber(radio->index());
        else if (const auto* memo = dynamic_cast<const Memo*>(&element))
            out = joinEscapedLines(memo->lines());
        else if (const auto* picture = dynamic_cast<const Picture*>(&element))
            out = picture->file();
        else if (const auto* pages = dynamic_cast<const PageControl*>(&element))
            out = formatNumber(pages->activeIndex());
        else
            out = element.caption();
        return true;
    }
    // "max" is answered only for gauges and track bars. On other elements it matches nothing in
    // the common chain and returns false.
    if (attr == "max" && (gauge || track)) {
        out = formatNumber(gauge ? gauge->max() : track->max());
        return true;
    }
    if (attr == "colour" && gauge) {
        out = formatNumber(gauge->colour());
        return true;
    }
    // "highlighted" and "image" are read only from tab sheets; on other elements they fall through
    // to the common chain and return false.
    if (const auto* tab = dynamic_cast<const TabSheet*>(&element)) {
        if (attr == "highlighted") {
            out = flag(tab->highlighted());
            return true;
        }
        if (attr == "image") {
            out = formatNumber(tab->imageIndex());
            return true;
        }
    }
    // Attributes every element has. An unknown name returns false and leaves out untouched.
    if (attr == "fontColour")
        out = formatNumber(element.fontColour());
    else if (attr == "visible")
        out = flag(element.visible());
    else if (attr == "enabled")
        out = flag(element.enabled());
    else if (attr == "caption")
        out = element.caption();
    else if (attr == "left")
        out = formatNumber(element.left());
    else if (attr == "top")
        out = formatNumber(element.top());
    else if (attr == "width")
        out = formatNumber(element.width());
    else if (attr == "height")
        out = formatNumber(element.height());
    else
        return false;
    return true;
}

bool writeAttribute(Element& element, std::string_view attr, const std::string& text)
{
    // Mirrors readAttribute, so a text read from an element can be written back. The exceptions
    // are "highlighted" and "image", which reach the final else here and return false.
    auto* gauge = dynamic_cast<Gauge*>(&element);
    auto* track = dynamic_cast<TrackBar*>(&element);
    if (attr.empty()) {
        if (gauge)
            gauge->setValue(number(text));
        else if (track)
            track->setPosition(number(text));
        else if (auto* check = dynamic_cast<CheckBox*>(&element))
            check->setChecked(number(text) != 0);
        else if (auto* radio = dynamic_cast<RadioGroup*>(&element))
            radio->setIndex(number(text));
        else if (auto* memo = dynamic_cast<Memo*>(&element))
            memo->setLines(splitEscapedLines(text));
        else if (auto* picture = dynamic_cast<Picture*>(&element))
            picture->setFile(text);
        else if (auto* pages = dynamic_cast<PageControl*>(&element))
            pages->setActiveIndex(number(text));
        else
            element.setCaption(text);
        return true;
    }
    // Each setter gets its number only after parsing succeeds, so text that is not a number throws
    // before the element changes.
    if (attr == "max" && gauge)
        gauge->setMax(number(text));
    else if (attr == "max" && track)
        track->setMax(number(text));
    else if (attr == "colour" && gauge)
        gauge->setColour(number(text));
    else if (attr == "fontColour")
        element.setFontColour(number(text));
    else if (attr == "visible")
        element.setVisible(number(text) != 0);
    else if (attr == "enabled")
        element.setEnabled(number(text) != 0);
    else if (attr == "caption")
        element.setCaption(text);
    else if (attr == "left")
        element.setLeft(number(text));
    else if (attr == "top")
        element.setTop(number(text));
    else if (attr == "width")
        element.setWidth(number(text));
    else if (attr == "height")
        element.setHeight(number(text));
    else
        return false;
    return true;
}

}  // namespace state
