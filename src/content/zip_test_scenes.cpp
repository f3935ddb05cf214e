/*
 * Runs the zip facades from two scene components and collects what they report in a log that is
 * also shown on a label. One component downloads an archive in a routine, unpacks it from memory
 * and logs the elapsed time through its callback object. The other packs a folder on start, waits,
 * logs the archive's checksum, and unpacks another archive on request. Callbacks write into the
 * log owned by their component, and each run ends by copying its last lines to the label.
 */
#include "content/zip_test_scenes.h"

#include <filesystem>
#include <span>
#include <stdexcept>

#include "content/net_content.h"
#include "core/global_variable.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/render/label.h"

namespace wg::content {
namespace fs = std::filesystem;

namespace {
// Callback objects may be built without a log; their lines then go to the engine's log alone and
// no scene shows them.
void Write(ZipTestLog* log, const std::string& line) {
  if (log)
    log->Write(line);
  else
    log::Info(line);
}

std::string Since(double start, const ZipTestLog* log) {
  return std::to_string(log ? log->Since(start) : 0.0);
}
}  // namespace

void ZipTestLog::Write(const std::string& line) {
  log::Info(line);
  lines_.push_back(line);
}

// Measured on the engine's clock, so `start` must come from the same Now(). SetClock has to be
// called first, or every span reads 0.
double ZipTestLog::Since(double start) const {
  return clock_ ? clock_->Now() - start : 0;
}

std::string ZipTestLog::Text(size_t count) const {
  std::string text;
  // With 10 lines and a count of 8 it starts at index 2. Sizes are unsigned, so the comparison
  // must come before the subtraction: 3 - 8 would wrap to a huge index and show nothing.
  for (size_t i = lines_.size() > count ? lines_.size() - count : 0; i < lines_.size(); ++i)
    text += (text.empty() ? "" : "\n") + lines_[i];
  return text;
}

std::string GetFileSuffix(const std::string& name) {
  // "a.b.meta" gives "meta", without the dot, which is the form OnPreZip compares with.
  size_t dot = name.rfind('.');
  return dot == std::string::npos ? name : name.substr(dot + 1);
}

// ---- ZipHelper callbacks

bool ZipResult::OnPreZip(const zip::Entry& entry) {
  // Returning false leaves the entry out. The suffix counts for files only, so a folder whose name
  // ends in ".meta" still goes in.
  return !(entry.isFile && GetFileSuffix(entry.name) == "meta");
}

void ZipResult::OnPostZip(const zip::Entry&) {}

// The result is not looked at: the line means that the run ended, well or badly. The time counts
// from the static sTime, which all ZipTest components share.
void ZipResult::OnFinished(bool) {
  Write(log_, "Zip Finished : " + Since(ZipTest::sTime, log_));
}

bool UnZipResult::OnPreUnzip(const zip::Entry&) {
  return true;
}

void UnZipResult::OnPostUnzip(const zip::Entry&) {}

void UnZipResult::OnFinished(bool) {
  Write(log_, "UnZip Finished : " + Since(ZipTest::sTime, log_));
}

void NetUnZipResult::SetPathValue(const std::string& zipFilePath1, const std::string& tempFileFolder1,
                                  const std::string& moveFilesTargetPath1) {
  zipFilePath = zipFilePath1;
  tempFileFolder = tempFileFolder1;
  moveFilesTargetPath = moveFilesTargetPath1;
}

void NetUnZipResult::OnFinished() {
  throw std::logic_error("NetUnZipResult::OnFinished() is not implemented");
}

// ---- ZipTest

void ZipTest::Describe(Schema<ZipTest>& s) {
  s.Field("archive", &ZipTest::archive);
  s.Field("cacheFolder", &ZipTest::cacheFolder);
  s.Field("logText", &ZipTest::logText);
  s.Handler("OnClickZip", &ZipTest::OnClickZip);
  s.Handler("OnClickUnZip", &ZipTest::OnClickUnZip);
}

void ZipTest::OnClickZip() {}

void ZipTest::OnClickUnZip() {
  // The order matters: the clock, the callback and sTime must be in place before the routine
  // starts, because OnFinished reads all three when it logs the seconds.
  log_.SetClock(&GetEngine());
  log_.Write("Start UnZip");
  UnZipCB = std::make_unique<UnZipResult>(&log_);
  sTime = GetEngine().Now();
  Show();
  GetEngine().StartRoutine(*this, AndroidUnZip());
}

// Polls the request once per step so that the scene keeps running during the download. When the
// download fails it returns before unpacking, so the log then has no "UnZip Finished" line.
Routine ZipTest::AndroidUnZip() {
  Engine& engine = GetEngine();
  net::Request request;
  request.url = core::GlobalVariable_Flashcard::BundleUrl(archive);
  net::Http* http = &engine.Requests();
  net::RequestId id = http->Start(request);
  while (!http->Done(id)) co_await Steps(1);
  std::optional<net::Response> response = http->Take(id);
  if (!response || !response->Ok()) {
    log_.Write("Load File Failed: " + (response ? response->error : std::string("no answer")));
    Show();
    co_return;
  }
  log_.Write("Load File Suc.");
  // A view into the response body, not a copy; `response` lives in the routine's frame and must
  // stay there until UnzipBytes returns.
  std::span<const std::byte> bytes = std::as_bytes(std::span(response->body.data(), response->body.size()));
  // An exception becomes a log line, so Show below still runs and the label tells how the attempt
  // ended.
  try {
    ZipHelper::UnzipBytes(bytes, (engine.Config().dataDir / cacheFolder).string(), "", UnZipCB.get());
  } catch (const std::exception& e) {
    log_.Write(std::string("UnZip failed: ") + e.what());
  }
  Show();
}

void ZipTest::Show() {
  // The label is optional: with no object set, or no Label on it, the lines remain in the log
  // only.
  if (Label* label = logText ? logText->Get<Label>() : nullptr) label->text = log_.Text();
}

// ---- ZipWrapper_Test

bool ZipWrapper_Test::ZipCallback::OnPreZip(const zip::Entry& entry) {
  Write(log_, "OnPreZip Name: " + entry.name + " IsFile:" + (entry.isFile ? "True" : "False"));
  return true;
}

void ZipWrapper_Test::ZipCallback::OnPostZip(const zip::Entry& entry) {
  Write(log_, "OnPostZip Name: " + entry.name);
}

void ZipWrapper_Test::ZipCallback::OnFinished(bool result) {
  Write(log_, std::string("OnZipFinished _result:") + (result ? "True" : "False"));
}

bool ZipWrapper_Test::UnzipCallback::OnPreUnzip(const zip::Entry& entry) {
  Write(log_, "OnPreUnzip Name: " + entry.name + " IsFile:" + (entry.isFile ? "True" : "False"));
  return true;
}

void ZipWrapper_Test::UnzipCallback::OnPostUnzip(const zip::Entry& entry) {
  Write(log_, "OnPostUnzip Name: " + entry.name);
}

void ZipWrapper_Test::UnzipCallback::OnFinished(bool result) {
  Write(log_, std::string("OnUnZipFinished _result:") + (result ? "True" : "False"));
}

void ZipWrapper_Test::Describe(Schema<ZipWrapper_Test>& s) {
  s.Field("testFolder", &ZipWrapper_Test::testFolder);
  s.Field("zipFolder", &ZipWrapper_Test::zipFolder);
  s.Field("package", &ZipWrapper_Test::package);
  s.Field("unzipArchive", &ZipWrapper_Test::unzipArchive);
  s.Field("unzipFolder", &ZipWrapper_Test::unzipFolder);
  s.Field("passPhrase", &ZipWrapper_Test::passPhrase);
  s.Field("checksumDelay", &ZipWrapper_Test::checksumDelay);
  s.Field("logText", &ZipWrapper_Test::logText);
  s.Handler("Test_UnZip", &ZipWrapper_Test::Test_UnZip);
  s.Handler("ChecksumPacked", &ZipWrapper_Test::ChecksumPacked);
}

// Joined as paths, and a trailing "/" survives. Test_UnZip depends on that, since ZipWrapper
// appends entry names to the output as text.
std::string ZipWrapper_Test::DataPath(const std::string& below) const {
  return (GetEngine().Config().dataDir / below).string();
}

// Entry names are written and read as UTF-8 whatever the locale, so no code page needs setting up.
void ZipWrapper_Test::Start() {
  GetEngine().StartRoutine(*this, Test_Zip());
}

Routine ZipWrapper_Test::Test_Zip() {
  // The name is appended as text, so zipFolder must end in "/"; the defaults give
  // "ZipHelper/Zip_Foder/AB_Zoo_P1_V1.zip" below the data folder. ChecksumPacked builds the same
  // path and must change with it.
  std::string archive = DataPath(zipFolder) + package + ".zip";
  std::error_code ec;
  // A failure is not examined here; it surfaces when ZipWrapper::Zip cannot open the archive.
  fs::create_directories(fs::path(archive).parent_path(), ec);
  ZipCallback callback(&log_);
  ZipWrapper::Zip({DataPath(testFolder) + package}, archive, "", &callback);
  // Shown before the wait, so the packing lines are on screen while the checksum is still to come.
  Show();
  co_await Seconds(checksumDelay);
  Checksum_Zip(archive);
  Show();
}

void ZipWrapper_Test::Test_UnZip() {
  UnZip_File(DataPath(unzipArchive), DataPath(unzipFolder));
}

bool ZipWrapper_Test::UnZip_File(const std::string& zipFilePath, const std::string& zipOutputPath) {
  // On the stack is enough, because the callback is used only during the UnzipFile call.
  UnzipCallback callback(&log_);
  bool done = ZipWrapper::UnzipFile(zipFilePath, zipOutputPath, passPhrase, &callback);
  Show();
  return done;
}

std::optional<uint32_t> ZipWrapper_Test::Checksum_Zip(const std::string& file_) {
  // Uses the loading scene's own function, so the logged number is comparable with the one it
  // computes. An empty result is logged as "unreadable" and returned as it is.
  std::optional<uint32_t> sum = NetLoading_Zip::Checksum_Zip(file_);
  log_.Write("Checksum_Zip: " + (sum ? std::to_string(*sum) : std::string("unreadable")));
  return sum;
}

void ZipWrapper_Test::Test_Checksum_Zip(const std::string& zipFilePath) {
  Checksum_Zip(zipFilePath);
  Show();
}

void ZipWrapper_Test::ChecksumPacked() {
  Test_Checksum_Zip(DataPath(zipFolder) + package + ".zip");
}

void ZipWrapper_Test::Show() {
  if (Label* label = logText ? logText->Get<Label>() : nullptr) label->text = log_.Text();
}

void RegisterZipTestScenes(Registry& registry) {
  registry.Register<ZipTest>();
  registry.Register<ZipWrapper_Test>();
}

}  // namespace wg::content
