/*
 * Animates properties of scene objects by writing start + delta * eased on each Advance. Make
 * queues a tween in added_, and the Builder sets its options by handle; Advance moves it to
 * tweens_, and Begin fixes its start and end once the delay is over. New tweens stay out of
 * tweens_ while callbacks run, so references into that list hold. Ended tweens are only marked
 * dead at first and are erased when no loop is walking the list.
 */
#include "engine/time/tween.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "engine/base/log.h"
#include "engine/scene/tinted.h"

namespace wg {
namespace {

// Four parabolas of one steepness, each shifted to its own low point: 0 at the start, then 0.75,
// 0.9375 and 0.984375. As n is d squared, the first arc reaches exactly 1 at t = 1 / d, and the
// last ends on 1 at t = 1.
float OutBounce(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

// Returns the first tinted component, or null when the object has none. It is looked up anew for
// each read and write, so no pointer is kept between steps.
Tinted* TintedOf(Object& object) {
  for (const auto& c : object.Components())
    if (auto* t = dynamic_cast<Tinted*>(c.get())) return t;
  return nullptr;
}

}  // namespace

// Input is clamped to 0..1, but the result is not: the Back and Elastic eases leave that range, as
// OutBack does with about 1.088 at t = 0.5. Values written to objects can therefore pass the end
// for a while.
float ApplyEase(Ease ease, float t) {
  const float pi = std::numbers::pi_v<float>;
  const float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InSine:
      return 1 - std::cos(t * pi / 2);
    case Ease::OutSine:
      return std::sin(t * pi / 2);
    case Ease::InOutSine:
      return -(std::cos(pi * t) - 1) / 2;
    case Ease::InOutCirc:
      // The max keeps rounding from pushing the root's argument below 0, which would give NaN.
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(std::max(0.0f, 1 - std::pow(-2 * t + 2, 2.0f))) + 1) / 2;
    case Ease::InBack:
      return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack:
      return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    case Ease::InOutBack:
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case Ease::InBounce:
      // The In form is the Out form turned round in both time and value; InOutBounce joins a
      // half-size copy of each.
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::InElastic:
      // The ends are returned as they are because the formulas only come close: InElastic would
      // give about -0.0005 at 0, and OutElastic about 1.0005 at 1.
      return t == 0 || t == 1 ? t : -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * pi / 3));
    case Ease::OutElastic:
      return t == 0 || t == 1 ? t : std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
  }
  return t;
}

