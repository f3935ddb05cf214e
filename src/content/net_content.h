#pragma once
// What every screen that makes downloaded content present shares: the three sources of a bundle (a copy
// inside the app, the engine's cache, the content server), the network probe, the dialogs with their way out,
// the parent gate, and the hand-over memory. The loading scenes add the bar, dots and lights (LoadingScreen);
// the asset loaders add their cover and lists (net_asset.h).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/kit/routes.h"
#include "engine/assets/bundle.h"
#include "engine/audio/audio.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg::net {
struct Response;
}

namespace wg::content {

// The hand-over that the last scene built from downloaded content opened with, so that backing out of a
// loading scene into that scene brings its own content back rather than the next scene's. Only the last one
// counts: a scene of the same name from an earlier visit may have shown another category.
class HandOverMemory {
 public:
  static void Remember(const std::string& scene) {
    scene_ = scene;
    last_ = core::Routes::Current();
  }
  static bool RestoreFor(const std::string& scene);
  static void Clear() { scene_.reset(); }

 private:
  inline static std::optional<std::string> scene_;
  inline static core::ContentRoute last_;
};

// A zip package as it may arrive and unpack: many times the largest the content build makes
// (docs/content-limits.md gives the figures), and far from what a disk or a main-thread unpack would notice.
inline constexpr uint64_t kMaxPackageBytes = 16ull << 20;

// A name from downloaded data used as one file name: no folders, nothing that leaves where it is put.
bool PlainFileName(const std::string& name);

class NetContent : public Component {
 public:
  // How a bundle is made present when neither the app nor the cache has it.
  struct Road {
    bool probe = true;           // GET the probe; else ask the host whether it is connected
    bool errorBox = true;        // show the probe's error text before the network-failure box
    bool askCellular = true;     // ask before a download off Wi-Fi
    bool localExtension = true;  // the copy inside the app carries the engine's bundle extension
  };

  // The voice that asks for the network settings, shared by every loading screen so that it never doubles.
  inline static audio::Voice ac;
  int iVersion = 1;
  float currentDownloadProgress = 0;
  float readyPause = 0;  // seconds between a finished download and BundleReady

  virtual void Back();  // "Home"
  // A faded change to `scene` as soon as the fade takes a request (not while a scene is still being opened).
  void LeaveTo(const std::string& scene);
  void ForParentsClick_OpenAppSetting();

 protected:
  // Makes the bundle at `url` present, then calls BundleReady (or leaves through a dialog).
  Routine DownloadAndCache1(std::string url, std::string crc, Road road);
  Routine DownloadAndCache2(std::string url, std::string crc);
  // Takes the bundle's address and CRC from the hand-over into `url` and `crc`, then makes it present on
  // `road`.
  void DownloadHandedOver(std::string& url, std::string& crc, Road road);
  virtual void BundleReady(std::shared_ptr<Bundle> bundle, bool local) = 0;
  virtual void LoadingProcess(float /*value*/) {}
  virtual void DownloadEnded() {}
  // A download that cannot be asked for (`noCrc`) or that failed; by default a failure asks to try again.
  virtual void DownloadFailed(bool noCrc);

  // No network. With the settings button any other button tries again here, or with `leaveOnOther` goes
  // "Home"; then the settings button's gate goes "Home" too before the settings page opens.
  void ShowNetworkFailure(const std::string& errorText, bool errorBox, bool leaveOnOther = false);
  void ShowRetry(const std::string& message = "");
  void ShowMessage(const std::string& title, const std::string& message, const std::string& button,
                   bool localise);
  void CheckNetWiFiStatus(const std::string& url, const std::string& crc);
  // The question before a download off Wi-Fi: yes calls `proceed` (only while this component lives), any
  // other answer leaves.
  void AskViaCellular(std::function<void()> proceed);
  // Sends the network probe, with its own time limit; answers the request's id.
  uint64_t StartProbe(double timeoutSeconds);
  // The parent gate; `leaveFirst` goes "Home" before the settings page opens.
  void ParentGate(bool leaveFirst);
  std::string Text(const std::string& key);

