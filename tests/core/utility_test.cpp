// The toolbox: question lists, shuffles, text limits, hashes, localised dialog texts, the guidance voice,
// the network dialog, the faded scene change and the time-limit gate.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "core_fixture.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"

namespace wg::test {
namespace {

using core::GameEnvironment;
using core::GameUtility;
using core::GlobalVariable;
using core::GlobalVariable_Android;

using UtilityTest = CoreFixture;

// Many seeds are tried because a repeated word or a lost answer might show up only in some orders.
TEST_F(UtilityTest, QuestionListsOfferDistinctChoicesWithTheAnswer) {
  const std::vector<std::string> six{"cat", "dog", "cow", "pig", "hen", "fox"};
  // This pool has exactly as many words as there are choices. The answer and the other three must
  // all be used, which leaves no spare word to hide a repeat.
  const std::vector<std::string> four{"dog", "cat", "cow", "pig"};
  for (uint32_t seed = 1; seed <= 50; ++seed) {
    std::mt19937 random(seed);
    for (const auto* pool : {&six, &four}) {
      std::vector<std::string> choices = GameUtility::CreateQuestionList("cat", *pool, 4, random);
      ASSERT_EQ(choices.size(), 4u);
      // A set drops repeats, so four entries in it mean four different choices.
      EXPECT_EQ(std::set<std::string>(choices.begin(), choices.end()).size(), 4u) << "seed " << seed;
      EXPECT_NE(std::find(choices.begin(), choices.end(), "cat"), choices.end());
    }
  }
  // The answer comes first only by chance.
  std::mt19937 random(7);
  // With four places the answer should come first in about 50 of 200 lists. The bounds are wide
  // because standard library distributions may give different numbers for the same seed.
  int first = 0;
  for (int i = 0; i < 200; ++i) first += GameUtility::CreateQuestionList("cat", six, 4, random)[0] == "cat";
  EXPECT_GT(first, 20);
  EXPECT_LT(first, 100);
}

TEST_F(UtilityTest, ShufflesKeepEveryElement) {
  std::mt19937 random(3);
  EXPECT_EQ(GameUtility::RandomSort(std::vector<int>{5}, random), std::vector<int>{5});
  EXPECT_TRUE(GameUtility::RandomSort(std::vector<int>{}, random).empty());
  std::vector<int> numbers{1, 2, 3, 4, 5, 6, 7, 8};
  // The first two shuffles return a new list and leave their input alone, while the third works in
  // place and therefore gets a copy.
  std::vector<int> a = GameUtility::RandomSort(numbers, random);
  std::vector<int> b = GameUtility::ListRandomSort(numbers, random);
  std::vector<int> c = numbers;
  GameUtility::ArrayListRandomSort(c, random);
  for (std::vector<int>* shuffled : {&a, &b, &c}) {
    // Sorting undoes the shuffle, so the comparison finds a lost or repeated element but says
    // nothing about the order.
    std::sort(shuffled->begin(), shuffled->end());
    EXPECT_EQ(*shuffled, numbers);
  }
}

TEST_F(UtilityTest, LimitStringLengthCountsUtf16Units) {
  struct Case {
    const char* input;
    int max;
    const char* out;
  };
  // The emoji takes two UTF-16 units, so a😀b has four. A limit of 3 keeps a😀; a limit of 2 would
  // split the pair, so only the a stays. The mark comes on top of the limit and is added only when
  // something was cut.
  for (const Case& c : {Case{"abcdef", 4, "abcd…"}, Case{"abcdef", 6, "abcdef"}, Case{"", 0, ""},
                        Case{"小兔子跳跳", 3, "小兔子…"}, Case{"a😀b", 4, "a😀b"}, Case{"a😀b", 3, "a😀…"},
                        Case{"a😀b", 2, "a…"}, Case{"😀😀", 3, "😀…"}})
    EXPECT_EQ(GameUtility::LimitStringLength(c.input, c.max, "…"), c.out) << c.input << " " << c.max;
}

TEST_F(UtilityTest, ParentQuestionMultipliesByOneToEight) {
  Engine& engine = MakeCoreEngine();
  std::set<int> answers;
  // With eight factors and 400 draws, the chance that one of them never turns up is negligible, so
  // the full set can be expected.
  for (int i = 0; i < 400; ++i) {
    int answer = 0;
    std::string question = GameUtility::GetParentQuestion(engine, answer);
    // The factor is worked back from the answer: 300 / 100 gives "100 X 3 =". It stays a single
    // digit, and the text ends right after the equals sign.
    EXPECT_EQ(question, "100 X " + std::to_string(answer / 100) + " =");
    answers.insert(answer);
  }
  EXPECT_EQ(answers, (std::set<int>{100, 200, 300, 400, 500, 600, 700, 800}));
}

TEST_F(UtilityTest, FileMd5) {
  std::filesystem::path file = root_ / "data" / "abc.txt";
  // The temporary stream closes at the end of this statement, so the text is on disk before it is
  // hashed. No newline is written, as it would change the hash.
  std::ofstream(file) << "abc";
  EXPECT_EQ(GameUtility::BuildFileMd5(file.string()), "900150983cd24fb0d6963f7d28e17f72");
  // A missing file gives no value, which keeps it apart from an empty file, whose hash is a valid
  // one.
  EXPECT_EQ(GameUtility::BuildFileMd5((root_ / "missing").string()), std::nullopt);
  // Each byte becomes two lower-case digits with its leading zero, so 0x0F is 0f; without the
  // padding the text would have varying lengths.
  EXPECT_EQ(GameUtility::FormatMD5({0x00, 0xAB, 0x0F}), "00ab0f");
}

TEST_F(UtilityTest, ShippedTextTableHoldsEveryKeyInThreeLanguages) {
  std::ifstream in(std::string(WG_TEST_DATA) + "/../../resources/common/languageText.json");
  ASSERT_TRUE(in);
  nlohmann::ordered_json table = nlohmann::ordered_json::parse(in);
  for (const char* key :
       {"AskViaCellular", "AskViaCellular_No", "AskViaCellular_Yes", "Cancel", "FixErrors_Title",
        "ForParents", "ForParentsQT", "NetWorkFailed", "NetWorkSettings", "OK", "OK1", "PleaseTryAgain",
        "RateBtn1", "RateBtn2", "RateBtn3", "RateMessage", "Submit", "Success", "processing"}) {
    ASSERT_TRUE(table.contains(key)) << key;
    std::string value = table[key].get<std::string>();
    // Two bars separate three texts. With fewer, one of the languages would have no text of its
    // own.
    EXPECT_EQ(std::count(value.begin(), value.end(), '|'), 2) << key;
  }
}

TEST_F(UtilityTest, LocalizedStringFollowsTheDeviceLanguage) {
  // The texts stand in the order English, Simplified, Traditional. Short has no bars, to show that
  // a device in another language still gets the one text there is.
  WriteFile("languageText.json", R"({"OK1": "Got it|知道了|知道了啦", "Short": "Only English"})");
  SetLocale("en_US");
  Engine& engine = MakeCoreEngine();
  // The Huawei channel always speaks Simplified Chinese.
  EXPECT_EQ(GameUtility::LocalizedString(engine, "OK1"), "知道了");
  // Channel and locale are read at each call, so changing them takes effect without a new engine.
  GlobalVariable_Android::appChannel = GlobalVariable_Android::AppChannel::GooglePlay;
  EXPECT_EQ(GameUtility::LocalizedString(engine, "OK1"), "Got it");
  SetLocale("zh_TW");
  EXPECT_EQ(GameUtility::LocalizedString(engine, "OK1"), "知道了啦");
  EXPECT_EQ(GameUtility::LocalizedString(engine, "Short"), "Only English");
  EXPECT_EQ(GameUtility::LocalizedString(engine, "Missing"), "");
}

void WriteTone(const std::filesystem::path& file, float seconds) {
  std::filesystem::create_directories(file.parent_path());
  // One second is 8000 samples at this rate. The level is constant, since only the length of the
  // recording matters.
  auto clip = audio::Clip::FromSamples(std::vector<float>(size_t(seconds * 8000), 0.1f), 8000, 1, "tone");
  // A fatal assertion leaves only this helper, not the test that called it, and may be used only
  // in a function returning void.
  ASSERT_TRUE(clip.WriteWav(file));
}

TEST_F(UtilityTest, GuidanceVoiceNeverTalksOverItself) {
  WriteTone(root_ / "builtin" / "Sounds" / "NeedToHelp.wav", 1);
  Engine& engine = MakeCoreEngine();
  engine.Sound().TakeStartedNames();
  GameUtility::SpeakNeedToHelpForParent(engine);
  // After 0.2 seconds the one-second recording is still playing, so the second request must start
  // nothing. The later run of one second takes it past the end, and the third request is heard.
  engine.Run(0.2);
  GameUtility::SpeakNeedToHelpForParent(engine);
  EXPECT_EQ(engine.Sound().TakeStartedNames().size(), 1u);
  engine.Run(1);
  GameUtility::SpeakNeedToHelpForParent(engine);
  EXPECT_EQ(engine.Sound().TakeStartedNames().size(), 1u);
}

TEST_F(UtilityTest, NetworkDialogStaysUntilTheNetworkIsBack) {
  WriteFile("languageText.json", R"({"OK1": "OK|好|好", "NetWorkSettings": "Settings|设置|設定",
                                     "NetWorkFailed": "No network|没有网络|沒有網絡"})");
  WriteCameraScene("A");
  Engine& engine = MakeCoreEngine();
  Open("A");
  GameUtility::CheckHasConnectedToNetwork(engine);
  EXPECT_FALSE(engine.Platform().AnyDialog());  // the host reports a network
  // The host only reports what is set here, so the test can take the network away and bring it
  // back between two presses.
  engine.Platform().answers.connected = false;
  engine.Platform().answers.systemVersion = 11;
  GameUtility::CheckHasConnectedToNetwork(engine);
  ASSERT_TRUE(engine.Platform().AnyDialog());
  EXPECT_EQ(engine.Platform().Top()->title, "没有网络");
  ASSERT_TRUE(engine.Platform().Press("好"));
  // Pressing the button closes the dialog, and the network is looked at again afterwards. The step
  // gives that second look time to open a new dialog while there is still no connection.
  engine.Step();
  EXPECT_TRUE(engine.Platform().AnyDialog());
  engine.Platform().answers.connected = true;
  ASSERT_TRUE(engine.Platform().Press("好"));
  engine.Step();
  EXPECT_FALSE(engine.Platform().AnyDialog());
}

class FadedChange : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    for (const char* name : {"A", "B", "C", "TimeLimitTakeABreak"}) WriteCameraScene(name);
  }
  // Steps until the scene settles, at most `limit` seconds.
  double RunUntilSettled(Engine& engine, double limit = 5) {
    // The limit is measured on the engine's clock, so a fade that never ends stops the loop after
    // the given seconds instead of hanging the test.
    double start = engine.Now();
    while (!engine.Settled() && engine.Now() - start < limit) engine.Step();
    return engine.Now() - start;
  }
};

