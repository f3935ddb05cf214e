#pragma once
#include "engine/scene/registry.h"

namespace wg::activities {

// The part-assembly and activity games: for now the habit games.
void RegisterActivitiesComponents(Registry& registry);

}  // namespace wg::activities
