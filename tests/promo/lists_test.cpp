// The lists of other apps for grown-ups, reached from the parents' page: the more-apps page with the list
// announced by the promotion configuration, and the apps list with its bundle announced by a descriptor.
#include "promo/lists.h"
#include "engine/assets/bundle.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "promo/links.h"
#include "promo_play.h"

namespace wg::test {
namespace {

class Lists : public PromoPlay {
 protected:
  // From the parents' page, as a parent gets there.
  // The home fetches the promotion configuration, which announces the list's version; then a restart.
  void Open(const std::string& row, const std::string& scene, const std::string& url, int width = 1280,
            int height = 720) {
    Launch("Home", url, width, height);
    Do("wait 1");
    Launch("ParentsZone-Phone", url, width, height);
    Do("wait 0.5");  // the promotion configuration arrives
    Tap(row);
    ASSERT_TRUE(Do("until " + scene)["ok"].get<bool>());
    Do("wait 0.5");
  }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int k = 0; k < 8; ++k) {
      Json o = Object("item" + std::to_string(k) + "/txt_App_Name");
      if (o.is_null()) break;
      names.push_back(o.value("text", ""));
    }
    return names;
  }
};

const std::vector<std::string> kBuiltIn = {"描字乐园（示例）", "数数小火车（示例）", "颜色小画家（示例）"};
const std::vector<std::string> kServed = {"小小音乐家（示例）", "描字乐园（示例）", "数数小火车（示例）",
                                          "颜色小画家（示例）"};

TEST_F(Lists, TheMoreAppsPageKeepsOnlyTheAnnouncedVersionThatIsWhole) {
  const std::string list = "/applist_v1/a/hw_applist_v1.json";
  struct Case {
    const char* what;
    int status;
    std::string body;
    bool kept;
  } cases[] = {
      {"good", 0, "", true},
      {"error page", 500, "{\"Ver\": \"2\"}", false},
      {"rubbish", 200, "<html>hello</html>", false},
      {"other version", 200, R"({"Ver": "3", "Config": {"Page_OurMoreApps_List": ["a"]}, "a": {}})", false},
      {"no list", 200, R"({"Ver": "2"})", false},
      {"missing record", 200, R"({"Ver": "2", "Config": {"Page_OurMoreApps_List": ["a", "b"]}, "a": {}})",
       false},
  };
  for (const Case& c : cases) {
    Fresh();
    ContentServer server;
    if (c.status) server.Reply(list, c.status, c.body);
    Open("Btn_MoreApps", "AppList_V1", server.Url());
    EXPECT_EQ(Names(), c.kept ? kServed : kBuiltIn) << c.what;
    EXPECT_EQ(Pref("hw_applist_v1_2").is_null(), !c.kept) << c.what;
    EXPECT_EQ(server.Hits(list), 1) << c.what;
    // Opened again: a kept list is not asked for; after a bad answer the download is tried again.
    Tap("BtnBack");
    Do("until ParentsZone-Phone");
    Tap("Btn_MoreApps");
    Do("until AppList_V1");
    Do("wait 0.5");
    EXPECT_EQ(server.Hits(list), c.kept ? 1 : 2) << c.what;
    EXPECT_EQ(Names(), c.kept ? kServed : kBuiltIn) << c.what;
  }
}

TEST_F(Lists, IconsComeThroughTheCacheFromWebOrRootAddressesOnly) {
  ContentServer server;
  std::string hostile = R"({"Ver": "2", "Config": {"Page_OurMoreApps_List": ["a", "b", "c"]},
    "a": {"app_icon": "file:///etc/passwd", "title-sc": "A", "appId": "org.example.a"},
    "b": {"app_icon": "../../etc/passwd", "title-sc": "B", "appId": "org.example.b"},
    "c": {"app_icon": "promo/icons/music.png", "title-sc": "C", "appId": "org.example.c"}})";
  server.Reply("/applist_v1/a/hw_applist_v1.json", 200, hostile);
  Open("Btn_MoreApps", "AppList_V1", server.Url());
  Do("wait 0.5");
  EXPECT_EQ(Object("item0/AppIcon").value("sprite", ""), "Promo/Icons/placeholder");
  EXPECT_EQ(Object("item1/AppIcon").value("sprite", ""), "Promo/Icons/placeholder");
  EXPECT_EQ(Object("item2/AppIcon").value("sprite", ""), server.Url() + "promo/icons/music.png");
  EXPECT_EQ(server.Hits("/etc/passwd"), 0);
}

