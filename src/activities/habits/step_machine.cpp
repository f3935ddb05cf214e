/*
 * Runs a scene that moves on one step per tap of its play button. OnClick accepts a tap while
 * animation_State is stop, switches to playing, fades the button out and calls Step;
 * Anim_PlayFinish, which ButtonBackAfter schedules, sets stop again and brings the button back.
 * Helpers around this loop drive the clip, the spoken lines and the effects. ac_speak and
 * ac_effect hold one sound each, so a new line or source effect replaces the one before.
 */
#include <algorithm>

#include "activities/habits/habits.h"
#include "core/fades.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/voices.h"
#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace wg::activities {

using core::GlobalVariable;

namespace {
// A collider switched off would still leave the picture's bounds tappable: the touch item goes too.
void SetTappable(Object& o, bool tappable) {
  if (auto* collider = o.Get<Collider>()) collider->SetEnabled(tappable);
  for (TouchItem* item : o.GetAll<TouchItem>()) item->SetEnabled(tappable);
}
// Key of the delayed pause. PlayState and Resume cancel under the same key that PauseClip
// schedules with; if the names differed, a stale pause would freeze the next clip.
constexpr const char* kPauseCall = "PauseClip";
constexpr float kStarPulse = 1.25f;  // the star grows to this and back when it shows
}  // namespace

void HabitSteps::Start() {
  if (animObject) {
    animator = animObject->Get<Animator>();
    if (auto* relay = animObject->Get<Habits_AnimEvent>()) {
      relay->OnPlayAnimEnd.Add([this](Object& o) { On_Anim_PlayFinish(o); }, this);
      if (HearsPauses()) relay->OnPlayAnimBreak.Add([this](Object& o) { On_Anim_PlayBreak(o); }, this);
      if (HearsMoments())
        relay->OnPlayAnimEvent.Add([this](const std::string& n) { OnPlayAnimEvent(n); }, this);
    }
  }
  if (btnPlay) {
    if (auto* button = btnPlay->Get<Habits_PlayBtn>()) button->OnClickEvent.Add([this] { OnClick(); }, this);
    // Stays untappable until ButtonIn; FadeButtonInOnly shows the button without lifting this.
    SetTappable(*btnPlay, false);
  }
  SceneStart();
}

void HabitSteps::OnClick() {
  if (animation_State != Animation_State::stop) return;
  // Set before Step, so a second tap during the step is dropped by the check above.
  animation_State = Animation_State::playing;
  ++click_num;
  if (btnPlay) {
    if (auto* fade = btnPlay->Get<core::FadeChangeControl>()) fade->FadeOut();
    SetTappable(*btnPlay, false);
  }
  Step();
}

void HabitSteps::Anim_PlayFinish() {
  animation_State = Animation_State::stop;
  ButtonIn();
}

void HabitSteps::ButtonIn() {
  if (!btnPlay) return;
  if (auto* fade = btnPlay->Get<core::FadeChangeControl>()) fade->FadeIn();
  SetTappable(*btnPlay, true);
}

void HabitSteps::FadeButtonInOnly() {
  if (!btnPlay) return;
  if (auto* fade = btnPlay->Get<core::FadeChangeControl>()) fade->FadeIn();
}

// Fits the length that Say returns: a line of 2.5 s brings the button back 2.5 s later.
void HabitSteps::ButtonBackAfter(float wait) {
  // A missing voice has no length: the button still comes back, at once.
  GetEngine().Time().Invoke(*this, "Anim_PlayFinish", std::max(0.0f, wait), [this] { Anim_PlayFinish(); });
}

void HabitSteps::On_Anim_PlayBreak(Object&) {
  log::Info("On_Anim_PlayBreak");
  // PauseClip only schedules the pause, so a PlayState or Resume called from Paused still cancels
  // it and the clip runs on.
  PauseClip();
  Paused();
}

