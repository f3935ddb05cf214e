// The drag levels, played by dragging each piece onto its shadow and reading the count off the card.
#include <gtest/gtest.h>

#include <set>

#include "road.h"

namespace wg::test {
namespace {
using core::GlobalVariable;

// Plays drag levels 3, 6 and 9 and basket level 5 by touch, from the home scene on. The stored
// level is set before the level is opened, because the map locks the stops beyond it. Full plays
// then check that the map comes back, that the stored level has gone up by one and that no error
// was collected; the finger test stays inside level 6 and checks timing instead.
struct DragCase {
  int level;
  const char* container;  // where the placed pieces are drawn
};

class DragLevels : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragLevels, DraggingEachPieceHomeWinsTheFiveRounds) {
  DragCase c = GetParam();
  Play play("EarlyEdu_Home");
  storage::Preferences& prefs = play.GetEngine().Prefs();
  prefs.SetInt(GlobalVariable::prex_SaveLearnMath1_flag, c.level);
  maths::OpenLevelFromHome(play, c.level);
  maths::PlayDragLevel(play, c.level, c.container);
  ASSERT_TRUE(play.AwaitScene("LearnMath1_Map", 40));
  EXPECT_EQ(prefs.GetInt(GlobalVariable::prex_SaveLearnMath1_flag, 0), c.level + 1);
  EXPECT_TRUE(play.Heard("Speak_Sounds/MA/"));
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

INSTANTIATE_TEST_SUITE_P(Maths, DragLevels,
                         ::testing::Values(DragCase{3, "/sand_"}, DragCase{6, "/PlaceWheels/"},
                                           DragCase{9, "/PlaceWheels/"}));

// The finger shows itself in the first round only; later it comes only after a miss and six idle seconds.
TEST(DragLevels, TheFingerHintsInTheFirstRoundAndAfterAMissLater) {
  Play play("EarlyEdu_Home");
  play.GetEngine().Prefs().SetInt(GlobalVariable::prex_SaveLearnMath1_flag, 6);
  maths::OpenLevelFromHome(play, 6);
  ASSERT_TRUE(maths::WaitFor(
      play, [&] { return !maths::Touchables(play, "select_").empty(); }, 20));
  EXPECT_TRUE(maths::WaitFor(
      play, [&] { return maths::Active(play, "GuideHand"); }, 3));
  maths::PlayDragLevel(play, 6, "/PlaceWheels/", 1);
  std::vector<maths::Json> pieces = maths::Touchables(play, "select_");
  ASSERT_EQ(pieces.size(), 1u);
  // Without a miss, three idle seconds must bring no finger, though the first round showed it
  // within that time.
  play.Wait(3);
  EXPECT_FALSE(maths::Active(play, "GuideHand"));
  pieces = maths::Touchables(play, "select_");
  ASSERT_EQ(pieces.size(), 1u);
  // The drop point has to lie off the piece's shadow, or this would count as a placement and not
  // as a miss.
  play.Do("drag " + Play::At(pieces[0]) + " 640 700");
  // The two waits bracket the six idle seconds: no finger at 4.5, then it must show by about 7.5.
  play.Wait(4.5);
  EXPECT_FALSE(maths::Active(play, "GuideHand"));
  EXPECT_TRUE(maths::WaitFor(
      play, [&] { return maths::Active(play, "GuideHand"); }, 3));
}

TEST(BasketLevel, FiveBasketsOfFourToTenDifferentCountsWinTheLevel) {
  Play play("EarlyEdu_Home");
  storage::Preferences& prefs = play.GetEngine().Prefs();
  prefs.SetInt(GlobalVariable::prex_SaveLearnMath1_flag, 5);
  maths::OpenLevelFromHome(play, 5);
  std::vector<int> counts = maths::PlayBasketLevel(play);
  // A repeated count collapses in the set, so 4, 5, 5, 7, 9 would leave four and fail. The set is
  // sorted, so its first and last elements are the smallest and largest count.
  std::set<int> different(counts.begin(), counts.end());
  EXPECT_EQ(different.size(), 5u);
  EXPECT_GE(*different.begin(), 4);
  EXPECT_LE(*different.rbegin(), 10);
  ASSERT_TRUE(play.AwaitScene("LearnMath1_Map", 40));
  EXPECT_EQ(prefs.GetInt(GlobalVariable::prex_SaveLearnMath1_flag, 0), 6);
  EXPECT_TRUE(play.Heard("Speak_Sounds/MA/L5_Intro-ma"));
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

}  // namespace
}  // namespace wg::test
