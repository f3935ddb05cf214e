#pragma once
// Makes the components of the core layer known to the registry, so scenes can name them.
#include "engine/scene/registry.h"

namespace wg {

void RegisterCoreComponents(Registry& registry);

}  // namespace wg