TEST_F(Lists, AnEntryOpensItsPageAndTheBackButtonWorksWhileTheListIsOnItsWay) {
  ContentServer server;
  Open("Btn_MoreApps", "AppList_V1", server.Url());
  Tap("item0");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], promo::StoreSettings::galleryBase + "org.example.wordgarden.music");
  // A server that never answers: the page says it is loading, and the way back stays open.
  Fresh();
  ContentServer stalled;
  stalled.Reply("/applist_v1/a/hw_applist_v1.json", ContentServer::kStall, "");
  Open("Btn_MoreApps", "AppList_V1", stalled.Url());
  EXPECT_FALSE(Object("message_text").is_null());
  EXPECT_TRUE(Names().empty());
  // A server that stays silent counts as no connection: the built-in apps come after a while.
  Do("wait 11");
  EXPECT_TRUE(Object("message_text").is_null());
  EXPECT_EQ(Names(), kBuiltIn);
  Tap("BtnBack");
  EXPECT_TRUE(Do("until ParentsZone-Phone")["ok"].get<bool>());
  // No server at all: the list shows the built-in apps; and back to where the parent came from.
  Fresh();
  Open("Btn_MoreApps", "AppList_V1", Offline());
  EXPECT_EQ(Names(), kBuiltIn);
  Tap("BtnBack");
  EXPECT_TRUE(Do("until ParentsZone-Phone")["ok"].get<bool>());
}

TEST_F(Lists, TheAppsListTakesOnlyAWholeAnnouncedBundle) {
  const std::string descriptor = "/HW/AppsList/HW_AppList3.json";
  std::string ownCrc =
      std::to_string(*FileCrc32(std::filesystem::path(WG_CONTENT_DIR) / "builtin/Bundles/appslist.4"));
  auto a = [](const std::string& members) { return "{\"A\": {" + members + "}}"; };
  struct Case {
    const char* what;
    int status;
    std::string body;
    bool served;
  } cases[] = {
      {"good", 0, "", true},
      {"error page", 500, "", false},
      {"not JSON", 200, "<html>", false},
      {"no crc", 200, a(R"("ab": "appslist.5", "web": "", "Ver": "5")"), false},
      {"the built-in one", 200, a(R"("ab": "appslist.4", "web": "", "Ver": "4", "crc": ")" + ownCrc + "\""),
       false},
      {"wrong crc", 200, a(R"("ab": "appslist.5", "web": "", "Ver": "5", "crc": "1")"), false},
      {"hostile name", 200, a(R"("ab": "../../etc/passwd", "web": "", "Ver": "5", "crc": "1")"), false},
      {"file address", 200, a(R"("ab": "appslist.5", "web": "file:///tmp/", "Ver": "5", "crc": "1")"), false},
  };
  for (const Case& c : cases) {
    Fresh();
    ContentServer server;
    if (c.status) server.Reply(descriptor, c.status, c.body);
    Open("Btn_AppsList", "AppsList", server.Url());
    EXPECT_EQ(Names(), c.served ? kServed : kBuiltIn) << c.what;
    EXPECT_EQ(server.Hits("/etc/passwd"), 0) << c.what;
    EXPECT_EQ(server.Hits("/AND/V2/appslist.4"), 0) << c.what;
    EXPECT_FALSE(Object("TopBar/title").value("sprite", "").empty()) << c.what;
  }
  Fresh();
  Open("Btn_AppsList", "AppsList", Offline());
  EXPECT_EQ(Names(), kBuiltIn);
  Tap("item1");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], promo::StoreSettings::galleryBase + "org.example.wordgarden.counting");
  Tap("BtnBack");
  EXPECT_TRUE(Do("until ParentsZone-Phone")["ok"].get<bool>());
}

