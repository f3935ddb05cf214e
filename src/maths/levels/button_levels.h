#pragma once
// The number-button levels: a round's animals are shown, the child taps the number card that tells how many
// there are, the number is shown and spoken and a star lights; ten rounds make a level. One mechanism for
// seven levels, each set up by the "ButtonLevel" of its level data: level 4 hides its animals under a wave,
// levels 7, 10 and 11 show them at once, level 12 one by one, and levels 8 and 13 bring them on a truck. The
// last level of the scene table ends with the trophy.
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <memory>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg::maths {

class LearnMath1_NetSceneControl;
class SpawnGameObjects_CountClick;
struct ButtonLevelSetting;

// Empty when a level's data holds a "ButtonLevel" setting that a number-button level can play; else what is
// wrong with it.
std::string CheckButtonLevelData(const nlohmann::ordered_json& data);

class ButtonLevelLogic : public Component {
 public:
  static constexpr int kRounds = 10;
  explicit ButtonLevelLogic(int level);
  ~ButtonLevelLogic() override;

  Ref<Object> dataSceneRoot, answerBtnsRoot, current_Wheels, truckRoot, waveObject, trophy;
  std::vector<std::string> animalNames;
  std::vector<int> answer_Array;
  std::vector<int> animalPos_Array;  // the slot group of each round, where a level has several
  int current_answer = 1;
  bool canGoToNextRound = true;
  glm::vec2 btnOriginScale{1, 1};
  glm::vec2 waveTopPos{0, 0};
  glm::vec2 truckCenterPos{0, 0};
  float truckMoveTime = 3.2f;
  float truckMoveDistance = 16;

  void Awake() override;
  void SceceInitObjects_Finish();
  void AllAnswerBtnsCanOrNotClick(bool flag);
  void SetAnswerBtnsScale();
  void CleanWheels();
  void Truck_MoveToCenter();
  void Truck_MoveOut();
  int Level() const { return level_; }

 private:
  bool CreateAnswerBtns();
  void AnswerClicked(Object& card);
  // The round's animals; false (with the reason in the log) when the tree lacks what the round needs.
  bool Create_GameRound(float& lastAppears);
  Routine Game_Process();  // the ten rounds
  void Wave_Move(const std::string& to, float moveTime);
  void TruckWheels(bool turn);
  const ButtonLevelSetting& Setting() const;
  bool IsLastLevel() const;
  int level_;
  std::unique_ptr<ButtonLevelSetting> setting_;  // from the level data, once the level is placed
  LearnMath1_NetSceneControl* scene_ = nullptr;
  SpawnGameObjects_CountClick* spawn_ = nullptr;  // the level data, through its loader
  std::string roundAnimal_;
  audio::Voice voice_;
};

// One class a level, all of them in the level scene; only the one whose tree is placed plays.
#define WG_BUTTON_LEVEL(N)                                               \
  class LearnMath1_L##N##_Logic : public ButtonLevelLogic {              \
   public:                                                               \
    static constexpr const char* kTypeName = "LearnMath1_L" #N "_Logic"; \
    static void Describe(Schema<LearnMath1_L##N##_Logic>&) {}            \
    LearnMath1_L##N##_Logic() : ButtonLevelLogic(N) {}                   \
  };
WG_BUTTON_LEVEL(4)
WG_BUTTON_LEVEL(7)
WG_BUTTON_LEVEL(8)
WG_BUTTON_LEVEL(10)
WG_BUTTON_LEVEL(11)
WG_BUTTON_LEVEL(12)
WG_BUTTON_LEVEL(13)
#undef WG_BUTTON_LEVEL

}  // namespace wg::maths
