#pragma once
// Keyframe clips: tracks that move properties of an object and of its descendants (by relative path) over
// time, and timed events. Clips are data, read from JSON:
//   {"length": 1.2,
//    "tracks": [{"path": "head", "property": "rotation", "keys": [[0, 0, "smooth"], [0.6, 12], [1.2, 0]]},
//               {"path": "eye_open", "property": "active", "keys": [[0, 1], [0.5, 0], [0.6, 1]]}],
//    "events": [{"time": 0.6, "name": "step", "arg": "left"}]}
// A key is [time, value, interpolation] or {"t": time, "v": value, "ease": interpolation}; the interpolation
// (step, linear, smooth; linear by default) runs from that key to the next. Properties: x, y, rotation,
// scaleX, scaleY, alpha, color ([r, g, b] keeps alpha, [r, g, b, a]), active and picture (both step).
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

namespace wg::anim {

enum class Property { X, Y, Rotation, ScaleX, ScaleY, Alpha, Color, Active, Picture };
enum class Ease { Step, Linear, Smooth };

struct Key {
  float time = 0;
  glm::vec4 value{0, 0, 0, 0};  // numbers in x; colours in all four (w < 0: keep alpha)
  std::string text;             // pictures
  Ease ease = Ease::Linear;
};

struct Track {
  std::string path;  // relative to the animated object; empty: the object itself
  Property property = Property::X;
  std::vector<Key> keys;  // in time order
  // The value at a time: the key before it eased towards the next one; clamped at both ends.
  glm::vec4 Sample(float time) const;
  const Key& KeyAt(float time) const;  // the last key at or before `time` (the first before it starts)
};

struct TimedEvent {
  float time = 0;
  std::string name;
  std::string argument;
};

struct Clip {
  std::string name;
  float length = 0;  // seconds; when not authored, the last key's or event's time
  bool loop = true;  // the default for a state that does not say
  std::vector<Track> tracks;
  std::vector<TimedEvent> events;  // in time order (stable for equal times)
};

// Reads a clip; on a malformed one returns nothing and says why.
std::optional<Clip> ParseClip(const nlohmann::ordered_json& json, const std::string& name,
                              std::string& error);

}  // namespace wg::anim
