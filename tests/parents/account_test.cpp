// The member account played by touches and typing: against the account service on the loopback (the road from
// the store sign-in to a reset password, and wrong input), and against a loopback server that answers badly,
// late or not at all. Afterwards no file of the data folder and no log line holds a password or a token.
#include <fcntl.h>
#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <regex>
#include <sstream>
#include <thread>

#include "core/bridges.h"
#include "engine/host/host.h"
#include "engine/render/label.h"
#include "engine/storage/preferences.h"
#include "engine/storage/secrets.h"
#include "engine/ui/text_input.h"
#include "parents/account.h"
#include "parents/account_rules.h"
#include "parents_play.h"
#include "stand_in.h"

namespace wg::test {
namespace {

namespace fs = std::filesystem;
using core::GlobalVariable;
using parents::Member_BackEnd_Api;

// A server on the loopback with the stand-in's certificate that answers every call the same bad way.
class BadServer {
 public:
  enum class Kind { ServerError, NotJson, MissingField, Silent, Recorder, Redirect };
  // `redirectTo`: the address that a Redirect server sends every call on to, path and all.
  BadServer(const StandIn& certs, Kind kind, std::string redirectTo = "")
      : server_(certs.Cert().c_str(), certs.Key().c_str()) {
    auto answer = [this, kind, redirectTo](const httplib::Request& request, httplib::Response& response) {
      switch (kind) {
        case Kind::Redirect:
          response.set_redirect(redirectTo + request.path, 307);
          break;
        case Kind::Recorder: {
          // Answers as the service would, and keeps what each call sent.
          std::lock_guard<std::mutex> hold(lock_);
          calls.push_back({request.method + " " + request.path, request.body,
                           request.get_header_value("Authorization"),
                           request.get_header_value("Content-Type")});
          std::string reply =
              request.path == "/store/auth/token"
                  ? R"({"access_token": "tok-recorded", "email": "PARENT@example.org", "token_id": "id-1"})"
              : request.path == "/store/customers"       ? R"({"customer": {"email": "parent@example.org"}})"
              : request.path.starts_with("/store/auth/") ? R"({"exists": false})"
              : request.path == "/store/logout/"         ? R"({"message": "Successfully logged out"})"
                                                         : R"({"message": "Reset code sent to email"})";
          response.set_content(reply, "application/json");
          break;
        }
        case Kind::ServerError:
          response.status = 500;
          response.set_content("<html>Internal Server Error</html>", "text/html");
          break;
        case Kind::NotJson:
          response.set_content("Welcome to our service!", "text/plain");
          break;
        case Kind::MissingField:
          response.set_content("{\"detail\": \"ok\"}", "application/json");
          break;
        case Kind::Silent:
          std::this_thread::sleep_for(std::chrono::milliseconds(2500));
          response.set_content("{\"message\": \"Successfully logged out\"}", "application/json");
          break;
      }
    };
    server_.Get(".*", answer);
    server_.Post(".*", answer);
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~BadServer() {
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_); }
  struct Call {
    std::string what, body, authorization, contentType;
  };
  std::vector<Call> Calls() {
    std::lock_guard<std::mutex> hold(lock_);
    return calls;
  }

 private:
  std::mutex lock_;
  std::vector<Call> calls;
  httplib::SSLServer server_;
  int port_ = 0;
  std::thread thread_;
};

constexpr const char* kEmail = "Parent@Example.org";
constexpr const char* kLowerEmail = "parent@example.org";

class Account : public ParentsPlay {
 protected:
  void SetUp() override {
    server_ = std::make_unique<StandIn>(run_.DataDir().string() + "-server");
    ASSERT_FALSE(server_->Url().empty());
  }
  void TearDown() override {
    run_.Stop();
    server_.reset();
    fs::remove_all(run_.DataDir().string() + "-server");
  }

  // A run of the app on the same data folder, talking to `url` (the stand-in unless given), trusting the
  // stand-in's certificate unless told not to.
  void Start(const std::string& scene, std::string url = "", bool trusted = true, bool verbose = false,
             const std::function<void(app::Options&, Engine*)>& tweak = {}) {
    app::Options options = run_.Options(scene);
    options.accountUrl = url.empty() ? server_->Url() : url;
    if (trusted) options.caFile = server_->Cert();
    options.verbose = verbose;
    if (tweak) tweak(options, nullptr);
    run_.Start(options, [&](Engine& engine) {
      if (tweak) tweak(options, &engine);
    });
    Do("wait 0.5");
  }

  Member_BackEnd_Api* Api() { return GetEngine().Current()->FindComponent<Member_BackEnd_Api>(); }

  // Waits (game time, and the wall clock while a request runs) until `done` holds.
  bool WaitFor(const std::function<bool()>& done, double seconds = 20) {
    for (double t = 0; t < seconds; t += 0.2) {
      if (done()) return true;
      Do("wait 0.2");
    }
    return done();
  }
  bool WaitForText(const std::string& name, const std::string& text, double seconds = 20) {
    return WaitFor([&] { return TextOf(name) == text; }, seconds);
  }

