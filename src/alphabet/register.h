#pragma once
#include "engine/scene/registry.h"

namespace wg::alphabet {

// The alphabet: its home, the letter map, the lessons, tracing and the letter games.
void RegisterAlphabetComponents(Registry& registry);

}  // namespace wg::alphabet
