/*
 * Finds or fetches the content a scene needs, shows the progress and moves on to that scene.
 * DownloadHandedOver reads the hand-over, DownloadAndCache1 tries the app's own copy, then the
 * cache, then the network, and DownloadAndCache2 loads by CRC; the bundle reaches the subclass
 * through BundleReady. NetLoading_Zip takes a separate road with one archive, which it downloads,
 * checks, unpacks and checks again. Waits are routines started on the component, and dialog
 * callbacks hold a Ref that they test, because the scene may be gone when the answer comes. The
 * hand-over itself lives in static fields shared by all these scenes.
 */
#include "content/net_content.h"

#include <utility>

#include "content/zip_helper.h"
#include "core/bridges.h"
#include "core/game_manager.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/routes.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/net/http.h"
#include "engine/render/sprite.h"

namespace wg::content {
namespace fs = std::filesystem;
using core::GameUtility;
using core::GlobalVariable;
using core::GlobalVariable_Flashcard;
using core::TovanixIOSUntil;

namespace {

constexpr float kAfterLoadSeconds = 0.5f;
// At most 512 entries, 16 MiB for one entry (16 << 20 = 16,777,216 bytes) and 32 MiB in all, so
// two entries of full size already use up the total.
constexpr zip::UnpackLimits kPackageUnpackLimits{
    .maxEntries = 512, .maxEntryBytes = 16ull << 20, .maxTotalBytes = 32ull << 20};
// How long the probe may take before DownloadAndCache1 treats the network as failed.
constexpr double kProbeSeconds = 15;

// "a/b/c" gives "c", and a text without a slash comes back whole. A url ending in a slash gives an
// empty name, which PlainFileName refuses, so no local copy is tried.
std::string LastComponent(const std::string& url) {
  size_t slash = url.find_last_of('/');
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace

// ---- hand-over

bool HandOverMemory::RestoreFor(const std::string& scene) {
  // Only one hand-over is remembered, so it is put back only for the scene it was stored under;
  // for another scene the current one stays in force.
  if (scene_ != scene) return false;
  core::Routes::HandOver(last_);
  return true;
}

// Accepts a single file name and no path: "a.zip" passes, while "a/b", "..", an empty name and
// anything over 200 bytes do not.
bool PlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 200) return false;
  // The length of 4 brings the NUL character into the set; without it the string would end before
  // the NUL, and a name with one inside would pass.
  return name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

// ---- shared road of a bundle

std::string NetContent::Text(const std::string& key) {
  return GameUtility::LocalizedString(GetEngine(), key);
}

void NetContent::Back() {
  LeaveTo("Home");
}

void NetContent::LeaveTo(const std::string& scene) {
  GetEngine().StartRoutine(*this, Leave(scene));
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle after the first wait.
Routine NetContent::Leave(std::string scene) {
  // A request made while the fade is still opening this scene would be dropped.
  Ref<core::GameEnvironment> fade(core::GameEnvironment::Instance(GetEngine()));
  // Passes at once when there is no fade object, or when it has gone away meanwhile.
  co_await Until([fade] {
    return !fade || (fade->GetPhase() != core::GameEnvironment::Phase::Loading &&
                     fade->GetPhase() != core::GameEnvironment::Phase::FadingOut);
  });
  GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), scene, true);
}

// Any answer to this dialog leads back, so showing it ends the visit to the scene. With localise,
// title and button are keys to look up, while the message is shown as given.
void NetContent::ShowMessage(const std::string& title, const std::string& message, const std::string& button,
                             bool localise) {
  Dialog dialog;
  // An empty title stays empty and is not looked up as a key.
  dialog.title = localise && !title.empty() ? Text(title) : title;
  dialog.message = message;
  dialog.buttons = {localise ? Text(button) : button};
  Ref<NetContent> self(this);
  dialog.done = [self](int, const std::string&) {
    if (self) self->Back();
  };
  GetEngine().Platform().Show(std::move(dialog));
}

void NetContent::ShowRetry(const std::string& message) {
  ShowMessage("PleaseTryAgain", message, "OK1", true);
}

void NetContent::ShowNetworkFailure(const std::string& errorText, bool errorBox, bool leaveOnOther) {
  Engine& engine = GetEngine();
  // The raw error text gets a box of its own ahead of the general dialog below.
  if (errorBox) ShowMessage("", errorText, "OK1", true);
  Ref<NetContent> self(this);
  Dialog dialog;
  dialog.title = Text("NetWorkFailed");
  // From system version 10 on, the dialog also offers the settings; below that its single button
  // leads back.
  if (TovanixIOSUntil::IOSSystemVersion(engine) >= 10) {
    // The spoken hint is for a device without a connection, and it is not started again while it
    // still plays.
    if (!TovanixIOSUntil::ConnectedToNetwork(engine) && !(ac && engine.Sound().IsPlaying(ac))) {
      audio::Clip clip = engine.Assets().LoadClip("Sounds/NetworkSettings");
      if (clip) ac = engine.Sound().Play(clip, {.bus = audio::Bus::Voice});
    }
    dialog.buttons = {Text("OK1"), Text("NetWorkSettings")};
    dialog.done = [self, leaveOnOther](int button, const std::string&) {
      if (!self) return;
      // Buttons count from 0 in the order listed above: 0 is OK, 1 opens the parent gate.
      if (button == 1)
        self->ParentGate(leaveOnOther);
      else if (leaveOnOther)
        self->Back();
      else
        self->GetEngine().LoadScene(self->GetScene().Name());  // a new attempt with the same hand-over
    };
  } else {
    dialog.buttons = {Text("OK1")};
    dialog.done = [self](int, const std::string&) {
      if (self) self->Back();
    };
  }
  engine.Platform().Show(std::move(dialog));
}

void NetContent::ParentGate(bool leaveFirst) {
  Ref<NetContent> self(this);
  core::ParentGate::Ask(GetEngine(), core::ParentGate::Form::Localised, [self, leaveFirst] {
    if (!self) return;
    // Back only starts the leaving routine, so the settings are still opened within this same
    // callback.
    if (leaveFirst) self->Back();
    TovanixIOSUntil::OpenAppSetting();
  });
}

void NetContent::ForParentsClick_OpenAppSetting() {
  ParentGate(false);
}

void NetContent::CheckNetWiFiStatus(const std::string& url, const std::string& crc) {
  if (TovanixIOSUntil::IsViaWiFi(GetEngine())) {
    GetEngine().StartRoutine(*this, DownloadAndCache2(url, crc));
    return;
  }
  // The lambda captures a bare this, which is valid only because AskViaCellular tests its own Ref
  // before it calls proceed. The url and CRC are copied, since the answer comes later.
  AskViaCellular([this, url, crc] { GetEngine().StartRoutine(*this, DownloadAndCache2(url, crc)); });
}

void NetContent::AskViaCellular(std::function<void()> proceed) {
  Dialog dialog;
  dialog.message = Text("AskViaCellular");
  dialog.buttons = {Text("AskViaCellular_No"), Text("AskViaCellular_Yes")};
  Ref<NetContent> self(this);
  dialog.done = [self, proceed = std::move(proceed)](int button, const std::string&) {
    if (!self) return;
    // Button 1 is Yes; any other answer leads back without a download.
    if (button == 1)
      proceed();
    else
      self->Back();
  };
  GetEngine().Platform().Show(std::move(dialog));
}

// Returns at once with the request's id; the caller waits for Done and then takes the response.
uint64_t NetContent::StartProbe(double timeoutSeconds) {
  net::Request probe;
  probe.url = GlobalVariable::test_network_url;
  probe.timeoutSeconds = timeoutSeconds;
  return GetEngine().Requests().Start(probe);
}

// url and crc refer to the caller's members, which are filled here; the routine works on copies of
// its own.
void NetContent::DownloadHandedOver(std::string& url, std::string& crc, Road road) {
  crc = GlobalVariable_Flashcard::NetLoading_Crc;
  url = GlobalVariable_Flashcard::NetLoading_DownloadDataUrl;
  GetEngine().StartRoutine(*this, DownloadAndCache1(url, crc, road));
}

// Ends in one of three ways: BundleReady with the app's own copy, a start of DownloadAndCache2, or
// a failure dialog.
Routine NetContent::DownloadAndCache1(std::string url, std::string crc, Road road) {
  Engine& engine = GetEngine();
  BundleCache& cache = engine.Bundles();
  std::string file = LastComponent(url);
  log::Trace("check local has bundle ?");
  log::Trace("filename:" + file);
  // The copy inside the app, loaded through the cache under the scene's version and without a CRC.
  fs::path local = engine.Config().builtinRoot / "Bundles" / (road.localExtension ? file + ".bundle" : file);
  std::error_code ec;
  std::string localUrl = "file://" + fs::absolute(local, ec).lexically_normal().string();
  if (PlainFileName(file) && fs::is_regular_file(local, ec)) {
    BundleCache::LoadId id = cache.Load(localUrl, iVersion);
    co_await Until([&cache, id] { return cache.Done(id); });
    std::shared_ptr<Bundle> bundle = cache.Result(id);
    cache.Release(id);
    // A local file that does not load is no failure: the road goes on to the cache and then the
    // network.
    if (bundle) {
      log::Trace("load local bundle1: " + localUrl);
      BundleReady(bundle, true);
      co_return;
    }
    log::Trace("local bundle not found2: " + localUrl);
  } else {
    log::Trace("local bundle not found1: " + localUrl);
  }
  // Asked for the url and version together. A cached bundle needs neither the probe nor the
  // question about cellular data.
  if (cache.IsCached(url, iVersion)) {
    log::Trace("have cache");
    engine.StartRoutine(*this, DownloadAndCache2(url, crc));
    co_return;
  }
  log::Trace("no cache");
  if (road.probe) {
    net::RequestId id = StartProbe(kProbeSeconds);
    net::Http* http = &engine.Requests();
    co_await Until([http, id] { return http->Done(id); });
    std::optional<net::Response> response = http->Take(id);
    // Any answer shows that the network can be reached, so the status is only logged; an error
    // page counts as connected too.
    if (!response || !response->answered) {
      log::Info("network connect fail");
      ShowNetworkFailure(response ? response->error : "no answer", road.errorBox);
      co_return;
    }
    log::Trace("network can connect, status " + std::to_string(response->status));
  } else if (!TovanixIOSUntil::ConnectedToNetwork(engine)) {
    log::Info("network connect fail");
    ShowNetworkFailure("", false);
    co_return;
  }
  co_await Seconds(0);
  if (road.askCellular)
    CheckNetWiFiStatus(url, crc);
  else
    engine.StartRoutine(*this, DownloadAndCache2(url, crc));
}

Routine NetContent::DownloadAndCache2(std::string url, std::string crc) {
  BundleCache& cache = GetEngine().Bundles();
  co_await Until([&cache] { return cache.Ready(); });
  uint32_t number = ParseCrc(crc);
  // A CRC of 0 counts as none: nothing is loaded, and DownloadFailed(true) takes the place of
  // BundleReady.
  if (number == 0) {
    log::Warn("Level Detail Data CRC is 0");
    DownloadFailed(true);
    co_await Seconds(kAfterLoadSeconds);
    co_return;
  }
  log::Trace("iCrc:" + std::to_string(number) + " downloadDataUrl:" + url);
  BundleCache::LoadId id = cache.Load(url, iVersion, number);
  // Polls once per step, so the bar moves while the load goes on in the cache.
  while (!cache.Done(id)) {
    currentDownloadProgress = cache.Progress(id);
    LoadingProcess(currentDownloadProgress);
    co_await Steps(1);
  }
  // Called on success and failure alike, before the result is looked at.
  DownloadEnded();
  // Error and result are both read before Release gives up the id.
  std::string error = cache.Error(id);
  std::shared_ptr<Bundle> bundle = cache.Result(id);
  cache.Release(id);
  if (!error.empty() || !bundle) {
    log::Warn("WWW download had an error:" + error);
    DownloadFailed(false);
    co_return;
  }
  // The loop can end before any poll has seen 1, so the full bar is set here.
  currentDownloadProgress = 1;
  LoadingProcess(1);
  // Lets the full bar be seen before BundleReady moves on; a pause of 0 hands over at once.
  if (readyPause > 0) {
    float pause = readyPause;
    co_await Seconds(pause);
  }
  BundleReady(bundle, false);
}

void NetContent::DownloadFailed(bool noCrc) {
  // A missing CRC passes without a dialog; a failed load tells the child and leads back.
  if (!noCrc) ShowRetry();
}

// ---- the loading screen

void LoadingLights::ResetLights() {
  // Each part is optional, so a scene may leave some of them out.
  for (Ref<Object>* o : {&finishIcon, &yellowLight, &greenLight})
    if (*o) (*o)->SetActive(false);
  if (redLight) redLight->SetActive(true);
  if (waitIcon) waitIcon->SetActive(true);
}

void LoadingLights::ShowProgress(float value) {
  Sprite* bar = barBlock ? barBlock->Get<Sprite>() : nullptr;
  // Written as !(value >= 0) so that NaN is refused as well; a value outside 0 to 1 leaves the bar
  // as it was.
  if (!bar || value > 1 || !(value >= 0)) return;
  // The fill is a sliced picture: below its own height it is drawn as a round dot, and not at all at 0.
  float height = bar->size.y > 0 ? bar->size.y : bar->DrawSize(100).y;
  barBlock->SetActive(value > 0);
  // With a barWidth of 400 and a height of 20, 0.5 gives a width of 200, while 0.01 would give 4
  // and is raised to 20.
  bar->size = {std::max(value * barWidth, height), height};
  // Only an exactly full bar turns red to yellow; ShowFinished later turns yellow to green.
  if (value == 1) {
    if (redLight) redLight->SetActive(false);
    if (yellowLight) yellowLight->SetActive(true);
  }
}

Routine LoadingLights::AnimateDots(bool holdFull) {
  // isFinish is read only between rounds, so a round under way is completed, while dots is tested
  // again after each wait because the object may be gone. With three dots a round takes four
  // pauses, or five with holdFull.
  while (!isFinish && dots) {
    for (size_t i = 0; dots && i < dots->ChildCount(); ++i) {
      dots->Child(i)->SetActive(true);
      co_await Seconds(kDotSeconds);
    }
    if (holdFull) co_await Seconds(kDotSeconds);
    for (size_t i = 0; dots && i < dots->ChildCount(); ++i) dots->Child(i)->SetActive(false);
    co_await Seconds(kDotSeconds);
  }
}

// ---- the loading scenes

void LoadingScreen::StartScreen() {
  // Set first, because the cache is asked for this version; a subclass calls StartScreen before it
  // requests a bundle.
  iVersion = GlobalVariable_Flashcard::NetLoading_iVersion;
  LoadingProcess(0);
  ResetLights();
  GetEngine().StartRoutine(*this, Dots_Anim());
}

void LoadingScreen::StartFileDownload(const std::string& url, const std::string& file) {
  net::Request request;
  request.url = url;
  // Ten minutes for the whole package, which is written to the file and may not exceed
  // kMaxPackageBytes. fileRequest_ holds one id, so one download runs at a time.
  request.timeoutSeconds = 600;
  request.saveTo = file;
  request.maxBytes = kMaxPackageBytes;
  fileRequest_ = GetEngine().Requests().Start(request);
}

// Drives the caller's wait loop: true while the download runs, moving the bar as it is asked. The
// response is left for TakeFileDownload.
bool LoadingScreen::FileArriving() {
  net::Http& http = GetEngine().Requests();
  if (http.Done(fileRequest_)) return false;
  currentDownloadProgress = http.Progress(fileRequest_);
  LoadingProcess(currentDownloadProgress);
  return true;
}

std::optional<net::Response> LoadingScreen::TakeFileDownload() {
  // The id is cleared as the response is taken, so OnDestroy does not cancel a request that is
  // already done.
  return GetEngine().Requests().Take(std::exchange(fileRequest_, 0));
}

void LoadingScreen::OnDestroy() {
  if (fileRequest_) GetEngine().Requests().Cancel(fileRequest_);
}

void LoadingScreen::ShowFinished() {
  // The full value is passed on first and the lights are set after it, so the end state is green
  // whatever the progress display did to them.
  LoadingProcess(1);
  if (finishIcon) finishIcon->SetActive(true);
  if (waitIcon) waitIcon->SetActive(false);
  if (yellowLight) yellowLight->SetActive(false);
  if (greenLight) greenLight->SetActive(true);
}

// ---- NetLoading

void NetLoading_Control::Describe(Schema<NetLoading_Control>& s) {
  DescribeScreen(s);
  s.Handler("GoToNextScene", &NetLoading_Control::GoToNextScene);
}

void NetLoading_Control::Start() {
  StartScreen();
  ReadNetCrcData();
}

void NetLoading_Control::ReadNetCrcData() {
  DownloadHandedOver(downloadDataUrl, crc, Road{});
}

void NetLoading_Control::BundleReady(std::shared_ptr<Bundle> bundle, bool) {
  bundle->Unload();  // it stays in the cache; the next scene's loader opens it again
  // Lets the dots stop after their current round.
  isFinish = true;
  ShowFinished();
  GoToNextScene();
}

void NetLoading_Control::GoToNextScene() {
  log::Trace("... GoToNextScene ...");
  LeaveTo(GlobalVariable_Flashcard::NetLoading_NextScene);
}

void NetLoading_BackBtn::Describe(Schema<NetLoading_BackBtn>& s) {
  s.Handler("Back", &NetLoading_BackBtn::Back);
}

void NetLoading_BackBtn::Back() {
  // Copied first, because restoring the hand-over may replace the static field it comes from. The
  // restore precedes the change of scene, so the previous scene's loader reads its own hand-over
  // again.
  std::string previous = GlobalVariable_Flashcard::NetLoading_PrevScene;
  HandOverMemory::RestoreFor(previous);
  GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), previous, true);
}

