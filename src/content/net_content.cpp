#include "content/net_content.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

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
#include "engine/render/label.h"
#include "engine/render/sprite.h"

namespace wg::content {
namespace fs = std::filesystem;
using core::GameUtility;
using core::GlobalVariable;
using core::GlobalVariable_Flashcard;
using core::TovanixIOSUntil;

namespace {

constexpr float kAfterLoadSeconds = 0.5f;
// A zip package as it may arrive and unpack: many times the largest the content build makes
// (docs/content-limits.md gives the figures), and far from what a disk or a main-thread unpack would notice.
constexpr uint64_t kMaxPackageBytes = 16ull << 20;
constexpr zip::UnpackLimits kPackageUnpackLimits{
    .maxEntries = 512, .maxEntryBytes = 16ull << 20, .maxTotalBytes = 32ull << 20};
constexpr double kProbeSeconds = 15;

std::string LastComponent(const std::string& url) {
  size_t slash = url.find_last_of('/');
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace

// ---- hand-over

bool HandOverMemory::RestoreFor(const std::string& scene) {
  if (scene_ != scene) return false;
  core::Routes::HandOver(last_);
  return true;
}

bool PlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == ".." || name.size() > 200) return false;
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

Routine NetContent::Leave(std::string scene) {
  // A request made while the fade is still opening this scene would be dropped.
  Ref<core::GameEnvironment> fade(core::GameEnvironment::Instance(GetEngine()));
  co_await Until([fade] {
    return !fade || (fade->GetPhase() != core::GameEnvironment::Phase::Loading &&
                     fade->GetPhase() != core::GameEnvironment::Phase::FadingOut);
  });
  GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), scene, true);
}

void NetContent::ShowMessage(const std::string& title, const std::string& message, const std::string& button,
                             bool localise) {
  Dialog dialog;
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
  if (errorBox) ShowMessage("", errorText, "OK1", true);
  Ref<NetContent> self(this);
  Dialog dialog;
  dialog.title = Text("NetWorkFailed");
  if (TovanixIOSUntil::IOSSystemVersion(engine) >= 10) {
    if (!TovanixIOSUntil::ConnectedToNetwork(engine) && !(ac && engine.Sound().IsPlaying(ac))) {
      audio::Clip clip = engine.Assets().LoadClip("Sounds/NetworkSettings");
      if (clip) ac = engine.Sound().Play(clip, {.bus = audio::Bus::Voice});
    }
    dialog.buttons = {Text("OK1"), Text("NetWorkSettings")};
    dialog.done = [self, leaveOnOther](int button, const std::string&) {
      if (!self) return;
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
  Dialog dialog;
  dialog.message = Text("AskViaCellular");
  dialog.buttons = {Text("AskViaCellular_No"), Text("AskViaCellular_Yes")};
  Ref<NetContent> self(this);
  dialog.done = [self, url, crc](int button, const std::string&) {
    if (!self) return;
    if (button == 1)
      self->GetEngine().StartRoutine(*self, self->DownloadAndCache2(url, crc));
    else
      self->Back();
  };
  GetEngine().Platform().Show(std::move(dialog));
}

uint64_t NetContent::StartProbe(double timeoutSeconds) {
  net::Request probe;
  probe.url = GlobalVariable::test_network_url;
  probe.timeoutSeconds = timeoutSeconds;
  return GetEngine().Requests().Start(probe);
}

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
    if (bundle) {
      log::Trace("load local bundle1: " + localUrl);
      BundleReady(bundle, true);
      co_return;
    }
    log::Trace("local bundle not found2: " + localUrl);
  } else {
    log::Trace("local bundle not found1: " + localUrl);
  }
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
  if (number == 0) {
    log::Warn("Level Detail Data CRC is 0");
    DownloadFailed(true);
    co_await Seconds(kAfterLoadSeconds);
    co_return;
  }
  log::Trace("iCrc:" + std::to_string(number) + " downloadDataUrl:" + url);
  BundleCache::LoadId id = cache.Load(url, iVersion, number);
  while (!cache.Done(id)) {
    currentDownloadProgress = cache.Progress(id);
    LoadingProcess(currentDownloadProgress);
    co_await Steps(1);
  }
  DownloadEnded();
  std::string error = cache.Error(id);
  std::shared_ptr<Bundle> bundle = cache.Result(id);
  cache.Release(id);
  if (!error.empty() || !bundle) {
    log::Warn("WWW download had an error:" + error);
    DownloadFailed(false);
    co_return;
  }
  currentDownloadProgress = 1;
  LoadingProcess(1);
  if (readyPause > 0) {
    float pause = readyPause;
    co_await Seconds(pause);
  }
  BundleReady(bundle, false);
}

void NetContent::DownloadFailed(bool noCrc) {
  if (!noCrc) ShowRetry();
}