  void Fill(const std::string& field, const std::string& text) {
    Tap(field);
    Do("type " + text);
  }

  // The store sign-in through its tip, answered in the host's dialog.
  void SignInToTheStore() {
    ASSERT_TRUE(Touchable("btn_huawei_login"));
    Tap("btn_huawei_login");
    Do("press 登录");
    Do("wait 0.3");
  }
  void OpenRegister() {
    Tap("Btn_Login");
    ASSERT_TRUE(Shown("win_UserRegister/Content"));
  }
  void OpenLogin() {
    OpenRegister();
    Tap("Btn_Login");  // the register window's own link
    ASSERT_TRUE(Shown("winUserLogin/Content"));
  }
  void Register(const std::string& email, const std::string& password, bool tick = true) {
    OpenRegister();
    Fill("input_email", email);
    Fill("input_password", password);
    if (tick) Tap("Btn_Checked");
    Tap("Btn_Sumbit");
  }
  void LogIn(const std::string& email, const std::string& password) {
    OpenLogin();
    Fill("input_email", email);
    Fill("input_password", password);
    Tap("Btn_Sumbit");
  }
  bool SignedIn() { return Shown("Page_MyAccount/Panel_AccountCenter"); }
  // A member made and signed in through the windows, from a fresh data folder.
  void SignedInMember(const std::string& password) {
    Start("ParentZone_V1");
    SignInToTheStore();
    Register(kEmail, password);
    ASSERT_TRUE(WaitFor([&] { return SignedIn(); }));
  }
  // The shown object of that name (the last one made, as taps find them).
  Object* Named(const std::string& name) {
    Object* found = nullptr;
    GetEngine().Current()->ForEach([&](Object& o) {
      if (o.Active() && o.Name() == name) found = &o;
    });
    return found;
  }
  std::string Colour(const std::string& name) {
    Object* o = Named(name);
    Label* label = o ? o->Get<Label>() : nullptr;
    if (!label) return "";
    char hex[8];
    auto byte = [](float v) { return int(v * 255 + 0.5f); };
    std::snprintf(hex, sizeof hex, "#%02x%02x%02x", byte(label->color.r), byte(label->color.g),
                  byte(label->color.b));
    return hex;
  }

