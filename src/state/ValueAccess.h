#pragma once

#include <string>
#include <string_view>

#include "state/NamedValue.h"

namespace state {

// Text forms of values and element attributes, for the headless driver and for tests.
// Colours and numbers are decimal, flags "1"/"0", memo lines joined with "\n".
std::string readValue(const NamedValue& value);
// Throws std::invalid_argument when the text does not fit the value's form.
void writeValue(const NamedValue& value, const std::string& text);

// The element's main value (attr empty) or one of "max", "colour", "fontColour", "visible",
// "caption", "left", "top", "width", "height", "enabled", and for tabs "highlighted" and "image".
// Returns false when the element has no such attribute.
bool readAttribute(const Element& element, std::string_view attr, std::string& out);
bool writeAttribute(Element& element, std::string_view attr, const std::string& text);

}  // namespace state
