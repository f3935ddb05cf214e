#pragma once
// The member account: the client of the account service (JSON over verified HTTPS under "/store/"), which
// keeps the sign-in token in the secret store, and the store's sign-in component with its host bridge.
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/net/http.h"

namespace wg::parents {

// The account service's client. Each operation is a routine that sends one request and ends with one result:
// it raises the operation's event and, when given, calls `reply` once, so that the window that asked handles
// its own answer and no other. A request that gets no answer in `timeoutSeconds` ends as no connection.
class Member_BackEnd_Api : public Component {
 public:
  static constexpr const char* kTypeName = "Member_BackEnd_Api";
  static void Describe(Schema<Member_BackEnd_Api>& s);

  using EventHandler_Bool = Event<bool>;
  using EventHandler_String = Event<const std::string&>;
  template <class T>
  using Reply = std::function<void(T)>;

  struct UserDevInfo {
    std::string dev_uid, dev_model, dev_name, dev_rand_guid, dev_sys_language;
  };
  struct UserRegsiterData {
    std::string user_name, author_email, union_id, email, password, channel, user_language;
  };
  struct UserLoginData {
    std::string email, password;
    UserDevInfo dev_info;
  };
  struct UserLogoutData {
    std::string token_id;
  };
  struct UserChangePwdData {
    std::string current_password, new_password;
  };
  struct PwdResetCodeData {
    std::string email, user_language;
  };
  struct PwdVerfiyCodeData {
    std::string email, code, new_password, user_language;
  };
  // Replies; a member the reply lacks (or holds as another type) is nothing.
  struct TokenResponse {
    std::optional<std::string> access_token, email, token_id;
  };
  struct CustomerUserData {
    std::optional<std::string> customer_id, email;
  };
  struct ResponseData {
    std::optional<std::string> message;
  };

  // How a logout ended. The service refuses a token it no longer knows (401): that session has ended already,
  // so the member is signed out here too.
  enum class LogoutResult { LoggedOut, SessionEnded, NoConnection, ServerError };

  // Said instead of a server's message when a password call gets no answer.
  static constexpr const char* kNoConnection = "网络连接失败！";

  std::string host_server = "https://127.0.0.1:8443/api";
  float timeoutSeconds = 15;
  nlohmann::ordered_json config_data;
  std::string dev_randomGuid;

  EventHandler_Bool OnCheckEmailFinish, OnUserRegsiterFinish, OnUserLoginFinish, OnUserAuthFinish,
      OnUserLogoutFinish;
  EventHandler_String OnUserChangePwdFinish, OnGetVerifyCodeFinish, OnVerifyCodeFinish;

  void Awake() override;
  void Start() override;

  Routine CheckEmailExists(std::string email, Reply<bool> reply = {});
  Routine UserRegsiter(UserRegsiterData user, Reply<bool> reply = {});
  Routine UserLogin(UserLoginData user, bool isFromRegsiter, Reply<bool> reply = {});
  Routine Authorization(std::string token, Reply<bool> reply = {});
  Routine UserLogout(Reply<LogoutResult> reply = {});
  Routine UserChangePwd(std::string currentPwd, std::string newPwd, Reply<std::string> reply = {});
  Routine GetPwdResetCode(std::string email, Reply<std::string> reply = {});
  Routine VerifyPwdCode(std::string email, std::string verfiy_code, std::string new_password,
                        Reply<std::string> reply = {});

  void SaveAccessToken(const std::string& accessToken, const std::string& tokenId);
  std::string LoadAccessToken();
  std::string LoadAccessTokenId();
  UserDevInfo GetDevInfo();

  // The device's system language as the service names it: english, chinesesimplified, chinesetraditional.
  static std::string SystemLanguageName(Engine& engine);
  static std::string Body(const UserRegsiterData& user);
  static std::string Body(const UserLoginData& user);
  static std::string Body(const UserLogoutData& data);
  static std::string Body(const UserChangePwdData& data);
  static std::string Body(const PwdResetCodeData& data);
  static std::string Body(const PwdVerfiyCodeData& data);
  // A reply body read as its type; nothing when it is not a JSON object.
  static std::optional<TokenResponse> ReadTokenResponse(const std::string& body);
  static std::optional<CustomerUserData> ReadCustomerUserData(const std::string& body);
  static std::optional<ResponseData> ReadResponseData(const std::string& body);

 private:
  // A password call whose answer is its message (or the no-connection text), told to `done` and `reply`.
  Routine AskForMessage(std::string what, std::string path, std::string body, bool withToken,
                        EventHandler_String& done, Reply<std::string> reply);
  net::RequestId Send(const std::string& method, const std::string& path, std::string body,
                      const std::string& bearer, bool withBearer);
  void TakeOverPlainCredentials();
  void EnsureRandomGuid();
};

// The store's sign-in through the host. On the desktop the host's part is a stand-in that asks, in a dialog,
// whether to sign in with a sample store identity, and answers as the store would.
class Huawei_CheckOrder : public Component {
 public:
  static constexpr const char* kTypeName = "Huawei_CheckOrder";
  static void Describe(Schema<Huawei_CheckOrder>& s);
  using EventHandler = Event<const std::string&>;
  EventHandler OnSignInFinished, OnCheckSiginFinished;
  Ref<Object> huawei;

  void Awake() override;
  void SignInByHuawei(std::function<void(const std::string&)> reply = {});
  void GetSignInByHuaweiResult(const std::string& result);
  void CheckSignIn();
  void GetSilentSignInResult(const std::string& result);
  void HideProgressDialog(const std::string&) {}
};

// The host bridge of the store's account. The stand-in keeps its sample identity (a display name and a union
// id made once) in the helper store, never in the preferences.
class Tovanix_Huawei : public Component {
 public:
  static constexpr const char* kTypeName = "Tovanix_Huawei";
  static void Describe(Schema<Tovanix_Huawei>&) {}
  static constexpr const char* kSampleName = "示例家长 (sample)";
  void SignInByHuawei(std::function<void(const std::string&)> onComplete);
  void CheckSignIn(const std::function<void(const std::string&)>& onComplete);

 private:
  std::string SampleResult();
};

}  // namespace wg::parents
