/*
 * Turns clip names into paths, plays them on a voice the caller owns, and makes effect bursts. A
 * missing clip or effect ends quietly, without a log line.
 */
#include "alphabet/review.h"

#include "core/kit/voices.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace wg::alphabet {

std::string ReviewClip(const std::string& name) {
  constexpr std::string_view kVoice = "voice:";
  if (!name.starts_with(kVoice)) return name;
  // For "voice:good" the prefix is cut off and the key "good" remains.
  return core::VoiceClipPath(kReviewVoices, name.substr(kVoice.size()), core::FamilyVoice("Flashcard"));
}

void PlayOwn(Engine& engine, audio::Voice& own, const std::string& clip, float volume) {
  // Stopping comes before the checks, so a missing clip still silences the previous one.
  engine.Sound().Stop(own);
  std::string path = ReviewClip(clip);
  if (path.empty() || !Resources::SafePath(path) || !engine.Assets().Exists(path)) return;
  audio::Clip loaded = engine.Assets().LoadClip(path);
  if (!loaded) return;
  own = engine.Sound().Play(loaded, {.volume = volume});
}

Object* CreateParticle(Scene& scene, const std::vector<std::string>& effects, size_t index, glm::vec2 at) {
  if (index >= effects.size() || effects[index].empty()) return nullptr;
  Object* burst = scene.Instantiate(effects[index]);
  if (burst) burst->SetPosition(at);
  return burst;
}

}  // namespace wg::alphabet
