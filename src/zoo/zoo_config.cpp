/*
 * Turns the zoo's JSON and its "|"-joined strings into plain values. A missing key or an
 * unexpected shape gives an empty text, an empty list, no value or the caller's fallback, so
 * callers test the result instead of catching errors.
 */
#include "zoo/zoo_config.h"

#include <nlohmann/json.hpp>

#include <cstdio>

#include "core/kit/voices.h"
#include "engine/engine.h"

namespace wg::zoo {

namespace {
// 7 reads as "7" and 2.5 as "2.5"; a boolean, null, array or object reads as "". Texts keeps such
// an empty entry, so positions still match the array.
std::string AsText(const ZooJson& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return std::to_string(v.get<long long>());
  if (v.is_number()) return v.dump();
  return "";
}
}  // namespace

std::string First(const ZooJson& config, const std::string& key) {
  if (!config.is_object() || !config.contains(key) || !config[key].is_array() || config[key].empty())
    return "";
  return AsText(config[key][0]);
}

std::string Text(const ZooJson& object, const std::string& key) {
  if (!object.is_object() || !object.contains(key)) return "";
  return AsText(object[key]);
}

std::vector<std::string> Texts(const ZooJson& config, const std::string& key) {
  std::vector<std::string> out;
  if (!config.is_object() || !config.contains(key) || !config[key].is_array()) return out;
  for (const ZooJson& v : config[key]) out.push_back(AsText(v));
  return out;
}

// Two numbers are enough: "12|-5" and "12|-5|3" both give (12, -5), the third being read and
// dropped.
std::optional<glm::vec2> ParseVector(const std::string& text) {
  float x = 0, y = 0, z = 0;
  if (std::sscanf(text.c_str(), "%f|%f|%f", &x, &y, &z) < 2) return std::nullopt;
  return glm::vec2{x, y};
}

// All three parts are required, and the colour is opaque: "255|0|51" gives (1, 0, 0.2, 1).
std::optional<glm::vec4> ParseColour(const std::string& text) {
  int r = 0, g = 0, b = 0;
  if (std::sscanf(text.c_str(), "%d|%d|%d", &r, &g, &b) != 3) return std::nullopt;
  return glm::vec4{r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

float ParseNumber(const std::string& text, float fallback) {
  float v = 0;
  if (std::sscanf(text.c_str(), "%f", &v) != 1) return fallback;
  return v;
}

std::string ZooLine(const std::string& name) {
  return core::VoiceClipPath("Zoo/Sounds", name, core::FamilyVoice("Zoo"));
}

audio::Voice PlayVoice(Engine& engine, const std::string& path) {
  if (path.empty()) return {};
  return engine.Sound().Play(engine.Assets().LoadClip(path));
}

}  // namespace wg::zoo
