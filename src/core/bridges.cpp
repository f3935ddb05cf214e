/*
 * Answers the app's questions to its host and runs a few start-up components that depend on
 * platform or channel. Host facts are read from the engine's platform object, while the device id
 * and other key values live in one small JSON file that is read afresh for each request and
 * rewritten whole on each change. A component asks for the device id by object name and receives
 * it later through a registered method, after which the id is kept in the preferences. The
 * remaining components place a lasting config object, quit on the back key and adjust the settings
 * scene.
 */
#include "core/bridges.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "core/global_variable.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"

namespace wg::core {

namespace {
using Json = nlohmann::ordered_json;
const char* const kDeviceIdKey = "ToolsKit.deviceId";  // the helper's own id, stable across starts

std::filesystem::path StoreFile(Engine& engine) {
  return engine.Config().dataDir / AdsUnitl::kStoreFile;
}

// A missing file is normal and gives an empty object. Anything but an object is dropped, since
// indexing an array or a number by key would throw; the next WriteStore then replaces the damaged
// file.
Json ReadStore(Engine& engine) {
  std::ifstream in(StoreFile(engine), std::ios::binary);
  if (!in) return Json::object();
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  Json store = ParseJson(text);
  if (!store.is_object()) {
    log::Warn("the helper store is damaged and starts afresh");
    return Json::object();
  }
  return store;
}

// Written beside and renamed over, so that a kill never leaves half a file; private to the user.
void WriteStore(Engine& engine, const Json& store) {
  namespace fs = std::filesystem;
  fs::path file = StoreFile(engine), temporary = file;
  temporary += ".new";
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  {
    std::ofstream out(temporary, std::ios::trunc);
    // Set after opening, when the file exists, and before the content goes in, so the text is
    // never there under wider permissions.
    fs::permissions(temporary, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace,
                    error);
    // dump throws on text that is not valid UTF-8, so keys and values must be UTF-8. The old store
    // is still in place at this point.
    out << store.dump();
    // Flushing brings a full disk or a failed open to light before the rename, so the old store
    // survives a failed write. The block closes the stream before the file is renamed.
    if (!out.flush()) {
      log::Error("cannot write the helper store " + temporary.string());
      return;
    }
  }
  fs::rename(temporary, file, error);
  if (error) log::Error("cannot replace the helper store: " + error.message());
}
}  // namespace

// ---- host facade

bool TovanixIOSUntil::ConnectedToNetwork(Engine& engine) {
  return engine.Platform().answers.connected;
}
bool TovanixIOSUntil::IsViaWiFi(Engine& engine) {
  return engine.Platform().answers.wifi;
}
float TovanixIOSUntil::IOSSystemVersion(Engine& engine) {
  return engine.Platform().answers.systemVersion;
}

bool TovanixUntil::OnAndroid(Engine& engine) {
  return engine.Platform().answers.platform == "Android";
}

// The locale is returned whole, not cut down to a language code; "en" stands in off Android and
// when the platform names no locale.
std::string TovanixUntil::CheckUserOSLanguage(Engine& engine) {
  if (!OnAndroid(engine)) return "en";
  std::string locale = engine.Platform().Locale();
  if (locale.empty()) return "en";
  log::Trace("current lang = " + locale);
  return locale;
}

// ---- helper

void AdsUnitl::GetUniqueID(Engine& engine, const std::string& callbackObject) {
  // The id is made on the first request and stored before the receiver is looked up, so it
  // persists even if no object takes it. An entry that is not a string counts as missing.
  Json store = ReadStore(engine);
  if (!store.contains(kDeviceIdKey) || !store[kDeviceIdKey].is_string()) {
    store[kDeviceIdKey] = engine.Platform().MakeDeviceId();
    WriteStore(engine, store);
  }
  std::string id = store[kDeviceIdKey].get<std::string>();
  Object* target = engine.Current() ? engine.Current()->Find(callbackObject) : nullptr;
  if (!target) {
    log::Error("no object named " + callbackObject + " to take the device id");
    return;
  }
  // The answer arrives by method name in a later step, as the platform's helper answers.
  for (const auto& component : target->Components()) {
    const TypeInfo* info = engine.Types().Find(component->TypeName());
    if (!info) continue;
    auto method = info->methods.find("GetUniqueID_Result");
    if (method == info->methods.end()) continue;
    // Held as a Ref because the component may be gone by the time the call is due; Get() then
    // yields null and the answer is dropped. The id and the method are captured by value, as the
    // locals end first.
    Ref<Component> receiver(component.get());
    MethodCall call = method->second;
    engine.Time().Invoke(*component, "GetUniqueID_Result", 0, [receiver, call, id] {
      if (Component* c = receiver.Get()) call(*c, id);
    });
  }
}

void AdsUnitl::ShowToast(Engine&, const std::string& msg) {
  log::Info("toast: " + msg);
}

// Reads, changes and rewrites the whole store, so other keys are kept. The device id shares it:
// saving under its key would replace the id.
void AdsUnitl::SaveKeyInfo(Engine& engine, const std::string& key, const std::string& value) {
  Json store = ReadStore(engine);
  store[key] = value;
  WriteStore(engine, store);
}

std::string AdsUnitl::GetKeyInfo(Engine& engine, const std::string& key) {
  Json store = ReadStore(engine);
  auto it = store.find(key);
  // A missing key, a value that is not a string and a stored empty text all give "".
  return it != store.end() && it->is_string() ? it->get<std::string>() : "";
}

// ---- start-up components

void AndroidControl::Describe(Schema<AndroidControl>& s) {
  // GetUniqueID finds its receivers through this registration; without it, or with another
  // spelling, the answer would not arrive.
  s.Handler("GetUniqueID_Result", &AndroidControl::GetUniqueID_Result);
}

void AndroidControl::Start() {
  AdsUnitl::GetUniqueID(GetEngine(), GetObject().Name());
  if (!GlobalVariable_Android::IsHuawei()) return;
  // The account component belongs to the parents' family; it is added by its registered name.
  if (const TypeInfo* account = GetEngine().Types().Find("Huawei_CheckOrder"))
    GetObject().Attach(account->make(), account->name);
  else
    log::Trace("no Huawei_CheckOrder component is registered");
}

void AndroidControl::GetUniqueID_Result(const std::string& result) {
  GetEngine().Prefs().SetString(GlobalVariable_Android::DevUniqueIDKey, result);
}

// Empty until GetUniqueID_Result has run once, which is a step after Start at the earliest.
std::string AndroidControl::GetDevUniqueID() {
  return GetEngine().Prefs().GetString(GlobalVariable_Android::DevUniqueIDKey, "");
}

template <class Derived>
void AppConfigHolder<Derived>::Start() {
  if (Derived::kChannelRule && GlobalVariable_Android::IsHuawei())
    GlobalVariable::osLanguage = GlobalVariable::OSLanguage::SimplifiedChinese;
  // Checked after the language rule, so the language is set on every start but the item is made
  // only once. The flag is raised at the very end, so a failed Instantiate is tried again on the
  // next start.
  if (IsHaveappConfigItem) return;
  Object* made = GetScene().Instantiate(appConfigItemPrefab);
  if (!made) {
    log::Error("no template " + appConfigItemPrefab + " for " + Derived::kItemName);
    return;
  }
  made->SetPosition(GetObject().Position());
  made->SetRotation(GetObject().WorldPose().Rotation());
  made->SetName(Derived::kItemName);
  made->KeepAcrossScenes();
  clone = made;
  IsHaveappConfigItem = true;
}
// Start is defined in a source file, so each holder type must be instantiated here; a further one
// without its line would fail to link.
template class AppConfigHolder<AndroidAppConfig>;
template class AppConfigHolder<AppConfigDataControl>;

void QuitAppControl_Android::OnEnable() {
  Engine& engine = GetEngine();
  subscription_ = engine.Touch().backKey.Add(
      [&engine] {
        if (TovanixUntil::OnAndroid(engine)) engine.Quit();
      },
      this);
}

void QuitAppControl_Android::OnDisable() {
  // Pairs with OnEnable, so a disabled component no longer quits the app and enabling it again
  // does not add a second handler.
  GetEngine().Touch().backKey.Remove(subscription_);
}

void A_SettingScene::Start() {
  if (!GlobalVariable_Android::IsHuawei()) return;
  Object* lines = GetScene().Find("Lines");
  if (!lines) return;
  if (Object* first = lines->Child(0)) first->SetActive(false);
  // Relative to the current position, so running it twice on the same object would move the lines
  // twice.
  lines->SetPosition(lines->Position() + glm::vec2(0, kLinesRise));
}

void AdsBannerControl::Describe(Schema<AdsBannerControl>& s) {
  s.Handler("ShowInterstitialAd", &AdsBannerControl::ShowInterstitialAd);
  s.Handler("DestroyNormalAd", &AdsBannerControl::DestroyNormalAd);
  s.Handler("DestroyInterstitialAd", &AdsBannerControl::DestroyInterstitialAd);
}

}  // namespace wg::core
