/*
 * Fills the pages that list other apps and takes the player back to where they came from. Two of
 * them look for a newer list on the web and fall back to the built-in one at each failed step, so
 * both ways end in the same card building; the third builds its cards from a built-in bundle
 * alone. LayOutCards places the cards for all three, while ShowEntries fills them for the first
 * two and passes their taps back to the page. The opening page leaves its scene name in
 * ListReturn, which BackScene reads on the way out.
 */
#include "promo/lists.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/game_utility.h"
#include "core/global_variable.h"
#include "engine/assets/bundle_cache.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_pane.h"
#include "promo/apps_map.h"
#include "promo/icon_cache.h"
#include "promo/links.h"

namespace wg::promo {

using core::GlobalVariable;
using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {
// Cards are 560 by 170 design pixels, two a row; the view scrolls when the rows are taller than it.
constexpr float kColumnStep = 600, kRowStep = 190, kTopGap = 12;
constexpr size_t kColumns = 2;

// Follows osLanguage, so CheckUserOSLanguage has to run first; the pages here do that at the top
// of Start.
bool Traditional() {
  return GlobalVariable::osLanguage == GlobalVariable::OSLanguage::TraditionalChinese;
}

void SetLabel(Object* object, const std::string& text) {
  if (!object) return;
  if (auto* label = object->Get<Label>()) {
    label->script = Traditional() ? "tc" : "sc";
    label->SetText(text);
  }
}

// A version announced by the promotion configuration, used in a key of the store: short and plain.
bool PlainVersion(const std::string& v) {
  // The limit is in characters: "1.2-b" passes, while an empty text or one of 21 characters is
  // refused. isalnum needs the unsigned value, as a negative char is outside its range.
  if (v.empty() || v.size() > 20) return false;
  for (unsigned char c : v)
    if (!std::isalnum(c) && c != '.' && c != '-' && c != '_') return false;
  return true;
}

}  // namespace

// ---- the parents' page

void AppsListLinks::Describe(Schema<AppsListLinks>& s) {
  s.Handler("Open", &AppsListLinks::Open);
}

void AppsListLinks::Open(const std::string& scene) {
  // A second tap during the fade is dropped, so only one scene change is started.
  if (leaving) return;
  leaving = true;
  ListReturn::scene = GetScene().Name();
  // Replaces a ParentZone left from an earlier visit; otherwise BackScene would ignore the scene
  // recorded above.
  GlobalVariable::moreApps_FromPage = GlobalVariable::MoreApps_FromPage::Home;
  FadeTo(*this, scene);
}

namespace {
// The zone, the page that opened the list, or else `home`.
std::string BackScene(const std::string& home = "Home") {
  // Coming from the zone wins over any recorded scene.
  if (GlobalVariable::moreApps_FromPage == GlobalVariable::MoreApps_FromPage::ParentZone)
    return "ParentZone_V1";
  return ListReturn::scene.empty() ? home : ListReturn::scene;
}

// The home scene that the zone's configuration names for the more-apps page.
std::string AppHomeScene(Engine& engine) {
  // A missing configuration, a missing member or an empty name all end in "Home".
  std::optional<Json> config = engine.Assets().LoadJson(GlobalVariable::ParentZone_dataConfig_flag);
  std::string home =
      config && config->contains("Config") ? Member((*config)["Config"], "appHomeSceneName") : "";
  return home.empty() ? "Home" : home;
}
}  // namespace

// ---- entries

void LayOutCards(Object& list, size_t count, const std::function<Object*(size_t k, Object& parent)>& make) {
  // Calls `make` for each index and places what it returns. A null card leaves its cell empty, and
  // the later cards keep their places. Without a scroll pane the width is 0, so the two columns
  // lie 300 to the left and right of the list's own origin.
  auto* pane = list.Get<ScrollPane>();
  Object& parent = pane ? pane->Content() : list;
  float width = pane ? pane->size.x : 0;
  // Rounds up, so an odd last card gets a row of its own: 5 cards make 3 rows and a content length
  // of 12 + 3 * 190 = 582.
  size_t rows = (count + kColumns - 1) / kColumns;
  for (size_t k = 0; k < count; ++k) {
    Object* card = make(k, parent);
    if (!card) continue;
    // The content's origin is the view's top left corner, y down.
    size_t column = k % kColumns, row = k / kColumns;
    // The half steps centre the pair of columns and put y in the middle of the row. In a view 1200
    // wide, card 3 is in column 1, row 1, at x = 600 + 0.5 * 600 = 900 and y = 12 + 1.5 * 190 =
    // 297.
    float x = width / 2 + (float(column) - 0.5f) * kColumnStep;
    float y = kTopGap + (float(row) + 0.5f) * kRowStep;
    card->SetLocalPosition({x, y});
  }
  if (pane) {
    pane->contentLength = kTopGap + float(rows) * kRowStep;
    pane->SetScroll(0);
  }
}

void AppsList_Item::Describe(Schema<AppsList_Item>& s) {
  s.Handler("OnClick", &AppsList_Item::OnClick);
}

void AppsList_Item::Awake() {
  // InitData writes through these references, so it has to come after Awake. A child that is not
  // found is skipped there.
  pic = Ref<Object>(GetObject().Find("AppIcon"));
  appTitle = Ref<Object>(GetObject().Find("txt_App_Name"));
  appDesc = Ref<Object>(GetObject().Find("txt_App_Desc"));
}

void AppsList_Item::InitData(const Entry& e, Click gameContrl) {
  appId = e.appId;
  hwID = e.hwID;
  gameContrl_ = std::move(gameContrl);
  SetLabel(appTitle.Get(), e.title);
  SetLabel(appDesc.Get(), e.desc);
  if (!pic) return;
  // The first icon source that is present wins: a ready picture, then a built-in resource, then a
  // web address through the loader. With none of them the picture is left as it is.
  Sprite* sprite = pic->Get<Sprite>();
  if (sprite && e.iconPicture)
    sprite->SetPicture(e.iconPicture);
  else if (sprite && !e.iconResource.empty())
    sprite->SetPicture(e.iconResource);
  else if (auto* loader = pic->Get<Net_GLoader>(); loader && !e.iconUrl.empty())
    loader->SetUrl(e.iconUrl);
}

void AppsList_Item::OnClick() {
  // The card may be destroyed while the tween runs, so the callback goes through a Ref. The page
  // hears of the tap only when the press has reached its full scale, not at once.
  Ref<AppsList_Item> self(this);
  GetEngine().Tweening().Scale(GetObject(), kPressScale, kPressSeconds).OnComplete([self] {
    if (!self) return;
    self->GetEngine().Tweening().Scale(self->GetObject(), 1.0f, kPressSeconds);
    if (self->gameContrl_) self->gameContrl_(self->appId, self->hwID);
  });
}

void ShowEntries(Component& owner, Object& list, const std::vector<Entry>& entries,
                 const AppsList_Item::Click& click) {
  Scene& scene = owner.GetScene();
  // The lambda can capture by reference because LayOutCards calls it before returning. A card
  // without an AppsList_Item is still placed, but is neither named nor filled.
  LayOutCards(list, entries.size(), [&](size_t k, Object& parent) -> Object* {
    Object* card = scene.Instantiate("Prefabs/AppEntry", &parent);
    auto* item = card ? card->Get<AppsList_Item>() : nullptr;
    if (!item) return card;
    card->SetName("item" + std::to_string(k));
    item->InitData(entries[k], click);
    return card;
  });
}

namespace {
// The page of a tapped entry, when the entry names the app for this channel.
void OpenEntryPage(Engine& engine, const std::string& appId, const std::string& hwID) {
  // Makes the same choice of id as ListEntryPage, so that an entry without an id for this channel
  // opens nothing instead of a link with an empty end.
  std::string id = core::GlobalVariable_Android::IsHuawei() ? hwID : appId;
  if (id.empty()) return;
  std::string link = ListEntryPage(appId, hwID);
  log::Trace(link);
  engine.Platform().Open(link);
}
}  // namespace

// ---- the more-apps page

void AppList_V1_Control::Describe(Schema<AppList_V1_Control>& s) {
  s.Field("list", &AppList_V1_Control::list);
  s.Field("message_text", &AppList_V1_Control::message_text);
  s.Handler("GoToAppHomeScene", &AppList_V1_Control::GoToAppHomeScene);
}

// The one test that stored, downloaded and built-in lists must all pass. It is all or nothing: if
// the page lists "a" and "b" but only "a" has a record, the whole list is refused.
// Init_OurMoreApps relies on this when it reads keys and records without checking them again.
bool AppList_V1_Control::ListShapeOk(const Json& data) {
  if (!data.is_object() || !data.contains("Config") || !data["Config"].is_object()) return false;
  const Json& config = data["Config"];
  auto keys = config.find("Page_OurMoreApps_List");
  if (keys == config.end() || !keys->is_array() || keys->empty()) return false;
  for (const Json& key : *keys) {
    if (!key.is_string()) return false;
    auto record = data.find(key.get<std::string>());
    if (record == data.end() || !record->is_object()) return false;
  }
  return true;
}

void AppList_V1_Control::Start() {
  Engine& engine = GetEngine();
  GlobalVariable::CheckUserOSLanguage(engine);
  // Loaded before Update_AppListData runs, because this text is the fallback for every other
  // source.
  app_init_config_data = engine.Assets().LoadText(kListName).value_or("");
  if (message_text) {
    SetLabel(message_text.Get(), Traditional() ? "加載中..." : "加载中...");
    engine.Tweening().Fade(*message_text, 0.5f, 1).Loops(-1, LoopType::Yoyo);
  }
  Update_AppListData();
}

void AppList_V1_Control::Update_AppListData() {
  Engine& engine = GetEngine();
  storage::Preferences& prefs = engine.Prefs();
  // A saved promotion configuration is preferred to the built-in one. Its "applist" member
  // announces the version of the list to show.
  std::string ads = prefs.HasKey(GlobalVariable::AdsConfig_Content)
                        ? prefs.GetString(GlobalVariable::AdsConfig_Content, "")
                        : engine.Assets().LoadText(GlobalVariable::AdsConfig_Name).value_or("");
  Json config = ParseJson(ads);
  std::string v = config.is_object() && config.contains("applist") ? Member(config["applist"], "v") : "";
  // The fallback is set first, so a missing or unusable version and version "1" both show the
  // built-in list without a request.
  app_config_data = app_init_config_data;
  if (!PlainVersion(v)) {
    log::Warn("Update_AppListData has error!");
  } else if (v == "1") {
    log::Trace("get default local data: ver 1");
  } else {
    std::string key = kSavePrefix + v;
    log::Trace("save_key: " + key);
    std::string stored = prefs.GetString(key, "");
    // A stored text of the wrong shape counts as not stored and is downloaded again.
    if (prefs.HasKey(key) && ListShapeOk(ParseJson(stored))) {
      log::Trace("has saved net version: ver " + v + " ! Don not need to download!");
      app_config_data = stored;
    } else {
      log::Trace("not save net version: ver " + v + ", need to download!");
      GetEngine().StartRoutine(
          *this,
          Get_App_Config_Data(GlobalVariable::GetWebAddr_Ads() + "applist_v1/a/hw_applist_v1.json", v));
      // Nothing is shown yet: the routine builds the list and hides the message itself when it
      // ends, whether or not the download worked.
      return;
    }
  }
  Init_OurMoreApps();
  HideMessage();
}

// Both texts are taken by value, because the routine goes on after the caller's strings are gone.
Routine AppList_V1_Control::Get_App_Config_Data(std::string uri, std::string v) {
  downloading = true;
  log::Trace("app_list_DataUrl: " + uri);
  Engine& engine = GetEngine();
  net::Request request;
  request.url = uri;
  request.timeoutSeconds = kRequestSeconds;
  request.maxBytes = 1u << 20;
  net::RequestId id = engine.Requests().Start(request);
  net::Http* http = &engine.Requests();
  co_await Until([http, id] { return http->Done(id); });
  std::optional<net::Response> response = http->Take(id);
  // Every failing branch below just logs and leaves this fallback in place.
  app_config_data = app_init_config_data;
  if (!response || !response->Ok()) {
    log::Warn("DownLoad_AppListData failed: " +
              (response ? response->error + " status " + std::to_string(response->status) : "no answer"));
  } else {
    Json list = ParseJson(response->body);
    if (!list.is_object() || !list.contains("Ver")) {
      log::Warn("DownLoad_AppListData has error!");
    } else if (Member(list, "Ver") != v) {
      log::Warn("checking data: ver " + v + " ! not the same of version is wrong!");
    } else if (!ListShapeOk(list)) {
      log::Warn("checking data: ver " + v + " ! the list has no entries or misses a record");
    } else {
      log::Trace("checking data: ver " + v + " ! the same of version is ok!");
      // Stored under the announced version and only after all checks, so later visits with the
      // same version need no request.
      engine.Prefs().SetString(kSavePrefix + v, response->body);
      app_config_data = response->body;
    }
  }
  if (app_config_data == app_init_config_data) log::Trace("so get local data: ver 1 !");
  downloading = false;
  Init_OurMoreApps();
  HideMessage();
}

void AppList_V1_Control::Init_OurMoreApps() {
  log::Trace("Init_OurMoreApps");
  Json data = ParseJson(app_config_data);
  // Covers a chosen text that does not have the right shape. If the built-in one fails too, or
  // there is no list object, no cards are made.
  if (!ListShapeOk(data)) data = ParseJson(app_init_config_data);
  if (!ListShapeOk(data) || !list) return;
  std::string suffix = GlobalVariable::GetOSLanguageSuffix();
  std::vector<Entry> entries;
  for (const Json& k : data["Config"]["Page_OurMoreApps_List"]) {
    std::string key = k.get<std::string>();
    // The shape check guarantees that the key exists. That matters because reading a missing key
    // of a non-const JSON object adds it, which could move the array this loop is walking.
    const Json& record = data[key];
    Entry e;
    e.title = Member(record, "title" + suffix);
    e.desc = Member(record, "desc" + suffix);
    e.appId = Member(record, "appId");
    e.hwID = Member(record, "hwID");
    // Has two meanings: "1" stands for the built-in picture named after the record's key, so key
    // "abc" looks for "Promo/Icons/abc"; any other text is an address, taken relative to the ads
    // root unless it is a full web address.
    std::string icon = Member(record, "app_icon");
    std::string resource = "Promo/Icons/" + key;
    if (icon == "1")
      e.iconResource = PlainName(key) && GetEngine().Assets().Exists(resource) ? resource : kPlaceholderIcon;
    else
      e.iconUrl = ResolveAddress(icon, GlobalVariable::GetWebAddr_Ads());
    // An address that was refused, such as "../x.png", or a missing member leaves iconUrl empty,
    // and the card gets the placeholder.
    if (icon != "1" && e.iconUrl.empty()) e.iconResource = kPlaceholderIcon;
    entries.push_back(e);
  }
  // The cards keep this lambda with a plain `this`, so the control has to live for as long as they
  // can be tapped.
  ShowEntries(*this, *list, entries,
              [this](const std::string& appId, const std::string& hwID) { AppBtn_Click(appId, hwID); });
}

void AppList_V1_Control::HideMessage() {
  if (message_text) message_text->SetActive(false);
}

void AppList_V1_Control::AppBtn_Click(const std::string& appId, const std::string& hwID) {
  OpenEntryPage(GetEngine(), appId, hwID);
}

void AppList_V1_Control::GoToAppHomeScene() {
  if (isGoingNextScene) return;
  isGoingNextScene = true;
  // The configured home scene counts only when the page was not opened from the zone and no scene
  // was recorded.
  core::GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), BackScene(AppHomeScene(GetEngine())), false);
}

