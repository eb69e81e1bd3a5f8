/*
 * Defines the two error types and the text-to-number conversions. parseNumber calls tryParseNumber
 * and throws ConversionError where that returns false.
 */
#include "state/Number.h"

#include "state/Errors.h"

namespace state {

ConversionError::ConversionError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid integer value")
    , text_(text)
{
}

GaugeError::GaugeError(const std::string& gaugeName, long long maximum)
    : std::runtime_error("Maximum " + std::to_string(maximum) + " is out of range for " + gaugeName)
{
}

bool tryParseNumber(std::string_view text, std::int32_t& out)
{
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        i = 1;
    // An empty text or a lone "-" has no digits and is refused.
    if (i == text.size())
        return false;
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        // The bound keeps the 64-bit sum from overflowing on long digit strings while still
        // letting "-2147483648" through. "2147483648" without a sign then fails the range check
        // below.
        if (value > 2147483648LL)
            return false;
    }
    if (negative)
        value = -value;
    if (value > INT32_MAX || value < INT32_MIN)
        return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

std::int32_t parseNumber(std::string_view text)
{
    std::int32_t value = 0;
    if (!tryParseNumber(text, value))
        throw ConversionError(std::string(text));
    return value;
}

std::string formatNumber(std::int64_t value) { return std::to_string(value); }

}  // namespace state
