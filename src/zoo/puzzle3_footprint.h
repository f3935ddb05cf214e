#pragma once
// Whose footprints: the prints are shown and the child taps the one of two animals that left them.
#include <nlohmann/json_fwd.hpp>

#include <string>

#include "zoo/puzzle3_frame.h"

namespace wg::zoo {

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
  void Tapped(Object& animal) override;

 private:
};

}  // namespace wg::zoo
