/*
 * Judges typed account text by code point rather than by byte. Email, Password and Holds each pass
 * the text through Decode first, so malformed UTF-8 fails every rule, and then scan the resulting
 * vector with the small character tests. No state is kept between calls: Password gives one
 * verdict for the whole text, while Holds answers for a single line at a time.
 */
#include "parents/account_rules.h"

#include <glib.h>

#include <vector>

namespace wg::parents::rules {
namespace {

// Code points of valid UTF-8, or nothing for invalid text.
bool Decode(const std::string& text, std::vector<gunichar>& out) {
  // The check must come before the loop, because g_utf8_next_char and g_utf8_get_char assume valid
  // UTF-8. With an explicit length, a NUL byte inside the text counts as invalid. Empty text is
  // valid and adds nothing to out.
  if (!g_utf8_validate(text.data(), gssize(text.size()), nullptr)) return false;
  for (const char* p = text.data(); p < text.data() + text.size(); p = g_utf8_next_char(p))
    out.push_back(g_utf8_get_char(p));
  return true;
}

// Takes decimal digits of any script, such as U+0663, not only 0-9.
bool Digit(gunichar c) {
  return g_unichar_type(c) == G_UNICODE_DECIMAL_NUMBER;
}

// Letters, marks, decimal digits and connector punctuation.
bool Word(gunichar c) {
  switch (g_unichar_type(c)) {
    case G_UNICODE_LOWERCASE_LETTER:
    case G_UNICODE_UPPERCASE_LETTER:
    case G_UNICODE_TITLECASE_LETTER:
    case G_UNICODE_MODIFIER_LETTER:
    case G_UNICODE_OTHER_LETTER:
    case G_UNICODE_NON_SPACING_MARK:
    case G_UNICODE_SPACING_MARK:
    case G_UNICODE_ENCLOSING_MARK:
    case G_UNICODE_DECIMAL_NUMBER:
    case G_UNICODE_CONNECT_PUNCTUATION:
      return true;
    default:
      return false;
  }
}

bool AsciiLower(gunichar c) {
  return c >= 'a' && c <= 'z';
}
bool AsciiUpper(gunichar c) {
  return c >= 'A' && c <= 'Z';
}
bool AsciiLetter(gunichar c) {
  return AsciiLower(c) || AsciiUpper(c);
}

// One or more word characters or "-" in every part between dots.
bool Parts(const std::vector<gunichar>& text, size_t from, size_t to, size_t minParts) {
  size_t parts = 0, run = 0;
  // Goes one step past the last character, so that i == to closes the final part just as a dot
  // does. "a..b", ".a", "a." and an empty range all fail on run == 0.
  for (size_t i = from; i <= to; ++i) {
    if (i == to || text[i] == '.') {
      if (run == 0) return false;
      ++parts, run = 0;
    } else if (Word(text[i]) || text[i] == '-') {
      ++run;
    } else {
      return false;
    }
  }
  return parts >= minParts;
}

size_t Utf16Units(const std::vector<gunichar>& text) {
  size_t units = 0;
  for (gunichar c : text) units += c > 0xFFFF ? 2 : 1;
  return units;
}

}  // namespace

bool Email(const std::string& input) {
  std::vector<gunichar> text;
  if (!Decode(input, text)) return false;
  // The text's size stands for "no @ found yet"; a second @ then fails because at has already
  // moved.
  size_t at = text.size();
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '@') {
      if (at != text.size()) return false;
      at = i;
    }
  if (at == text.size() || !Parts(text, 0, at, 1)) return false;
  // The domain: at least one part and a dot before the last part, which holds 2 to 7 letters a-z.
  size_t lastDot = text.size();
  for (size_t i = at + 1; i < text.size(); ++i)
    if (text[i] == '.') lastDot = i;
  if (lastDot == text.size() || !Parts(text, at + 1, lastDot, 1)) return false;
  size_t tld = text.size() - lastDot - 1;
  if (tld < 2 || tld > 7) return false;
  for (size_t i = lastDot + 1; i < text.size(); ++i)
    if (!AsciiLetter(text[i])) return false;
  return true;
}

bool Password(const std::string& input) {
  std::vector<gunichar> text;
  if (!Decode(input, text)) return false;
  if (text.size() < 8 || text.size() > 20) return false;
  bool lower = false, upper = false, digit = false;
  for (gunichar c : text) {
    if (!AsciiLetter(c) && !Digit(c)) return false;
    lower |= AsciiLower(c), upper |= AsciiUpper(c), digit |= Digit(c);
  }
  return lower && upper && digit;
}

bool Holds(Line line, const std::string& input) {
  std::vector<gunichar> text;
  // Empty text fails here for every line; otherwise Symbols, which only looks for an unwanted
  // character, would hold for it.
  if (!Decode(input, text) || text.empty()) return false;
  auto any = [&](auto test) {
    for (gunichar c : text)
      if (test(c)) return true;
    return false;
  };
  switch (line) {
    case Line::Length: {
      // A character above U+FFFF counts as two, so four of them already reach the minimum of 8.
      size_t units = Utf16Units(text);
      return units >= 8 && units <= 20 && !any([](gunichar c) { return c == '\n'; });
    }
    case Line::LowerLetter:
      return any(AsciiLower);
    case Line::UpperLetter:
      return any(AsciiUpper);
    case Line::Number:
      return any(Digit);
    case Line::Symbols:
      return !any([](gunichar c) { return !(AsciiLetter(c) || (c >= '0' && c <= '9')); });
  }
  return false;
}

}  // namespace wg::parents::rules
