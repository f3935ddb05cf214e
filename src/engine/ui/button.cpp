/*
 * Shrinks an object with a tween while a finger holds it and brings it back on release, with a
 * click if the finger lifts inside and a sound is set; both steps then go on to TouchItem.
 */
#include "engine/ui/button.h"

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"

namespace wg {

void Button::Describe(Schema<Button>& s) {
  s.Field("draggable", &Button::draggable);
  s.Field("onClick", &Button::onClick);
  s.Field("onDown", &Button::onDown);
  s.Field("onUp", &Button::onUp);
  s.Field("sound", &Button::sound);
  s.Field("pressScale", &Button::pressScale);
}

void Button::OnPress(const Finger& finger) {
  // A second press before a release keeps the recorded scale: from 1 it still aims at 0.9, not
  // 0.81.
  if (!dipped_) {
    restScale_ = GetObject().LocalScale();
    dipped_ = true;
  }
  GetEngine().Tweening().Scale(GetObject(), restScale_ * pressScale, 0.08f).Ease(Ease::OutQuad);
  TouchItem::OnPress(finger);
}

void Button::OnRelease(const Finger& finger, bool inside) {
  Engine& engine = GetEngine();
  if (dipped_) {
    engine.Tweening().Scale(GetObject(), restScale_, 0.1f).Ease(Ease::OutBack);
    dipped_ = false;
  }
  if (inside && !sound.empty()) engine.Sound().Play(engine.Assets().LoadClip(sound));
  TouchItem::OnRelease(finger, inside);
}

}  // namespace wg
