#pragma once
// Tweens: a value moves from where it is to a target over time. A tween is bound to its target object and
// ends silently with it; it runs on hidden objects too. It reads its start value when its delay ends ("from"
// values apply at once). On one property of one object the newer tween wins. Duration 0 completes before the
// next draw. Loops count single passes (-1 endless). Default ease: quadratic out. Set up by chained calls:
//   tweens.Scale(button, 1.1f, 0.5f).Loops(-1, LoopType::Yoyo).Ease(Ease::Linear).Id("BtnPlayScale");
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace wg {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  InElastic,
  OutElastic
};
float ApplyEase(Ease ease, float t);
bool EaseFromName(const std::string& name, Ease& ease);

enum class LoopType { Restart, Yoyo, Incremental };
enum class TweenProperty { Position, LocalPosition, LocalScale, Rotation, Alpha, Color, Value };

using TweenHandle = uint64_t;

class Tweens {
 public:
  class Builder {
   public:
    Builder& Delay(float seconds);
    Builder& Ease(wg::Ease ease);
    Builder& Loops(int count, LoopType type = LoopType::Restart);
    Builder& Id(std::string id);
    Builder& OnComplete(std::function<void()> done);
    Builder& OnUpdate(std::function<void()> update);
    Builder& Relative();             // the target is an offset from the start value
    Builder& From(glm::vec4 start);  // start here at once and move to the current value
    TweenHandle Handle() const { return handle_; }

   private:
    friend class Tweens;
    Builder(Tweens& tweens, TweenHandle handle) : tweens_(tweens), handle_(handle) {}
    Tweens& tweens_;
    TweenHandle handle_;
  };

  Builder Move(Object& target, glm::vec2 world, float duration);
  Builder MoveLocal(Object& target, glm::vec2 local, float duration);
  Builder MoveX(Object& target, float worldX, float duration);
  Builder MoveY(Object& target, float worldY, float duration);
  Builder MoveLocalX(Object& target, float x, float duration);
  Builder MoveLocalY(Object& target, float y, float duration);
  Builder Scale(Object& target, glm::vec2 scale, float duration);
  Builder Scale(Object& target, float scale, float duration) {
    return Scale(target, {scale, scale}, duration);
  }
  Builder Rotate(Object& target, float degrees, float duration);
  Builder Fade(Object& target, float alpha, float duration);  // the Tinted component of the object
  Builder Tint(Object& target, glm::vec4 color, float duration);
  // A plain number, written through `set` each step, owned by `target` (ends with it).
  Builder Value(Object& target, float from, float to, float duration, std::function<void(float)> set);

  void Kill(TweenHandle handle, bool complete = false);
  void KillById(const std::string& id, bool complete = false);
  void KillTarget(const Object& target, bool complete = false);
  void PauseById(const std::string& id);
  void PlayById(const std::string& id);
  void PauseTarget(const Object& target);
  bool IsRunning(TweenHandle handle) const;
  bool IsTweening(const Object& target) const;
  size_t Count() const { return tweens_.size(); }

  void Advance(float dt);
  // Scene changes: drops tweens except those on objects kept across scenes.
  void DropSceneWork();

 private:
  struct Tween {
    TweenHandle handle;
    Id target;
    TweenProperty property;
    int axes = 0xF;  // bit per component written
    glm::vec4 start{0}, end{0}, delta{0};
    bool relative = false, started = false, paused = false, hasFrom = false;
    glm::vec4 from{0};
    float duration = 0, delay = 0, elapsed = 0;
    wg::Ease ease = wg::Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    int pass = 0;
    std::string id;
    std::function<void()> onComplete, onUpdate;
    std::function<void(float)> setValue;
    bool dead = false;
  };
  Builder Make(Object& target, TweenProperty property, glm::vec4 end, float duration, int axes);
  Tween* FindTween(TweenHandle handle);
  glm::vec4 Read(const Tween& t, Object& target) const;
  void Write(const Tween& t, Object& target, glm::vec4 value) const;
  void Begin(Tween& t, Object& target);
  void Finish(Tween& t);
  std::vector<Tween> tweens_;
  std::vector<Tween> added_;
  TweenHandle next_ = 0;
  bool advancing_ = false;
};

}  // namespace wg
