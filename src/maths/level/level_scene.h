#pragma once
// "LearnMath1_L1": the one scene every counting level runs in. Its loader brings the level's tree and data
// from the maths zip package; the controller places the tree, speaks numbers on the number card, keeps the
// progress and leads back to the map. Levels 1 and 2 (tap each animal once to count it) are played here.
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg::maths {

// A name from downloaded data joined into a resource path: only a plain name inside the built-in resources
// counts; ".." or an absolute path is treated as missing.
bool SafeResourceName(const std::string& name);

class LearnMath1_NetSceneControl : public Component {
 public:
  static constexpr const char* kTypeName = "LearnMath1_NetSceneControl";
  static void Describe(Schema<LearnMath1_NetSceneControl>& s);
  static constexpr int kTapRounds = 5;

  Ref<Object> levelParent;  // where the level tree is placed
  Ref<Object> numCard;      // the number card; its child "Num" shows the count
  int currentGameRound = 1;
  int clickCount = 0;
  bool isGameEnd = false;
  Ref<Object> dataRootObject;
  nlohmann::ordered_json levelData;

  void Awake() override;
  void LoadedNetDataComplete();
  // Shows and speaks a count on the number card; answers the clip's length (0 when silent).
  float ShowNumAction(const std::string& num);
  static void SaveLevelProcess(Engine& engine);
  void GoToHome();
  void GoTo_LearnMath1();

 private:
  void Create_GameRound1();
  void AnimalTapped(Object& animal);
  Routine Check_GameEnd1(int round);
  Routine WinLevel();
  std::vector<Object*> animalTemplates_;
  Object* animalTemplate_ = nullptr;
  bool leaving_ = false;
};

}  // namespace wg::maths
