/*
 * Fetches sounds in bulk into one versioned folder, by two separate ways. Start clears the bundle
 * cache, reads the bundle tables, sets the paths and runs DownloadFile, which fetches one zip,
 * unpacks it to a temporary folder and copies its files over. DownLoadBundles instead walks the
 * bundles named in the tables one at a time: BundleReady writes a bundle's clips as WAV files,
 * unloads it and moves on to the next. Both ways need the target path that Start sets, and they
 * share the download address member.
 */
#include "content/bulk_download.h"

#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "content/zip_helper.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/render/label.h"

namespace wg::content {
namespace fs = std::filesystem;
using core::GameUtility;
using core::GlobalVariable;
using core::GlobalVariable_Flashcard;

namespace {

// The bulk tool's unpacking: on success its sounds are copied, on failure nothing is.
class SoundPackageUnzip : public ZipHelper::UnzipCallback {
 public:
  bool OnPreUnzip(const zip::Entry&) override { return true; }
  void OnPostUnzip(const zip::Entry&) override {}
  void OnFinished(bool result) override { ok = result; }
  // False until told otherwise, so an unpacking that never reports its end counts as failed.
  bool ok = false;
};

}  // namespace

// Start does not begin the bundle downloads; DownLoadBundles is exposed here as a handler for
// that.
void NetLoading_Control_All::Describe(Schema<NetLoading_Control_All>& s) {
  DescribeScreen(s);
  s.Field("bundleTextObject", &NetLoading_Control_All::bundleTextObject);
  s.Handler("DownLoadBundles", &NetLoading_Control_All::DownLoadBundles);
  s.Handler("PlayMp3Test", &NetLoading_Control_All::PlayMp3Test);
}

// The paths are set before the routine starts, since it and the later steps read them from the
// members.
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
  // The archive must hold a top folder named like itself, because only the files in that folder
  // are copied.
  tempFolder = exportPath + "/" + downFileName;
  moveTargetPath =
      GameUtility::GetSaveFilePath(engine) + "Sounds/" + GlobalVariable_Flashcard::versionSoundsFolder;
  log::Trace("tempFolder:" + tempFolder);
  engine.StartRoutine(*this, DownloadFile());
}

// Adds to bundle_Dict, from bundle name to checksum text, so calls for several tables build up one
// list. A table that is missing or not an object adds nothing.
void NetLoading_Control_All::ReadConfigData(const std::string& name) {
  std::optional<nlohmann::ordered_json> table = GetEngine().Assets().LoadJson(name);
  if (!table || !table->is_object()) return;
  // A string is taken without its JSON quotes; a number such as 123 becomes the text "123".
  auto text = [](const nlohmann::ordered_json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); };
  for (auto it = table->begin(); it != table->end(); ++it) {
    if (it.key().find("bundle_") == std::string::npos) continue;
    std::string partner = "crc_" + it.key();
    // Finds the key of the checksum: bundle_Zoo gives crc_bundle_Zoo, then crc_Zoo. The search
    // starts at 4, just past "crc_", and removes each "bundle_" it meets.
    for (size_t at; (at = partner.find("bundle_", 4)) != std::string::npos;) partner.erase(at, 7);
    // Keyed by the bundle's name, so a bundle listed twice is fetched once, with the checksum read
    // last. No partner key gives an empty checksum.
    bundle_Dict[text(it.value())] = table->contains(partner) ? text((*table)[partner]) : "";
  }
}

// Looks once a step whether the file has arrived, so the game keeps running meanwhile. A failed
// download offers a retry and unpacks nothing.
Routine NetLoading_Control_All::DownloadFile() {
  std::error_code ec;
  fs::create_directories(fs::path(zipPath).parent_path(), ec);
  StartFileDownload(downloadDataUrl, zipPath);
  while (FileArriving()) co_await Steps(1);
  // Means the transfer has ended, well or badly; the response below tells which.
  isFinish = true;
  std::optional<net::Response> response = TakeFileDownload();
  if (!response || !response->Ok()) {
    log::Warn("WWW download had an error:" + (response ? response->error : std::string("none")));
    ShowRetry();
    co_return;
  }
  LoadingProcess(1);
  AndroidUnZip(zipPath, exportPath);
}

