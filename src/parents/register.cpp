/*
 * Makes the component types of the parents' screens known to the engine's registry in one flat run
 * of calls, one per type, with no condition and no state of its own.
 */
#include "parents/register.h"

#include "parents/account.h"
#include "parents/policies.h"
#include "parents/settings.h"
#include "parents/time_limit.h"
#include "parents/zone.h"

namespace wg::parents {

// The registry belongs to the caller. The settings and time-limit types listed here carry a static
// Describe, which binds their fields and handlers to names.
void RegisterParentsComponents(Registry& registry) {
  registry.Register<TimeLimitMonitor>();
  registry.Register<TimeLimitSetting>();
  registry.Register<TimeLimitTakeABreak>();
  registry.Register<SettingScene>();
  registry.Register<SettingSceneForA>();
  registry.Register<A_PrivacyBtnClick>();
  registry.Register<ForParentsBtnControl>();
  registry.Register<Feedback_SceneControl>();
  registry.Register<ParentZone_V1_Control>();
  registry.Register<ParentsText>();
  registry.Register<QAndA_V1_Control>();
  registry.Register<ContactUs_V1_Control>();
  registry.Register<PZ_Page_FAQ>();
  registry.Register<PZ_Page_RateUs>();
  registry.Register<Member_BackEnd_Api>();
  registry.Register<Huawei_CheckOrder>();
  registry.Register<Tovanix_Huawei>();
  registry.Register<PZ_Webview>();
  registry.Register<ParentZone_PrivacyPage>();
}

}  // namespace wg::parents
