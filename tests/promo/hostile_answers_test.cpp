// What a hostile content server can answer for the promotion files: pictures far past the pixel limit, a
// configuration nested without end or of many megabytes. Each is refused, nothing of it is kept, and the
// good answer is taken once it is back.
#include <filesystem>

#include "core/global_variable.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "promo/icon_cache.h"
#include "promo_play.h"
#include "support/png.h"

namespace wg::test {
namespace {

class HostileAnswers : public PromoPlay {};

TEST_F(HostileAnswers, ABannerPastThePixelLimitIsRefusedAndTheBuiltInOneShows) {
  std::string huge = OneBitPng(60000, 60000);
  ContentServer server;
  server.Reply("/promo/banner.png", 200, huge);
  Launch("Flashcard_Map", server.Url());
  Do("wait 2.5");
  EXPECT_EQ(Object("OurAdsHomeItem/Picture").value("sprite", ""), "assets/banner");
  EXPECT_FALSE(std::filesystem::exists(Data() / "assets" / "banner.png"));
  // The icon cache refuses it by the same check.
  server.Reply("/promo/icons/music.png", 200, huge);
  Launch("AppCategory", server.Url());
  wg::Object& o = GetEngine().Current()->CreateObject("Icon");
  o.Add<Sprite>().picture = "Look/cross";
  auto& loader = o.Add<promo::Net_GLoader>();
  loader.url = server.Url() + "promo/icons/music.png";
  Do("wait 1");
  EXPECT_TRUE(loader.failed);
  EXPECT_EQ(o.Get<Sprite>()->picture, "Look/cross");
  // A good banner, once it is back, is shown and kept.
  Fresh();
  ContentServer good;
  Launch("Flashcard_Map", good.Url());
  Do("wait 2.5");
  EXPECT_EQ(Object("OurAdsHomeItem/Picture").value("sprite", ""), "banner:banner.png");
  EXPECT_TRUE(std::filesystem::exists(Data() / "assets" / "banner.png"));
}

TEST_F(HostileAnswers, APromotionConfigurationTooDeepOrTooLargeIsNotStored) {
  const std::string& content = core::GlobalVariable::AdsConfig_Content;
  std::string padding = "[";
  while (padding.size() < (2u << 20)) padding += "\"a few words of padding\",";
  padding += "0]";
  struct Case {
    const char* what;
    std::string body;
  } cases[] = {
      {"nested 200000 deep",
       R"({"get": {"t": "30"}, "ver": )" + std::string(200000, '[') + std::string(200000, ']') + "}"},
      {"2 MB", R"({"ver": "9", "get": {"t": "30"}, "x": )" + padding + "}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    ContentServer server;
    server.Reply("/AND/hw_alst_v1.json", 200, c.body);
    Launch("Flashcard_Map", server.Url());
    Do("wait 1.5");
    EXPECT_NE(Pref(core::GlobalVariable::AdsConfig_Ver), "9");
    Json stored = Pref(content);
    EXPECT_TRUE(stored.is_null() || stored.get<std::string>().size() < 4096);
    // The pages that read the configuration open as ever.
    Launch("ParentsZone-Phone", server.Url());
    Tap("Btn_MoreApps");
    EXPECT_TRUE(Do("until AppList_V1")["ok"].get<bool>());
  }
  // A stored one of the same kind (an older run, a damaged data folder) is read as no configuration.
  GetEngine().Prefs().SetString(content, cases[0].body);
  Launch("ParentsZone-Phone", Offline());
  Tap("Btn_MoreApps");
  EXPECT_TRUE(Do("until AppList_V1")["ok"].get<bool>());
  // The good one is taken once it is back.
  Fresh();
  ContentServer good;
  Launch("Flashcard_Map", good.Url());
  Do("wait 1.5");
  EXPECT_FALSE(Pref(core::GlobalVariable::AdsConfig_Ver).is_null());
  EXPECT_FALSE(Pref(content).is_null());
}

}  // namespace
}  // namespace wg::test
