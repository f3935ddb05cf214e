/*
 * Shows the child where a piece belongs, and turns a wheel at a changing speed. Arm stores the
 * source and target and calls Show at once or through the idle timer; Show glides a hand with a
 * copy of the piece, and FingerMoveEnd fades and shrinks it. The showing flag blocks a second hint
 * until Kill clears it, so Arm, ChildTouched and PieceBack go through Kill first. Wheel_Control is
 * independent of the hand: its handlers set direction, state and ramp, and Update applies them.
 */
#include "core/kit/guide_hand.h"

#include "core/fades.h"
#include "core/sprite_tools.h"
#include "engine/engine.h"
#include "engine/input/input.h"

namespace wg::core {

namespace {
// Invoke and Cancel must use this same name, or a touch would leave the old countdown running.
const char* const kIdleCall = "TimerForHelper";
}

void GuideHand::InitData(Object& sourceObject, Object& targetObject) {
  helper_sourceObj = &sourceObject;
  helper_targetObj = &targetObject;
}

Object* GuideHand::MakeHand(glm::vec2 at) {
  Object* hand = GetScene().Instantiate(fingerPrefab);
  if (!hand) return nullptr;
  hand->SetLayer(GetObject().Layer());
  hand->SetPosition(at);
  hand->SetRotation(GetObject().Rotation());
  return hand;
}

void GuideHand::SwitchOffCopy(Object& copy) {
  if (auto* collider = copy.Get<Collider>()) collider->SetEnabled(false);
  for (TouchItem* item : copy.GetAll<TouchItem>()) item->SetEnabled(false);
}

void GuideHand::Show() {
  Object* source = helper_sourceObj.Get();
  Object* target = helper_targetObj.Get();
  // Either object may have gone while the timer ran, so both references are checked here rather
  // than when they were stored.
  if (!source || !target || showing) return;
  Object* hand = MakeHand(source->Position());
  if (!hand) return;
  fingerObject = hand;
  Object* copy = GetScene().Copy(*source);
  if (copy) {
    copy->SetName(source->Name() + " (hint)");
    // The copy must not take touches or collide in place of the real piece.
    SwitchOffCopy(*copy);
    copy->SetParent(hand);
    // Set after SetParent so that the copy starts exactly over the piece; from then on it rides
    // with the hand as its child.
    copy->SetPosition(source->Position());
    if (sourceCopyObjectScaleToOne) copy->SetLocalScale(1);
    sourceCopyObject = copy;
  }
  GetEngine().Tweening().Move(*hand, target->Position(), kCarrySeconds).Ease(Ease::Linear).OnComplete([this] {
    FingerMoveEnd();
  });
  showing = true;
}

// With the default times the hint lasts 2 s of glide, 1 s of rest and 0.4 s of shrinking, 3.4 s in
// all. When removeAfterHint is set, the closing Kill also clears showing, so a new Show can
// follow.
void GuideHand::FingerMoveEnd() {
  Object* hand = fingerObject.Get();
  if (!hand) return;
  if (auto* fade = hand->Get<FadeChangeControlForSprite>()) fade->FadeOut();
  auto shrink =
      GetEngine().Tweening().Scale(*hand, 0.0f, kShrinkSeconds).Delay(kShrinkDelay).Ease(Ease::Linear);
  if (removeAfterHint) shrink.OnComplete([this] { Kill(); });
}

void GuideHand::ShowClickTip(Object& targetObject) {
  showing = false;
  Object* hand = MakeHand(targetObject.Position());
  if (!hand) return;
  fingerObject = hand;
  TweenScale(*hand, 1.2f, 0.5f, -1, 0);
}

// Harmless without a hand: the references are cleared either way. Being virtual, it also runs a
// subclass's reset when called from Arm or ChildTouched.
void GuideHand::Kill() {
  if (Object* hand = fingerObject.Get()) {
    hand->SetActive(false);
    hand->Destroy();
  }
  fingerObject = {};
  sourceCopyObject = {};
  showing = false;
}

void GuideHand::Arm(Object& sourceObject, Object& targetObject, bool showNow) {
  GetEngine().Time().Cancel(*this, kIdleCall);
  Kill();
  InitData(sourceObject, targetObject);
  if (showNow)
    Show();
  else
    GetEngine().Time().Invoke(*this, kIdleCall, idleSeconds, [this] { Show(); });
}

void GuideHand::ChildTouched() {
  GetEngine().Time().Cancel(*this, kIdleCall);
  Kill();
}

// The stored source and target are kept, so the same hint returns after a full idleSeconds counted
// from now.
void GuideHand::PieceBack() {
  ChildTouched();
  GetEngine().Time().Invoke(*this, kIdleCall, idleSeconds, [this] { Show(); });
}

// Children are searched only if the copy has no collider of its own, and only one level down.
void Game_GuiderHelper::SwitchOffCopy(Object& copy) {
  if (auto* collider = copy.Get<Collider>()) {
    collider->SetEnabled(false);
  } else {
    for (const auto& child : copy.Children())
      if (auto* c = child->Get<Collider>()) c->SetEnabled(false);
  }
  for (TouchItem* item : copy.GetAll<TouchItem>()) item->SetEnabled(false);
}

void Game_GuiderHelper::Kill() {
  clickStatus = ClickStatus::NotClikedDown;
  GuideHand::Kill();
}

// While the status is ClikedDown the hand is hidden again each frame, though not destroyed; Kill
// destroys it and resets the status.
void Game_GuiderHelper::Update(float) {
  if (clickStatus == ClickStatus::ClikedDown)
    if (Object* hand = fingerObject.Get()) hand->SetActive(false);
}

// ---- Wheel_Control

void Wheel_Control::Describe(Schema<Wheel_Control>& s) {
  s.Field("speed", &Wheel_Control::speed);
  s.Field("maxSpeed", &Wheel_Control::maxSpeed);
  s.Field("minSpeed", &Wheel_Control::minSpeed);
  s.Field("speedStep", &Wheel_Control::speedStep);
  s.Field("tagId", &Wheel_Control::tagId);
  s.Handler("WheelLeftRotate", &Wheel_Control::WheelLeftRotate);
  s.Handler("WheelRightRotate", &Wheel_Control::WheelRightRotate);
  s.Handler("WheelStopRotate", &Wheel_Control::WheelStopRotate);
  s.Handler("AddSpeed", &Wheel_Control::AddSpeed);
  s.Handler("DownSpeed", &Wheel_Control::DownSpeed);
}

void Wheel_Control::WheelLeftRotate() {
  isLeftRotate = true;
  wheelState = WheelState::Rotate;
}

void Wheel_Control::WheelRightRotate() {
  isLeftRotate = false;
  wheelState = WheelState::Rotate;
}

// The speed itself is kept, so a restart goes on from it, ramping down until AddSpeed is called.
void Wheel_Control::WheelStopRotate() {
  addSpeed = false;
  wheelState = WheelState::Stop;
}

// The ramp goes by frames, the turn by time: from 1 to 25 at 0.05 a step takes 480 frames, about 8
// s at 60 frames a second. With the defaults and no AddSpeed, the first frame lifts 0.01 straight
// to the floor of 1, which is 100 degrees a second.
void Wheel_Control::Update(float dt) {
  if (wheelState != WheelState::Rotate) return;
  if (addSpeed) {
    speed = std::min(speed + speedStep, maxSpeed);
  } else {
    speed -= speedStep;
    if (speed <= minSpeed) speed = minSpeed;
  }
  Object& self = GetObject();
  self.SetRotation(self.Rotation() + (isLeftRotate ? speed : -speed) * 100 * dt);
}

}  // namespace wg::core