// ---- the apps list

void AppsList_Control::Describe(Schema<AppsList_Control>& s) {
  s.Field("list", &AppsList_Control::list);
  s.Field("title", &AppsList_Control::title);
  s.Field("message_text", &AppsList_Control::message_text);
  s.Field("localAB", &AppsList_Control::localAB);
  s.Handler("GoToHome", &AppsList_Control::GoToHome);
}

void AppsList_Control::Start() {
  Engine& engine = GetEngine();
  GlobalVariable::CheckUserOSLanguage(engine);
  // The copy inside the app is known by its own CRC.
  if (std::optional<uint32_t> own = FileCrc32(engine.Config().builtinRoot / "Bundles" / localAB))
    localAB_crc = std::to_string(*own);
  if (message_text) {
    SetLabel(message_text.Get(), "加载中... Loading");
    engine.Tweening().Fade(*message_text, 0.5f, 1).Loops(-1, LoopType::Yoyo);
  }
  engine.StartRoutine(*this, LoadNetData());
}

// First of two steps: reads the small descriptor that says which bundle is current. The list
// itself is then loaded by LoadUIPackage, or by FailProcess when there is nothing newer to fetch.
Routine AppsList_Control::LoadNetData() {
  Engine& engine = GetEngine();
  net::Request request;
  request.url = GlobalVariable::GetWebAddr_Ads() + kDescriptor;
  request.timeoutSeconds = kRequestSeconds;
  request.maxBytes = 64u << 10;
  net::RequestId id = engine.Requests().Start(request);
  net::Http* http = &engine.Requests();
  co_await Until([http, id] { return http->Done(id); });
  std::optional<net::Response> response = http->Take(id);
  if (!response || !response->Ok()) {
    log::Warn("the apps-list descriptor failed: " + (response ? response->error : std::string("no answer")));
    FailProcess();
    co_return;
  }
  log::Trace(response->body);
  Json descriptor = ParseJson(response->body);
  // Points into `descriptor`, which therefore has to stay unchanged until the members are copied
  // below.
  const Json* a = descriptor.is_object() && descriptor.contains("A") && descriptor["A"].is_object()
                      ? &descriptor["A"]
                      : nullptr;
  // "web" may be missing: Member then gives an empty text, which LoadUIPackage takes as the
  // content root.
  bool complete = a && a->contains("ab") && a->contains("crc") && a->contains("Ver");
  if (!complete) {
    log::Warn("the apps-list descriptor is not usable");
    FailProcess();
    co_return;
  }
  ab_name = Member(*a, "ab");
  crc = Member(*a, "crc");
  web = Member(*a, "web");
  version = Member(*a, "Ver");
  // Not a failure: the app already holds this very bundle, and FailProcess is also the way to show
  // the built-in copy. Both the name and the CRC have to match.
  if (crc == localAB_crc && ab_name == localAB) {
    log::Trace("Load Local Data");
    FailProcess();
    co_return;
  }
  engine.StartRoutine(*this, LoadUIPackage());
}

