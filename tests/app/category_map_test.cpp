// The category map under a finger: the pages follow a swipe and slide on from where it let go, and a button
// over an icon takes its own tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "support/play.h"

namespace wg::test {
namespace {
using Json = nlohmann::json;

double XOf(Play& play, const std::string& icon) {
  Json o = play.Where(icon);
  EXPECT_FALSE(o.is_null()) << icon;
  return o.is_null() ? 0 : o["x"].get<double>();
}

// Where the icon is at each step of the next `seconds`.
std::vector<double> Track(Play& play, const std::string& icon, double seconds) {
  std::vector<double> xs;
  for (double t = 0; t < seconds; t += 1.0 / 60) {
    play.Wait(1.0 / 60);
    xs.push_back(XOf(play, icon));
  }
  return xs;
}

TEST(CategoryMap, ASwipeSlidesOnFromWhereTheFingerLetGo) {
  Play play("Flashcard_Map");
  ASSERT_TRUE(play.AwaitScene("Flashcard_Map"));
  play.Wait(0.5);
  const double rest = XOf(play, "Icon1");

  // A 400 px drag to the left: the page went with the finger and goes on from there to the next page.
  ASSERT_TRUE(play.Do("drag 800 400 400 400")["ok"].get<bool>());
  double released = XOf(play, "Icon1");
  EXPECT_LT(released, rest - 300) << "thrown back to " << released << " from a rest at " << rest;
  std::vector<double> slide = Track(play, "Icon1", 0.4);
  for (size_t i = 1; i < slide.size(); ++i) EXPECT_LE(slide[i], slide[i - 1] + 0.5) << "step " << i;
  EXPECT_NEAR(XOf(play, "Icon7"), rest, 2);  // page 2 in place
  EXPECT_LT(slide.front(), released);
  EXPECT_GT(slide.front(), slide.back());

  // On the last page a swipe on springs back from where it was left, over the same 0.3 s.
  for (int page = 2; page < 5; ++page) {
    ASSERT_TRUE(play.Do("drag 800 400 400 400")["ok"].get<bool>());
    play.Wait(0.5);
  }
  const double last = XOf(play, "Icon25");
  ASSERT_TRUE(play.Do("drag 800 400 500 400")["ok"].get<bool>());
  double left = XOf(play, "Icon25");
  EXPECT_LT(left, last - 200);
  play.Wait(0.15);
  double half = XOf(play, "Icon25");
  EXPECT_GT(half, left + 50);
  EXPECT_LT(half, last - 50);
  play.Wait(0.3);
  EXPECT_NEAR(XOf(play, "Icon25"), last, 2);
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

// The parents' button lies over a corner of the third icon: a tap on it is its own, with one click.
TEST(CategoryMap, TheParentsButtonTakesItsTapAlone) {
  Play play("Flashcard_Map");
  ASSERT_TRUE(play.AwaitScene("Flashcard_Map"));
  play.Wait(0.5);
  play.sounds.clear();
  ASSERT_TRUE(play.Tap("BtnParents"));
  play.Wait(2);
  EXPECT_EQ(std::count(play.sounds.begin(), play.sounds.end(), "EffectSounds/btnClick"), 1);
  EXPECT_EQ(play.scene, "Flashcard_Map");
  EXPECT_TRUE(play.Do("state")["dialog"].is_object());  // the parents' question
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

}  // namespace
}  // namespace wg::test