// ---- NetLoading_Zip

namespace {

// Writes each entry and the result to the log, and accepts only what lies in the package's own folder.
class PackageUnzipLog : public ZipWrapper::UnzipCallback {
 public:
  // The added slash makes the prefix match a whole folder name: for "ab", "ab/x" is accepted and
  // "abc/x" is refused.
  explicit PackageUnzipLog(std::string folder) : folder_(std::move(folder) + "/") {}
  bool OnPreUnzip(const zip::Entry& entry) override {
    log::Trace("unzip " + entry.name + (entry.isFile ? " (file)" : " (folder)"));
    return entry.name.starts_with(folder_);
  }
  void OnPostUnzip(const zip::Entry& entry) override { log::Trace("unzipped " + entry.name); }
  void OnFinished(bool result) override {
    log::Trace(std::string("unzip finished: ") + (result ? "ok" : "failed"));
  }

 private:
  std::string folder_;
};

// Every file of an unpacked package is a bundle that opens and is whole; the names of the hand-over are
// among them. A package is checked so before it is recorded as present, so that a bad one never reaches a
// scene. False with the first fault.
bool PackageWhole(const fs::path& folder, const std::string& bundles, std::string& why) {
  std::error_code ec;
  size_t files = 0;
  // A folder that cannot be opened gives an empty loop and sets ec, which is reported below as "no
  // bundles".
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
    if (entry.is_directory()) continue;
    std::string error;
    // An entry that is neither a folder nor a regular file gets no bundle and fails as "not a
    // file".
    std::shared_ptr<Bundle> bundle = entry.is_regular_file() ? Bundle::Open(entry.path(), error) : nullptr;
    if (!bundle || !bundle->CheckWhole(error)) {
      why = entry.path().filename().string() + ": " + (error.empty() ? "not a file" : error);
      return false;
    }
    ++files;
  }
  if (ec || files == 0) {
    why = "no bundles";
    return false;
  }
  size_t start = 0;
  // For "a|b" the first pass finds the bar at 1 and checks "a", the second finds none, checks "b"
  // and ends the loop. An empty list skips the loop; an empty part, as in "a|", is refused as a
  // name.
  for (size_t bar = 0; bar != std::string::npos && !bundles.empty(); start = bar + 1) {
    bar = bundles.find('|', start);
    std::string name = bundles.substr(start, bar == std::string::npos ? bar : bar - start);
    if (!PlainFileName(name) || !fs::is_regular_file(folder / name, ec)) {
      why = "no bundle " + name;
      return false;
    }
  }
  return true;
}

}  // namespace

