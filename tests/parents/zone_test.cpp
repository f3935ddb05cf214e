// The grown-ups' screens played by touches: the gate in front of them, the parent zone's topics and the way
// back from the screens it opens, fix errors, and the parents' page with its feedback and report pages.
#include "core/game_manager.h"
#include "core/global_variable.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "parents/account.h"
#include "parents_play.h"

namespace wg::test {
namespace {

using core::GlobalVariable;

class Zone : public ParentsPlay {
 protected:
  // These runs have seen the store sign-in tip before: it is closed and stays closed.
  void Launch(const std::string& scene) {
    ParentsPlay::Launch(scene);
    GetEngine().Prefs().SetInt(GlobalVariable::accountInfo_firstRegister_flag, 1);
    if (Touchable("closeButton")) Tap("closeButton");
  }
  using ParentsPlay::Launch;
  // Only the page of `key` is shown, and only its topic button is highlighted.
  void ExpectOnPage(const std::string& key) {
    for (const char* k :
         {"MyAccount", "MoreApps", "AppSetting", "FAQ", "PrivacyPolicy", "RateUs", "ContactUs"}) {
      EXPECT_EQ(Shown("Pages/Page_" + std::string(k)), k == key) << k;
      EXPECT_EQ(Shown("Nav/Nav_" + std::string(k) + "/bg"), k == key) << k;
    }
  }
};

TEST_F(Zone, TheHomeButtonOpensTheZoneOnlyForTheRightAnswerAndTheSecondButton) {
  struct Try {
    bool right;
    const char* button;
    bool opens;
  } tries[] = {{false, "确定", false}, {true, "取消", false}, {true, "确定", true}};
  Launch("Home");
  for (const Try& t : tries) {
    Tap("BtnParentZone");
    AnswerParentQuestion(t.right, t.button);
    Do("wait 1");
    EXPECT_EQ(Scene(), t.opens ? "ParentZone_V1" : "Home") << t.right << " " << t.button;
  }
  EXPECT_TRUE(core::GameManager::Of(GetEngine()).GetParentsZoneNewMsgHasRead());
}

// The category map's parents' button opens the tablet page only on a screen that counts as 4:3.
TEST_F(Zone, TheMapsParentsButtonOpensThePageOfTheScreensShape) {
  struct Screen {
    int width, height;
    const char* page;
  } screens[] = {
      {1024, 768, "ParentsZone"}, {1280, 1024, "ParentsZone-Phone"}, {1280, 720, "ParentsZone-Phone"}};
  for (const Screen& s : screens) {
    Launch("Flashcard_Map", s.width, s.height);
    Tap("BtnParents");
    AnswerParentQuestion(true, "确定");
    Do("wait 0.5");
    EXPECT_EQ(Scene(), s.page) << s.width << "x" << s.height;
  }
}

TEST_F(Zone, TopicsSwitchPagesAndTheZoneReopensWhereTheParentLeftIt) {
  // A card viewer handed over last must not catch the settings scene's way back.
  Launch("ParentZone_V1");
  GlobalVariable::fc_QNA_Test_FromPage = GlobalVariable::Flashcard_QNA_Test_FromPage::FC_Card;
  Launch("ParentZone_V1");
  ExpectOnPage("MyAccount");
  EXPECT_EQ(TextOf("Nav/Nav_AppSetting/text"), "系统设置");
  Tap("Nav_FAQ");
  ExpectOnPage("FAQ");
  EXPECT_NE(TextOf("Pages/Page_FAQ/content/html_content/item0").find("◇"), std::string::npos);
  Tap("Nav_AppSetting");
  ExpectOnPage("AppSetting");
  EXPECT_EQ(TextOf("Btn_FixErrors/title"), "错误修复");
  Tap("Btn_Flashcards");
  Do("until SettingScene");
  Tap("BtnBack");
  Do("until ParentZone_V1");
  Do("wait 0.5");
  ExpectOnPage("AppSetting");
  Tap("Btn_ProtectEyes");
  Do("until TimeLimitSetting");
  Tap("BtnBack");
  Do("until ParentZone_V1");
  Do("wait 0.5");
  ExpectOnPage("AppSetting");
  // Another topic, then leaving by the back button: the zone opens on the account page again.
  Tap("Nav_FAQ");
  Tap("Btn_BackHome");
  Do("until Home");
  Tap("BtnParentZone");
  AnswerParentQuestion(true, "确定");
  Do("until ParentZone_V1");
  Do("wait 0.5");
  ExpectOnPage("MyAccount");
}

// The topics' column begins below the back button, and every topic lies in it.
TEST_F(Zone, TheTopicsColumnStandsClearOfTheBackButton) {
  Launch("ParentZone_V1");
  const Json tree = Do("tree");
  const Box column = Box::Of(ObjectByPath(tree, "LeftBg"));
  EXPECT_FALSE(column.Overlaps(Box::Of(ObjectByPath(tree, "Btn_BackHome"))));
  int topics = 0;
  for (const Json& o : tree["objects"]) {
    const std::string path = o.value("path", "");
    if (!path.starts_with("Nav/Nav_") || path.find('/', 4) != std::string::npos) continue;
    ++topics;
    EXPECT_TRUE(Box::Of(o).Inside(column)) << path;
  }
  EXPECT_EQ(topics, 7);
}

// The other apps' topic shows its waiting page under the zone's wait, opens their page at once (no fade), and
// their page's back button comes back to the zone on the account page.
TEST_F(Zone, TheOtherAppsTopicOpensTheirPageAndComesBackToTheAccountPage) {
  Launch("ParentZone_V1");
  EXPECT_EQ(TextOf("Nav/Nav_MoreApps/text"), "更多应用");
  Do("tap Nav_MoreApps");
  EXPECT_EQ(Scene(), "ParentZone_V1");
  EXPECT_EQ(TextOf("Pages/Page_MoreApps/message_box/text"), "加载中...");
  EXPECT_TRUE(Shown("ModalWait/Spinner"));
  Do("wait 0.1");
  EXPECT_EQ(Scene(), "AppList_V1");
  Do("until AppList_V1");
  Tap("BtnBack");
  Do("until ParentZone_V1");
  Do("wait 0.5");
  ExpectOnPage("MyAccount");
  EXPECT_FALSE(Shown("ModalWait/Spinner"));
}

// A check of the store's sign-in keeps the name and the union id of its answer and nothing else, clears them
// when nobody is signed in, and passes every answer on.
TEST_F(Zone, TheStoreSignInCheckKeepsOnlyTheNameAndTheUnionId) {
  Launch("ParentZone_V1");
  auto* store = GetEngine().Current()->FindComponent<parents::Huawei_CheckOrder>();
  ASSERT_NE(store, nullptr);
  std::vector<std::string> heard;
  store->OnCheckSiginFinished.Add([&](const std::string& answer) { heard.push_back(answer); }, store);
  struct Case {
    std::string answer;
    const char *name, *unionId;
  } cases[] = {
      {R"({"IdToken": "id-secret", "AccessToken": "at-secret", "DisplayName": "妈妈", "UnionId": "U1"})",
       "妈妈", "U1"},
      {"neither a fixed text nor JSON", "妈妈", "U1"},
      {"user cancel sign in", "", ""},
      {R"({"DisplayName": 7, "UnionId": "U2"})", "", "U2"},
      {"user not sign in", "", ""},
  };
  storage::Preferences& prefs = GetEngine().Prefs();
  for (const Case& c : cases) {
    store->GetSilentSignInResult(c.answer);
    EXPECT_EQ(prefs.GetString(GlobalVariable::accountInfo_save_DisplayName_flag, "?"), c.name) << c.answer;
    EXPECT_EQ(prefs.GetString(GlobalVariable::accountInfo_save_UnionId_flag, "?"), c.unionId) << c.answer;
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), c.answer);
  }
  EXPECT_EQ(heard.size(), std::size(cases));
  EXPECT_FALSE(prefs.HasKey(GlobalVariable::accountInfo_save_AccessToken_flag));
}

