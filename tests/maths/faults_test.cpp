// What the levels do with level data that is broken, unsafe or incomplete, and with voices that are missing.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "maths/level/level_loader.h"
#include "maths/level/level_scene.h"
#include "road.h"

namespace wg::test {
namespace {
using core::GlobalVariable;
using maths::Json;
using Ordered = nlohmann::ordered_json;

// Spoils level data or a level's object tree and checks how the maths code copes. The first two
// tests call the data helpers directly. The others play a level from the home scene, and two of
// them reach the live controller through Controller and break something before a later round needs
// it. Those edits must follow OpenLevelFromHome, since the controller belongs to the opened level
// scene. The outcome is read from the stored level, the sounds heard and the errors collected.
TEST(LevelData, ProblemsAreNamedAndGoodDataPasses) {
  Ordered good =
      Ordered::parse(R"({"DataRoot": ["LearnMath1_L4"], "ScenePos": ["0|0.5|0"], "GameRound": ["10"],
                                    "NumSound": {"1": "one"}, "Animals": ["Crab"]})");
  EXPECT_EQ(::wg::maths::LevelDataProblem(good), "");
  struct Case {
    const char* key;
    const char* value;  // JSON
    const char* problem;
  };
  // A bad entry in a list is quoted in the message, while an empty DataRoot or a value of the
  // wrong JSON kind, such as Animals given as a plain string, is answered with "no" and the key.
  for (const Case& c :
       {Case{"ScenePos", R"(["0|x|0"])", "ScenePos is no position: 0|x|0"},
        Case{"ScenePos", R"(["1"])", "ScenePos is no position: 1"},
        Case{"GameRound", R"(["ten"])", "GameRound is no count: ten"},
        Case{"GameRound", R"(["2.5"])", "GameRound is no count: 2.5"},
        Case{"GameRound", R"(["-1"])", "GameRound is no count: -1"}, Case{"DataRoot", R"([])", "no DataRoot"},
        Case{"Animals", R"("Crab")", "no Animals"}, Case{"NumSound", R"(["one"])", "no NumSound"}}) {
    // Each case changes one key of a new copy, so the problem named can come only from that key.
    Ordered bad = good;
    bad[c.key] = Ordered::parse(c.value);
    EXPECT_EQ(::wg::maths::LevelDataProblem(bad), c.problem) << c.key << " " << c.value;
  }
  EXPECT_EQ(::wg::maths::LevelDataProblem(Ordered::parse("[1]")), "the level data is no object");
}

TEST(LevelData, EffectsStayInsideTheBuiltInResources) {
  // Two of the seven entries survive. The key is the last part of the path and the extension goes
  // from both sides, so "Sounds/ef_Place.wav" becomes ef_Place with "Sounds/ef_Place". Empty,
  // climbing, absolute and drive paths are dropped without spoiling the rest.
  Ordered data = Ordered::parse(R"({"efSounds": ["LearnMath1/Sounds/L4_Wave", "", "Sounds/ef_Place.wav",
    "../../secret/L5_Click", "/etc/L3_Cab", "LearnMath1/../../L3_EF1", "C:/L3_EF2"]})");
  std::map<std::string, std::string> effects = ::wg::maths::EffectSoundsOf(data);
  std::map<std::string, std::string> expected = {{"L4_Wave", "LearnMath1/Sounds/L4_Wave"},
                                                 {"ef_Place", "Sounds/ef_Place"}};
  EXPECT_EQ(effects, expected);
  EXPECT_EQ(::wg::maths::NumberIn(Ordered("0.3")), 0.3f);
  EXPECT_EQ(::wg::maths::NumberIn(Ordered(2)), 2.0f);
  EXPECT_FALSE(::wg::maths::NumberIn(Ordered("soon")));
  // Too large for a float, so it yields no value rather than infinity.
  EXPECT_FALSE(::wg::maths::NumberIn(Ordered("1e999")));
  // This path would resolve to "Sounds", still inside the resources, yet the ".." alone is enough
  // to refuse it.
  EXPECT_FALSE(::wg::maths::SafeResourcePath("LearnMath1/../Sounds"));
  EXPECT_TRUE(::wg::maths::SafeResourcePath("LearnMath1/Speak_Sounds"));
}

::wg::maths::LearnMath1_NetSceneControl* Controller(Play& play) {
  // Null both when no scene is current and when the current scene lacks the component, so callers
  // assert on the result before using it.
  return play.GetEngine().Current()
             ? play.GetEngine().Current()->FindComponent<::wg::maths::LearnMath1_NetSceneControl>()
             : nullptr;
}