  std::unique_ptr<StandIn> server_;
};

TEST(AccountRules, EmailAndPasswordRulesOnWholeTexts) {
  using parents::rules::Email;
  using parents::rules::Holds;
  using parents::rules::Line;
  using parents::rules::Password;
  struct Case {
    const char* text;
    bool valid;
  };
  for (const Case& c : std::initializer_list<Case>{{"parent@example.org", true},
                                                   {"a.b-c_d@mail.example.co", true},
                                                   {"家长@例子.com", true},
                                                   {"parent@example", false},
                                                   {"parent@example.o", false},
                                                   {"parent@example.abcdefgh", false},
                                                   {"par..ent@example.org", false},
                                                   {"parent@@example.org", false},
                                                   {"par ent@example.org", false},
                                                   {" parent@example.org", false},
                                                   {"parent@example.org ", false},
                                                   {"parent@例子.中国", false}})
    EXPECT_EQ(Email(c.text), c.valid) << c.text;
  for (const Case& c :
       std::initializer_list<Case>{{"Garden2024", true},
                                   {"aB345678", true},
                                   {"Garden2024Garden2024", true},
                                   {"Garden2024Garden20245", false},  // 21 characters
                                   {"garden2024", false},
                                   {"GARDEN2024", false},
                                   {"GardenGarden", false},
                                   {"Garden 2024", false},
                                   {"Garden2024!", false},
                                   {"Gardén2024", false},
                                   {"Garden٢٠٢٤", true},  // any decimal digit counts as a digit
                                   {"Ab1", false}})
    EXPECT_EQ(Password(c.text), c.valid) << c.text;
  // The lines shown under the field tell which part fails.
  EXPECT_FALSE(Holds(Line::Length, "Garden2024Garden20245"));
  EXPECT_TRUE(Holds(Line::LowerLetter, "Garden2024Garden20245"));
  EXPECT_FALSE(Holds(Line::UpperLetter, "garden24"));
  EXPECT_TRUE(Holds(Line::Number, "Garden٢"));
  EXPECT_FALSE(Holds(Line::Symbols, "Garden٢"));
  EXPECT_FALSE(Holds(Line::Symbols, "Garden2024!"));
  EXPECT_FALSE(Holds(Line::Length, "😀😀😀😀😀😀😀😀😀😀😀"));  // 22 UTF-16 units
}

TEST(AccountSecrets, SealedValuesOpenOnlyWithTheirKeyAndName) {
  fs::path dir = fs::temp_directory_path() / ("wg-secrets-" + std::to_string(getpid()));
  fs::remove_all(dir);
  storage::SecretStore store(dir / "secrets.json", dir / "secret.key");
  store.Set("userAccount_AccessToken", "tok-0123456789abcdef");
  EXPECT_EQ(store.Get("userAccount_AccessToken"), "tok-0123456789abcdef");
  EXPECT_EQ(ReadAll(dir / "secrets.json").find("tok-0123456789abcdef"), std::string::npos);
  EXPECT_EQ(fs::status(dir / "secret.key").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // A sealed value copied under another name does not open.
  std::string sealed = ReadAll(dir / "secrets.json");
  std::ofstream(dir / "secrets.json")
      << std::regex_replace(sealed, std::regex("userAccount_AccessToken"), "userAccount_Other");
  EXPECT_EQ(store.Get("userAccount_Other"), "");
  // Without its key nothing opens, and a new key starts over.
  store.Set("userAccount_AccessToken", "tok-0123456789abcdef");
  fs::remove(dir / "secret.key");
  EXPECT_EQ(store.Get("userAccount_AccessToken"), "");
  store.Set("userAccount_AccessToken", "");
  EXPECT_FALSE(store.Has("userAccount_AccessToken"));
  fs::remove_all(dir);
}

TEST_F(Account, RoadFromTheStoreSignInToAResetPasswordLeavesNoSecretInTheClear) {
  std::vector<std::string> passwords = {"Garden2024", "Garden2025", "Garden2026"};
  std::vector<std::string> tokens;
  testing::internal::CaptureStderr();
  // The first visit shows the tip; the sample store identity signs in.
  Start("ParentZone_V1", "", true, true);
  ASSERT_TRUE(Shown("win_TipUserRegister/Content"));
  SignInToTheStore();
  EXPECT_FALSE(Shown("win_TipUserRegister/Content"));
  EXPECT_EQ(TextOf("Btn_Regsiter/title"), parents::Tovanix_Huawei::kSampleName);
  EXPECT_FALSE(Touchable("Btn_Regsiter"));
  EXPECT_EQ(Pref(GlobalVariable::accountInfo_firstRegister_flag), 1);

  // Register: a new address is registered and then logged in.
  Register(kEmail, passwords[0]);
  ASSERT_TRUE(WaitFor([&] { return SignedIn(); })) << TextOf("Text_Warn_Email");
  EXPECT_FALSE(Shown("win_UserRegister/Content"));
  EXPECT_EQ(TextOf("txt_useremail"), kLowerEmail);
  EXPECT_EQ(TextOf("txt_huawei_user"), parents::Tovanix_Huawei::kSampleName);
  tokens.push_back(Api()->LoadAccessToken());
  ASSERT_EQ(tokens.back().size(), 64u);

  // A restart: still logged in, and the tip is not shown again.
  Start("ParentZone_V1", "", true, true);
  EXPECT_FALSE(Shown("win_TipUserRegister/Content"));
  EXPECT_TRUE(SignedIn());
  EXPECT_EQ(TextOf("txt_useremail"), kLowerEmail);

  // Change the password; the window closes itself and opens empty again.
  Tap("Btn_ResetPwd");
  Fill("input_old_pwd", passwords[0]);
  Fill("input_new_pwd", passwords[1]);
  Tap("Btn_Sumbit");
  ASSERT_TRUE(WaitForText("Text_Warn_NewPwd", "密码修改成功！"));
  EXPECT_EQ(Colour("Text_Warn_NewPwd"), "#6fca2c");
  EXPECT_TRUE(SignedIn());
  Do("wait 2.2");
  EXPECT_FALSE(Shown("win_ChangePassword/Content"));
  Tap("Btn_ResetPwd");
  EXPECT_EQ(TextOf("input_old_pwd/Text"), "当前密码");
  Tap("closeButton");

  // Log out: home, the e-mail forgotten, the token gone.
  Tap("btn_logout");
  ASSERT_TRUE(WaitFor([&] { return Scene() == "Home"; }));
  EXPECT_EQ(Pref(GlobalVariable::accountInfo_save_Email_flag), "");

  // Forgotten password: a code by mail, then a new password with it.
  Start("ParentZone_V1", "", true, true);
  EXPECT_FALSE(SignedIn());
  EXPECT_EQ(Api()->LoadAccessToken(), "");
  OpenLogin();
  Tap("Btn_ForgetPwd");
  ASSERT_TRUE(Shown("win_ForgetPassword/Content"));
  EXPECT_EQ(TextOf("win_ForgetPassword/Content/Panel/Btn_Sumbit/title"), "获取邮件验证码");
  Fill("input_email", kEmail);
  Tap("Btn_Sumbit");
  ASSERT_TRUE(
      WaitForText("Text_Warn_Code", "验证码已发送到您的邮箱，如果没有收到，请检查一下您的邮件垃圾箱，谢谢"));
  EXPECT_EQ(TextOf("win_ForgetPassword/Content/Panel/Btn_Sumbit/title"), "提交");
  std::string code = server_->LatestCode();
  ASSERT_EQ(code.size(), 6u);
  Fill("input_code", code);
  Fill("input_password", passwords[2]);
  Tap("Btn_Sumbit");
  ASSERT_TRUE(WaitForText("Text_Warn_Email", "密码修改完成, 请重新登录账号，谢谢！"));
  Do("wait 2.2");
  EXPECT_FALSE(Shown("win_ForgetPassword/Content"));

  // The old password no longer opens the account; the new one does.
  LogIn(kEmail, passwords[1]);
  ASSERT_TRUE(WaitForText("Text_Warn_Msg", "Email或者密码不正确！请重新输入！"));
  Tap("closeButton");
  LogIn(kEmail, passwords[2]);
  ASSERT_TRUE(WaitFor([&] { return SignedIn(); })) << TextOf("Text_Warn_Msg");
  tokens.push_back(Api()->LoadAccessToken());
  Start("Home", "", true, true);
  run_.Stop();
  std::string log = testing::internal::GetCapturedStderr();

  EXPECT_NE(log.find("account: log in -> done"), std::string::npos) << "the verbose log was not captured";
  std::vector<std::string> secrets = passwords;
  secrets.insert(secrets.end(), tokens.begin(), tokens.end());
  secrets.push_back(code);
  for (const std::string& secret : secrets) {
    ASSERT_FALSE(secret.empty());
    EXPECT_EQ(log.find(secret), std::string::npos) << "the log holds " << secret;
    for (const auto& entry : fs::recursive_directory_iterator(run_.DataDir()))
      if (entry.is_regular_file()) {
        EXPECT_EQ(ReadAll(entry.path()).find(secret), std::string::npos)
            << entry.path() << " holds " << secret;
      }
  }
}

// ESC, BEL, DEL and the C1 controls a keyboard or a paste may send never reach a field, shown or sent.
TEST_F(Account, ControlCharactersTypedIntoAFieldAreDropped) {
  Start("ParentZone_V1");
  SignInToTheStore();
  OpenRegister();
  Fill("input_email",
       "Pa\x1b"
       "rent\a@Exam\x7fple.org\xc2\x9b\t");
  Object* field = Named("input_email");
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->Get<TextInput>()->text, kEmail);
  EXPECT_EQ(TextOf("input_email/Text"), kEmail);
  Do("type \xe5\xae\xb6\x08");  // a character of more than one byte stays whole
  EXPECT_EQ(field->Get<TextInput>()->text, std::string(kEmail) + "\xe5\xae\xb6");
  Do("type \xc2\xa0");  // U+00A0 is no control character
  EXPECT_EQ(field->Get<TextInput>()->text, std::string(kEmail) + "\xe5\xae\xb6\xc2\xa0");
  for (int i = 0; i < 3; ++i) GetEngine().Touch().KeyDown(Key::Backspace);
  Do("wait 0.1");
  EXPECT_EQ(field->Get<TextInput>()->text, "Parent@Example.or");
  Do("type g");
  Fill("input_password",
       "Gar\x1b"
       "den2024\x7f");
  Tap("Btn_Checked");
  Tap("Btn_Sumbit");
  ASSERT_TRUE(WaitFor([&] { return SignedIn(); })) << TextOf("Text_Warn_Email");
  EXPECT_EQ(TextOf("txt_useremail"), kLowerEmail);
}

TEST_F(Account, WrongInputAndTheServicesRefusalsShowTheirMessages) {
  SignedInMember("Garden2024");
  struct Case {
    const char* what;
    std::function<void()> play;
    const char* field;
    const char* shown;
  };
  std::vector<Case> cases = {
      {"same password twice",
       [&] {
         Tap("Btn_ResetPwd"), Fill("input_old_pwd", "Garden2024"), Fill("input_new_pwd", "Garden2024"),
             Tap("Btn_Sumbit");
       },
       "Text_Warn_NewPwd", "当前密码与修改密码一样，请重新输入！"},
      {"new password breaks the rules",
       [&] {
         Tap("Btn_ResetPwd"), Fill("input_old_pwd", "Garden2024"), Fill("input_new_pwd", "garden2025"),
             Tap("Btn_Sumbit");
       },
       "Text_Warn_NewPwd", "修改密码格式不正确！请重新输入！"},
      {"wrong current password",
       [&] {
         Tap("Btn_ResetPwd"), Fill("input_old_pwd", "Garden2099"), Fill("input_new_pwd", "Garden2025"),
             Tap("Btn_Sumbit");
       },
       "Text_Warn_NewPwd", "当前密码有错误，请重新输入！"},
  };
  for (Case& c : cases) {
    c.play();
    EXPECT_TRUE(WaitForText(c.field, c.shown)) << c.what << ": " << TextOf(c.field);
    EXPECT_EQ(Colour(c.field), "#990000") << c.what;
    EXPECT_TRUE(Touchable("Btn_Sumbit")) << c.what;
    Tap("closeButton");
  }

  // Signed out, the other windows.
  Tap("btn_logout");
  ASSERT_TRUE(WaitFor([&] { return Scene() == "Home"; }));
  Start("ParentZone_V1");
  cases = {
      {"log in with an address that is not one", [&] { LogIn("parent@example", "Garden2024"); },
       "Text_Warn_Msg", "Email或者密码不正确！请重新输入！"},
      {"log in with a wrong password", [&] { LogIn(kEmail, "Garden2099"); }, "Text_Warn_Msg",
       "Email或者密码不正确！请重新输入！"},
      {"register a taken address with a wrong password", [&] { Register(kEmail, "Garden2099"); },
       "Text_Warn_Email", "Email账号已经存在！请重新输入"},
      {"register an address that is not one", [&] { Register("parent@", "Garden2024"); }, "Text_Warn_Email",
       "不是有效的Email！"},
      {"reset for an address without account",
       [&] {
         OpenLogin(), Tap("Btn_ForgetPwd"), Fill("input_email", "nobody@example.org"), Tap("Btn_Sumbit");
       },
       "Text_Warn_Email", "email账号不存在, 请重新注册会员账号！"},
  };
  for (Case& c : cases) {
    c.play();
    EXPECT_TRUE(WaitForText(c.field, c.shown)) << c.what << ": " << TextOf(c.field);
    EXPECT_TRUE(Touchable("Btn_Sumbit")) << c.what;
    Tap("closeButton");
  }
  EXPECT_FALSE(SignedIn());

  // Terms not ticked: nothing is sent and the agreement turns red.
  Register("new@example.org", "Garden2024", false);
  Do("wait 1");
  EXPECT_EQ(Colour("Text_AgreePrivacy"), "#990000");
  EXPECT_EQ(TextOf("Text_Warn_Email"), "");
  Tap("closeButton");

  // A wrong code keeps the second step; the e-mail cannot be changed until the window is closed.
  OpenLogin();
  Tap("Btn_ForgetPwd");
  Fill("input_email", kEmail);
  Tap("Btn_Sumbit");
  ASSERT_TRUE(WaitFor([&] { return Shown("Group_Pwd"); }));
  EXPECT_FALSE(Touchable("input_email"));
  std::string code = server_->LatestCode();
  Fill("input_code", code == "000000" ? "111111" : "000000");
  Fill("input_password", "Garden2026");
  Tap("Btn_Sumbit");
  EXPECT_TRUE(WaitForText("Text_Warn_Code", "无效的验证码"));
  EXPECT_TRUE(Shown("Group_Pwd"));
  Tap("closeButton");
  OpenLogin();
  Tap("Btn_ForgetPwd");
  EXPECT_FALSE(Shown("Group_Pwd"));
  EXPECT_TRUE(Touchable("input_email"));
  EXPECT_EQ(TextOf("win_ForgetPassword/Content/Panel/Btn_Sumbit/title"), "获取邮件验证码");
}

// What each call shows when the answer is bad or missing.
TEST_F(Account, FailedRequestsShowTheirMessagesAndNothingHangs) {
  SignedInMember("Garden2024");
  using Kind = BadServer::Kind;
  const char* network = "退出登录失败，请检查网络后再试。";
  const char* server = "退出登录失败，服务器出错，请稍后再试。";
  struct Case {
    const char* what;
    std::optional<Kind> kind;  // none: the stand-in, untrusted
    const char* logoutSays;
  } cases[] = {{"server error", Kind::ServerError, server},
               {"not JSON", Kind::NotJson, server},
               {"a needed field missing", Kind::MissingField, server},
               {"no answer in time", Kind::Silent, network},
               {"untrusted certificate", std::nullopt, network}};
  for (const Case& c : cases) {
    std::unique_ptr<BadServer> bad;
    if (c.kind) bad = std::make_unique<BadServer>(*server_, *c.kind);
    Start("ParentZone_V1", bad ? bad->Url() : "", c.kind.has_value());
    Api()->timeoutSeconds = 1;
    ASSERT_TRUE(SignedIn()) << c.what;
    // The change of password says the network failed, and the window can try again.
    Tap("Btn_ResetPwd");
    Fill("input_old_pwd", "Garden2024");
    Fill("input_new_pwd", "Garden2025");
    Tap("Btn_Sumbit");
    EXPECT_TRUE(WaitForText("Text_Warn_NewPwd", "网络连接失败！", 10))
        << c.what << ": " << TextOf("Text_Warn_NewPwd");
    EXPECT_TRUE(Touchable("Btn_Sumbit")) << c.what;
    Tap("closeButton");
    // A failed logout takes its busy box away and keeps the member signed in.
    Tap("btn_logout");
    if (c.kind == Kind::Silent) {
      EXPECT_TRUE(Shown("message_box")) << c.what;
    }
    EXPECT_TRUE(WaitFor([&] { return !Shown("message_box"); }, 10)) << c.what;
    EXPECT_EQ(TextOf("txt_logout_note"), c.logoutSays) << c.what;
    EXPECT_TRUE(SignedIn()) << c.what;
    EXPECT_FALSE(Api()->LoadAccessToken().empty()) << c.what;
    EXPECT_EQ(Scene(), "ParentZone_V1") << c.what;
  }
  // Without a network the address counts as taken, so registering tries to log in and says so.
  BadServer silent(*server_, Kind::Silent);
  Api()->SaveAccessToken("", "");
  Start("ParentZone_V1", silent.Url());
  Api()->timeoutSeconds = 1;
  Register("new@example.org", "Garden2024");
  EXPECT_TRUE(WaitForText("Text_Warn_Email", "Email账号已经存在！请重新输入", 10))
      << TextOf("Text_Warn_Email");
  Tap("closeButton");
  OpenLogin();
  Tap("Btn_ForgetPwd");
  Fill("input_email", kEmail);
  Tap("Btn_Sumbit");
  EXPECT_TRUE(WaitForText("Text_Warn_Email", "网络连接失败！", 10)) << TextOf("Text_Warn_Email");
  EXPECT_FALSE(Shown("Group_Pwd"));
}

// A service whose every answer is a redirect to a plain http address gets no password to the other end and
// gives no sign-in: the app follows no redirect of the account service.
TEST_F(Account, ARedirectOfTheServiceIsNotFollowed) {
  httplib::Server plain;
  std::atomic<int> plainCalls = 0;
  plain.set_pre_routing_handler([&](const httplib::Request&, httplib::Response& response) {
    ++plainCalls;
    response.set_content(R"({"access_token": "tok-plain", "email": "parent@example.org", "token_id": "x"})",
                         "application/json");
    return httplib::Server::HandlerResponse::Handled;
  });
  int port = plain.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { plain.listen_after_bind(); });
  BadServer redirect(*server_, BadServer::Kind::Redirect, "http://127.0.0.1:" + std::to_string(port));