TEST_F(Zone, RatingOpensTheStorePage) {
  Launch("ParentZone_V1");
  Tap("Nav_RateUs");
  Json opened = Do("tap Btn_RateUs")["opened"];
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_TRUE(opened[0].get<std::string>().starts_with("market://details?id="));
}

TEST_F(Zone, FixErrorsAsksFirstShowsProgressAndGivesTheButtonBack) {
  Launch("ParentZone_V1");
  Tap("Nav_AppSetting");
  Tap("Btn_FixErrors");
  Do("press 取消");
  Do("wait 0.2");
  EXPECT_TRUE(Touchable("Btn_FixErrors"));
  Tap("Btn_FixErrors");
  Do("press 确定");
  Do("wait 1");
  EXPECT_FALSE(Shown("Btn_FixErrors"));
  EXPECT_TRUE(Do("state")["dialog"].is_object());
  Do("wait 5");
  Json dialog = Do("state")["dialog"];
  ASSERT_TRUE(dialog.is_object());
  EXPECT_EQ(dialog["message"], "完成了！");
  Do("press 好的");
  Do("wait 0.2");
  EXPECT_TRUE(Touchable("Btn_FixErrors"));
}

TEST_F(Zone, TheParentsPageLeadsToFeedbackReportAndTheZoneAndEachComesBack) {
  Launch("ParentsZone-Phone");
  Tap("Btn_ContactUs");
  Do("until Feedback");
  Tap("Btn_ParentsZone");
  Do("until ParentsZone-Phone");
  Tap("Btn_ReportInfo");
  Do("until ReportInfo");
  Tap("Btn_Home");
  Do("until Home");
  Launch("ParentsZone-Phone");
  // The play-time limit takes the localised gate: either button passes with the right answer.
  Tap("Btn_EyeMode");
  AnswerParentQuestion(true, "取消");
  Do("until TimeLimitSetting");
  Launch("ParentsZone-Phone");
  Tap("Btn_ParentZone");
  AnswerParentQuestion(true, "确定");
  Do("until ParentZone_V1");
  // The questions and the contact details on pages of their own; each with one way back to the zone.
  for (const char* page : {"Btn_QAndA", "Btn_Contact"}) {
    Launch("ParentsZone-Phone");
    Tap(page);
    Do(std::string("until ") + (std::string(page) == "Btn_QAndA" ? "QAndA_V1" : "ContactUs_V1"));
    if (std::string(page) == "Btn_QAndA") {
      EXPECT_NE(TextOf("html_content/item4").find("联网"), std::string::npos);
    }
    Tap("Btn_WinClose");
    Do("until ParentZone_V1");
  }
}