 private:
  Routine Leave(std::string scene);
};

// What every loading screen shows: the bar (its fill drawn by width), the dots, the three lights and the
// icons. The component that shows them runs the dots.
struct LoadingLights {
  static constexpr float kDotSeconds = 0.5f;

  Ref<Object> dots, barBlock, waitIcon, finishIcon, redLight, yellowLight, greenLight;
  float barWidth = 1;  // the fill's width at progress 1, in its own units
  bool isFinish = false;

  template <class T>
  static void DescribeLights(Schema<T>& s) {
    s.Field("dots", &T::dots);
    s.Field("barBlock", &T::barBlock);
    s.Field("waitIcon", &T::waitIcon);
    s.Field("finishIcon", &T::finishIcon);
    s.Field("redLight", &T::redLight);
    s.Field("yellowLight", &T::yellowLight);
    s.Field("greenLight", &T::greenLight);
    s.Field("barWidth", &T::barWidth);
  }
  // Red and waiting.
  void ResetLights();
  // The fill at `value` from 0 to 1; at 1 the red light gives way to the yellow one.
  void ShowProgress(float value);
  // The dots come on one by one and go out together, until the loading is finished; `holdFull` keeps them
  // all on for one more beat.
  Routine AnimateDots(bool holdFull);
};

// A loading scene's screen.
class LoadingScreen : public NetContent, public LoadingLights {
 public:
  void LoadingProcess(float value) override { ShowProgress(value); }
  Routine Dots_Anim() { return AnimateDots(false); }
  void ShowFinished();

 protected:
  template <class T>
  static void DescribeScreen(Schema<T>& s) {
    DescribeLights(s);
    s.Handler("Back", &T::Back);
    s.Handler("ForParentsClick_OpenAppSetting", &T::ForParentsClick_OpenAppSetting);
  }
  void StartScreen();
  void DownloadEnded() override { isFinish = true; }
  // A package fetched into `file`, never held whole in memory, while the bar shows how far it is: start it,
  // wait a step while FileArriving(), then take its answer. The screen's end cancels it.
  void StartFileDownload(const std::string& url, const std::string& file);
  bool FileArriving();
  std::optional<net::Response> TakeFileDownload();
  void OnDestroy() override;

 private:
  uint64_t fileRequest_ = 0;
};

// "NetLoading": makes one bundle present, then opens the next scene.
class NetLoading_Control : public LoadingScreen {
 public:
  static constexpr const char* kTypeName = "NetLoading_Control";
  static void Describe(Schema<NetLoading_Control>& s);
  static constexpr float kFullBarPause = 0.3f;  // the full bar shows a moment before the done lights
  std::string downloadDataUrl, crc;
  NetLoading_Control() { readyPause = kFullBarPause; }

  void Start() override;
  void ReadNetCrcData();
  void GoToNextScene();

 protected:
  void BundleReady(std::shared_ptr<Bundle> bundle, bool local) override;
};

// The loading scenes' back button: to the previous scene, with the hand-over it was opened with.
class NetLoading_BackBtn : public Component {
 public:
  static constexpr const char* kTypeName = "NetLoading_BackBtn";
  static void Describe(Schema<NetLoading_BackBtn>& s);
  void Back();
};

// "NetLoading_Zip": makes a zip package of bundles present under the data folder, then opens the next scene.
class NetLoading_Zip : public LoadingScreen {
 public:
  static constexpr const char* kTypeName = "NetLoading_Zip";
  static void Describe(Schema<NetLoading_Zip>& s);
  std::string zipFolder, downloadZipUrl;

  void Start() override;
  void ReadNetCrcData();
  // The parent gate; the right answer goes "Home" before the settings page opens.
  void ForParentsClick_OpenAppSetting() { ParentGate(true); }
  Routine DownloadFile1();
  Routine DownloadFile2();
  static std::optional<uint32_t> Checksum_Zip(const std::string& file);
  void GetLocalAssetBundle();
  void GoToNextScene();

 protected:
  void BundleReady(std::shared_ptr<Bundle>, bool) override {}

 private:
  void Fail(const std::string& why);
};

void RegisterLoadingScenes(Registry& registry);

}  // namespace wg::content
