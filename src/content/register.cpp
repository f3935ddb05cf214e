#include "content/register.h"

#include "content/net_asset.h"
#include "content/net_content.h"
#include "content/remote_config.h"

namespace wg::content {

void RegisterContentComponents(Registry& registry) {
  RegisterRemoteConfigs(registry);
  RegisterLoadingScenes(registry);
  RegisterAssetLoaders(registry);
}

}  // namespace wg::content
