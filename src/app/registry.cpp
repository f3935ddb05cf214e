#include "app/registry.h"

#include "content/register.h"
#include "core/register.h"
#include "home/register.h"
#include "home/start/survivors.h"

namespace wg::app {

void RegisterAll(Registry& registry) {
  RegisterEngineComponents(registry);
  RegisterCoreComponents(registry);
  content::RegisterContentComponents(registry);
  home::RegisterHomeComponents(registry);
}

void StartRoad(Engine& engine, const std::string& scene) {
  // The start of the road makes its own survivors, after consent.
  if (scene != "PrivateTip" && scene != "PrivatePage" && scene != "SplashScreen")
    home::StartupSurvivors::Ensure(engine);
  engine.LoadScene(scene);
}

}  // namespace wg::app
