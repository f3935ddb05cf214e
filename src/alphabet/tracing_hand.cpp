/*
 * Drives the hand that demonstrates a stroke: one component pulses an object's scale, the other
 * walks an object along the points of a curve's route. Each frame the mover steps towards its
 * target, and coming near it raises an event whose handler, NextPot, picks the following point and
 * sets the mover going again. MoveToStart puts the object on the first control point and chooses
 * between travelling along the route and pulsing on a dot. The route is the curve's bezierPots,
 * which must be filled before SetTarget can take a point from it.
 */
#include "alphabet/tracing_hand.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "alphabet/alphabet.h"
#include "alphabet/tracing.h"
#include "core/game_manager.h"
#include "core/game_utility.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/polyline.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/tinted.h"
#include "engine/storage/preferences.h"

namespace wg::alphabet {

// ---- the pulse

void EW_TransformScale::Describe(Schema<EW_TransformScale>& s) {
  s.Field("runOnStart", &EW_TransformScale::runOnStart);
  s.Field("speed", &EW_TransformScale::speed);
  s.Field("scaleX", &EW_TransformScale::scaleX);
  s.Field("scaleY", &EW_TransformScale::scaleY);
  s.Field("targetScale", &EW_TransformScale::targetScale);
  s.Field("loop", &EW_TransformScale::loop);
}

// The object's own scale has to be stored before Stop runs, because Stop writes initalScale back
// to the object.
void EW_TransformScale::Start() {
  initalScale = GetObject().LocalScale();
  Stop();
  if (runOnStart) isRunning = true;
}

void EW_TransformScale::Stop() {
  isRunning = false;
  tepmTarget = targetScale;
  GetObject().SetLocalScale(initalScale);
}

void EW_TransformScale::Update(float dt) {
  if (isRunning) Scale(dt);
}

void EW_TransformScale::Scale(float dt) {
  glm::vec2 scale = GetObject().LocalScale();
  float step = speed * dt;
  // Moves by at most one step and lands exactly on the goal: with a step of 0.1, going from 1 to
  // 1.25 gives 1.1, 1.2, 1.25.
  auto toward = [step](float from, float to) {
    return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
  };
  // An axis that is switched off takes its present scale as its target, so it adds no difference
  // to the comparison of lengths below.
  if (scaleX)
    scale.x = toward(scale.x, tepmTarget.x);
  else
    tepmTarget.x = scale.x;
  if (scaleY)
    scale.y = toward(scale.y, tepmTarget.y);
  else
    tepmTarget.y = scale.y;
  GetObject().SetLocalScale(scale);
  float a = glm::length(scale), b = glm::length(tepmTarget);
  if (std::abs(a - b) <= 1e-6f * std::max(1.0f, std::max(a, b))) {
    GetObject().SetLocalScale(tepmTarget);
    if (!loop) {
      isRunning = false;
      return;
    }
    // A loop swaps ends here: from the target back to the object's own scale, then out to the
    // target again.
    tepmTarget =
        std::abs(glm::length(tepmTarget) - glm::length(initalScale)) > 1e-6f ? initalScale : targetScale;
  }
}

// ---- the demonstration hand

void EW_PathObjectMove::Describe(Schema<EW_PathObjectMove>& s) {
  s.Field("image", &EW_PathObjectMove::image);
  s.Field("dotImage", &EW_PathObjectMove::dotImage);
  s.Field("moveOnStart", &EW_PathObjectMove::moveOnStart);
  s.Field("allowLook", &EW_PathObjectMove::allowLook);
  s.Field("speed", &EW_PathObjectMove::speed);
  s.Field("lookSpeed", &EW_PathObjectMove::lookSpeed);
  s.Field("minReachOffset", &EW_PathObjectMove::minReachOffset);
  s.Field("followOffset", &EW_PathObjectMove::followOffset);
  s.Field("loop", &EW_PathObjectMove::loop);
}

void EW_PathObjectMove::Start() {
  // The guard keeps the arrival handler below from being subscribed a second time.
  if (started_) return;
  started_ = true;
  if (!curve) curve = GetObject().Get<EW_Curve>();
  if (!transformScale) transformScale = GetObject().Get<EW_TransformScale>();
  ShowImage(false);
  reachedTarget = false;
  minReachOffset = std::abs(minReachOffset);
  onReachNewPotEvent.Add([this] { NextPot(); }, this);
  current = 0;
  if (moveOnStart)
    Move();
  else
    Stop();
}

void EW_PathObjectMove::ShowImage(bool shown) {
  if (Object* i = image.Get()) i->SetActive(shown);
}

void EW_PathObjectMove::Update(float dt) {
  EW_Curve* c = curve.Get();
  if (!isRunning || reachedTarget || !c) return;
  glm::vec2 at = GetObject().Position();
  glm::vec2 to = target - at;
  float length = glm::length(to), step = speed * dt;
  // The last, shorter step lands on the target instead of overshooting; the same branch keeps a
  // zero length out of the division.
  GetObject().SetPosition(length <= step ? target : at + to / length * step);
  if (allowLook && length > 0) {
    // The 90 degrees make rotation 0 mean moving straight up: there atan2 gives -90, and the sum
    // is 0.
    float facing = std::atan2(at.y - target.y, at.x - target.x) * 57.29578f + 90;
    float now = GetObject().Rotation();
    // Takes the shorter way round: from 350 to 10 degrees the difference is 20, not -340.
    float delta = std::remainder(facing - now, 360.0f);
    GetObject().SetRotation(now + delta * std::clamp(lookSpeed * dt, 0.0f, 1.0f));
  }
  if (NearByTarget()) {
    // The flag must be set before the event, since NextPot clears it through MoveTo. When there is
    // no further point MoveTo returns early, the flag stays set and the object rests at the end.
    reachedTarget = true;
    onReachNewPotEvent.Raise();
  }
}

void EW_PathObjectMove::MoveToStart() {
  EW_Curve* c = curve.Get();
  if (!c) return;
  if (Object* first = c->GetFirstPot()) GetObject().SetPosition(first->Position());
  bool dot = c->points.size() == 1;
  if (EW_TransformScale* pulse = transformScale.Get()) {
    if (dot)
      pulse->isRunning = true;
    else
      pulse->Stop();
  }
  if (Object* d = dotImage.Get()) d->SetActive(dot);
  MoveTo(0);
}

void EW_PathObjectMove::MoveTo(int index) {
  EW_Curve* c = curve.Get();
  if (index < 0 || !c || index >= c->GetBezierPotsCount()) return;
  ShowImage(false);
  if (index == 0) log::Trace("End Point");
  isRunning = false;
  reachedTarget = false;
  SetTarget(current);
  Move();
}

void EW_PathObjectMove::Move() {
  // The picture is hidden while heading for point 0, so a looping hand returns to the start
  // unseen.
  ShowImage(current != 0);
  isRunning = true;
}

void EW_PathObjectMove::Stop() {
  ShowImage(false);
  if (Object* d = dotImage.Get()) d->SetActive(false);
  isRunning = false;
  reachedTarget = false;
  current = 0;
}

void EW_PathObjectMove::SetTarget(int index) {
  EW_Curve* c = curve.Get();
  if (!c || index < 0 || index >= c->GetBezierPotsCount()) return;
  target = V2(c->bezierPots[size_t(index)]);
}

void EW_PathObjectMove::NextPot() {
  EW_Curve* c = curve.Get();
  int count = c ? c->GetBezierPotsCount() : 0;
  if (!reverse) {
    current += 1;
    // On a route of five points current runs from 0 to 4 and then wraps from 5 to 0.
    if (loop && current == count) current = 0;
  } else {
    if (loop && current == 0)
      current = count - 1;
    else
      current -= 1;
  }
  MoveTo(current);
}

void EW_PathObjectMove::Reverse() {
  reverse = !reverse;
  NextPot();
}

void EW_PathObjectMove::Reset() {
  isRunning = false;
  reachedTarget = false;
}

float EW_PathObjectMove::TotalOffset() const {
  return minReachOffset + glm::length(followOffset);
}

bool EW_PathObjectMove::NearByTarget() const {
  return glm::length(GetObject().Position() - target) <= TotalOffset();
}

}  // namespace wg::alphabet
