#pragma once
#include "engine/scene/registry.h"

namespace wg::parents {

// The parents' screens: the play-time limit and its break, the settings scenes.
void RegisterParentsComponents(Registry& registry);

}  // namespace wg::parents
