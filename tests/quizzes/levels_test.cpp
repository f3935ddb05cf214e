// The quiz levels played by touches from the quiz map to the report, over the real content: right and wrong
// answers, the impatient second tap, leaving half-way, and what survives a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include <filesystem>
#include <fstream>

#include "core/global_variable.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/storage/database.h"
#include "quizzes/match/match_game.h"
#include "support/app_run.h"

namespace wg::test {
namespace {
using Json = nlohmann::json;

// The categories' facts as the content build hands them to the app from resources/words/categories.json.
Json AllFacts() {
  std::ifstream in(std::string(WG_CONTENT_DIR) + "/builtin/Flashcards/CategoryFacts.json");
  Json table = Json::parse(in, nullptr, false);
  return table.is_object() ? table.value("categories", Json::array()) : Json::array();
}
Json Facts(int category) {
  for (const Json& c : AllFacts())
    if (c.value("id", 0) == category) return c;
  ADD_FAILURE() << "no facts of category " << category;
  return Json::object();
}

class Quiz : public ::testing::Test {
 protected:
  // Starts the app (again) on the same data folder.
  void Launch(const std::string& scene) { run_.Start(scene); }
  Json Do(const std::string& command) {
    Json answer = run_.Do(command);
    for (const Json& s : answer.value("sounds", Json::array())) heard_.push_back(s.get<std::string>());
    return answer;
  }
  // The quiz map with its first level chosen; false when its button could not be tapped (a level chosen
  // before is chosen again without it).
  bool ChooseLevelOne() {
    Launch("QNA_Map");
    Do("until QNA_Map 10");
    bool chosen = Tap("L1_Btn");
    Do("wait 2.5");
    return chosen;
  }
  // From the map of the first level, its first game, the picture quiz, opened and ready.
  [[nodiscard]] bool OpenFirstGame() {
    if (!Tap("Btn_Q1") || !WaitFor([&] { return Scene() == "QNA_CardTest1"; })) return false;
    Do("until QNA_CardTest1 10");
    return true;
  }
  // Opens the cards of a category by its icon on the category map, paging to it: a built-in category has its
  // own viewer, a downloaded one comes through the loading scene. Answers the viewer's name.
  std::string OpenCards(int category) {
    Launch("Flashcard_Map");
    Do("until Flashcard_Map 10");
    Do("wait 0.5");
    int listed = Facts(category).value("listedAs", category);
    for (int page = 1; page < (listed - 1) / 6 + 1; ++page) {
      Do("drag 1000 400 300 400");
      Do("wait 0.5");
    }
    EXPECT_TRUE(Tap("Icon" + std::to_string(listed))) << "icon " << listed;
    std::string viewer = category < 7 ? "Card" + std::to_string(category) : "Card_Net";
    EXPECT_TRUE(WaitFor([&] { return Scene() == viewer; }, 30)) << viewer;
    Do("until " + viewer + " 10");
    if (Facts(category).value("quiz", true)) {
      EXPECT_TRUE(WaitFor([&] { return !Touchable("QNA_Btn").is_null(); })) << "no quiz button";
    } else {
      Do("wait 1");
      EXPECT_TRUE(Touchable("QNA_Btn").is_null()) << "a quiz button in a category with no quiz";
    }
    return viewer;
  }
  // Opens the quiz map of a category: a built-in one straight away, a downloaded one by the quiz button of
  // its card viewer.
  void OpenMap(int category) {
    if (category < 7) {
      Launch("QNA_Map");
    } else {
      OpenCards(category);
      ASSERT_EQ(core::GlobalVariable::current_cardId, category);
      ASSERT_TRUE(Tap("QNA_Btn"));
      ASSERT_TRUE(WaitFor([&] { return Scene() == "QNA_Map"; }));
    }
    Do("until QNA_Map 10");
  }
  Json Touchables() { return Do("state")["touchables"]; }
  Json Objects() { return Do("tree")["objects"]; }
  std::string Scene() { return Do("wait 0.02")["scene"].get<std::string>(); }
  Json Touchable(const std::string& name) {
    for (const Json& t : Touchables())
      if (t["name"] == name) return t;
    return nullptr;
  }
  bool Tap(const std::string& name) {
    Json t = Touchable(name);
    if (t.is_null()) return false;
    Do("tap " + std::to_string(t["x"].get<double>()) + " " + std::to_string(t["y"].get<double>()));
    return true;
  }
  // Waits, a little at a time, until a condition holds; false after `limit` seconds.
  template <class F>
  bool WaitFor(F done, double limit = 20) {
    for (double t = 0; t < limit; t += 0.1) {
      if (done()) return true;
      Do("wait 0.1");
    }
    return done();
  }
  // A map button shows its lock while the child has not reached its game.
  bool Locked(const std::string& button) {
    for (const Json& o : Objects())
      if (o["path"].get<std::string>().ends_with(button + "/Lock")) return true;
    return false;
  }
  std::string Text(const std::string& pathEnd) {
    for (const Json& o : Objects())
      if (o["path"].get<std::string>().ends_with(pathEnd) && o["text"].is_string()) return o["text"];
    return "";
  }
  // The word last spoken in the quiz's voice: "Flashcards/Card1/MA/apple-ma" -> "apple"; the later
  // downloaded categories speak their own clips, "apple-ma".
  std::string AskedWord() {
    for (auto it = heard_.rbegin(); it != heard_.rend(); ++it)
      if (it->starts_with("Flashcards/Card") ||
          (it->find('/') == std::string::npos && (it->ends_with("-ma") || it->ends_with("-ca")))) {
        std::string key = it->substr(it->rfind('/') + 1);
        for (const char* suffix : {"-ma", "-ca"})
          if (key.ends_with(suffix)) key.resize(key.size() - 3);
        return key;
      }
    return "";
  }

