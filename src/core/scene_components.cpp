/*
 * Implements small scene components that mostly act once, when their object wakes or starts, and
 * then leave the work to the engine's sound, tween or sprite code. The script pictures share one
 * scheme: a name plus a language suffix picks the picture, and the language comes from
 * GlobalVariable. The sideways drag is the one that lives on events, hooked up while it is enabled
 * and unhooked when disabled. Describe binds the authored fields and the handlers that scenes can
 * call by name.
 */
#include "core/scene_components.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/game_manager.h"
#include "core/global_variable.h"
#include "core/sprite_tools.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"

namespace wg::core {

// ---- BgSoundControl

void BgSoundControl::Describe(Schema<BgSoundControl>& s) {
  s.Field("clip", &BgSoundControl::clip);
  s.Handler("Stop", &BgSoundControl::Stop);
}

void BgSoundControl::InitSoundSetting() {
  Engine& engine = GetEngine();
  GlobalVariable::canMusic = GameManager::Of(engine).GetMusicOnOff();
  static const std::array<const char*, 7> kQuietScenes{"E1", "E2", "E3", "E4", "E5", "E6", "QNA_CardTest"};
  float volume = kVolume;
  // A scene in the list plays at 0.2, the others at 0.4.
  for (const char* scene : kQuietScenes)
    if (GetScene().Name() == scene) volume = kQuietVolume;
  // The old voice goes first, so calling this again replaces the loop and does not lay a second
  // one over it.
  Stop();
  voice = engine.Sound().Play(
      engine.Assets().LoadClip(clip),
      {.bus = audio::Bus::Music, .volume = volume, .loop = true, .muted = !GlobalVariable::CanMusicAction()});
}

void BgSoundControl::Stop() {
  if (voice) GetEngine().Sound().Stop(voice);
  // The emptied handle keeps a later Stop, such as the one from OnDestroy, from stopping the same
  // voice twice.
  voice = {};
}

// ---- script pictures

void ObjectLanguageControlForSprite::Describe(Schema<ObjectLanguageControlForSprite>& s) {
  s.Field("spriteList", &ObjectLanguageControlForSprite::spriteList);
  s.Handler("SwitchLanguageForObjects", &ObjectLanguageControlForSprite::SwitchLanguageForObjects);
}

void ObjectLanguageControlForSprite::Start() {
  // The suffix is read from global state, so the language has to be settled before the picture is
  // chosen.
  GlobalVariable::CheckUserOSLanguage(GetEngine());
  SwitchLanguageForObjects();
}

// Loaded pictures take the place of the path list altogether. If no entry fits, the present
// picture stays, whichever list was searched. An object "title" with a suffix "-sc" looks for
// "title-sc".
void ObjectLanguageControlForSprite::SwitchLanguageForObjects() {
  std::string name = GetObject().Name() + GlobalVariable::GetOSLanguageSuffix();
  if (pictures.empty()) {
    ChangeSpriteImage(GetObject(), spriteList, name);
    return;
  }
  Sprite* sprite = GetObject().Get<Sprite>();
  for (const Picture& picture : pictures)
    if (picture && picture->name == name) {
      if (sprite) sprite->SetPicture(picture);
      return;
    }
}

void ObjectLanguageControlForSprite::CopyFrom(const Component& other) {
  // The cast is unchecked: `other` must be the same component type.
  pictures = static_cast<const ObjectLanguageControlForSprite&>(other).pictures;
}

void ObjectLanguageControlForTk2d::Describe(Schema<ObjectLanguageControlForTk2d>& s) {
  s.Handler("SwitchLanguageForObjects", &ObjectLanguageControlForTk2d::SwitchLanguageForObjects);
}

void ObjectLanguageControlForTk2d::Start() {
  GlobalVariable::CheckUserOSLanguage(GetEngine());
  SwitchLanguageForObjects();
}

void ObjectLanguageControlForTk2d::SwitchLanguageForObjects() {
  std::string name = GetObject().Name() + GlobalVariable::GetOSLanguageSuffix();
  log::Trace("spriteName:" + name);
  // Only the last part of the path changes: "Cards/old" on an object "title" becomes "Cards/title"
  // plus the suffix.
  SetPictureBeside(&GetObject(), name);
}

// ---- ObjectRoration

void ObjectRoration::Describe(Schema<ObjectRoration>& s) {
  s.Field("speed", &ObjectRoration::speed);
  s.Field("delay", &ObjectRoration::delay);
  s.Field("direction", &ObjectRoration::direction);
}

// Each loop adds its turn to the end of the one before, and linear easing keeps the speed even
// across the joins. The defaults give 10 degrees every 0.1 seconds, so 100 degrees a second; a
// negative direction spins the other way.
void ObjectRoration::Roration() {
  GetEngine()
      .Tweening()
      .Rotate(GetObject(), direction * kDegreesPerTurn, speed)
      .Relative()
      .Ease(Ease::Linear)
      .Loops(-1, LoopType::Incremental)
      .Delay(delay);
}

// ---- card texts

template <class Derived>
void TextScaler<Derived>::DescribeFields(Schema<Derived>& s) {
  s.Field("fadeTime", &Derived::fadeTime);
  s.Field("delayTime", &Derived::delayTime);
  s.Handler("FadeIn", &Derived::FadeIn);
  s.Handler("FadeOut", &Derived::FadeOut);
  s.Handler("OnUpdateTween", &Derived::OnUpdateTween);
}

template <class Derived>
void TextScaler<Derived>::ScaleTo(float scale) {
  GetEngine().Tweening().Scale(GetObject(), glm::vec2(scale), fadeTime).Delay(delayTime).Ease(Ease::InSine);
}

// The value arrives as text. Text that does not parse leaves alpha at 0, which makes the whole
// tree transparent.
template <class Derived>
void TextScaler<Derived>::OnUpdateTween(std::string value) {
  float alpha = 0;
  std::from_chars(value.data(), value.data() + value.size(), alpha);
  ChangeAlphaColor(GetObject(), alpha);
}

// Sprite and Label are both reached as Tinted, and the derived class picks one of them at compile
// time. An object without that part is passed over, but its children are still visited.
template <class Derived>
void TextScaler<Derived>::ChangeAlphaColor(Object& g, float value) {
  auto tint = [value](Tinted* tinted) {
    if (!tinted) return;
    glm::vec4 color = tinted->GetColor();
    color.a = value;
    tinted->SetColor(color);
  };
  if constexpr (Derived::kTintsSprites)
    tint(g.Get<Sprite>());
  else
    tint(g.Get<Label>());
  for (const auto& child : g.Children()) ChangeAlphaColor(*child, value);
}

// The template bodies stand in this file, so a further class derived from TextScaler needs its own
// line here to link.
template class TextScaler<PinYinTextControl>;
template class TextScaler<TextControl>;

// ---- SetSpriteColorGray

void SetSpriteColorGray::Describe(Schema<SetSpriteColorGray>& s) {
  s.Field("isBgObject", &SetSpriteColorGray::isBgObject);
  s.Field("changeSprite", &SetSpriteColorGray::changeSprite);
  s.Handler("SetOrignalColor", &SetSpriteColorGray::SetOrignalColor);
}

// The grey look is the sprite's grey form; switching it off is the whole undo.
void SetSpriteColorGray::SetOrignalColor() {
  Sprite* render = GetObject().Get<Sprite>();
  if (!render) return;
  // One call does one of two things: a grey sprite only loses its grey and keeps its picture, and
  // a sprite that is not grey gets the replacement picture, the downloaded one before the named
  // one.
  if (render->grey) {
    render->grey = false;
    render->SetColor(render->color);
    GetObject().SetLocalScale(GetObject().LocalScale());  // the draw list changed
    return;
  }
  if (changePicture)
    render->SetPicture(changePicture);
  else if (!changeSprite.empty())
    render->SetPicture(changeSprite);
}

void SetSpriteColorGray::CopyFrom(const Component& other) {
  changePicture = static_cast<const SetSpriteColorGray&>(other).changePicture;
}

// ---- SharePanelContrl

void SharePanelContrl::Describe(Schema<SharePanelContrl>& s) {
  s.Field("icon", &SharePanelContrl::icon);
  s.Field("btnShare", &SharePanelContrl::btnShare);
  s.Field("shareText", &SharePanelContrl::shareText);
}

void SharePanelContrl::InitData() {
  // Any language other than Traditional Chinese gets the "-sc" pictures.
  std::string suffix =
      GlobalVariable::osLanguage == GlobalVariable::OSLanguage::TraditionalChinese ? "-tc" : "-sc";
  SetPictureBeside(icon.Get(), "icon6" + suffix);
  SetPictureBeside(shareText.Get(), "shareText" + suffix);
  SetPictureBeside(btnShare.Get(), "btnShare" + suffix);
}

// ---- tk2dUIDragItem_Custom

void tk2dUIDragItem_Custom::Describe(Schema<tk2dUIDragItem_Custom>& s) {
  s.Field("offset", &tk2dUIDragItem_Custom::offset);
}

// The keys are kept so that OnDisable removes exactly these three handlers. Without a TouchItem on
// the object nothing is hooked up.
void tk2dUIDragItem_Custom::OnEnable() {
  TouchItem* item = GetObject().Get<TouchItem>();
  if (!item) return;
  pressKey_ = item->pressed.Add([this](const Finger& f) { ButtonDown(f); }, this);
  dragKey_ = item->dragged.Add(
      [this](const Finger& f) {
        if (isBtnActive) UpdateBtnPosition(f);
      },
      this);
  releaseKey_ = item->released.Add([this](const Finger&) { ButtonRelease(); }, this);
}

void tk2dUIDragItem_Custom::OnDisable() {
  if (TouchItem* item = GetObject().Get<TouchItem>()) {
    item->pressed.Remove(pressKey_);
    item->dragged.Remove(dragKey_);
    item->released.Remove(releaseKey_);
  }
  // The release handler is gone by now, so a drag cut short by disabling must be ended here, or
  // moves after enabling would count without a press.
  isBtnActive = false;
}

void tk2dUIDragItem_Custom::ButtonDown(const Finger& finger) {
  isBtnActive = true;
  // The grab offset, taken with the same formula as every later move.
  offset = glm::vec2(0);
  // With the object at x 5 and the finger at x 3 the offset is (2, 0), so a finger at x 4 puts the
  // object at x 6 without a jump. The y part comes out as 0, which keeps the height. An authored
  // offset is overwritten by the first press.
  offset = GetObject().Position() - CalculateNewPos(finger);
}

void tk2dUIDragItem_Custom::ButtonRelease() {
  isBtnActive = false;
}

void tk2dUIDragItem_Custom::UpdateBtnPosition(const Finger& finger) {
  GetObject().SetPosition(CalculateNewPos(finger));
}

glm::vec2 tk2dUIDragItem_Custom::CalculateNewPos(const Finger& finger) const {
  glm::vec2 world = GetEngine().ViewFor(GetObject().Layer()).ToWorld(finger.position);
  return glm::vec2(world.x + offset.x, GetObject().Position().y + offset.y);
}

// ---- UI_FitForScreen

std::string AspectRatioClass(glm::vec2 window) {
  // The exact sizes come before the ratios: 800x480 is 5:3 and would be named so below, while
  // 1024x600 (1.707) lies outside the tolerance of both 5:3 and 16:9.
  if (window == glm::vec2(1024, 600)) return "1024x600";
  if (window == glm::vec2(800, 480)) return "800x480";
  if (window.y <= 0) return "other";
  static const std::array<std::pair<const char*, float>, 6> kRatios{{{"4:3", 4.0f / 3},
                                                                     {"5:4", 5.0f / 4},
                                                                     {"5:3", 5.0f / 3},
                                                                     {"16:9", 16.0f / 9},
                                                                     {"16:10", 16.0f / 10},
                                                                     {"3:2", 3.0f / 2}}};
  // The closest two classes, 16:10 and 5:3, are 0.067 apart, more than twice the tolerance, so at
  // most one can fit and the order of the table does not matter.
  constexpr float kTolerance = 0.03f;
  float ratio = window.x / window.y;
  const char* nearest = nullptr;
  float best = 1e9f;
  for (const auto& [name, value] : kRatios) {
    float distance = std::abs(ratio - value);
    if (distance <= kTolerance) return name;
    // This matters only for ratios that fit no class: 1.38 is 0.047 from 4:3 and nearest to it, so
    // it ends as "4:3"; 2.0 is nearest to 16:9 and ends as "other".
    if (distance < best) best = distance, nearest = name;
  }
  // Screens near none of the classes count as tablets when 4:3 is the nearest.
  return nearest && std::string(nearest) == "4:3" ? "4:3" : "other";
}

void UI_FitForScreen::Describe(Schema<UI_FitForScreen>& s) {
  s.Field("aspectRatio", &UI_FitForScreen::aspectRatio);
  s.Field("scaleSize", &UI_FitForScreen::scaleSize);
  s.Field("offset", &UI_FitForScreen::offset);
}

// The name must match exactly. The scale is replaced but the offset is added, so a second call
// would move the object again.
void UI_FitForScreen::Setting() {
  if (AspectRatioClass(GetEngine().WindowSize()) != aspectRatio) return;
  GetObject().SetLocalScale(scaleSize);
  GetObject().SetPosition(GetObject().Position() + offset);
}

}  // namespace wg::core
