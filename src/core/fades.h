#pragma once
// Fades. FadeInOut is a scene's own full-screen cover: opaque at start, it clears; before a scene change the
// caller darkens it again. The fade family fades one picture or text in or out, or blinks it, as authored.
#include <glm/vec4.hpp>

#include <string>

#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/registry.h"

namespace wg::core {

// The top layer of the last camera to draw, where covers belong.
int TopDrawnLayer(Engine& engine);

class FadeInOut : public Component {
 public:
  static constexpr const char* kTypeName = "FadeInOut";
  static void Describe(Schema<FadeInOut>& s);
  // The cover moves once per overlay pass: a layout and a drawing pass each frame, and one per input event.
  static constexpr int kPassesPerFrame = 2;

  glm::vec4 color{0.1f, 0.12f, 0.16f, 1};  // the cover's colour; its alpha is `alpha`
  float fadeSpeed = 0.5f;                  // alpha per second and pass
  int drawDepth = -1000;                   // lower is nearer the viewer
  float alpha = 1;
  float fadeDir = -1;  // -1 clears, +1 darkens

  void FadeIn() { fadeDir = -1; }
  void FadeOut() { fadeDir = 1; }
  // One overlay pass of dt seconds.
  void Pass(float dt);

  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void Hold(bool covering);
  bool holding_ = false;
  float stepDt_ = 1.0f / 60;
};

// One mechanism for the picture and text fades; each registered type names its target and extras.
template <class Target, class Derived>
class FadeChange : public Component {
 public:
  float fadeInTime = 0.6f;
  float delayInTime = 0;
  float fadeOutTime = 0.6f;
  float delayOutTime = 0;
  bool BeginChangeFaceIn = false;
  bool CanFadeInOut = false;
  bool BeginCanFadeOut = false;
  Target* target = nullptr;  // the component beside this one whose alpha changes

  void SetTransparent() { SetAlpha(0); }
  void SetNoTransparent() { SetAlpha(1); }
  void FadeIn() { Tween(1, fadeInTime, delayInTime, ""); }
  void FadeOut() { Tween(0, fadeOutTime, delayOutTime, ""); }
  void FadeInOut() { Pingpong1(); }
  void Pingpong1();
  void Pingpong2();
  void SetAlpha(float alpha);
  float Alpha() const { return target ? target->GetColor().a : 0; }

  void Awake() override;
  void Start() override;

 protected:
  static void DescribeFields(Schema<Derived>& s);
  // The blink's tween ids, empty for members whose blink carries none.
  std::string BlinkId(int half) const;
  void Tween(float alpha, float duration, float delay, const std::string& id,
             void (FadeChange::*then)() = nullptr);
};

class FadeChangeControl : public FadeChange<Sprite, FadeChangeControl> {
 public:
  static constexpr const char* kTypeName = "FadeChangeControl";
  static constexpr bool kBlinkIds = false;
  static void Describe(Schema<FadeChangeControl>& s) { DescribeFields(s); }
};

class FadeChangeControlForSprite : public FadeChange<Sprite, FadeChangeControlForSprite> {
 public:
  static constexpr const char* kTypeName = "FadeChangeControlForSprite";
  static constexpr bool kBlinkIds = true;
  static void Describe(Schema<FadeChangeControlForSprite>& s);
  // Halts the blink where it stands; it does not resume by itself.
  void StopFadeInOut();
};

class FadeChangeTextControl : public FadeChange<Label, FadeChangeTextControl> {
 public:
  static constexpr const char* kTypeName = "FadeChangeTextControl";
  static constexpr bool kBlinkIds = false;
  static void Describe(Schema<FadeChangeTextControl>& s);
  void setAlphaHalf() { SetAlpha(0.8f); }
  void SetAlphaZero() { SetAlpha(0); }
  void SetNotAlphaZero() { SetAlpha(1); }
};

}  // namespace wg::core