// ---- the loading screen

void LoadingLights::ResetLights() {
  for (Ref<Object>* o : {&finishIcon, &yellowLight, &greenLight})
    if (*o) (*o)->SetActive(false);
  if (redLight) redLight->SetActive(true);
  if (waitIcon) waitIcon->SetActive(true);
}

void LoadingLights::ShowProgress(float value) {
  Sprite* bar = barBlock ? barBlock->Get<Sprite>() : nullptr;
  if (!bar || value > 1 || !(value >= 0)) return;
  // The fill is a sliced picture: below its own height it is drawn as a round dot, and not at all at 0.
  float height = bar->size.y > 0 ? bar->size.y : bar->DrawSize(100).y;
  barBlock->SetActive(value > 0);
  bar->size = {std::max(value * barWidth, height), height};
  if (value == 1) {
    if (redLight) redLight->SetActive(false);
    if (yellowLight) yellowLight->SetActive(true);
  }
}

Routine LoadingLights::AnimateDots(bool holdFull) {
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

template <class T>
void LoadingScreen::DescribeScreen(Schema<T>& s) {
  DescribeLights(s);
  s.Handler("Back", &T::Back);
  s.Handler("ForParentsClick_OpenAppSetting", &T::ForParentsClick_OpenAppSetting);
}

void LoadingScreen::StartScreen() {
  iVersion = GlobalVariable_Flashcard::NetLoading_iVersion;
  LoadingProcess(0);
  ResetLights();
  GetEngine().StartRoutine(*this, Dots_Anim());
}

void LoadingScreen::ShowFinished() {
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
  crc = GlobalVariable_Flashcard::NetLoading_Crc;
  downloadDataUrl = GlobalVariable_Flashcard::NetLoading_DownloadDataUrl;
  GetEngine().StartRoutine(*this, DownloadAndCache1(downloadDataUrl, crc, Road{}));
}

void NetLoading_Control::BundleReady(std::shared_ptr<Bundle> bundle, bool) {
  bundle->Unload();  // it stays in the cache; the next scene's loader opens it again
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
  std::string previous = GlobalVariable_Flashcard::NetLoading_PrevScene;
  HandOverMemory::RestoreFor(previous);
  GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), previous, true);
}

// ---- NetLoading_Zip

