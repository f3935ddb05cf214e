#pragma once
// The drag levels: pictures are dragged one at a time onto black silhouettes, and each drop is counted on the
// number card. Two full rounds, then three rounds that start with some already in place, counted aloud, and
// go on from there. One mechanism for three levels: level 3 puts animals into sand models, levels 6 and 9
// put round things onto places (up to 15 and up to 20).
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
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

class DragLevelLogic : public Component {
 public:
  explicit DragLevelLogic(int level) : level_(level) {}

  Ref<Object> dataSceneRoot, current_Wheels, current_sandModel, current_animal_template;
  std::vector<std::string> animalNames, sandModels;
  int needCreateAnimal = 0;
  int needNotBlackAnimal = 0;
  bool canGoToNextRound = true;

  void Awake() override;
  void SceceInitObjects_Finish();
  int Level() const { return level_; }

 private:
  Routine Game_Process();
  // One more silhouette and the piece that belongs on it; false when the tree lacks what it needs.
  bool CreateItem();
  bool Init_GameRound2();
  void CreateDragAnimalOne(glm::vec2 pos, Object& targetObject);
  void CleanWheels();
  void Show_SandModel();
  void Miss_SandModel();
  Object* PositionSet();
  Object* Container();
  float PlacedScale();
  // The round's animal, the places of its copies and the container they go in; none, and logged, when there
  // are fewer than `places` places.
  struct RoundParts {
    Object *animal, *set, *container;
  };
  std::optional<RoundParts> Round(int places);
  // A copy of the animal on `marker`, the k-th place, named after it, at the round's scale and fading in to
  // `color`; it takes no finger.
  Object* PlaceCopy(Object& animal, Object& container, Object& marker, int k, glm::vec3 color);
  void Dropped(Object& piece, Object& silhouette);
  int level_;
  LearnMath1_NetSceneControl* scene_ = nullptr;
  SpawnGameObjects_CountClick* spawn_ = nullptr;  // the level data, through its loader
  core::Learn_GuiderHelper* helper_ = nullptr;
  Ref<Object> dragPos_;
  bool broken_ = false;
};

#define WG_DRAG_LEVEL(N)                                                 \
  class LearnMath1_L##N##_Logic : public DragLevelLogic {                \
   public:                                                               \
    static constexpr const char* kTypeName = "LearnMath1_L" #N "_Logic"; \
    static void Describe(Schema<LearnMath1_L##N##_Logic>&) {}            \
    LearnMath1_L##N##_Logic() : DragLevelLogic(N) {}                     \
  };
WG_DRAG_LEVEL(3)
WG_DRAG_LEVEL(6)
WG_DRAG_LEVEL(9)
#undef WG_DRAG_LEVEL

}  // namespace wg::maths
