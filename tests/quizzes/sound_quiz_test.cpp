// The sound quiz played by touches: each question plays the request and then one animal's call, shows three
// different animals with the caller among them; a wrong tap only sounds the wrong effect, and three right
// answers bring the trophy.
#include <gtest/gtest.h>

#include <set>

#include "quizzes/sound/sound_quiz.h"
#include "support/play.h"

namespace wg::test {
namespace {
using Json = nlohmann::json;

// The animal whose call was heard last: "BD_Sounds/BD_D2_Qdog" -> "dog".
std::string Caller(const std::vector<std::string>& sounds) {
  for (auto it = sounds.rbegin(); it != sounds.rend(); ++it)
    if (it->starts_with("BD_Sounds/BD_D2_Q")) return it->substr(17);
  return "";
}

std::vector<std::string> Answers(Play& play) {
  std::vector<std::string> names;
  Json state = play.Do("state");
  for (const Json& t : state["touchables"]) {
    std::string name = t.value("name", "");
    if (name.starts_with("QT-")) names.push_back(name.substr(3));
  }
  return names;
}

TEST(SoundQuiz, ThreeDifferentCallsAnsweredByTouchBringTheTrophy) {
  Play play("QNA_Sound");
  ASSERT_TRUE(play.AwaitScene("QNA_Sound"));
  std::set<std::string> asked;
  for (int question = 1; question <= 3; ++question) {
    std::string caller;
    for (double t = 0; t < 8 && caller.empty(); t += 0.25) {  // the request, then the call
      play.Wait(0.25);
      caller = Caller(play.sounds);
    }
    ASSERT_FALSE(caller.empty()) << "question " << question;
    EXPECT_NE(std::find(play.sounds.begin(), play.sounds.end(), "QNA/Sounds/MA/WhoMakesThisSound-ma"),
              play.sounds.end());
    EXPECT_TRUE(play.GetEngine().Assets().LoadClip("BD_Sounds/BD_D2_Q" + caller).Length() > 0.2f) << caller;
    EXPECT_TRUE(asked.insert(caller).second) << caller << " asked twice";
    std::vector<std::string> shown = Answers(play);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 3u);
    EXPECT_NE(std::find(shown.begin(), shown.end(), caller), shown.end());
    // The bunny's ear bubble stands clear of the pictures.
    Json ear = play.Where("Ear"), state = play.Do("state");
    ASSERT_FALSE(ear.is_null());
    for (const Json& t : state["touchables"]) {
      if (t.value("name", "").starts_with("QT-")) {
        EXPECT_FALSE(Box::Of(ear).Overlaps(Box::Of(t))) << t["name"];
      }
    }
    // A wrong animal: only the wrong effect, and the question stays.
    std::string wrong = shown[0] == caller ? shown[1] : shown[0];
    play.sounds.clear();
    ASSERT_TRUE(play.Tap("QT-" + wrong));
    EXPECT_EQ(play.sounds, std::vector<std::string>{"EffectSounds/_wrong"});
    play.Wait(0.3);
    // The right one, and an impatient second tap that changes nothing.
    ASSERT_TRUE(play.Tap("QT-" + caller));
    play.Tap("QT-" + caller);
    play.sounds.clear();
  }
  play.Wait(2);
  auto* control = play.GetEngine().Current()->FindComponent<quizzes::QNA_Sound_Control>();
  ASSERT_NE(control, nullptr);
  EXPECT_TRUE(control->isGameEnd);
  EXPECT_EQ(control->currentQuestionRound, 3);
  EXPECT_TRUE(control->awardObject && control->awardObject->ActiveSelf());
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

TEST(SoundQuiz, TheReplayButtonAsksAgainAndTheBackButtonLeadsToTheQuizMap) {
  Play play("QNA_Sound");
  ASSERT_TRUE(play.AwaitScene("QNA_Sound"));
  play.Wait(0.3);  // during the request
  play.sounds.clear();
  ASSERT_TRUE(play.Tap("BtnReplay"));
  play.Wait(4);  // the request (2.6 s in Mandarin), then the call
  long calls = std::count_if(play.sounds.begin(), play.sounds.end(),
                             [](const std::string& s) { return s.starts_with("BD_Sounds/"); });
  EXPECT_EQ(calls, 1) << "the call is heard once, after the request";
  ASSERT_TRUE(play.Tap("BtnBack"));
  EXPECT_TRUE(play.AwaitScene("QNA_Map", 10));
}

TEST(SoundQuiz, AConfigurationWithoutQuestionsIsRefused) {
  std::map<std::string, std::string> out;
  EXPECT_FALSE(quizzes::QNA_Sound_Control::ReadConfigData("{\"QNA_Sounds\": {\"Quesitons\": []}}", out));
  EXPECT_FALSE(quizzes::QNA_Sound_Control::ReadConfigData("not json", out));
  EXPECT_TRUE(quizzes::QNA_Sound_Control::ReadConfigData(
      "{\"QNA_Sounds\": {\"Quesitons\": {\"dog\": {\"pic\": \"Noto/dog-face\"}}, \"x\": 1}}", out));
  EXPECT_EQ(out, (std::map<std::string, std::string>{{"dog", "Noto/dog-face"}}));
}

}  // namespace
}  // namespace wg::test
