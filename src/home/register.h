#pragma once
#include "engine/scene/registry.h"

namespace wg::home {

// The start-up screens, Home and (later) the word cards.
void RegisterHomeComponents(Registry& registry);

}  // namespace wg::home
