#pragma once
// "LearnMath1_Map": the road of the 13 counting levels. The map picture comes from the map bundle of the
// maths zip package; the car stands at the newest open level and drives on to it right after a win. A tap on
// an open stop starts that level through the zip loading scene; a locked stop only bounces.
#include <glm/vec2.hpp>

#include <string>

#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg::content {
class LoadNetAsset_GetBundleForZip;
}

namespace wg::maths {

class LearnMath1_MapControl : public Component {
 public:
  static constexpr const char* kTypeName = "LearnMath1_MapControl";
  static void Describe(Schema<LearnMath1_MapControl>& s);
  static constexpr int kMaxTrophies = 20;

  Ref<Object> pane;  // the scroll pane whose "Content" holds the map tree
  Ref<Object> sceneObjectRoot, buttonsRoot;
  bool canLevelBtn = true;

  void Awake() override;
  void LoadedNetDataComplete();
  void InitData();
  void LevelClick(const std::string& level);
  Routine GoToLevel(float waitTime, int levelId);
  static void GoTo_LearnMath1_Level(Engine& engine);
  void GoToHome();
  // Puts the common back button in the place of `backBtn`; null when it cannot.
  Object* AddReplaceBtnBlack(Object& backBtn, Object* mainView);
  Routine PanelMove(int playLevel_Process, float time);
  // The place of the car at stop n: the stop moved a little back along the road.
  glm::vec2 CarPlace(int n) const;
  Object* Stop(int n) const;
  bool IsOpen(int level) const;

 private:
  void PlaceCar(int process, int flag);
  void PulseStop(int n);
  void ShowLocks(int process);
  void MakeTrophies();
  void Wheels(bool turning);
  Ref<Object> car_;
  Ref<content::LoadNetAsset_GetBundleForZip> loader_;
};

}  // namespace wg::maths
