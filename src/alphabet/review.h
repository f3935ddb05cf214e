#pragma once
// What the three review games (store, cart, spaceship) share: spoken lines in the app's chosen voice, the
// controller's own player, and the bursts of an effect list.
#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/registry.h"

namespace wg::alphabet {

// Where the review games' spoken lines live, one folder a voice.
inline constexpr const char* kReviewVoices = "ZizizEZA_Sounds/Review";

// A clip named by a review scene: "voice:" + key is the line of that key in the app's chosen voice
// ("ZizizEZA_Sounds/Review/MA/" + key + "-ma"); any other name is a clip path as it stands.
std::string ReviewClip(const std::string& name);

// Stops what the controller's own player plays and plays the clip on it; a missing clip stays silent.
void PlayOwn(Engine& engine, audio::Voice& own, const std::string& clip, float volume = 1);

// Entry `index` of an effect list, made at a world point; none when the entry is missing or empty.
Object* CreateParticle(Scene& scene, const std::vector<std::string>& effects, size_t index, glm::vec2 at);

}  // namespace wg::alphabet
