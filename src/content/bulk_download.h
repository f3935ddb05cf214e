#pragma once
#include <map>
#include <string>
#include <vector>

#include "content/net_content.h"

namespace wg::content {

// "NetLoadingAll": the bulk tool. At start it fetches the sound package and copies its sounds into the sound
// folder; DownLoadBundles makes every bundle of the card and English tables present and writes their sounds
// there as WAV files.
class NetLoading_Control_All : public LoadingScreen {
 public:
  static constexpr const char* kTypeName = "NetLoading_Control_All";
  static void Describe(Schema<NetLoading_Control_All>& s);
  Ref<Object> bundleTextObject;
  std::map<std::string, std::string> bundle_Dict;  // bundle file name -> CRC text, in name order
  std::vector<std::string> key_array;
  int bundle_count = 0, current_bundle_idx = 0;
  std::string downloadDataUrl, crc;
  std::string downFileName = "FD_SoundsTest";
  std::string zipPath, exportPath, tempFolder, moveTargetPath;
  NetLoading_Control_All() { readyPause = NetLoading_Control::kFullBarPause; }

  void Start() override;
  void ReadConfigData(const std::string& sceneConfigBundle);
  Routine DownloadFile();
  void AndroidUnZip(const std::string& zipFilePath, const std::string& unzipFilePath);
  void ProcessFiles(const std::string& tempFileFolder, const std::string& moveFilesTargetPath);
  void PlayMp3Test();
  void DownLoadBundles();
  void DownLoadBundleOne();
  void CreateScenesObjects(Bundle& bundle);
  void GoToNextBundle();

 protected:
  void BundleReady(std::shared_ptr<Bundle> bundle, bool local) override;

 private:
  void Status(const std::string& text);
};

void RegisterBulkDownload(Registry& registry);

}  // namespace wg::content
