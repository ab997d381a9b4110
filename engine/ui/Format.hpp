#pragma once
// Composite formatting of the game's texts ("Deal {0} damage {1} times"): {N} is the N-th
// argument, {{ and }} are literal braces. Arguments arrive as text; numbers are written en-US
// (decimal point, no grouping) by FormatNumber.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A format item that names no argument, or a brace with no partner; the message quotes the text.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string FormatComposite(std::string_view format, const std::vector<std::string>& args);

// The shortest text that reads back as the same float: "1.5", "3", "-0.25"; never exponents.
std::string FormatNumber(float value);
std::string FormatNumber(int value);

}  // namespace engine
