// The promotion banner of the category map: where it rests, what picture it shows and keeps, and where it
// leads.
#include <filesystem>

#include "promo_play.h"

namespace wg::test {
namespace {

class Banner : public PromoPlay {
 protected:
  bool Overlap(const Json& a, const Json& b) {
    auto x = [](const Json& t) { return t["x"].get<double>(); };
    auto y = [](const Json& t) { return t["y"].get<double>(); };
    auto w = [](const Json& t) { return t["w"].get<double>() / 2; };
    auto h = [](const Json& t) { return t["h"].get<double>() / 2; };
    return std::abs(x(a) - x(b)) < w(a) + w(b) && std::abs(y(a) - y(b)) < h(a) + h(b);
  }
};

TEST_F(Banner, SlidesIntoItsCornerClearOfEveryIconOnBothScreenShapes) {
  ContentServer server;
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
    Launch("Flashcard_Map", server.Url(), w, h);
    Json waiting = Touchable("OurAdsHomeItem");
    Do("wait 2.2");
    Json rest = Touchable("OurAdsHomeItem");
    ASSERT_FALSE(rest.is_null());
    EXPECT_TRUE(waiting.is_null() || waiting["y"].get<double>() > rest["y"].get<double>() + 100) << w;
    if (w == 1280) {
      EXPECT_GE(rest["h"].get<double>(), 80);  // a finger's size at 1280 x 720
    }
    EXPECT_LE(rest["x"].get<double>() + rest["w"].get<double>() / 2, w) << w;
    EXPECT_LE(rest["y"].get<double>() + rest["h"].get<double>() / 2, h) << w;
    Json state = Do("state");
    for (const Json& t : state["touchables"])
      if (t.value("name", "") != "OurAdsHomeItem") {
        EXPECT_FALSE(Overlap(rest, t)) << t.dump();
      }
  }
}

TEST_F(Banner, KeepsOnlyAPictureThatArrivedWholeAndOtherwiseShowsTheBuiltInOne) {
  struct Case {
    const char* what;
    int status;
    std::string body;
    bool kept;
  } cases[] = {
      {"good", 0, "", true},
      {"error page", 500, "<html>oops</html>", false},
      {"rubbish", 200, "GIF89a not a picture", false},
      {"empty", 200, "", false},
  };
  for (const Case& c : cases) {
    Fresh();
    ContentServer server;
    if (c.status) server.Reply("/promo/banner.png", c.status, c.body);
    Launch("Flashcard_Map", server.Url());
    Do("wait 2.5");
    std::string picture = Object("OurAdsHomeItem/Picture").value("sprite", "");
    EXPECT_EQ(picture, c.kept ? "banner:banner.png" : "assets/banner") << c.what;
    EXPECT_EQ(std::filesystem::exists(Data() / "assets" / "banner.png"), c.kept) << c.what;
    EXPECT_EQ(server.Hits("/promo/banner.png"), 1) << c.what;
    // A new run: a kept picture is read from the folder, anything else is asked for again.
    Launch("Flashcard_Map", server.Url());
    Do("wait 2.5");
    EXPECT_EQ(server.Hits("/promo/banner.png"), c.kept ? 1 : 2) << c.what;
  }
}

TEST_F(Banner, WithNoServerTheBuiltInPictureShowsAndNothingIsKept) {
  Launch("Flashcard_Map", Offline());
  Do("wait 2.5");
  EXPECT_EQ(Object("OurAdsHomeItem/Picture").value("sprite", ""), "assets/banner");
  EXPECT_FALSE(std::filesystem::exists(Data() / "assets" / "banner.png"));
}

TEST_F(Banner, LeadsToThePromotionPageOnceAndComesBackToTheSameBanner) {
  ContentServer server;
  Launch("Flashcard_Map", server.Url());
  Do("wait 2.5");
  Json banner = Touchable("OurAdsHomeItem");
  std::string at =
      std::to_string(banner["x"].get<double>()) + " " + std::to_string(banner["y"].get<double>());
  Do("tap " + at);
  Do("tap " + at);  // the impatient second tap
  Do("until OurAdsPage-Phone");
  EXPECT_TRUE(Objects("OurAdsHomeItem").empty());  // out of sight off the map
  Tap("BtnBack");
  Do("until Flashcard_Map");
  Do("wait 2.5");
  EXPECT_FALSE(Touchable("OurAdsHomeItem").is_null());
  int banners = 0;
  for (const Json& o : Objects("OurAdsHomeItem"))
    if (o.value("path", "") == "OurAdsHomeItem") ++banners;
  EXPECT_EQ(banners, 1);
  // Leaving the map before the banner has risen: it never shows on the next scene.
  Tap("Icon1");
  Do("until Card1");
  EXPECT_TRUE(Objects("OurAdsHomeItem").empty());
}

// Whatever leads off the map, the banner slides down out of sight while the map fades out.
TEST_F(Banner, SlidesAwayWhileTheMapFadesOut) {
  ContentServer server;
  for (const char* way : {"Icon1", "BtnBack"}) {
    Launch("Flashcard_Map", server.Url());
    Do("wait 2.5");
    Json rest = Touchable("OurAdsHomeItem");
    ASSERT_FALSE(rest.is_null());
    Tap(way);  // and 0.2 s on: the fade-out has most of a second to go
    Do("wait 0.2");
    EXPECT_EQ(Scene(), "Flashcard_Map") << way;
    Json now = Touchable("OurAdsHomeItem");
    EXPECT_TRUE(now.is_null() || now["y"].get<double>() > rest["y"].get<double>() + 100) << way;
  }
}

}  // namespace
}  // namespace wg::test
