/*
 * Makes the promo component classes known to the registry it is given, with one Register call per
 * class.
 */
#include "promo/register.h"

#include "promo/app_category.h"
#include "promo/apps_map.h"
#include "promo/banner.h"
#include "promo/icon_cache.h"
#include "promo/links.h"
#include "promo/lists.h"

namespace wg::promo {

// Plain structs such as ListReturn and Entry have no line here, as they are not components. The
// classes that come from lists.h each bring a kTypeName and a static Describe, so a new component
// there should offer the same before it gets its line.
void RegisterPromoComponents(Registry& registry) {
  registry.Register<PromoText>();
  registry.Register<OurAdsData>();
  registry.Register<OurAdsPageItem>();
  registry.Register<OurAdsMusicControl>();
  registry.Register<OurAdsPage_Control>();
  registry.Register<Net_IconManager>();
  registry.Register<Net_GLoader>();
  registry.Register<AppsListLinks>();
  registry.Register<AppList_V1_Control>();
  registry.Register<AppsList_Control>();
  registry.Register<AppsList_Item>();
  registry.Register<AppsList_NetControl>();
  registry.Register<AppsMapNet_Loading>();
  registry.Register<AppsMapNet_LoadNetData>();
  registry.Register<AppsMapNet_SceneControl>();
  registry.Register<AppsMapNet_Button>();
  registry.Register<AppsMapBackBtn>();
  registry.Register<NewApp_Loading>();
  registry.Register<NewAppBtn>();
  registry.Register<AppCategoryControl>();
  registry.Register<AppCategoryBtn>();
  registry.Register<AppCategoryNewAppBtn>();
}

}  // namespace wg::promo
