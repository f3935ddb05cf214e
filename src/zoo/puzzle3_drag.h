#pragma once
// Feeding by drag: the right food dragged to the animal's mouth is eaten, a wrong one glides home.
#include <nlohmann/json_fwd.hpp>

#include <string>

#include "core/kit/drag_and_snap.h"
#include "engine/assets/resources.h"
#include "zoo/puzzle3_frame.h"

namespace wg::core {
class Zoo_GuiderHelper;
}

namespace wg::zoo {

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

}  // namespace wg::zoo
