#pragma once
// The account windows' input rules, on whole texts. Letters and digits beyond ASCII count where the rules say
// "word character" or "digit", as the service's rules do; lengths count UTF-16 units.
#include <string>

namespace wg::parents::rules {

// An address: word characters and "-" in dot-separated parts, "@", a dotted domain ending in 2 to 7 letters.
bool Email(const std::string& text);
// 8 to 20 letters and digits with at least one lower-case letter, one upper-case letter and one digit.
bool Password(const std::string& text);

// The five lines shown under a password field.
enum class Line { Length, LowerLetter, UpperLetter, Number, Symbols };
bool Holds(Line line, const std::string& text);

}  // namespace wg::parents::rules
