#pragma once
// Small components that scenes attach to single objects: background music, pictures that follow the chosen
// script, an endless spin, the scale-in and scale-out of card texts, the undoing of a grey picture, the share
// panel's pictures, an item dragged sideways, and a scale and offset for one class of screen.
#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"

namespace wg::core {

// Background music of a scene: looped, muted while music is off.
class BgSoundControl : public Component {
 public:
  static constexpr const char* kTypeName = "BgSoundControl";
  static void Describe(Schema<BgSoundControl>& s);
  static constexpr float kVolume = 0.4f;
  static constexpr float kQuietVolume = 0.2f;  // scenes that speak over their music
  std::string clip;
  audio::Voice voice;
  void Start() override { InitSoundSetting(); }
  void InitSoundSetting();
  void Stop();
  void OnDestroy() override { Stop(); }
};

class EncodingInitializer : public Component {
 public:
  static constexpr const char* kTypeName = "EncodingInitializer";
  static void Describe(Schema<EncodingInitializer>&) {}
  // Linux decodes legacy code pages with nothing registered first, so waking has nothing to do.
  void Awake() override {}
};

// The picture named after the object with the script suffix, from a list: picture paths, or the pictures of
// a downloaded bundle once its loader has handed them over.
class ObjectLanguageControlForSprite : public Component {
 public:
  static constexpr const char* kTypeName = "ObjectLanguageControlForSprite";
  static void Describe(Schema<ObjectLanguageControlForSprite>& s);
  std::vector<std::string> spriteList;
  std::vector<Picture> pictures;  // searched first when not empty
  void Start() override;
  void SwitchLanguageForObjects();
  // By hand: `pictures` are loaded (downloaded) pictures, no authored field.
  void CopyFrom(const Component& other) override;
};

// The picture named after the object with the script suffix, from the folder of its present picture.
class ObjectLanguageControlForTk2d : public Component {
 public:
  static constexpr const char* kTypeName = "ObjectLanguageControlForTk2d";
  static void Describe(Schema<ObjectLanguageControlForTk2d>& s);
  void Start() override;
  void SwitchLanguageForObjects();
};

// Notches need no offset on this edition.
class ObjectOffsetForIphoneX : public Component {
 public:
  static constexpr const char* kTypeName = "ObjectOffsetForIphoneX";
  static void Describe(Schema<ObjectOffsetForIphoneX>& s) {
    s.Field("refPonit", &ObjectOffsetForIphoneX::refPonit);
  }
  Ref<Object> refPonit;
};

// An endless spin: direction x 10 degrees every `speed` seconds.
class ObjectRoration : public Component {
 public:
  static constexpr const char* kTypeName = "ObjectRoration";
  static void Describe(Schema<ObjectRoration>& s);
  static constexpr float kDegreesPerTurn = 10;
  float speed = 0.1f;
  float delay = 0;
  float direction = 1;
  void Start() override { Roration(); }
  void Roration();
};

// Scale-in and scale-out of a card's texts, and their alpha down the tree. One mechanism for the pinyin (its
// pictures) and the words (their texts).
template <class Derived>
class TextScaler : public Component {
 public:
  float fadeTime = 0.7f;
  float delayTime = 0;
  void FadeIn() { ScaleTo(1); }
  void FadeOut() { ScaleTo(0); }
  void OnUpdateTween(std::string value);
  // Alpha on g and every object below it, depth first.
  void ChangeAlphaColor(Object& g, float value);

 protected:
  static void DescribeFields(Schema<Derived>& s);
  void ScaleTo(float scale);
};

class PinYinTextControl : public TextScaler<PinYinTextControl> {
 public:
  static constexpr const char* kTypeName = "PinYinTextControl";
  static constexpr bool kTintsSprites = true;
  static void Describe(Schema<PinYinTextControl>& s) { DescribeFields(s); }
};

class TextControl : public TextScaler<TextControl> {
 public:
  static constexpr const char* kTypeName = "TextControl";
  static constexpr bool kTintsSprites = false;
  static void Describe(Schema<TextControl>& s) { DescribeFields(s); }
};

// Undoes the grey look of a picture.
class SetSpriteColorGray : public Component {
 public:
  static constexpr const char* kTypeName = "SetSpriteColorGray";
  static void Describe(Schema<SetSpriteColorGray>& s);
  bool isBgObject = false;
  std::string changeSprite;
  Picture changePicture;  // a downloaded picture, put on in place of changeSprite when set
  void SetOrignalColor();
  // By hand: `changePicture` is a downloaded picture, no authored field.
  void CopyFrom(const Component& other) override;
};

// The share panel's icon, text and button pictures in the chosen script.
class SharePanelContrl : public Component {
 public:
  static constexpr const char* kTypeName = "SharePanelContrl";
  static void Describe(Schema<SharePanelContrl>& s);
  Ref<Object> icon, btnShare, shareText;
  void Start() override { InitData(); }
  void InitData();
};

// An item the child drags sideways: it follows the finger in x and keeps its height.
class tk2dUIDragItem_Custom : public Component {
 public:
  static constexpr const char* kTypeName = "tk2dUIDragItem_Custom";
  static void Describe(Schema<tk2dUIDragItem_Custom>& s);
  glm::vec2 offset{0, 0};
  bool isBtnActive = false;
  void OnEnable() override;
  void OnDisable() override;
  void ButtonDown(const Finger& finger);
  void ButtonRelease();
  void UpdateBtnPosition(const Finger& finger);
  glm::vec2 CalculateNewPos(const Finger& finger) const;

 private:
  uint64_t pressKey_ = 0, dragKey_ = 0, releaseKey_ = 0;
};

// Screen classes: "4:3", "5:4", "5:3", "16:9", "16:10", "3:2", "1024x600", "800x480" or "other".
std::string AspectRatioClass(glm::vec2 window);

// A scale and an offset for one class of screen.
class UI_FitForScreen : public Component {
 public:
  static constexpr const char* kTypeName = "UI_FitForScreen";
  static void Describe(Schema<UI_FitForScreen>& s);
  std::string aspectRatio = "16:9";
  glm::vec2 scaleSize{1, 1};
  glm::vec2 offset{0, 0};
  void Awake() override { Setting(); }
  void Setting();
  glm::vec2 GetCurrentScaleSize() const { return GetObject().LocalScale(); }
};

}  // namespace wg::core
