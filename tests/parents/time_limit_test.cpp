// The play-time limit: counting, the gate in a real navigation button, the break and its two ways out, and
// the parents' setting scene played by touches.
#include "parents/time_limit.h"

#include "core/game_utility.h"
#include "core/global_variable.h"
#include "engine/storage/preferences.h"
#include "parents_play.h"

namespace wg::test {
namespace {

using core::GlobalVariable;
using parents::TimeLimitMonitor;
using parents::TimeLimitSetting;
using parents::TimeLimitTakeABreak;

class TimeLimit : public ParentsPlay {
 protected:
  TimeLimitMonitor& Monitor() {
    TimeLimitMonitor* monitor = TimeLimitMonitor::Find(GetEngine());
    EXPECT_NE(monitor, nullptr);
    return *monitor;
  }
  void SwitchOn(const std::string& limit, const std::string& rest) {
    GetEngine().Prefs().SetInt("OpenTimeLimitMode", 1);
    GetEngine().Prefs().SetString("TimeLimitSettingValue", limit);
    GetEngine().Prefs().SetString("RestTimeSettingValue", rest);
    GlobalVariable::timeLimitMode = true;
    Monitor().StartCountTime();
  }
  void Count(int seconds) {
    for (int k = 0; k < seconds; ++k) Monitor().Update(1.0f);
  }
  // Runs until the scene is current, before its fade has cleared.
  void UntilCurrent(const std::string& scene) {
    for (int k = 0; k < 200 && Do("wait 0.02")["scene"] != scene; ++k) {
    }
    ASSERT_EQ(Scene(), scene);
  }
};

TEST_F(TimeLimit, FramesCountWholeSecondsAndTheRemainderIsDropped) {
  Launch("Home");
  SwitchOn("15", "5");
  TimeLimitMonitor& m = Monitor();
  struct Step {
    float frame;
    float totalSeconds;
  } steps[] = {{0.4f, 0}, {0.4f, 0}, {0.4f, 1}, {0.4f, 1}, {0.4f, 1}, {0.4f, 2}, {2.5f, 3}, {0.9f, 3}};
  for (const Step& s : steps) {
    m.Timer2(s.frame);
    EXPECT_EQ(m.total_second, s.totalSeconds);
  }
  // With the limit off nothing counts, whatever the frames.
  GlobalVariable::timeLimitMode = false;
  m.Update(5);
  EXPECT_EQ(m.total_second, 3);
  EXPECT_FALSE(m.CheckTimeUp());
}

TEST_F(TimeLimit, TheIconOpensTheBreakAfterTheLimitAndTheParentAnswerReturnsToTheMap) {
  Launch("Flashcard_Map");
  SwitchOn("15", "5");
  Count(899);  // 14:59 counted: the request still passes
  EXPECT_FALSE(GlobalVariable::CheckTimeUpForEyeMode(GetEngine(), "Flashcard_Map", false));
  Count(1);
  EXPECT_TRUE(Monitor().CheckTimeUp());
  Count(30);  // counting halts once the time is up
  EXPECT_EQ(Monitor().total_second, 900);
  Tap("Icon1");
  UntilCurrent("TimeLimitTakeABreak");
  EXPECT_EQ(GlobalVariable::timeLimit_ReadyGoToScene, "Flashcard_Map");
  EXPECT_EQ(TextOf("TxtTime"), "05:00");
  Do("wait 3.01");
  EXPECT_EQ(TextOf("TxtTime"), "04:57");
  // A wrong answer leaves the break running; the right one ends it, with either button.
  Tap("BtnParents");
  Json buttons = Do("state")["dialog"]["buttons"];
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_NE(buttons[0], buttons[1]);
  AnswerParentQuestion(false, buttons[1]);
  Do("wait 1.5");
  EXPECT_EQ(Scene(), "TimeLimitTakeABreak");
  Tap("BtnParents");
  AnswerParentQuestion(true, buttons[0]);
  Do("until Flashcard_Map 5");
  EXPECT_FALSE(Monitor().CheckTimeUp());
  EXPECT_LE(Monitor().total_second, 2);  // counting again from zero since the answer
}

TEST_F(TimeLimit, TheCountdownWakesTheRabbitOnceAndGoesBack) {
  Launch("Home");
  SwitchOn("30", "15");
  Count(1800);
  GlobalVariable::timeLimit_ReadyGoToScene = "Home";
  Do("wait 0.1");
  ASSERT_TRUE(GlobalVariable::CheckTimeUpForEyeMode(GetEngine(), "Home", false));
  UntilCurrent("TimeLimitTakeABreak");
  EXPECT_EQ(TextOf("TxtTime"), "15:00");
  auto* pause = GetEngine().Current()->FindComponent<TimeLimitTakeABreak>();
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(pause->TotalTime, 900);
  pause->TotalTime = 2;  // the last two ticks
  Do("wait 1.02");
  EXPECT_EQ(TextOf("TxtTime"), "00:01");
  EXPECT_TRUE(Shown("RabbitSleep"));
  Do("wait 1.02");
  EXPECT_EQ(TextOf("TxtTime"), "00:00");
  EXPECT_TRUE(Shown("RabbitAwake"));
  EXPECT_FALSE(Shown("RabbitSleep"));
  Do("until Home 5");
  EXPECT_LE(Monitor().total_second, 2);
  EXPECT_FALSE(Monitor().CheckTimeUp());
}

TEST_F(TimeLimit, PlayTimeCountsOnAcrossSceneChanges) {
  Launch("Home");
  SwitchOn("15", "5");
  Do("wait 10");
  core::GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), "Flashcard_Map", true);
  Do("until Flashcard_Map 5");
  GlobalVariable::current_cardId = 1;
  core::GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), "Card1", true);
  Do("until Card1 5");
  Do("wait 10");
  // Twenty seconds waited and the two fades between: nothing lost at a change, nothing counted twice.
  EXPECT_GE(Monitor().total_second, 20);
  EXPECT_LE(Monitor().total_second, 26);
}