  SignedInMember("Garden2024");
  Start("ParentZone_V1", redirect.Url());
  ASSERT_TRUE(SignedIn());
  Tap("Btn_ResetPwd");
  Fill("input_old_pwd", "Garden2024");
  Fill("input_new_pwd", "Garden2025");
  Tap("Btn_Sumbit");
  EXPECT_TRUE(WaitForText("Text_Warn_NewPwd", "网络连接失败！", 10)) << TextOf("Text_Warn_NewPwd");
  Tap("closeButton");

  Api()->SaveAccessToken("", "");
  Start("ParentZone_V1", redirect.Url());
  LogIn(kEmail, "Garden2024");
  Do("wait 2");
  EXPECT_FALSE(SignedIn());
  EXPECT_EQ(Api()->LoadAccessToken(), "");
  Tap("closeButton");
  Register("new@example.org", "Garden2024");
  Do("wait 2");
  EXPECT_FALSE(SignedIn());
  EXPECT_EQ(Api()->LoadAccessToken(), "");
  EXPECT_EQ(plainCalls, 0);
  plain.stop();
  serving.join();
}

// Each answer is handled by the window content that asked: one that comes after the window was closed and
// made anew changes nothing, and a second press while waiting sends nothing more.
TEST_F(Account, AnAnswerGoesOnlyToTheWindowThatAsked) {
  SignedInMember("Garden2024");
  Tap("btn_logout");
  ASSERT_TRUE(WaitFor([&] { return Scene() == "Home"; }));
  BadServer silent(*server_, BadServer::Kind::Silent);
  Start("ParentZone_V1", silent.Url());
  Api()->timeoutSeconds = 2;
  LogIn(kEmail, "Garden2024");
  EXPECT_EQ(TextOf("Text_Warn_Msg"), "登录中...");
  EXPECT_FALSE(Touchable("Btn_Sumbit"));
  Tap("closeButton");
  OpenLogin();  // new content
  Do("wait 3");
  EXPECT_EQ(TextOf("Text_Warn_Msg"), "");
  EXPECT_TRUE(Touchable("Btn_Sumbit"));
  EXPECT_FALSE(SignedIn());
}

TEST_F(Account, AnErasedPasswordIsNotSentAndTheTokenLeavesThePlainStore) {
  // An earlier installation kept the token in the plain store: it moves to the secret store once.
  Start("Home");
  GetEngine().Prefs().SetString(GlobalVariable::accountInfo_save_AccessToken_flag, "old-plain-token");
  GetEngine().Prefs().SetInt(GlobalVariable::accountInfo_firstRegister_flag, 1);
  GetEngine().Prefs().SetString(GlobalVariable::accountInfo_save_UnionId_flag, "MDFAMsample");
  Start("ParentZone_V1");
  EXPECT_FALSE(GetEngine().Prefs().HasKey(GlobalVariable::accountInfo_save_AccessToken_flag));
  EXPECT_EQ(Api()->LoadAccessToken(), "old-plain-token");
  EXPECT_TRUE(SignedIn());
  Api()->SaveAccessToken("", "");
  Start("ParentZone_V1");
  run_.Stop();
  for (const auto& entry : fs::recursive_directory_iterator(run_.DataDir()))
    if (entry.is_regular_file()) {
      EXPECT_EQ(ReadAll(entry.path()).find("old-plain-token"), std::string::npos) << entry.path();
    }
  Start("ParentZone_V1");
  ASSERT_FALSE(SignedIn());

  // A valid password typed, checked, then erased: the submit tests what the fields hold now.
  OpenRegister();
  Fill("input_email", kEmail);
  Fill("input_password", "Garden2024");
  Tap("Btn_Checked");
  EXPECT_TRUE(Shown("checked_password"));
  Named("input_password")->Get<TextInput>()->SetText("");
  Tap("Btn_Sumbit");
  Do("wait 1");
  EXPECT_EQ(TextOf("Text_Warn_Email"), "");
  EXPECT_FALSE(SignedIn());
  EXPECT_TRUE(Touchable("Btn_Sumbit"));
}

// What goes over the wire: the fields in their order, the headers, the installation's identifier on every
// run, and the e-mail kept as sent.
TEST_F(Account, RequestsCarryTheProtocolsFieldsAndHeaders) {
  BadServer recorder(*server_, BadServer::Kind::Recorder);
  Start("ParentZone_V1", recorder.Url());
  SignInToTheStore();
  Register(kEmail, "Garden2024");
  ASSERT_TRUE(WaitFor([&] { return SignedIn(); }));
  EXPECT_EQ(Pref(GlobalVariable::accountInfo_save_Email_flag), kLowerEmail);  // as sent, not as answered
  std::string guid = core::AdsUnitl::GetKeyInfo(GetEngine(), GlobalVariable::accountInfo_randomGuid_flag);
  EXPECT_TRUE(
      std::regex_match(guid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")));
  // A later run logs out and asks for a reset code; its log-in sends the same identifier.
  Start("ParentZone_V1", recorder.Url());
  Tap("btn_logout");
  ASSERT_TRUE(WaitFor([&] { return Scene() == "Home"; }));
  Start("ParentZone_V1", recorder.Url());
  LogIn(kEmail, "Garden2024");
  ASSERT_TRUE(WaitFor([&] { return SignedIn(); }));
  std::vector<BadServer::Call> calls = recorder.Calls();
  std::vector<std::string> what;
  what.reserve(calls.size());
  for (const auto& c : calls) what.push_back(c.what);
  std::vector<std::string> expected = {"GET /store/auth/parent@example.org", "POST /store/customers",
                                       "POST /store/auth/token", "POST /store/logout/",
                                       "POST /store/auth/token"};
  EXPECT_EQ(what, expected);
  ASSERT_EQ(calls.size(), 5u);
  std::string unionId = GetEngine().Prefs().GetString(GlobalVariable::accountInfo_save_UnionId_flag, "");
  EXPECT_EQ(calls[1].body,
            R"x({"user_name":"示例家长 (sample)","author_email":"","union_id":")x" + unionId +
                R"x(","email":"parent@example.org","password":"Garden2024","channel":"huawei",)x" +
                R"x("user_language":")x" + Member_BackEnd_Api::SystemLanguageName(GetEngine()) + "\"}");
  EXPECT_EQ(calls[1].contentType, "application/json");
  Json login = Json::parse(calls[4].body);
  EXPECT_EQ(login["dev_info"]["dev_rand_guid"], guid);
  EXPECT_EQ(Json::parse(calls[2].body)["dev_info"]["dev_rand_guid"], guid);
  EXPECT_EQ(calls[3].authorization, "Bearer tok-recorded");
  EXPECT_EQ(calls[3].body, R"({"token_id":"id-1"})");
  EXPECT_EQ(calls[0].authorization, "");
}

