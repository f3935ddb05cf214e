// The early-education home and the maths map, played in process with the real content and zip packages.
#include <gtest/gtest.h>

#include "core/global_variable.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "support/play.h"

namespace wg::test {
namespace {
using core::GlobalVariable;
using core::GlobalVariable_Flashcard;
using Json = nlohmann::json;

// The object of that path in the tree answer, or null.
Json ObjectAt(Play& play, const std::string& suffix) {
  Json tree = play.Do("tree");
  for (const Json& o : tree["objects"])
    if (o.value("path", "").ends_with(suffix)) return o;
  return nullptr;
}

// Opens the map from the early-education home, by touch, and waits for its picture.
void OpenMap(Play& play) {
  ASSERT_TRUE(play.AwaitScene("EarlyEdu_Home", 10));
  ASSERT_TRUE(play.Tap("Icon_LearnMath1"));
  ASSERT_TRUE(play.AwaitScene("LearnMath1_Map", 30));
  play.Wait(4);
  ASSERT_FALSE(ObjectAt(play, "ProcessBar/k13").is_null());
}

TEST(EarlyEduHome, ShowsTheFamiliesInThisBuildAndLeadsBackHome) {
  Play play("Home");
  ASSERT_TRUE(play.AwaitScene("Home", 10));
  ASSERT_TRUE(play.Tap("BtnEarlyEdu"));
  ASSERT_TRUE(play.AwaitScene("EarlyEdu_Home", 10));
  EXPECT_FALSE(play.Find("Icon_LearnMath1").is_null());
  // The zoo shows only once its first scene is part of the build.
  EXPECT_EQ(play.Find("Icon_Zoo").is_null(), !play.GetEngine().HasScene("Zoo_Home"));
  // The common back button has taken the place of the screen's own.
  EXPECT_TRUE(play.Find("BtnBack").is_null());
  ASSERT_TRUE(play.Tap("BtnBack_Red"));
  EXPECT_TRUE(play.AwaitScene("Home", 10));
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

TEST(MathsMap, FreshStartDrivesToStopOneAndOnlyLevelOneOpens) {
  Play play("EarlyEdu_Home");
  OpenMap(play);
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_PrevScene, "EarlyEdu_Home");
  Json car = ObjectAt(play, "LearnMath1_Map/car");
  Json k1 = play.Find("k1");
  ASSERT_FALSE(car.is_null());
  EXPECT_LT(car["x"].get<double>(), k1["x"].get<double>());
  EXPECT_GT(car["x"].get<double>(), k1["x"].get<double>() - 200);
  EXPECT_TRUE(ObjectAt(play, "k1/Lock").is_null());
  EXPECT_FALSE(ObjectAt(play, "k2/Lock").is_null());
  EXPECT_TRUE(ObjectAt(play, "trophyOne1").is_null());

  // A locked stop is no mistake: it clicks and swells to half as large again, and nothing opens.
  double restWidth = ObjectAt(play, "ProcessBar/k2")["w"].get<double>();
  play.sounds.clear();
  ASSERT_TRUE(play.Tap("k2"));
  play.Wait(0.3);
  EXPECT_NEAR(ObjectAt(play, "ProcessBar/k2")["w"].get<double>() / restWidth, 1.5, 0.05);
  play.Wait(0.7);
  EXPECT_NEAR(ObjectAt(play, "ProcessBar/k2")["w"].get<double>() / restWidth, 1.0, 0.02);
  EXPECT_TRUE(play.Heard("btnClick"));
  EXPECT_FALSE(play.Heard("_wrong"));
  EXPECT_EQ(play.scene, "LearnMath1_Map");
  // The open one starts level 1 through the zip loading scene.
  ASSERT_TRUE(play.Tap("k1"));
  play.Wait(0.1);
  ASSERT_TRUE(play.Tap("k1"));  // the impatient second tap starts nothing more
  play.Wait(1.5);
  EXPECT_EQ(GlobalVariable::current_LearnMath1_Level, 1);
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_NextScene, "LearnMath1_L1");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_PrevScene, "LearnMath1_Map");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_ZipName, "AB_LearnMath1_P1_V1");
}

TEST(MathsMap, AfterAWinTheCarDrivesOnTheMapScrollsAndTrophiesShow) {
  Play play("EarlyEdu_Home");
  storage::Preferences& prefs = play.GetEngine().Prefs();
  prefs.SetInt(GlobalVariable::prex_SaveLearnMath1_flag, 5);
  prefs.SetInt(GlobalVariable::carMoveLearnMath1_flag, 1);
  prefs.SetInt("SaveTrophyCount", 25);
  OpenMap(play);
  EXPECT_EQ(prefs.GetInt(GlobalVariable::carMoveLearnMath1_flag, -1), 0);
  Json car = ObjectAt(play, "LearnMath1_Map/car");
  Json k5 = play.Find("k5");
  ASSERT_FALSE(k5.is_null());
  EXPECT_NEAR(car["x"].get<double>(), k5["x"].get<double>() - 120 * 1280.0 / 1366, 40);
  EXPECT_FALSE(ObjectAt(play, "trophyOne20").is_null());
  EXPECT_TRUE(ObjectAt(play, "trophyOne21").is_null());
  EXPECT_TRUE(ObjectAt(play, "k5/Lock").is_null());
  EXPECT_FALSE(ObjectAt(play, "k6/Lock").is_null());
  // Leaving, by the common back button in the place of the map's own, goes back to the early-education home.
  EXPECT_TRUE(play.Find("BtnBack").is_null());
  ASSERT_TRUE(play.Tap("BtnBack_Red"));
  EXPECT_TRUE(play.AwaitScene("EarlyEdu_Home", 10));
}

}  // namespace
}  // namespace wg::test
