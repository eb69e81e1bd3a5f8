#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace state {

// Reads a caption as a signed 32-bit number: an optional "-" and decimal digits, nothing else.
// Throws ConversionError("'<text>' is not a valid integer value") otherwise.
std::int32_t parseNumber(std::string_view text);

// Like parseNumber, but returns false instead of throwing.
bool tryParseNumber(std::string_view text, std::int32_t& out);

// The plain decimal text of a number.
std::string formatNumber(std::int64_t value);

// 32-bit two's complement wrap-around of a wide result, without undefined behaviour.
constexpr std::int32_t wrap32(std::int64_t value)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

// Adds to a program value with 32-bit wrap-around.
constexpr void wrapAdd(std::int32_t& value, std::int64_t delta)
{
    value = wrap32(static_cast<std::int64_t>(value) + delta);
}

}  // namespace state