// Off the device there is no store sign-in: the register window opens at once, and a registration without a
// store identity ends signed in all the same. On a channel without the store's sign-in its button does
// nothing.
TEST_F(Account, WithoutAStoreIdentityRegisteringStillEndsSignedIn) {
  auto desktop = [](app::Options&, Engine* engine) {
    if (engine) engine->Platform().answers.platform = "Linux";
  };
  Start("ParentZone_V1", "", true, false, desktop);
  Tap("closeButton");
  Register(kEmail, "Garden2024");
  EXPECT_TRUE(WaitFor([&] { return SignedIn(); })) << TextOf("Text_Warn_Email");
  EXPECT_FALSE(Shown("win_UserRegister/Content"));

  auto otherChannel = [](app::Options& options, Engine*) { options.channel = "GooglePlay"; };
  fs::remove_all(run_.DataDir());
  Start("ParentZone_V1", "", true, false, otherChannel);
  Tap("btn_huawei_login");
  Do("wait 0.5");
  EXPECT_TRUE(Do("state")["dialog"].is_null());
  EXPECT_TRUE(Shown("win_TipUserRegister/Content"));
}

// A store name longer than its row, with characters that no text of the app holds, ends in an ellipsis inside
// its row, on the store's button and in the account centre alike.
TEST_F(Account, ALongStoreNameEndsInsideItsRow) {
  auto box = [&](const Json& tree, const std::string& name) {
    Json o = ObjectByPath(tree, name);
    EXPECT_FALSE(o.is_null()) << name;
    return o.is_null() ? Box{} : Box::Of(o);
  };
  const std::string twenty = "欧阳鑫璇的妈妈和爸爸还有爷爷奶奶外公外婆";
  Start("ParentZone_V1");
  SignInToTheStore();
  GetEngine().Prefs().SetString(GlobalVariable::accountInfo_save_DisplayName_flag, twenty + "和小狗");
  Start("ParentZone_V1");
  Json tree = Do("tree");
  EXPECT_EQ(ObjectByPath(tree, "Btn_Regsiter/title").value("text", ""), twenty + "...");
  Box title = box(tree, "Btn_Regsiter/title"), row = box(tree, "Btn_Regsiter");
  EXPECT_GT(title.right - title.left, 0.6f * (row.right - title.left)) << "the name is not drawn";
  EXPECT_LE(title.right, row.right - (row.right - row.left) * 0.04f);  // clear of the row's end
  EXPECT_GE(title.top, row.top);
  EXPECT_LE(title.bottom, row.bottom);

  Register(kEmail, "Garden2024");
  ASSERT_TRUE(WaitFor([&] { return SignedIn(); })) << TextOf("Text_Warn_Email");
  tree = Do("tree");
  Box user = box(tree, "txt_huawei_user"), rowBelow = box(tree, "Btn_ResetPwd");
  EXPECT_GT(user.right - user.left, 0.6f * (rowBelow.right - user.left)) << "the name is not drawn";
  EXPECT_LE(user.right, rowBelow.right);  // in the column of the rows
}

