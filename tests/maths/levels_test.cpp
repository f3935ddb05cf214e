// The counting levels played by touch from the map, counting what is on screen.
#include <gtest/gtest.h>

#include <cctype>

#include "core/global_variable.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "maths/level/level_scene.h"
#include "support/play.h"

namespace wg::test {
namespace {
using core::GlobalVariable;
using Json = nlohmann::json;

// What a finger can count now: every touchable but the back and replay buttons.
std::vector<Json> Animals(Play& play) {
  std::vector<Json> found;
  Json state = play.Do("state");  // kept: a loop over a member of a temporary would outlive it
  for (const Json& t : state["touchables"])
    if (t.value("name", "") != "BtnBack" && t.value("name", "") != "Btn_Sound") found.push_back(t);
  return found;
}

// Active objects whose path ends with `name`.
int Count(Play& play, const std::string& name) {
  int found = 0;
  Json tree = play.Do("tree");
  for (const Json& o : tree["objects"])
    if (o.value("path", "").ends_with("/" + name)) ++found;
  return found;
}

bool Shows(Play& play, const std::string& text) {
  Json state = play.Do("state");
  for (const Json& t : state["texts"])
    if (t.is_string() ? t == text : t.value("text", "") == text) return true;
  return false;
}

// Round 4 sets its third and fourth animals 0.2 units below their places; the others stand on theirs.
void ExpectRoundFourPlaces(Play& play) {
  Object* group = play.GetEngine().Current()->Find("AnimalPos4");
  ASSERT_NE(group, nullptr);
  int seen = 0;
  for (const auto& child : group->Children()) {
    const std::string& name = child->Name();
    if (name.starts_with("Pos") || name.empty() || !std::isdigit(static_cast<unsigned char>(name.back())))
      continue;
    int k = name.back() - '0';
    Object* marker = group->Find("Pos" + std::to_string(k));
    ASSERT_NE(marker, nullptr) << name;
    glm::vec2 offset = child->Position() - marker->Position();
    EXPECT_NEAR(offset.y, k >= 3 ? -0.2f : 0.0f, 1e-4) << name;
    EXPECT_NEAR(offset.x, 0.0f, 1e-4) << name;
    ++seen;
  }
  EXPECT_EQ(seen, 4);
}

void OpenLevel(Play& play, int level) {
  play.GetEngine().Prefs().SetInt(GlobalVariable::prex_SaveLearnMath1_flag, level);
  ASSERT_TRUE(play.AwaitScene("EarlyEdu_Home", 10));
  ASSERT_TRUE(play.Tap("Icon_LearnMath1"));
  ASSERT_TRUE(play.AwaitScene("LearnMath1_Map", 30));
  play.Wait(3);
  ASSERT_TRUE(play.Tap("k" + std::to_string(level)));
  ASSERT_TRUE(play.AwaitScene("LearnMath1_L1", 30));
  play.Wait(3);
}

class TapLevels : public ::testing::TestWithParam<int> {};

TEST_P(TapLevels, CountingEachGroupByTouchWinsAndOpensTheNextLevel) {
  int level = GetParam();
  Play play("EarlyEdu_Home");
  OpenLevel(play, level);
  for (int round = 1; round <= 5; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<Json> animals = Animals(play);
    for (int tries = 0; int(animals.size()) != round && tries < 20; ++tries) {
      play.Wait(0.5);
      animals = Animals(play);
    }
    ASSERT_EQ(int(animals.size()), round);
    play.Wait(1);  // popped up: the first two rounds show a finger on every animal
    EXPECT_EQ(Count(play, "helpOneTip"), round <= 2 ? round : 0);
    if (round == 1) {
      EXPECT_GT(Count(play, "Bubble"), 0);
    }
    if (round == 4) ExpectRoundFourPlaces(play);
    for (size_t i = 0; i < animals.size(); ++i) {
      std::string at =
          std::to_string(animals[i]["x"].get<double>()) + " " + std::to_string(animals[i]["y"].get<double>());
      play.Do("tap " + at);
      if (i == 0) play.Do("tap " + at);  // a second tap on a counted animal counts nothing
      play.Wait(0.2);
    }
    EXPECT_TRUE(Shows(play, std::to_string(round)));
    EXPECT_TRUE(Animals(play).empty());
    EXPECT_EQ(Count(play, "helpOneTip"), 0);  // a counted animal drops its finger
    if (round < 5) play.Wait(3);
  }
  EXPECT_TRUE(play.Heard("Card12/MA/five-ma"));
  ASSERT_TRUE(play.AwaitScene("LearnMath1_Map", 30));
  EXPECT_EQ(play.GetEngine().Prefs().GetInt(GlobalVariable::prex_SaveLearnMath1_flag, 0), level + 1);
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

INSTANTIATE_TEST_SUITE_P(Maths, TapLevels, ::testing::Values(1, 2));

TEST(TapLevels, LeavingHalfWayStoresNothing) {
  Play play("EarlyEdu_Home");
  OpenLevel(play, 1);
  std::vector<Json> animals = Animals(play);
  ASSERT_EQ(animals.size(), 1u);
  ASSERT_TRUE(play.Tap(animals[0]["name"].get<std::string>()));
  ASSERT_TRUE(play.Tap("BtnBack"));
  ASSERT_TRUE(play.AwaitScene("LearnMath1_Map", 30));
  storage::Preferences& prefs = play.GetEngine().Prefs();
  EXPECT_EQ(prefs.GetInt(GlobalVariable::prex_SaveLearnMath1_flag, 0), 1);
  EXPECT_EQ(prefs.GetInt(GlobalVariable::carMoveLearnMath1_flag, 0), 0);
}

}  // namespace
}  // namespace wg::test

namespace wg::test {
namespace {
// Names from downloaded level data reach only the built-in resources.
TEST(LevelData, NamesThatLeaveTheResourcesCountAsMissing) {
  EXPECT_TRUE(maths::SafeResourceName("five"));
  for (const char* name : {"", "../five", "/etc/passwd", "a/../../b", "\\five", "C:five"})
    EXPECT_FALSE(maths::SafeResourceName(name)) << name;
}
}  // namespace
}  // namespace wg::test
