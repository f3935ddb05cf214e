// Voice look-up, the content routes, the parent gate, the configuration readers and the end-of-game roads.
#include <gtest/gtest.h>

#include "core/global_variable.h"
#include "core/kit/game_maker.h"
#include "core/kit/rewards.h"
#include "core/kit/routes.h"
#include "core/kit/voices.h"
#include "core_fixture.h"
#include "engine/host/host.h"

namespace wg::test {
namespace {

using namespace core;

// With the default rule the path gets an upper-case language folder and a lower-case suffix, so
// guli3 in Cantonese is CA/guli3-ca. English keeps its folder but loses the suffix, unless
// dropEnglishSuffix is turned off as in the fourth case. An empty root adds no leading slash.
TEST(KitVoices, ClipPathsFollowTheFolderAndSuffixRules) {
  struct Case {
    std::string root, key;
    VoiceLang voice;
    VoicePathRule rule;
    std::string path;
  } cases[] = {
      {"QNA/Sounds", "guli3", VoiceLang::Ca, {}, "QNA/Sounds/CA/guli3-ca"},
      {"QNA/Sounds", "guli3", VoiceLang::Ma, {}, "QNA/Sounds/MA/guli3-ma"},
      {"QNA/Sounds", "guli3", VoiceLang::En, {}, "QNA/Sounds/EN/guli3"},
      {"Words",
       "apple",
       VoiceLang::En,
       {.folder = false, .suffix = true, .dropEnglishSuffix = false},
       "Words/apple-en"},
      {"", "apple", VoiceLang::Ca, {.folder = false}, "apple-ca"},
  };
  // The expected path is also the failure message, since it tells the cases apart.
  for (const Case& c : cases) EXPECT_EQ(VoiceClipPath(c.root, c.key, c.voice, c.rule), c.path) << c.path;
  EXPECT_EQ(VoiceBubble(VoiceLang::Ma), "普");
  EXPECT_EQ(VoiceBubble(VoiceLang::Ca), "粵");
}

// A missing key is a soft outcome and gives empty text, while a value of the wrong shape throws.
// Callers therefore need a handler only for malformed configurations, not for absent entries.
TEST(KitJson, ReadersHandOnTextAndHaveTheirSoftOutcomes) {
  std::string config = R"({"a": [1, "x", true], "d": {"k": 2}, "l": [3]})";
  EXPECT_EQ(GameUtility_JSON::ReadValue(config, "a", 0), "1");
  EXPECT_EQ(GameUtility_JSON::ReadValue(config, "missing", 0), "");
  EXPECT_EQ(GameUtility_JSON::ReadArrayValue(config, "a"), (std::vector<std::string>{"1", "x", "true"}));
  // A missing key gives a list of one empty string, not an empty list, so the size alone does not
  // tell a caller that the key was absent.
  EXPECT_EQ(GameUtility_JSON::ReadArrayValue(config, "missing"), std::vector<std::string>{""});
  EXPECT_FALSE(GameUtility_JSON::ReadDictionaryValue(config, "l"));
  EXPECT_TRUE(GameUtility_JSON::ReadDictionaryValue(config, "d"));
  // Three ways to throw: an object where a list is expected, index 7 in a list of three, and a
  // document whose top level is a list.
  EXPECT_THROW(GameUtility_JSON::ReadValue(config, "d", 0), std::exception);
  EXPECT_THROW(GameUtility_JSON::ReadValue(config, "a", 7), std::exception);
  EXPECT_THROW(GameUtility_JSON::ReadValue("[1]", "a", 0), std::exception);
  std::vector<int> array;
  ArrayHelper::AddArrayElement(array, 4);
  // Both -1 and 1 lie outside a list of one element. Deleting there changes nothing, so the 4
  // survives.
  ArrayHelper::DeleteArrayElement(array, -1);
  ArrayHelper::DeleteArrayElement(array, 1);
  EXPECT_EQ(array, std::vector<int>{4});
}

class KitRoutesTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    WriteFile("ZizizEZAScenes.json", R"({"bundle_ZizizEZA_Map": "map.ab", "crc_ZizizEZA_Map": "123"})");
    WriteFile("LearnEnglishScenes.json", R"({"bundle_CountDuck": "duck.ab", "crc_CountDuck": "77"})");
    // The entries differ by what they lack. Pet has only a zip, Odd names a zip that is absent
    // from the CRC table below, Wild has no crc of its own, and of the two Puzzle3 animals only
    // Cow names a scene.
    WriteFile("ZooScenes.json", R"({"Zoo_Home": {"ab": "a|b", "crc": "55", "zip": "AB_Zoo_P1_V1"},
        "Puzzle1": {"Farm": {"ab": "f", "crc": "1", "zip": "AB_Zoo_P1_V1"}, "Pet": {"zip": "AB_Zoo_P2_V1"},
                    "Wild": {"ab": "w", "zip": "AB_Zoo_P2_V1"}, "Odd": {"ab": "o", "zip": "AB_Zoo_P9"}},
        "Puzzle3": {"Cow": {"ab": "c", "crc": "3", "zip": "AB_Zoo_P2_V1", "scene": "Puzzle3_Click"},
                    "Dog": {"ab": "d", "crc": "3", "zip": "AB_Zoo_P2_V1"}}})");
    // The zip CRCs are numbers in this table, but the routes hand them on as text, so 4242 is
    // expected as "4242".
    WriteFile("AB_Zip_Scenes_data.json",
              R"({"Zoo": {"AB_Zoo_P1_V1": {"crc": 4242}, "AB_Zoo_P2_V1": {"crc": 99}}})");
    // Only the loaders and the scenes that are really entered need a file. Targets such as
    // Zoo_Home or ZizizEZA_Map are checked by name in the hand-over data, because the plain loader
    // scenes written here never go on to them.
    for (const char* name :
         {"NetLoading", "NetLoading_Zip", "E_Home", "ZizizEZA_Store", "E_Net_Count", "Other"})
      WriteCameraScene(name);
    std::filesystem::copy_file(std::string(WG_TEST_DATA) + "/../../resources/common/languageText.json",
                               root_ / "builtin" / "languageText.json");
    MakeCoreEngine();
  }
  // Runs until the scene change (through a fade or not) has happened.
  std::string SceneAfter(double seconds) {
    // The time given must cover the whole change; if it is too short, the name returned is still
    // that of the old scene.
    engine_->Run(seconds);
    return engine_->Current()->Name();
  }
};