  // Plays one picture quiz to its end; the first question gets one wrong tap (and an impatient second tap
  // on the right picture). Answers the word that was answered wrong first.
  std::string PlayPictureQuiz() {
    std::string wrongFirst;
    bool first = true;
    std::string scene = Scene();
    while (Scene() == scene) {
      std::string asked;
      bool ready = WaitFor([&] {
        if (Scene() != scene) return true;
        for (const Json& t : Touchables())
          if (t["name"].get<std::string>().starts_with("QT-")) {
            asked = AskedWord();
            return !asked.empty();
          }
        return false;
      });
      EXPECT_TRUE(ready);
      if (Scene() != scene || !ready) break;
      if (first) {
        for (const Json& t : Touchables()) {
          std::string name = t["name"];
          if (name.starts_with("QT-") && name != "QT-" + asked) {
            EXPECT_TRUE(Tap(name));
            wrongFirst = asked;
            break;
          }
        }
        Do("wait 0.5");
      }
      EXPECT_TRUE(Tap("QT-" + asked)) << asked;
      asked_.push_back(asked);
      if (first) Tap("QT-" + asked);  // ignored: the question is answered
      first = false;
      WaitFor([&] { return Scene() != scene || Touchable("QT-" + asked).is_null(); });
      Do("wait 2.5");
      heard_.clear();
    }
    return wrongFirst;
  }

  // An object of the scene by its path: its screen box and text; null when it is not showing.
  Json ObjectAt(const std::string& path) {
    for (const Json& o : Objects())
      if (o["path"] == path) return o;
    return nullptr;
  }
  double X(const Json& t) { return t["x"].get<double>(); }
  double Y(const Json& t) { return t["y"].get<double>(); }
  void Drag(const Json& item, double toX) {
    Do("drag " + std::to_string(X(item)) + " " + std::to_string(Y(item)) + " " + std::to_string(toX) + " " +
       std::to_string(Y(item)));
  }