// Runs to its end within one step. The callback lives on the stack and is read right after the
// call, so the unpacking must be over when UnzipFile returns.
void NetLoading_Control_All::AndroidUnZip(const std::string& zipFilePath, const std::string& unzipFilePath) {
  SoundPackageUnzip callback;
  ZipHelper::UnzipFile(zipFilePath, unzipFilePath, "", &callback);
  std::error_code ec;
  // The archive goes whether or not it unpacked, so a retry begins with a new download.
  fs::remove(zipFilePath, ec);
  if (!callback.ok) {
    fs::remove_all(tempFolder, ec);
    log::Warn("the sound package did not unpack; nothing was copied");
    ShowRetry();
    return;
  }
  ProcessFiles(tempFolder, moveTargetPath);
}

// Copies only the files directly in the folder; subfolders are passed over and deleted with the
// rest. A file of the same name in the target is replaced.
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

// Plays one known sound of the package, so that a listener can tell the copy worked. If the file
// is not there or does not load, nothing is heard.
void NetLoading_Control_All::PlayMp3Test() {
  audio::Clip clip = audio::Clip::Load(fs::path(moveTargetPath) / "Backpack-ca.mp3", "Backpack-ca");
  if (clip) GetEngine().Sound().Play(clip);
}

void NetLoading_Control_All::Status(const std::string& text) {
  if (Label* label = bundleTextObject ? bundleTextObject->Get<Label>() : nullptr) label->SetText(text);
}

// Copies the keys into an array so that the walk can go by index across separate downloads. Each
// call starts again from the first bundle.
void NetLoading_Control_All::DownLoadBundles() {
  key_array.clear();
  for (const auto& [key, value] : bundle_Dict) key_array.push_back(key);
  bundle_count = int(key_array.size());
  current_bundle_idx = 0;
  // With no bundles the job is finished at once; going on would read the first element of an empty
  // array.
  if (bundle_count == 0) {
    ShowMessage("", "下载完成", "OK1", true);
    return;
  }
  DownLoadBundleOne();
}

// Needs current_bundle_idx to be inside key_array; both callers check that first.
void NetLoading_Control_All::DownLoadBundleOne() {
  const std::string& key = key_array[size_t(current_bundle_idx)];
  crc = bundle_Dict[key];
  downloadDataUrl = GlobalVariable::GetWebAddr() + GlobalVariable_Flashcard::versionFolder + "/" + key;
  Status("Ready: " + key);
  GetEngine().StartRoutine(
      *this,
      DownloadAndCache1(downloadDataUrl, crc, {.probe = false, .errorBox = false, .localExtension = false}));
}

// A clip that cannot be loaded or written is logged and skipped, and the others still go through.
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
    // The cast matters: tolower is undefined for negative values, which the bytes of non-ASCII
    // names can be.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    // The lowercase copy serves only this test, and the file keeps its own spelling: Moo.WAV
    // stays, Moo becomes Moo.wav, and Moo.mp3 becomes Moo.mp3.wav.
    fs::path file = folder / (lower.ends_with(".wav") ? name : name + ".wav");
    audio::Clip clip = bundle.LoadClip(name);
    if (!clip || !clip.WriteWav(file)) {
      log::Warn("cannot write the sound " + name);
      continue;
    }
    log::Trace("audioClip.name:" + name + " length:" + std::to_string(clip.Length()));
  }
}

// The clips are written while the bundle is still loaded, and it is unloaded before the next
// download begins.
void NetLoading_Control_All::BundleReady(std::shared_ptr<Bundle> bundle, bool) {
  CreateScenesObjects(*bundle);
  bundle->Unload();
  ShowFinished();
  GoToNextBundle();
}

void NetLoading_Control_All::GoToNextBundle() {
  // Counts up before comparing: with three bundles, indexes 1 and 2 go on, and 3 ends the job.
  if (++current_bundle_idx < bundle_count) {
    Status("Go To Next Bundle");
    DownLoadBundleOne();
    return;
  }
  log::Info("... Download Job Finished ...");
  Status("Download Job Finished.");
  ShowMessage("", "下载完成", "OK1", true);
}

void RegisterBulkDownload(Registry& registry) {
  registry.Register<NetLoading_Control_All>();
}

}  // namespace wg::content
