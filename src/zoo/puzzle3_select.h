#pragma once
// The right thing to hand over: of two things, the child taps the one the animal wants.
#include <nlohmann/json_fwd.hpp>

#include <string>

#include "zoo/puzzle3_frame.h"

namespace wg::zoo {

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
  void Tapped(Object& item) override;

 private:
};

}  // namespace wg::zoo
