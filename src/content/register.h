#pragma once
#include "engine/scene/registry.h"

namespace wg::content {

// The loading scenes, the asset loaders and the remote configurations.
void RegisterContentComponents(Registry& registry);

}  // namespace wg::content
