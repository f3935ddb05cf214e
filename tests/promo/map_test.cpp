// The apps map, its loading scene and the new-app button: where the map comes from with a good server, none,
// one that answers errors or rubbish or names hostile addresses; the gate in front of every store link.
#include "engine/assets/bundle.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "promo/apps_map.h"
#include "promo/links.h"
#include "promo_play.h"

namespace wg::test {
namespace {

class AppsMap : public PromoPlay {
 protected:
  // From the promotion page, which asks for the apps-map configuration, to the built map.
  void OpenMap(const std::string& url) {
    Launch("OurAdsPage-Phone", url);
    // The configuration has to arrive before the tap, since the map's address and CRC come from
    // it.
    Do("wait 0.5");
    Tap("Btn_AppsMap");
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's own
    // checks still run and may fail as well.
    ASSERT_TRUE(Do("until AppsMapNet 20")["ok"].get<bool>());
    Do("wait 2");
  }
  // Names the trucks in the order Objects lists them, and the tests compare that order too. The
  // query also matches objects below a truck: a path ending in Truck_music/Label gives a name with
  // a slash and is skipped, one ending in Truck_music is kept.
  std::vector<std::string> Trucks() {
    std::vector<std::string> names;
    for (const Json& o : Objects("MapBgObject/Buttons/Truck_")) {
      std::string path = o.value("path", "");
      std::string name = path.substr(path.rfind("Truck_"));
      if (name.find('/') == std::string::npos) names.push_back(name);
    }
    return names;
  }
  // The middle of a truck on screen.
  std::string At(const std::string& truck) {
    // Gives "x y" as the tap command takes it. The position is read at each call because the map
    // can move and differs between screen shapes.
    Json o = Object("Buttons/" + truck);
    return std::to_string(o["x"].get<double>()) + " " + std::to_string(o["y"].get<double>());
  }
};

// The two lists differ by Truck_music alone, and that is how the tests tell a served map from the
// copy inside the app.
const std::vector<std::string> kBuiltIn = {"Truck_tracing", "Truck_counting", "Truck_colours"};
const std::vector<std::string> kServed = {"Truck_tracing", "Truck_counting", "Truck_colours", "Truck_music"};

TEST_F(AppsMap, ComesFromTheServerOnceAndFromTheCacheAfter) {
  ContentServer server;
  OpenMap(server.Url());
  EXPECT_EQ(Trucks(), kServed);
  EXPECT_EQ(server.Hits("/AND/V2/appsmap2"), 1);
  // The number of probes on the first visit does not matter; it is noted so that the second visit
  // can be shown to add none.
  int probes = server.Hits("/net.json");
  // The next visit finds it in the cache: no probe, no download.
  Tap("BtnBack");
  Do("until OurAdsPage-Phone");
  Tap("Btn_AppsMap");
  Do("until AppsMapNet 20");
  Do("wait 2");
  EXPECT_EQ(Trucks(), kServed);
  EXPECT_EQ(server.Hits("/AND/V2/appsmap2"), 1);
  EXPECT_EQ(server.Hits("/net.json"), probes);
}

TEST_F(AppsMap, EveryBadRoadEndsOnTheCopyInsideTheApp) {
  const std::string config = "/AND/app/appsmapconf.json";
  // The CRC is a plausible non-zero number, so the rows with a bad address are not turned away
  // merely for lacking one. The "wrong CRC" row pairs it with the good path, which leaves the
  // checksum as the only thing amiss.
  auto hostile = [](const std::string& prefix, const std::string& path) {
    return "{\"CRC\": \"12345\", \"Ver\": \"2\", \"web_prex\": \"" + prefix + "\", \"dataUrl\": \"" + path +
           "\"}";
  };
  struct Case {
    const char* what;
    ContentServer::Mode mode;
    std::string path;
    int status;
    std::string body;
  } cases[] = {
      {"errors", ContentServer::Mode::Error, "", 0, ""},
      {"rubbish", ContentServer::Mode::Rubbish, "", 0, ""},
      {"config is an error page", ContentServer::Mode::Good, config, 404, "{\"CRC\": \"1\"}"},
      {"no CRC", ContentServer::Mode::Good, config, 200, "{\"Ver\": \"2\", \"dataUrl\": \"V2/appsmap2\"}"},
      {"CRC 0", ContentServer::Mode::Good, config, 200, "{\"CRC\": \"0\", \"dataUrl\": \"V2/appsmap2\"}"},
      {"file scheme", ContentServer::Mode::Good, config, 200, hostile("file", "/etc/passwd")},
      {"leaves the root", ContentServer::Mode::Good, config, 200, hostile("", "V2/../../../etc/passwd")},
      {"another scheme", ContentServer::Mode::Good, config, 200, hostile("ftp", "example.org/appsmap")},
      {"wrong CRC", ContentServer::Mode::Good, config, 200, hostile("", "V2/appsmap2")},
      {"broken bundle", ContentServer::Mode::Good, "/AND/V2/appsmap2", 200, "PK not a bundle"},
  };
  for (const Case& c : cases) {
    // Every row starts from a clean state, so none can pass or fail on a map or configuration that
    // an earlier row left behind.
    Fresh();
    ContentServer server;
    server.mode = c.mode;
    if (!c.path.empty()) server.Reply(c.path, c.status, c.body);
    OpenMap(server.Url());
    EXPECT_EQ(Trucks(), kBuiltIn) << c.what;
    // The truck list alone would not show this: a forbidden address that was asked for and failed
    // would also end on the built-in copy.
    EXPECT_EQ(server.Hits("/etc/passwd"), 0) << c.what;
  }
  Fresh();
  OpenMap(Offline());
  EXPECT_EQ(Trucks(), kBuiltIn) << "offline";
}

TEST_F(AppsMap, ASwipeMovesTheMapWithinItsBoundsAndOpensNothing) {
  ContentServer server;
  OpenMap(server.Url());
  // The trucks move with the map, so the x of one of them serves as the map's position.
  auto x = [this] { return Object("Buttons/Truck_tracing")["x"].get<double>(); };
  double start = x();
  // Each drag covers 900 pixels. Six must shift the map by more than 300, six more must not shift
  // it further, and twelve the other way must bring it back to the start and no further, so the
  // map opens at one end of its range.
  for (int i = 0; i < 6; ++i) Do("drag 1100 500 200 500");
  double left = x();
  EXPECT_LT(left, start - 300);
  for (int i = 0; i < 6; ++i) Do("drag 1100 500 200 500");
  EXPECT_NEAR(x(), left, 1);  // stopped at the border
  for (int i = 0; i < 12; ++i) Do("drag 200 500 1100 500");
  EXPECT_NEAR(x(), start, 1);
  // A dialog or page opened late by one of the drags would have time to show up here.
  Do("wait 0.5");
  EXPECT_FALSE(DialogOpen());
  EXPECT_TRUE(opened.empty());
}

TEST_F(AppsMap, ABundleWithoutItsMapBuildsNothingAndOneWithoutItsBorderKeepsTheDefault) {
  Launch("AppsMapNet", Offline());
  Do("wait 2");
  auto* loader = GetEngine().Current()->FindComponent<promo::AppsMapNet_LoadNetData>();
  auto* control = GetEngine().Current()->FindComponent<promo::AppsMapNet_SceneControl>();
  ASSERT_TRUE(loader && control);
  // The map from the copy inside the app goes; each bundle below is the first the scene is given.
  if (wg::Object* map = loader->mapBgInsertPos ? loader->mapBgInsertPos->Find("MapBgObject") : nullptr)
    GetEngine().QueueDestroy(*map, 0);
  // The destruction is only queued, so a moment has to pass before the map is gone. The check that
  // follows matters: a map left over would satisfy the later test for a built one.
  Do("wait 0.1");
  loader->built = false;
  ASSERT_TRUE(Objects("MapBgObject").empty());
  int made = 0;
  // Writes the entries to a file with a fresh number and opens it again, so the loader gets a
  // bundle that went through the real format. EXPECT is used because ASSERT cannot stand in a
  // function that returns a value.
  auto bundle = [&](const std::vector<BundleEntry>& entries) {
    std::filesystem::path file = Data() / ("made" + std::to_string(++made));
    std::string error;
    EXPECT_TRUE(WriteBundle(file, file.filename().string(), entries, error)) << error;
    std::shared_ptr<Bundle> written = Bundle::Open(file, error);
    EXPECT_TRUE(written) << error;
    return written;
  };
  // This bundle has a border but no map template: the loader must log exactly one error and leave
  // the scene empty.
  auto noMap = bundle({{"AppsMapData", "text", {}, R"({"MapBorder": -12})", ".json"}});
  loader->CreateScenesObjects(*noMap);
  EXPECT_EQ(log::TakeErrors().size(), 1u);
  EXPECT_TRUE(Objects("MapBgObject").empty());
  auto noBorder = bundle({{"MapBgObject",
                           "template",
                           {},
                           R"({"name": "MapBgObject", "children": [{"name": "Buttons"}]})",
                           ".json"}});
  // Now the template is there but AppsMapData is not. The map is built all the same, and the
  // border is the default although the bundle before carried one.
  loader->CreateScenesObjects(*noBorder);
  EXPECT_FALSE(Objects("MapBgObject").empty());
  EXPECT_EQ(control->rightDistance, promo::AppsMapNet_LoadNetData::kDefaultBorder);
}

TEST_F(AppsMap, ATruckOpensItsStorePageOnlyBehindTheGate) {
  ContentServer server;
  for (auto [w, h, id] : {std::tuple{1280, 720, "org.example.wordgarden.counting.phone"},
                          std::tuple{1024, 768, "org.example.wordgarden.counting"}}) {
    // Both rounds launch the same scene, so it is the screen shape that picks the id: 1280x720
    // gives the one ending in .phone, 1024x768 the one without it.
    Launch("OurAdsPage", server.Url(), w, h);
    Tap("Btn_AppsMap");
    Do("until AppsMapNet 20");
    Do("wait 2");
    Do("tap " + At("Truck_counting"));
    ASSERT_TRUE(DialogOpen());
    AnswerGate(false);
    EXPECT_TRUE(opened.empty());
    // The gate has to be asked again after a refusal, and only the passed one adds an address to
    // opened.
    Do("tap " + At("Truck_counting"));
    AnswerGate(true);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], promo::AppPage(id, promo::StoreSettings::mapCampaign));
    // The list outlives the round; without this the next one would find an address before its gate
    // was passed.
    opened.clear();
  }
}