audio::Clip HabitSteps::GetSpeakSound(const std::string& fileName) {
  auto voice = core::VoiceLang(int(GlobalVariable::firstSound_Habits));
  std::string path = path_speak + "/" + core::VoiceFolder(voice) + "/" + fileName;
  Resources& assets = GetEngine().Assets();
  if (!assets.Exists(path)) return {};
  return assets.LoadClip(path);
}

// The former line stops even when the new clip is missing, so the scene falls silent rather than
// finishing an outdated line. For a loop, the result is the length of one pass.
float HabitSteps::Say(const std::string& fileName, bool loop) {
  audio::Clip clip = GetSpeakSound(fileName);
  audio::Mixer& mixer = GetEngine().Sound();
  mixer.Stop(ac_speak);
  audio::PlayOptions options;
  options.bus = audio::Bus::Voice;
  options.loop = loop;
  if (clip) ac_speak = mixer.Play(clip, options);
  return clip.Length();
}

float HabitSteps::SpeakLength(const std::string& fileName) {
  return GetSpeakSound(fileName).Length();
}

audio::Voice HabitSteps::Effect(size_t index, bool loop, float volume) {
  if (index >= effect_sounds.size()) return {};
  audio::PlayOptions options;
  options.loop = loop;
  options.volume = volume;
  return GetEngine().Sound().Play(GetEngine().Assets().LoadClip(effect_sounds[index]), options);
}

void HabitSteps::EffectOnSource(size_t index, bool loop, float volume) {
  StopEffect();  // the source plays one sound at a time
  ac_effect = Effect(index, loop, volume);
}

void HabitSteps::StopEffect() {
  // A handle that is unset or whose sound has ended stops nothing.
  GetEngine().Sound().Stop(ac_effect);
  ac_effect = {};
}

void HabitSteps::PlayState(const std::string& state) {
  if (!animator) return;
  // A pause asked for earlier in this frame would otherwise disable the animator just after the
  // new state started.
  GetEngine().Time().Cancel(*this, kPauseCall);
  animator->SetEnabled(true);
  animator->Play(state);
}

void HabitSteps::Resume() {
  if (!animator) return;
  GetEngine().Time().Cancel(*this, kPauseCall);
  animator->SetEnabled(true);
}

void HabitSteps::PauseClip() {
  // The clip stands still once the moments authored on this same frame have fired (a last pause point and
  // the clip's end may share the last frame).
  GetEngine().Time().Invoke(*this, kPauseCall, 0, [this] {
    if (animator) animator->SetEnabled(false);
  });
}

void HabitSteps::ShowStar() {
  if (!starFlash) return;
  starFlash->SetActive(true);
  starFlash->SetLocalScale(0.2f);
  GetEngine().Tweening().Scale(*starFlash, 1, 0.4f).Ease(Ease::OutBack);
  // The delay equals the 0.4 s of the growth above, so the two tweens do not write the scale
  // together; the pulse then repeats without end, 0.5 s each way.
  GetEngine()
      .Tweening()
      .Scale(*starFlash, kStarPulse, 0.5f)
      .Delay(0.4f)
      .Loops(-1, LoopType::Yoyo)
      .Ease(Ease::Linear);
}

void HabitSteps::GoToScene(std::string sceneName, float waitTime) {
  GetEngine().Time().Start(*this, Leave(std::move(sceneName), waitTime));
}

// The name is taken by value because the coroutine outlives the caller's string during the wait.
Routine HabitSteps::Leave(std::string sceneName, float waitTime) {
  if (StopsEffectOnLeave() == StopOnLeave::BeforeWait) StopEffect();
  float wait = std::max(0.0f, waitTime);
  co_await Seconds(wait);
  if (StopsEffectOnLeave() == StopOnLeave::AfterWait) StopEffect();
  core::GameUtility::GoToSceneName(GetEngine(), sceneName);
}

Object* HabitSteps::Named(const std::string& name) {
  return GetScene().Find(name);
}

int HabitSteps::Draw100() {
  return GetEngine().RandomInt(0, 99);
}

}  // namespace wg::activities
