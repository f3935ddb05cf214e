#pragma once
// The zoo's activities, one for each animal after its wooden puzzle: answer by sound, one tap that starts an
// action, feeding by drag, whose footprints, and the right thing to hand over. Each is a builder that makes
// the game set from the package and a control that holds the rules; what the five share (the set, the
// listening button and its voice, the locks, the close button, the reward and the road back to the
// silhouettes) is the frame below, and each kind adds only its own rules.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/kit/drag_and_snap.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg::core {
class Zoo_GuiderHelper;
class Sprite_Animation;
}  // namespace wg::core
namespace wg::content {
class LoadNetAsset_ForZip;
}

namespace wg::zoo {

// ---- the frame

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
  Ref<Puzzle3Builder> builder_;
  audio::Voice own_;
};

// ---- answer by sound

class SpawnPuzzle3_Answer_Zoo : public Puzzle3Builder {
 public:
  static constexpr const char* kTypeName = "SpawnPuzzle3_Answer_Zoo";
  static void Describe(Schema<SpawnPuzzle3_Answer_Zoo>& s);
  std::vector<std::string> answer_array;
  std::vector<std::pair<std::string, std::string>> animalSounds;
  audio::Clip answerSound;
  int gameRound = 0;
  bool roundOpen = true;  // from a right tap until the next question starts: no taps count
  void FirstPlayAnimalSound();
  Routine PlayAnimalSound();
  audio::Clip GetAnimalSound(const std::string& key) const;

 protected:
  std::string ConfigName(const std::string& animal) const override;
  bool CreateKindObjects(const nlohmann::ordered_json& config) override;
  void ListeningTapped() override;
};

class Zoo_Puzzle3_Answer_SceneControl : public Puzzle3Control {
 public:
  static constexpr const char* kTypeName = "Zoo_Puzzle3_Answer_SceneControl";
  static void Describe(Schema<Zoo_Puzzle3_Answer_SceneControl>& s);
  int gameRound = 0, gameRoundCount = 0;
  Routine GameEnd_Action(float delay);

 protected:
  Puzzle3Builder* FindBuilder() override;
  void SpawnPuzzleObjects_OnCreateFinish() override;

 private:
  void Tapped(Object& button);
  SpawnPuzzle3_Answer_Zoo* Answer() const;
};

// ---- one tap starts an action

class SpawnPuzzle3_Click_Zoo : public Puzzle3Builder {
 public:
  static constexpr const char* kTypeName = "SpawnPuzzle3_Click_Zoo";
  static void Describe(Schema<SpawnPuzzle3_Click_Zoo>& s);
  Ref<Object> click_button;
  std::string buttonSound;

 protected:
  std::string ConfigName(const std::string& animal) const override;
  bool CreateKindObjects(const nlohmann::ordered_json& config) override;
  bool HasListeningBtn() const override { return false; }
};

class Zoo_Puzzle3_Click_SceneControl : public Puzzle3Control {
 public:
  static constexpr const char* kTypeName = "Zoo_Puzzle3_Click_SceneControl";
  static void Describe(Schema<Zoo_Puzzle3_Click_SceneControl>& s);
  bool tapped = false;  // one tap only
  void ButtonClickForCow();
  void ButtonClickForElephant();
  Routine GameEnd_Action(float delay);

 protected:
  Puzzle3Builder* FindBuilder() override;
  void SpawnPuzzleObjects_OnCreateFinish() override;

 private:
  void WhenAnimationEnds(const std::string& child, std::function<void()> then);
};

// ---- feeding by drag

// A food: it snaps onto the animal's mouth and shrinks away, or glides home.
class Zoo_Puzzle3_Drag_Control : public core::DragAndSnap {
 public:
  static constexpr const char* kTypeName = "Zoo_Puzzle3_Drag_Control";
  static void Describe(Schema<Zoo_Puzzle3_Drag_Control>& s);
  Zoo_Puzzle3_Drag_Control() {
    lookup = TargetLookup::ByNameAtStart;
    beginDelay = 0;
    homeWhenTargetGone = true;
  }
  void InitData(const std::string& targetName, Picture sprite, float initScale);

 protected:
  void Pressed() override;
  void Landed() override;
};

class SpawnPuzzle3_Drag_Zoo : public Puzzle3Builder {
 public:
  static constexpr const char* kTypeName = "SpawnPuzzle3_Drag_Zoo";
  static void Describe(Schema<SpawnPuzzle3_Drag_Zoo>& s);
  static constexpr float kTargetSize = 2.76f;
  std::string selectObject_prefab = "FoodPiece";
  Event<Object&> OnSelectObject_Down, OnSelectObject_Release_Wrong, OnSelectObject_MatchRight;

 protected:
  std::string ConfigName(const std::string& animal) const override;
  bool CreateKindObjects(const nlohmann::ordered_json& config) override;

 private:
  Ref<core::Zoo_GuiderHelper> helper_;
};

class Zoo_Puzzle3_Drag_SceneControl : public Puzzle3Control {
 public:
  static constexpr const char* kTypeName = "Zoo_Puzzle3_Drag_SceneControl";
  static void Describe(Schema<Zoo_Puzzle3_Drag_SceneControl>& s);
  Routine GameEnd_Action(float delay);
  void ShowOnly(const std::string& picture);

 protected:
  Puzzle3Builder* FindBuilder() override;
  void SpawnPuzzleObjects_OnCreateFinish() override;
};

// ---- whose footprints

class SpawnPuzzle3_SelectForFootprint_Zoo : public Puzzle3Builder {
 public:
  static constexpr const char* kTypeName = "SpawnPuzzle3_SelectForFootprint_Zoo";
  static void Describe(Schema<SpawnPuzzle3_SelectForFootprint_Zoo>& s);

 protected:
  std::string ConfigName(const std::string& animal) const override;
  bool CreateKindObjects(const nlohmann::ordered_json& config) override;
};

class Zoo_Puzzle3_SelectForFootprint_SceneControl : public Puzzle3Control {
 public:
  static constexpr const char* kTypeName = "Zoo_Puzzle3_SelectForFootprint_SceneControl";
  static void Describe(Schema<Zoo_Puzzle3_SelectForFootprint_SceneControl>& s);
  static constexpr float kPrintsAfter = 1.5f;
  bool busy = false;  // a tap's reaction is playing
  Routine ShowFootPrint(float delay);
  Routine GameEnd_Action(float delay);

 protected:
  Puzzle3Builder* FindBuilder() override;
  void SpawnPuzzleObjects_OnCreateFinish() override;

 private:
  void Tapped(Object& animal);
};

// ---- the right thing to hand over

class SpawnPuzzle3_Select_Zoo : public Puzzle3Builder {
 public:
  static constexpr const char* kTypeName = "SpawnPuzzle3_Select_Zoo";
  static void Describe(Schema<SpawnPuzzle3_Select_Zoo>& s);

 protected:
  std::string ConfigName(const std::string& animal) const override;
  bool CreateKindObjects(const nlohmann::ordered_json& config) override;
};

class Zoo_Puzzle3_Select_SceneControl : public Puzzle3Control {
 public:
  static constexpr const char* kTypeName = "Zoo_Puzzle3_Select_SceneControl";
  static void Describe(Schema<Zoo_Puzzle3_Select_SceneControl>& s);
  bool busy = false;
  Routine GameEnd_Action(float delay);

 protected:
  Puzzle3Builder* FindBuilder() override;
  void SpawnPuzzleObjects_OnCreateFinish() override;

 private:
  void Tapped(Object& item);
};

}  // namespace wg::zoo
