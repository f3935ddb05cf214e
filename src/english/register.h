#pragma once
#include "engine/scene/registry.h"

namespace wg::english {

// The English scenes and the two train games: the part scenes, their home and the trains.
void RegisterEnglishComponents(Registry& registry);

}  // namespace wg::english
