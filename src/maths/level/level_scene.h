#pragma once
// "LearnMath1_L1": the one scene every counting level runs in. Its loader brings the level's tree and data
// from the maths zip package; the controller places the tree, speaks numbers on the number card or above the
// scene, lights the stars, switches the rabbit's face, keeps the progress and leads back to the map. Levels 1
// and 2 (tap each animal once to count it) are played here; the other levels are components of their own
// that start when the controller announces their tree.
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/game_utility.h"

#include "engine/audio/audio.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg::maths {

// A name from downloaded data joined into a resource path: only a plain name inside the built-in resources
// counts; ".." or an absolute path is treated as missing.
bool SafeResourceName(const std::string& name);
using core::SafeResourcePath;
// A whole number or a decimal from level data (a JSON number or its text); none when it is neither.
std::optional<float> NumberIn(const nlohmann::ordered_json& value);
// "x|y|z" or "x|y": none unless every part is a number.
std::optional<glm::vec2> VectorIn(const std::string& text);

// What makes level data unusable ("ScenePos" that is no position, "GameRound" that is no count, a missing
// "DataRoot", "Animals" or "NumSound"); empty when it can be played.
std::string LevelDataProblem(const nlohmann::ordered_json& data);
// The level's effects by bare name ("L4_Wave"), each a path inside the built-in resources; entries that are
// empty or would leave the resources are left out.
std::map<std::string, std::string> EffectSoundsOf(const nlohmann::ordered_json& data);
// The texts of the array under the key, and its first element as text ("" when there is none).
std::vector<std::string> TextsIn(const nlohmann::ordered_json& data, const std::string& key);
std::string FirstTextIn(const nlohmann::ordered_json& data, const std::string& key);

class SpawnGameObjects_CountClick;

class LearnMath1_NetSceneControl : public Component {
 public:
  static constexpr const char* kTypeName = "LearnMath1_NetSceneControl";
  static void Describe(Schema<LearnMath1_NetSceneControl>& s);
  static constexpr int kTapRounds = 5;

  Ref<Object> numCard;    // the number card; its child "Num" shows the count
  Ref<Object> centerNum;  // the big number over the scene; its child "Shadow" runs under it
  Ref<Object> anchorCenter;
  Ref<Object> starsBar;    // child 0 is the star that the bar is made of
  Ref<Object> rabbitFace;  // children: normal, happy, sad
  Ref<Object> music;       // an inactive object with the background music, started once the level is known
  std::vector<std::string> musicClips;                 // levels 1 to 5, levels 6 to 13
  std::string helpOne_template = "Prefabs/GuideHand";  // the tap tip of levels 1 and 2
  int currentGameRound = 1;
  int gameRoundCount = 1;
  int clickCount = 0;
  bool isGameEnd = false;
  Ref<Object> dataRootObject;
  Ref<SpawnGameObjects_CountClick> spawnPuzzleObjects;  // the level loader, found by type
  // Raised once the level tree is placed and the heads-up display is ready.
  Event<Object&> OnSceceInitObjects_Finish;

  void Awake() override;
  void LoadedNetDataComplete();
  int Level() const { return level_; }
  // Shows and speaks a count on the number card; answers the clip's length (0 when silent).
  float ShowNumAction(const std::string& num);
  // Shows and speaks a number over the scene's centre, or at a point; an empty text clears it.
  void ShowNumActionForCenter(const std::string& num);
  float ShowNumActionForCenter(const std::string& num, glm::vec2 pos);
  void ShowFinishStar(int idx, bool needHandSound);
  void InitNextFinishStar(int idx);
  void Show_RabbtitNormal() { ShowFace(0); }
  void Show_RabbtitHappy() { ShowFace(1); }
  void Show_RabbtitSad() { ShowFace(2); }
  int StarCount() const { return int(stars_.size()); }
  // The replay button: the loader speaks the introduction again.
  void UserClick_PlayGameFirstSound();
  // Praise, the award, then back to the map.
  Routine GoToMap();
  void SaveLevelProcess() { SaveLevelProcess(GetEngine()); }
  static void SaveLevelProcess(Engine& engine);
  void GoToHome();
  void GoTo_LearnMath1();
  void Bubbles_Action();

 private:
  void SetUpDisplay();
  void ShowFace(int which);
  float SpeakNumber(const std::string& num);
  void Create_GameRound1();
  void AnimalTapped(Object& animal);
  void AddTapTip(Object& animal);
  Routine Check_GameEnd1(int round);
  Routine WinLevel();
  std::vector<Object*> animalTemplates_;
  std::vector<Ref<Object>> stars_;
  audio::Voice numberVoice_;
  Object* animalTemplate_ = nullptr;
  int level_ = 0;
  bool leaving_ = false;
};

// The one controller of the scene, or null with an error in the log.
LearnMath1_NetSceneControl* FindLevelScene(Component& from);

}  // namespace wg::maths
