#pragma once
// The host as this edition sees it, and the small components that set the edition up when the first scenes
// start. The tablet-host facade answers fixed values (through the host's answers, so tests reach the other
// branches); the helper store keeps a few texts in a file of its own, apart from the preference store.
#include <string>

#include "engine/scene/registry.h"

namespace wg {
class Engine;
}

namespace wg::core {

// Facade of the tablet host; on this edition every call answers a fixed value.
class TovanixIOSUntil {
 public:
  static bool ConnectedToNetwork(Engine& engine);
  static bool IsViaWiFi(Engine& engine);
  static float IOSSystemVersion(Engine& engine);
  static std::string CheckUserOSLanguage() { return ""; }
  static bool IsIpad() { return false; }
  static bool IsIphoneX() { return false; }
  static std::string GetConfigParams(const std::string&) { return ""; }
  static std::string Webview_AdjustedRects(float, float, float, float, float, float, float, float) {
    return "{{10, 10}, {110, 60}}";
  }
  static void MobClickEvent(const std::string&) {}
  static void MobClickBeginEvent(const std::string&) {}
  static void MobClickEndEvent(const std::string&) {}
  static void Umeng_updateOnlineConfig() {}
  static void ShowFeedBack() {}
  static void OpenAppSetting() {}
  static void RequestAppstoreReview() {}
  static void LoadOurAdsData(float, float, float, float) {}
  static void RemoveOurAds() {}
  static void CreateOurAdsInterstitial(const std::string&, bool) {}
  static void RemoveOurAdsInterstitial() {}
  static void GetLanguageUserFlag(const std::string&) {}
};

class TovanixUntil {
 public:
  static bool OnAndroid(Engine& engine);
  // The device locale ("zh_CN", "en_US", ...); "en" when the host cannot say.
  static std::string CheckUserOSLanguage(Engine& engine);
};

// The helper of the edition: device id, toast, and a private text store (one file, 0600, in the data folder).
class AdsUnitl {
 public:
  static constexpr const char* kStoreFile = "helper_prefs.json";
  // The device id arrives in a later step at the method "GetUniqueID_Result" of the named scene object.
  static void GetUniqueID(Engine& engine, const std::string& callbackObject);
  static void ShowToast(Engine& engine, const std::string& msg);
  static void SaveKeyInfo(Engine& engine, const std::string& key, const std::string& value);
  static std::string GetKeyInfo(Engine& engine, const std::string& key);  // empty when never written
};

// Asks for the device id and keeps it under "devUUID"; on the Huawei channel adds the account component.
class AndroidControl : public Component {
 public:
  static constexpr const char* kTypeName = "AndroidControl";
  static void Describe(Schema<AndroidControl>& s);
  void Start() override;
  void GetUniqueID_Result(const std::string& result);
  std::string GetDevUniqueID();
};

// One app-configuration object a process and class, made from a template and kept across scene loads.
template <class Derived>
class AppConfigHolder : public Component {
 public:
  inline static bool IsHaveappConfigItem = false;
  static void Reset() { IsHaveappConfigItem = false; }
  std::string appConfigItemPrefab;  // template name
  Ref<Object> clone;
  void Start() override;

 protected:
  static void DescribeFields(Schema<Derived>& s) {
    s.Field("appConfigItemPrefab", &Derived::appConfigItemPrefab);
  }
};

class AndroidAppConfig : public AppConfigHolder<AndroidAppConfig> {
 public:
  static constexpr const char* kTypeName = "AndroidAppConfig";
  static constexpr const char* kItemName = "AndroidAppConfigDataItem";
  static constexpr bool kChannelRule = true;  // the Huawei channel forces Simplified Chinese
  static void Describe(Schema<AndroidAppConfig>& s) { DescribeFields(s); }
};

class AppConfigDataControl : public AppConfigHolder<AppConfigDataControl> {
 public:
  static constexpr const char* kTypeName = "AppConfigDataControl";
  static constexpr const char* kItemName = "AppConfigDataItem";
  static constexpr bool kChannelRule = false;
  static void Describe(Schema<AppConfigDataControl>& s) { DescribeFields(s); }
};

// The back key ends the app.
class QuitAppControl_Android : public Component {
 public:
  static constexpr const char* kTypeName = "QuitAppControl_Android";
  static void Describe(Schema<QuitAppControl_Android>&) {}
  void OnEnable() override;
  void OnDisable() override;

 private:
  uint64_t subscription_ = 0;
};

// The settings scene of the Huawei channel hides its first line and moves the rest up.
class A_SettingScene : public Component {
 public:
  static constexpr const char* kTypeName = "A_SettingScene";
  static void Describe(Schema<A_SettingScene>&) {}
  static constexpr float kLinesRise = 50.5f;
  void Start() override;
};

// Banner and interstitial calls; this edition shows no advertising.
class AdsBannerControl : public Component {
 public:
  static constexpr const char* kTypeName = "AdsBannerControl";
  static void Describe(Schema<AdsBannerControl>& s);
  void ShowInterstitialAd(const std::string&) {}
  void DestroyNormalAd() {}
  void DestroyInterstitialAd() {}
};

}  // namespace wg::core
