#pragma once
// The asset loaders of scenes built from downloaded content. Each finds its bundles, gathers their assets,
// raises its load-complete event once and then shrinks its white cover. LoadNetAsset and
// LoadNetAsset_GetBundle load the bundle of the loading hand-over through the cache; LoadNetAsset_ForZip and
// LoadNetAsset_GetBundleForZip load a zip package's bundles from the folder it was unpacked into and record
// the package as present. Look-ups answer the first asset of that exact name, or nothing.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/net_content.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"

namespace wg::content {

struct TextAsset {
  std::string name, text;
};

// What a loader does once the assets are in: cover, back button and the shared look-ups.
class NetAssetLoader : public NetContent {
 public:
  Ref<Object> whiteBg, loadingText;
  bool backBtnNeedMiss = true;
  // Handlers take nothing and answer nothing; they run in the order they subscribed.
  using NetLoadCompleteDelegate = Signal;
  NetLoadCompleteDelegate OnNetLoadComplete;  // handlers bound in the scene and subscribers added in code
  bool loaded = false;

  std::vector<Picture> spriteGroup1;
  std::vector<audio::Clip> audioClipList;
  std::vector<TextAsset> animationClipList;  // clip data as JSON text
  std::vector<std::string> prefabList;       // templates, added to the scene under these names
  std::vector<TextAsset> textAssetList;

  Picture GetNetData_Sprite(const std::string& sprite_name) const;
  audio::Clip GetNetData_AudioClip(const std::string& file_name) const;
  const TextAsset* GetNetData_AnimationClip(const std::string& file_name) const;
  nlohmann::ordered_json* GetNetData_PrefabObject(const std::string& file_name) const;
  const TextAsset* GetNetData_TextAsset(const std::string& file_name) const;

  void Awake() override;
  void CatAndWhiteBg_FadeOut();
  void LoadingTextMiss();
  void EndAciton() { LoadingTextMiss(); }

 protected:
  template <class T>
  static void DescribeLoader(Schema<T>& s);
  // Gathers every asset of the bundle (templates only, when `templatesOnly`).
  void Gather(Bundle& bundle, bool templatesOnly = false);
  // Raises the event. A handler that throws ends only itself, so the later ones run and the cover still goes:
  // a child is never left under it.
  bool Complete();
  // Shrinks the cover away after a pause; `done` runs when it is gone.
  void Uncover(std::function<void()> done);
  void HideBackButton();
};

class LoadNetAsset : public NetAssetLoader {
 public:
  static constexpr const char* kTypeName = "LoadNetAsset";
  static void Describe(Schema<LoadNetAsset>& s);
  std::string downloadDataUrl, crc;
  void Start() override;
  void CreateScenesObjects(Bundle& bundle);

 protected:
  void BundleReady(std::shared_ptr<Bundle> bundle, bool local) override;
};

// Keeps its bundle open for the scene's controller.
class LoadNetAsset_GetBundle : public NetAssetLoader {
 public:
  static constexpr const char* kTypeName = "LoadNetAsset_GetBundle";
  static void Describe(Schema<LoadNetAsset_GetBundle>& s);
  std::string downloadDataUrl, crc;
  std::shared_ptr<Bundle> GetAssetBundle() const { return _bundle; }
  void Awake() override;
  void Start() override;
  void WhiteBg_FadeOut();

 protected:
  void BundleReady(std::shared_ptr<Bundle> bundle, bool local) override;

 private:
  std::shared_ptr<Bundle> _bundle;
};

// Loads the bundles of a zip package one after another from its unpacked folder.
class LoadNetAsset_ForZip : public NetAssetLoader {
 public:
  static constexpr const char* kTypeName = "LoadNetAsset_ForZip";
  static void Describe(Schema<LoadNetAsset_ForZip>& s);
  std::vector<std::string> localDataBundles;
  std::vector<std::shared_ptr<Bundle>> bundleList;
  bool keepBundles = false;  // the GetBundleForZip variant keeps them and gathers templates only

  std::shared_ptr<Bundle> GetNetData_AssetBundle(const std::string& bundle_name) const;
  void Start() override;
  Routine GetAssetBundleForZip();
  void Error_GoBackToHome() { Back(); }

 protected:
  void BundleReady(std::shared_ptr<Bundle>, bool) override {}
  void Finish();
};

class LoadNetAsset_GetBundleForZip : public LoadNetAsset_ForZip {
 public:
  static constexpr const char* kTypeName = "LoadNetAsset_GetBundleForZip";
  static void Describe(Schema<LoadNetAsset_GetBundleForZip>& s);
  LoadNetAsset_GetBundleForZip() { keepBundles = true; }
  void Awake() override;
  std::shared_ptr<Bundle> GetAssetBundle(const std::string& bundle_name) const {
    return GetNetData_AssetBundle(bundle_name);
  }
};

// Gives one object its sprite by name once the scene's loader is done.
class SetNetSprite : public Component {
 public:
  static constexpr const char* kTypeName = "SetNetSprite";
  static void Describe(Schema<SetNetSprite>& s);
  std::string sprite_name, changeSpriteNameForColorGray;
  bool needInitDisable = false;
  float tiled_width = 0, tiled_height = 0;
  void Awake() override;
  void OnDisable() override;
  void LoadedNetSprite();

 private:
  Ref<NetAssetLoader> loadNetAsset;
  uint64_t subscription_ = 0;
};

// What plays a downloaded animation clip; the animation player of a family implements it.
class NetAnimationPlayer {
 public:
  virtual void PlayNetClip(const TextAsset& clip, float speed) = 0;

 protected:
  ~NetAnimationPlayer() = default;
};

class SetNetAnimation : public Component {
 public:
  static constexpr const char* kTypeName = "SetNetAnimation";
  static void Describe(Schema<SetNetAnimation>& s);
  std::string animationClipName;
  bool needInitDisable = false;
  void Awake() override;
  void OnDisable() override;
  void LoadedNetAnimation();

 private:
  Ref<NetAssetLoader> loadNetAsset;
  uint64_t subscription_ = 0;
};

class SetNetAudio : public Component {
 public:
  static constexpr const char* kTypeName = "SetNetAudio";
  static void Describe(Schema<SetNetAudio>&) {}
};

void RegisterAssetLoaders(Registry& registry);

}  // namespace wg::content
