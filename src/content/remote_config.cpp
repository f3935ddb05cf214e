/*
 * Fetches three small files by GET and turns them into stored preferences or public fields. The
 * three components share one path: Awake builds the address, WebDataInit sets isLoading and starts
 * a routine, and the routine waits on request_ until the answer can be taken. They differ in what
 * follows a failure: the promotion configuration stores a built-in copy if nothing is stored yet
 * and allows an early retry, the apps map fills its fields from the built-in text, and the app
 * version falls back to current_version.
 */
#include "content/remote_config.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/global_variable.h"
#include "engine/assets/resources.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"

namespace wg::content {

using namespace core;  // the app's shared state and helpers
using Json = nlohmann::ordered_json;

namespace {
// The text of a JSON value: strings as they are, numbers as written.
std::string Text(const Json& v) {
  // Gives a value written as 3 and one written as "3" the same text, so versions compare equal
  // whichever way the server writes them.
  return v.is_string() ? v.get<std::string>() : v.dump();
}

// Starts a GET; the routine waits for it with Until. The loaders outlive scenes, and so do their requests.
net::RequestId Get(Engine& engine, const std::string& url) {
  log::Trace(url);
  net::Request request;
  request.url = url;
  request.timeoutSeconds = 20;
  request.maxBytes = JsonLimits{}.maxBytes;  // a larger configuration is refused, never stored
  request.keptAcrossScenes = true;
  return engine.Requests().Start(request);
}
}  // namespace

// ---- promotion configuration

void LoadAdsAppConfigs::Describe(Schema<LoadAdsAppConfigs>& s) {
  s.Handler("WebDataInit", &LoadAdsAppConfigs::WebDataInit);
  s.Handler("ReGetDonwData", &LoadAdsAppConfigs::ReGetDonwData);
}

void LoadAdsAppConfigs::Awake() {
  appConfigDataUrl = fmt::format("{0}{1}.json", GlobalVariable::GetWebAddr(), GlobalVariable::AdsConfig_Name);
  flagSaveVersionId = GlobalVariable::AdsConfig_Ver;
}

void LoadAdsAppConfigs::WebDataInit() {
  if (isLoading) return;
  // Set before the routine starts, because a second fetch would overwrite request_ while the first
  // still waits on it. Every way out of LoadAppConfigData has to clear it again, or no later fetch
  // could begin.
  isLoading = true;
  GetEngine().StartRoutine(*this, LoadAppConfigData());
}

// Meant to be called often: it does nothing until nextUpdateTime has passed, and that time is set
// by the last answer or failure.
void LoadAdsAppConfigs::ReGetDonwData() {
  if (std::chrono::system_clock::now() > nextUpdateTime) {
    log::Trace("ReGetDonwData !!!");
    WebDataInit();
  }
}

Routine LoadAdsAppConfigs::LoadAppConfigData() {
  Engine& engine = GetEngine();
  request_ = Get(engine, appConfigDataUrl);
  co_await Until([this] { return GetEngine().Requests().Done(request_); });
  std::optional<net::Response> response = engine.Requests().Take(request_);
  storage::Preferences& prefs = engine.Prefs();
  if (!response || !response->answered) {
    log::Warn("*-( HTTP error " + (response ? response->error : std::string("no answer")));
    SetLocalVersionValueForOne();
    isLoading = false;
    co_return;
  }
  log::Trace("status " + std::to_string(response->status));
  configData = response->body;
  // An empty answer leaves the stored configuration and nextUpdateTime as they were.
  if (configData.empty()) {
    isLoading = false;
    co_return;
  }
  Json json = ParseJson(configData);
  bool ok = json.is_object() && json.contains("ver");
  if (ok) {
    std::string ver = Text(json["ver"]);
    std::string stored = prefs.GetString(GlobalVariable::AdsConfig_Ver, "0");
    // Versions are compared as text for equality only, so a lower number from the server replaces
    // the stored one too. With nothing stored, the "0" default stands in for the stored version.
    if (ver == stored) {
      log::Trace("the version is same, not to upadte! Local ads config Version is: " + stored);
    } else {
      prefs.SetString(GlobalVariable::AdsConfig_Ver, ver);
      prefs.SetString(GlobalVariable::AdsConfig_Content, configData);
      log::Trace("Ads config Upadte to new version: " + ver);
    }
    // Checked only after the content is stored, so a configuration with a new version but no
    // refresh time is kept and still ends in the error branch below. The checks also matter
    // because a non-const [] on a missing key would add a null entry.
    ok = json.contains("get") && json["get"].is_object() && json["get"].contains("t");
  }
  if (ok) {
    std::string t = Text(json["get"]["t"]);
    // A value that carries its own quotation marks loses them: the four characters "15" become 15.
    if (t.size() >= 2 && t.front() == '"') t = t.substr(1, t.size() - 2);
    prefs.SetString(GlobalVariable::AdsConfig_Refresh, t);
    double minutes = kDefaultRefreshMinutes;
    try {
      size_t used = 0;
      double parsed = std::stod(t, &used);
      // The whole text must be a number: "15" gives 15 minutes, or 900 seconds, while "15m" stops
      // after two of three characters and keeps the default of 30. Text with no number at all
      // makes stod throw and keeps the default as well.
      if (used == t.size()) minutes = parsed;
    } catch (const std::exception&) {
    }
    nextUpdateTime =
        std::chrono::system_clock::now() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                               std::chrono::duration<double>(minutes * 60));
  } else {
    log::Warn("*-( Net Ads Config has Error!");
    SetLocalVersionValueForOne();
  }
  isLoading = false;
}

