#include "parents/register.h"

#include "parents/settings.h"
#include "parents/time_limit.h"

namespace wg::parents {

void RegisterParentsComponents(Registry& registry) {
  registry.Register<TimeLimitMonitor>();
  registry.Register<TimeLimitSetting>();
  registry.Register<TimeLimitTakeABreak>();
  registry.Register<SettingScene>();
  registry.Register<SettingSceneForA>();
}

}  // namespace wg::parents
