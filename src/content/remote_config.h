/*
 * The results are read in two ways: the promotion configuration and the newest version end up in
 * the preferences, while the apps map is left in public fields of its component. Two of the
 * components fetch on Start; LoadAppConfig waits for WebDataInit.
 */
#pragma once
// Three small files from the content server: the promotion configuration (cached with its version and refresh
// time), the apps-map descriptor (built in unless asked for), and the newest app version (for the update
// tip).
#include <chrono>
#include <string>

#include "engine/net/http.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg::content {

// Keeps the last good content in the preferences, so it outlasts this component, and fetches again
// once the refresh time has passed.
class LoadAdsAppConfigs : public Component {
 public:
  static constexpr const char* kTypeName = "LoadAdsAppConfigs";
  static void Describe(Schema<LoadAdsAppConfigs>& s);
  static constexpr double kDefaultRefreshMinutes = 30;

  std::string appConfigDataUrl;
  std::string configData;
  std::string flagSaveVersionId;
  bool isLoading = false;
  // The earliest possible time, so ReGetDonwData passes its check until an answer or a failure
  // sets a real one.
  std::chrono::system_clock::time_point nextUpdateTime = std::chrono::system_clock::time_point::min();
  int configData_version = 1, initCount = 10;

  void Awake() override;
  void Start() override { WebDataInit(); }
  void WebDataInit();
  Routine LoadAppConfigData();
  void SetLocalVersionValueForOne();
  void ReGetDonwData();

 private:
  net::RequestId request_ = 0;
};

class LoadAppConfig : public Component {
 public:
  static constexpr const char* kTypeName = "LoadAppConfig";
  static void Describe(Schema<LoadAppConfig>& s);

  std::string appConfigDataUrl, configData;
  bool isLoading = false;
  std::string net_Crc, sVersion, downloadDataUrl;
  std::string newApp_net_Crc, newApp_sVersion, newApp_downloadDataUrl;
  // The local_ fields come from the built-in descriptor in Start; the net fields above are set
  // when a fetch ends.
  std::string local_Crc, local_sVersion, local_downloadDataUrl;
  std::string newApp_local_Crc, newApp_local_sVersion, newApp_local_downloadDataUrl;
  int configData_version = 1;

  void Awake() override;
  void Start() override;
  std::string GetKeyValueForConfig(const std::string& skey, const std::string& input);
  std::string GetLocal_NewConfigData();
  void WebDataInit();
  void ReDownData() { WebDataInit(); }
  Routine LoadAppConfigData();
  std::string GetWebAddr() const;

 private:
  void Fill();
  // A member rather than a local, so that the waiting lambda can reach it through `this`.
  net::RequestId request_ = 0;
};

class LoadAppConfigs : public Component {
 public:
  static constexpr const char* kTypeName = "LoadAppConfigs";
  static void Describe(Schema<LoadAppConfigs>& s);

  std::string appConfigDataUrl, configData;
  int current_version = 4;
  bool isLoading = false;
  int configData_version = 1;

  void Awake() override;
  void Start() override { WebDataInit(); }
  void WebDataInit();
  // Can fetch again once the previous fetch has ended, as the routine clears isLoading.
  void ReDownData() { WebDataInit(); }
  Routine LoadAppConfigData();

 private:
  net::RequestId request_ = 0;
};

void RegisterRemoteConfigs(Registry& registry);

}  // namespace wg::content
