/*
 * Drives the parents' area: the buttons that lead into it, the question that guards some of them,
 * and the zone scene with its topics, policies and repair of downloaded files. The zone controller
 * reads its configuration first, fills labels and pages from it, and selects the remembered topic
 * last. That topic, the chosen script and the policy to view live in static globals, so they
 * outlast a scene change. Texts are picked by the language global, which is why several Start
 * methods run the language check before anything else.
 */
#include "parents/zone.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/bridges.h"
#include "core/game_manager.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/routes.h"
#include "core/scene_components.h"
#include "engine/assets/bundle_cache.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/storage/preferences.h"
#include "engine/ui/window.h"
#include "parents/account.h"
#include "parents/policies.h"

namespace wg::parents {

using core::GameManager;
using core::GameUtility;
using core::GlobalVariable;
using core::GlobalVariable_Android;
using core::GlobalVariable_Flashcard;
using Json = nlohmann::ordered_json;

namespace {

// Reads the global as it stands, so CheckUserOSLanguage has to run before a text is picked.
bool Traditional() {
  return GlobalVariable::osLanguage == GlobalVariable::OSLanguage::TraditionalChinese;
}

// A text of the zone in the script the parent chose.
std::string Pick(const char* sc, const char* tc) {
  return Traditional() ? tc : sc;
}

// Loads the table on each call and hands back a copy of its "Config" object. A missing table, or
// an entry that is missing or not an object, gives nullopt, so a returned value can be searched by
// key.
std::optional<Json> ZoneConfig(Engine& engine) {
  std::optional<Json> json = engine.Assets().LoadJson(GlobalVariable::ParentZone_dataConfig_flag);
  if (!json || !json->contains("Config") || !(*json)["Config"].is_object()) return std::nullopt;
  return (*json)["Config"];
}

// A missing key and a value that is not a string both read as empty text, which leaves callers one
// test for "not configured".
std::string Text(const Json& config, const char* key) {
  auto it = config.find(key);
  return it != config.end() && it->is_string() ? it->get<std::string>() : "";
}

void Hop(Engine& engine, const std::string& scene, bool fade) {
  GameUtility::GoToSceneName_NotAddSuffix(engine, scene, fade);
}

}  // namespace

// The callback receives the engine and not the component that asked, because the answer comes
// later and that component may be gone by then.
void AskParents(Engine& engine, bool fixedButtons, std::function<void(Engine&)> then) {
  using core::ParentGate;
  ParentGate::Ask(
      engine, fixedButtons ? ParentGate::Form::Fixed : ParentGate::Form::Localised,
      [&engine, then = std::move(then)] { then(engine); }, false);
}

bool IsScreen4x3(Engine& engine) {
  return core::AspectRatioClass(engine.WindowSize()) == "4:3";
}

// Index 0 reads entry "q1", index 4 reads "q5". The question is stored under "a" plus the language
// suffix, the answer under "b" plus the suffix, and a missing one becomes empty text. An entry
// that is not an object leaves the item without a label.
void RenderListItemForQNA(const Json& qna, int index, Object& item, bool fullScreen) {
  // The contains test has to come first, because nlohmann json does not allow indexing a const
  // object with a missing key. The result is a temporary copy that the reference keeps alive.
  const Json& entry =
      qna.contains("q" + std::to_string(index + 1)) ? qna["q" + std::to_string(index + 1)] : Json();
  if (!entry.is_object()) return;
  std::string suffix = GlobalVariable::GetOSLanguageSuffix();
  // The zone's page is narrower and uses "<br/>"; the full-screen list uses "</br>".
  std::string open = fullScreen ? "<font size = 24>" : "<font size =21 >";
  std::string question =
      fullScreen ? "<font color=#330033 size=28 >◇ <b><u>" : "<font color=#330033 size=24 >◇ <b><u>";
  std::string lineBreak = fullScreen ? "</br>" : "<br/>";
  std::string q = entry.value("a" + suffix, ""), a = entry.value("b" + suffix, "");
  auto& label = item.Add<Label>();
  label.rich = true;
  label.script = Traditional() ? "tc" : "sc";
  label.align = "left";
  label.pivot = {0, 1};
  label.wrapWidth = fullScreen ? 960 : 820;
  label.fontSize = fullScreen ? 24 : 21;
  label.order = 40;
  label.color = {0.24f, 0.18f, 0.15f, 1};
  // Two font spans are nested. The inner one, larger and underlined, closes after the question, so
  // the answer falls back to the outer size.
  label.SetText(open + question + q + "</u></b></font>" + lineBreak + a + "</font>");
}

// Adds nothing without a list object or a "Config" entry, so callers can pass on a failed lookup
// or a null Json.
void FillQuestions(Engine&, const Json& qna, Object* list, bool fullScreen) {
  if (!list || !qna.is_object() || !qna.contains("Config")) return;
  const Json& n = qna["Config"].value("QNA_ItemCount", Json(0));
  // The count may be written as a number or as text: 12 and "12" both give twelve passes, and
  // another type gives none.
  int count = n.is_number() ? n.get<int>() : n.is_string() ? std::stoi(n.get<std::string>()) : 0;
  float y = 0;
  for (int k = 0; k < count; ++k) {
    const Json& entry = qna.contains("q" + std::to_string(k + 1)) ? qna["q" + std::to_string(k + 1)] : Json();
    // A gap in the numbering takes no room, because y moves further down the loop. With q2 missing
    // and q1 at height 100, item2 sits at -100 on the zone's page.
    if (!entry.is_object()) continue;
    Object& item = list->CreateChild("item" + std::to_string(k));
    item.SetLocalPosition({0, y});
    RenderListItemForQNA(qna, k, item, fullScreen);
    // The full-screen list stretches the configured heights by 1.15 for its larger type. After two
    // entries of the default height 100, the next starts at -200 on the zone's page and at -230
    // full screen.
    y -= float(entry.value("height", 100)) * (fullScreen ? 1.15f : 1.0f);
  }
}

// ---- the parents' buttons

void A_PrivacyBtnClick::Describe(Schema<A_PrivacyBtnClick>& s) {
  s.Handler("PrivacyBtn_Click", &A_PrivacyBtnClick::PrivacyBtn_Click);
  s.Handler("PrivacyKidsBtn_Click", &A_PrivacyBtnClick::PrivacyKidsBtn_Click);
  s.Handler("ContactUsBtn_Click", &A_PrivacyBtnClick::ContactUsBtn_Click);
  s.Handler("ReportInfoBtn_Click", &A_PrivacyBtnClick::ReportInfoBtn_Click);
  s.Handler("EyeModeBtn_Click", &A_PrivacyBtnClick::EyeModeBtn_Click);
  s.Handler("ParentZoneBtn_Click", &A_PrivacyBtnClick::ParentZoneBtn_Click);
  s.Handler("ForParentsClick", &A_PrivacyBtnClick::ForParentsClick);
  s.Handler("QAndABtn_Click", &A_PrivacyBtnClick::QAndABtn_Click);
  s.Handler("ContactPageBtn_Click", &A_PrivacyBtnClick::ContactPageBtn_Click);
}

void A_PrivacyBtnClick::QAndABtn_Click() {
  Hop(GetEngine(), "QAndA_V1", true);
}

void A_PrivacyBtnClick::ContactPageBtn_Click() {
  Hop(GetEngine(), "ContactUs_V1", true);
}

// Hop carries no details beyond the scene name, so the policy to show and the scene it was asked
// from are left in globals before the jump.
void A_PrivacyBtnClick::PrivacyBtn_Click() {
  GlobalVariable_Android::policyType = GlobalVariable_Android::PolicyType::Privacy;
  GlobalVariable_Android::viewPolicyFromPage = GlobalVariable_Android::ViewPolicyFromPage::ParentZone;
  GlobalVariable_Android::viewPolicyFromScene = GetScene().Name();
  Hop(GetEngine(), "PrivatePage", false);
}

// Differs from PrivacyBtn_Click in the policy type alone.
void A_PrivacyBtnClick::PrivacyKidsBtn_Click() {
  GlobalVariable_Android::policyType = GlobalVariable_Android::PolicyType::Children;
  GlobalVariable_Android::viewPolicyFromPage = GlobalVariable_Android::ViewPolicyFromPage::ParentZone;
  GlobalVariable_Android::viewPolicyFromScene = GetScene().Name();
  Hop(GetEngine(), "PrivatePage", false);
}

void A_PrivacyBtnClick::ContactUsBtn_Click() {
  Hop(GetEngine(), "Feedback", true);
}

void A_PrivacyBtnClick::ReportInfoBtn_Click() {
  Hop(GetEngine(), "ReportInfo", true);
}

// The jump sits in the gate's callback, so an unanswered question leaves the parent on the current
// page.
void A_PrivacyBtnClick::EyeModeBtn_Click() {
  AskParents(GetEngine(), false, [](Engine& engine) { Hop(engine, "TimeLimitSetting", true); });
}

// Both handler names lead to one action, so a change to ForParentsClick reaches buttons wired to
// either.
void A_PrivacyBtnClick::ParentZoneBtn_Click() {
  ForParentsClick();
}

void A_PrivacyBtnClick::ForParentsClick() {
  AskParents(GetEngine(), true, [](Engine& engine) {
    // Saved inside the callback, so opening the question and giving up does not touch the news
    // flag.
    GameManager::Of(engine).SaveParentsZoneNewMsgFlag();
    Hop(engine, "ParentZone_V1", true);
  });
}

void ForParentsBtnControl::Describe(Schema<ForParentsBtnControl>& s) {
  s.Field("readFlagObj", &ForParentsBtnControl::readFlagObj);
  s.Field("hasReadFlag", &ForParentsBtnControl::hasReadFlag);
  s.Handler("ForParentsClick", &ForParentsBtnControl::ForParentsClick);
}

void ForParentsBtnControl::Start() {
  hasReadFlag = GameManager::Of(GetEngine()).GetParentsZoneNewMsgHasRead();
  if (Object* flag = readFlagObj.Get()) flag->SetActive(false);
}

// Unlike the handler of the same name in A_PrivacyBtnClick, this one uses the localised gate and
// leads to the time limit, not to the zone.
void ForParentsBtnControl::ForParentsClick() {
  AskParents(GetEngine(), false, [](Engine& engine) { Hop(engine, "TimeLimitSetting", true); });
}

void Feedback_SceneControl::Describe(Schema<Feedback_SceneControl>& s) {
  s.Handler("GoToParentsZone", &Feedback_SceneControl::GoToParentsZone);
  s.Handler("GoToHome", &Feedback_SceneControl::GoToHome);
}

void Feedback_SceneControl::GoToParentsZone() {
  Engine& engine = GetEngine();
  // The window's shape picks the layout: 4:3 takes the plain scene name, other shapes the one
  // ending in "-Phone".
  Hop(engine, IsScreen4x3(engine) ? "ParentsZone" : "ParentsZone-Phone", false);
}

void Feedback_SceneControl::GoToHome() {
  Hop(GetEngine(), "Home", true);
}

void ParentsText::Describe(Schema<ParentsText>& s) {
  s.Field("sc", &ParentsText::sc);
  s.Field("tc", &ParentsText::tc);
}

void ParentsText::Start() {
  GlobalVariable::CheckUserOSLanguage(GetEngine());
  if (auto* label = GetObject().Get<Label>()) {
    // Without a Traditional text the label falls back to `sc`. Its script follows the text shown
    // and not the language, so the two agree.
    bool traditional = Traditional() && !tc.empty();
    label->script = traditional ? "tc" : "sc";
    label->SetText(traditional ? tc : sc);
  }
}

// ---- the stand-alone questions and contact scenes

template <class T>
void StandAlonePage::DescribePage(Schema<T>& s) {
  s.Field("backSceneName", &T::backSceneName);
  s.Handler("GoToParentZone", &T::GoToParentZone);
}
// The header calls DescribePage from inline Describe methods while the body is here, so each page
// type needs its own instantiation line. A new page without one fails to link.
template void StandAlonePage::DescribePage(Schema<QAndA_V1_Control>&);
template void StandAlonePage::DescribePage(Schema<ContactUs_V1_Control>&);

// Pages that override Start have to call this one, or their texts are picked before the language
// is checked.
void StandAlonePage::Start() {
  GlobalVariable::CheckUserOSLanguage(GetEngine());
}

void QAndA_V1_Control::Start() {
  StandAlonePage::Start();
  Engine& engine = GetEngine();
  // A failed load becomes a null Json, for which no entry is listed.
  FillQuestions(engine, engine.Assets().LoadJson("Data_QNA_V1_Config").value_or(Json()),
                GetScene().FindPath("html_content"), true);
}

// ---- the zone's self-wiring pages

void PZ_BasePageContent::Awake() {
  // Keeps the whole table and not just its "Config" part. After a failed load it is a null Json,
  // which PlayClickSound allows for.
  ConfigData = GetEngine().Assets().LoadJson(GlobalVariable::ParentZone_dataConfig_flag).value_or(Json());
}

void PZ_BasePageContent::PlayClickSound() {
  Engine& engine = GetEngine();
  // The settings are accepted under "Config" or at the top level. Without an object or a path the
  // click stays silent.
  const Json& config = ConfigData.contains("Config") ? ConfigData["Config"] : ConfigData;
  std::string path = config.is_object() ? config.value("btnClickSoundPath", "") : "";
  if (!path.empty()) engine.Sound().Play(engine.Assets().LoadClip(path), {.bus = audio::Bus::Effect});
}

// Looks for the list below its own object, not in the whole scene, and asks for the narrow layout
// because the page sits inside the zone.
void PZ_Page_FAQ::Start() {
  Engine& engine = GetEngine();
  qna_data = engine.Assets().LoadJson("Data_QNA_V1_Config").value_or(Json());
  FillQuestions(engine, qna_data, GetObject().Find("content/html_content"), false);
}

void PZ_Page_RateUs::Describe(Schema<PZ_Page_RateUs>& s) {
  s.Handler("RateUs_Click", &PZ_Page_RateUs::RateUs_Click);
}

void PZ_Page_RateUs::RateUs_Click() {
  PlayClickSound();
  log::Info("RateUs_Click");
  Android_Click();
}

void PZ_Page_RateUs::Android_Click() {
  // On Android the market scheme is handled by the store app, so the page opens there and not as a
  // web page.
  GetEngine().Platform().Open(std::string("market://details?id=") + kPackageId);
}

void ContactUs_V1_Control::Start() {
  StandAlonePage::Start();
  // Asks the bridge and does not read osLanguage, so the host's answer decides here, not the
  // script chosen for the texts.
  std::string language = core::TovanixIOSUntil::CheckUserOSLanguage();
  if (language != "tc" && language != "en") return;
  for (const char* name : {"p2", "txt_wechat", "wechat_subscription"})
    if (Object* detail = GetScene().FindPath(name)) detail->SetActive(false);
}

// The flag is not cleared again: after the first tap the page is on its way out, and a second tap
// would start another jump.
void StandAlonePage::GoToParentZone() {
  if (isGoingNextScene) return;
  isGoingNextScene = true;
  Hop(GetEngine(), backSceneName, false);
}

// ---- the zone

void ParentZone_V1_Control::Describe(Schema<ParentZone_V1_Control>& s) {
  s.Field("backSceneName", &ParentZone_V1_Control::backSceneName);
  s.Handler("Nav_Click", &ParentZone_V1_Control::Nav_Click);
  s.Handler("GoToFunctionScene", &ParentZone_V1_Control::GoToFunctionScene);
  s.Handler("GoToHome", &ParentZone_V1_Control::GoToHome);
  s.Handler("ICP_Click", &ParentZone_V1_Control::ICP_Click);
  s.Handler("FixErrors_Click", &ParentZone_V1_Control::FixErrors_Click);
}

// An unknown key gives empty text, so a topic added to "Left_NavButtons" also needs a line here or
// its button has no caption.
std::string ParentZone_V1_Control::NavLabel(const std::string& key) {
  if (key == "MyAccount") return Pick("我的账号", "我的賬號");
  if (key == "MoreApps") return Pick("更多应用", "更多應用");
  if (key == "AppSetting") return Pick("系统设置", "系統設置");
  if (key == "FAQ") return Pick("常见问题", "常見問題");
  if (key == "PrivacyPolicy") return Pick("隐私政策", "隱私政策");
  if (key == "RateUs") return Pick("点赞好评", "點讚好評");
  if (key == "ContactUs") return Pick("联系我们", "聯繫我們");
  return "";
}

void ParentZone_V1_Control::Awake() {
  member_BackEnd_Api = GetScene().FindComponent<Member_BackEnd_Api>();
  pz_webview = GetScene().FindComponent<PZ_Webview>();
}

void ParentZone_V1_Control::Start() {
  Engine& engine = GetEngine();
  // Has to come before FGUI_DataInit, which writes the labels in the script this settles.
  GlobalVariable::CheckUserOSLanguage(engine);
  // The store's sign-in is there on its channel only.
  huawei_CheckOrder = GetScene().FindComponent<Huawei_CheckOrder>();
  FGUI_DataInit();
  // No stored value counts as 0, so the registration tip comes up on each visit until another
  // value is written.
  if (engine.Prefs().GetInt(GlobalVariable::accountInfo_firstRegister_flag, 0) == 0) Init_TipUserRegister();
  GlobalVariable::moreApps_FromPage = GlobalVariable::MoreApps_FromPage::ParentZone;
  GlobalVariable::setting_FromPage = GlobalVariable::Setting_FromPage::ParentZone;
  // The settings scene goes back by where it was opened from: from here that is the zone, never a card.
  GlobalVariable::fc_QNA_Test_FromPage = GlobalVariable::Flashcard_QNA_Test_FromPage::FC_Category;
}

// A missing object or one without a label is passed over in silence, so a scene may leave out
// parts that are filled here.
void ParentZone_V1_Control::SetText(const std::string& path, const std::string& text) {
  if (Object* object = GetScene().FindPath(path))
    if (auto* label = object->Get<Label>()) {
      label->script = Traditional() ? "tc" : "sc";
      label->SetText(text);
    }
}

// The order matters: the configuration supplies the keys, addresses and filing number, the page
// setups use them, and the topic is selected once the pages are hidden. Without a configuration
// navKeys is empty, so the loop writes no captions and hides no pages.
void ParentZone_V1_Control::FGUI_DataInit() {
  Engine& engine = GetEngine();
  std::optional<Json> config = ZoneConfig(engine);
  // Cleared first, so that a second call does not list the keys twice.
  navKeys.clear();
  if (config) {
    if (auto it = config->find("Left_NavButtons"); it != config->end() && it->is_array())
      for (const Json& key : *it)
        if (key.is_string()) navKeys.push_back(key.get<std::string>());
    // An empty value keeps the name the field already holds. The number and the addresses below
    // are overwritten even when empty; packageName is protected like this one.
    if (std::string back = Text(*config, "backSceneName"); !back.empty()) backSceneName = back;
    icpNumber = Text(*config, "ICP_NO-sc");
    icpUrl = Text(*config, "ICP_NO_URL");
    webUrlUserPrivacy = Text(*config, "UserPrivacy_URL");
    webUrlUserTerms = Text(*config, "UserTerms_URL");
    webUrlKidsPrivacy = Text(*config, "ChildrenPrivacy_URL");
    if (std::string package = Text(*config, "fgui_packageName"); !package.empty()) packageName = package;
  } else {
    log::Error("ParentZone: no configuration " + GlobalVariable::ParentZone_dataConfig_flag);
  }
  // Every page starts hidden; the remembered one is shown below.
  for (const std::string& key : navKeys) {
    SetText("Nav/Nav_" + key + "/text", NavLabel(key));
    if (Object* page = GetScene().FindPath("Pages/Page_" + key)) page->SetActive(false);
  }
  // The other apps' topic opens their page; its own page only says that it is on its way.
  SetText("Pages/Page_MoreApps/message_box/text", Pick("加载中...", "加載中..."));
  if (Object* text = GetScene().FindPath("Pages/Page_MoreApps/message_box/text"))
    engine.Tweening().Fade(*text, 0.5f, 1).Loops(-1, LoopType::Yoyo);
  SetText("Heading", Pick("家长中心", "家長中心"));
  Init_Page_AppSetting();
  Init_Page_PrivacyPolicy(GetScene().FindPath("Pages/Page_PrivacyPolicy"));
  Init_Page_MyAccount(GetScene().FindPath("Pages/Page_MyAccount"));
  // Passing true selects the topic without leaving the scene. With false, a remembered "MoreApps"
  // would open its scene as soon as the zone starts.
  SwitchToClickNav(GlobalVariable::ParentZoneClickedNavName, true);
}

void ParentZone_V1_Control::Init_Page_AppSetting() {
  SetText("Pages/Page_AppSetting/Btn_FixErrors/title", Pick("错误修复", "錯誤修復"));
  SetText("Pages/Page_AppSetting/Btn_AppICPNO/title", Pick("App备案号：", "App備案號：") + icpNumber);
  // GetICP_NO_Link decides whether the row reacts to touch; the number is shown in either case.
  if (Object* icp = GetScene().FindPath("Pages/Page_AppSetting/Btn_AppICPNO"))
    if (auto* touch = icp->Get<TouchItem>()) touch->SetEnabled(GlobalVariable::GetICP_NO_Link(GetEngine()));
}

// Goes through all keys, not just the old and the new one, so the result does not depend on what
// was lit before. A key outside navKeys switches all the marks off.
void ParentZone_V1_Control::SettingNavLeftButton(const std::string& key) {
  for (const std::string& k : navKeys) {
    Object* button = GetScene().FindPath("Nav/Nav_" + k);
    if (!button) continue;
    for (const char* part : {"bg", "arrow"})
      if (Object* o = button->Find(part)) o->SetActive(k == key);
  }
}

void ParentZone_V1_Control::SwitchToClickNav(const std::string& key, bool goToScene) {
  SettingNavLeftButton(key);
  GlobalVariable::ParentZoneClickedNavName = key;
  for (const std::string& k : navKeys)
    if (Object* page = GetScene().FindPath("Pages/Page_" + k)) page->SetActive(k == key);
  if (goToScene) return;
  // This is what the next visit opens, and "AppSetting" is the one topic kept besides the account.
  // After a tap on "FAQ" its page is shown, yet the remembered name is "MyAccount".
  GlobalVariable::ParentZoneClickedNavName = key == "AppSetting" ? "AppSetting" : "MyAccount";
  if (key == "MoreApps") GetEngine().StartRoutine(*this, GoToScene("AppList_V1", false));
}

void ParentZone_V1_Control::Nav_Click(const std::string& key) {
  SwitchToClickNav(key, false);
}

// The name is taken by value because the coroutine runs on after the caller's string may be gone.
Routine ParentZone_V1_Control::GoToScene(std::string scene, bool needFade) {
  co_await Seconds(0);
  // Tested after the first yield: of several routines started by quick taps, the first to resume
  // takes the flag and the others end here.
  if (isGoingNextScene) co_return;
  isGoingNextScene = true;
  Ref<ModalWait> wait(GetScene().FindComponent<ModalWait>());
  if (wait) wait->Show();
  // Yields again after Show, so the wait can appear before the scene change begins.
  co_await Seconds(0);
  Engine& engine = GetEngine();
  // A missing scene has to release both the wait and the flag, or later jumps from the zone would
  // be refused.
  if (!engine.HasScene(scene)) {
    log::Warn("ParentZone: no scene " + scene);
    if (wait) wait->Close();
    isGoingNextScene = false;
    co_return;
  }
  Hop(engine, scene, needFade);
}

void ParentZone_V1_Control::GoToFunctionScene(const std::string& scene) {
  log::Info("ParentZone: " + scene);
  GetEngine().StartRoutine(*this, GoToScene(scene, false));
}

void ParentZone_V1_Control::GoToHome() {
  // The account flags and the remembered topic are reset ahead of the guard, so this happens even
  // when another jump is under way.
  ClearAccountFlags();
  GlobalVariable::ParentZoneClickedNavName = "MyAccount";
  if (isGoingNextScene) return;
  isGoingNextScene = true;
  Hop(GetEngine(), backSceneName, true);
}

void ParentZone_V1_Control::Init_Page_PrivacyPolicy(Object* view) {
  if (!view) return;
  for (const char* name : {"Btn_KidsPrivacy", "Btn_Privacy", "Btn_Userterms"})
    GoToPrivacyScene(view->Find(name));
}

void ParentZone_V1_Control::GoToPrivacyScene(Object* btn) {
  auto* touch = btn ? btn->Get<TouchItem>() : nullptr;
  if (!touch) return;
  std::string name = btn->Name();
  // The closure keeps the button's name and picks the address at the tap, so it uses what the
  // members hold then. The last branch serves "Btn_Userterms".
  touch->clicked.Add(
      [this, name](const Finger&) {
        ShowPolicy(name == "Btn_Privacy"       ? webUrlUserPrivacy
                   : name == "Btn_KidsPrivacy" ? webUrlKidsPrivacy
                                               : webUrlUserTerms);
      },
      touch);
}

void ParentZone_V1_Control::ShowPolicy(const std::string& url) {
  if (PZ_Webview* view = pz_webview.Get())
    view->ShowWebView(url, kCloseText);
  else
    log::Error("ParentZone: no PZ_Webview");
}

// Reads its own key, separate from the three stored policy addresses, and opens it through the
// host and not in the page view.
void ParentZone_V1_Control::GoToPrivacyPage() {
  std::optional<Json> config = ZoneConfig(GetEngine());
  std::string url = config ? Text(*config, "PrivacyPolicy") : "";
  if (!url.empty()) GetEngine().Platform().Open(url);
}

void ParentZone_V1_Control::ICP_Click() {
  if (!icpUrl.empty()) GetEngine().Platform().Open(icpUrl);
}

void ParentZone_V1_Control::FixErrors_Click() {
  Engine& engine = GetEngine();
  Dialog dialog;
  dialog.message = GameUtility::LocalizedString(engine, "FixErrors_Title");
  std::string submit = GameUtility::LocalizedString(engine, "Submit");
  dialog.buttons = {GameUtility::LocalizedString(engine, "Cancel"), submit};
  // The dialog may outlast the scene, so its callback holds a Ref and does nothing once the
  // controller is gone.
  Ref<ParentZone_V1_Control> self(this);
  dialog.done = [self](int button, const std::string&) {
    // Buttons count from 0 in the order given above, so 1 is submit and any other answer leaves
    // the files alone.
    if (button != 1) return;
    if (ParentZone_V1_Control* zone = self.Get())
      zone->GetEngine().StartRoutine(*zone, zone->Button_FixErrors_Click());
  };
  engine.Platform().Show(std::move(dialog));
}

// Drops the loaded bundles, deletes each folder the table names under "AB/" and resets its
// download mark.
Routine ParentZone_V1_Control::Button_FixErrors_Click() {
  Engine& engine = GetEngine();
  Object* button = GetScene().FindPath("Pages/Page_AppSetting/Btn_FixErrors");
  // Held as a Ref because the scene can go away during the wait or while the result dialog is
  // open.
  Ref<Object> buttonRef(button);
  if (button) button->SetActive(false);
  Dialog progress;
  progress.title = GameUtility::LocalizedString(engine, "processing");
  progress.progress = true;
  int progressId = engine.Platform().Show(std::move(progress));
  // Comes before the deletion, so that loaded bundles do not refer to files being removed.
  engine.Bundles().ClearAll();
  bool failed = false;
  std::optional<Json> table = engine.Assets().LoadJson(GlobalVariable_Flashcard::AB_Zip_Scenes_data);
  GameManager settings = GameManager::Of(engine);
  if (table && table->is_object())
    for (const auto& family : table->items()) {
      if (!family.value().is_object()) continue;
      for (const auto& zip : family.value().items()) {
        std::filesystem::path folder = GameUtility::GetSaveFilePath(engine) + "AB/" + zip.key();
        std::error_code error;
        // These overloads report through `error` and do not throw. A folder that is not there sets
        // no error, so it does not count as a failure.
        if (std::filesystem::exists(folder, error)) std::filesystem::remove_all(folder, error);
        if (error) {
          log::Warn("FixErrors: could not delete " + zip.key() + ": " + error.message());
          failed = true;
        }
        // Reached after a failed deletion too: one failure changes the final message but does not
        // stop the loop.
        settings.ResetDownloadZipSuccess(zip.key());
      }
    }
  // The work above ran without a yield, so this wait keeps the progress dialog up for five more
  // seconds before the outcome is shown.
  co_await Seconds(5);
  engine.Platform().Close(progressId);
  Dialog done;
  done.message = GameUtility::LocalizedString(engine, failed ? "FixErrors_Failed" : "Success");
  done.buttons = {GameUtility::LocalizedString(engine, "OK")};
  // The repair button comes back when the result dialog is answered, which keeps a second run from
  // starting before that.
  done.done = [buttonRef](int, const std::string&) {
    if (Object* b = buttonRef.Get()) b->SetActive(true);
  };
  engine.Platform().Show(std::move(done));
}

}  // namespace wg::parents
