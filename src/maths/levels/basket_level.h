#pragma once
// Level 5: in each of five rounds an empty basket slides in, four to ten pieces of rubbish lie ready, and the
// child drags them into the basket in any order, each one counted on the number card. A full basket slides
// away and the next comes.
#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg::core {
class Learn_GuiderHelper;
}

namespace wg::maths {

class LearnMath1_NetSceneControl;
class SpawnGameObjects_CountClick;

class LearnMath1_L5_Logic : public Component {
 public:
  static constexpr const char* kTypeName = "LearnMath1_L5_Logic";
  static void Describe(Schema<LearnMath1_L5_Logic>&) {}
  static constexpr int kRounds = 5;

  std::vector<std::string> animalNames;
  Ref<Object> dataSceneRoot, current_animal_template, current_basket, placeRoot;
  bool canGoToNextRound = true;
  glm::vec2 basketPos1{0, 0}, basketPos2{0, 0};
  std::vector<int> answer_Array{4, 5, 6, 7, 8, 9, 10};
  std::vector<Ref<Object>> basket_array;
  int current_need_bin = 4;

  void Awake() override;
  void SceceInitObjects_Finish();

 private:
  Routine Game_Process();
  bool Create_GameRound();
  void CreateDragRubbishOne(glm::vec2 pos, Object& targetObject, Object& picture);
  void Dropped(Object& piece, Object& basket);
  void PlayBasketMoveSound();
  LearnMath1_NetSceneControl* scene_ = nullptr;
  SpawnGameObjects_CountClick* spawn_ = nullptr;  // the level data, through its loader
  core::Learn_GuiderHelper* helper_ = nullptr;
};

}  // namespace wg::maths