// A tapped entry clicks and dips to 0.98; only when it is down does its app go to the list, which opens the
// page; then it is back at its size. Both lists take their entries this way.
TEST_F(Lists, ATappedEntryDipsAndThenOpensItsApp) {
  struct Case {
    const char* row;
    const char* scene;
    const char* item;
  };
  for (const Case& c :
       {Case{"Btn_AppsList", "AppsList", "item1"}, Case{"Btn_MoreApps", "AppList_V1", "item0"}}) {
    SCOPED_TRACE(c.scene);
    Fresh();
    Open(c.row, c.scene, Offline());
    double rest = Touchable(c.item)["w"].get<double>();
    Json tap = Do(std::string("tap ") + c.item);
    EXPECT_NE(tap.dump().find("EffectSounds/btnClick"), std::string::npos);
    EXPECT_TRUE(opened.empty());
    double least = 1;
    for (int frame = 0; frame < 15; ++frame) {
      Do("wait 0.0166667");
      least = std::min(least, Touchable(c.item)["w"].get<double>() / rest);
    }
    EXPECT_NEAR(least, 0.98, 0.003);
    EXPECT_NEAR(Touchable(c.item)["w"].get<double>() / rest, 1.0, 0.001);
    EXPECT_EQ(opened.size(), 1u);
    opened.clear();
  }
}

TEST_F(Lists, ALongListScrollsUnderAFingerOnEveryScreenShape) {
  const int kApps = 9;
  Json list = {{"Ver", "2"}, {"Config", {{"Page_OurMoreApps_List", Json::array()}}}};
  for (int k = 0; k < kApps; ++k) {
    std::string key = "a" + std::to_string(k);
    list["Config"]["Page_OurMoreApps_List"].push_back(key);
    list[key] = {{"app_icon", "1"},
                 {"title-sc", "App " + std::to_string(k)},
                 {"appId", "org.example." + key},
                 {"hwID", "org.example." + key}};
  }
  const std::string last = "item" + std::to_string(kApps - 1);
  struct Size {
    int w, h;
  } sizes[] = {{1280, 720}, {1024, 768}, {1600, 720}};
  for (const Size& size : sizes) {
    SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
    Fresh();
    ContentServer server;
    server.Reply("/applist_v1/a/hw_applist_v1.json", 200, list.dump());
    Open("Btn_MoreApps", "AppList_V1", server.Url(), size.w, size.h);
    Json first = Touchable("item2");
    ASSERT_FALSE(first.is_null());
    EXPECT_TRUE(Touchable(last).is_null());  // below the view, out of reach
    // A drag that starts on a card scrolls the list and opens nothing.
    int x = first["x"].get<int>(), y = first["y"].get<int>();
    Do("drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x) + " " +
       std::to_string(y - size.h / 2));
    Do("wait 1");
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(Touchable("item0").is_null());
    Tap(last);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], promo::ListEntryPage("org.example.a8", "org.example.a8"));
    opened.clear();
  }
}

// A served name of twenty characters, two of them beyond the app's own texts, keeps its size and ends in an
// ellipsis inside its card, clear of the card's arrow.
TEST_F(Lists, ALongServedNameEndsInsideItsCard) {
  const std::string name = "欧阳鑫璇的妈妈和爸爸还有爷爷奶奶外公外婆";
  Json list = {{"Ver", "2"},
               {"Config", {{"Page_OurMoreApps_List", {"long", "short"}}}},
               {"long", {{"app_icon", "1"}, {"title-sc", name}, {"appId", "org.example.long"}}},
               {"short", {{"app_icon", "1"}, {"title-sc", "描字乐园"}, {"appId", "org.example.short"}}}};
  ContentServer server;
  server.Reply("/applist_v1/a/hw_applist_v1.json", 200, list.dump());
  Open("Btn_MoreApps", "AppList_V1", server.Url());
  Json longName = Object("item0/txt_App_Name"), shortName = Object("item1/txt_App_Name");
  Json card = Object("item0"), arrow = Object("item0/Chevron");
  ASSERT_FALSE(longName.is_null() || shortName.is_null() || card.is_null() || arrow.is_null());
  EXPECT_EQ(longName["text"], name);
  auto left = [](const Json& o) { return o["x"].get<float>() - o["w"].get<float>() / 2; };
  auto right = [](const Json& o) { return o["x"].get<float>() + o["w"].get<float>() / 2; };
  EXPECT_LE(right(longName), left(arrow));
  EXPECT_GT(right(longName), left(arrow) - 0.15f * card["w"].get<float>()) << "cut far too short";
  EXPECT_GE(longName["h"].get<float>(), shortName["h"].get<float>()) << "drawn smaller";
}

