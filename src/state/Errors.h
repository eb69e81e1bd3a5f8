#pragma once

#include <stdexcept>
#include <string>

namespace state {

// A caption that should hold a whole number holds something else.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& text);
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// A gauge was given a negative maximum.
class GaugeError : public std::runtime_error {
public:
    GaugeError(const std::string& gaugeName, long long maximum);
};

}  // namespace state