// A logout says what it ended in: a session that the service no longer knows (401) is ended here too and the
// page says so; without a service the member stays signed in and the page blames the network. The busy box
// and the line lie clear of every button, inside the card.
TEST_F(Account, ALogoutSaysWhatItEndedInAndItsBoxesKeepClearOfTheButtons) {
  // The named box lies inside the card and over no button that a finger can reach now.
  auto clearOfTheButtons = [&](const std::string& name, const std::string& what) {
    Json tree = Do("tree"), o = ObjectByPath(tree, name), card = ObjectByPath(tree, "RightWhiteBg");
    ASSERT_FALSE(o.is_null()) << what << ": no " << name;
    Box b = Box::Of(o);
    EXPECT_TRUE(b.Inside(Box::Of(card))) << what << ": " << name << " over the card's edge";
    Json state = Do("state");
    for (const Json& t : state["touchables"])
      EXPECT_FALSE(b.Overlaps(Box::Of(t))) << what << ": " << name << " over " << t.value("name", "");
  };
  SignedInMember("Garden2024");

  // While the service takes its time the busy box shows; then the logout is done.
  {
    BadServer slow(*server_, BadServer::Kind::Silent);
    Start("ParentZone_V1", slow.Url());
    Tap("btn_logout");
    ASSERT_TRUE(Shown("message_box/bg"));
    clearOfTheButtons("message_box/bg", "busy");
    ASSERT_TRUE(WaitFor([&] { return Scene() == "Home"; }, 10));
  }

  struct Case {
    const char* what;
    std::string url;  // empty: the stand-in
    const char* said;
    bool signedIn;
  };
  const Case cases[] = {
      {"no service", "https://127.0.0.1:1", "退出登录失败，请检查网络后再试。", true},
      {"session ended", "", "登录已失效，已在本机退出登录。", false},
  };
  for (const Case& c : cases) {
    Start("ParentZone_V1");
    if (!SignedIn()) LogIn(kEmail, "Garden2024");
    ASSERT_TRUE(WaitFor([&] { return SignedIn(); })) << c.what;
    Start("ParentZone_V1", c.url);
    if (c.url.empty()) Api()->SaveAccessToken("a-token-the-service-no-longer-knows", "id-0");
    Tap("btn_logout");
    ASSERT_TRUE(WaitForText("txt_logout_note", c.said, 10)) << c.what << ": " << TextOf("txt_logout_note");
    EXPECT_FALSE(Shown("message_box")) << c.what;
    EXPECT_EQ(SignedIn(), c.signedIn) << c.what;
    EXPECT_EQ(Api()->LoadAccessToken().empty(), !c.signedIn) << c.what;
    EXPECT_EQ(Pref(GlobalVariable::accountInfo_save_Email_flag) == "", !c.signedIn) << c.what;
    EXPECT_EQ(Scene(), "ParentZone_V1") << c.what;
    clearOfTheButtons("txt_logout_note", c.what);
  }
  // Signed out, the page offers to sign in again, and the line goes once a member is back.
  EXPECT_TRUE(Touchable("Btn_Login"));
  LogIn(kEmail, "Garden2024");
  ASSERT_TRUE(WaitFor([&] { return SignedIn(); }));
  EXPECT_FALSE(Shown("txt_logout_note"));
}

}  // namespace
}  // namespace wg::test