// Two CRCs travel together and must not be mixed up: 55 comes from the Zoo_Home entry and 4242
// from the zip table, looked up by the zip name of that entry. The hand-over values are set during
// the call itself, so they can be read before the engine runs.
TEST_F(KitRoutesTest, ZooRouteHandsOverTheZipAndItsOwnCrc) {
  Open("Other");
  Routes::Zoo_GoToHomePage(*engine_, "EarlyEdu_Home");
  using F = GlobalVariable_Flashcard;
  EXPECT_EQ(F::NetLoading_Crc, "55");
  // This route downloads a zip, so the address of a single bundle is left empty.
  EXPECT_EQ(F::NetLoading_DownloadDataUrl, "");
  EXPECT_EQ(F::NetLoading_ZipCrc, "4242");
  EXPECT_EQ(F::NetLoading_ZipName, "AB_Zoo_P1_V1");
  EXPECT_TRUE(F::NetLoading_DownloadZipUrl.ends_with("V2/AB_Zoo_P1_V1.zip"));
  EXPECT_EQ(F::NetLoading_Bundles, "a|b");
  EXPECT_EQ(F::NetLoading_NextScene, "Zoo_Home");
  EXPECT_EQ(SceneAfter(2), "NetLoading_Zip");
}

// A table entry routes only when it is open and names a zip whose CRC is known; the next scene is the
// caller's or the entry's own.
TEST_F(KitRoutesTest, ZipEntryRoutesOnlyOpenEntries) {
  // Rows that must not route leave the last three fields empty, because the loop skips them once
  // the refusal is confirmed.
  struct Case {
    std::string root, key, zipKey, next;
    bool routes;
    std::string bundles, zipCrc, handedNext;
  } cases[] = {
      {"Puzzle1", "Farm", "AB_Zoo_P1_V1", "Zoo_Puzzle1", true, "f", "4242", "Zoo_Puzzle1"},
      {"Puzzle1", "Wild", "AB_Zoo_P2_V1", "Zoo_Puzzle1", true, "w", "99", "Zoo_Puzzle1"},
      {"Puzzle1", "Pet", "AB_Zoo_P2_V1", "Zoo_Puzzle1", false},  // closed: one field
      {"Puzzle1", "Odd", "AB_Zoo_P9", "Zoo_Puzzle1", false},     // no CRC for its zip
      {"Puzzle1", "Cow", "AB_Zoo_P2_V1", "Zoo_Puzzle1", false},  // no such key
      {"Puzzle2", "Cow", "AB_Zoo_P2_V1", "Zoo_Puzzle2", false},  // no such root
      {"Puzzle3", "Cow", "AB_Zoo_P2_V1", "", true, "c", "99", "Puzzle3_Click"},
      {"Puzzle3", "Dog", "AB_Zoo_P2_V1", "", false},  // no scene to open
  };
  for (const Case& c : cases) {
    std::optional<ContentRoute> route =
        Routes::ZipEntry(*engine_, "ZooScenes", c.root, c.key, "Zoo", c.zipKey, "Here", c.next);
    // Checked with an assertion that ends the test, since the lines below read the fields of the
    // route.
    ASSERT_EQ(route.has_value(), c.routes) << c.root << " " << c.key;
    if (!route) continue;
    EXPECT_EQ(route->bundles, c.bundles);
    EXPECT_EQ(route->zipCrc, c.zipCrc);
    // A next scene given by the caller is used as it is. With an empty one the entry decides, so
    // Cow leads to Puzzle3_Click, and Dog, which names no scene, was refused above.
    EXPECT_EQ(route->nextScene, c.handedNext);
    EXPECT_EQ(route->prevScene, "Here");
    EXPECT_TRUE(route->zipUrl.ends_with("V2/" + route->zipName + ".zip"));
  }
}

