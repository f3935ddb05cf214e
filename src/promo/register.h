#pragma once
#include "engine/scene/registry.h"

namespace wg::promo {

// The maker's other apps: the banner of the category map and its page, the apps map and its loading scene,
// the new-app button, the app categories, the more-apps page with its icon cache and the apps list.
void RegisterPromoComponents(Registry& registry);

}  // namespace wg::promo
