#pragma once
// The apps map: a road of trucks, one a sample app of the maker, swiped sideways; a tap on a truck opens its
// store page behind the parent gate. The map comes from the apps-map bundle: a copy inside the app, the
// engine's cache, or a download named by the apps-map configuration. The loading scene makes the bundle
// present and opens the map; with no configuration, no CRC, no network or a failed download both fall back
// to the copy inside the app. The new-app button is made from a bundle of its own by the same steps.
#include <memory>
#include <string>
#include <vector>

#include "content/net_content.h"
#include "engine/assets/bundle.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg::promo {

// An object made from a template of the bundle under `parent`, named after it, its pictures from the bundle
// too; a missing or malformed template is logged and makes nothing.
Object* MakeFromBundle(Scene& scene, Bundle& bundle, const std::string& name, Object* parent);

// The steps shared by the three loaders: copy inside the app, cache, network probe, then the content layer's
// download; whatever fails falls back to the copy inside the app.
class AppsBundleLoader : public content::NetContent {
 public:
  static constexpr double kProbeSeconds = 10;

  std::string crc, downloadDataUrl, local_downloadDataUrl;

  Routine DownloadAndCache1();
  // Makes the bundle that a configuration names present: its version text, CRC text and address.
  void Load(const std::string& version, const std::string& netCrc, const std::string& url);
  // The copy inside the app named after `address`'s file name, then UseLocal; none: false.
  bool GetLocalBundle(const std::string& address);

 protected:
  template <class T>
  static void DescribeLoader(Schema<T>& s);
  // The map and the new-app button are built from the bundle wherever it came from; the loading scene
  // only makes it present.
  virtual void CreateScenesObjects(Bundle& /*bundle*/) {}
  virtual void UseBuiltIn(const std::shared_ptr<Bundle>& bundle) { Use(bundle); }
  virtual void UseDownload(const std::shared_ptr<Bundle>& bundle) { Use(bundle); }
  // The copy inside the app named by `local_downloadDataUrl`.
  virtual void GetLocalAssetBundle();
  void BundleReady(std::shared_ptr<Bundle> bundle, bool local) override;
  void DownloadFailed(bool) override { GetLocalAssetBundle(); }
  Object* MakeFromBundle(Bundle& bundle, const std::string& name, Object* parent) {
    return promo::MakeFromBundle(GetScene(), bundle, name, parent);
  }
  static std::string BuiltInUrl(Engine& engine, const std::string& name);

 private:
  void Use(const std::shared_ptr<Bundle>& bundle);
};

class AppsMapNet_Loading : public AppsBundleLoader, public content::LoadingLights {
 public:
  static constexpr const char* kTypeName = "AppsMapNet_Loading";
  static void Describe(Schema<AppsMapNet_Loading>& s);
  static constexpr float kFinishSeconds = 0.3f;

  std::string mapScene = "AppsMapNet";

  void Start() override;
  void ReadNetCrcData();
  Routine Dots_Anim() { return AnimateDots(true); }
  void GoToAppMap();
  void GetLocalAssetBundle() override;
  void LoadingProcess(float value) override { ShowProgress(value); }

 protected:
  void UseBuiltIn(const std::shared_ptr<Bundle>& bundle) override;
  void UseDownload(const std::shared_ptr<Bundle>& bundle) override;
  void DownloadEnded() override { isFinish = true; }

 private:
  Routine Finish();
  void ShowDone();
  bool leaving_ = false;
};

class AppsMapNet_SceneControl;

class AppsMapNet_LoadNetData : public AppsBundleLoader {
 public:
  static constexpr const char* kTypeName = "AppsMapNet_LoadNetData";
  static void Describe(Schema<AppsMapNet_LoadNetData>& s);
  static constexpr float kCatDrop = 6;
  static constexpr float kDefaultBorder = -8;

  Ref<Object> catObject, mapBgInsertPos;
  bool built = false;

  void Start() override;
  void ReadNetCrcData();
  void CatMoveIn();
  void CatMoveOut();
  void CreateScenesObjects(Bundle& bundle) override;
};

class AppsMapNet_SceneControl : public Component {
 public:
  static constexpr const char* kTypeName = "AppsMapNet_SceneControl";
  static void Describe(Schema<AppsMapNet_SceneControl>& s);
  static constexpr float kMaxSwipeStep = 10;  // window pixels a frame
  static constexpr float kOwnTruckSeconds = 1.5f, kTruckSeconds = 5;

  Ref<Object> bgTS;
  float offsetSpeed = 0.02f;
  float leftDistance = 0, rightDistance = -8;
  std::vector<Ref<Object>> trucks;
  int truckId = -1;

  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;
  void On_Swipe(const Finger& finger);
  void TruckShake();
  void ShowMoreApps();
  void ForParentsClick(const std::string& targetUrl);
  void GoToHome();

 private:
  uint64_t moveKey_ = 0;
};

class AppsMapNet_Button : public Component {
 public:
  static constexpr const char* kTypeName = "AppsMapNet_Button";
  static void Describe(Schema<AppsMapNet_Button>& s);
  static constexpr float kPressScale = 0.9f, kPressSeconds = 0.1f;
  static constexpr float kShakeScale = 1.2f, kShakeSeconds = 1;
  static constexpr int kShakePasses = 4;

  std::string appIdIpad, appIdIphone;
  float delayScale = 0;
  float swipeDistance = 0;
  glm::vec2 fingerPosi{0, 0};

  void OnEnable() override;
  void OnDisable() override;
  void OnTocuchDown(const Finger& finger);
  void On_SwipeEnd(const Swipe& swipe);
  void OnTouchUp(const Finger& finger);
  bool CheckCollider(const Finger& finger);
  void OnClick();
  void ReturnSize();
  void ShowMoreApps();
  void ForParentsClick(bool needParents);
  void ForParentsClick(const std::string& targetUrl, bool needParents);
  void ScaleInOut();

 private:
  uint64_t downKey_ = 0, swipeKey_ = 0, upKey_ = 0;
};

// The one way back of the map scenes. On a phone-shaped screen `phoneSceneName` is taken when it is set.
class AppsMapBackBtn : public Component {
 public:
  static constexpr const char* kTypeName = "AppsMapBackBtn";
  static void Describe(Schema<AppsMapBackBtn>& s);
  std::string goToSceneName = "Home";
  std::string phoneSceneName;
  bool leaving = false;
  void GoToHome();
};

class NewApp_Loading : public AppsBundleLoader {
 public:
  static constexpr const char* kTypeName = "NewApp_Loading";
  static void Describe(Schema<NewApp_Loading>& s);
  static constexpr float kStartDelay = 2;
  static constexpr float kSlideSeconds = 1;

  bool btnCanClick = false;
  float slideDistance = 5;  // from the left, in the scene's units

  void Start() override;
  void ReadNetCrcData();
  void CreateScenesObjects(Bundle& bundle) override;
  void NewAppBtnMoveIn(Object& button);
  void NewAppBtn_Click(const std::string& appstroeID);

 protected:
  // A CRC of 0 names no bundle: no button, not even from a copy inside the app.
  void DownloadFailed(bool noCrc) override {
    if (!noCrc) GetLocalAssetBundle();
  }
};

class NewAppBtn : public Component {
 public:
  static constexpr const char* kTypeName = "NewAppBtn";
  static void Describe(Schema<NewAppBtn>& s);
  std::string appstroeID;
  Ref<NewApp_Loading> newAppControl;
  void Start() override;
  void Click();
};

}  // namespace wg::promo