// The reward leads on by the scene it is in: the store goes through the loader to the map; the counting
// chain goes to the next game, and after the last one home with the position back at 0.
TEST_F(KitRoutesTest, RewardLeadsOnByScene) {
  // The counting chain steps from 0 to 1 and loads E_Net_Count again. At position 2 it is
  // finished, so it returns to E_Home directly and the position goes back to 0.
  struct Case {
    std::string scene;
    int countId;
    std::string next, handedNext;
    int countAfter;
  } cases[] = {
      {"ZizizEZA_Store", 0, "NetLoading", "ZizizEZA_Map", 0},
      {"E_Net_Count", 0, "NetLoading", "E_Net_Count", 1},
      {"E_Net_Count", 2, "E_Home", "", 0},
      {"Other", 0, "E_Home", "", 0},
  };
  for (const Case& c : cases) {
    // The counter is a static that outlives the scene, so the state is reset before every case and
    // the starting position is set after the reset.
    ResetCoreState();
    GlobalVariable::current_learnEnglish_countId = c.countId;
    Scene& scene = Open(c.scene);
    Object& gifts = scene.CreateObject("Gifts");
    gifts.CreateChild("Animal").CreateChild("Cat");
    auto& reward = gifts.Add<GameEndGiftsControl>();
    reward.cat = gifts.Find("Animal");
    // This adds up to 4.9 seconds, at which point the old scene must still be open. The further 2
    // seconds cover the rest of the closing wait and the change of scene.
    engine_->Run(1 + 0.8 + 3.1);
    EXPECT_EQ(engine_->Current()->Name(), c.scene) << "leaves before the closing wait";
    EXPECT_EQ(SceneAfter(2), c.next) << c.scene;
    // Rows that go straight to E_Home do not pass the loader, so they have no handed-on scene to
    // compare.
    if (!c.handedNext.empty()) {
      EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_NextScene, c.handedNext);
    }
    EXPECT_EQ(GlobalVariable::current_learnEnglish_countId, c.countAfter) << c.scene;
  }
}

TEST_F(KitRoutesTest, ParentGatePassesOnlyTheExactAnswer) {
  Open("Other");
  int passes = 0;
  ParentGate::Ask(*engine_, ParentGate::Form::Fixed, [&passes] { ++passes; });
  Host& host = engine_->Platform();
  ASSERT_TRUE(host.Top());
  std::string message = host.Top()->message;
  // The question ends like "100 X 3 =", so the third character from the end is the factor; 3 makes
  // the right answer 300. This works only while the factor has a single digit.
  int n = message[message.size() - 3] - '0';
  host.Type(" " + std::to_string(100 * n));
  host.Press("确定");
  EXPECT_EQ(passes, 0);  // a leading blank is a wrong answer
  // A new question may have another factor, so the message is read again after each Ask.
  ParentGate::Ask(*engine_, ParentGate::Form::Fixed, [&passes] { ++passes; });
  message = host.Top()->message;
  n = message[message.size() - 3] - '0';
  host.Type(std::to_string(100 * n));
  host.Press("取消");
  EXPECT_EQ(passes, 0);  // the fixed form needs its second button
  ParentGate::Ask(*engine_, ParentGate::Form::Localised, [&passes] { ++passes; });
  message = host.Top()->message;
  n = message[message.size() - 3] - '0';
  host.Type(std::to_string(100 * n));
  EXPECT_TRUE(host.Press(host.Top()->buttons[0]));  // either button passes a right answer
  // One counter serves the three questions, so a total of 1 also shows that the two earlier
  // attempts never passed late.
  EXPECT_EQ(passes, 1);
}

TEST_F(KitRoutesTest, PraiseWaitsItsVoicesThenOpensTheKeptScene) {
  Scene& scene = Open("Other");
  auto& praise = scene.CreateObject("Praise").Add<SayEncourageForEndGame>();
  praise.needSayGoodSoud = false;
  int finished = 0;
  praise.finished.Add([&finished] { ++finished; });
  praise.ReadyToScene("E_Home");
  // The end is due after 0.2 + 1.7 = 1.9 seconds. The test looks once at 1.8, when nothing may
  // have been reported, and again at 2.0, when it must have been reported exactly once.
  engine_->Run(0.2 + 1.7 - 0.1);
  EXPECT_EQ(finished, 0);
  engine_->Run(0.2);
  EXPECT_EQ(finished, 1);
  // The scene name given to ReadyToScene is kept until the praise is over; the change needs no
  // further call.
  EXPECT_EQ(SceneAfter(2), "E_Home");
}

}  // namespace
}  // namespace wg::test