void NetLoading_Zip::Describe(Schema<NetLoading_Zip>& s) {
  DescribeScreen(s);
  s.Handler("GoToNextScene", &NetLoading_Zip::GoToNextScene);
}

void NetLoading_Zip::Start() {
  StartScreen();
  ReadNetCrcData();
}

void NetLoading_Zip::ReadNetCrcData() {
  // This one name serves as the key of the present record, the name of the archive and the folder
  // expected inside it.
  zipFolder = GlobalVariable_Flashcard::NetLoading_ZipName;
  downloadZipUrl = GlobalVariable_Flashcard::NetLoading_DownloadZipUrl;
  GetEngine().StartRoutine(*this, DownloadFile1());
}

Routine NetLoading_Zip::DownloadFile1() {
  Engine& engine = GetEngine();
  // A package already recorded needs no network, so it is also usable offline.
  if (core::GameManager::Of(engine).GetDownloadZipSuccess(zipFolder) != 0) {
    GetLocalAssetBundle();
    co_return;
  }
  if (!TovanixIOSUntil::ConnectedToNetwork(engine)) {
    // The last argument makes OK lead back; the scene is not reloaded for another try.
    ShowNetworkFailure("", false, true);
    co_return;
  }
  co_await Seconds(0);
  if (TovanixIOSUntil::IsViaWiFi(engine)) {
    engine.StartRoutine(*this, DownloadFile2());
    co_return;
  }
  AskViaCellular([this] { GetEngine().StartRoutine(*this, DownloadFile2()); });
}

