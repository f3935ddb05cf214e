/*
 * Hands the one registry to each group of content components in turn, so that a single call makes
 * all five groups known to it.
 */
#include "content/register.h"

#include "content/bulk_download.h"
#include "content/net_asset.h"
#include "content/net_content.h"
#include "content/remote_config.h"
#include "content/zip_test_scenes.h"

namespace wg::content {

void RegisterContentComponents(Registry& registry) {
  RegisterRemoteConfigs(registry);
  RegisterLoadingScenes(registry);
  RegisterBulkDownload(registry);
  RegisterAssetLoaders(registry);
  RegisterZipTestScenes(registry);
}

}  // namespace wg::content