// Names match exactly, case included. On an unknown name `ease` is left untouched, so a default
// set by the caller stands. A new ease needs an entry here as well as a case in ApplyEase.
bool EaseFromName(const std::string& name, Ease& ease) {
  static const std::map<std::string, Ease> names = {
      {"Linear", Ease::Linear},         {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
      {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},         {"OutCubic", Ease::OutCubic},
      {"InOutCubic", Ease::InOutCubic}, {"InSine", Ease::InSine},           {"OutSine", Ease::OutSine},
      {"InOutSine", Ease::InOutSine},   {"InOutCirc", Ease::InOutCirc},     {"InBack", Ease::InBack},
      {"OutBack", Ease::OutBack},       {"InOutBack", Ease::InOutBack},     {"InBounce", Ease::InBounce},
      {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce}, {"InElastic", Ease::InElastic},
      {"OutElastic", Ease::OutElastic}};
  auto it = names.find(name);
  if (it == names.end()) return false;
  ease = it->second;
  return true;
}

// Like the other setters, this finds the tween by handle, since a pointer would not survive the
// vectors growing, and does nothing once the tween is gone. The delay matters only until the tween
// has started.
Tweens::Builder& Tweens::Builder::Delay(float seconds) {
  if (Tween* t = tweens_.FindTween(handle_)) t->delay = std::max(0.0f, seconds);
  return *this;
}
Tweens::Builder& Tweens::Builder::Ease(wg::Ease ease) {
  if (Tween* t = tweens_.FindTween(handle_)) t->ease = ease;
  return *this;
}
// The count is of passes, so a Yoyo of 2 goes there and back once. Zero becomes one pass; a
// negative count repeats without end, because Advance finishes a tween by count only when loops >
// 0.
Tweens::Builder& Tweens::Builder::Loops(int count, LoopType type) {
  if (Tween* t = tweens_.FindTween(handle_)) {
    t->loops = count == 0 ? 1 : count;
    t->loopType = type;
  }
  return *this;
}
Tweens::Builder& Tweens::Builder::Id(std::string id) {
  if (Tween* t = tweens_.FindTween(handle_)) t->id = std::move(id);
  return *this;
}
Tweens::Builder& Tweens::Builder::OnComplete(std::function<void()> done) {
  if (Tween* t = tweens_.FindTween(handle_)) t->onComplete = std::move(done);
  return *this;
}
Tweens::Builder& Tweens::Builder::OnUpdate(std::function<void()> update) {
  if (Tween* t = tweens_.FindTween(handle_)) t->onUpdate = std::move(update);
  return *this;
}
Tweens::Builder& Tweens::Builder::Relative() {
  if (Tween* t = tweens_.FindTween(handle_)) t->relative = true;
  return *this;
}
// Replaces the end given to Make. With an object at x = 40, MoveX(o, 5, d).From({100, 0, 0, 0})
// puts it at 100 at once, even if a delay is set, and then moves it back to 40; the 5 is dropped.
Tweens::Builder& Tweens::Builder::From(glm::vec4 start) {
  Tween* t = tweens_.FindTween(handle_);
  auto* target = t ? static_cast<Object*>(live::Find(t->target)) : nullptr;
  if (!t || !target) return *this;
  // The current value becomes the end, and the start applies at once.
  t->end = tweens_.Read(*t, *target);
  t->hasFrom = true;
  t->from = start;
  tweens_.Write(*t, *target, start);
  return *this;
}

Tweens::Tween* Tweens::FindTween(TweenHandle handle) {
  for (auto* list : {&added_, &tweens_})
    for (Tween& t : *list)
      if (t.handle == handle) return &t;
  return nullptr;
}

// Nothing is read from the object yet: the starting value is taken in Begin, after any delay.
// Handles only grow, and Begin relies on that to tell the newer of two tweens.
Tweens::Builder Tweens::Make(Object& target, TweenProperty property, glm::vec4 end, float duration,
                             int axes) {
  Tween t;
  t.handle = ++next_;
  t.target = target.GetId();
  t.property = property;
  t.end = end;
  t.duration = std::max(0.0f, duration);
  t.axes = axes;
  added_.push_back(std::move(t));
  return Builder(*this, next_);
}

Tweens::Builder Tweens::Move(Object& o, glm::vec2 p, float d) {
  return Make(o, TweenProperty::Position, {p, 0, 0}, d, 3);
}
Tweens::Builder Tweens::MoveLocal(Object& o, glm::vec2 p, float d) {
  return Make(o, TweenProperty::LocalPosition, {p, 0, 0}, d, 3);
}
Tweens::Builder Tweens::MoveX(Object& o, float x, float d) {
  return Make(o, TweenProperty::Position, {x, 0, 0, 0}, d, 1);
}
// The value sits in the component that its axis bit selects: bit 0 is x, bit 1 is y. With axes 2,
// Write leaves x alone, so a MoveX can run beside this.
Tweens::Builder Tweens::MoveY(Object& o, float y, float d) {
  return Make(o, TweenProperty::Position, {0, y, 0, 0}, d, 2);
}
Tweens::Builder Tweens::MoveLocalX(Object& o, float x, float d) {
  return Make(o, TweenProperty::LocalPosition, {x, 0, 0, 0}, d, 1);
}
Tweens::Builder Tweens::MoveLocalY(Object& o, float y, float d) {
  return Make(o, TweenProperty::LocalPosition, {0, y, 0, 0}, d, 2);
}
Tweens::Builder Tweens::Scale(Object& o, glm::vec2 s, float d) {
  return Make(o, TweenProperty::LocalScale, {s, 0, 0}, d, 3);
}
Tweens::Builder Tweens::Rotate(Object& o, float r, float d) {
  return Make(o, TweenProperty::Rotation, {r, 0, 0, 0}, d, 1);
}
// The alpha travels in the x component. Fade and Tint are different properties to Begin, so
// neither ends the other, although Tint writes alpha too.
Tweens::Builder Tweens::Fade(Object& o, float a, float d) {
  return Make(o, TweenProperty::Alpha, {a, 0, 0, 0}, d, 1);
}
Tweens::Builder Tweens::Tint(Object& o, glm::vec4 c, float d) {
  return Make(o, TweenProperty::Color, c, d, 0xF);
}
// The start is known here, so hasFrom is set and Begin reads nothing. The object only gives the
// tween its lifetime: when it goes, the setter is no longer called.
Tweens::Builder Tweens::Value(Object& o, float from, float to, float d, std::function<void(float)> set) {
  Builder b = Make(o, TweenProperty::Value, {to, 0, 0, 0}, d, 1);
  Tween* t = FindTween(b.Handle());
  t->setValue = std::move(set);
  t->hasFrom = true;
  t->from = {from, 0, 0, 0};
  return b;
}

// An object with nothing tinted reads as opaque white, and Write then skips it; such a tween still
// runs its time and completes.
glm::vec4 Tweens::Read(const Tween& t, Object& o) const {
  switch (t.property) {
    case TweenProperty::Position:
      return {o.Position(), 0, 0};
    case TweenProperty::LocalPosition:
      return {o.LocalPosition(), 0, 0};
    case TweenProperty::LocalScale:
      return {o.LocalScale(), 0, 0};
    case TweenProperty::Rotation:
      return {o.Rotation(), 0, 0, 0};
    case TweenProperty::Alpha:
      if (Tinted* tinted = TintedOf(o)) return {tinted->GetColor().a, 0, 0, 0};
      return {1, 0, 0, 0};
    case TweenProperty::Color:
      if (Tinted* tinted = TintedOf(o)) return tinted->GetColor();
      return glm::vec4(1);
    case TweenProperty::Value:
      return t.from;
  }
  return {};
}

void Tweens::Write(const Tween& t, Object& o, glm::vec4 v) const {
  // Starts from the object's value at this moment and replaces just the tween's own axes, so
  // changes made elsewhere to the other axis survive.
  auto mix = [&](glm::vec4 current) {
    for (int i = 0; i < 4; ++i)
      if (t.axes & (1 << i)) current[i] = v[i];
    return current;
  };
  switch (t.property) {
    case TweenProperty::Position:
      o.SetPosition(glm::vec2(mix({o.Position(), 0, 0})));
      break;
    case TweenProperty::LocalPosition:
      o.SetLocalPosition(glm::vec2(mix({o.LocalPosition(), 0, 0})));
      break;
    case TweenProperty::LocalScale:
      o.SetLocalScale(glm::vec2(mix({o.LocalScale(), 0, 0})));
      break;
    case TweenProperty::Rotation:
      o.SetRotation(v.x);
      break;
    case TweenProperty::Alpha:
      if (Tinted* tinted = TintedOf(o)) {
        // Only alpha is replaced, so a colour set while the fade runs is kept.
        glm::vec4 c = tinted->GetColor();
        c.a = v.x;
        tinted->SetColor(c);
      }
      break;
    case TweenProperty::Color:
      if (Tinted* tinted = TintedOf(o)) tinted->SetColor(v);
      break;
    case TweenProperty::Value:
      if (t.setValue) t.setValue(v.x);
      break;
  }
}

// Runs once per tween, when its delay is over. It may mark the tween itself dead, so the caller
// has to test that before going on.
void Tweens::Begin(Tween& t, Object& target) {
  t.started = true;
  t.start = t.hasFrom ? t.from : Read(t, target);
  // A start of 10 with an end of 5 becomes an end of 15. This must come before the loop below,
  // which then resets the axes that are not written.
  if (t.relative) t.end = t.start + t.end;
  // Keep the axes that this tween does not write.
  for (int i = 0; i < 4; ++i)
    if (!(t.axes & (1 << i))) t.end[i] = t.start[i];
  t.delta = t.end - t.start;
  // The newer tween on the same property wins.
  for (Tween& other : tweens_) {
    if (&other == &t || other.dead || other.target != t.target || other.property != t.property) continue;
    if (t.property == TweenProperty::Value || !(other.axes & t.axes)) continue;
    // Age goes by handle, not by starting time: if tween 5 waits out a delay while tween 7 starts
    // on the same axes, 5 dies as it begins. The loser ends where it is, without its completion
    // callback. Value tweens never compete.
    if (other.handle < t.handle && other.started) other.dead = true;
    if (other.handle > t.handle && other.started) t.dead = true;
  }
}

// The tween is dead and its callback moved out before the callback runs, so a Kill with `complete`
// from inside it cannot fire it again.
void Tweens::Finish(Tween& t) {
  t.dead = true;
  if (t.onComplete) {
    auto done = std::move(t.onComplete);
    try {
      done();
    } catch (const std::exception& e) {
      ReportHandlerException("tween completion", e);
    }
  }
}

void Tweens::Advance(float dt) {
  advancing_ = true;
  // Later rounds exist for tweens without length or delay that callbacks add, so that a chain of
  // them ends within one step. They pass no time. The limit of 8 stops a callback that keeps
  // adding such tweens; what is left waits for the next Advance.
  for (int round = 0; round < 8; ++round) {
    for (Tween& t : added_) tweens_.push_back(std::move(t));
    added_.clear();
    bool zeroDurationLeft = false;
    for (size_t i = 0; i < tweens_.size(); ++i) {
      Tween& t = tweens_[i];
      // A paused tween is skipped before its delay is counted, so the delay stands still too.
      if (t.dead || t.paused) continue;
      auto* target = static_cast<Object*>(live::Find(t.target));
      if (!target || target->Destroying()) {
        t.dead = true;  // ends silently with its target
        continue;
      }
      float step = round == 0 ? dt : 0;
      if (!t.started) {
        t.delay -= step;
        if (t.delay > 0) continue;
        // What the delay did not use goes into the motion: a delay of 0.010 with a dt of 0.016
        // starts the tween 0.006 in. Without a delay the whole dt counts.
        step = -t.delay;
        t.delay = 0;
        Begin(t, *target);
        if (t.dead) continue;
      }
      t.elapsed += step;
      bool passDone = t.duration <= 0 || t.elapsed >= t.duration;
      // Capped at 1 so that the last write of a pass lands on its end, however far the step
      // overshot. A zero duration is kept out of the division.
      float progress = t.duration <= 0 ? 1 : std::min(1.0f, t.elapsed / t.duration);
      // Odd passes replay the same curve in reverse: a progress of 0.25 is eased as 0.75.
      bool backwards = t.loopType == LoopType::Yoyo && (t.pass % 2 == 1);
      float eased = ApplyEase(t.ease, backwards ? 1 - progress : progress);
      // Callbacks add tweens to added_ only, so references into tweens_ stay valid in this loop.
      Write(t, *target, t.start + t.delta * eased);
      if (t.onUpdate) t.onUpdate();
      if (!passDone) continue;
      Tween& cur = t;
      ++cur.pass;
      if (cur.loops > 0 && cur.pass >= cur.loops) {
        Finish(cur);
        continue;
      }
      // The overshoot carries into the next pass, which keeps loops in time: 1.1 elapsed of a
      // duration of 1 leaves 0.1.
      cur.elapsed = cur.duration > 0 ? cur.elapsed - cur.duration : 0;
      // Each pass begins where the last one ended: 0 to 10, then 10 to 20.
      if (cur.loopType == LoopType::Incremental) cur.start += cur.delta;
      if (cur.duration <= 0) {
        Finish(cur);  // an endless tween of no length would never end a step
        continue;
      }
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
    for (const Tween& t : added_)
      if (t.duration <= 0 && t.delay <= 0) zeroDurationLeft = true;
    if (!zeroDurationLeft) break;
  }
  advancing_ = false;
}

// With `complete`, a started tween jumps to its end value. One still waiting is not written, as
// its end may still be a relative offset, but its completion callback runs all the same. Without
// `complete` it stops where it is, silently.
void Tweens::Kill(TweenHandle handle, bool complete) {
  if (Tween* t = FindTween(handle)) {
    if (complete && !t->dead) {
      if (auto* target = static_cast<Object*>(live::Find(t->target)); target && t->started)
        Write(*t, *target, t->end);
      Finish(*t);
    }
    t->dead = true;
  }
  // During Advance the dead tween stays in place, because erasing would shift entries under that
  // loop; the sweep there removes it.
  if (!advancing_) std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
  std::erase_if(added_, [](const Tween& t) { return t.dead; });
}

// Handles are gathered first, since Kill erases from the lists and completion callbacks may change
// them. A handle that has gone by its turn is ignored.
void Tweens::KillById(const std::string& id, bool complete) {
  std::vector<TweenHandle> handles;
  for (auto* list : {&added_, &tweens_})
    for (Tween& t : *list)
      if (t.id == id) handles.push_back(t.handle);
  for (TweenHandle h : handles) Kill(h, complete);
}

void Tweens::KillTarget(const Object& target, bool complete) {
  std::vector<TweenHandle> handles;
  for (auto* list : {&added_, &tweens_})
    for (Tween& t : *list)
      if (t.target == target.GetId()) handles.push_back(t.handle);
  for (TweenHandle h : handles) Kill(h, complete);
}

// Only tweens that exist now are paused; one given the same id later runs. PlayById continues from
// the elapsed time reached.
void Tweens::PauseById(const std::string& id) {
  for (auto* list : {&added_, &tweens_})
    for (Tween& t : *list)
      if (t.id == id) t.paused = true;
}
void Tweens::PlayById(const std::string& id) {
  for (auto* list : {&added_, &tweens_})
    for (Tween& t : *list)
      if (t.id == id) t.paused = false;
}
void Tweens::PauseTarget(const Object& target) {
  for (auto* list : {&added_, &tweens_})
    for (Tween& t : *list)
      if (t.target == target.GetId()) t.paused = true;
}

// Paused tweens and those waiting out a delay count as running here, whereas IsTweening leaves
// paused ones out.
bool Tweens::IsRunning(TweenHandle handle) const {
  for (auto* list : {&added_, &tweens_})
    for (const Tween& t : *list)
      if (t.handle == handle && !t.dead) return true;
  return false;
}

bool Tweens::IsTweening(const Object& target) const {
  for (auto* list : {&added_, &tweens_})
    for (const Tween& t : *list)
      if (t.target == target.GetId() && !t.dead && !t.paused) return true;
  return false;
}

// Tweens go without a final write or callback unless their target or one of its ancestors is kept.
// A target that no longer exists counts as not kept.
void Tweens::DropSceneWork() {
  auto keep = [](const Tween& t) {
    auto* o = static_cast<Object*>(live::Find(t.target));
    for (; o; o = o->Parent())
      if (o->KeptAcrossScenes()) return true;
    return false;
  };
  std::erase_if(tweens_, [&](const Tween& t) { return !keep(t); });
  std::erase_if(added_, [&](const Tween& t) { return !keep(t); });
}

}  // namespace wg
