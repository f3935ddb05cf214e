/*
 * Finds an asset bundle in one of several places and builds a swipeable map and a sliding button
 * from it. A loader's ReadNetCrcData hands version, CRC and address to Load, whose routine
 * DownloadAndCache1 tries the copy inside the app, then the cache, then a network probe followed
 * by DownloadAndCache2. Whatever bundle turns up goes through UseBuiltIn or UseDownload, which by
 * default call CreateScenesObjects and then unload it; the loading scene overrides both and only
 * moves on to the map. The finished map passes its border and its trucks to the scene control,
 * which limits the swiping and highlights one truck after another. Links to the store go out
 * through OpenBehindGate.
 */
#include "promo/apps_map.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "content/remote_config.h"
#include "core/bridges.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "engine/assets/bundle_cache.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/net/http.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "promo/links.h"

namespace wg::promo {

using core::GlobalVariable;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {
// The whole text must be a number, otherwise the version is 0: "12" gives 12, while "12a" stops
// after two of three characters and gives 0. Empty or overflowing text makes std::stoi throw,
// which also ends as 0.
int ParseVersion(const std::string& text) {
  try {
    size_t used = 0;
    int v = std::stoi(text, &used);
    return used == text.size() ? v : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

// Every sprite below `root` whose picture the bundle carries shows the bundle's picture.
void TakeBundlePictures(Object& root, Bundle& bundle) {
  // An explicit stack walks the tree, `root` included. Sprites are matched by the last segment of
  // their picture path, and one the bundle has no picture for keeps what it shows.
  std::vector<Object*> todo{&root};
  while (!todo.empty()) {
    Object* o = todo.back();
    todo.pop_back();
    for (Sprite* sprite : o->GetAll<Sprite>()) {
      std::string name = LastSegment(sprite->picture);
      if (!name.empty() && bundle.Find(name, "sprite"))
        if (Picture picture = bundle.LoadPicture(name)) sprite->SetPicture(picture);
    }
    for (const auto& child : o->Children()) todo.push_back(child.get());
  }
}
}  // namespace

// ---- the shared steps

template <class T>
void AppsBundleLoader::DescribeLoader(Schema<T>& s) {
  // As a template defined in this source file, it serves just the Describe functions here; a
  // loader in another file could not instantiate it.
  s.Field("crc", &T::crc);
  s.Field("downloadDataUrl", &T::downloadDataUrl);
  s.Field("local_downloadDataUrl", &T::local_downloadDataUrl);
  s.Field("iVersion", &T::iVersion);
}

// An empty result means no usable copy, and callers test for that. The name is cut from a
// configured address, so it must pass PlainName before the disk is asked; the error_code overload
// keeps a file system error from throwing.
std::string AppsBundleLoader::BuiltInUrl(Engine& engine, const std::string& name) {
  std::error_code ec;
  fs::path local = engine.Config().builtinRoot / "Bundles" / name;
  if (!PlainName(name) || !fs::is_regular_file(local, ec)) return "";
  return "file://" + fs::absolute(local, ec).lexically_normal().string();
}

// Tries the sources in a fixed order, each one ending the routine when it serves. A copy inside
// the app with the same file name wins over the cache and the network, whatever version the
// configuration names.
Routine AppsBundleLoader::DownloadAndCache1() {
  Engine& engine = GetEngine();
  BundleCache& cache = engine.Bundles();
  log::Trace("check local has bundle ?");
  std::string name = LastSegment(downloadDataUrl);
  log::Trace("filename:" + name);
  std::string local = BuiltInUrl(engine, name);
  if (!local.empty()) {
    BundleCache::LoadId id = cache.Load(local, iVersion);
    co_await Until([&cache, id] { return cache.Done(id); });
    std::shared_ptr<Bundle> bundle = cache.Result(id);
    std::string error = cache.Error(id);
    // Result and error are fetched before the load is released; from here on the shared pointer
    // holds the bundle.
    cache.Release(id);
    if (bundle && error.empty()) {
      log::Trace("load local bundle1: " + local);
      UseBuiltIn(bundle);
      co_return;
    }
    log::Trace("local bundle not found2: " + local);
  } else {
    log::Trace("local bundle not found1: " + name);
  }
  // BuiltInUrl answers empty for a refused name too, so such an address reaches this point and
  // must stop before the cache or the network sees it.
  if (!PlainName(name)) {
    log::Warn("the bundle's address is refused: " + downloadDataUrl);
    GetLocalAssetBundle();
    co_return;
  }
  // The lookup takes address and version together, so a bundle cached under another version does
  // not count. On a hit the probe is skipped and DownloadAndCache2 starts without a network test.
  if (cache.IsCached(downloadDataUrl, iVersion)) {
    log::Trace("have cache");
    engine.StartRoutine(*this, DownloadAndCache2(downloadDataUrl, crc));
    co_return;
  }
  log::Trace("no cache");
  log::Trace(".... no cache and local bundle not found, Check network");
  net::RequestId id = StartProbe(kProbeSeconds);
  net::Http* http = &engine.Requests();
  co_await Until([http, id] { return http->Done(id); });
  std::optional<net::Response> response = http->Take(id);
  // No answer and an error status are treated alike. The fallback looks for the file named by
  // `local_downloadDataUrl`, which may differ from the name tried at the top of this routine.
  if (!response || !response->Ok()) {
    log::Info("network connect fail");
    GetLocalAssetBundle();
    co_return;
  }
  log::Trace("network can connect, status " + std::to_string(response->status));
  engine.StartRoutine(*this, DownloadAndCache2(downloadDataUrl, crc));
}

// Only picks the hook: for the map and the new-app button both end in Use, while the loading scene
// treats the two differently.
void AppsBundleLoader::BundleReady(std::shared_ptr<Bundle> bundle, bool local) {
  if (local)
    UseBuiltIn(bundle);
  else
    UseDownload(bundle);
}

// The members are set before the routine starts because it reads them itself, and reads them again
// after its waits. They must therefore stay unchanged until it has finished.
void AppsBundleLoader::Load(const std::string& version, const std::string& netCrc, const std::string& url) {
  iVersion = ParseVersion(version);
  crc = netCrc;
  downloadDataUrl = url;
  GetEngine().StartRoutine(*this, DownloadAndCache1());
}

// The result of GetLocalBundle is dropped: without a copy inside the app nothing is built and the
// log tells why.
void AppsBundleLoader::GetLocalAssetBundle() {
  log::Trace("== GetLocalAssetBundle() ==");
  GetLocalBundle(local_downloadDataUrl);
}

// Building must come first, since CreateScenesObjects reads templates and pictures out of the
// bundle. An override must not keep the reference for later, as the bundle is unloaded right
// after.
void AppsBundleLoader::Use(const std::shared_ptr<Bundle>& bundle) {
  CreateScenesObjects(*bundle);
  bundle->Unload();
}

// True means that a bundle was opened and handed on, not that anything could be built from it.
// BuiltInUrl serves as the test for name and file; the opening itself uses the plain path.
bool AppsBundleLoader::GetLocalBundle(const std::string& address) {
  Engine& engine = GetEngine();
  std::string name = LastSegment(address);
  log::Trace("local filename:" + name);
  std::string url = BuiltInUrl(engine, name);
  std::string error;
  std::shared_ptr<Bundle> bundle;
  // The copy inside the app is a plain file: opened at once.
  if (!url.empty()) bundle = Bundle::Open(engine.Config().builtinRoot / "Bundles" / name, error);
  if (!bundle) {
    log::Warn("no copy inside the app: " + (name.empty() ? std::string("(no name)") : name) + " " + error);
    return false;
  }
  UseBuiltIn(bundle);
  log::Trace("load local bundle2: " + url);
  return true;
}

// Null tells the caller that nothing was made. The shape is checked only once the text is there
// and parses, so `why` still reads "missing" for both an absent and an unparsable template.
Object* MakeFromBundle(Scene& scene, Bundle& bundle, const std::string& name, Object* parent) {
  std::optional<std::string> text = bundle.LoadText(name, "template");
  Json authored = text ? ParseJson(*text) : Json();
  std::string why = "missing";
  if (!text || authored.is_discarded() || !TemplateShapeOk(authored, why)) {
    log::Error("Asset not found at AssetBundle: " + name + " (" + why + ")");
    return nullptr;
  }
  // The key joins bundle and template name, so a bundle named "map" gives "bundle:map:NewAppBtn".
  // A template already registered under that key is reused, and the text just parsed is then not
  // registered.
  std::string key = "bundle:" + bundle.Name() + ":" + name;
  if (!scene.HasTemplate(key)) scene.AddTemplate(key, authored);
  Object* made = scene.Instantiate(key, parent);
  if (!made) return nullptr;
  made->SetName(name);
  TakeBundlePictures(*made, bundle);
  return made;
}

// ---- the loading scene

void AppsMapNet_Loading::Describe(Schema<AppsMapNet_Loading>& s) {
  DescribeLoader(s);
  DescribeLights(s);
  s.Field("mapScene", &AppsMapNet_Loading::mapScene);
}

// Progress and lights are reset before the configuration is read, because ReadNetCrcData can
// finish at once and call ShowDone; a later reset would wipe out that final state.
void AppsMapNet_Loading::Start() {
  LoadingProcess(0);
  ResetLights();
  GetEngine().StartRoutine(*this, Dots_Anim());
  ReadNetCrcData();
}

void AppsMapNet_Loading::ReadNetCrcData() {
  auto* config = GetScene().FindComponent<content::LoadAppConfig>();
  if (!config) {
    log::Warn("no apps-map configuration");
    GetLocalAssetBundle();
    return;
  }
  local_downloadDataUrl = config->local_downloadDataUrl;
  if (config->net_Crc.empty()) {
    log::Trace("==  net_Crc is Empty !");
    GetLocalAssetBundle();
    return;
  }
  Load(config->sVersion, config->net_Crc, config->downloadDataUrl);
}

void AppsMapNet_Loading::ShowDone() {
  isFinish = true;
  if (finishIcon) finishIcon->SetActive(true);
  if (waitIcon) waitIcon->SetActive(false);
  if (redLight) redLight->SetActive(false);
  if (yellowLight) yellowLight->SetActive(false);
  if (greenLight) greenLight->SetActive(true);
}

// Opens no bundle, despite its name: this scene has nothing to build, and the map scene looks for
// the copy itself. It is the common end for a missing configuration, an empty CRC, a failed probe
// and a failed download.
void AppsMapNet_Loading::GetLocalAssetBundle() {
  log::Trace("... GetLocalAssetBundle ...");
  LoadingProcess(1);
  ShowDone();
  GoToAppMap();
}

void AppsMapNet_Loading::UseBuiltIn(const std::shared_ptr<Bundle>& bundle) {
  bundle->Unload();
  GetLocalAssetBundle();
}

// Unloaded unused, since the map scene loads the bundle again for itself. The short wait before
// leaving needs a routine of its own, as this hook returns at once.
void AppsMapNet_Loading::UseDownload(const std::shared_ptr<Bundle>& bundle) {
  bundle->Unload();
  GetEngine().StartRoutine(*this, Finish());
}

Routine AppsMapNet_Loading::Finish() {
  co_await Seconds(kFinishSeconds);
  ShowDone();
  GoToAppMap();
}

// Several paths can arrive here, so the flag lets just the first start the fade.
void AppsMapNet_Loading::GoToAppMap() {
  if (leaving_) return;
  leaving_ = true;
  log::Trace("... GoToAppMap ...");
  FadeTo(*this, mapScene);
}

// ---- the map scene

void AppsMapNet_LoadNetData::Describe(Schema<AppsMapNet_LoadNetData>& s) {
  DescribeLoader(s);
  s.Field("catObject", &AppsMapNet_LoadNetData::catObject);
  s.Field("mapBgInsertPos", &AppsMapNet_LoadNetData::mapBgInsertPos);
}

// The cat's move and the delay both last 1 second, so the cat has about arrived when loading
// begins; CreateScenesObjects fades it out again.
void AppsMapNet_LoadNetData::Start() {
  CatMoveIn();
  GetEngine().Time().Invoke(*this, "ReadNetCrcData", 1, [this] { ReadNetCrcData(); });
}

// Unlike the loading scene, an empty local address in the configuration leaves the component's own
// value in place, so the fallback still has a name to look for.
void AppsMapNet_LoadNetData::ReadNetCrcData() {
  auto* config = GetScene().FindComponent<content::LoadAppConfig>();
  if (config && !config->local_downloadDataUrl.empty()) local_downloadDataUrl = config->local_downloadDataUrl;
  if (!config || config->net_Crc.empty()) {
    GetLocalAssetBundle();
    return;
  }
  Load(config->sVersion, config->net_Crc, config->downloadDataUrl);
}

// The authored position is the goal: with y at 1 the cat starts at 7 and comes down to 1 at an
// even speed.
void AppsMapNet_LoadNetData::CatMoveIn() {
  if (!catObject) return;
  glm::vec2 place = catObject->Position();
  catObject->SetPosition(place + glm::vec2(0, kCatDrop));
  GetEngine().Tweening().Move(*catObject, place, 1).Ease(Ease::Linear);
}

void AppsMapNet_LoadNetData::CatMoveOut() {
  if (catObject) GetEngine().Tweening().Fade(*catObject, 0, 0.6f);
}

void AppsMapNet_LoadNetData::CreateScenesObjects(Bundle& bundle) {
  // A second bundle must not put another map over the first. The flag is set only after the map
  // exists, so a bundle without a usable template leaves the way open for a later one.
  if (built) return;
  CatMoveOut();
  auto* control = GetObject().Get<AppsMapNet_SceneControl>();
  float border = kDefaultBorder;
  std::optional<std::string> text = bundle.LoadText("AppsMapData");
  if (!text) log::Warn("Asset not found at AssetBundle: AppsMapData");
  Json data = text ? ParseJson(*text) : Json();
  // The border may be a number or a text: -12.5 and "-12.5" give the same. Text that is no number
  // leaves the default of -8.
  if (data.is_object() && data.contains("MapBorder")) {
    const Json& b = data["MapBorder"];
    if (b.is_number()) border = b.get<float>();
    if (b.is_string()) try {
        border = std::stof(b.get<std::string>());
      } catch (const std::exception&) {
      }
  }
  // std::stof accepts "nan" and "inf", hence the finite test. A positive border would put the
  // right limit beyond the default left limit of 0, so it falls back to -8; exactly 0 is allowed.
  if (!std::isfinite(border) || border > 0) border = kDefaultBorder;
  if (control) control->rightDistance = border;
  Object* map = MakeFromBundle(bundle, "MapBgObject", mapBgInsertPos.Get());
  if (!map) return;
  built = true;
  map->SetLocalPosition({0, 0});
  Object* buttons = map->FindDeep("Buttons");
  if (!buttons) return;
  std::vector<Ref<Object>> trucks;
  for (const auto& child : buttons->Children()) {
    // The truck of the running app is hidden but stays in the list, so TruckShake still takes its
    // turn into account.
    trucks.push_back(child.get());
    if (auto* button = child->Get<AppsMapNet_Button>())
      if (button->appIdIphone == GlobalVariable::AppleAppId) child->SetActive(false);
  }
  if (control && !trucks.empty()) {
    control->trucks = trucks;
    control->TruckShake();
  }
}

// ---- swiping and the highlight

void AppsMapNet_SceneControl::Describe(Schema<AppsMapNet_SceneControl>& s) {
  s.Field("bgTS", &AppsMapNet_SceneControl::bgTS);
  s.Field("offsetSpeed", &AppsMapNet_SceneControl::offsetSpeed);
  s.Field("leftDistance", &AppsMapNet_SceneControl::leftDistance);
  s.Field("rightDistance", &AppsMapNet_SceneControl::rightDistance);
  s.Handler("GoToHome", &AppsMapNet_SceneControl::GoToHome);
  s.Handler("ShowMoreApps", &AppsMapNet_SceneControl::ShowMoreApps);
}

void AppsMapNet_SceneControl::OnEnable() {
  moveKey_ = GetEngine().Touch().touchMove.Add([this](const Finger& f) { On_Swipe(f); }, this);
}

void AppsMapNet_SceneControl::OnDisable() {
  GetEngine().Touch().touchMove.Remove(moveKey_);
}

// Moves by the clamped finger step only; Update keeps the map within its limits. With the default
// speed of 0.02, a jump of 50 pixels counts as 10 and moves the map 0.2 units.
void AppsMapNet_SceneControl::On_Swipe(const Finger& finger) {
  if (!bgTS || GetEngine().Touch().FingerCount() != 1 || !finger.moved) return;
  float step = std::clamp(finger.delta.x, -kMaxSwipeStep, kMaxSwipeStep);
  glm::vec2 p = bgTS->LocalPosition();
  bgTS->SetLocalPosition({p.x + step * offsetSpeed, p.y});
}

// Keeps x between `rightDistance` and `leftDistance`, by default -8 to 0: 0.2 goes back to 0 and
// -8.2 to -8. The position is read again for the second test because the first may have changed
// it.
void AppsMapNet_SceneControl::Update(float) {
  if (!bgTS) return;
  float x = bgTS->LocalPosition().x;
  if (x > leftDistance) bgTS->SetLocalPosition({leftDistance, 0});
  if (bgTS->LocalPosition().x < rightDistance) bgTS->SetLocalPosition({rightDistance, 0});
}

void AppsMapNet_SceneControl::TruckShake() {
  if (trucks.empty()) return;
  // Starting from -1, the first call takes truck 0; with three trucks the round is 0, 1, 2, 0.
  truckId = truckId + 1 >= int(trucks.size()) ? 0 : truckId + 1;
  Object* truck = trucks[size_t(truckId)].Get();
  auto* button = truck ? truck->Get<AppsMapNet_Button>() : nullptr;
  if (!button) return;
  button->ScaleInOut();
  // The app's own truck is hidden on the map, so its turn lasts 1.5 seconds instead of 5 and
  // leaves only a short gap between visible highlights.
  bool own = button->appIdIphone == GlobalVariable::AppleAppId;
  GetEngine().Time().Invoke(*this, "TruckShake", own ? kOwnTruckSeconds : kTruckSeconds,
                            [this] { TruckShake(); });
}

void AppsMapNet_SceneControl::ShowMoreApps() {
  core::TovanixIOSUntil::MobClickEvent("MoreAppsInMap");
  ForParentsClick(StoreSettings::developerPage);
}

void AppsMapNet_SceneControl::ForParentsClick(const std::string& targetUrl) {
  OpenBehindGate(GetEngine(), targetUrl);
}

void AppsMapNet_SceneControl::GoToHome() {
  core::GameUtility::GoToSceneName(GetEngine(), "Home");
}

// ---- a truck

void AppsMapNet_Button::Describe(Schema<AppsMapNet_Button>& s) {
  s.Field("appIdIpad", &AppsMapNet_Button::appIdIpad);
  s.Field("appIdIphone", &AppsMapNet_Button::appIdIphone);
  s.Field("delayScale", &AppsMapNet_Button::delayScale);
}

// These events are not tied to an object: each enabled truck hears every touch, and CheckCollider
// later sorts out whose it was. The keys are kept so that OnDisable can remove these same
// subscriptions.
void AppsMapNet_Button::OnEnable() {
  Input& input = GetEngine().Touch();
  downKey_ = input.touchDown.Add([this](const Finger& f) { OnTocuchDown(f); }, this);
  swipeKey_ = input.swipeEnd.Add([this](const Swipe& s) { On_SwipeEnd(s); }, this);
  upKey_ = input.touchUp.Add([this](const Finger& f) { OnTouchUp(f); }, this);
}

void AppsMapNet_Button::OnDisable() {
  Input& input = GetEngine().Touch();
  input.touchDown.Remove(downKey_);
  input.swipeEnd.Remove(swipeKey_);
  input.touchUp.Remove(upKey_);
}

// Clearing the distance with each new touch keeps an earlier swipe from swallowing the next tap.
// OnTouchUp relies on swipeEnd arriving before touchUp.
void AppsMapNet_Button::OnTocuchDown(const Finger& finger) {
  fingerPosi = finger.position;
  swipeDistance = 0;
}

void AppsMapNet_Button::On_SwipeEnd(const Swipe& swipe) {
  if (swipe.fingers == 1) swipeDistance = swipe.length;
}

// Tests the point where the touch began, and compares names rather than objects. Trucks therefore
// need distinct names, or one tap would answer for two.
bool AppsMapNet_Button::CheckCollider(const Finger& finger) {
  for (Collider* c : GetEngine().Touch().RaycastAll(finger.start))
    if (c->GetObject().Name() == GetObject().Name()) return true;
  return false;
}

void AppsMapNet_Button::OnTouchUp(const Finger& finger) {
  // A tap counts only with no second finger down, no dialog open and the touch begun on this
  // truck.
  if (GetEngine().Touch().FingerCount() > 1 || GetEngine().Platform().AnyDialog() || !CheckCollider(finger))
    return;
  log::Trace("swipeDistance:" + std::to_string(swipeDistance));
  if (swipeDistance > 0) {
    log::Trace("not Click");
    return;
  }
  // The click goes out at once; the truck shrinks to 0.9 and ReturnSize restores it 0.1 seconds
  // later.
  GetObject().SetLocalScale(kPressScale);
  GetEngine().Time().Invoke(*this, "ReturnSize", kPressSeconds, [this] { ReturnSize(); });
  OnClick();
}

void AppsMapNet_Button::ReturnSize() {
  GetObject().SetLocalScale(1);
}

// A truck with neither id stands for the maker's page; one id is enough to make it an app's truck.
void AppsMapNet_Button::OnClick() {
  if (appIdIpad.empty() && appIdIphone.empty())
    ShowMoreApps();
  else
    ForParentsClick(true);
}

void AppsMapNet_Button::ForParentsClick(bool needParents) {
  std::string id = Screen4x3(GetEngine()) ? appIdIpad : appIdIphone;
  ForParentsClick(AppPage(id, StoreSettings::mapCampaign), needParents);
}

void AppsMapNet_Button::ShowMoreApps() {
  core::TovanixIOSUntil::MobClickEvent("MoreAppsInMap");
  ForParentsClick(StoreSettings::developerPage, true);
}

// The map is a child's screen: every link asks the gate, whatever the caller says.
void AppsMapNet_Button::ForParentsClick(const std::string& targetUrl, bool) {
  OpenBehindGate(GetEngine(), targetUrl);
}

void AppsMapNet_Button::ScaleInOut() {
  Engine& engine = GetEngine();
  // A shake still running is ended and the size put back to 1, otherwise the new one would start
  // from an in-between size. The four passes go 1 to 1.2, back, and the same again, so the truck
  // ends at rest; an odd number would leave it enlarged.
  engine.Tweening().KillTarget(GetObject());
  GetObject().SetLocalScale(1);
  engine.Tweening()
      .Scale(GetObject(), kShakeScale, kShakeSeconds)
      .Ease(Ease::Linear)
      .Delay(delayScale)
      .Loops(kShakePasses, LoopType::Yoyo);
}

void AppsMapBackBtn::Describe(Schema<AppsMapBackBtn>& s) {
  s.Field("goToSceneName", &AppsMapBackBtn::goToSceneName);
  s.Field("phoneSceneName", &AppsMapBackBtn::phoneSceneName);
  s.Handler("GoToHome", &AppsMapBackBtn::GoToHome);
}

void AppsMapBackBtn::GoToHome() {
  if (leaving) return;
  leaving = true;
  Engine& engine = GetEngine();
  // The phone scene needs both a name and a screen that is not 4:3; with `phoneSceneName` empty a
  // phone goes to `goToSceneName` as well.
  std::string scene = !phoneSceneName.empty() && !Screen4x3(engine) ? phoneSceneName : goToSceneName;
  FadeTo(*this, scene);
}

// ---- the new-app button

void NewApp_Loading::Describe(Schema<NewApp_Loading>& s) {
  DescribeLoader(s);
  s.Field("slideDistance", &NewApp_Loading::slideDistance);
}

void NewApp_Loading::Start() {
  GetEngine().Time().Invoke(*this, "ReadNetCrcData", kStartDelay, [this] { ReadNetCrcData(); });
}

// Without a configuration or a CRC there is no button and no fallback. One address serves as
// download and local name, so the copy inside the app must carry the download's file name.
void NewApp_Loading::ReadNetCrcData() {
  auto* config = GetScene().FindComponent<content::LoadAppConfig>();
  if (!config || config->newApp_net_Crc.empty()) return;
  local_downloadDataUrl = config->newApp_downloadDataUrl;
  Load(config->newApp_sVersion, config->newApp_net_Crc, config->newApp_downloadDataUrl);
}

void NewApp_Loading::CreateScenesObjects(Bundle& bundle) {
  // `btnCanClick` also marks the button as made, so a second bundle adds no other. It is set as
  // the slide starts, so a tap during the move already counts.
  if (btnCanClick) return;
  Object* button = MakeFromBundle(bundle, "NewAppBtn", &GetObject());
  if (!button) return;
  button->SetLocalPosition({0, 0});
  NewAppBtnMoveIn(*button);
  btnCanClick = true;
}

void NewApp_Loading::NewAppBtnMoveIn(Object& button) {
  glm::vec2 place = button.Position();
  // With the default distance of 5, a button placed at x 3 starts at -2 and slides right to 3.
  button.SetPosition(place - glm::vec2(slideDistance, 0));
  GetEngine().Tweening().Move(button, place, kSlideSeconds).Ease(Ease::Linear);
}

void NewApp_Loading::NewAppBtn_Click(const std::string& appstroeID) {
  if (!btnCanClick) return;
  OpenBehindGate(GetEngine(), AppPage(appstroeID, StoreSettings::newAppCampaign));
}

void NewAppBtn::Describe(Schema<NewAppBtn>& s) {
  s.Field("appstroeID", &NewAppBtn::appstroeID);
  s.Handler("Click", &NewAppBtn::Click);
}

// The button comes out of a bundle template, so it looks up its loader in the scene when it
// starts; Click does nothing if there is none.
void NewAppBtn::Start() {
  newAppControl = GetScene().FindComponent<NewApp_Loading>();
}

void NewAppBtn::Click() {
  if (NewApp_Loading* control = newAppControl.Get()) control->NewAppBtn_Click(appstroeID);
}

}  // namespace wg::promo
