#pragma once
// Every JSON text that comes from outside the app (a server, a bundle, a package, the data folder) is parsed
// here. A text past its size or nested past its depth is refused before it is parsed, so that no recursive
// walk over the value (a dump, a copy, a comparison) can run out of stack, and no answer can fill the memory.
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace wg {

// Far past what the content holds (docs/content-limits.md gives the figures): its largest text is a template
// of 58 KiB, its deepest 18 levels, its longest string 38 characters.
struct JsonLimits {
  size_t maxBytes = 1 << 20;
  int maxDepth = 64;
  size_t maxStringBytes = 4096;  // every string and member name, in UTF-8 bytes
};

// Whether `text` stays within the limits; `why` names the first limit broken. The text need not be JSON.
bool JsonTextFits(std::string_view text, const JsonLimits& limits = {}, std::string* why = nullptr);

// The value, or a discarded value (`is_discarded()`) when the text is not JSON or breaks a limit; `why`
// says which.
nlohmann::ordered_json ParseJson(std::string_view text, const JsonLimits& limits = {},
                                 std::string* why = nullptr);

}  // namespace wg
