#pragma once
// What the zoo's five activities share: a builder that makes the game set from the package (the set, the
// listening button and its voice, the locks) and a control that holds the close button, the reward and the
// road back to the silhouettes. Each kind adds only its own rules.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg::content {
class LoadNetAsset_ForZip;
}

namespace wg::zoo {

class Puzzle3Builder : public Component {
 public:
  std::string configDataName, str_GuiderSound, str_answer;
  Ref<Object> dataSceneRoot, listeningBtn;
  std::vector<Ref<Object>> needDisableButtons;
  std::vector<std::pair<std::string, audio::Clip>> effectSounds;
  bool btnCanClick = false;
  bool built = false;
  bool lockedForGood = false;  // the game is won: nothing unlocks the choices again
  bool voiceRunning = false;
  Event<Object&> OnCreateFinish;

  void Awake() override;
  void LoadedNetDataComplete();
  void InitData();
  void SetButtonsCanClick();
  audio::Clip Effect(const std::string& name) const;
  void FirstPlayGuiderSound();
  Routine PlayGuiderSound();
  audio::Voice PlayOwn(const audio::Clip& clip, bool loop = false);
  void StopOwn();
  content::LoadNetAsset_ForZip* Loader() const { return loadNetAsset_.Get(); }

 protected:
  virtual std::string ConfigName(const std::string& animal) const = 0;
  // The kind's objects; false stops the building.
  virtual bool CreateKindObjects(const nlohmann::ordered_json& config) = 0;
  virtual bool HasListeningBtn() const { return true; }
  virtual void ListeningTapped();
  // The pool's answer (the last "1") and the two drawn names, in random order.
  std::vector<std::string> DrawTwo(const nlohmann::ordered_json& config);
  void StartPulse(Object& button);
  void StopPulse(Object& button);
  Ref<content::LoadNetAsset_ForZip> loadNetAsset_;
  audio::Voice own_;
};

class Puzzle3Control : public Component {
 public:
  static constexpr float kRewardWait = 2;
  Ref<Object> awardGiftObject;
  std::vector<std::string> particlePrefabs;
  Ref<Object> dataRootObject;
  bool leaving = false;
  bool won = false;

  void Awake() override;
  void LoadedNetDataComplete();
  void BtnClose_Click();
  void PrepareProcess_GoToScene();
  void SetButtonsEnable(bool flag);
  void CreateParticle(Object& target, int idx);
  // The kind's wrong sound and the wrong-answer voice.
  void PlayWrong(bool own);
  audio::Voice PlayOwn(const std::string& path);
  // Reward at `particleAt`, the music stopped when asked, 2 s, the road back.
  Routine EndTail(Ref<Object> particleAt, bool stopMusic);
  Object* Child(const std::string& name) const;

 protected:
  virtual Puzzle3Builder* FindBuilder() = 0;
  virtual void SpawnPuzzleObjects_OnCreateFinish() = 0;
  // A tap on `choice` goes to Tapped for as long as both live.
  void ListenToChoice(Object& choice);
  // Every choice of the builder's set, listened to.
  void ListenToChoices();
  virtual void Tapped(Object& /*choice*/) {}
  Ref<Puzzle3Builder> builder_;
  audio::Voice own_;
};

// ---- what the kinds share besides the frame

inline constexpr float kVoiceAfter = 1;  // seconds from a listening tap to its voice
inline constexpr int kOrderStep = 100;
inline constexpr const char* kWrongClip = "EffectSounds/_wrong";

// Touchable by a collider of the picture's size and a touch item; `on` says whether it takes touches now.
void MakeTouchable(Object& o, bool on);
void SetTouchable(Object& o, bool on);
// Runs `then` once, the step after the object's frame animation ends its counted run (so that `then` may
// hide the animated object, which ends the animation's own routine).
void OnAnimationEndOnce(Component& owner, Object& o, std::function<void()> then);

}  // namespace wg::zoo
