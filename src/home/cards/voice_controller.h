#pragma once
// A category's named voice items ("apple", "apple-ma", "apple-ca", "GOOSE"), played through the mixer. Items
// are resource clips, or clips of a bundle once its loader has handed them over.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/registry.h"

namespace wg::home {

class VoiceController : public Component {
 public:
  static constexpr const char* kTypeName = "VoiceController";
  static void Describe(Schema<VoiceController>& s);
  std::vector<std::string> items;  // item names
  std::vector<std::string> clips;  // resource clip of each item, in the same order

  // Plays an item; a missing item or clip is silent. Answers the voice and its length (0 when silent).
  float Play(const std::string& item);
  void Stop();
  void SetClip(const std::string& item, audio::Clip clip);  // a bundle's clip
  // By hand: the clips handed over at run time are no authored field.
  void CopyFrom(const Component& other) override;

 private:
  std::map<std::string, audio::Clip> given_;
  audio::Voice voice_;
};

}  // namespace wg::home
