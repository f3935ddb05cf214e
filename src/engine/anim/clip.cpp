/*
 * Reads keyframe clips from JSON and computes track values at a given time. ParseClip checks the
 * whole structure and stops at the first error, filling the error text and returning nothing, so
 * no half-read clip gets out. It also ensures what the Track methods rely on: at least one key per
 * track, with times that never decrease. The readers above it return false for bad input and leave
 * the message to ParseClip.
 */
#include "engine/anim/clip.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace wg::anim {

using Json = nlohmann::ordered_json;

namespace {

const std::map<std::string, Property>& PropertyNames() {
  static const std::map<std::string, Property> names = {
      {"x", Property::X},           {"y", Property::Y},           {"rotation", Property::Rotation},
      {"scaleX", Property::ScaleX}, {"scaleY", Property::ScaleY}, {"alpha", Property::Alpha},
      {"color", Property::Color},   {"active", Property::Active}, {"picture", Property::Picture}};
  return names;
}

bool ReadEase(const Json& j, Ease& ease) {
  if (!j.is_string()) return false;
  std::string s = j.get<std::string>();
  if (s == "step")
    ease = Ease::Step;
  else if (s == "linear")
    ease = Ease::Linear;
  else if (s == "smooth")
    ease = Ease::Smooth;
  else
    return false;
  return true;
}

// Stores the value in the form its property needs: pictures in key.text, single numbers in
// value.x, colours in all four components.
bool ReadValue(const Json& v, Property property, Key& key) {
  switch (property) {
    case Property::Picture:
      if (!v.is_string()) return false;
      key.text = v.get<std::string>();
      return true;
    case Property::Active:
      if (v.is_boolean()) {
        key.value.x = v.get<bool>() ? 1.f : 0.f;
        return true;
      }
      if (!v.is_number()) return false;
      // Any nonzero number means active, so 0.5 is stored as 1.
      key.value.x = v.get<float>() != 0 ? 1.f : 0.f;
      return true;
    case Property::Color: {
      if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
      for (const Json& e : v)
        if (!e.is_number()) return false;
      // A colour of three numbers gets w = -1, the mark for "no alpha given" that Sample
      // preserves.
      key.value = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(),
                   v.size() == 4 ? v[3].get<float>() : -1};
      return true;
    }
    default:
      if (!v.is_number()) return false;
      key.value.x = v.get<float>();
      return true;
  }
}

// Accepts [time, value], [time, value, ease] or an object with "t", "v" and an optional "ease".
// Without an ease the key keeps its default.
bool ReadKey(const Json& j, Property property, Key& key) {
  const Json *t = nullptr, *v = nullptr, *e = nullptr;
  if (j.is_array() && (j.size() == 2 || j.size() == 3)) {
    t = &j[0], v = &j[1];
    if (j.size() == 3) e = &j[2];
  } else if (j.is_object() && j.contains("t") && j.contains("v")) {
    t = &j["t"], v = &j["v"];
    if (j.contains("ease")) e = &j["ease"];
  } else {
    return false;
  }
  if (!t->is_number() || !ReadValue(*v, property, key)) return false;
  key.time = t->get<float>();
  if (e && !ReadEase(*e, key.ease)) return false;
  // Pictures and on/off states have nothing in between, so they always switch at the key. An ease
  // written in the data is still checked first, and a bad one fails the key.
  if (property == Property::Active || property == Property::Picture) key.ease = Ease::Step;
  return true;
}

}  // namespace

// Needs at least one key. Before the first key it returns the first one; among keys with equal
// times it returns the last.
const Key& Track::KeyAt(float time) const {
  // The last key whose time is at or before `time`.
  auto after =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  return after == keys.begin() ? keys.front() : *(after - 1);
}