namespace {

// Writes each entry and the result to the log, and accepts only what lies in the package's own folder.
class PackageUnzipLog : public ZipWrapper::UnzipCallback {
 public:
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
  for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
    if (entry.is_directory()) continue;
    std::string error;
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

void NetLoading_Zip::OnDestroy() {
  if (request_) GetEngine().Requests().Cancel(request_);
}

void NetLoading_Zip::ReadNetCrcData() {
  zipFolder = GlobalVariable_Flashcard::NetLoading_ZipName;
  downloadZipUrl = GlobalVariable_Flashcard::NetLoading_DownloadZipUrl;
  GetEngine().StartRoutine(*this, DownloadFile1());
}

Routine NetLoading_Zip::DownloadFile1() {
  Engine& engine = GetEngine();
  if (core::GameManager::Of(engine).GetDownloadZipSuccess(zipFolder) != 0) {
    GetLocalAssetBundle();
    co_return;
  }
  if (!TovanixIOSUntil::ConnectedToNetwork(engine)) {
    ShowNetworkFailure("", false, true);
    co_return;
  }
  co_await Seconds(0);
  if (TovanixIOSUntil::IsViaWiFi(engine)) {
    engine.StartRoutine(*this, DownloadFile2());
    co_return;
  }
  Dialog dialog;
  dialog.message = Text("AskViaCellular");
  dialog.buttons = {Text("AskViaCellular_No"), Text("AskViaCellular_Yes")};
  Ref<NetLoading_Zip> self(this);
  dialog.done = [self](int button, const std::string&) {
    if (!self) return;
    if (button == 1)
      self->GetEngine().StartRoutine(*self, self->DownloadFile2());
    else
      self->Back();
  };
  engine.Platform().Show(std::move(dialog));
}

void NetLoading_Zip::Fail(const std::string& why) {
  log::Warn("zip package " + zipFolder + ": " + why);
  ShowRetry();
}

Routine NetLoading_Zip::DownloadFile2() {
  Engine& engine = GetEngine();
  if (!PlainFileName(zipFolder)) {
    Fail("no usable package name");
    co_return;
  }
  fs::path folder = fs::path(GameUtility::GetSaveFilePath(engine)) / "AB";
  fs::path archive = folder / (zipFolder + ".zip");
  std::error_code ec;
  net::Request request;
  request.url = downloadZipUrl;
  request.timeoutSeconds = 600;
  request.saveTo = archive;  // never held whole in memory
  request.maxBytes = kMaxPackageBytes;
  net::Http* http = &engine.Requests();
  request_ = http->Start(request);
  net::RequestId id = request_;
  while (!http->Done(id)) {
    currentDownloadProgress = http->Progress(id);
    LoadingProcess(currentDownloadProgress);
    co_await Steps(1);
  }
  request_ = 0;
  std::optional<net::Response> response = http->Take(id);
  if (!response || !response->Ok()) {
    log::Warn(
        "WWW download had an error:" +
        (response ? response->error + " status " + std::to_string(response->status) : std::string("none")));
    ShowRetry(response ? response->error : "");
    co_return;
  }
  LoadingProcess(1);
  std::optional<uint32_t> sum = Checksum_Zip(archive.string());
  if (!sum) {
    fs::remove(archive, ec);
    Fail("cannot read " + archive.string());
    co_return;
  }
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
  std::string why = "the archive did not unpack";
  if (!unpacked || !PackageWhole(folder / zipFolder, GlobalVariable_Flashcard::NetLoading_Bundles, why)) {
    // A partial or bad package must not look present: its folder goes too.
    fs::remove_all(folder / zipFolder, ec);
    Fail(why);
    co_return;
  }
  GetLocalAssetBundle();
}

std::optional<uint32_t> NetLoading_Zip::Checksum_Zip(const std::string& file) {
  std::optional<uint32_t> sum = FileCrc32(file);
  if (sum) log::Trace("Checksum_Zip: " + std::to_string(*sum));
  return sum;
}

// The dots run on until the scene is left.
void NetLoading_Zip::GetLocalAssetBundle() {
  ShowFinished();
  GoToNextScene();
}

void NetLoading_Zip::GoToNextScene() {
  LeaveTo(GlobalVariable_Flashcard::NetLoading_NextScene);
}

// ---- NetLoadingAll

namespace {

// The bulk tool's unpacking: on success its sounds are copied, on failure nothing is.
class SoundPackageUnzip : public ZipHelper::UnzipCallback {
 public:
  bool OnPreUnzip(const zip::Entry&) override { return true; }
  void OnPostUnzip(const zip::Entry&) override {}
  void OnFinished(bool result) override { ok = result; }
  bool ok = false;
};

}  // namespace

void NetLoading_Control_All::Describe(Schema<NetLoading_Control_All>& s) {
  DescribeScreen(s);
  s.Field("bundleTextObject", &NetLoading_Control_All::bundleTextObject);
  s.Handler("DownLoadBundles", &NetLoading_Control_All::DownLoadBundles);
  s.Handler("PlayMp3Test", &NetLoading_Control_All::PlayMp3Test);
}

void NetLoading_Control_All::Start() {
  Engine& engine = GetEngine();
  engine.Bundles().ClearAll();
  StartScreen();
  ReadConfigData("FlashcardsCategory");
  ReadConfigData("LearnEnglishScenes");
  downloadDataUrl = GlobalVariable::contentServerRoot + downFileName + ".zip";
  fs::path cache = engine.Config().dataDir / "cache";
  zipPath = (cache / "tempZip.zip").string();
  exportPath = (cache / "unzip").string();
  tempFolder = exportPath + "/" + downFileName;
  moveTargetPath =
      GameUtility::GetSaveFilePath(engine) + "Sounds/" + GlobalVariable_Flashcard::versionSoundsFolder;
  log::Trace("tempFolder:" + tempFolder);
  engine.StartRoutine(*this, DownloadFile());
}

void NetLoading_Control_All::OnDestroy() {
  if (request_) GetEngine().Requests().Cancel(request_);
}

void NetLoading_Control_All::ReadConfigData(const std::string& name) {
  std::optional<nlohmann::ordered_json> table = GetEngine().Assets().LoadJson(name);
  if (!table || !table->is_object()) return;
  auto text = [](const nlohmann::ordered_json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); };
  for (auto it = table->begin(); it != table->end(); ++it) {
    if (it.key().find("bundle_") == std::string::npos) continue;
    std::string partner = "crc_" + it.key();
    for (size_t at; (at = partner.find("bundle_", 4)) != std::string::npos;) partner.erase(at, 7);
    bundle_Dict[text(it.value())] = table->contains(partner) ? text((*table)[partner]) : "";
  }
}

Routine NetLoading_Control_All::DownloadFile() {
  std::error_code ec;
  fs::create_directories(fs::path(zipPath).parent_path(), ec);
  net::Request request;
  request.url = downloadDataUrl;
  request.timeoutSeconds = 600;
  request.saveTo = zipPath;  // never held whole in memory
  request.maxBytes = kMaxPackageBytes;
  net::Http* http = &GetEngine().Requests();
  request_ = http->Start(request);
  net::RequestId id = request_;
  while (!http->Done(id)) {
    currentDownloadProgress = http->Progress(id);
    LoadingProcess(currentDownloadProgress);
    co_await Steps(1);
  }
  request_ = 0;
  isFinish = true;
  std::optional<net::Response> response = http->Take(id);
  if (!response || !response->Ok()) {
    log::Warn("WWW download had an error:" + (response ? response->error : std::string("none")));
    ShowRetry();
    co_return;
  }
  LoadingProcess(1);
  AndroidUnZip(zipPath, exportPath);
}

void NetLoading_Control_All::AndroidUnZip(const std::string& zipFilePath, const std::string& unzipFilePath) {
  SoundPackageUnzip callback;
  ZipHelper::UnzipFile(zipFilePath, unzipFilePath, "", &callback);
  std::error_code ec;
  fs::remove(zipFilePath, ec);
  if (!callback.ok) {
    fs::remove_all(tempFolder, ec);
    log::Warn("the sound package did not unpack; nothing was copied");
    ShowRetry();
    return;
  }
  ProcessFiles(tempFolder, moveTargetPath);
}

void NetLoading_Control_All::ProcessFiles(const std::string& tempFileFolder,
                                          const std::string& moveFilesTargetPath) {
  std::error_code ec;
  fs::create_directories(moveFilesTargetPath, ec);
  for (const auto& entry : fs::directory_iterator(tempFileFolder, ec)) {
    if (!entry.is_regular_file()) continue;
    log::Trace("fileNameOne: " + entry.path().filename().string());
    fs::copy_file(entry.path(), fs::path(moveFilesTargetPath) / entry.path().filename(),
                  fs::copy_options::overwrite_existing, ec);
  }
  fs::remove_all(tempFileFolder, ec);
  PlayMp3Test();
  log::Info("UnZip Finished");
}

void NetLoading_Control_All::PlayMp3Test() {
  audio::Clip clip = audio::Clip::Load(fs::path(moveTargetPath) / "Backpack-ca.mp3", "Backpack-ca");
  if (clip) GetEngine().Sound().Play(clip);
}

void NetLoading_Control_All::Status(const std::string& text) {
  if (Label* label = bundleTextObject ? bundleTextObject->Get<Label>() : nullptr) label->SetText(text);
}

void NetLoading_Control_All::DownLoadBundles() {
  key_array.clear();
  for (const auto& [key, value] : bundle_Dict) key_array.push_back(key);
  bundle_count = int(key_array.size());
  current_bundle_idx = 0;
  if (bundle_count == 0) {
    ShowMessage("", "下载完成", "OK1", true);
    return;
  }
  DownLoadBundleOne();
}

void NetLoading_Control_All::DownLoadBundleOne() {
  const std::string& key = key_array[size_t(current_bundle_idx)];
  crc = bundle_Dict[key];
  downloadDataUrl = GlobalVariable::GetWebAddr() + GlobalVariable_Flashcard::versionFolder + "/" + key;
  Status("Ready: " + key);
  Road road;
  road.probe = false;
  road.errorBox = false;
  road.localExtension = false;
  GetEngine().StartRoutine(*this, DownloadAndCache1(downloadDataUrl, crc, road));
}

void NetLoading_Control_All::CreateScenesObjects(Bundle& bundle) {
  fs::path folder = moveTargetPath;
  std::error_code ec;
  fs::create_directories(folder, ec);
  for (const std::string& name : bundle.Names("audio")) {
    // The name comes from downloaded data: it names one file in the sound folder, or nothing.
    if (!PlainFileName(name)) {
      log::Warn("a sound name that is not a plain file name was skipped: " + name);
      continue;
    }
    std::string lower = name;
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    fs::path file = folder / (lower.ends_with(".wav") ? name : name + ".wav");
    audio::Clip clip = bundle.LoadClip(name);
    if (!clip || !clip.WriteWav(file)) {
      log::Warn("cannot write the sound " + name);
      continue;
    }
    log::Trace("audioClip.name:" + name + " length:" + std::to_string(clip.Length()));
  }
}

void NetLoading_Control_All::BundleReady(std::shared_ptr<Bundle> bundle, bool) {
  CreateScenesObjects(*bundle);
  bundle->Unload();
  ShowFinished();
  GoToNextBundle();
}

void NetLoading_Control_All::GoToNextBundle() {
  if (++current_bundle_idx < bundle_count) {
    Status("Go To Next Bundle");
    DownLoadBundleOne();
    return;
  }
  log::Info("... Download Job Finished ...");
  Status("Download Job Finished.");
  ShowMessage("", "下载完成", "OK1", true);
}

void RegisterLoadingScenes(Registry& registry) {
  registry.Register<NetLoading_Control>();
  registry.Register<NetLoading_BackBtn>();
  registry.Register<NetLoading_Zip>();
  registry.Register<NetLoading_Control_All>();
}

}  // namespace wg::content
