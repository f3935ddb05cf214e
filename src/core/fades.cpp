/*
 * Runs a full-screen cover whose opacity moves over time, and fades or blinks a single sprite or
 * label through tweens. FadeInOut steps its own alpha in Pass, which Update and the touch handlers
 * call, and each pass sets layer, order and colour afresh. The FadeChange templates keep no clock:
 * Tween hands the fade to the engine, and a blink is Pingpong1 and Pingpong2 starting one another
 * on completion.
 */
#include "core/fades.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/input/input.h"

namespace wg::core {

namespace {
constexpr int kCoverOrderBase = 30000;  // scene covers sit above authored orders, below the loader's cover
}

// On equal depth the later camera in the list wins, because of the >=: depths 0, 1, 1 pick the
// third. Without a camera, or with one that draws no layers, the answer is 0.
int TopDrawnLayer(Engine& engine) {
  const Camera* last = nullptr;
  for (Camera* camera : engine.Cameras())
    if (!last || camera->depth >= last->depth) last = camera;
  if (!last || last->layers.empty()) return 0;
  return int(*std::max_element(last->layers.begin(), last->layers.end()));
}

// ---- FadeInOut

void FadeInOut::Describe(Schema<FadeInOut>& s) {
  s.Field("color", &FadeInOut::color);
  s.Field("fadeSpeed", &FadeInOut::fadeSpeed);
  s.Field("drawDepth", &FadeInOut::drawDepth);
  s.Handler("FadeIn", &FadeInOut::FadeIn);
  s.Handler("FadeOut", &FadeInOut::FadeOut);
}

void FadeInOut::Awake() {
  Rect* cover = GetObject().Get<Rect>();
  if (!cover) cover = &GetObject().Add<Rect>();
  cover->fillScreen = true;
  Input& input = GetEngine().Touch();
  // Every input event is one more overlay pass.
  input.touchDown.Add([this](const Finger&) { Pass(stepDt_); }, this);
  input.touchMove.Add([this](const Finger&) { Pass(stepDt_); }, this);
  input.touchUp.Add([this](const Finger&) { Pass(stepDt_); }, this);
}

void FadeInOut::Start() {
  // Start forces an opaque, clearing cover, so a FadeOut called earlier is undone here. Pass(0)
  // then paints it and takes the unsettled count without moving alpha.
  alpha = 1;
  fadeDir = -1;
  Pass(0);
}

void FadeInOut::Update(float dt) {
  // Kept for the touch handlers, whose extra passes have no time step of their own and reuse the
  // last frame's.
  stepDt_ = dt;
  // With the default speed of 0.5 and two passes a frame, alpha moves by 1 per second, so a full
  // fade takes about one second, less when touches add passes.
  for (int i = 0; i < kPassesPerFrame; ++i) Pass(dt);
}

void FadeInOut::Pass(float dt) {
  alpha = std::clamp(alpha + fadeDir * fadeSpeed * dt, 0.0f, 1.0f);
  Rect* cover = GetObject().Get<Rect>();
  if (!cover) return;
  int layer = TopDrawnLayer(GetEngine());
  if (GetObject().Layer() != layer) GetObject().SetLayer(layer);
  // The default drawDepth of -1000 gives 31000. A depth of -2000 would reach 32000, the order of
  // the scene loader's cover.
  cover->order = kCoverOrderBase - drawDepth;
  cover->SetColor(glm::vec4(color.r, color.g, color.b, alpha));
  Hold(alpha > 0);
}

// While the cover shows, the scene is not settled.
void FadeInOut::Hold(bool covering) {
  // Reacts to changes only, so however many passes run, one covered spell adds one count and takes
  // one back.
  if (covering == holding_) return;
  holding_ = covering;
  GetEngine().Unsettle(covering ? 1 : -1);
}

void FadeInOut::OnDestroy() {
  // A cover destroyed while still visible must return its count, or the engine would stay
  // unsettled.
  Hold(false);
}

// ---- the fade family

template <class Target, class Derived>
void FadeChange<Target, Derived>::DescribeFields(Schema<Derived>& s) {
  s.Field("fadeInTime", &Derived::fadeInTime);
  s.Field("delayInTime", &Derived::delayInTime);
  s.Field("fadeOutTime", &Derived::fadeOutTime);
  s.Field("delayOutTime", &Derived::delayOutTime);
  s.Field("BeginChangeFaceIn", &Derived::BeginChangeFaceIn);
  s.Field("CanFadeInOut", &Derived::CanFadeInOut);
  s.Field("BeginCanFadeOut", &Derived::BeginCanFadeOut);
  s.Handler("SetTransparent", &Derived::SetTransparent);
  s.Handler("SetNoTransparent", &Derived::SetNoTransparent);
  s.Handler("FadeIn", &Derived::FadeIn);
  s.Handler("FadeOut", &Derived::FadeOut);
  s.Handler("FadeInOut", &Derived::FadeInOut);
}

template <class Target, class Derived>
void FadeChange<Target, Derived>::Awake() {
  // Looked up once, here. If no such component sits on the object, target stays null and the fades
  // do nothing.
  target = GetObject().template Get<Target>();
  SetAlpha(BeginChangeFaceIn || CanFadeInOut ? 0 : 1);
}

template <class Target, class Derived>
void FadeChange<Target, Derived>::Start() {
  // When several flags are authored, fading in goes before blinking, and blinking before fading
  // out.
  if (BeginChangeFaceIn)
    FadeIn();
  else if (CanFadeInOut)
    Pingpong1();
  else if (BeginCanFadeOut)
    FadeOut();
  else
    SetAlpha(1);
}

template <class Target, class Derived>
void FadeChange<Target, Derived>::SetAlpha(float alpha) {
  if (!target) return;
  glm::vec4 color = target->GetColor();
  color.a = alpha;
  target->SetColor(color);
}

template <class Target, class Derived>
std::string FadeChange<Target, Derived>::BlinkId(int half) const {
  // An object named "Star" gets "StarFadeInOut1" and "StarFadeInOut2". The ids rest on the name
  // alone, so objects with equal names share them.
  if (!Derived::kBlinkIds) return "";
  return GetObject().Name() + (half == 1 ? "FadeInOut1" : "FadeInOut2");
}

template <class Target, class Derived>
void FadeChange<Target, Derived>::Pingpong1() {
  // With the default times and no delays, one blink is 0.6 s up and 0.6 s down.
  Tween(1, fadeInTime, delayInTime, BlinkId(1), &FadeChange::Pingpong2);
}

template <class Target, class Derived>
void FadeChange<Target, Derived>::Pingpong2() {
  Tween(0, fadeOutTime, delayOutTime, BlinkId(2), &FadeChange::Pingpong1);
}

template <class Target, class Derived>
void FadeChange<Target, Derived>::Tween(float alpha, float duration, float delay, const std::string& id,
                                        void (FadeChange::*then)()) {
  if (!target) return;
  auto tween = GetEngine().Tweening().Fade(GetObject(), alpha, duration).Delay(delay);
  if (!id.empty()) tween.Id(id);
  if (then) {
    // The tween may finish after this component is gone. The Ref then yields null and the chain
    // ends, where a plain this would dangle.
    Ref<Component> self(this);
    tween.OnComplete([self, then] {
      if (auto* me = static_cast<FadeChange*>(self.Get())) (me->*then)();
    });
  }
}

// The template bodies are in this source file, so other files link against these instantiations; a
// further fade type needs its own line here.
template class FadeChange<Sprite, FadeChangeControl>;
template class FadeChange<Sprite, FadeChangeControlForSprite>;
template class FadeChange<Label, FadeChangeTextControl>;

void FadeChangeControlForSprite::Describe(Schema<FadeChangeControlForSprite>& s) {
  DescribeFields(s);
  s.Handler("StopFadeInOut", &FadeChangeControlForSprite::StopFadeInOut);
}

void FadeChangeControlForSprite::StopFadeInOut() {
  // Either half may be running, so both ids are paused. A paused half does not complete and so
  // never starts the other.
  GetEngine().Tweening().PauseById(BlinkId(1));
  GetEngine().Tweening().PauseById(BlinkId(2));
}

void FadeChangeTextControl::Describe(Schema<FadeChangeTextControl>& s) {
  DescribeFields(s);
  s.Handler("setAlphaHalf", &FadeChangeTextControl::setAlphaHalf);
  s.Handler("SetAlphaZero", &FadeChangeTextControl::SetAlphaZero);
  s.Handler("SetNotAlphaZero", &FadeChangeTextControl::SetNotAlphaZero);
}

}  // namespace wg::core
