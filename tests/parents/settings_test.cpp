// The settings scenes played by touches: every choice is stored and shown at once, survives a restart,
// changes the card viewer, and the way back follows where the scene was opened from.
#include <string>
#include <utility>
#include <vector>

#include "core/global_variable.h"
#include "parents_play.h"

namespace wg::test {
namespace {

using core::GlobalVariable;

class Settings : public ParentsPlay {};

TEST_F(Settings, EachChoiceIsStoredAndSelectedAndSurvivesARestart) {
  struct Choice {
    const char* button;
    const char* key;
    Json value;
  } choices[] = {
      {"Btn1B", "OSLanguage", "TraditionalChinese"},
      {"Btn1A", "OSLanguage", "SimplifiedChinese"},
      {"Btn2B", "SoundMode", "Ca_En"},
      {"Btn2A", "SoundMode", "Ma_En"},
      {"Btn3A", "FirstSound", "En"},
      {"Btn3C", "FirstSound", "Ca"},
      {"Btn3B", "FirstSound", "Ma"},
      {"Btn4B", "canMusic", 0},
      {"Btn4A", "canMusic", 1},
      {"Btn5B", "FC_MoveCardMode", "Button"},
      {"Btn5A", "FC_MoveCardMode", "Swipe"},
      {"Btn6B", "FC_PinyinShow", "Off"},
      {"Btn6A", "FC_PinyinShow", "On"},
  };
  Launch("SettingScene");
  for (const Choice& c : choices) {
    Tap(c.button);
    EXPECT_EQ(Pref(c.key), c.value) << c.button;
    std::string wide = std::string(c.button).starts_with("Btn3") ? "Parents/button2a" : "Parents/button1a";
    EXPECT_EQ(PictureOf(c.button), wide) << c.button;
  }
  // The last choices, then a restart: the scene shows what was stored.
  Tap("Btn1B");
  Tap("Btn5B");
  Tap("Btn4B");
  Launch("SettingScene");
  EXPECT_EQ(PictureOf("Btn1B"), "Parents/button1a");
  EXPECT_EQ(PictureOf("Btn1A"), "Parents/button1");
  EXPECT_EQ(PictureOf("Btn5B"), "Parents/button1a");
  EXPECT_EQ(PictureOf("Btn4B"), "Parents/button1a");
  // Labels follow the script: the Huawei channel never counts the device as English.
  EXPECT_EQ(PictureOf("textBtn3C"), "Settings/can-tc");
  EXPECT_EQ(PictureOf("Text1"), "Settings/ziti-tc");
  Tap("Btn1A");
  EXPECT_EQ(PictureOf("textBtn3C"), "Settings/can-sc");
}

// Only the row's background goes with a Cantonese voice; its two buttons stay and still choose.
TEST_F(Settings, CantoneseHidesThePinyinRowsBackground) {
  Launch("SettingScene");
  auto background = [&] { return !ObjectByPath(Do("tree"), "RowPinyin/Bg").is_null(); };
  EXPECT_TRUE(background());
  Tap("Btn2B");
  EXPECT_FALSE(background());
  EXPECT_TRUE(Touchable("Btn6A"));
  Tap("Btn2A");
  EXPECT_TRUE(background());
  Tap("Btn3C");
  EXPECT_FALSE(background());
  Tap("Btn6B");  // chosen while the background is hidden
  EXPECT_EQ(Pref("FC_PinyinShow"), "Off");
  EXPECT_TRUE(Touchable("Btn6A"));
  Tap("Btn1B");
  Tap("Btn3B");
  EXPECT_TRUE(background());
  EXPECT_EQ(PictureOf("Text6"), "Settings/PinyinShow-tc");
}

TEST_F(Settings, TheCardViewerFollowsScriptAndPinyin) {
  Launch("Card1");
  Json before = Do("state")["texts"];
  Launch("SettingScene");
  Tap("Btn1B");
  Tap("Btn6B");
  Launch("Card1");
  Json after = Do("state")["texts"];
  EXPECT_NE(before, after);
  EXPECT_FALSE(Shown("Text-PinYin"));
}

TEST_F(Settings, BackFollowsWhereTheSceneWasOpenedFrom) {
  struct Road {
    GlobalVariable::Flashcard_QNA_Test_FromPage from;
    GlobalVariable::Setting_FromPage page;
    const char* back;
  } roads[] = {
      {GlobalVariable::Flashcard_QNA_Test_FromPage::FC_Card, GlobalVariable::Setting_FromPage::ParentZone,
       "Card3"},
      {GlobalVariable::Flashcard_QNA_Test_FromPage::FC_Category, GlobalVariable::Setting_FromPage::Flashcard,
       "Flashcard_Map"},
  };
  for (const Road& r : roads) {
    Launch("SettingScene");
    GlobalVariable::fc_QNA_Test_FromPage = r.from;
    GlobalVariable::setting_FromPage = r.page;
    GlobalVariable::current_cardId = 3;
    Tap("BtnBack");
    Do(std::string("until ") + r.back + " 5");
  }
}

TEST_F(Settings, TheCategoryMapsSettingsButtonOpensTheSceneAndMusicOffMutesIt) {
  Launch("Flashcard_Map");
  Tap("BtnSetting");
  Do("until SettingScene 5");
  Tap("Btn4B");
  EXPECT_EQ(GlobalVariable::canMusic, 0);
  Tap("BtnBack");
  Do("until Flashcard_Map 5");
}

TEST_F(Settings, TheEditionASceneHasFourRows) {
  Launch("A-SettingScene");
  EXPECT_TRUE(Touchable("Btn4A"));
  EXPECT_FALSE(Touchable("Btn5A"));
  Tap("Btn2B");
  EXPECT_EQ(Pref("SoundMode"), "Ca_En");
  EXPECT_EQ(PictureOf("textBtn2B"), "Settings/ce-sc");
  Tap("BtnBack");
  Do("until A-HomeScene 5");
}

// The rows begin below the back button, in a wide window and a square one.
TEST_F(Settings, TheRowsStandClearOfTheBackButton) {
  for (const char* scene : {"SettingScene", "A-SettingScene"})
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}}) {
      Launch(scene, width, height);
      // at least each row's card and choices are looked at
      EXPECT_TRUE(MeetsNoPicture(Do("tree"), "BtnBack", 4 * 3, float(width), float(height)))
          << scene << " " << width << "x" << height;
    }
}

}  // namespace
}  // namespace wg::test
