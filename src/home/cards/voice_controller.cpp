/*
 * Plays a category's named voice items one at a time, looking first among the clips handed over at
 * run time and then among the authored resource clips.
 */
#include "home/cards/voice_controller.h"

#include "engine/assets/resources.h"
#include "engine/engine.h"

namespace wg::home {

void VoiceController::Describe(Schema<VoiceController>& s) {
  s.Field("items", &VoiceController::items);
  s.Field("clips", &VoiceController::clips);
}

float VoiceController::Play(const std::string& item) {
  Engine& engine = GetEngine();
  audio::Clip clip;
  if (auto it = given_.find(item); it != given_.end()) {
    clip = it->second;
  } else {
    // The shorter list sets the limit, so an item with no clip beside it is passed over; of two
    // equal names the later one wins.
    for (size_t i = 0; i < items.size() && i < clips.size(); ++i)
      if (items[i] == item) clip = engine.Assets().LoadClip(clips[i]);
  }
  // A new word cuts the last one short, as a parent would.
  engine.Sound().Stop(voice_);
  voice_ = engine.Sound().Play(clip, {audio::Bus::Voice});
  return clip.Length();
}

void VoiceController::Stop() {
  GetEngine().Sound().Stop(voice_);
}

void VoiceController::SetClip(const std::string& item, audio::Clip clip) {
  given_[item] = std::move(clip);
}

void VoiceController::CopyFrom(const Component& other) {
  given_ = static_cast<const VoiceController&>(other).given_;
}

}  // namespace wg::home
