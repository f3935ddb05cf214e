#include "content/register.h"

#include "content/remote_config.h"

namespace wg::content {

void RegisterContentComponents(Registry& registry) {
  RegisterRemoteConfigs(registry);
}

}  // namespace wg::content
