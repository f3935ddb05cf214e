// The policies in the parent zone played by touches: each opens in the page view over the zone (or over the
// register window) and closes back to it with one click sound; a second page reuses the open view; the
// policy reader switches documents and opens again after it was closed.
#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>

#include "core/global_variable.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text_input.h"
#include "engine/ui/web_view.h"
#include "parents/account.h"
#include "parents/policies.h"
#include "parents_play.h"

namespace wg::test {
namespace {

using core::GlobalVariable;
using core::GlobalVariable_Android;

constexpr const char* kPrivacyTitle = "Privacy policy · 隐私政策";
constexpr const char* kChildrenTitle = "Children's privacy · 儿童隐私政策";
constexpr const char* kTermsTitle = "Terms of use · 使用条款";
constexpr const char* kClick = "EffectSounds/btnClick";

class Policies : public ParentsPlay {
 protected:
  void Launch(const std::string& scene) {
    ParentsPlay::Launch(scene);
    GetEngine().Prefs().SetInt(GlobalVariable::accountInfo_firstRegister_flag, 1);
    if (Touchable("closeButton")) Tap("closeButton");
  }
  std::string PageTitle() { return TextOf("WebFrame/Toolbar/Title"); }
  // Plays until `done`: a page is read and drawn on the wall clock, so the steps wait for it a little each.
  void PlayUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2000 && !done(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      Do("wait 0.02");
    }
  }
  // Waits for the page view's page, then starts counting sounds afresh.
  void WaitForPage() {
    PlayUntil([&] { return !PageTitle().empty(); });
    sounds.clear();
  }
  int Clicks() { return int(std::count(sounds.begin(), sounds.end(), kClick)); }
  parents::PZ_Webview& Zone() { return *GetEngine().Current()->FindComponent<parents::PZ_Webview>(); }
};

TEST_F(Policies, EachPolicyOpensOverTheZoneAndClosesBackToItWithOneClick) {
  struct Case {
    const char* button;
    const char* title;
    bool byBackKey;
  } cases[] = {{"Btn_Privacy", kPrivacyTitle, false},
               {"Btn_KidsPrivacy", kChildrenTitle, true},
               {"Btn_Userterms", kTermsTitle, false}};
  Launch("ParentZone_V1");
  for (const Case& c : cases) {
    Tap("Nav_PrivacyPolicy");
    Tap(c.button);
    WaitForPage();
    EXPECT_EQ(PageTitle(), c.title) << c.button;
    EXPECT_EQ(TextOf("WebClose/text"), "关 闭");
    EXPECT_FALSE(Shown("WebBack"));
    EXPECT_EQ(Scene(), "ParentZone_V1");
    // The view covers the zone: a tap on another policy's row reaches the page, not the row.
    GetEngine().PrepareFrame();  // touches go to what is drawn on top
    Do("tap Btn_Privacy");
    Do("wait 0.3");
    EXPECT_EQ(PageTitle(), c.title) << c.button;
    if (c.byBackKey)
      Do("back");
    else
      Do("tap WebClose");
    Do("wait 0.2");
    EXPECT_EQ(Clicks(), 1) << c.button;
    EXPECT_FALSE(Shown("WebFrame")) << c.button;
    EXPECT_TRUE(Shown("Pages/Page_PrivacyPolicy")) << c.button;
    EXPECT_TRUE(Touchable(c.button));
  }
}

TEST_F(Policies, ASecondPageReloadsTheOpenViewAndAnswersItsEventsOnce) {
  Launch("ParentZone_V1");
  Tap("Nav_PrivacyPolicy");
  Tap("Btn_Privacy");
  WaitForPage();
  WebView* first = Zone().webView.Get();
  ASSERT_NE(first, nullptr);
  Zone().ShowWebView("Pages/terms", "关 闭");
  PlayUntil([&] { return PageTitle() == kTermsTitle; });
  EXPECT_EQ(Zone().webView.Get(), first);
  EXPECT_EQ(PageTitle(), kTermsTitle);
  sounds.clear();
  Do("tap WebClose");
  Do("wait 0.2");
  EXPECT_EQ(Clicks(), 1);
  EXPECT_FALSE(Shown("WebFrame"));
  EXPECT_FALSE(Zone().webView);
  // After a close the next page gets a view of its own.
  Tap("Btn_KidsPrivacy");
  WaitForPage();
  EXPECT_EQ(PageTitle(), kChildrenTitle);
}

TEST_F(Policies, TheRegisterWindowsLinksOpenOverTheFormAndLeaveItAsItWas) {
  struct Case {
    const char* link;
    const char* title;
    GlobalVariable_Android::PolicyType type;
  } cases[] = {{"Btn_KidsPrivacy", kChildrenTitle, GlobalVariable_Android::PolicyType::Children},
               {"Btn_UserTerms", kTermsTitle, GlobalVariable_Android::PolicyType::UserTerms},
               // The privacy link leaves the policy type as the last link set it.
               {"Btn_Privacy", kPrivacyTitle, GlobalVariable_Android::PolicyType::UserTerms}};
  auto Email = [&] {
    Object* field = GetEngine().Current()->Find("input_email");
    auto* input = field ? field->Get<TextInput>() : nullptr;
    return input ? input->text : std::string("(no field)");
  };
  Launch("ParentZone_V1");
  // Signed in to the store already, so the account button opens the register window.
  GetEngine().Prefs().SetString(GlobalVariable::accountInfo_save_UnionId_flag, "sample-union-id");
  Tap("Btn_Login");
  ASSERT_TRUE(Shown("win_UserRegister/Content"));
  Tap("input_email");
  Do("type parent@example.org");
  for (const Case& c : cases) {
    Tap(c.link);
    WaitForPage();
    EXPECT_EQ(PageTitle(), c.title) << c.link;
    EXPECT_EQ(GlobalVariable_Android::policyType, c.type) << c.link;
    GetEngine().PrepareFrame();  // touches go to what is drawn on top
    Do("tap closeButton");       // under the page: the form must stay
    Do("tap WebClose");
    Do("wait 0.2");
    EXPECT_EQ(Scene(), "ParentZone_V1");
    EXPECT_TRUE(Shown("win_UserRegister/Content")) << c.link;
    EXPECT_EQ(Email(), "parent@example.org") << c.link;
  }
}

TEST_F(Policies, TheReaderSwitchesDocumentsAndOpensAgainAfterItWasClosed) {
  Launch("ParentZone_V1");
  Tap("Nav_PrivacyPolicy");
  Tap("Btn_AllPolicies");
  auto* reader = GetEngine().Current()->FindComponent<parents::ParentZone_PrivacyPage>();
  ASSERT_NE(reader, nullptr);
  auto view = [&] {
    Object* o = reader->webView.Get();
    return o ? o->Get<WebView>() : nullptr;
  };
  struct Step {
    const char* tab;
    const char* url;
  } steps[] = {
      {"Tab_UserTerms", "Pages/terms"}, {"Tab_Children", "Pages/children"}, {"Tab_Privacy", "Pages/privacy"}};
  auto loaded = [&] { return view() && view()->Loaded(); };
  PlayUntil(loaded);
  ASSERT_NE(view(), nullptr);
  EXPECT_EQ(reader->web_url, "Pages/privacy");
  EXPECT_TRUE(view()->Loaded());
  for (const Step& s : steps) {
    Tap(s.tab);
    PlayUntil(loaded);
    EXPECT_EQ(reader->web_url, s.url);
    EXPECT_TRUE(view()->Loaded()) << s.tab;
  }
  Tap("Btn_CloseReader");
  EXPECT_FALSE(Shown("PolicyReader"));
  EXPECT_EQ(reader->webView.Get(), nullptr);
  EXPECT_TRUE(Touchable("Btn_AllPolicies"));
  // Loading after a close takes the reader's view again instead of the one it let go.
  reader->LoadPage(1);
  Do("wait 0.5");
  ASSERT_NE(view(), nullptr);
  EXPECT_EQ(reader->web_url, "Pages/children");
  EXPECT_TRUE(Shown("PolicyReader/Bar"));
  Tap("Btn_CloseReader");
  Tap("Btn_AllPolicies");
  Do("wait 0.5");
  EXPECT_EQ(reader->web_url, "Pages/privacy");
  EXPECT_TRUE(Touchable("Tab_Children"));
}

// A policy opened from a parents' page closes back to that page.
TEST_F(Policies, APolicyFromAParentsPageClosesBackToIt) {
  for (const char* scene : {"ParentsZone", "ParentsZone-Phone"})
    for (const char* button : {"Btn_Privacy", "Btn_KidsPrivacy"}) {
      Launch(scene);
      Tap(button);
      Do("until PrivatePage 5");
      Do("wait 1");
      Tap("btnClose");
      Do(std::string("until ") + scene + " 5");
      EXPECT_EQ(Scene(), scene) << button;
    }
}

// Every field that the account client sends is named in the privacy policy, in both languages.
TEST_F(Policies, ThePrivacyPolicyNamesEveryFieldThatLeavesTheDevice) {
  struct Named {
    const char* field;
    std::vector<const char*> words;  // each must be on the page
  } named[] = {
      {"email", {"e-mail address", "电子邮箱"}},
      {"password", {"password", "密码"}},
      {"user_name", {"display name", "显示名称"}},
      {"author_email", {"e-mail address", "电子邮箱"}},
      {"union_id", {"store account's display name and id", "显示名称和编号"}},
      {"channel", {"store channel", "应用商店渠道"}},
      {"user_language", {"language of this computer", "这台电脑的语言"}},
      {"dev_uid", {"its random number", "本次安装的随机编号"}},
      {"dev_model", {"device model", "设备型号"}},
      {"dev_name", {"device name", "设备名称"}},
      {"dev_rand_guid", {"second random number", "另一个随机编号"}},
      {"dev_sys_language", {"language of this computer", "这台电脑的语言"}},
      {"token_id", {"token's id", "凭证编号"}},
      {"current_password", {"current and the new password", "当前密码和新密码"}},
      {"new_password", {"new password", "新密码"}},
      {"code", {"code from the mail", "验证码"}},
  };
  Launch("ParentZone_V1");
  std::optional<std::string> page = GetEngine().Assets().LoadText("Pages/privacy");
  ASSERT_TRUE(page);
  for (const Named& n : named)
    for (const char* words : n.words)
      EXPECT_NE(page->find(words), std::string::npos) << n.field << ": " << words;
  // The table covers what the requests hold.
  auto covered = [&](const Json& body, auto& self) -> void {
    for (const auto& [key, value] : body.items()) {
      if (value.is_object()) {
        self(value, self);
        continue;
      }
      bool found =
          std::any_of(std::begin(named), std::end(named), [&](const Named& n) { return key == n.field; });
      EXPECT_TRUE(found) << key << " is sent but not in the table";
    }
  };
  covered(Json::parse(parents::Member_BackEnd_Api::Body(parents::Member_BackEnd_Api::UserRegsiterData{})),
          covered);
  covered(Json::parse(parents::Member_BackEnd_Api::Body(parents::Member_BackEnd_Api::UserLoginData{})),
          covered);
  EXPECT_NE(page->find("--account-url"), std::string::npos);  // and to where
}

}  // namespace
}  // namespace wg::test