  // Plays the catching game: lets the first card fall past (a miss), then runs under every other card.
  // Answers the score shown at the end.
  int PlayBasket() {
    EXPECT_TRUE(WaitFor([&] { return Scene() == "QNA_Basket"; }));
    Do("until QNA_Basket 10");
    std::set<std::string> seen;
    std::string missed;
    int score = -1;
    for (double t = 0; t < 90 && Scene() == "QNA_Basket"; t += 0.1) {
      Json objects = Objects();
      Json catcher = Touchable("Catcher");
      Json basket;
      for (const Json& o : objects)
        if (o["path"] == "Catcher/Basket") basket = o;
      Json next;     // the lowest card still above the basket
      Json falling;  // the card to let fall, while it is above the basket
      for (const Json& o : objects) {
        std::string path = o["path"];
        if (!path.ends_with("/pic") || path.find('/') != path.rfind('/') || path.starts_with("Catcher"))
          continue;
        std::string key = path.substr(0, path.find('/'));
        if (seen.insert(key).second && missed.empty()) missed = key;
        if (basket.is_null() || Y(o) >= Y(basket)) continue;
        if (key == missed) {
          falling = o;
          continue;
        }
        if (next.is_null() || Y(o) > Y(next)) next = o;
      }
      if (!catcher.is_null() && !basket.is_null()) {
        if (!next.is_null() && std::abs(X(next) - X(basket)) > 20) {
          Drag(catcher, X(catcher) + X(next) - X(basket));
        } else if (next.is_null() && !falling.is_null() && std::abs(X(falling) - X(basket)) < 250) {
          // Nothing else to catch yet: step out from under the card that is to fall past.
          Drag(catcher, X(catcher) + (X(falling) < 640 ? 400 : -400));
        }
      }
      std::string shown = Text("Score/Text");
      if (!shown.empty()) score = std::stoi(shown);
      Do("wait 0.1");
    }
    EXPECT_EQ(int(seen.size()), 10) << "ten of the sixteen fruits fall";
    return score;
  }

  // Plays the shooting game: the rocket follows each saucer and fires until it is hit. Answers the score.
  int PlaySpaceship() {
    EXPECT_TRUE(WaitFor([&] { return Scene() == "QNA_Spaceship"; }));
    Do("until QNA_Spaceship 10");
    int score = -1, shots = 0;
    for (double t = 0; t < 200 && Scene() == "QNA_Spaceship"; t += 0.1) {
      Json ufo = ObjectAt("ufo");
      Json rocket = Touchable("Rocket");
      if (!ufo.is_null() && !rocket.is_null() && Y(ufo) > 100) {
        Drag(rocket, X(ufo));
        ++shots;
      }
      std::string shown = Text("Score/Text");
      if (!shown.empty()) score = std::stoi(shown);
      Do("wait 0.1");
    }
    EXPECT_GT(shots, 0);
    return score;
  }

  void PlayMatchGame() {
    ASSERT_TRUE(WaitFor([&] { return Scene() == "QNA_MatchGame"; }));
    for (int pair = 0; pair < 6; ++pair) {
      std::string key;
      ASSERT_TRUE(WaitFor([&] {
        for (const Json& t : Touchables()) {
          std::string name = t["name"];
          if (name.size() > 1 && name.ends_with("1") &&
              !Touchable(name.substr(0, name.size() - 1) + "2").is_null()) {
            key = name.substr(0, name.size() - 1);
            return true;
          }
        }
        return false;
      })) << "pair "
          << pair;
      EXPECT_TRUE(Tap(key + "1"));
      Do("wait 0.2");
      EXPECT_TRUE(Tap(key + "2"));
      Do("wait 2.2");
    }
  }