// Shows the bundle inside the app. Every way that does not end in a usable download leads here,
// and there is no further fallback after it.
void AppsList_Control::FailProcess() {
  fromDownload = false;
  std::string error;
  std::shared_ptr<Bundle> bundle =
      PlainName(localAB) ? Bundle::Open(GetEngine().Config().builtinRoot / "Bundles" / localAB, error)
                         : nullptr;
  if (!bundle) {
    log::Error("the built-in apps list cannot be read: " + error);
    return;
  }
  // Everything needed from the bundle has to be read inside Init_Data, as it is unloaded right
  // after.
  Init_Data(*bundle);
  bundle->Unload();
}

Routine AppsList_Control::LoadUIPackage() {
  Engine& engine = GetEngine();
  // The bundle's address: under the content root when "web" is empty, else an http or https prefix.
  std::string address;
  // The name comes from the descriptor and becomes the end of an address, so one with folders or
  // ".." is refused. A "web" prefix is joined as it is and has to bring its own "/".
  if (PlainName(ab_name)) {
    if (web.empty())
      address = GlobalVariable::GetWebAddr() + core::GlobalVariable_Flashcard::versionFolder + "/" + ab_name;
    else if (WebAddress(web + ab_name))
      address = web + ab_name;
  }
  if (address.empty()) {
    log::Warn("the apps-list bundle's address is refused: " + web + ab_name);
    FailProcess();
    co_return;
  }
  uint32_t number = ParseCrc(crc);
  uint32_t v = ParseCrc(version);
  log::Trace("LoadUIPackage url: " + address);
  BundleCache& cache = engine.Bundles();
  // The mask clears the top bit so that the version stays non-negative as an int: 3000000000 is
  // passed as 852516352.
  BundleCache::LoadId id = cache.Load(address, int(v & 0x7fffffff), number);
  co_await Until([&cache, id] { return cache.Done(id); });
  // The error and the bundle are fetched while the load id is still held; Release comes after
  // both.
  std::string error = cache.Error(id);
  std::shared_ptr<Bundle> bundle = cache.Result(id);
  cache.Release(id);
  if (!error.empty() || !bundle) {
    log::Warn("the apps-list bundle failed: " + error);
    FailProcess();
    co_return;
  }
  // Set before the data is tried; if Init_Data refuses the bundle, FailProcess sets it back to
  // false.
  fromDownload = true;
  bool shown = Init_Data(*bundle);
  bundle->Unload();
  if (!shown) FailProcess();
}

