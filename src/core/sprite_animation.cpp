/*
 * Plays the frames in a coroutine that shows one, waits its time and then looks at the stop flag.
 * Waking puts up the first frame; enabling clears the flag, raises OnBegin and starts the run.
 * Stopping or disabling only sets the flag, which the coroutine reads after its next wait.
 */
#include "core/sprite_animation.h"

#include <cmath>

#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"

namespace wg::core {

void Sprite_Animation::Describe(Schema<Sprite_Animation>& s) {
  s.Field("spriteGroup1", &Sprite_Animation::spriteGroup1);
  s.Field("loopCount", &Sprite_Animation::loopCount);
  s.Field("delay", &Sprite_Animation::delay);
  s.Field("clipTime", &Sprite_Animation::clipTime);
  s.Field("OnBegin", &Sprite_Animation::OnBegin);
  s.Field("OnEnd", &Sprite_Animation::OnEnd);
  s.Handler("StopAnimation", &Sprite_Animation::StopAnimation);
  s.Handler("RestartAnimation", &Sprite_Animation::RestartAnimation);
}

void Sprite_Animation::CopyFrom(const Component& other) {
  pictures = static_cast<const Sprite_Animation&>(other).pictures;
}

void Sprite_Animation::Awake() {
  if (FrameCount() > 0) Show(0);
}

void Sprite_Animation::OnEnable() {
  if (FrameCount() == 0) return;
  animation_break = false;
  OnBegin.Raise();
  GetEngine().StartRoutine(*this, Run());
}

// Unlike enabling, this does not raise OnBegin.
void Sprite_Animation::RestartAnimation() {
  if (FrameCount() == 0) return;
  animation_break = false;
  GetEngine().StartRoutine(*this, Run());
}

float Sprite_Animation::FrameTime() const {
  if (FrameCount() == 0) return 0;
  // A pass of 2 seconds over 3 frames gives 0.67 each, so the pass really lasts 2.01 seconds.
  return float(std::round(double(clipTime) / double(FrameCount()) * 100.0) / 100.0);
}

void Sprite_Animation::Show(size_t frame) {
  // An empty entry keeps the picture before it.
  if (frame < spriteGroup1.size()) {
    ChangeSpriteImage(GetObject(), spriteGroup1[frame]);
  } else if (spriteGroup1.empty() && frame < pictures.size() && pictures[frame]) {
    // Pictures count only when there are no names, the same choice that FrameCount makes.
    if (auto* sprite = GetObject().Get<Sprite>()) sprite->SetPicture(pictures[frame]);
  }
}

Routine Sprite_Animation::Run() {
  float wait = delay;
  co_await Seconds(wait);
  if (loopCount < 0) co_return;
  const size_t frames = FrameCount();
  if (frames == 0) co_return;
  float frameTime = FrameTime();
  // The endless run wraps its index and, when stopped, leaves without raising OnEnd.
  if (loopCount == 0) {
    size_t k = 0;
    while (true) {
      Show(k);
      k = (k + 1) % frames;
      co_await Seconds(frameTime);
      if (animation_break) co_return;
    }
  }
  const int passes = loopCount;
  for (int pass = 1; pass <= passes; ++pass) {
    for (size_t j = 0; j < frames; ++j) {
      Show(j);
      co_await Seconds(frameTime);
      if (animation_break) {
        // A counted run that is stopped early raises OnEnd as well.
        OnEnd.Raise();
        co_return;
      }
      // True once, after the last frame's time: with 2 passes of 3 frames at pass 2, j 2.
      if (pass == passes && j + 1 == frames && !OnEnd.event.Empty()) {
        log::Trace("end");
        OnEnd.Raise();
      }
    }
  }
}

}  // namespace wg::core
