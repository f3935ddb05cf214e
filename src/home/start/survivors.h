#pragma once
// Makes the objects that survive scene loads, once a run: placed in the splash (after consent), and used by
// the app when it starts in another scene.
#include <string>

#include "engine/engine.h"

namespace wg::home {

class StartupSurvivors : public Component {
 public:
  static constexpr const char* kTypeName = "StartupSurvivors";
  static void Describe(Schema<StartupSurvivors>& s);
  static constexpr const char* kTemplate = "Prefabs/Startup";
  void Awake() override;
  // Instantiates the survivors unless they exist.
  static void Ensure(Engine& engine);
};

}  // namespace wg::home
