/*
 * Instantiates the startup prefab and keeps it across scenes, unless a kept object named "Startup"
 * exists or no scene is current.
 */
#include "home/start/survivors.h"

namespace wg::home {

void StartupSurvivors::Describe(Schema<StartupSurvivors>&) {}

void StartupSurvivors::Awake() {
  Ensure(GetEngine());
}

void StartupSurvivors::Ensure(Engine& engine) {
  Scene* scene = engine.Current();
  if (!scene) return;
  for (const auto& kept : engine.Kept())
    if (kept->Name() == "Startup") return;
  if (Object* made = scene->Instantiate(kTemplate)) made->KeepAcrossScenes();
}

}  // namespace wg::home