// Stores the built-in configuration as version "1", but only while no version is stored, so a
// failed fetch never replaces content that was downloaded earlier. A server version "1" then
// counts as the same one and leaves the built-in content in place.
void LoadAdsAppConfigs::SetLocalVersionValueForOne() {
  Engine& engine = GetEngine();
  storage::Preferences& prefs = engine.Prefs();
  std::string stored = prefs.GetString(GlobalVariable::AdsConfig_Ver, "0");
  if (stored == "0") {
    prefs.SetString(GlobalVariable::AdsConfig_Ver, "1");
    prefs.SetString(GlobalVariable::AdsConfig_Content,
                    engine.Assets().LoadText(GlobalVariable::AdsConfig_Name).value_or(""));
    log::Trace("Ads config Set local ads config To V1");
  } else {
    log::Trace("not set value, Local ads config Version is: " + stored);
  }
  // After a failure ReGetDonwData may fetch again one second later instead of waiting out a full
  // refresh time.
  nextUpdateTime = std::chrono::system_clock::now() + std::chrono::seconds(1);
}

// ---- apps-map descriptor

void LoadAppConfig::Describe(Schema<LoadAppConfig>& s) {
  s.Handler("WebDataInit", &LoadAppConfig::WebDataInit);
  s.Handler("ReDownData", &LoadAppConfig::ReDownData);
}

void LoadAppConfig::Awake() {
  appConfigDataUrl = GlobalVariable::GetWebAddr() + "app" + GlobalVariable::AppleAppId + "/appsmapconf.json";
}

// Reads only the built-in descriptor and sends no request; the net fields stay empty until
// WebDataInit is called.
void LoadAppConfig::Start() {
  std::string local = GetLocal_NewConfigData();
  local_Crc = GetKeyValueForConfig("CRC", local);
  local_sVersion = GetKeyValueForConfig("Ver", local);
  local_downloadDataUrl = GetKeyValueForConfig("dataUrl", local);
  newApp_local_Crc = GetKeyValueForConfig("newApp_CRC", local);
  newApp_local_sVersion = GetKeyValueForConfig("newApp_Ver", local);
  newApp_local_downloadDataUrl = GetKeyValueForConfig("newApp_dataUrl", local);
}

std::string LoadAppConfig::GetLocal_NewConfigData() {
  return GetEngine().Assets().LoadText("appsmapconf").value_or("");
}

// Looks for the key in `input` first, then in the built-in descriptor, and gives an empty string
// if neither has it. A miss also puts the built-in text into configData. As Fill passes configData
// itself as `input`, the text has to be parsed before that assignment.
std::string LoadAppConfig::GetKeyValueForConfig(const std::string& skey, const std::string& input) {
  Json json = ParseJson(input);
  if (json.is_object() && json.contains(skey)) return Text(json[skey]);
  configData = GetLocal_NewConfigData();
  log::Trace("GetLocal_NewConfigData:" + configData);
  Json local = ParseJson(configData);
  return local.is_object() && local.contains(skey) ? Text(local[skey]) : "";
}

void LoadAppConfig::WebDataInit() {
  if (isLoading) return;
  isLoading = true;  // one fetch a run: the guard stays set
  GetEngine().StartRoutine(*this, LoadAppConfigData());
}

std::string LoadAppConfig::GetWebAddr() const {
  return GlobalVariable::GetWebAddr();
}

namespace {
// A bundle's address from the configuration: with no scheme, a path under the content root; otherwise only
// http and https. Anything else, or a path that leaves the root, is refused (empty).
std::string BundleAddress(const std::string& scheme, const std::string& path) {
  auto plain = [](const std::string& p) {
    if (p.empty() || p.front() == '/' || p.find("..") != std::string::npos) return false;
    // Read as unsigned, since where char is signed the bytes of non-ASCII letters would be
    // negative and be refused as control characters.
    for (unsigned char c : p)
      if (c <= 0x20 || c == 0x7f || c == '\\' || c == ':' || c == '?' || c == '#') return false;
    return true;
  };
  // With no scheme, "a/b.zip" is put after the content root, while "/a", "a/../b" and "x:y" are
  // refused.
  if (scheme.empty()) return plain(path) ? GlobalVariable::GetWebAddr() + path : "";
  if (scheme != "http" && scheme != "https") return "";
  for (unsigned char c : path)
    if (c <= 0x20 || c == 0x7f || c == '\\') return "";
  return path.empty() || path.front() == '/' ? "" : scheme + "://" + path;
}
}  // namespace