// Needs keys that are present and in time order. Outside their range the first or last value is
// held.
glm::vec4 Track::Sample(float time) const {
  auto after =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  if (after == keys.begin()) return keys.front().value;
  if (after == keys.end()) return keys.back().value;
  const Key& a = *(after - 1);
  const Key& b = *after;
  // The ease belongs to the earlier key and governs the stretch up to the next one. The time
  // comparison protects the division below.
  if (a.ease == Ease::Step || b.time <= a.time) return a.value;
  float f = (time - a.time) / (b.time - a.time);
  // Smoothstep: slow at both ends. A quarter of the way, 0.25 becomes 0.0625 * 2.5 = 0.15625,
  // while 0.5 stays 0.5.
  if (a.ease == Ease::Smooth) f = f * f * (3 - 2 * f);
  glm::vec4 v = a.value + (b.value - a.value) * f;
  // Blending the mark would produce a false alpha: halfway between -1 and 1 lies 0, fully
  // transparent.
  if (property == Property::Color && (a.value.w < 0 || b.value.w < 0)) v.w = -1;  // alpha is not this track's
  return v;
}

std::optional<Clip> ParseClip(const Json& json, const std::string& name, std::string& error) {
  Clip clip;
  clip.name = name;
  auto fail = [&](const std::string& why) {
    error = name + ": " + why;
    return std::nullopt;
  };
  if (!json.is_object()) return fail("a clip is an object");
  float last = 0;
  if (json.contains("tracks")) {
    if (!json["tracks"].is_array()) return fail("tracks is a list");
    for (const Json& t : json["tracks"]) {
      Track track;
      // An empty key list is refused because Sample and KeyAt read the first key unconditionally.
      if (!t.is_object() || !t.contains("property") || !t["property"].is_string() || !t.contains("keys") ||
          !t["keys"].is_array() || t["keys"].empty())
        return fail("a track needs a property and keys: " + t.dump());
      auto property = PropertyNames().find(t["property"].get<std::string>());
      if (property == PropertyNames().end()) return fail("unknown property " + t["property"].dump());
      track.property = property->second;
      if (t.contains("path")) {
        if (!t["path"].is_string()) return fail("a path is a string: " + t.dump());
        track.path = t["path"].get<std::string>();
        // "." and an empty path both mean the animator's own object.
        if (track.path == ".") track.path.clear();
      }
      for (const Json& k : t["keys"]) {
        Key key;
        if (!ReadKey(k, track.property, key))
          return fail("bad key " + k.dump() + " in " + t["property"].dump());
        // Equal times are allowed and make a jump: with keys at 0, 1 and 1, the value runs towards
        // the second key and at time 1 is already the third's.
        if (!track.keys.empty() && key.time < track.keys.back().time)
          return fail("keys out of time order in " + t["property"].dump());
        track.keys.push_back(std::move(key));
      }
      last = std::max(last, track.keys.back().time);
      clip.tracks.push_back(std::move(track));
    }
  }
  if (json.contains("events")) {
    if (!json["events"].is_array()) return fail("events is a list");
    for (const Json& e : json["events"]) {
      if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("name") ||
          !e["name"].is_string())
        return fail("an event needs a time and a name: " + e.dump());
      TimedEvent event{e["time"].get<float>(), e["name"].get<std::string>(), ""};
      if (e.contains("arg")) {
        if (!e["arg"].is_string()) return fail("an event's arg is a string: " + e.dump());
        event.argument = e["arg"].get<std::string>();
      }
      last = std::max(last, event.time);
      clip.events.push_back(std::move(event));
    }
    // The animator walks the events with an index that only moves forward in a pass, so they must
    // be in time order. The stable sort keeps events at the same time in file order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const TimedEvent& a, const TimedEvent& b) { return a.time < b.time; });
  }
  // By default the clip lasts until its latest key or event: tracks ending at 1.5 and an event at
  // 2 give 2. With no positive times it is 0.
  clip.length = last;
  if (json.contains("length")) {
    if (!json["length"].is_number() || json["length"].get<float>() < 0)
      return fail("length is a number >= 0");
    // An explicit length may be longer, which holds the last pose, or shorter, which cuts off
    // later keys and leaves events beyond it unraised.
    clip.length = json["length"].get<float>();
  }
  if (json.contains("loop")) {
    if (!json["loop"].is_boolean()) return fail("loop is true or false");
    clip.loop = json["loop"].get<bool>();
  }
  return clip;
}

}  // namespace wg::anim
