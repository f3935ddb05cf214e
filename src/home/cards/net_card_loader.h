#pragma once
// A self-contained loader of a downloaded category's bundle for the downloaded card viewer on the same
// object: it finds the bundle (inside the app, in the cache, or on the server after a probe) and fills the
// viewer's decks, photos and card template, and makes the category's voice controller. It neither builds nor
// starts the deck: the viewer builds it on its own loader's event.
#include <memory>
#include <optional>
#include <string>

#include "content/net_asset.h"

namespace wg::home {

class Net_Card_LoadNetData : public content::NetAssetLoader {
 public:
  static constexpr const char* kTypeName = "Net_Card_LoadNetData";
  static void Describe(Schema<Net_Card_LoadNetData>& s);

  std::string downloadDataUrl, local_downloadDataUrl, crc, version;
  bool useLocalData = false;

  void Start() override;
  void ReadNetCrcData();
  void CreateScenesObjects(Bundle& bundle);
  void Back() override;  // to the scene the loading hand-over came from
  void LoadingProcess(float /*value*/) override {}

  // Assets of the category's folder by path ("card7-ma.json", "card7"); the name is the file name without
  // folder and extension, matched exactly or else ignoring case.
  std::optional<std::string> LoadAsset_GameObject(const std::string& assetPath, Bundle& bundle);
  std::optional<std::string> LoadAsset_TextAsset(const std::string& assetPath, Bundle& bundle);
  Picture LoadAsset_SpriteAsset(const std::string& assetPath, Bundle& bundle);

 protected:
  void BundleReady(std::shared_ptr<Bundle> bundle, bool local) override;
};

}  // namespace wg::home