// Reads and checks the whole list before it touches the page. On false the message, title and
// cards are as they were, so LoadUIPackage can still turn to the built-in bundle.
bool AppsList_Control::Init_Data(Bundle& bundle) {
  std::optional<std::string> text = bundle.LoadText("AppsList_Data");
  if (!text) {
    log::Warn("Asset not found at AssetBundle: AppsList_Data");
    return false;
  }
  Json data = ParseJson(*text);
  bool ok = data.is_object() && data.contains("ShowAppIds") && data["ShowAppIds"].is_array() &&
            data.contains("Apps") && data["Apps"].is_object();
  std::vector<Entry> entries;
  std::vector<std::string> ids;
  std::string suffix = GlobalVariable::GetOSLanguageSuffix();
  // The conditional yields a copy, so the loop does not walk `data` itself; data of the wrong
  // shape gives an empty array and no passes.
  for (const Json& id : ok ? data["ShowAppIds"] : Json::array()) {
    // One id without a record spoils the whole list, even when the ids before it were good.
    if (!id.is_string() || !data["Apps"].contains(id.get<std::string>())) {
      ok = false;
      break;
    }
    const Json& record = data["Apps"][id.get<std::string>()];
    Entry e;
    e.title = Member(record, "title" + suffix);
    e.desc = Member(record, "desc" + suffix);
    e.appId = Member(record, "appId");
    // Filled on the gallery channel only; elsewhere it stays empty and OpenEntryPage uses appId.
    if (core::GlobalVariable_Android::IsHuawei()) e.hwID = Member(record, "hwID");
    std::string pic = Member(record, "pic");
    log::Trace("pic_name : " + pic);
    // Asks the bundle for a sprite of that name before loading it. A refused name, a missing
    // sprite or a failed load all end in the placeholder below.
    if (PlainName(pic) && bundle.Find(pic, "sprite")) e.iconPicture = bundle.LoadPicture(pic);
    if (!e.iconPicture) e.iconResource = AppList_V1_Control::kPlaceholderIcon;
    ids.push_back(id.get<std::string>());
    entries.push_back(e);
  }
  if (!ok || entries.empty()) {
    log::Warn("the apps data of " + bundle.Name() + " is not usable");
    return false;
  }
  // From here on the data is accepted and the page is changed.
  appsList_Data = *text;
  appIds = ids;
  if (message_text) message_text->SetActive(false);
  // Without a title picture for the chosen language in the bundle, the sprite keeps the one it
  // has.
  if (title)
    if (auto* sprite = title->Get<Sprite>())
      if (Picture picture = bundle.LoadPicture("title" + suffix)) sprite->SetPicture(picture);
  if (list)
    ShowEntries(*this, *list, entries,
                [this](const std::string& appId, const std::string& hwID) { AppItem_Click(appId, hwID); });
  return true;
}

