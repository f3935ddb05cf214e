#pragma once
// The grown-ups' side of the app: the gate, the parents' buttons, the feedback scene and the parent zone with
// its pages (account, app settings with fix errors, questions, policies, rating, contact).
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace wg {
class Window;
class TextInput;
}  // namespace wg

namespace wg::parents {

class Member_BackEnd_Api;
class Huawei_CheckOrder;
class PZ_Webview;

// Asks the parents' question in a prompt. `then` runs once when the typed text is the answer; with fixed
// buttons ("取消", "确定") the second button must be pressed too, otherwise either button passes.
void AskParents(Engine& engine, bool fixedButtons, std::function<void(Engine&)> then);
// Whether the window counts as a 4:3 screen.
bool IsScreen4x3(Engine& engine);

// The buttons of a parents' page.
class A_PrivacyBtnClick : public Component {
 public:
  static constexpr const char* kTypeName = "A_PrivacyBtnClick";
  static void Describe(Schema<A_PrivacyBtnClick>& s);
  void PrivacyBtn_Click();
  void PrivacyKidsBtn_Click();
  void ContactUsBtn_Click();
  void ReportInfoBtn_Click();
  void EyeModeBtn_Click();
  void ParentZoneBtn_Click();
  void ForParentsClick();
  void QAndABtn_Click();
  void ContactPageBtn_Click();
};

// A parents' button for the play-time limit that also holds the news flag of the parents' area.
class ForParentsBtnControl : public Component {
 public:
  static constexpr const char* kTypeName = "ForParentsBtnControl";
  static void Describe(Schema<ForParentsBtnControl>& s);
  Ref<Object> readFlagObj;
  bool hasReadFlag = false;
  void Start() override;
  void ForParentsClick();
};

// The two exits of "Feedback".
class Feedback_SceneControl : public Component {
 public:
  static constexpr const char* kTypeName = "Feedback_SceneControl";
  static void Describe(Schema<Feedback_SceneControl>& s);
  void GoToParentsZone();
  void GoToHome();
};

// A text of a grown-ups' screen in both scripts: the label shows the one of the chosen script.
class ParentsText : public Component {
 public:
  static constexpr const char* kTypeName = "ParentsText";
  static void Describe(Schema<ParentsText>& s);
  std::string sc, tc;
  void Start() override;
};

// Lists the questions and answers `qna` (the app's "Data_QNA_V1_Config") under `list`, one rich text an
// entry.
void FillQuestions(Engine& engine, const nlohmann::ordered_json& qna, Object* list, bool fullScreen);
// Question `index` (from 0) of the questions' table as the rich text of `item`.
void RenderListItemForQNA(const nlohmann::ordered_json& qna, int index, Object& item, bool fullScreen);

// A page of the zone that wires itself when it is made: it holds the zone's configuration and plays the click
// sound that the configuration names.
class PZ_BasePageContent : public Component {
 public:
  nlohmann::ordered_json ConfigData;
  void Awake() override;
  void PlayClickSound();
  const nlohmann::ordered_json& GetConfigData() const { return ConfigData; }
};

// The zone's questions page: the entries of the app's questions under its "content/html_content".
class PZ_Page_FAQ : public PZ_BasePageContent {
 public:
  static constexpr const char* kTypeName = "PZ_Page_FAQ";
  static void Describe(Schema<PZ_Page_FAQ>&) {}
  nlohmann::ordered_json qna_data;
  void Start() override;
};

// The zone's rate-us page: its button opens this app's page in the store.
class PZ_Page_RateUs : public PZ_BasePageContent {
 public:
  static constexpr const char* kTypeName = "PZ_Page_RateUs";
  static void Describe(Schema<PZ_Page_RateUs>& s);
  static constexpr const char* kPackageId = "org.example.wordgarden";
  void RateUs_Click();
  void Android_Click();
};

// What the stand-alone questions and contact scenes share: a full-screen page with one way back to the zone.
class StandAlonePage : public Component {
 public:
  std::string backSceneName = "ParentZone_V1";
  bool isGoingNextScene = false;
  void Start() override;
  void GoToParentZone();

 protected:
  template <class T>
  static void DescribePage(Schema<T>& s);
};

// The questions and answers on a page of their own, listed under "html_content".
class QAndA_V1_Control : public StandAlonePage {
 public:
  static constexpr const char* kTypeName = "QAndA_V1_Control";
  static void Describe(Schema<QAndA_V1_Control>& s) { DescribePage(s); }
  void Start() override;
};

// The contact details on a page of their own. Where the host names a Traditional or English system, the
// WeChat details ("p2", "txt_wechat", "wechat_subscription") are hidden.
class ContactUs_V1_Control : public StandAlonePage {
 public:
  static constexpr const char* kTypeName = "ContactUs_V1_Control";
  static void Describe(Schema<ContactUs_V1_Control>& s) { DescribePage(s); }
  void Start() override;
};

// The parent zone: a column of navigation buttons "Nav_" + key (children "text", "bg", "arrow") and one page
// "Page_" + key shown at a time, from the keys of the zone's configuration.
class ParentZone_V1_Control : public Component {
 public:
  static constexpr const char* kTypeName = "ParentZone_V1_Control";
  static void Describe(Schema<ParentZone_V1_Control>& s);