TEST_F(Lists, ThePlainListShowsTheCardsInsideTheAppWhateverTheServerSays) {
  const std::vector<std::string> order = {"数数小火车（示例）", "小小音乐家（示例）", "描字乐园（示例）",
                                          "颜色小画家（示例）"};
  for (auto mode : {ContentServer::Mode::Good, ContentServer::Mode::Error, ContentServer::Mode::Rubbish}) {
    Fresh();
    ContentServer server;
    server.mode = mode;
    Open("Btn_AppsListNet", "AppsListNet", server.Url());
    EXPECT_EQ(Names(), order);
    EXPECT_FALSE(Object("TopBar/title").value("sprite", "").empty());
  }
  // Every card is in reach at once, on every screen shape; a card opens nothing; the back button goes home.
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{1600, 720}}) {
    Launch("AppsListNet", Offline(), w, h);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(Touchable("item" + std::to_string(k)).is_null()) << w;
  }
  Tap("item1");
  Do("wait 0.5");
  EXPECT_TRUE(opened.empty());
  Tap("BtnBack");
  EXPECT_TRUE(Do("until Home")["ok"].get<bool>());
}

TEST_F(Lists, ThePlainListStaysEmptyWithoutItsBundleOrItsApps) {
  Launch("AppsListNet", Offline());
  auto* control = GetEngine().Current()->FindComponent<promo::AppsList_NetControl>();
  ASSERT_NE(control, nullptr);
  size_t cards = Objects("apps_list/Content/item").size();
  control->localAB = "appslist.0";
  EXPECT_FALSE(control->Build());
  control->localAB = "../appslist.1";
  EXPECT_FALSE(control->Build());
  control->localAB = "appslist.1";
  control->configDataName = "nothing";
  EXPECT_FALSE(control->Build());
  EXPECT_EQ(log::TakeErrors().size(), 3u);
  EXPECT_EQ(Objects("apps_list/Content/item").size(), cards);
}

TEST_F(Lists, APromotionConfigurationOnItsWayOutlivesTheFirstSceneChange) {
  ContentServer server;
  server.Reply("/AND/hw_alst_v1.json", ContentServer::kHeld, "");
  Launch("ParentsZone-Phone", server.Url());
  Tap("Btn_MoreApps");
  ASSERT_TRUE(Do("until AppList_V1")["ok"].get<bool>());
  EXPECT_EQ(Names(), kBuiltIn);  // nothing announced yet
  server.Release();
  // While the request is under way the clock keeps pace with the wall clock: a few seconds at most.
  for (int i = 0; i < 100 && Pref(core::GlobalVariable::AdsConfig_Content).is_null(); ++i) Do("wait 0.1");
  EXPECT_FALSE(Pref(core::GlobalVariable::AdsConfig_Content).is_null());
  // The list it announces comes on the next visit.
  Tap("BtnBack");
  Do("until ParentsZone-Phone");
  Tap("Btn_MoreApps");
  Do("until AppList_V1");
  Do("wait 0.5");
  EXPECT_EQ(Names(), kServed);
}

TEST_F(Lists, TheAppCategoriesOpenTheirPagesBehindTheGate) {
  struct Case {
    int w, h;
    const char* link;
  } cases[] = {{1280, 720, "org.example.wordgarden.tracing.phone"},
               {1024, 768, "org.example.wordgarden.tracing"}};
  for (const Case& c : cases) {
    Launch("AppCategory", Offline(), c.w, c.h);
    Tap("App_tracing");
    AnswerGate(false);
    EXPECT_TRUE(opened.empty());
    Tap("App_tracing");
    AnswerGate(true);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], promo::AppPage(c.link));
    opened.clear();
  }
  Tap("NewApp");
  AnswerGate(true);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0],
            promo::AppPage("org.example.wordgarden.music", promo::StoreSettings::categoryCampaign));
  Tap("BtnBack");
  EXPECT_TRUE(Do("until OurAdsPage")["ok"].get<bool>());
}

}  // namespace
}  // namespace wg::test
