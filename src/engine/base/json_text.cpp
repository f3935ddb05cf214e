/*
 * Checks a JSON text against its limits and parses it only when size and depth fit. ParseJson runs
 * JsonTextFits over the raw text, then the parser, then StringsFit over the finished value. The
 * order matters, because StringsFit recurses and relies on the depth already being bounded.
 */
#include "engine/base/json_text.h"

#include <nlohmann/json.hpp>

namespace wg {

bool JsonTextFits(std::string_view text, const JsonLimits& limits, std::string* why) {
  auto refuse = [why](const char* reason) {
    if (why) *why = reason;
    return false;
  };
  if (text.size() > limits.maxBytes) return refuse("larger than its limit");
  // Brackets inside strings do not count; a closing one that does not match is left to the parser.
  int depth = 0;
  // `escaped` covers just the character after a backslash, so in "a\"[" the inner quote does not
  // end the string and the bracket is not counted.
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limits.maxDepth) return refuse("nested deeper than its limit");
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

namespace {

// The depth is already bounded, so this walk is too.
bool StringsFit(const nlohmann::ordered_json& value, size_t maxBytes) {
  if (value.is_string()) return value.get_ref<const std::string&>().size() <= maxBytes;
  if (value.is_object()) {
    for (auto it = value.begin(); it != value.end(); ++it)
      if (it.key().size() > maxBytes || !StringsFit(it.value(), maxBytes)) return false;
  } else if (value.is_array()) {
    for (const auto& item : value)
      if (!StringsFit(item, maxBytes)) return false;
  }
  return true;
}

}  // namespace

nlohmann::ordered_json ParseJson(std::string_view text, const JsonLimits& limits, std::string* why) {
  if (!JsonTextFits(text, limits, why)) return nlohmann::ordered_json::value_t::discarded;
  // With exceptions off, malformed text gives a discarded value instead of throwing.
  nlohmann::ordered_json value = nlohmann::ordered_json::parse(text, nullptr, false);
  if (value.is_discarded()) {
    if (why) *why = "not JSON";
  } else if (!StringsFit(value, limits.maxStringBytes)) {
    if (why) *why = "a text longer than its limit";
    return nlohmann::ordered_json::value_t::discarded;
  }
  return value;
}

}  // namespace wg