  AppRun run_{"wg-quiz"};
  std::vector<std::string> heard_;
  std::vector<std::string> asked_;  // every word a picture quiz asked, in order
};

struct Level {
  int category;
  const char* choice;  // the level window's button
  const char* key;     // the game-open key, simplified script, without the category
  const char* done;    // its stored text once the level is complete
  std::vector<std::string> games;
};

class QuizLevels : public Quiz, public ::testing::WithParamInterface<Level> {};

TEST_P(QuizLevels, PlayedFromTheMapToTheReportKeepsScoresAndProgressAcrossARestart) {
  const Level& level = GetParam();
  const std::string key = level.key + std::to_string(level.category);
  OpenMap(level.category);
  ASSERT_TRUE(Tap(level.choice));
  Do("wait 2.5");
  ASSERT_TRUE(WaitFor([&] { return Scene() == "QNA_Map"; }));
  Do("until QNA_Map 10");
  std::string route = std::string("Route") + level.choice[1];
  EXPECT_TRUE(Locked(route + "/Btn_Q2"));  // not reached yet
  ASSERT_TRUE(Tap("Btn_Q1"));
  std::string wrong;
  for (const std::string& game : level.games) {
    ASSERT_TRUE(WaitFor([&] { return Scene() == game; })) << game;
    if (game == "QNA_MatchGame") {
      PlayMatchGame();
    } else if (game == "QNA_Basket") {
      EXPECT_EQ(PlayBasket(), 9);  // every card but the one let fall
    } else if (game == "QNA_Spaceship") {
      EXPECT_EQ(PlaySpaceship(), 10);
    } else {
      std::string missed = PlayPictureQuiz();
      EXPECT_FALSE(missed.empty());
      if (wrong.empty()) wrong = missed;
    }
  }
  ASSERT_TRUE(WaitFor([&] { return Scene() == "QNA_Report"; }));
  Do("until QNA_Report 10");
  EXPECT_EQ(Do("pref " + key)["value"], level.done);
  // One wrong tap before the right one: half of the taps were right, in Mandarin only.
  auto lineOf = [&](const std::string& key) { return "Line_" + key + "/Cell2/n2"; };
  bool found = false;
  for (int page = 0; page < 3 && !found; ++page) {
    found = !Text(lineOf(wrong)).empty();
    if (!found) Tap("BtnDown");
  }
  ASSERT_TRUE(found) << wrong;
  EXPECT_EQ(Text(lineOf(wrong)), "50");
  EXPECT_EQ(Text("Line_" + wrong + "/Cell1/n1"), "-");
  EXPECT_EQ(Text("Line_" + wrong + "/Cell3/n3"), "-");

  // A restart: the map opens on the stored level with its report reached, and the scores are still there.
  OpenMap(level.category);
  EXPECT_FALSE(Locked(route + "/Btn_Report"));
  ASSERT_TRUE(Tap("Btn_Report"));
  ASSERT_TRUE(WaitFor([&] { return Scene() == "QNA_Report"; }));
  Do("until QNA_Report 10");
  found = false;
  for (int page = 0; page < 3 && !found; ++page) {
    found = Text(lineOf(wrong)) == "50";
    if (!found) Tap("BtnDown");
  }
  EXPECT_TRUE(found);
  EXPECT_EQ(Do("pref " + key)["value"], level.done);
}

const std::vector<std::string> kL1 = {"QNA_CardTest1", "QNA_MatchGame", "QNA_CardTest1"};
const std::vector<std::string> kL2 = {"QNA_CardTest1", "QNA_MatchGame", "QNA_CardTest1", "QNA_Basket"};
const std::vector<std::string> kL3 = {"QNA_CardTest2", "QNA_MatchGame", "QNA_CardTest2", "QNA_Spaceship"};
constexpr char kDone3[] = "AQEAAAABAAAAAQAAAAIAAAA=";
constexpr char kDone4[] = "AQEAAAABAAAAAQAAAAEAAAACAAAA";

// A built-in category, a downloaded one, one that carries its own voices, and category 16, whose third
// level ends with a second matching game.
INSTANTIATE_TEST_SUITE_P(AllLevels, QuizLevels,
                         ::testing::ValuesIn(std::vector<Level>{
                             {1, "L1_Btn", "V2_QNA_GameOpen_L1_SimplifiedChinese_", kDone3, kL1},
                             {1, "L2_Btn", "V2_QNA_GameOpen_L2_SimplifiedChinese_", kDone4, kL2},
                             {1, "L3_Btn", "V2_QNA_GameOpen_L3_SimplifiedChinese_", kDone4, kL3},
                             {9, "L1_Btn", "V2_QNA_GameOpen_L1_SimplifiedChinese_", kDone3, kL1},
                             {9, "L2_Btn", "V2_QNA_GameOpen_L2_SimplifiedChinese_", kDone4, kL2},
                             {9, "L3_Btn", "V2_QNA_GameOpen_L3_SimplifiedChinese_", kDone4, kL3},
                             {22, "L1_Btn", "V2_QNA_GameOpen_L1_SimplifiedChinese_", kDone3, kL1},
                             {22, "L2_Btn", "V2_QNA_GameOpen_L2_SimplifiedChinese_", kDone4, kL2},
                             {22, "L3_Btn", "V2_QNA_GameOpen_L3_SimplifiedChinese_", kDone4, kL3},
                             {16, "L1_Btn", "V2_QNA_GameOpen_L1_SimplifiedChinese_", kDone3, kL1},
                             {16, "L2_Btn", "V2_QNA_GameOpen_L2_SimplifiedChinese_", kDone4, kL2},
                             {16,
                              "L3_Btn",
                              "V2_QNA_GameOpen_L3_SimplifiedChinese_",
                              kDone4,
                              {"QNA_CardTest2", "QNA_MatchGame", "QNA_CardTest2", "QNA_MatchGame"}},
                         }),
                         [](const auto& info) {
                           return "Category" + std::to_string(info.param.category) + "_" +
                                  std::string(info.param.choice).substr(0, 2);
                         });

// Every category with a quiz: from its cards into the quiz, and its first question answered.
class FirstQuestion : public Quiz, public ::testing::WithParamInterface<int> {};

TEST_P(FirstQuestion, IsAskedAndAnsweredFromTheCards) {
  const int id = GetParam();
  OpenCards(id);
  ASSERT_EQ(core::GlobalVariable::current_cardId, id);
  ASSERT_TRUE(Tap("QNA_Btn"));
  // A built-in category's quiz button opens the picture quiz; a downloaded one's opens the quiz map, where
  // the first visit asks for the level.
  std::string quiz = id < 7 ? "QNA_CardTest" : "QNA_CardTest1";
  if (id >= 7) {
    ASSERT_TRUE(WaitFor([&] { return Scene() == "QNA_Map"; }));
    Do("until QNA_Map 10");
    ASSERT_TRUE(Tap("L1_Btn"));
    Do("wait 2.5");
    ASSERT_TRUE(WaitFor([&] { return !Touchable("Btn_Q1").is_null(); }));
    ASSERT_TRUE(Tap("Btn_Q1"));
  }
  ASSERT_TRUE(WaitFor([&] { return Scene() == quiz; }));
  Do("until " + quiz + " 10");
  std::string asked;
  ASSERT_TRUE(WaitFor([&] {
    asked = AskedWord();
    return !asked.empty() && !Touchable("QT-" + asked).is_null();
  })) << "no question asked";
  // A category whose bundle carries its voices speaks from there, the others from the app's voices.
  std::string voice = Facts(id)["voices"] == "bundle"
                          ? asked + "-ma"
                          : "Flashcards/Card" + std::to_string(id) + "/MA/" + asked + "-ma";
  EXPECT_NE(std::find(heard_.begin(), heard_.end(), voice), heard_.end()) << voice;
  std::string first = Text("QuestionNum");
  EXPECT_TRUE(first.starts_with("1/")) << first;
  ASSERT_TRUE(Tap("QT-" + asked));
  EXPECT_TRUE(WaitFor([&] { return Text("QuestionNum").starts_with("2/"); })) << Text("QuestionNum");
}

std::vector<int> Categories(bool quiz) {
  std::vector<int> ids;
  for (const Json& c : AllFacts())
    if (c.value("quiz", true) == quiz) ids.push_back(c.value("id", 0));
  return ids;
}
INSTANTIATE_TEST_SUITE_P(Categories, FirstQuestion, ::testing::ValuesIn(Categories(true)));

// A category without a quiz shows its cards with no quiz button.
class NoQuiz : public Quiz, public ::testing::WithParamInterface<int> {};
TEST_P(NoQuiz, ShowsNoQuizButton) {
  OpenCards(GetParam());
}
INSTANTIATE_TEST_SUITE_P(Categories, NoQuiz, ::testing::ValuesIn(Categories(false)));

// The report keeps a column for each voice: the quiz played in English or Cantonese fills that column alone.
struct VoiceColumn {
  const char* voice;  // the voice bar's button
  int column;         // the report's cell: 1 English, 2 Mandarin, 3 Cantonese
};
class ReportColumns : public Quiz, public ::testing::WithParamInterface<VoiceColumn> {};

TEST_P(ReportColumns, HoldTheFiguresOfTheVoiceTheQuizWasPlayedIn) {
  const VoiceColumn& param = GetParam();
  ASSERT_TRUE(ChooseLevelOne());
  ASSERT_TRUE(OpenFirstGame());
  ASSERT_TRUE(Tap(param.voice));
  Do("wait 0.5");
  heard_.clear();
  std::string wrong = PlayPictureQuiz();
  ASSERT_FALSE(wrong.empty());
  ASSERT_GE(asked_.size(), 2u);
  const std::string right = asked_[1];  // the second word, answered right at the first tap
  for (int leftToClose = 2; leftToClose > 0; --leftToClose) {
    ASSERT_TRUE(WaitFor([&] { return !Touchable("BtnClose").is_null(); }));
    Do("wait 1");
    ASSERT_TRUE(Tap("BtnClose"));
    Do("wait 1.5");
  }
  ASSERT_TRUE(WaitFor([&] { return Scene() == "QNA_Report"; }));
  Do("until QNA_Report 10");
  auto cell = [&](const std::string& key, int c) {
    return Text("Line_" + key + "/Cell" + std::to_string(c) + "/n" + std::to_string(c));
  };
  for (const auto& [key, figure] : {std::pair{wrong, "50"}, std::pair{right, "100"}}) {
    bool found = false;
    for (int page = 0; page < 3 && !found; ++page) {
      found = !cell(key, param.column).empty();
      if (!found) Tap("BtnDown");
    }
    ASSERT_TRUE(found) << key;
    for (int c = 1; c <= 3; ++c)
      EXPECT_EQ(cell(key, c), c == param.column ? figure : "-") << key << " cell " << c;
    for (int page = 0; page < 3; ++page) Tap("BtnUp");  // back to the first page
  }
}

INSTANTIATE_TEST_SUITE_P(Voices, ReportColumns, ::testing::Values(VoiceColumn{"En", 1}, VoiceColumn{"Ca", 3}),
                         [](const auto& info) { return std::string(info.param.voice); });

// The matching game that ends category 16's third level stores exactly four open games, whatever was there;
// elsewhere it only makes sure of the first two.
TEST_F(Quiz, TheLastMatchingGameOfCategorySixteenOpensExactlyFourGames) {
  using F = core::GlobalVariable_Flashcard;
  struct Case {
    int category, game;
    std::vector<int> stored, after;
  } cases[] = {
      {16, 3, {1, 1, 1, 1, 2}, {1, 1, 1, 1}},
      {16, 3, {1, 1, 2}, {1, 1, 1, 1}},
      {16, 3, {}, {1, 1}},
      {16, 1, {1, 1, 1, 1, 2}, {1, 1, 1, 1, 2}},
      {15, 3, {1, 1, 1, 1, 2}, {1, 1, 1, 1, 2}},
      {15, 1, {1}, {1, 1}},
  };
  Launch("QNA_MatchGame");
  Do("until QNA_MatchGame 10");
  auto* game = run_.GetEngine().Current()->FindComponent<quizzes::QNA_Match_Control>();
  ASSERT_NE(game, nullptr);
  for (const Case& c : cases) {
    core::GlobalVariable::current_cardId = c.category;
    F::fc_QNA_Level = F::FC_QNA_Level::L3;
    F::fc_QNA_CurrentGameIdx = c.game;
    F::Set_QNA_GameOpen(run_.GetEngine(), c.stored);
    game->SetGameLevelOpen();
    EXPECT_EQ(F::Get_QNA_GameOpen(run_.GetEngine()), c.after) << c.category << " game " << c.game;
  }
}

// The sky's clouds stand clear of the quizzes' buttons, panels, voice bar and hearts, in a wide window, a
// square one and a long one.
TEST_F(Quiz, TheCloudsStandClearOfEverythingInTheSky) {
  for (const char* scene : {"QNA_CardTest1", "QNA_CardTest2", "QNA_Sound", "QNA_MatchGame"})
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1600, 720}}) {
      app::Options options = run_.Options(scene);
      options.width = width, options.height = height;
      run_.Start(options);
      Do(std::string("until ") + scene + " 10");
      Do("wait 4");
      const Json tree = Do("tree");
      for (const char* cloud : {"Cloud1", "Cloud2"})
        EXPECT_TRUE(MeetsNoPicture(tree, cloud, 4, float(width), float(height)))
            << scene << " at " << width << "x" << height;
    }
}

