#pragma once
// The common back button: "BtnBack_Red" of the package "CommonLibs", put in the place of a screen's own back
// button, which is hidden. The new button keeps to the old one's window corner and clicks with its own sound.
#include <functional>

#include "engine/scene/registry.h"

namespace wg::core {

// Adds the common button beside `backBtn` (under `mainView`, or the old button's parent when null), whose
// click runs `onClick`, and returns it; null, with the old button left as it is, when the package lacks it.
Object* AddReplaceBtnBlack(Object& backBtn, Object* mainView, std::function<void()> onClick);

}  // namespace wg::core
