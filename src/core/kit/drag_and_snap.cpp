/*
 * Turns press, drag and release events of a TouchItem into a small state machine, and wraps the
 * tween engine in one-call effects for an object. Start subscribes to the item, while SetUp,
 * called separately, records home and schedules the begin event. A press sets held_, which both
 * Follow and onRelease require; the release then picks one of two glides, whose completion
 * callbacks finish the cycle. Landing sets arrived_ and the piece ignores later presses, while
 * coming home makes it touchable again. Hooks run inside these steps, so a derived piece changes
 * details without touching the order.
 */
#include "core/kit/drag_and_snap.h"

#include <glm/glm.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

#include "core/global_variable.h"
#include "core/kit/rewards.h"
#include "core/sprite_tools.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/tinted.h"
#include "engine/time/tween.h"

namespace wg::core {

audio::Voice PlayEffect(Engine& engine, const std::string& path, float volume) {
  if (path.empty()) return {};
  audio::Clip clip = engine.Assets().LoadClip(path);
  if (!clip) return {};
  return engine.Sound().Play(clip, {.bus = audio::Bus::Effect, .volume = volume});
}

// Resolved afresh on each call: once the image is gone, the piece's own object takes its place.
Object& DragAndSnap::Moved() const {
  if (Object* image = imageObject.Get()) return *image;
  return GetObject();
}

void DragAndSnap::Start() {
  Listen();
}

void DragAndSnap::Listen() {
  // A second call must not subscribe again, or each press would be handled twice.
  if (item_) return;
  auto* item = GetObject().Get<TouchItem>();
  if (!item) {
    log::Error("a drag piece needs a TouchItem: " + GetObject().Path());
    return;
  }
  item_ = item;
  pressKey_ = item->pressed.Add(
      [this](const Finger& f) {
        // Keeps the gap between piece and finger, so the piece does not jump to the fingertip.
        // With the piece at (5, 3) and the finger at (4, 3) the gap is (1, 0); a finger moved to
        // (7, 3) puts the piece at (8, 3).
        grab_ = Moved().Position() - GetEngine().ViewFor(Moved().Layer()).ToWorld(f.position);
        onDown();
      },
      this);
  dragKey_ = item->dragged.Add([this](const Finger& f) { Follow(f); }, this);
  releaseKey_ = item->released.Add([this](const Finger&) { onRelease(); }, this);
}

void DragAndSnap::OnDestroy() {
  // The item may be gone before this component; its handlers are removed only while it still
  // exists.
  if (TouchItem* item = item_.Get()) {
    item->pressed.Remove(pressKey_);
    item->dragged.Remove(dragKey_);
    item->released.Remove(releaseKey_);
  }
}

// Must run while the piece stands at its home, since the present place and scale become what a
// wrong release returns to. Without it home stays at the defaults, (0, 0) and scale 1.
void DragAndSnap::SetUp() {
  Object& moved = Moved();
  originalPos = moved.Position();
  originalScale = moved.LocalScale();
  if (lookup == TargetLookup::ByNameAtStart) LookUpTarget();
  if (beginDelay >= 0) GetEngine().Time().Invoke(*this, "SetBegin", beginDelay, [this] { SetBegin(); });
}

// A failed search only warns and keeps whatever target was set before.
void DragAndSnap::LookUpTarget() {
  if (matchName.empty()) return;
  if (Object* found = GetScene().Find(matchName))
    targetObject = found;
  else
    log::Warn("targetObject not found: " + matchName);
}

void DragAndSnap::SetBegin() {
  // Looked up before the event, so that OnBegin listeners already find the target set.
  if (lookup == TargetLookup::ByNameAtBegin) LookUpTarget();
  OnBegin.Raise(GetObject());
}

void DragAndSnap::PlayClip(const std::string& path, float volume) {
  PlayEffect(GetEngine(), path, volume);
}

void DragAndSnap::onDown() {
  if (arrived_) return;
  held_ = true;
  if (lookup == TargetLookup::ByNameAtPress) LookUpTarget();
  Engine& engine = GetEngine();
  if (!speakSound.empty() && GlobalVariable::canSpeaker == 1 && !engine.Sound().IsPlaying(acSpeak))
    acSpeak = PlayEffect(engine, speakSound);
  PlayClip(touchSound);
  // Only the trip home takes this step back; a piece that lands keeps the raised order unless its
  // own hook changes it.
  AddSpriteSortingOrder(Moved(), kHeldOrderStep);
  Pressed();
  OnDown.Raise(GetObject());
}

void DragAndSnap::Follow(const Finger& finger) {
  if (!held_ || !followFinger) return;
  Object& moved = Moved();
  moved.SetPosition(GetEngine().ViewFor(moved.Layer()).ToWorld(finger.position) + grab_);
}

// Tests the centre of the moved object, not the finger. The piece's own objects are skipped, and
// the first accepted hit ends the search: over "dog" then "cat", with matchName "cat",
// inTargetPoint goes false, then true. Callers should rely on the return value, because
// inTargetPoint can be left from an earlier release.
bool DragAndSnap::CheckCollider() {
  Object& moved = Moved();
  bool any = false;
  for (Collider* hit : GetEngine().Touch().OverlapPoint(moved.Position(), moved.Layer())) {
    Object& object = hit->GetObject();
    if (&object == &moved || &object == &GetObject()) continue;
    any = true;
    if (Accepts(object)) {
      inTargetPoint = true;
      if (snapOntoHit) targetObject = &object;
      return true;
    }
    inTargetPoint = false;
  }
  (void)any;  // with no hit at all inTargetPoint keeps its value
  return false;
}

// Acts on the piece's own object even when a separate image is what moves.
void DragAndSnap::SetCanTouchMove(bool flagMove) {
  if (auto* collider = GetObject().Get<Collider>()) collider->SetEnabled(flagMove);
  if (TouchItem* item = item_.Get()) item->SetEnabled(flagMove);
}

void DragAndSnap::onRelease() {
  if (!held_) return;
  held_ = false;
  bool onTarget = CheckCollider();
  // Touch stays off during either glide, so the piece cannot be grabbed midway; only the end of
  // the glide home turns it on again.
  SetCanTouchMove(false);
  if (onTarget)
    MoveToTargetPosition();
  else
    MoveInitPosition();
}

void DragAndSnap::MoveToTargetPosition() {
  Object* target = targetObject.Get();
  if (!target) {
    // Gone: the piece stays where it is, untouchable, unless it is to go home.
    if (homeWhenTargetGone) MoveInitPosition();
    return;
  }
  log::Info("drag target: " + target->Name());
  Gliding();
  // The resting place is computed once, here; a target that moves during the glide is not
  // followed.
  GetEngine()
      .Tweening()
      .Move(Moved(), RestPosition(*target), moveTime)
      .Delay(delayMoveTime)
      .Ease(glideEase)
      .OnComplete([this] {
        // Set before the hook, so that Landed and OnEnd listeners already see Arrived() as true.
        arrived_ = true;
        Landed();
      });
}

glm::vec2 DragAndSnap::RestPosition(Object& target) const {
  return target.Position();
}

// An override that does not call this version must play the sounds and raise OnEnd itself.
void DragAndSnap::Landed() {
  PlayClip(targetInSound);
  PlayClip(effectSound);
  // The target is read again because it may have vanished during the glide. The prefab list serves
  // only as a switch here; its entries are not used.
  if (Object* target = targetObject.Get(); target && !particlePrefabs.empty())
    CreateStarBurst(GetScene(), target->Position(), target->Layer());
  OnEnd.Raise(GetObject());
}

// Scale and move share delay and duration, so the move's completion alone closes the trip.
// OnRelease_Wrong is raised at once, OnMoveInitPos only at the end: with the default numbers 0.1 +
// 0.3 = 0.4 seconds later.
void DragAndSnap::MoveInitPosition() {
  Tweens& tweens = GetEngine().Tweening();
  Object& moved = Moved();
  tweens.Scale(moved, originalScale, moveTime).Delay(delayHomeTime).Ease(glideEase);
  tweens.Move(moved, originalPos, moveTime).Delay(delayHomeTime).Ease(glideEase).OnComplete([this] {
    log::Trace("MoveAndScaleComplete");
    SetCanTouchMove(true);
    AddSpriteSortingOrder(Moved(), -kHeldOrderStep);
    CameHome();
    OnMoveInitPos.Raise(GetObject());
  });
  OnRelease_Wrong.Raise(GetObject());
}

// ---- DragObjectBase

void DragObjectBase::Describe(Schema<DragObjectBase>& s) {
  DescribeDrag(s);
}

void DragObjectBase::InitData(Object& image_object, Object& target_object, float initPos_x, float initPos_y,
                              float /*initPos_z*/, float initScale_x, float initScale_y,
                              float /*initScale_z*/) {
  imageObject = &image_object;
  targetObject = &target_object;
  // Order matters: SetUp reads the image through Moved(), so imageObject is set first, and it
  // overwrites home with the present place, so the given home is written after it.
  SetUp();
  originalPos = {initPos_x, initPos_y};
  originalScale = {initScale_x, initScale_y};
}

// A target without a parent leaves the scale alone. The glide home restores originalScale; the
// glide onto the target does not.
void DragObjectBase::Pressed() {
  if (Object* target = targetObject.Get(); target && target->Parent())
    Moved().SetLocalScale(target->Parent()->LocalScale());
}

// ---- GameObjectBaseBehavior

void GameObjectBaseBehavior::Describe(Schema<GameObjectBaseBehavior>& s) {
  s.Field("originalPos", &GameObjectBaseBehavior::originalPos);
  s.Field("originalScale", &GameObjectBaseBehavior::originalScale);
  s.Handler("Init", &GameObjectBaseBehavior::Init);
}

// Position is taken in world space, scale in local space.
void GameObjectBaseBehavior::Init() {
  originalPos = GetObject().Position();
  originalScale = GetObject().LocalScale();
}

// Swings between the present scale and (x, y) without end, so it has to be stopped from outside.
void GameObjectBaseBehavior::ScaleInOut(const std::string& actionId, float x, float y, float delay,
                                        float duration) {
  GetEngine()
      .Tweening()
      .Scale(GetObject(), glm::vec2{x, y}, duration)
      .Delay(delay)
      .Ease(Ease::Linear)
      .Loops(-1, LoopType::Yoyo)
      .Id(actionId);
}

// Relative moves are offsets in local space, the others are world positions. From local (10, 0), x
// = 5 ends at local (15, 0) when relative, and at world x = 5 when not.
void GameObjectBaseBehavior::MoveTo(const std::string& actionId, float x, float y, float delay,
                                    float duration, bool isRelative, std::function<void()> finishAction) {
  Tweens& tweens = GetEngine().Tweening();
  auto tween = isRelative ? tweens.MoveLocal(GetObject(), {x, y}, duration)
                          : tweens.Move(GetObject(), {x, y}, duration);
  if (isRelative) tween.Relative();
  tween.Delay(delay).Ease(Ease::Linear).Id(actionId);
  if (finishAction) tween.OnComplete(std::move(finishAction));
}

void GameObjectBaseBehavior::MoveInOut(const std::string& actionId, float x, float y, float /*delay*/,
                                       float duration, bool isRelative) {
  Tweens& tweens = GetEngine().Tweening();
  auto tween = isRelative ? tweens.MoveLocal(GetObject(), {x, y}, duration)
                          : tweens.Move(GetObject(), {x, y}, duration);
  if (isRelative) tween.Relative();
  tween.Ease(Ease::Linear).Loops(-1, LoopType::Yoyo).Id(actionId);
}

// The end point is where the object stands at the call, so calling this in the middle of another
// move makes the halfway point the end. Relative example: at local (10, 0) with offset (-5, 0) it
// runs from (5, 0) to (10, 0).
void GameObjectBaseBehavior::MoveFrom(const std::string& actionId, float x, float y, float delay,
                                      float duration, bool isRelative, std::function<void()> finishAction,
                                      Ease easeType) {
  Object& self = GetObject();
  Tweens& tweens = GetEngine().Tweening();
  glm::vec2 start = isRelative ? self.LocalPosition() + glm::vec2{x, y} : glm::vec2{x, y};
  auto tween = isRelative ? tweens.MoveLocal(self, self.LocalPosition(), duration)
                          : tweens.Move(self, self.Position(), duration);
  tween.From({start.x, start.y, 0, 0}).Delay(delay).Ease(easeType).Id(actionId);
  if (finishAction) tween.OnComplete(std::move(finishAction));
}

void GameObjectBaseBehavior::Shake(const std::string& actionId, float x, float y, float delay, float duration,
                                   int loopCount, std::function<void()> finishAction) {
  Object& self = GetObject();
  Engine& engine = GetEngine();
  // The swings' turning points, fading to the place itself.
  std::vector<glm::vec2> points{{0, 0}};
  float angle = engine.RandomRange(0, 360);
  for (int i = 0; i < kShakeVibrato; ++i) {
    // Falls from 1 on the first swing to 0.1 on the tenth.
    float fade = 1 - float(i) / float(kShakeVibrato);
    float turn = glm::radians(angle);
    points.push_back(glm::vec2{x * std::cos(turn), y * std::sin(turn)} * fade);
    // Each swing goes to roughly the opposite side: half a turn, give or take 45 degrees.
    angle += 180 + engine.RandomRange(-kShakeRandomness / 2, kShakeRandomness / 2);
  }
  points.push_back({0, 0});
  // Taken at the call, not after the delay; the object is put back here even if something moved it
  // meanwhile.
  glm::vec2 home = self.LocalPosition();
  Ref<Object> target(&self);
  auto tween = engine.Tweening().Value(self, 0, 1, duration, [target, home, points](float t) {
    if (!target) return;
    // Twelve points make eleven stretches. At t = 0.5, at is 5.5, halfway between points 5 and 6.
    // At t = 1 the index is held at 10, so that i + 1 stays inside the list and the mix gives the
    // last point.
    float at = std::clamp(t, 0.0f, 1.0f) * float(points.size() - 1);
    size_t i = std::min(size_t(at), points.size() - 2);
    target->SetLocalPosition(home + glm::mix(points[i], points[i + 1], at - float(i)));
  });
  tween.Delay(delay).Ease(Ease::Linear).Loops(loopCount, LoopType::Yoyo).Id(actionId);
  if (finishAction) tween.OnComplete(std::move(finishAction));
}

void GameObjectBaseBehavior::Roration(const std::string& actionId, float degrees, float delay, float duration,
                                      int loopCount, std::function<void()> finishAction) {
  auto tween = GetEngine().Tweening().Rotate(GetObject(), degrees, duration);
  tween.Delay(delay).Ease(Ease::Linear).Loops(loopCount, LoopType::Yoyo).Id(actionId);
  if (finishAction) tween.OnComplete(std::move(finishAction));
}

void GameObjectBaseBehavior::SetSpriteAlphaColor(const std::string& actionId, float delay, float duration,
                                                 int loopCount, float finalAlpha,
                                                 std::function<void()> finishAction) {
  // On this early return finishAction is not run, so nothing that must happen should hang on it
  // alone.
  if (!GetObject().Get<Tinted>()) {
    log::Warn(GetObject().Name() + " has no sprite to fade");
    return;
  }
  auto tween = GetEngine().Tweening().Fade(GetObject(), finalAlpha, duration);
  tween.Delay(delay).Ease(Ease::Linear).Loops(loopCount, LoopType::Yoyo).Id(actionId);
  if (finishAction) tween.OnComplete(std::move(finishAction));
}

}  // namespace wg::core