TEST_F(Quiz, ClosingTwiceDuringTheFadeSkipsOneGameAndTheLastOneCompletesTheLevel) {
  ChooseLevelOne();
  ASSERT_TRUE(OpenFirstGame());
  Json close = Touchable("BtnClose");
  ASSERT_FALSE(close.is_null());
  std::string at = std::to_string(close["x"].get<double>()) + " " + std::to_string(close["y"].get<double>());
  Do("tap " + at);
  Do("tap " + at);  // the impatient second tap, while the cover darkens
  ASSERT_TRUE(WaitFor([&] { return Scene() == "QNA_MatchGame"; }));
  EXPECT_EQ(core::GlobalVariable_Flashcard::fc_QNA_CurrentGameIdx, 1);
  Do("until QNA_MatchGame 10");
  ASSERT_TRUE(Tap("BtnClose"));
  ASSERT_TRUE(WaitFor([&] { return Scene() == "QNA_CardTest1"; }));
  Do("until QNA_CardTest1 10");
  ASSERT_TRUE(Tap("BtnClose"));
  ASSERT_TRUE(WaitFor([&] { return Scene() == "QNA_Report"; }));
  EXPECT_EQ(Do("pref V2_QNA_GameOpen_L1_SimplifiedChinese_1")["value"], "AQEAAAABAAAAAQAAAAIAAAA=");
  EXPECT_EQ(core::GlobalVariable_Flashcard::fc_QNA_CurrentGameIdx, 3);
}

