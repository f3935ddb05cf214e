#pragma once
// Readers of the zoo's configurations: single values are one-element arrays whose element 0 counts, as text
// (a number reads as its digits); vectors and colours are numbers joined by "|".
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/registry.h"

namespace wg::zoo {

using ZooJson = nlohmann::ordered_json;

// Element 0 of the array under the key, or "".
std::string First(const ZooJson& config, const std::string& key);
// A text member of an object, or "".
std::string Text(const ZooJson& object, const std::string& key);
// The array under the key as texts (numbers as their digits); empty when missing.
std::vector<std::string> Texts(const ZooJson& config, const std::string& key);
// "x|y|z" as a point; none when it does not read.
std::optional<glm::vec2> ParseVector(const std::string& text);
// "r|g|b" on 0 to 255 as a colour; none when it does not read.
std::optional<glm::vec4> ParseColour(const std::string& text);
// A number from text, or the fallback.
float ParseNumber(const std::string& text, float fallback);

// The zoo's spoken clip of a line in its voice: Zoo/Sounds/EN/name, Zoo/Sounds/MA/name-ma, ...-ca.
std::string ZooLine(const std::string& name);
// Plays a built-in clip as a voice or an effect; a missing clip is silent.
audio::Voice PlayVoice(Engine& engine, const std::string& path);

}  // namespace wg::zoo