TEST_F(Zone, TraditionalScriptShowsEveryTextInTraditional) {
  Launch("SettingScene");
  Tap("Btn1B");
  Launch("ParentZone_V1");
  EXPECT_EQ(TextOf("Nav/Nav_AppSetting/text"), "系統設置");
  EXPECT_EQ(TextOf("Nav/Nav_MoreApps/text"), "更多應用");
  EXPECT_EQ(TextOf("Panel_UserReadyLogin/Heading"), "會員賬號");
  EXPECT_EQ(TextOf("Panel_UserReadyLogin/Btn_Login/title"), "會員賬號註冊登錄");
  Tap("Nav_FAQ");
  EXPECT_NE(TextOf("Pages/Page_FAQ/content/html_content/item0").find("護眼"), std::string::npos);
  Launch("TimeLimitSetting");
  Tap("BtnOff");  // the values show once the limit is on
  EXPECT_EQ(TextOf("Heading"), "護眼 · 玩耍時間");
  EXPECT_EQ(TextOf("SwitchRow/Title"), "限制每次玩耍的時間");
  EXPECT_EQ(TextOf("BtnRestTimeRow/Title"), "然後休息");
  EXPECT_EQ(TextOf("BtnLimitTime1/Unit"), "分鐘 min");
}

}  // namespace
}  // namespace wg::test
