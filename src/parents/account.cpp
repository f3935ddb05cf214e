/*
 * Talks to the account service, keeps the log-in credentials and wraps the store's sign-in. At
 * start, plain credentials move to the secret store, then the service address and the
 * installation's identifier are settled. Each request routine sends, waits on the main thread,
 * sorts the response with Classify, raises its event and then calls the optional reply.
 * Registration hands over to log-in, whose token later calls load from the secret store. The store
 * sign-in passes results from a bridge object back through events, and the silent check also
 * updates the saved name and union id.
 */
#include "parents/account.h"

#include <sodium.h>

#include <algorithm>

#include "core/bridges.h"
#include "core/global_variable.h"
#include "engine/assets/resources.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/storage/preferences.h"
#include "engine/storage/secrets.h"

namespace wg::parents {

using core::AdsUnitl;
using core::GlobalVariable;
using core::GlobalVariable_Android;
using core::TovanixUntil;
using Json = nlohmann::ordered_json;

namespace {

constexpr const char* kSecretsFile = "secrets.json";
constexpr const char* kSecretKeyFile = "secret.key";

// A new store object is made for each use from two files in the data directory, so no caller has
// to keep one alive.
storage::SecretStore Secrets(Engine& engine) {
  const auto& dir = engine.Config().dataDir;
  return storage::SecretStore(dir / kSecretsFile, dir / kSecretKeyFile);
}

// How a request ended: no answer at all, an error status, or an answer.
enum class Outcome { NoConnection, HttpError, Answer };

Outcome Classify(const std::optional<net::Response>& response) {
  // The tests run left to right, so the response is not read when it is missing. A response with
  // an error text counts as no connection even if it was marked answered.
  if (!response || !response->answered || !response->error.empty()) return Outcome::NoConnection;
  // A redirect is never followed (it could carry the password elsewhere, or over plain http), and it is no
  // answer either: the service is not at its address.
  if (response->status < 200 || (response->status >= 300 && response->status < 400))
    return Outcome::NoConnection;
  // What remains here is 200 to 299 or 400 and up: 204 is an answer, 404 an error, while 302 has
  // already left as no connection.
  return response->status >= 400 ? Outcome::HttpError : Outcome::Answer;
}

// The body as a JSON object, or nothing.
std::optional<Json> ObjectOf(const std::optional<net::Response>& response) {
  if (!response) return std::nullopt;
  // A list, a number or a bare string is turned away as well, so callers can search the result for
  // members directly.
  Json json = ParseJson(response->body);
  if (!json.is_object()) return std::nullopt;
  return json;
}

// A text member of a reply; nothing when absent or of another type.
std::optional<std::string> TextOf(const Json& json, const char* key) {
  // The type test comes before get, which would throw on a number or null and end the routine in
  // the middle.
  auto it = json.find(key);
  if (it == json.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// The message of a reply of the password calls, or nothing when the reply cannot be read.
std::optional<std::string> MessageOf(const std::optional<net::Response>& response) {
  // Error statuses pass this test on purpose of the callers' texts: a refusal with status 400 and
  // a message still yields that message.
  if (Classify(response) == Outcome::NoConnection) return std::nullopt;
  std::optional<Member_BackEnd_Api::ResponseData> data = Member_BackEnd_Api::ReadResponseData(response->body);
  return data ? data->message : std::nullopt;
}

// Makes a random identifier of 16 bytes, written as 32 hex digits and four hyphens, 36 characters
// in all.
std::string NewGuid() {
  unsigned char bytes[16];
  randombytes_buf(bytes, sizeof bytes);
  // The high half of this byte is fixed to 4 and the low half stays random: 0xab becomes 0x4b.
  bytes[6] = (bytes[6] & 0x0f) | 0x40;  // version 4
  // The top two bits become 10, so 0xff turns into 0xbf and 0x00 into 0x80.
  bytes[8] = (bytes[8] & 0x3f) | 0x80;
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (int i = 0; i < 16; ++i) {
    // Hyphens go before bytes 4, 6, 8 and 10, which gives groups of 8, 4, 4, 4 and 12 digits.
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

template <class T>
void Answer(const Member_BackEnd_Api::Reply<T>& reply, T value) {
  // Callers that listen to the events alone may pass an empty reply; calling it would throw.
  if (reply) reply(value);
}

}  // namespace

void Member_BackEnd_Api::Describe(Schema<Member_BackEnd_Api>& s) {
  s.Field("host_server", &Member_BackEnd_Api::host_server);
  s.Field("timeoutSeconds", &Member_BackEnd_Api::timeoutSeconds);
}

void Member_BackEnd_Api::Awake() {
  // Log-ins of an older installation may have left the credentials in the plain store.
  TakeOverPlainCredentials();
}

// Settles what the requests depend on, so it has to run before the first one. Where neither a
// start address nor a configured one is given, host_server keeps the value it had.
void Member_BackEnd_Api::Start() {
  Engine& engine = GetEngine();
  std::optional<Json> config = engine.Assets().LoadJson(GlobalVariable::ParentZone_dataConfig_flag);
  std::string backend;
  if (config && config->is_object()) {
    config_data = *config;
    if (config_data.contains("Config") && config_data["Config"].is_object())
      backend = config_data["Config"].value("web_backend", "");
  }
  EnsureRandomGuid();
  // The address given at start wins over the built-in one.
  if (!GlobalVariable::accountServerRoot.empty())
    host_server = GlobalVariable::accountServerRoot;
  else if (!backend.empty())
    host_server = backend;
  while (host_server.ends_with("/")) host_server.pop_back();
}

// Moves both credentials, one key at a time. Once a key is deleted the HasKey test skips it, so
// later starts do nothing.
void Member_BackEnd_Api::TakeOverPlainCredentials() {
  Engine& engine = GetEngine();
  storage::Preferences& prefs = engine.Prefs();
  for (const std::string* key : {&GlobalVariable::accountInfo_save_AccessToken_flag,
                                 &GlobalVariable::accountInfo_save_AccessTokenId_flag}) {
    if (!prefs.HasKey(*key)) continue;
    std::string value = prefs.GetString(*key, "");
    // The secret is written before the plain copy is deleted, so an interruption between the two
    // leaves the plain copy for the next start to move.
    if (!value.empty()) Secrets(engine).Set(*key, value);
    prefs.DeleteKey(*key);
    log::Info("account: a credential moved from the preferences to the secret store");
  }
}

// Android keeps the identifier in the key info store and other platforms in the preferences.
// Reading and saving must pick the same place, or each start would make a new one.
void Member_BackEnd_Api::EnsureRandomGuid() {
  Engine& engine = GetEngine();
  const std::string& key = GlobalVariable::accountInfo_randomGuid_flag;
  bool android = TovanixUntil::OnAndroid(engine);
  std::string stored = android ? AdsUnitl::GetKeyInfo(engine, key) : engine.Prefs().GetString(key, "");
  if (!stored.empty()) {
    // Later runs send the identifier the first one made.
    dev_randomGuid = stored;
    return;
  }
  dev_randomGuid = NewGuid();
  if (android)
    AdsUnitl::SaveKeyInfo(engine, key, dev_randomGuid);
  else
    engine.Prefs().SetString(key, dev_randomGuid);
}

// Token and token id are replaced together, since log-out sends both and they must belong to the
// same session. Log-out also uses this to overwrite them.
void Member_BackEnd_Api::SaveAccessToken(const std::string& accessToken, const std::string& tokenId) {
  storage::SecretStore secrets = Secrets(GetEngine());
  secrets.Set(GlobalVariable::accountInfo_save_AccessToken_flag, accessToken);
  secrets.Set(GlobalVariable::accountInfo_save_AccessTokenId_flag, tokenId);
}

std::string Member_BackEnd_Api::LoadAccessToken() {
  return Secrets(GetEngine()).Get(GlobalVariable::accountInfo_save_AccessToken_flag);
}

std::string Member_BackEnd_Api::LoadAccessTokenId() {
  return Secrets(GetEngine()).Get(GlobalVariable::accountInfo_save_AccessTokenId_flag);
}

// Maps the locale to the language names sent to the service. Lower-casing first lets "zh_TW" and
// "zh-tw" match alike, and a language not listed falls back to English.
std::string Member_BackEnd_Api::SystemLanguageName(Engine& engine) {
  std::string locale = engine.Platform().Locale();
  std::string lower = locale;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower.starts_with("zh")) {
    // Region and script are searched anywhere in the text: "zh_HK.UTF-8" and "zh-Hant" give
    // traditional, "zh_CN.UTF-8" simplified.
    bool traditional = lower.find("tw") != std::string::npos || lower.find("hk") != std::string::npos ||
                       lower.find("mo") != std::string::npos || lower.find("hant") != std::string::npos;
    return traditional ? "chinesetraditional" : "chinesesimplified";
  }
  if (lower.starts_with("ja")) return "japanese";
  if (lower.starts_with("ko")) return "korean";
  if (lower.starts_with("fr")) return "french";
  if (lower.starts_with("de")) return "german";
  if (lower.starts_with("es")) return "spanish";
  return "english";
}

// Takes the identifier from dev_randomGuid, which Start fills, so a log-in belongs after Start.
Member_BackEnd_Api::UserDevInfo Member_BackEnd_Api::GetDevInfo() {
  Engine& engine = GetEngine();
  UserDevInfo info;
  info.dev_uid = engine.Prefs().GetString(GlobalVariable_Android::DevUniqueIDKey, "");
  info.dev_model = "Linux PC";
  info.dev_name = "Word Garden";
  info.dev_rand_guid = dev_randomGuid;
  info.dev_sys_language = SystemLanguageName(engine);
  return info;
}

// The Body overloads build the JSON text through the library, which escapes quotes and backslashes
// in what the user typed. The member names are those sent to the service and must keep their
// spelling.
std::string Member_BackEnd_Api::Body(const UserRegsiterData& u) {
  return Json{{"user_name", u.user_name},        {"author_email", u.author_email},
              {"union_id", u.union_id},          {"email", u.email},
              {"password", u.password},          {"channel", u.channel},
              {"user_language", u.user_language}}
      .dump();
}

std::string Member_BackEnd_Api::Body(const UserLoginData& u) {
  const UserDevInfo& d = u.dev_info;
  // The device data travels as a nested object under "dev_info", not as members beside the e-mail.
  Json dev{{"dev_uid", d.dev_uid},
           {"dev_model", d.dev_model},
           {"dev_name", d.dev_name},
           {"dev_rand_guid", d.dev_rand_guid},
           {"dev_sys_language", d.dev_sys_language}};
  return Json{{"email", u.email}, {"password", u.password}, {"dev_info", dev}}.dump();
}

std::string Member_BackEnd_Api::Body(const UserLogoutData& d) {
  return Json{{"token_id", d.token_id}}.dump();
}

std::string Member_BackEnd_Api::Body(const UserChangePwdData& d) {
  return Json{{"current_password", d.current_password}, {"new_password", d.new_password}}.dump();
}

std::string Member_BackEnd_Api::Body(const PwdResetCodeData& d) {
  return Json{{"email", d.email}, {"user_language", d.user_language}}.dump();
}

std::string Member_BackEnd_Api::Body(const PwdVerfiyCodeData& d) {
  return Json{{"email", d.email},
              {"code", d.code},
              {"new_password", d.new_password},
              {"user_language", d.user_language}}
      .dump();
}

// Nothing comes back when the body is no JSON object. Otherwise each member may still be absent on
// its own, so callers test both levels.
std::optional<Member_BackEnd_Api::TokenResponse> Member_BackEnd_Api::ReadTokenResponse(
    const std::string& body) {
  Json json = ParseJson(body);
  if (!json.is_object()) return std::nullopt;
  return TokenResponse{TextOf(json, "access_token"), TextOf(json, "email"), TextOf(json, "token_id")};
}

std::optional<Member_BackEnd_Api::CustomerUserData> Member_BackEnd_Api::ReadCustomerUserData(
    const std::string& body) {
  Json json = ParseJson(body);
  if (!json.is_object()) return std::nullopt;
  return CustomerUserData{TextOf(json, "customer_id"), TextOf(json, "email")};
}

std::optional<Member_BackEnd_Api::ResponseData> Member_BackEnd_Api::ReadResponseData(
    const std::string& body) {
  Json json = ParseJson(body);
  if (!json.is_object()) return std::nullopt;
  return ResponseData{TextOf(json, "message")};
}

// Starts a request and returns its id without waiting. The path must begin with a slash, because
// Start strips those at the end of host_server.
net::RequestId Member_BackEnd_Api::Send(const std::string& method, const std::string& path, std::string body,
                                        const std::string& bearer, bool withBearer) {
  net::Request request;
  request.url = host_server + path;
  request.method = method;
  request.body = std::move(body);
  if (method == "POST") request.headers.push_back({"Content-Type", "application/json"});
  // An empty token still produces the header when withBearer is set; the flag decides, not the
  // text.
  if (withBearer) request.headers.push_back({"Authorization", "Bearer " + bearer});
  request.timeoutSeconds = timeoutSeconds;
  // A silent connection is given up after 10 seconds at most: a timeout of 30 gives 10, a timeout
  // of 5 gives 5.
  request.stallSeconds = std::min(double(timeoutSeconds), 10.0);
  // Replies are limited to 1,048,576 bytes, far above the small JSON objects read here.
  request.maxBytes = 1 << 20;
  request.followRedirects = false;
  return GetEngine().Requests().Start(std::move(request));
}

// Each routine waits for its request on the main thread; the wait is a statement of its own.
// NOLINTBEGIN(bugprone-macro-parentheses): the response argument names the variable the macro declares.
#define WG_AWAIT_REQUEST(id, response)                     \
  net::Http* http_ = &GetEngine().Requests();              \
  co_await Until([http_, id] { return http_->Done(id); }); \
  std::optional<net::Response> response = http_->Take(id)
// NOLINTEND(bugprone-macro-parentheses)

Routine Member_BackEnd_Api::CheckEmailExists(std::string email, Reply<bool> reply) {
  // The address becomes part of the path, so it is escaped; a raw slash or question mark would
  // change which resource is asked for.
  net::RequestId id = Send("GET", "/store/auth/" + net::Escape(email), "", "", false);
  // Declares `response` in this scope and suspends until the request is done. The routines take
  // their arguments by value because a reference to a caller's temporary would dangle after this
  // wait.
  WG_AWAIT_REQUEST(id, response);
  bool exists = true;  // without an answer the address counts as taken
  // An error status is still read for "exists"; a missing member or one that is not a boolean
  // leaves the address taken.
  if (Classify(response) != Outcome::NoConnection)
    if (std::optional<Json> json = ObjectOf(response)) {
      auto it = json->find("exists");
      if (it != json->end() && it->is_boolean()) exists = it->get<bool>();
    }
  log::Info(std::string("account: check e-mail -> ") + (exists ? "taken" : "free"));
  OnCheckEmailFinish.Raise(exists);
  Answer(reply, exists);
}

// Creates the customer and then logs in with the same e-mail and password. A success is reported
// by the log-in, not here.
Routine Member_BackEnd_Api::UserRegsiter(UserRegsiterData user, Reply<bool> reply) {
  net::RequestId id = Send("POST", "/store/customers", Body(user), "", false);
  WG_AWAIT_REQUEST(id, response);
  bool registered = false;
  if (Classify(response) == Outcome::Answer)
    if (std::optional<Json> json = ObjectOf(response)) {
      // The answer has to repeat the e-mail exactly as sent. A missing customer or e-mail compares
      // unequal and counts as failure.
      auto customer = json->find("customer");
      if (customer != json->end() && customer->is_object())
        registered = TextOf(*customer, "email") == user.email;
    }
  log::Info(std::string("account: register -> ") + (registered ? "done, logging in" : "failed"));
  if (!registered) {
    OnUserRegsiterFinish.Raise(false);
    Answer(reply, false);
    co_return;
  }
  co_await Seconds(0.1f);
  UserLoginData login;
  login.email = user.email;
  login.password = user.password;
  // The reply moves on to the log-in, so it is answered once, with the outcome of both steps. The
  // flag true makes the log-in raise the registration event.
  GetEngine().StartRoutine(*this, UserLogin(std::move(login), true, std::move(reply)));
}

Routine Member_BackEnd_Api::UserLogin(UserLoginData user, bool isFromRegsiter, Reply<bool> reply) {
  // Overwrites any device data the caller filled in.
  user.dev_info = GetDevInfo();
  net::RequestId id = Send("POST", "/store/auth/token", Body(user), "", false);
  WG_AWAIT_REQUEST(id, response);
  bool loggedIn = false;
  // This inner `reply` is the parsed token answer and hides the callback of the same name until
  // the block ends; the Answer call further down uses the callback again.
  if (Classify(response) == Outcome::Answer)
    if (std::optional<TokenResponse> reply = ReadTokenResponse(response->body)) {
      const std::optional<std::string>& token = reply->access_token;
      // Without a usable token nothing is stored, so an earlier session's credentials stay as they
      // were.
      if (token && !token->empty()) {
        SaveAccessToken(*token, reply->token_id.value_or(""));
        GetEngine().Prefs().SetString(GlobalVariable::accountInfo_save_Email_flag, user.email);
        loggedIn = true;
      }
    }
  log::Info(std::string("account: log in -> ") + (loggedIn ? "done" : "failed"));
  (isFromRegsiter ? OnUserRegsiterFinish : OnUserLoginFinish).Raise(loggedIn);
  Answer(reply, loggedIn);
}

// Checks the token it is given, not the stored one, and changes no stored credentials whatever the
// outcome.
Routine Member_BackEnd_Api::Authorization(std::string token, Reply<bool> reply) {
  net::RequestId id = Send("GET", "/store/customer/", "", token, true);
  WG_AWAIT_REQUEST(id, response);
  bool accepted = false;
  // A success status is not enough: the reply must also be an object with a text e-mail.
  if (Classify(response) == Outcome::Answer)
    if (std::optional<CustomerUserData> customer = ReadCustomerUserData(response->body))
      accepted = customer->email.has_value();
  log::Info(std::string("account: token check -> ") + (accepted ? "accepted" : "refused"));
  OnUserAuthFinish.Raise(accepted);
  Answer(reply, accepted);
}

// Sends the stored token id in the body and the token as bearer, then decides whether this device
// forgets them.
Routine Member_BackEnd_Api::UserLogout(Reply<LogoutResult> reply) {
  net::RequestId id =
      Send("POST", "/store/logout/", Body(UserLogoutData{LoadAccessTokenId()}), LoadAccessToken(), true);
  WG_AWAIT_REQUEST(id, response);
  LogoutResult result = LogoutResult::ServerError;
  switch (Classify(response)) {
    case Outcome::NoConnection:
      result = LogoutResult::NoConnection;
      break;
    case Outcome::HttpError:
      // Status 401 means the service no longer accepts the session, so signing out here is right.
      // Other error statuses stay ServerError and keep the credentials.
      if (response->status == 401) result = LogoutResult::SessionEnded;
      break;
    case Outcome::Answer:
      // The status alone does not count as logged out; the message must match this text exactly,
      // or the result stays ServerError.
      if (std::optional<ResponseData> data = ReadResponseData(response->body);
          data && data->message == std::optional<std::string>("Successfully logged out"))
        result = LogoutResult::LoggedOut;
      break;
  }
  const bool signedOut = result == LogoutResult::LoggedOut || result == LogoutResult::SessionEnded;
  // Credentials are overwritten before the event is raised, so a listener that loads the token
  // already sees the signed-out state.
  if (signedOut) SaveAccessToken("", "");
  // Indexed by the numeric value of LogoutResult, so the texts must follow the order of its
  // enumerators and grow with them.
  static constexpr const char* kSaid[] = {"done", "the session had ended, signed out here",
                                          "no connection, still logged in", "refused, still logged in"};
  log::Info(std::string("account: log out -> ") + kSaid[int(result)]);
  OnUserLogoutFinish.Raise(signedOut);
  Answer(reply, result);
}

// Shared course of the three password calls. `done` is a reference kept across the wait, so it has
// to be an event that outlives the routine; the callers pass members of this component.
Routine Member_BackEnd_Api::AskForMessage(std::string what, std::string path, std::string body,
                                          bool withToken, EventHandler_String& done,
                                          Reply<std::string> reply) {
  net::RequestId id = Send("POST", path, std::move(body), withToken ? LoadAccessToken() : "", withToken);
  WG_AWAIT_REQUEST(id, response);
  // The no-connection text also covers a reply that is unreadable or has no text message, so
  // listeners always get something to show.
  std::string message = MessageOf(response).value_or(kNoConnection);
  log::Info("account: " + what + " -> " + message);
  done.Raise(message);
  Answer(reply, message);
}

// An ordinary function, not a coroutine: it builds the body and returns AskForMessage's routine
// for the caller to start. The two calls below work the same way.
Routine Member_BackEnd_Api::UserChangePwd(std::string currentPwd, std::string newPwd,
                                          Reply<std::string> reply) {
  return AskForMessage("change password", "/store/modipwd/",
                       Body(UserChangePwdData{std::move(currentPwd), std::move(newPwd)}), true,
                       OnUserChangePwdFinish, std::move(reply));
}

Routine Member_BackEnd_Api::GetPwdResetCode(std::string email, Reply<std::string> reply) {
  return AskForMessage("reset code", "/store/send-pwd-reset-code/",
                       Body(PwdResetCodeData{std::move(email), SystemLanguageName(GetEngine())}), false,
                       OnGetVerifyCodeFinish, std::move(reply));
}

Routine Member_BackEnd_Api::VerifyPwdCode(std::string email, std::string verfiy_code,
                                          std::string new_password, Reply<std::string> reply) {
  // No bearer is sent, since someone who has forgotten the password cannot be logged in; the code
  // identifies the request instead.
  return AskForMessage(
      "reset password", "/store/verify-pwd-reset-code/",
      Body(PwdVerfiyCodeData{std::move(email), std::move(verfiy_code), std::move(new_password), ""}), false,
      OnVerifyCodeFinish, std::move(reply));
}

#undef WG_AWAIT_REQUEST

// ---- the store's sign-in

void Huawei_CheckOrder::Describe(Schema<Huawei_CheckOrder>& s) {
  s.Handler("HideProgressDialog", &Huawei_CheckOrder::HideProgressDialog);
}

// Makes the bridge as a child object unless one is already set, so an assigned bridge is kept and
// a second call adds nothing.
void Huawei_CheckOrder::Awake() {
  if (huawei) return;
  Object& bridge = GetScene().CreateObject("Huawei_JavaObject", &GetObject());
  bridge.Add<Tovanix_Huawei>();
  huawei = &bridge;
}

// Asks the bridge and passes on its result, first through the event and then to the reply. Without
// a bridge neither happens.
void Huawei_CheckOrder::SignInByHuawei(std::function<void(const std::string&)> reply) {
  Tovanix_Huawei* bridge = huawei ? huawei->Get<Tovanix_Huawei>() : nullptr;
  if (!bridge) return;
  // The answer may come after this component is gone. The Ref then skips the event, while the
  // caller's reply still runs.
  Ref<Huawei_CheckOrder> self(this);
  bridge->SignInByHuawei([self, reply = std::move(reply)](const std::string& result) {
    if (Huawei_CheckOrder* me = self.Get()) me->GetSignInByHuaweiResult(result);
    if (reply) reply(result);
  });
}

void Huawei_CheckOrder::GetSignInByHuaweiResult(const std::string& result) {
  OnSignInFinished.Raise(result);
}

void Huawei_CheckOrder::CheckSignIn() {
  Tovanix_Huawei* bridge = huawei ? huawei->Get<Tovanix_Huawei>() : nullptr;
  if (!bridge) return;
  Ref<Huawei_CheckOrder> self(this);
  bridge->CheckSignIn([self](const std::string& result) {
    if (Huawei_CheckOrder* me = self.Get()) me->GetSilentSignInResult(result);
  });
}

// Brings the saved name and union id in line with the silent check, then passes the raw result to
// the listeners.
void Huawei_CheckOrder::GetSilentSignInResult(const std::string& result) {
  storage::Preferences& prefs = GetEngine().Prefs();
  // These two fixed texts mean nobody is signed in, so the saved identity is cleared. Other text
  // that is not a JSON object leaves it untouched.
  if (result == "user not sign in" || result == "user cancel sign in") {
    prefs.SetString(GlobalVariable::accountInfo_save_UnionId_flag, "");
    prefs.SetString(GlobalVariable::accountInfo_save_DisplayName_flag, "");
  } else if (Json json = ParseJson(result); json.is_object()) {
    // A member of another type is stored as the empty text rather than ending the answer early.
    prefs.SetString(GlobalVariable::accountInfo_save_DisplayName_flag,
                    TextOf(json, "DisplayName").value_or(""));
    prefs.SetString(GlobalVariable::accountInfo_save_UnionId_flag, TextOf(json, "UnionId").value_or(""));
  }
  OnCheckSiginFinished.Raise(result);
}

// Builds the sign-in result as JSON. The union id is made once and saved, so repeated sign-ins
// give the same identity.
std::string Tovanix_Huawei::SampleResult() {
  Engine& engine = GetEngine();
  constexpr const char* kUnionKey = "sampleStoreUnionId";
  std::string unionId = AdsUnitl::GetKeyInfo(engine, kUnionKey);
  if (unionId.empty()) {
    unsigned char bytes[12];
    randombytes_buf(bytes, sizeof bytes);
    // Twelve bytes give 24 hex digits, and the 25th place holds the terminating zero that
    // sodium_bin2hex writes.
    char hex[25];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    unionId = std::string("MDFAM") + hex;
    AdsUnitl::SaveKeyInfo(engine, kUnionKey, unionId);
  }
  Json result;
  result["IdToken"] = "";
  result["AccessToken"] = "";
  result["DisplayName"] = kSampleName;
  result["UnionId"] = unionId;
  return result.dump();
}

// Outside Android it returns without a dialog and without calling onComplete, so a caller must not
// wait for an answer there.
void Tovanix_Huawei::SignInByHuawei(std::function<void(const std::string&)> onComplete) {
  Engine& engine = GetEngine();
  if (!TovanixUntil::OnAndroid(engine)) return;
  Dialog dialog;
  bool traditional = GlobalVariable::osLanguage == GlobalVariable::OSLanguage::TraditionalChinese;
  dialog.title = traditional ? "華為賬號（示例）" : "华为账号（示例）";
  dialog.message = (traditional ? "這台電腦上沒有華為賬號服務。\n用示例身份“"
                                : "这台电脑上没有华为账号服务。\n用示例身份“") +
                   std::string(kSampleName) + (traditional ? "”登錄嗎？" : "”登录吗？");
  dialog.buttons = {"取消", traditional ? "登錄" : "登录"};
  Ref<Tovanix_Huawei> self(this);
  // The dialog outlives this call, so the callback is moved into it and the component is held by
  // Ref; if the component has gone, nothing is reported.
  dialog.done = [self, onComplete = std::move(onComplete)](int button, const std::string&) {
    Tovanix_Huawei* me = self.Get();
    if (!me || !onComplete) return;
    // Buttons count from 0 in the order given above: 1 is log-in, and any other value, cancel
    // included, reports failure.
    onComplete(button == 1 ? me->SampleResult() : "signIn failed");
  };
  engine.Platform().Show(std::move(dialog));
}

// Answers at once and without a dialog. A saved union id, left by an earlier sign-in, is what
// counts as signed in.
void Tovanix_Huawei::CheckSignIn(const std::function<void(const std::string&)>& onComplete) {
  if (!TovanixUntil::OnAndroid(GetEngine()) || !onComplete) return;
  std::string unionId = AdsUnitl::GetKeyInfo(GetEngine(), "sampleStoreUnionId");
  // SampleResult would create an id if none were saved, so the empty case is answered first;
  // otherwise a mere check would sign the user in.
  onComplete(unionId.empty() ? "user not sign in" : SampleResult());
}

}  // namespace wg::parents
