#pragma once
// Two developer scenes that exercise the zip facades on real packages and show what each run reported.
// "ZipTest" fetches a package of the content root and unpacks it with ZipHelper; "ZipWrapper_Test" packs a
// folder of the data folder with ZipWrapper, checks the archive's CRC as the zip loading scene does, and
// unpacks an archive with the test pass phrase. Nothing in the app opens them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/zip_helper.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg::content {

// What a test run reported, line by line: to the log and to the scene's text.
class ZipTestLog {
 public:
  void SetClock(const Engine* clock) { clock_ = clock; }
  void Write(const std::string& line);
  // Game seconds since `start`; 0 without a clock.
  double Since(double start) const;
  const std::vector<std::string>& Lines() const { return lines_; }
  // The last lines, newest last.
  std::string Text(size_t count = 8) const;

 private:
  const Engine* clock_ = nullptr;
  std::vector<std::string> lines_;
};

// ZipHelper callbacks of "ZipTest". Packing leaves out ".meta" files; every end is logged with the seconds
// since the test run began.
class ZipResult : public ZipHelper::ZipCallback {
 public:
  explicit ZipResult(ZipTestLog* log = nullptr) : log_(log) {}
  virtual ~ZipResult() = default;
  bool OnPreZip(const zip::Entry& entry) override;
  void OnPostZip(const zip::Entry& entry) override;
  void OnFinished(bool result) override;

 protected:
  ZipTestLog* log_;
};
using NetZipResult = ZipResult;

class UnZipResult : public ZipHelper::UnzipCallback {
 public:
  explicit UnZipResult(ZipTestLog* log = nullptr) : log_(log) {}
  virtual ~UnZipResult() = default;
  bool OnPreUnzip(const zip::Entry& entry) override;
  void OnPostUnzip(const zip::Entry& entry) override;
  void OnFinished(bool result) override;

 protected:
  ZipTestLog* log_;
};

// UnZipResult with the three paths of a download run, which nothing reads.
class NetUnZipResult : public UnZipResult {
 public:
  using UnZipResult::OnFinished;
  using UnZipResult::UnZipResult;
  std::string zipFilePath, tempFileFolder, moveFilesTargetPath;
  void SetPathValue(const std::string& zipFilePath1, const std::string& tempFileFolder1,
                    const std::string& moveFilesTargetPath1);
  [[noreturn]] void OnFinished();  // not implemented: throws
};

// The text after the last "." of a name; the whole name when there is none.
std::string GetFileSuffix(const std::string& name);

class ZipTest : public Component {
 public:
  static constexpr const char* kTypeName = "ZipTest";
  static void Describe(Schema<ZipTest>& s);
  inline static double sTime = 0;             // game seconds when the last run began
  std::string archive = "UI.zip";             // below the content root
  std::string cacheFolder = "cache/ZipTest";  // below the data folder
  Ref<Object> logText;
  std::unique_ptr<ZipResult> ZipCB;
  std::unique_ptr<UnZipResult> UnZipCB;

  void OnClickZip();
  void OnClickUnZip();
  Routine AndroidUnZip();
  const ZipTestLog& Log() const { return log_; }

 private:
  void Show();
  ZipTestLog log_;
};

class ZipWrapper_Test : public Component {
 public:
  static constexpr const char* kTypeName = "ZipWrapper_Test";
  static void Describe(Schema<ZipWrapper_Test>& s);
  // Below the data folder.
  std::string testFolder = "ZipHelper/Test_Folder/", zipFolder = "ZipHelper/Zip_Foder/";
  std::string package = "AB_Zoo_P1_V1";
  std::string unzipArchive = "AB_Zoo_V1.zip", unzipFolder = "UnZip/";
  std::string passPhrase = "marigold";
  float checksumDelay = 1;  // seconds between packing and the CRC of the archive
  Ref<Object> logText;

  class ZipCallback : public ZipWrapper::ZipCallback {
   public:
    explicit ZipCallback(ZipTestLog* log) : log_(log) {}
    bool OnPreZip(const zip::Entry& entry) override;
    void OnPostZip(const zip::Entry& entry) override;
    void OnFinished(bool result) override;

   private:
    ZipTestLog* log_;
  };
  class UnzipCallback : public ZipWrapper::UnzipCallback {
   public:
    explicit UnzipCallback(ZipTestLog* log) : log_(log) {}
    bool OnPreUnzip(const zip::Entry& entry) override;
    void OnPostUnzip(const zip::Entry& entry) override;
    void OnFinished(bool result) override;

   private:
    ZipTestLog* log_;
  };

  void Start() override;
  Routine Test_Zip();
  void Test_UnZip();
  bool UnZip_File(const std::string& zipFilePath, const std::string& zipOutputPath);
  // The CRC-32 of the file, as the zip loading scene computes it; nothing when it cannot be read.
  std::optional<uint32_t> Checksum_Zip(const std::string& file_);
  void Test_Checksum_Zip(const std::string& zipFilePath);
  // The packed archive's checksum, for the button.
  void ChecksumPacked();
  const ZipTestLog& Log() const { return log_; }
  std::string DataPath(const std::string& below) const;

 private:
  void Show();
  ZipTestLog log_;
};

void RegisterZipTestScenes(Registry& registry);

}  // namespace wg::content