void NetLoading_Zip::Fail(const std::string& why) {
  log::Warn("zip package " + zipFolder + ": " + why);
  ShowRetry();
}

Routine NetLoading_Zip::DownloadFile2() {
  Engine& engine = GetEngine();
  // Checked before any path is built, because the name goes into the archive's path and into the
  // folder that remove_all deletes below.
  if (!PlainFileName(zipFolder)) {
    Fail("no usable package name");
    co_return;
  }
  fs::path folder = fs::path(GameUtility::GetSaveFilePath(engine)) / "AB";
  fs::path archive = folder / (zipFolder + ".zip");
  std::error_code ec;
  StartFileDownload(downloadZipUrl, archive.string());
  while (FileArriving()) co_await Steps(1);
  std::optional<net::Response> response = TakeFileDownload();
  if (!response || !response->Ok()) {
    log::Warn(
        "WWW download had an error:" +
        (response ? response->error + " status " + std::to_string(response->status) : std::string("none")));
    ShowRetry(response ? response->error : "");
    co_return;
  }
  LoadingProcess(1);
  // From here on, each failing step removes what it leaves on disk before it tells the child, so a
  // new attempt starts from nothing.
  std::optional<uint32_t> sum = Checksum_Zip(archive.string());
  if (!sum) {
    fs::remove(archive, ec);
    Fail("cannot read " + archive.string());
    co_return;
  }
  // Compared as text, so the hand-over has to carry the sum in decimal, without leading zeros.
  if (std::to_string(*sum) != GlobalVariable_Flashcard::NetLoading_ZipCrc) {
    log::Warn("UnzipFile fail: " + archive.string() + " sum_value: " + std::to_string(*sum));
    fs::remove(archive, ec);
    ShowMessage("", "资源验证失败,请联系客服处理", "确定", false);
    co_return;
  }
  PackageUnzipLog callback(zipFolder);
  bool unpacked =
      ZipWrapper::UnzipFile(archive.string(), folder.string() + "/", "", &callback, kPackageUnpackLimits);
  fs::remove(archive, ec);
  // Stands as the reason when unpacking fails, since PackageWhole is then not run; otherwise
  // PackageWhole replaces it with its own.
  std::string why = "the archive did not unpack";
  if (!unpacked || !PackageWhole(folder / zipFolder, GlobalVariable_Flashcard::NetLoading_Bundles, why)) {
    // A partial or bad package must not look present: its folder goes too.
    fs::remove_all(folder / zipFolder, ec);
    Fail(why);
    co_return;
  }
  // The package is not recorded as present here; LoadNetAsset_ForZip does that once it has loaded
  // the bundles itself.
  GetLocalAssetBundle();
}

std::optional<uint32_t> NetLoading_Zip::Checksum_Zip(const std::string& file) {
  // No value means the file could not be read, which keeps that case apart from a sum of 0.
  std::optional<uint32_t> sum = FileCrc32(file);
  if (sum) log::Trace("Checksum_Zip: " + std::to_string(*sum));
  return sum;
}

// The dots run on until the scene is left.
void NetLoading_Zip::GetLocalAssetBundle() {
  // Reached both for a package that was already there and after a fresh download.
  ShowFinished();
  GoToNextScene();
}

void NetLoading_Zip::GoToNextScene() {
  LeaveTo(GlobalVariable_Flashcard::NetLoading_NextScene);
}

void RegisterLoadingScenes(Registry& registry) {
  registry.Register<NetLoading_Control>();
  registry.Register<NetLoading_BackBtn>();
  registry.Register<NetLoading_Zip>();
}

}  // namespace wg::content
