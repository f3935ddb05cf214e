// The zone's account page and its windows: the store sign-in tip, register, log in, forgotten password (a
// code by mail) and change password, and logging out. Each request's answer is handled once, by the window
// content that asked; an answer that comes after that content was closed or made anew is dropped.
#include <glib.h>

#include <functional>

#include "core/bridges.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/storage/preferences.h"
#include "engine/ui/text_input.h"
#include "engine/ui/window.h"
#include "parents/account.h"
#include "parents/account_rules.h"
#include "parents/zone.h"

namespace wg::parents {

using core::GameUtility;
using core::GlobalVariable;
using core::GlobalVariable_Android;
using Json = nlohmann::ordered_json;

namespace {

// EnableButton swaps between these two pictures and leaves a button with any other picture as it
// is, so a pill turns grey only if it carries one of these exact names.
constexpr const char* kPillPicture = "Look/button_pill";
constexpr const char* kPillGreyPicture = "Look/button_pill_grey";
constexpr const char* kShowPasswordPicture = "Noto/eye";                 // the password is masked
constexpr const char* kHidePasswordPicture = "Noto/see-no-evil-monkey";  // the password shows

// Asked at each call and not kept, so a change of language shows with the next text that is set.
// Besides the words, the answer picks the label's script in SetLabel and the package item in
// Create_Window.
bool Traditional() {
  return GlobalVariable::osLanguage == GlobalVariable::OSLanguage::TraditionalChinese;
}

// Both wordings stand side by side at the call, and one is picked at that moment. A label already
// set keeps its old wording until its text is set again.
std::string T(const char* sc, const char* tc) {
  return Traditional() ? tc : sc;
}

// Reads "#RRGGBB": the first character is skipped unread, the rest is parsed as hex, and alpha is
// always 1. "#FF8000" gives 0xFF8000, so red 255/255 = 1, green 128/255 = about 0.5 and blue 0.
// Text that does not start with a hex number after that first character makes std::stoul throw.
glm::vec4 Colour(const char* hex) {
  unsigned value = std::stoul(std::string(hex + 1), nullptr, 16);
  return {float((value >> 16) & 255) / 255.f, float((value >> 8) & 255) / 255.f, float(value & 255) / 255.f,
          1};
}

std::string Lower(const std::string& text) {
  gchar* lower = g_utf8_strdown(text.data(), gssize(text.size()));
  std::string out = lower ? lower : text;
  g_free(lower);
  return out;
}

// A null root gives null without a log line, which is the normal case for a late handler whose
// content has gone; a missing child under a live root is logged. The helpers below accept null, so
// results can be passed on without a test at each call.
Object* Part(Object* root, const char* name) {
  if (!root) return nullptr;
  Object* found = root->FindDeep(name);
  if (!found) log::Error(std::string("account window: no ") + name);
  return found;
}

// Takes the object's own label first and otherwise the one on its "title" child, so a button can
// be passed as well as a text. The script is set before the text it belongs to. Without `colour`
// the label keeps the colour it has, so a line that was red stays red for the next text unless a
// colour is given.
void SetLabel(Object* object, const std::string& text, const char* colour = nullptr) {
  if (!object) return;
  Label* label = object->Get<Label>();
  if (!label) label = object->Find("title") ? object->Find("title")->Get<Label>() : nullptr;
  if (!label) return;
  label->script = Traditional() ? "tc" : "sc";
  label->SetText(text);
  if (colour) label->color = Colour(colour);
}

// Unlike SetLabel this does not fall back to the "title" child: the label must sit on the object
// itself.
void SetColour(Object* object, const char* colour) {
  if (Label* label = object ? object->Get<Label>() : nullptr) label->color = Colour(colour);
}

// Null both when the child is missing and when it has no text field, so callers test one thing.
TextInput* Input(Object* root, const char* name) {
  Object* o = Part(root, name);
  return o ? o->Get<TextInput>() : nullptr;
}

// An empty string stands for an empty field and for a missing one alike; the checks below take
// both as nothing typed.
std::string TextIn(Object* root, const char* name) {
  TextInput* input = Input(root, name);
  return input ? input->text : "";
}

void Show(Object* object, bool shown) {
  if (object) object->SetActive(shown);
}

// A pill button can be pressed or not; a disabled one looks grey.
void EnableButton(Object* button, bool enabled) {
  if (!button) return;
  if (auto* touch = button->Get<TouchItem>()) touch->SetEnabled(enabled);
  // Being pressable and looking pressable are separate: the touch item is switched whatever the
  // picture, while the sprite changes only if it shows one of the two pill pictures. A button with
  // its own artwork keeps it.
  if (auto* sprite = button->Get<Sprite>())
    if (sprite->picture == kPillPicture || sprite->picture == kPillGreyPicture)
      sprite->SetPicture(enabled ? kPillPicture : kPillGreyPicture);
}

// Runs `then` on each click of the named child; the binding ends with the child.
void OnClick(Object* root, const char* name, std::function<void()> then) {
  Object* button = Part(root, name);
  auto* touch = button ? button->Get<TouchItem>() : nullptr;
  if (!touch) return;
  // Handlers add up, so wiring the same child twice would run both on a click. That is why the
  // windows are wired right after Create_Window has given them new content.
  touch->clicked.Add([then = std::move(then)](const Finger&) { then(); }, touch);
}

void OnFocusLost(TextInput* input, std::function<void()> then) {
  if (input) input->focusLost.Add(std::move(then), input);
}

// The new text is not passed on; a handler that needs it reads the field itself.
void OnChanged(TextInput* input, std::function<void()> then) {
  if (input) input->changed.Add([then = std::move(then)](const std::string&) { then(); }, input);
}

// The eye beside a password field shows or masks the password.
void WireToggle(Object* root, const char* toggle, const char* field) {
  TextInput* input = Input(root, field);
  Object* button = Part(root, toggle);
  // Without both the field and its button nothing is changed, not even the mask.
  if (!input || !button) return;
  // A field starts masked, and the icon is set to match below. The flag on the input is the one
  // state the toggle keeps; the icon just follows it.
  input->password = true;
  Ref<TextInput> ref(input);
  Ref<Object> buttonRef(button);
  auto icon = [](Object* b, bool masked) {
    Object* i = b ? b->Find("icon") : nullptr;
    if (Sprite* sprite = i ? i->Get<Sprite>() : nullptr)
      sprite->SetPicture(masked ? kShowPasswordPicture : kHidePasswordPicture);
  };
  icon(button, true);
  // The click holds references instead of pointers and looks the field up again each time, so a
  // click after the field has gone does nothing.
  OnClick(root, toggle, [ref, buttonRef, icon] {
    TextInput* in = ref.Get();
    if (!in) return;
    in->password = !in->password;
    // The text is set to itself because assigning the flag does not by itself tell the field that
    // its display has to change. LockInput does the same after it changes the colour.
    in->SetText(in->text);
    icon(buttonRef.Get(), in->password);
  });
}

// Puts back the state WireToggle starts with, but adds no click handler, so the close buttons can
// call it again and again. Flag and icon must go back together: the next click flips the flag from
// masked to shown and sets the icon from it.
void MaskPassword(Object* root, const char* toggle, const char* field) {
  if (TextInput* input = Input(root, field)) {
    input->password = true;
    input->SetText(input->text);
  }
  if (Object* b = Part(root, toggle))
    if (Object* i = b->Find("icon"))
      if (Sprite* sprite = i->Get<Sprite>()) sprite->SetPicture(kShowPasswordPicture);
}

// A field that cannot be edited shows its text greyed.
void LockInput(TextInput* input, bool locked) {
  if (!input) return;
  // In the forgotten-password window the address is locked once a code has been sent, because the
  // second step reads this field again and sends its text with the code. An edit in between would
  // pair the code with another address.
  input->SetEnabled(!locked);
  input->color = locked ? glm::vec4{0.55f, 0.52f, 0.5f, 1} : glm::vec4{0.2f, 0.17f, 0.14f, 1};
  input->SetText(input->text);
}

void ClearInput(Object* root, const char* name) {
  if (TextInput* input = Input(root, name)) input->SetText("");
}

// The forgotten-password window's second part (code and new password), or its picture while it asks for the
// address.
void ShowCodeStep(Object* root, bool shown) {
  // The two parts exclude each other, so one call sets both. This changes the display alone; the
  // step itself is kept in forgetPwdStep, and the caller must set that too.
  Show(Part(root, "Group_Pwd"), shown);
  Show(Part(root, "Img_Mail"), !shown);
}

// Ties one rule to its two children in a window: the text that takes the colour and the tick shown
// when the rule holds.
struct RuleLine {
  const char* text;
  const char* mark;
  rules::Line rule;
};
// The strings are child names looked up in the window's content and must match them letter for
// letter, odd spellings included. The windows that take a new password share this table, so their
// items must use the same names.
constexpr RuleLine kRuleLines[] = {
    {"Text_Warn_Password_Length", "checked_Password_Length", rules::Line::Length},
    {"Text_Warn_Password_LowerLetter", "checked_Password_LowerLetter", rules::Line::LowerLetter},
    {"Text_Warn_Password_UpperLetter", "checked_Password_UpperLetter", rules::Line::UpperLetter},
    {"Text_Warn_Password_Number", "checked_Password_Nubmer", rules::Line::Number},
    {"Text_Warn_Password_Symbols", "checked_Password_Symbols", rules::Line::Symbols},
};

// Back to the neutral look: no tick and black text, meaning not tested yet. CheckPasswordValid
// then turns a line green or red, and since it skips empty text, emptying a field does not bring
// this look back; this call does.
void ResetRuleLines(Object* root) {
  for (const RuleLine& line : kRuleLines) {
    Show(Part(root, line.mark), false);
    SetColour(Part(root, line.text), ParentZone_V1_Control::font_color_black);
  }
}

// The answer of a request, for the window content that asked while it is still that window's content.
template <class T>
std::function<void(T)> ForContent(Ref<Window> window, Ref<Object> content, std::function<void(T)> handle) {
  // Wraps `handle` so that it can be given to a request that may outlast the window. References
  // are captured, not pointers, and both are resolved only when the answer arrives.
  return [window, content, handle = std::move(handle)](T value) {
    Window* w = window.Get();
    Object* c = content.Get();
    // Four cases drop the answer: the window is gone, the content is gone, the window holds other
    // content by now, or the content is being destroyed. If registration is opened again while a
    // request runs, Create_Window sets new content, so the old answer fails the comparison and
    // cannot write into the new form.
    if (!w || !c || w->Content() != c || c->Destroying()) return;
    handle(value);
  };
}

// The client's no-connection text in the chosen script.
std::string Shown(const std::string& message) {
  // The client reports a lost connection as one fixed text in the same channel as the server's
  // messages, so it is recognised by comparing with that constant. Any other message comes through
  // unchanged.
  if (message == Member_BackEnd_Api::kNoConnection) return T("网络连接失败！", "網絡連接失敗！");
  return message;
}

}  // namespace

// Looked up by path at each call and not cached, so callers get the page as it is now and must
// expect null.
Object* ParentZone_V1_Control::MyAccountPage() {
  return GetScene().FindPath("Pages/Page_MyAccount");
}

// The three flags are shared by the register, log-in and forgotten-password windows. The submit
// handlers work out the e-mail and password flags again from the fields before relying on them;
// isValidUserTerms is the one whose value carries over from an earlier click.
void ParentZone_V1_Control::ClearAccountFlags() {
  isValidEmail = isValidPassword = isValidUserTerms = false;
}

// The window object is made once and remembered in `field`; later calls reuse it and replace its
// content. Everything wired to the old content has to be wired again, so a caller runs its whole
// set-up after this. The result is not null, but its Content() may be, and the callers test that
// before wiring. Showing the window is left to them.
Window* ParentZone_V1_Control::Create_Window(Ref<Window>& field, const std::string& name,
                                             const std::string& item) {
  Window* window = field.Get();
  if (!window) {
    Object& object = GetScene().CreateObject(name);
    object.SetLayer(1);
    window = &object.Add<Window>();
    field = window;
  }
  window->shade = 0.4f;
  // A package item may have a branch for the Traditional script.
  std::string made = packageName + "/" + item;
  // For "Dox_UserLogin" this tries packageName + "/Dox_UserLogin-tc" in the Traditional script and
  // stays with the plain item when there is no such template. Child names must therefore be the
  // same in both branches.
  if (Traditional() && GetScene().HasTemplate(made + "-tc")) made += "-tc";
  window->SetContent(made);
  return window;
}

// Green with a tick when the rule holds, red without one when it fails. Empty text returns early,
// so a line keeps the look it had. `rule` is cast to rules::Line and must be the number of one of
// its values, as in kRuleLines.
void ParentZone_V1_Control::CheckPasswordValid(Object* icon_checked, Object* text_Warn, int rule,
                                               const std::string& input_text) {
  if (input_text.empty()) return;
  bool holds = rules::Holds(rules::Line(rule), input_text);
  Show(icon_checked, holds);
  SetColour(text_Warn, holds ? font_color_green : font_color_red);
}

// The check runs when the field loses focus and is also returned, so a caller can run it at once
// on a field that is already filled. The texts and names are kept as bare pointers in the handler,
// so they must be string literals or live as long as it does. `mark` may be null for a window
// without a tick.
std::function<void()> ParentZone_V1_Control::WireEmailField(Object* content, const char* warning,
                                                            const char* invalidSc, const char* invalidTc,
                                                            const char* mark) {
  Ref<Object> contentRef(content);
  auto check = [this, contentRef, warning, invalidSc, invalidTc, mark] {
    Object* c = contentRef.Get();
    std::string text = TextIn(c, "input_email");
    // Leaving an empty field says nothing and does not touch the flag; the submit handler tests
    // the text again anyway.
    if (text.empty()) return;
    isValidEmail = rules::Email(text);
    SetLabel(Part(c, warning), isValidEmail ? "" : T(invalidSc, invalidTc), font_color_red);
    if (mark) Show(Part(c, mark), isValidEmail);
  };
  OnFocusLost(Input(content, "input_email"), check);
  return check;
}

// Joins the eye button, the five rule lines and the overall tick for one field. `valid` is where
// the verdict goes and is kept as a raw pointer, so it must outlive the handler; the callers pass
// a member of this control. Null means that no flag is kept, and the submit handler has to test
// the text itself.
std::function<void()> ParentZone_V1_Control::WireNewPassword(Object* content, const char* toggle,
                                                             const char* field, const char* mark,
                                                             bool* valid) {
  WireToggle(content, toggle, field);
  Ref<Object> contentRef(content);
  auto check = [this, contentRef, field, mark, valid] {
    Object* c = contentRef.Get();
    std::string text = TextIn(c, field);
    if (valid != nullptr && text.empty()) return;  // only the change of password clears its mark when emptied
    Show(Part(c, mark), false);
    for (const RuleLine& line : kRuleLines)
      CheckPasswordValid(Part(c, line.mark), Part(c, line.text), int(line.rule), text);
    // The overall tick asks rules::Password and is not added up from the five lines, so a new rule
    // has to be put both there and in kRuleLines to be enforced and shown.
    bool holds = rules::Password(text);
    if (valid) *valid = holds;
    Show(Part(c, mark), holds);
  };
  // The starting look must be set here because the check does not run until the field is left or
  // the caller runs it.
  Show(Part(content, mark), false);
  ResetRuleLines(content);
  OnFocusLost(Input(content, field), check);
  return check;
}

// One ending for both ways of logging in: from the log-in window and from registration with an
// address that already has an account. Only the failure text and the warning line differ, so they
// are passed in. The result is already bound to the content through ForContent.
std::function<void(bool)> ParentZone_V1_Control::OnLogInAnswer(Ref<Object> page, Ref<Window> window,
                                                               Ref<Object> content, const char* warning,
                                                               const char* failSc, const char* failTc) {
  return ForContent<bool>(window, content, [this, page, window, content, warning, failSc, failTc](bool done) {
    Object* c = content.Get();
    Object* w = Part(c, warning);
    if (done) {
      SetLabel(w, T("成功登录！", "成功登錄！"), font_color_green);
      ShowLoginedUserPanel(true, page.Get());
      if (Window* win = window.Get()) win->Hide();
    } else {
      SetLabel(w, T(failSc, failTc), font_color_red);
      // The submit was switched off when the request started; after a failure it has to come back
      // or the member could not try again. After success the window is hidden, and the next
      // opening makes new content.
      EnableButton(Part(c, "Btn_Sumbit"), true);
    }
  });
}

// ---- the page

void ParentZone_V1_Control::Init_Page_MyAccount(Object* page) {
  if (!page) return;
  Engine& engine = GetEngine();
  storage::Preferences& prefs = engine.Prefs();
  // Both panels are stored first because ShowLoginedUserPanel and the log-out wiring below read
  // them from these fields.
  panel_AccountCenter = Part(page, "Panel_AccountCenter");
  panel_UserReadyLogin = Part(page, "Panel_UserReadyLogin");
  // Nothing is wired here: Init_UserRegsiter sets this content anew before it wires and shows it.
  Create_Window(win_UserRegister, "win_UserRegister", "Dox_CreateAccount");
  Show(panel_AccountCenter.Get(), false);
  Show(panel_UserReadyLogin.Get(), true);
  if (Object* box = Part(page, "message_box")) box->SetActive(false);
  if (Object* note = Part(page, "txt_logout_note")) note->SetActive(false);

  Ref<Object> pageRef(page);
  OnClick(page, "Btn_Regsiter", [this] { Huawei_SignIn(); });
  btn_Login = Part(page, "Btn_Login");
  // The preference is read at the click, not at set-up. On the device without a union id the
  // button first leads to the store sign-in; once that has saved an id, the same button opens
  // registration. Off the device it opens registration directly.
  OnClick(page, "Btn_Login", [this, pageRef] {
    Engine& e = GetEngine();
    if (e.Prefs().GetString(GlobalVariable::accountInfo_save_UnionId_flag, "").empty() &&
        core::TovanixUntil::OnAndroid(e))
      Huawei_SignIn();
    else
      Init_UserRegsiter(pageRef.Get());
  });
  // The window is only shown here. Its content is prepared by Init_UserChangePassword further down
  // and again by DelayCloseWin after a successful change.
  OnClick(page, "Btn_ResetPwd", [this] {
    if (Window* w = win_ChangePassword.Get()) w->Show();
  });
  // This wires the log-out button and sends nothing; the request starts at the click.
  UserLogout_Action(panel_AccountCenter.Get());

  std::string unionId = prefs.GetString(GlobalVariable::accountInfo_save_UnionId_flag, "");
  Object* regsiter = Part(page, "Btn_Regsiter");
  // On the device with no store identity yet, both ways in are offered under their plain titles.
  // Otherwise ShowHuaweiUserInfo decides between the signed-in panel and the store name.
  if (core::TovanixUntil::OnAndroid(engine) && unionId.empty()) {
    ShowLoginedUserPanel(false, page);
    SetLabel(regsiter ? regsiter->Find("title") : nullptr, T("华为用户登录", "華為用戶登錄"));
    SetLabel(btn_Login.Get() ? btn_Login->Find("title") : nullptr, T("会员账号注册登录", "會員賬號註冊登錄"));
  } else {
    ShowLoginedUserPanel(false, page);
    // ShowLoginedUserPanel makes this call itself only when a union id is saved. Off the device
    // there may be none, and this call is then what finds a saved token and opens the account
    // centre.
    ShowHuaweiUserInfo();
  }
  // The change and forgotten-password windows are prepared now because their buttons merely show
  // them. The log-in window is made when it is asked for.
  Init_UserChangePassword(page);
  Init_UserForgotPassword();
}

// Switches between the two panels. Asking for false is not the last word: with a union id saved it
// goes on to ShowHuaweiUserInfo, which returns here with true if a token is still saved. The true
// branch returns early, so the two methods cannot call each other without end.
void ParentZone_V1_Control::ShowLoginedUserPanel(bool showFlag, Object* page) {
  Show(panel_AccountCenter.Get(), showFlag);
  Show(panel_UserReadyLogin.Get(), !showFlag);
  if (showFlag) {
    Show(Part(MyAccountPage(), "txt_logout_note"), false);  // said of an earlier session
    ShowAccountCenterUserProfile(page);
    return;
  }
  if (Object* login = btn_Login.Get())
    SetLabel(login->Find("title"), T("会员账号注册登录", "會員賬號註冊登錄"));
  if (!GetEngine().Prefs().GetString(GlobalVariable::accountInfo_save_UnionId_flag, "").empty())
    ShowHuaweiUserInfo();
}

void ParentZone_V1_Control::ShowAccountCenterUserProfile(Object*) {
  storage::Preferences& prefs = GetEngine().Prefs();
  Object* centre = panel_AccountCenter.Get();
  // Name and address come from the preferences, not from the service, so they must be saved before
  // this panel is shown.
  std::string name = prefs.GetString(GlobalVariable::accountInfo_save_DisplayName_flag, "");
  std::string email = prefs.GetString(GlobalVariable::accountInfo_save_Email_flag, "");
  SetLabel(Part(centre, "txt_huawei_user"), GameUtility::LimitStringLength(name, 20, "..."));
  SetLabel(Part(centre, "txt_useremail"), GameUtility::LimitStringLength(email, 20, "..."));
}

// A saved token wins and opens the account centre. Without one, the register button is turned into
// a display of the store name: its own icons go, the store icon appears and it can no longer be
// pressed. A missing client counts as no token.
void ParentZone_V1_Control::ShowHuaweiUserInfo() {
  Object* page = MyAccountPage();
  if (!page) return;
  Member_BackEnd_Api* api = member_BackEnd_Api.Get();
  if (api && !api->LoadAccessToken().empty()) {
    ShowLoginedUserPanel(true, page);
    return;
  }
  Object* regsiter = Part(page, "Btn_Regsiter");
  if (!regsiter) return;
  std::string name = GetEngine().Prefs().GetString(GlobalVariable::accountInfo_save_DisplayName_flag, "");
  if (Object* title = regsiter->Find("title")) {
    SetLabel(title, GameUtility::LimitStringLength(name, 20, "..."));
    title->SetLocalPosition({title->LocalPosition().x, 0});  // alone on its row now
  }
  // Find is used in place of Part, so a button that lacks one of these icons is passed over
  // without a log line.
  for (const char* part :
       {"Icon_avatar", "Icon_OrangeAdd", "Img_Text_Regsiter", "Icon_Arrow", "huawei_login_bg"})
    Show(regsiter->Find(part), false);
  Show(regsiter->Find("Icon_Huawei"), true);
  if (auto* touch = regsiter->Get<TouchItem>()) touch->SetEnabled(false);
}

// ---- the store sign-in

void ParentZone_V1_Control::Init_TipUserRegister() {
  // The tip stays open after a failed sign-in, so the button can be pressed again; any other
  // answer hides it in OnHuaweiSignInFinished.
  Window* tip = Create_Window(win_TipUserRegister, "win_TipUserRegister", "Dox_TipForHuaweiLogin1");
  OnClick(tip->Content(), "btn_huawei_login", [this] { Huawei_SignIn(); });
  tip->Show();
}

void ParentZone_V1_Control::Huawei_SignIn() {
  if (!core::TovanixUntil::OnAndroid(GetEngine())) {
    log::Info("account: the store sign-in is there only on the device");
    return;
  }
  // The component may be absent, and then the request ends with a warning in the log and nothing
  // on the page.
  Huawei_CheckOrder* store = huawei_CheckOrder.Get();
  if (!store) {
    log::Warn("account: no store sign-in on this channel");
    return;
  }
  // The answer goes to this call alone.
  Ref<ParentZone_V1_Control> self(this);
  // The answer may come after this control has gone, so it is reached through a reference and not
  // through `this`.
  store->SignInByHuawei([self](const std::string& result) {
    if (ParentZone_V1_Control* zone = self.Get()) zone->OnHuaweiSignInFinished(result);
  });
}

void ParentZone_V1_Control::OnHuaweiSignInFinished(const std::string& msg) {
  // Failure arrives as this fixed text in place of JSON. It ends the matter with nothing saved, so
  // an earlier identity stays.
  if (msg == "signIn failed") return;
  storage::Preferences& prefs = GetEngine().Prefs();
  // Set for any answer but the failure text, before it is known whether the answer can be read.
  prefs.SetInt(GlobalVariable::accountInfo_firstRegister_flag, 1);
  accountInfo_data = ParseJson(msg);
  if (accountInfo_data.is_object()) {
    // A missing key or one that is not a string gives an empty text instead of throwing. From
    // {"DisplayName":"Ana"} the name "Ana" is saved with an empty union id, which Btn_Login treats
    // as no store identity.
    auto text = [&](const char* key) {
      auto it = accountInfo_data.find(key);
      return it != accountInfo_data.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    prefs.SetString(GlobalVariable::accountInfo_save_DisplayName_flag, text("DisplayName"));
    prefs.SetString(GlobalVariable::accountInfo_save_UnionId_flag, text("UnionId"));
    ShowHuaweiUserInfo();
  }
  if (Window* tip = win_TipUserRegister.Get()) tip->Hide();
}

// ---- register

void ParentZone_V1_Control::Init_UserRegsiter(Object* page) {
  // Each opening starts from new content, so nothing typed earlier remains and all handlers below
  // are wired afresh.
  Window* window = Create_Window(win_UserRegister, "win_UserRegister", "Dox_CreateAccount");
  Object* content = window->Content();
  if (!content) return;
  window->Show();
  isValidEmail = isValidPassword = false;
  Ref<Object> pageRef(page);
  Ref<Window> windowRef(window);
  Ref<Object> contentRef(content);

  OnClick(content, "closeButton", [this] { ClearAccountFlags(); });
  Object* checked = Part(content, "Btn_Checked");
  // The tick is the second child of the box, found by position; moving the children in the item
  // would switch the wrong one. It starts hidden to agree with isValidUserTerms.
  Show(checked ? checked->Child(1) : nullptr, false);
  isValidUserTerms = false;
  OnClick(content, "Btn_Checked", [this, contentRef] {
    Object* box = Part(contentRef.Get(), "Btn_Checked");
    Object* tick = box ? box->Child(1) : nullptr;
    if (!tick) return;
    // The tick's own visibility is the state that gets flipped, and the flag is set from it, so
    // the two cannot drift apart.
    bool was = tick->ActiveSelf();
    tick->SetActive(!was);
    isValidUserTerms = !was;
  });
  // Flags are cleared before the change of window because the log-in window uses the same ones.
  OnClick(content, "Btn_Login", [this, pageRef] {
    if (Window* w = win_UserRegister.Get()) {
      ClearAccountFlags();
      w->Hide();
    }
    if (Window* w = win_ChangePassword.Get()) w->Hide();
    Init_UserLogin(pageRef.Get());
  });
  for (const char* link : {"Btn_Privacy", "Btn_KidsPrivacy", "Btn_UserTerms"})
    OnClick(content, link, [this, name = std::string(link)] { GoToPrivacySceneForUserRegsiter(name); });

  // The e-mail: checked when the field is left, the warning cleared as it changes.
  TextInput* email = Input(content, "input_email");
  auto checkEmail =
      WireEmailField(content, "Text_Warn_Email", "不是有效的Email！", "不是有效的Email！", "checked_email");
  OnChanged(email, [contentRef] { SetLabel(Part(contentRef.Get(), "Text_Warn_Email"), ""); });
  Show(Part(content, "checked_email"), false);
  // A field that comes up already filled is checked at once, since it may never gain and lose
  // focus before submit.
  if (email && !email->text.empty()) checkEmail();

  // The password: its five lines and the overall mark.
  auto checkPassword =
      WireNewPassword(content, "Btn_ShowHidePwd", "input_password", "checked_password", &isValidPassword);
  if (!TextIn(content, "input_password").empty()) checkPassword();

  OnClick(content, "Btn_Sumbit", [this, pageRef, windowRef, contentRef] {
    Object* c = contentRef.Get();
    if (!c) return;
    // The rules are tested on what the fields hold now, and those texts are sent.
    std::string mail = TextIn(c, "input_email"), password = TextIn(c, "input_password");
    isValidEmail = rules::Email(mail);
    isValidPassword = rules::Password(password);
    Object* warning = Part(c, "Text_Warn_Email");
    if (!isValidEmail && !mail.empty())
      SetLabel(warning, T("不是有效的Email！", "不是有效的Email！"), font_color_red);
    // No message is given for a bad password; the red rule lines under the field are its
    // explanation. Consent is tested after this, so its reminder appears once the fields are
    // right.
    if (!isValidEmail || !isValidPassword) return;
    if (!isValidUserTerms) {
      SetColour(Part(c, "Text_AgreePrivacy"), font_color_red);
      return;
    }
    Object* submit = Part(c, "Btn_Sumbit");
    // Switched off before the request starts, so a second click cannot send the same registration
    // twice.
    EnableButton(submit, false);
    SetColour(Part(c, "Text_AgreePrivacy"), font_color_black);
    SetLabel(warning, T("注册中...", "註冊中..."), font_color_black);
    // Only the address is lowered. The password must go out exactly as typed.
    std::string lower = Lower(mail);
    Member_BackEnd_Api* api = member_BackEnd_Api.Get();
    if (!api) return;
    // Whether the address has an account decides between logging in and registering.
    auto onLogin = OnLogInAnswer(pageRef, windowRef, contentRef, "Text_Warn_Email",
                                 "Email账号已经存在！请重新输入", "Email賬號已經存在！請重新輸入");
    // First request of two: its answer picks the second. For a known address the member is logged
    // in with the password just typed; otherwise the account is made.
    auto onCheck = ForContent<bool>(
        windowRef, contentRef, [this, pageRef, contentRef, lower, password, onLogin](bool exists) {
          if (exists)
            UserLogin_Action(lower, password, onLogin);
          else
            UserRegister_Action(lower, password, pageRef.Get(), Part(contentRef.Get(), "Text_Warn_Email"));
        });
    GetEngine().StartRoutine(*this, api->CheckEmailExists(lower, onCheck));
  });
}

void ParentZone_V1_Control::UserRegister_Action(const std::string& email, const std::string& password,
                                                Object* page, Object* text_Warn_Email) {
  Member_BackEnd_Api* api = member_BackEnd_Api.Get();
  Window* window = win_UserRegister.Get();
  if (!api || !window) return;
  storage::Preferences& prefs = GetEngine().Prefs();
  Member_BackEnd_Api::UserRegsiterData user;
  // The fallback name is for a missing key only. If the store sign-in saved an empty name, the key
  // exists and the empty name is sent.
  user.user_name = prefs.HasKey(GlobalVariable::accountInfo_save_DisplayName_flag)
                       ? prefs.GetString(GlobalVariable::accountInfo_save_DisplayName_flag, "")
                       : "username";
  user.union_id = prefs.GetString(GlobalVariable::accountInfo_save_UnionId_flag, "");
  user.email = email;
  user.password = password;
  user.channel = Lower(GlobalVariable_Android::AppChannelName());
  user.user_language = Member_BackEnd_Api::SystemLanguageName(GetEngine());
  // The raw pointers passed in are valid during this call but may not be when the answer comes, so
  // references are kept for the handler.
  Ref<Object> pageRef(page), warning(text_Warn_Email);
  Ref<Window> windowRef(window);
  auto onRegistered = ForContent<bool>(
      windowRef, Ref<Object>(window->Content()), [this, pageRef, windowRef, warning](bool done) {
        if (!done) {
          // The submit stays off: the window must be closed.
          SetLabel(warning.Get(), T("注册失败，请联系客服进行处理！", "註冊失敗，請聯繫客服進行處理！"),
                   font_color_red);
          return;
        }
        // Registered and logged in, with or without a store identity.
        ShowLoginedUserPanel(true, pageRef.Get());
        if (Window* w = windowRef.Get()) w->Hide();
        ClearAccountFlags();
      });
  GetEngine().StartRoutine(*this, api->UserRegsiter(std::move(user), onRegistered));
}

// ---- log in

void ParentZone_V1_Control::UserLogin_Action(const std::string& email, const std::string& password,
                                             std::function<void(bool)> done) {
  Member_BackEnd_Api* api = member_BackEnd_Api.Get();
  if (!api) return;
  Member_BackEnd_Api::UserLoginData user;
  user.email = email;
  user.password = password;
  // `done` is run by the request's reply and not by this method, so it has to cope with a window
  // that has closed meanwhile; OnLogInAnswer builds one that does.
  GetEngine().StartRoutine(*this, api->UserLogin(std::move(user), false, std::move(done)));
}

void ParentZone_V1_Control::Init_UserLogin(Object* page) {
  Window* window = Create_Window(winUserLogin, "winUserLogin", "Dox_UserLogin");
  Object* content = window->Content();
  if (!content) return;
  window->Show();
  isValidEmail = isValidPassword = false;
  Ref<Object> pageRef(page), contentRef(content);
  Ref<Window> windowRef(window);
  OnClick(content, "closeButton", [this] { isValidEmail = isValidPassword = false; });
  TextInput* email = Input(content, "input_email");
  // The returned check is not needed here: the submit handler tests the address itself. No tick is
  // named, so only the warning line is used.
  WireEmailField(content, "Text_Warn_Msg", "Email格式地址错误！", "Email格式地址錯誤！");
  OnChanged(email, [contentRef] { SetLabel(Part(contentRef.Get(), "Text_Warn_Msg"), ""); });
  WireToggle(content, "Btn_ShowHidePwd", "input_password");
  OnClick(content, "Btn_Sumbit", [this, pageRef, windowRef, contentRef] {
    Object* c = contentRef.Get();
    Object* message = Part(c, "Text_Warn_Msg");
    SetLabel(message, "");
    std::string mail = TextIn(c, "input_email"), password = TextIn(c, "input_password");
    isValidEmail = rules::Email(mail);
    isValidPassword = rules::Password(password);
    // The rules for a new password apply to logging in too. A text that breaks them is refused
    // here, with the same words as a wrong password, and no request is sent.
    if (!isValidEmail || !isValidPassword) {
      SetLabel(message, T("Email或者密码不正确！请重新输入！", "Email或者密碼不正確！請重新輸入！"),
               font_color_red);
      return;
    }
    SetLabel(message, T("登录中...", "登錄中..."), font_color_black);
    EnableButton(Part(c, "Btn_Sumbit"), false);
    UserLogin_Action(Lower(mail), password,
                     OnLogInAnswer(pageRef, windowRef, contentRef, "Text_Warn_Msg",
                                   "Email或者密码不正确！请重新输入！", "Email或者密碼不正確！請重新輸入！"));
  });
  // The forgotten-password content was prepared with the page, so it is only shown, in whatever
  // state its own handlers left it.
  OnClick(content, "Btn_ForgetPwd", [this, windowRef] {
    if (Window* w = windowRef.Get()) w->Hide();
    if (Window* w = win_ForgetPassword.Get()) w->Show();
  });
}

// ---- log out

void ParentZone_V1_Control::UserLogout_Action(Object* panel) {
  Ref<Object> panelRef(panel);
  OnClick(panel, "btn_logout", [this, panelRef] {
    Member_BackEnd_Api* api = member_BackEnd_Api.Get();
    Object* p = panelRef.Get();
    if (!api || !p) return;
    // A line left by an earlier attempt is removed first, so what shows afterwards belongs to this
    // one.
    Show(Part(MyAccountPage(), "txt_logout_note"), false);
    ShowHideMessageBox(p, true);
    ClearAccountFlags();
    Ref<ParentZone_V1_Control> self(this);
    using Result = Member_BackEnd_Api::LogoutResult;
    GetEngine().StartRoutine(*this, api->UserLogout([self, panelRef](Result result) {
      ParentZone_V1_Control* zone = self.Get();
      Object* p2 = panelRef.Get();
      if (!zone || !p2) return;
      // In both cases the member is signed out, so the shown address is forgotten. After no
      // connection or a server error the session is kept, and the address with it.
      if (result == Result::LoggedOut || result == Result::SessionEnded)
        zone->GetEngine().Prefs().SetString(GlobalVariable::accountInfo_save_Email_flag, "");
      // A normal log-out leaves for the Home scene, so the busy box and the note need no tidying
      // here.
      if (result == Result::LoggedOut) {
        GameUtility::GoToSceneName_NotAddSuffix(zone->GetEngine(), "Home", true);
        return;
      }
      // The busy box goes and a line under the page's buttons says what happened.
      zone->ShowHideMessageBox(p2, false);
      Object* page = zone->MyAccountPage();
      // Must come before the note is shown: ShowLoginedUserPanel may go on to its signed-in
      // branch, which hides the note.
      if (result == Result::SessionEnded) zone->ShowLoginedUserPanel(false, page);
      Object* note = Part(page, "txt_logout_note");
      switch (result) {
        case Result::SessionEnded:
          SetLabel(note, T("登录已失效，已在本机退出登录。", "登錄已失效，已在本機退出登錄。"),
                   font_color_black);
          break;
        case Result::NoConnection:
          SetLabel(note, T("退出登录失败，请检查网络后再试。", "退出登錄失敗，請檢查網絡後再試。"),
                   font_color_red);
          break;
        // LoggedOut has returned above, so what reaches this is ServerError.
        default:
          SetLabel(note,
                   T("退出登录失败，服务器出错，请稍后再试。", "退出登錄失敗，服務器出錯，請稍後再試。"),
                   font_color_red);
          break;
      }
      Show(note, true);
    }));
  });
}

void ParentZone_V1_Control::ShowHideMessageBox(Object* view, bool showFlag) {
  Object* box = Part(view, "message_box");
  if (!box) return;
  Object* text = box->Find("text");
  SetLabel(text, T("系统处理中...", "系統處理中..."));
  if (text) {
    // The fade loops without end (-1), so it must be stopped when the box is hidden, and stopping
    // it before a new one starts keeps two fades from running on the same text.
    GetEngine().Tweening().KillTarget(*text);
    if (showFlag) GetEngine().Tweening().Fade(*text, 0.5f, 1).Loops(-1, LoopType::Yoyo);
  }
  box->SetActive(showFlag);
}

void ParentZone_V1_Control::GoToPrivacySceneForUserRegsiter(const std::string& buttonName) {
  using Policy = GlobalVariable_Android::PolicyType;
  if (buttonName == "Btn_KidsPrivacy") GlobalVariable_Android::policyType = Policy::Children;
  if (buttonName == "Btn_UserTerms") GlobalVariable_Android::policyType = Policy::UserTerms;
  // Anything that is neither of the two privacy buttons opens the user terms, so a new link needs
  // its own case here.
  ShowPolicy(buttonName == "Btn_KidsPrivacy" ? webUrlKidsPrivacy
             : buttonName == "Btn_Privacy"   ? webUrlUserPrivacy
                                             : webUrlUserTerms);
}

// ---- forgotten password

void ParentZone_V1_Control::Init_UserForgotPassword() {
  Window* window = Create_Window(win_ForgetPassword, "win_ForgetPassword", "Dox_ForgetPassword");
  Object* content = window->Content();
  if (!content) return;
  Ref<Object> contentRef(content);
  Ref<Window> windowRef(window);
  // One submit button serves both steps and reads this number: 1 asks for a code to be mailed, 2
  // sends the code with the new password. The number, the visible part and the button's place and
  // title must change together.
  forgetPwdStep = 1;
  ShowCodeStep(content, forgetPwdStep != 1);
  WireEmailField(content, "Text_Warn_Email", "不是有效的Email！", "不是有效的Email！");
  WireNewPassword(content, "Btn_ShowHidePwd", "input_password", "checked_password", &isValidPassword);
  Object* submit = Part(content, "Btn_Sumbit");
  Object* code = Part(content, "input_code");
  Object* pos2 = Part(content, "bg_pos2");
  // Both places for the submit button are worked out once, before it is moved. In step 1 it takes
  // the height of the code field, whose position counts from its parent, so the parent's height is
  // added: a field at 40 in a parent at -100 gives -60. In step 2 it takes the height of bg_pos2.
  // The horizontal place stays, and a missing part leaves the button's own height.
  glm::vec2 step1 = submit ? submit->LocalPosition() : glm::vec2{};
  glm::vec2 step2 = step1;
  if (submit && code)
    step1.y = code->LocalPosition().y + (code->Parent() ? code->Parent()->LocalPosition().y : 0);
  if (submit && pos2) step2.y = pos2->LocalPosition().y;
  auto toStep = [contentRef, step1, step2](int step) {
    Object* s = Part(contentRef.Get(), "Btn_Sumbit");
    if (!s) return;
    SetLabel(s->Find("title"), step == 1 ? T("获取邮件验证码", "獲取郵件驗證碼") : T("提交", "提交"));
    s->SetLocalPosition(step == 1 ? step1 : step2);
  };
  toStep(forgetPwdStep);

  OnClick(content, "Btn_Sumbit", [this, contentRef, windowRef, toStep] {
    Object* c = contentRef.Get();
    Member_BackEnd_Api* api = member_BackEnd_Api.Get();
    if (!c || !api) return;
    // The rules are tested on the texts the fields hold now.
    std::string mail = TextIn(c, "input_email");
    isValidEmail = rules::Email(mail);
    std::string lower = Lower(mail);
    if (forgetPwdStep == 1) {
      if (!isValidEmail) {
        if (!mail.empty())
          SetLabel(Part(c, "Text_Warn_Email"), T("不是有效的Email！", "不是有效的Email！"), font_color_red);
        return;
      }
      SetLabel(Part(c, "Text_Warn_Email"), T("邮件验证码发送中，请稍等…", "郵件驗證碼發送中，請稍等…"),
               font_color_black);
      EnableButton(Part(c, "Btn_Sumbit"), false);
      auto onCode = ForContent<std::string>(
          windowRef, contentRef, [this, contentRef, toStep](const std::string& message) {
            Object* c2 = contentRef.Get();
            SetLabel(Part(c2, "Text_Warn_Email"), "", font_color_red);
            // The outcome is known only by the server's exact wording. Any other message counts as
            // failure and keeps step 1.
            if (message == "Reset code sent to email") {
              SetLabel(Part(c2, "Text_Warn_Code"),
                       T("验证码已发送到您的邮箱，如果没有收到，请检查一下您的邮件垃圾箱，谢谢",
                         "驗證碼已發送到您的郵箱，如果沒有收到，請檢查一下您的郵件垃圾箱，謝謝"),
                       font_color_black);
              forgetPwdStep = 2;
              // Locked from here on, since the second step sends this field's text along with the
              // code.
              LockInput(Input(c2, "input_email"), true);
              ShowCodeStep(c2, true);
              toStep(2);
            } else {
              forgetPwdStep = 1;
              // One known refusal gets its own wording; other messages are shown as the server
              // wrote them, and a lost connection in the chosen script.
              SetLabel(Part(c2, "Text_Warn_Email"),
                       message == "email is error" ? T("email账号不存在, 请重新注册会员账号！",
                                                       "email賬號不存在, 請重新註冊會員賬號！")
                                                   : Shown(message),
                       font_color_red);
            }
            EnableButton(Part(c2, "Btn_Sumbit"), true);
          });
      GetEngine().StartRoutine(*this, api->GetPwdResetCode(lower, onCode));
      return;
    }
    std::string codeText = TextIn(c, "input_code"), password = TextIn(c, "input_password");
    isValidPassword = rules::Password(password);
    // Accepts a code of 1 to 20 UTF-16 units. Capping leaves "123456" unchanged, so the length is
    // 6; a text of 25 digits is cut to 20, the sizes differ and the length becomes 0, which is
    // refused below just like an empty field. Only whether it is zero matters.
    size_t codeLength = CapUtf16(codeText, 20).size() == codeText.size() ? codeText.size() : 0;
    if (!isValidEmail || codeLength == 0 || !isValidPassword) return;
    auto onReset = ForContent<std::string>(
        windowRef, contentRef, [this, contentRef, windowRef](const std::string& message) {
          Object* c2 = contentRef.Get();
          SetLabel(Part(c2, "Text_Warn_Email"), "");
          SetLabel(Part(c2, "Text_Warn_Code"), "");
          forgetPwdStep = 2;
          if (message == "Password changed successfully") {
            // The code part is hidden on success, so the good news goes to the line by the
            // address.
            ShowCodeStep(c2, false);
            SetLabel(Part(c2, "Text_Warn_Email"),
                     T("密码修改完成, 请重新登录账号，谢谢！", "密碼修改完成, 請重新登錄賬號，謝謝！"),
                     font_color_green);
            GetEngine().StartRoutine(*this, DelayCloseWin(windowRef, 2));
          } else {
            // The server's words are not shown in this step. Three known messages have their own
            // text, and all others, a lost connection included, get the general one.
            std::string shown = message == "Validator data is error" ? T("提交数据有错误", "提交數據有錯誤")
                                : message == "Invalid reset code" ? T("无效的验证码", "無效的驗證碼")
                                : message == "Reset code has expired"
                                    ? T("验证码已过期，请关闭窗口，重新获取验证码",
                                        "驗證碼已過期，請關閉窗口，重新獲取驗證碼")
                                    : T("有错误发生，请联系客服处理", "有錯誤發生，請聯繫客服處理");
            SetLabel(Part(c2, "Text_Warn_Code"), shown, font_color_red);
          }
          EnableButton(Part(c2, "Btn_Sumbit"), true);
        });
    GetEngine().StartRoutine(*this, api->VerifyPwdCode(lower, codeText, password, onReset));
  });

  // This content is not made anew on each opening, so closing must undo by hand whatever the two
  // steps changed: step number, button place, texts, lock, mask, ticks, colours and the submit
  // button. Anything new that a step changes has to be put back here as well.
  OnClick(content, "closeButton", [this, contentRef, toStep] {
    Object* c = contentRef.Get();
    isValidEmail = isValidPassword = false;
    ShowCodeStep(c, false);
    forgetPwdStep = 1;
    toStep(1);
    for (const char* field : {"input_email", "input_code", "input_password"}) ClearInput(c, field);
    SetLabel(Part(c, "Text_Warn_Email"), "", font_color_red);
    SetLabel(Part(c, "Text_Warn_Code"), "", font_color_red);
    LockInput(Input(c, "input_email"), false);
    MaskPassword(c, "Btn_ShowHidePwd", "input_password");
    Show(Part(c, "checked_password"), false);
    ResetRuleLines(c);
    EnableButton(Part(c, "Btn_Sumbit"), true);
  });
}

// ---- change password

void ParentZone_V1_Control::UserChangePwd_Action(const std::string& old_pwd, const std::string& new_pwd,
                                                 std::function<void(std::string)> done) {
  // Like logging in, this just starts the routine; the outcome reaches `done` as the server's
  // message, or as the client's no-connection text.
  if (Member_BackEnd_Api* api = member_BackEnd_Api.Get())
    GetEngine().StartRoutine(*this, api->UserChangePwd(old_pwd, new_pwd, std::move(done)));
}

// Wires new content without showing it. It runs once with the page and again from DelayCloseWin
// after each successful change.
void ParentZone_V1_Control::Init_UserChangePassword(Object* page) {
  Window* window = Create_Window(win_ChangePassword, "win_ChangePassword", "Dox_ChangePassword");
  Object* content = window->Content();
  if (!content) return;
  Ref<Object> pageRef(page), contentRef(content);
  Ref<Window> windowRef(window);
  WireToggle(content, "Btn_ShowHideOldPwd", "input_old_pwd");
  // The old password gets just an eye button, while the new one also gets the rule lines. No flag
  // is passed, so the submit handler tests both texts itself.
  WireNewPassword(content, "Btn_ShowHideNewPwd", "input_new_pwd", "checked_new_pwd", nullptr);
  OnClick(content, "Btn_Sumbit", [this, pageRef, windowRef, contentRef] {
    Object* c = contentRef.Get();
    Object* warnOld = Part(c, "Text_Warn_OldPwd");
    Object* warnNew = Part(c, "Text_Warn_NewPwd");
    SetLabel(warnOld, "", font_color_red);
    SetLabel(warnNew, "", font_color_red);
    std::string old = TextIn(c, "input_old_pwd"), next = TextIn(c, "input_new_pwd");
    bool validNew = rules::Password(next), validOld = rules::Password(old);
    // Empty fields stop the request too, but without a message.
    if (!validNew && !next.empty())
      SetLabel(warnNew, T("修改密码格式不正确！请重新输入！", "修改密碼格式不正確！請重新輸入！"),
               font_color_red);
    if (!validOld && !old.empty())
      SetLabel(warnOld, T("当面密码格有错误！请重新输入！", "當面密碼格有錯誤！請重新輸入！"),
               font_color_red);
    // Tested after the format messages, so this one replaces whatever was written beside the new
    // password, and equal passwords stop here even when both are well formed.
    if (!old.empty() && old == next) {
      SetLabel(warnNew, T("当前密码与修改密码一样，请重新输入！", "當前密碼與修改密碼一樣，請重新輸入！"),
               font_color_red);
      return;
    }
    if (!validNew || !validOld) return;
    SetLabel(warnOld, "", font_color_black);
    SetLabel(warnNew, T("修改中...", "修改中..."), font_color_black);
    EnableButton(Part(c, "Btn_Sumbit"), false);
    UserChangePwd_Action(
        old, next,
        ForContent<std::string>(
            windowRef, contentRef, [this, pageRef, windowRef, contentRef](const std::string& message) {
              Object* c2 = contentRef.Get();
              Object* w = Part(c2, "Text_Warn_NewPwd");
              // Compared exactly, and with a small "p", unlike the forgotten-password answer
              // "Password changed successfully". The two texts must not be merged into one
              // constant.
              if (message == "password changed successfully") {
                SetLabel(w, T("密码修改成功！", "密碼修改成功！"), font_color_green);
                ShowLoginedUserPanel(true, pageRef.Get());
                // The submit stays off on success: the window closes after two seconds and
                // DelayCloseWin then builds new content with a working button.
                GetEngine().StartRoutine(*this, DelayCloseWin(windowRef, 2));
                return;
              }
              std::string shown =
                  message == "both password is same"
                      ? T("当前密码与修改密码一样，请重新输入！", "當前密碼與修改密碼一樣，請重新輸入！")
                  : message == "current password is incorrect"
                      ? T("当前密码有错误，请重新输入！", "當前密碼有錯誤，請重新輸入！")
                      : Shown(message);
              SetLabel(w, shown, font_color_red);
              EnableButton(Part(c2, "Btn_Sumbit"), true);
            }));
  });
  // Clears both passwords and masks the fields again, so that text typed before closing is not
  // there at the next opening.
  OnClick(content, "closeButton", [contentRef] {
    Object* c = contentRef.Get();
    SetLabel(Part(c, "Text_Warn_OldPwd"), "");
    SetLabel(Part(c, "Text_Warn_NewPwd"), "");
    ClearInput(c, "input_old_pwd");
    ClearInput(c, "input_new_pwd");
    MaskPassword(c, "Btn_ShowHideOldPwd", "input_old_pwd");
    MaskPassword(c, "Btn_ShowHideNewPwd", "input_new_pwd");
    Show(Part(c, "checked_new_pwd"), false);
    ResetRuleLines(c);
  });
}

// Leaves the success message readable for `delay` seconds before the window goes. The reference is
// taken by value because the routine outlives the handler that started it.
Routine ParentZone_V1_Control::DelayCloseWin(Ref<Window> win, float delay) {
  co_await Seconds(delay);
  Window* window = win.Get();
  // The window may have been destroyed during the wait, so it is looked up only afterwards.
  if (!window) co_return;
  window->Hide();
  // The change-password window gets new content after hiding, which empties its fields and wires
  // them again. Other windows passed here are just hidden.
  if (window == win_ChangePassword.Get()) Init_UserChangePassword(MyAccountPage());
}

}  // namespace wg::parents