TEST_F(FadedChange, CoversLoadsAndUncovers) {
  Engine& engine = MakeCoreEngine();
  Open("A");
  // The last argument asks for the fade. The call returns at once with A still open; the change
  // happens while the engine runs on.
  GameUtility::GoToSceneName_NotAddSuffix(engine, "B", true);
  GameEnvironment* environment = GameEnvironment::Instance(engine);
  ASSERT_NE(environment, nullptr);
  engine.Run(0.1);
  EXPECT_EQ(engine.Current()->Name(), "A");
  EXPECT_FALSE(engine.Settled());
  EXPECT_GT(environment->Alpha(), 0);
  // Input is held while the cover darkens, and a second request is ignored.
  EXPECT_TRUE(engine.Touch().Blocked());
  GameUtility::GoToSceneName_NotAddSuffix(engine, "C", true);
  // Together with the 0.1 seconds above this is just longer than the darkening, so the scene has
  // changed and the cover has hardly begun to lift. That B is open, not C, shows that the second
  // request was dropped and not queued.
  engine.Run(GameEnvironment::kFadeOutSeconds);
  EXPECT_EQ(engine.Current()->Name(), "B");
  EXPECT_GT(environment->Alpha(), 0.5f);  // the new scene opens under the cover
  EXPECT_FALSE(engine.Settled());
  RunUntilSettled(engine);
  EXPECT_TRUE(engine.Settled());
  EXPECT_EQ(engine.Current()->Name(), "B");
  EXPECT_EQ(environment->Alpha(), 0);
  EXPECT_FALSE(engine.Touch().Blocked());
  EXPECT_EQ(GameEnvironment::Instance(engine), environment);  // one a process
  // A request dropped during a fade is normal and must not be logged as an error.
  EXPECT_TRUE(log::TakeErrors().empty());
}

