// The whole maths road from the early-education home: all thirteen levels won in order, by counting what is
// on screen; the car drives on, the progress and the trophy are kept, and a locked stop stays shut.
#include <gtest/gtest.h>

#include "road.h"

namespace wg::test {
namespace {
using core::GlobalVariable;
using maths::Json;

TEST(MathsRoad, AllThirteenLevelsAreWonInOrderFromTheEarlyEducationHome) {
  Play play("EarlyEdu_Home");
  storage::Preferences& prefs = play.GetEngine().Prefs();
  ASSERT_TRUE(play.AwaitScene("EarlyEdu_Home", 10));
  ASSERT_TRUE(play.Tap("Icon_LearnMath1"));
  for (int level = 1; level <= 13; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_TRUE(play.AwaitScene("LearnMath1_Map", 60));
    play.Wait(5);  // the car drives to the newest stop
    Json car = maths::ObjectNamed(play, "car");
    Json stop = play.Find("k" + std::to_string(level));
    ASSERT_FALSE(car.is_null());
    ASSERT_FALSE(stop.is_null()) << "the newest stop is in view";
    EXPECT_NEAR(car["x"].get<double>(), stop["x"].get<double>() - 120 * 1280.0 / 1366, 60);
    EXPECT_FALSE(maths::Active(play, "k" + std::to_string(level) + "/Lock"));
    if (level < 13) {
      // The next stop is still locked: a tap there opens nothing.
      std::string next = "k" + std::to_string(level + 1);
      EXPECT_TRUE(maths::Active(play, next + "/Lock"));
      if (!play.Find(next).is_null()) {
        ASSERT_TRUE(play.Tap(next));
        play.Wait(1.5);
        EXPECT_EQ(play.scene, "LearnMath1_Map");
      }
    }
    ASSERT_TRUE(play.Tap("k" + std::to_string(level)));
    ASSERT_TRUE(play.AwaitScene("LearnMath1_L1", 30));
    EXPECT_EQ(GlobalVariable::current_LearnMath1_Level, level);
    play.Wait(1);
    maths::PlayLevel(play, level);
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(play.AwaitScene("LearnMath1_Map", 60));
    // The map has read the car's drive by now; the next turn of the loop finds the car at the new stop.
    if (level < 13) {
      EXPECT_EQ(prefs.GetInt(GlobalVariable::prex_SaveLearnMath1_flag, 0), level + 1);
    }
  }
  // The last level opens every stop for good, starts the road again and adds a trophy.
  EXPECT_EQ(prefs.GetInt(GlobalVariable::prex_SaveLearnMath1_flag, 0), 1);
  EXPECT_EQ(prefs.GetInt(GlobalVariable::LevelUpFinish_flag, 0), 1);
  EXPECT_EQ(prefs.GetInt("SaveTrophyCount", 0), 1);
  play.Wait(4);
  EXPECT_TRUE(maths::Active(play, "trophyOne1"));
  EXPECT_FALSE(maths::Active(play, "k13/Lock"));
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

}  // namespace
}  // namespace wg::test
