// The mini-game maps swap their own back button for the common one: the old one is gone from the screen, the
// common one stands in its corner, clicks with the one back-button sound and leads to the map's home.
#include <gtest/gtest.h>

#include "support/play.h"

namespace wg::test {
namespace {
using Json = nlohmann::json;

TEST(CommonBackButton, StandsInPlaceOfEachMapsOwnAndLeadsHome) {
  struct Case {
    const char* scene;
    const char* home;
  } cases[] = {
      {"EarlyEdu_Home", "Home"},
      {"LearnMath1_Map", "EarlyEdu_Home"},
      {"Zoo_Home", "EarlyEdu_Home"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    Play play(c.scene);
    ASSERT_TRUE(play.AwaitScene(c.scene, 20));
    play.Wait(2);  // the maps build from their package
    Json state = play.Do("state");
    int own = 0, common = 0;
    Json red;
    for (const Json& t : state["touchables"]) {
      own += t["name"] == "BtnBack";
      if (t["name"] == "BtnBack_Red") ++common, red = t;
    }
    EXPECT_EQ(own, 0);
    ASSERT_EQ(common, 1);
    // The corner the one back button of every screen keeps: its middle 76 design pixels in from the top left.
    double scale = 720.0 / 768;
    EXPECT_NEAR(red["x"].get<double>(), 76 * scale, 3);
    EXPECT_NEAR(red["y"].get<double>(), 76 * scale, 3);
    EXPECT_GE(red["w"].get<double>(), 88);
    play.sounds.clear();
    ASSERT_TRUE(play.Tap("BtnBack_Red"));
    EXPECT_TRUE(play.Heard("ZizizEZA_EffectSounds/Common/Letters_BackBtn"));
    EXPECT_TRUE(play.AwaitScene(c.home, 10));
    EXPECT_TRUE(play.errors.empty()) << play.errors.front();
  }
}

}  // namespace
}  // namespace wg::test
