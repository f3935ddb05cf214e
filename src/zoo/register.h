#pragma once
#include "engine/scene/registry.h"

namespace wg::zoo {

// The zoo: the map of farm, wild and pet animals and the puzzle scenes built from its zip packages.
void RegisterZooComponents(Registry& registry);

}  // namespace wg::zoo
