#include "app/registry.h"

namespace wg::app {

void RegisterAll(Registry& registry) { RegisterEngineComponents(registry); }

void StartRoad(Engine& engine, const std::string& scene) { engine.LoadScene(scene); }

}  // namespace wg::app