void AppsList_Control::AppItem_Click(const std::string& appId, const std::string& hwID) {
  OpenEntryPage(GetEngine(), appId, hwID);
}

void AppsList_Control::GoToHome() {
  if (isGoingNextScene) return;
  isGoingNextScene = true;
  // FadeTo waits until the scene's opening fade is over, so an early tap on the way back is not
  // lost. The configured home scene is not asked here: without a recorded scene it is "Home".
  FadeTo(*this, BackScene());
}

// ---- the plain apps list

void AppsList_NetControl::Describe(Schema<AppsList_NetControl>& s) {
  s.Field("list", &AppsList_NetControl::list);
  s.Field("title", &AppsList_NetControl::title);
  s.Field("configDataName", &AppsList_NetControl::configDataName);
  s.Field("localAB", &AppsList_NetControl::localAB);
  s.Handler("GoToHome", &AppsList_NetControl::GoToHome);
}

void AppsList_NetControl::Start() {
  GlobalVariable::CheckUserOSLanguage(GetEngine());
  Build();
}

// The text supplies the ids and their order, the bundle one ready-made card per id. True means
// that at least one card was made, not that all of them were.
bool AppsList_NetControl::Build() {
  Engine& engine = GetEngine();
  // The ids are the names of the apps in the built-in list, in the order the text has them.
  appIds.clear();
  Json config = ParseJson(engine.Assets().LoadText(configDataName).value_or(""));
  // The ordered JSON type keeps the members as the text has them; a sorted one would change the
  // order of the cards.
  if (config.is_object() && config.contains("Apps") && config["Apps"].is_object())
    for (const auto& [id, record] : config["Apps"].items()) appIds.push_back(id);
  if (appIds.empty()) {
    log::Error("the plain apps list names no apps: " + configDataName);
    return false;
  }
  std::string error;
  std::shared_ptr<Bundle> bundle =
      PlainName(localAB) ? Bundle::Open(engine.Config().builtinRoot / "Bundles" / localAB, error) : nullptr;
  if (!bundle) {
    log::Error("the built-in apps list cannot be read: " + localAB + " " + error);
    return false;
  }
  if (title)
    if (auto* sprite = title->Get<Sprite>())
      if (Picture picture = bundle->LoadPicture("title" + GlobalVariable::GetOSLanguageSuffix()))
        sprite->SetPicture(picture);
  size_t made = 0;
  if (list)
    LayOutCards(*list, appIds.size(), [&](size_t k, Object& parent) -> Object* {
      // An id that is not a plain name or cannot be made from the bundle leaves a gap. With three
      // ids and the second one missing, the cards are "item0" and "item2", and the content still
      // has two rows.
      Object* card = PlainName(appIds[k]) ? MakeFromBundle(GetScene(), *bundle, appIds[k], &parent) : nullptr;
      if (!card) return nullptr;
      card->SetName("item" + std::to_string(k));
      RenderListItem(*card);
      ++made;
      return card;
    });
  // Only after LayOutCards has returned, since each card is made from the open bundle.
  bundle->Unload();
  return made > 0;
}

void AppsList_NetControl::RenderListItem(Object& item) {
  auto* button = item.Get<Button>();
  if (!button) return;
  Engine* engine = &GetEngine();
  Ref<Object> card(&item);
  // Two yoyo loops take the card to the press scale and back. The handler holds the card through a
  // Ref, because it runs long after the reference `item` has ended.
  button->onClick.event.Add(
      [engine, card] {
        if (Object* o = card.Get())
          engine->Tweening().Scale(*o, kPressScale, kPressSeconds).Loops(2, LoopType::Yoyo);
      },
      &item);
}

void AppsList_NetControl::GoToHome() {
  if (isGoingNextScene) return;
  isGoingNextScene = true;
  core::GameUtility::GoToSceneName(GetEngine(), "Home");
}

}  // namespace wg::promo
