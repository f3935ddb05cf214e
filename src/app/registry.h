#pragma once
// The one place where every family's components are put together.
#include <string>

#include "engine/engine.h"

namespace wg::app {

void RegisterAll(Registry& registry);
// Opens a scene as if reached by its road: the objects that survive scene loads exist and its content is
// handed over. The consent screen is the start of every road.
void StartRoad(Engine& engine, const std::string& scene);

}  // namespace wg::app