TEST_F(FadedChange, AcceptsARequestWhileUncovering) {
  Engine& engine = MakeCoreEngine();
  Open("A");
  GameUtility::GoToSceneName_NotAddSuffix(engine, "B", true);
  GameEnvironment* environment = GameEnvironment::Instance(engine);
  while (environment->GetPhase() != GameEnvironment::Phase::FadingIn) engine.Step();
  engine.Step();
  EXPECT_EQ(engine.Current()->Name(), "B");
  EXPECT_FALSE(engine.Touch().Blocked());  // uncovering takes touches
  // By now the scene has already changed and only the cover is lifting, so a new request is taken,
  // unlike one made during the darkening.
  GameUtility::GoToSceneName_NotAddSuffix(engine, "C", true);
  RunUntilSettled(engine);
  EXPECT_EQ(engine.Current()->Name(), "C");
}

TEST_F(FadedChange, UnknownSceneStaysAndPlainChangeIsImmediate) {
  Engine& engine = MakeCoreEngine();
  Open("A");
  // A failed change must leave the engine usable: A stays open, the engine settles, one error is
  // logged, and the plain change below still works.
  GameUtility::GoToSceneName_NotAddSuffix(engine, "Nowhere", true);
  engine.Run(1);
  EXPECT_EQ(engine.Current()->Name(), "A");
  EXPECT_TRUE(engine.Settled());
  EXPECT_EQ(log::TakeErrors().size(), 1u);
  GameUtility::GoToSceneName_NotAddSuffix(engine, "B", false);
  engine.Step();
  EXPECT_EQ(engine.Current()->Name(), "B");
}

