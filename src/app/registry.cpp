#include "app/registry.h"

#include <cctype>

#include "activities/register.h"
#include "content/register.h"
#include "core/global_variable.h"
#include "core/register.h"
#include "home/register.h"
#include "home/start/survivors.h"
#include "parents/register.h"

namespace wg::app {

void RegisterAll(Registry& registry) {
  RegisterEngineComponents(registry);
  RegisterCoreComponents(registry);
  content::RegisterContentComponents(registry);
  home::RegisterHomeComponents(registry);
  activities::RegisterActivitiesComponents(registry);
  parents::RegisterParentsComponents(registry);
}

void StartRoad(Engine& engine, const std::string& scene) {
  // The hand-over a scene's road would have made.
  if (scene.size() == 5 && scene.starts_with("Card") && std::isdigit(static_cast<unsigned char>(scene[4])))
    core::GlobalVariable::current_cardId = scene[4] - '0';
  // The start of the road makes its own survivors, after consent.
  if (scene != "PrivateTip" && scene != "PrivatePage" && scene != "SplashScreen")
    home::StartupSurvivors::Ensure(engine);
  engine.LoadScene(scene);
}

}  // namespace wg::app
