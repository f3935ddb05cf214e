// The number-button levels, each played by counting what is drawn and tapping that card.
#include <gtest/gtest.h>

#include "road.h"

namespace wg::test {
namespace {
using core::GlobalVariable;

class ButtonLevels : public ::testing::TestWithParam<int> {};

TEST_P(ButtonLevels, CountingWhatIsDrawnWinsTheTenRounds) {
  int level = GetParam();
  Play play("EarlyEdu_Home");
  storage::Preferences& prefs = play.GetEngine().Prefs();
  prefs.SetInt(GlobalVariable::prex_SaveLearnMath1_flag, level);
  maths::OpenLevelFromHome(play, level);
  maths::PlayButtonLevel(play, level);
  ASSERT_TRUE(play.AwaitScene("LearnMath1_Map", 40));
  EXPECT_EQ(prefs.GetInt(GlobalVariable::prex_SaveLearnMath1_flag, 0), level == 13 ? 1 : level + 1);
  EXPECT_TRUE(play.Heard("Speak_Sounds/MA/"));
  EXPECT_TRUE(play.Heard(level <= 5 ? "Music/maths1" : "Music/maths2"));
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

INSTANTIATE_TEST_SUITE_P(Maths, ButtonLevels, ::testing::Values(4, 7, 8, 10, 11, 12, 13));

}  // namespace
}  // namespace wg::test