// Voices named by the level data that are missing, or that would leave the resources, are silent and last
// nothing: the level is still played to its end and stored.
TEST(LevelData, MissingAndUnsafeVoicesAreSilentAndTheLevelStillWins) {
  Play play("EarlyEdu_Home");
  storage::Preferences& prefs = play.GetEngine().Prefs();
  prefs.SetInt(GlobalVariable::prex_SaveLearnMath1_flag, 10);
  maths::OpenLevelFromHome(play, 10);
  auto* control = Controller(play);
  ASSERT_NE(control, nullptr);
  ASSERT_TRUE(control->dataRootObject);
  ASSERT_TRUE(control->spawnPuzzleObjects);
  ::wg::maths::SpawnGameObjects_CountClick& loader = *control->spawnPuzzleObjects;
  // A reference, so the edits below change the loader's own data and not a copy.
  Ordered& data = loader.levelData;
  data["GameFirstSound"]["fileName"] = "NoSuchIntro";
  data["MatchWordSound"] = Ordered::parse(R"({"OneKey": "../../Flashcards/Card12/MA/one"})");
  // Level 10 asks for 16 to 20. The odd numbers 17 and 19 get a name with no file, the even ones a
  // path that climbs out, so one play meets both kinds.
  for (int n = 16; n <= 20; ++n)
    loader.dict_numSounds[std::to_string(n)] = n % 2 ? "nosuch" : "../../../Flashcards/Card12/MA/one";
  play.sounds.clear();  // what was heard before the data was spoiled
  // The return value is the length of the voice; zero means that nothing is waited for.
  EXPECT_EQ(loader.PlayGameFirstSound("OneKey", false), 0);
  EXPECT_EQ(control->ShowNumActionForCenter("16", {0, 0}), 0);
  EXPECT_EQ(control->ShowNumActionForCenter("17", {0, 0}), 0);
  ASSERT_TRUE(play.Tap("Btn_Sound"));
  maths::PlayButtonLevel(play, 10);
  ASSERT_TRUE(play.AwaitScene("LearnMath1_Map", 40));
  EXPECT_EQ(prefs.GetInt(GlobalVariable::prex_SaveLearnMath1_flag, 0), 11);
  EXPECT_FALSE(play.Heard("Speak_Sounds/"));
  // Card12 occurs in the climbing paths set above, so hearing it would mean that one of them had
  // been followed.
  EXPECT_FALSE(play.Heard("Card12"));
}

// A level whose tree lacks what a round needs stops at that round with an error; the back button still leads
// to the map and nothing is stored.
TEST(LevelData, APartGoneMidLevelStopsTheRoundAndLeavesTheWayBack) {
  Play play("EarlyEdu_Home");
  storage::Preferences& prefs = play.GetEngine().Prefs();
  prefs.SetInt(GlobalVariable::prex_SaveLearnMath1_flag, 6);
  maths::OpenLevelFromHome(play, 6);
  auto* control = Controller(play);
  ASSERT_NE(control, nullptr);
  ASSERT_TRUE(control->dataRootObject);
  Object* places = control->dataRootObject->Find("AnimalPos2");
  ASSERT_NE(places, nullptr);
  // Removed while the first round is still up, so the lack shows only when the next round looks
  // for its places.
  places->Destroy();
  maths::PlayDragLevel(play, 6, "/PlaceWheels/", 1);
  play.Wait(5);
  EXPECT_TRUE(maths::Touchables(play, "select_").empty());
  bool named = false;
  // Other errors may be collected beside it; one that names the missing places is enough.
  for (const std::string& e : play.errors) named = named || e.find("too few places") != std::string::npos;
  EXPECT_TRUE(named);
  ASSERT_TRUE(play.Tap("BtnBack"));
  ASSERT_TRUE(play.AwaitScene("LearnMath1_Map", 30));
  EXPECT_EQ(prefs.GetInt(GlobalVariable::prex_SaveLearnMath1_flag, 0), 6);
}

TEST(ButtonLevels, LeavingMidLevelStoresNothing) {
  Play play("EarlyEdu_Home");
  storage::Preferences& prefs = play.GetEngine().Prefs();
  prefs.SetInt(GlobalVariable::prex_SaveLearnMath1_flag, 8);
  maths::OpenLevelFromHome(play, 8);
  // Cards on screen show that a round is under way, so the back button leaves the level in the
  // middle of play.
  ASSERT_TRUE(maths::WaitFor(
      play, [&] { return !maths::Touchables(play, "answerBtn").empty(); }, 20));
  ASSERT_TRUE(play.Tap("BtnBack"));
  ASSERT_TRUE(play.AwaitScene("LearnMath1_Map", 30));
  EXPECT_EQ(prefs.GetInt(GlobalVariable::prex_SaveLearnMath1_flag, 0), 8);
  EXPECT_EQ(prefs.GetInt(GlobalVariable::carMoveLearnMath1_flag, 0), 0);
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

}  // namespace
}  // namespace wg::test