// A stand-in for the parents' play-time monitor.
class Monitor : public Component, public core::TimeLimitCheck {
 public:
  static constexpr const char* kTypeName = "TestMonitor";
  static void Describe(Schema<Monitor>&) {}
  bool CheckTimeUp() override {
    // Counting the calls lets the test tell a gate that was answered no from a gate that never
    // asked.
    ++asked;
    return timeUp;
  }
  bool timeUp = false;
  int asked = 0;
};

TEST_F(FadedChange, TimeLimitGateOpensTheBreakAndRemembersTheScene) {
  Engine& engine = MakeCoreEngine();
  Scene& scene = Open("A");
  // The gate is given only the engine and a scene name, so it has to find the monitor by itself in
  // the open scene.
  Monitor& monitor = scene.CreateObject("Monitor").Add<Monitor>();
  EXPECT_FALSE(GlobalVariable::CheckTimeUpForEyeMode(engine, "A", true));
  EXPECT_EQ(monitor.asked, 0);  // limit off: the monitor is not asked
  GlobalVariable::timeLimitMode = true;
  EXPECT_FALSE(GlobalVariable::CheckTimeUpForEyeMode(engine, "A", true));
  EXPECT_EQ(monitor.asked, 1);
  // Time is not up, so the scene to return to keeps its starting value and the "A" passed in is
  // not recorded.
  EXPECT_EQ(GlobalVariable::timeLimit_ReadyGoToScene, "Home");
  monitor.timeUp = true;
  // The name kept is the one passed in, not the scene that is open, so after the break the player
  // goes on to where they were heading. A result of true means that the gate has taken over the
  // change, and the caller must not start its own.
  EXPECT_TRUE(GlobalVariable::CheckTimeUpForEyeMode(engine, "Flashcard_Map", false));
  EXPECT_EQ(GlobalVariable::timeLimit_ReadyGoToScene, "Flashcard_Map");
  engine.Step();
  EXPECT_EQ(engine.Current()->Name(), "TimeLimitTakeABreak");
}

}  // namespace
}  // namespace wg::test