TEST_F(Quiz, TheWordQuizOpensLevelThreeAndHandsOverToTheMatchingGame) {
  Launch("QNA_Map");
  Do("until QNA_Map 10");
  ASSERT_TRUE(Tap("L3_Btn"));
  Do("wait 2.5");
  ASSERT_TRUE(WaitFor([&] { return Scene() == "QNA_Map"; }));
  Do("until QNA_Map 10");
  ASSERT_TRUE(Tap("Btn_Q1"));
  ASSERT_TRUE(WaitFor([&] { return Scene() == "QNA_CardTest2"; }));
  EXPECT_FALSE(PlayPictureQuiz().empty());
  ASSERT_TRUE(WaitFor([&] { return Scene() == "QNA_MatchGame"; }));
  Do("until QNA_MatchGame 10");
  EXPECT_EQ(Do("pref FC_QNA_Level")["value"], "L3");
  EXPECT_EQ(Do("pref V2_QNA_GameOpen_L3_SimplifiedChinese_1")["value"], "AQEAAAABAAAA");
}

TEST_F(Quiz, StaleIndicesNeitherOverrunTheLevelNorLoseProgress) {
  using F = core::GlobalVariable_Flashcard;
  ChooseLevelOne();
  Engine& engine = run_.GetEngine();
  F::fc_QNA_GoToScene(engine, true, 3);  // L2's basket under L1: not a game of this level
  Do("wait 1.5");
  EXPECT_EQ(Scene(), "QNA_Map");
  // After a finished level the index is past the list: the quiz opened from the cards counts it as game 0.
  F::fc_QNA_CurrentGameIdx = 3;
  engine.LoadScene("QNA_CardTest");
  Do("until QNA_CardTest 10");
  EXPECT_EQ(F::fc_QNA_CurrentGameIdx, 0);
  EXPECT_EQ(Text("QuestionNum"), "1/8");  // the first half of the sixteen fruits
  // An index run off the list opens the report and stores nothing.
  F::fc_QNA_CurrentGameIdx = 7;
  F::fc_QNA_GoToNextScene(engine, true);
  ASSERT_TRUE(WaitFor([&] { return Scene() == "QNA_Report"; }));
  EXPECT_TRUE(Do("pref V2_QNA_GameOpen_L1_SimplifiedChinese_1")["value"].is_null());
}