TEST_F(TimeLimit, TheSettingSceneByTouches) {
  Launch("TimeLimitSetting");
  // Off: the value buttons are out of reach.
  EXPECT_TRUE(Touchable("BtnOff"));
  EXPECT_FALSE(Touchable("BtnLimitTime1"));
  Tap("BtnOff");
  EXPECT_EQ(Pref("OpenTimeLimitMode"), 1);
  EXPECT_TRUE(GlobalVariable::timeLimitMode);
  EXPECT_EQ(PictureOf("BtnLimitTime1"), "Parents/OrangeBgBtn");  // the default, 15
  EXPECT_EQ(TextOf("L1"), "15");
  EXPECT_EQ(TextOf("R1"), "5");

  Count(70);
  Tap("BtnRestTime2");  // a rest value does not restart counting
  EXPECT_EQ(Pref("RestTimeSettingValue"), "10");
  EXPECT_EQ(Monitor().total_second, 70);
  EXPECT_EQ(TextOf("R1"), "");
  EXPECT_EQ(TextOf("R2"), "10");
  EXPECT_EQ(PictureOf("BtnRestTime1"), "Parents/BlueNormalBgBtn");
  Tap("BtnLimitTime3");  // a limit value does
  EXPECT_EQ(Pref("TimeLimitSettingValue"), "60");
  EXPECT_EQ(Monitor().total_second, 0);
  EXPECT_EQ(TextOf("L3"), "60");
  EXPECT_EQ(TextOf("L1"), "");

  // Coming back while on does not restart counting.
  Launch("TimeLimitSetting");  // a new run starts counting from zero
  Count(75);
  GetEngine().LoadScene("TimeLimitSetting");
  Do("wait 0.5");
  EXPECT_EQ(Monitor().total_second, 75);
  EXPECT_EQ(PictureOf("BtnLimitTime3"), "Parents/OrangeBgBtn");

  // Switching off keeps the total but drops the minute under way.
  Tap("BtnOn");
  EXPECT_EQ(Pref("OpenTimeLimitMode"), 0);
  EXPECT_FALSE(GlobalVariable::timeLimitMode);
  EXPECT_EQ(Monitor().minute, 0);
  EXPECT_EQ(Monitor().second, 0);
  EXPECT_EQ(Monitor().total_second, 75);
  EXPECT_FALSE(GlobalVariable::CheckTimeUpForEyeMode(GetEngine(), "Home", false));
  Tap("BtnBack");
  Do("until ParentZone_V1 5");
}

}  // namespace
}  // namespace wg::test