TEST_F(AppsMap, EveryScreenHasAWayBack) {
  Launch("AppsMapLoading", Offline());
  EXPECT_FALSE(Touchable("BtnBack").is_null());
  // The scene is launched directly, with no page before it, so the way back cannot depend on how
  // the map was reached.
  Launch("AppsMapNet", Offline());
  Do("wait 2");
  Tap("BtnBack");
  EXPECT_TRUE(Do("until OurAdsPage-Phone")["ok"].get<bool>());
  Tap("BtnBack");
  EXPECT_TRUE(Do("until Flashcard_Map")["ok"].get<bool>());
}

TEST_F(AppsMap, TheNewAppButtonComesWithItsBundleAndAsksTheGate) {
  ContentServer server;
  Launch("OurAdsPage-Phone", server.Url());
  Do("wait 1");
  EXPECT_TRUE(Touchable("NewAppBtn").is_null());  // not before two seconds
  // Looks up to twenty times, a quarter of a second apart, and stops as soon as the button can be
  // touched; the ASSERT below decides whether it came at all.
  for (int i = 0; i < 20 && Touchable("NewAppBtn").is_null(); ++i) Do("wait 0.25");
  ASSERT_FALSE(Touchable("NewAppBtn").is_null());
  Tap("NewAppBtn");
  AnswerGate(true);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], promo::AppPage("org.example.wordgarden.music", promo::StoreSettings::newAppCampaign));
  // The line above builds its expected value with AppPage too, so it would not notice a campaign
  // missing from both; this one looks at the text of the link.
  EXPECT_NE(opened[0].find("&ct=" + promo::StoreSettings::newAppCampaign + "&mt=8"), std::string::npos);
  // With no configuration from a server there is no CRC, so no button and no bundle is asked for.
  for (std::string url : {Offline(), std::string("")}) {
    Fresh();
    ContentServer quiet;
    quiet.mode = ContentServer::Mode::Error;
    Launch("OurAdsPage-Phone", url.empty() ? quiet.Url() : url);
    Do("wait 3");
    EXPECT_TRUE(Touchable("NewAppBtn").is_null()) << url;
    EXPECT_EQ(quiet.Hits("/AND/V2/newapp"), 0);
  }
}