TEST_F(Quiz, LeavingHalfWayKeepsOnlyTheTapsMadeAndTheMapOpensTheReachedGames) {
  ChooseLevelOne();
  ASSERT_TRUE(OpenFirstGame());
  ASSERT_TRUE(Tap("BtnClose"));  // skip the first game
  ASSERT_TRUE(WaitFor([&] { return Scene() == "QNA_MatchGame"; }));
  Do("until QNA_MatchGame 10");
  EXPECT_EQ(Do("pref V2_QNA_GameOpen_L1_SimplifiedChinese_1")["value"], "AQEAAAABAAAA");
  Launch("QNA_Map");
  Do("until QNA_Map 10");
  EXPECT_FALSE(Locked("Route1/Btn_Q1"));
  EXPECT_FALSE(Locked("Route1/Btn_Q2"));
  EXPECT_TRUE(Locked("Route1/Btn_Q3"));
  EXPECT_TRUE(Locked("Route1/Btn_Report"));
  Tap("Btn_Q3");
  Do("wait 1");
  EXPECT_EQ(Scene(), "QNA_Map");
}

// A score file filled with rubbish, or cut short, is set aside as it was found and a new table keeps the
// scores of the next quiz; one line says so, once.
TEST_F(Quiz, ADamagedScoreFileIsSetAsideAndANewTableKeepsTheScores) {
  namespace fs = std::filesystem;
  const fs::path scores = run_.DataDir() / "QNA_TestData.db";
  auto playTheFirstQuiz = [&] {
    ChooseLevelOne();
    ASSERT_TRUE(OpenFirstGame());
    PlayPictureQuiz();
  };
  auto rows = [&] {
    storage::Database db = storage::Database::Open(scores);
    std::vector<storage::Row> count = db.Query("SELECT count(*) FROM QNA_TestData1");
    return count.empty() ? -1 : int(storage::AsInt(count[0][0]));
  };
  auto readAll = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  playTheFirstQuiz();
  run_.Stop();
  ASSERT_GT(rows(), 0);
  const std::string real = readAll(scores);
  ASSERT_GT(real.size(), 4096u);
  struct Case {
    const char* what;
    std::string bytes;
  };
  for (const Case& c :
       {Case{"rubbish", std::string(20000, '\x5a')}, Case{"cut short", real.substr(0, 4096 + 512)}}) {
    SCOPED_TRACE(c.what);
    for (const auto& entry : fs::directory_iterator(run_.DataDir()))
      if (entry.path().filename().string().starts_with("QNA_TestData.db")) fs::remove(entry.path());
    std::ofstream(scores, std::ios::binary) << c.bytes;
    testing::internal::CaptureStderr();
    playTheFirstQuiz();
    run_.Stop();
    Launch("QNA_Map");
    Do("until QNA_Map 10");
    run_.Stop();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("cannot be used"), std::string::npos) << said;
    size_t line = said.find("QNA_TestData.db was damaged");
    EXPECT_NE(line, std::string::npos) << said;
    EXPECT_EQ(said.find("QNA_TestData.db was damaged", line + 1), std::string::npos) << said;
    EXPECT_TRUE(readAll(run_.DataDir() / "QNA_TestData.db.damaged-1") == c.bytes);
    EXPECT_GT(rows(), 0);
  }
}

}  // namespace
}  // namespace wg::test
