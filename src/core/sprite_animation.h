#pragma once
// Frame-by-frame animation of the object's sprite from a list of pictures, endless or for a number of passes,
// after a start delay. Stopping takes effect after the frame that is showing.
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/scene/registry.h"

namespace wg::core {

class Sprite_Animation : public Component {
 public:
  static constexpr const char* kTypeName = "Sprite_Animation";
  static void Describe(Schema<Sprite_Animation>& s);

  std::vector<std::string> spriteGroup1;  // the frames, in playing order
  std::vector<Picture> pictures;          // or the frames as pictures (downloaded ones), when no names
  int loopCount = 0;                      // 0: until stopped; n > 0: n passes; below 0: nothing
  float delay = 0;
  float clipTime = 2;  // seconds of one pass
  Signal OnBegin;      // enabled with frames
  Signal OnEnd;        // a counted run ended
  bool animation_break = false;

  void StopAnimation() { animation_break = true; }
  void RestartAnimation();
  // Seconds each frame shows: one pass over the frames, to two decimals.
  float FrameTime() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { animation_break = true; }
  // By hand: `pictures` are loaded (downloaded) pictures, no authored field.
  void CopyFrom(const Component& other) override;

 private:
  size_t FrameCount() const { return spriteGroup1.empty() ? pictures.size() : spriteGroup1.size(); }
  Routine Run();
  void Show(size_t frame);
};

}  // namespace wg::core