// Frame by frame through the opening and the new-app button's slide, on both screen shapes: no two targets
// that a finger can act on overlap; a tap on "All apps" in the middle of the slide opens the app categories.
TEST_F(AppsMap, TheNewAppButtonSlidesInOverNoOtherButton) {
  ContentServer server;
  for (auto [scene, w, h] :
       {std::tuple{"OurAdsPage-Phone", 1280, 720}, std::tuple{"OurAdsPage", 1024, 768}}) {
    SCOPED_TRACE(scene);
    Launch(scene, server.Url(), w, h);
    bool slid = false;
    // 240 frames of a sixtieth of a second make four seconds, enough to take in the button's start
    // after two seconds and its slide.
    for (int frame = 0; frame < 4 * 60; ++frame) {
      Json state = Do("state");
      const Json& targets = state["touchables"];
      for (size_t i = 0; i < targets.size(); ++i) {
        slid = slid || targets[i]["name"] == "NewAppBtn";
        for (size_t j = i + 1; j < targets.size(); ++j) {
          const Json &a = targets[i], &b = targets[j];
          // x and y are centres, w and h full sizes, so two targets are apart when twice the
          // distance of their centres reaches the sum of their sizes on either axis. With centres
          // at 100 and 160 and widths of 50 and 70, 120 >= 120 holds: touching edges do not count
          // as an overlap.
          bool apart = std::abs(a["x"].get<double>() - b["x"].get<double>()) * 2 >=
                           a["w"].get<double>() + b["w"].get<double>() ||
                       std::abs(a["y"].get<double>() - b["y"].get<double>()) * 2 >=
                           a["h"].get<double>() + b["h"].get<double>();
          EXPECT_TRUE(apart) << a["name"] << " over " << b["name"] << " at frame " << frame;
        }
      }
      Do("wait 0.0166667");
    }
    // Without this the loop would also pass if the button had never appeared.
    EXPECT_TRUE(slid);
  }
  Launch("OurAdsPage-Phone", server.Url());
  Do("wait 2.3");  // the page has been open 2.5 s: the new-app button is on its way
  Tap("Btn_AppCategory");
  // Had the sliding button caught the tap, the gate would be open now.
  EXPECT_TRUE(opened.empty());
  EXPECT_FALSE(DialogOpen());
  EXPECT_TRUE(Do("until AppCategory 10")["ok"].get<bool>());
}

}  // namespace
}  // namespace wg::test