  std::string backSceneName = "Home";
  std::vector<std::string> navKeys;  // display order, from "Left_NavButtons"
  std::string icpNumber, icpUrl;
  bool isGoingNextScene = false;

  void Start() override;
  void FGUI_DataInit();
  void SwitchToClickNav(const std::string& key, bool goToScene);
  void SettingNavLeftButton(const std::string& key);
  void Nav_Click(const std::string& key);
  void GoToFunctionScene(const std::string& scene);
  void GoToHome();
  // The configuration's "PrivacyPolicy" address, in the browser.
  void GoToPrivacyPage();
  void ICP_Click();
  void FixErrors_Click();
  Routine GoToScene(std::string scene, bool needFade);
  Routine Button_FixErrors_Click();
  static std::string NavLabel(const std::string& key);

  // ---- the member account (its page and windows)
  std::string packageName = "Parents/Zone";
  std::string webUrlUserPrivacy, webUrlUserTerms, webUrlKidsPrivacy;
  Ref<Member_BackEnd_Api> member_BackEnd_Api;
  Ref<PZ_Webview> pz_webview;
  Ref<Huawei_CheckOrder> huawei_CheckOrder;
  Ref<Object> panel_AccountCenter, panel_UserReadyLogin, btn_Login;
  Ref<Window> win_TipUserRegister, win_UserRegister, winUserLogin, win_ForgetPassword, win_ChangePassword;
  bool isValidEmail = false, isValidPassword = false, isValidUserTerms = false;
  int forgetPwdStep = 1;
  nlohmann::ordered_json accountInfo_data;
  static constexpr const char* font_color_green = "#6FCA2C";
  static constexpr const char* font_color_red = "#990000";
  static constexpr const char* font_color_black = "#333333";

  void Awake() override;
  void Init_Page_MyAccount(Object* view_myAccount);
  void ShowLoginedUserPanel(bool showFlag, Object* view_Page_MyAccount);
  void ShowAccountCenterUserProfile(Object* view);
  void ShowHuaweiUserInfo();
  void Init_TipUserRegister();
  void Huawei_SignIn();
  void OnHuaweiSignInFinished(const std::string& msg);
  void Init_UserRegsiter(Object* page_myAccount);
  void UserRegister_Action(const std::string& email, const std::string& password, Object* page_myAccount,
                           Object* text_Warn_Email);
  void Init_UserLogin(Object* page_myAccount);
  void UserLogin_Action(const std::string& email, const std::string& password,
                        std::function<void(bool)> done);
  void UserLogout_Action(Object* panel_accountCenter);
  void ShowHideMessageBox(Object* view, bool showFlag);
  void CheckPasswordValid(Object* icon_checked, Object* text_Warn, int rule, const std::string& input_text);
  void GoToPrivacySceneForUserRegsiter(const std::string& buttonName);
  // ---- the policies: opened in the zone's page view over the page or window that asked
  void Init_Page_PrivacyPolicy(Object* view);
  void GoToPrivacyScene(Object* btn);
  void ShowPolicy(const std::string& url);
  static constexpr const char* kCloseText = "关 闭";
  void Init_UserForgotPassword();
  void Init_UserChangePassword(Object* page_myAccount);
  void UserChangePwd_Action(const std::string& old_pwd, const std::string& new_pwd,
                            std::function<void(std::string)> done);
  Routine DelayCloseWin(Ref<Window> win, float delay);
  Window* Create_Window(Ref<Window>& field, const std::string& name, const std::string& item);
  void ClearAccountFlags();

 private:
  void Init_Page_AppSetting();
  void SetText(const std::string& path, const std::string& text);
  Object* MyAccountPage();
  // The e-mail field of an account window, checked when it is left: `isValidEmail`, the warning (the text
  // `invalidSc` / `invalidTc` when it is no address) and the field's mark where there is one. Answers the
  // check.
  std::function<void()> WireEmailField(Object* content, const char* warning, const char* invalidSc,
                                       const char* invalidTc, const char* mark = nullptr);
  // A new password's field: its eye, its mark and the rule lines, checked when it is left. With `valid`, an
  // empty field is left as it is and the outcome is kept there. Answers the check.
  std::function<void()> WireNewPassword(Object* content, const char* toggle, const char* field,
                                        const char* mark, bool* valid);
  // The answer of a log-in from an account window: the account panel, or the `failSc` / `failTc` warning and
  // the submit button back on.
  std::function<void(bool)> OnLogInAnswer(Ref<Object> page, Ref<Window> window, Ref<Object> content,
                                          const char* warning, const char* failSc, const char* failTc);
  bool isChangingPassword_ = false;
};

}  // namespace wg::parents
