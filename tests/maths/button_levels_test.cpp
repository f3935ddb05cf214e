// The number-button levels, each played by counting what is drawn and tapping that card.
#include <gtest/gtest.h>

#include <map>

#include "road.h"

namespace wg::test {
namespace {
using core::GlobalVariable;

struct Asks {
  int low, high, each;
};
const std::map<int, Asks> kAsks = {{4, {1, 10, 1}},   {7, {11, 15, 2}}, {8, {11, 15, 2}}, {10, {16, 20, 2}},
                                   {11, {11, 20, 1}}, {12, {1, 20, 1}}, {13, {6, 20, 1}}};

class ButtonLevels : public ::testing::TestWithParam<int> {};

TEST_P(ButtonLevels, CountingWhatIsDrawnWinsTheTenRounds) {
  int level = GetParam();
  Play play("EarlyEdu_Home");
  storage::Preferences& prefs = play.GetEngine().Prefs();
  prefs.SetInt(GlobalVariable::prex_SaveLearnMath1_flag, level);
  maths::OpenLevelFromHome(play, level);
  std::vector<int> asked = maths::PlayButtonLevel(play, level);
  ASSERT_EQ(asked.size(), 10u);
  // What a play asks: each number of the level once, or each of five numbers twice.
  std::map<int, int> times;
  for (int n : asked) ++times[n];
  auto [low, high, each] = kAsks.at(level);
  for (const auto& [n, k] : times) {
    EXPECT_GE(n, low);
    EXPECT_LE(n, high);
    EXPECT_EQ(k, each) << n;
  }
  ASSERT_TRUE(play.AwaitScene("LearnMath1_Map", 40));
  EXPECT_EQ(prefs.GetInt(GlobalVariable::prex_SaveLearnMath1_flag, 0), level == 13 ? 1 : level + 1);
  EXPECT_TRUE(play.Heard("Speak_Sounds/MA/"));
  EXPECT_TRUE(play.Heard(level <= 5 ? "Music/maths1" : "Music/maths2"));
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

INSTANTIATE_TEST_SUITE_P(Maths, ButtonLevels, ::testing::Values(4, 7, 8, 10, 11, 12, 13));

}  // namespace
}  // namespace wg::test