// Runs after a failed fetch as well as a good one, so the net fields then hold the built-in values
// rather than staying empty.
void LoadAppConfig::Fill() {
  net_Crc = GetKeyValueForConfig("CRC", configData);
  sVersion = GetKeyValueForConfig("Ver", configData);
  downloadDataUrl = BundleAddress(GetKeyValueForConfig("web_prex", configData),
                                  GetKeyValueForConfig("dataUrl", configData));
  newApp_net_Crc = GetKeyValueForConfig("newApp_CRC", configData);
  newApp_sVersion = GetKeyValueForConfig("newApp_Ver", configData);
  newApp_downloadDataUrl = BundleAddress(GetKeyValueForConfig("newApp_web_prex", configData),
                                         GetKeyValueForConfig("newApp_dataUrl", configData));
  // No address, no bundle: a refused address leaves the CRC empty as well.
  if (downloadDataUrl.empty()) net_Crc.clear();
  if (newApp_downloadDataUrl.empty()) newApp_net_Crc.clear();
}

Routine LoadAppConfig::LoadAppConfigData() {
  Engine& engine = GetEngine();
  request_ = Get(engine, appConfigDataUrl);
  co_await Until([this] { return GetEngine().Requests().Done(request_); });
  std::optional<net::Response> response = engine.Requests().Take(request_);
  if (!response || !response->answered) {
    log::Warn("*-( HTTP error " + (response ? response->error : std::string("no answer")));
    configData = GetLocal_NewConfigData();
    log::Trace("load app config www fail, GetLocal_NewConfigData:" + configData);
    Fill();
    co_return;
  }
  log::Trace("status " + std::to_string(response->status));
  // An error page or a text that is not an object is no configuration: the built-in one is used.
  Json parsed = ParseJson(response->body);
  configData = response->Ok() && parsed.is_object() ? response->body : GetLocal_NewConfigData();
  log::Trace("web configData:" + configData);
  Fill();
}

// ---- newest app version

void LoadAppConfigs::Describe(Schema<LoadAppConfigs>& s) {
  s.Handler("WebDataInit", &LoadAppConfigs::WebDataInit);
  s.Handler("ReDownData", &LoadAppConfigs::ReDownData);
}

void LoadAppConfigs::Awake() {
  appConfigDataUrl = GlobalVariable::GetWebAddr() + "HW_CV2.json";
  // Replaces the default from the header with the app's own version; the routine stores this
  // number whenever the server gives no usable one.
  current_version = GlobalVariable_Android::iAppVersion;
}

void LoadAppConfigs::WebDataInit() {
  if (isLoading) return;
  isLoading = true;
  GetEngine().StartRoutine(*this, LoadAppConfigData());
}

Routine LoadAppConfigs::LoadAppConfigData() {
  Engine& engine = GetEngine();
  request_ = Get(engine, appConfigDataUrl);
  co_await Until([this] { return GetEngine().Requests().Done(request_); });
  std::optional<net::Response> response = engine.Requests().Take(request_);
  const std::string& key = GlobalVariable_Android::saveNewAppVersion_flag;
  if (!response || !response->answered) {
    log::Warn("*-( HTTP error " + (response ? response->error : std::string("no answer")));
    engine.Prefs().SetInt(key, current_version);
  } else {
    log::Trace("status " + std::to_string(response->status));
    configData = response->body;
    // An empty answer leaves the stored version untouched.
    if (!configData.empty()) {
      log::Trace("web configData:" + configData);
      std::string trimmed = configData;
      trimmed.erase(0, trimmed.find_first_not_of(" \t\r\n"));
      // On text that was all blanks, find_last_not_of gives npos; adding 1 wraps it to 0, so the
      // erase stays valid on the empty string.
      trimmed.erase(trimmed.find_last_not_of(" \t\r\n") + 1);
      int version = 0;
      try {
        size_t used = 0;
        long parsed = std::stol(trimmed, &used);
        // Zero stands for "not readable": "7" with a line break after it gives 7, but "7.1" is
        // used up only to its first character and stays 0. The range check is needed where long is
        // wider than int.
        if (used == trimmed.size() && parsed >= INT32_MIN && parsed <= INT32_MAX) version = int(parsed);
      } catch (const std::exception&) {
      }
      log::Trace(std::to_string(version));
      engine.Prefs().SetInt(key, version == 0 ? current_version : version);
    }
  }
  isLoading = false;
}

void RegisterRemoteConfigs(Registry& registry) {
  registry.Register<LoadAdsAppConfigs>();
  registry.Register<LoadAppConfig>();
  registry.Register<LoadAppConfigs>();
}

}  // namespace wg::content
