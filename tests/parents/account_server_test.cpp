// The member-account stand-in against a hostile client: guessed passwords, mail floods, idle connections and
// addresses in another case. Parents' passwords go to it, so it has to hold.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/storage/database.h"
#include "stand_in.h"

namespace wg::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

class AccountServer : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep runs in parallel out of each other's folder.
    dir_ = fs::temp_directory_path() / ("wg-stand-in-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    server_ = std::make_unique<StandIn>(dir_);
    ASSERT_FALSE(server_->Url().empty());
    // The port is what follows the last colon, since the URL's scheme holds a colon too.
    port_ = std::stoi(server_->Url().substr(server_->Url().rfind(':') + 1));
  }
  void TearDown() override {
    // The server goes first, because its database and outbox lie in the folder removed next.
    server_.reset();
    fs::remove_all(dir_);
  }

  struct Answer {
    int status = 0;  // 0: no answer
    Json body;
    std::string retryAfter;
    std::string Message() const { return body.is_object() ? body.value("message", "") : ""; }
  };
  Answer Call(const std::string& method, const std::string& path, const Json& body = nullptr) {
    httplib::SSLClient client("127.0.0.1", port_);
    client.set_ca_cert_path(server_->Cert().c_str());
    client.enable_server_certificate_verification(true);
    client.set_connection_timeout(10);
    client.set_read_timeout(10);
    httplib::Result result = method == "GET" ? client.Get(path.c_str())
                                             : client.Post(path.c_str(), body.dump(), "application/json");
    Answer answer;
    if (!result) return answer;
    answer.status = result->status;
    answer.body = Json::parse(result->body, nullptr, false);
    answer.retryAfter = result->get_header_value("Retry-After");
    return answer;
  }
  int Register(const std::string& email, const std::string& password) {
    return Call("POST", "/store/customers", {{"email", email}, {"password", password}}).status;
  }
  Answer LogIn(const std::string& email, const std::string& password) {
    return Call("POST", "/store/auth/token", {{"email", email}, {"password", password}});
  }
  // The outbox may not exist before the first mail, which counts as 0; otherwise each entry of the
  // folder is one mail.
  size_t Mails() const {
    std::error_code error;
    if (!fs::is_directory(dir_ / "outbox", error)) return 0;
    return size_t(std::distance(fs::directory_iterator(dir_ / "outbox"), fs::directory_iterator()));
  }
  // A wait said in minutes in the message and in seconds in Retry-After, at most `minutes` long.
  static void ExpectWait(const Answer& answer, int minutes) {
    // With `minutes` 15, the message must say 1 to 15 and the header 1 to 900. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    EXPECT_EQ(answer.status, 429) << answer.body.dump();
    std::smatch m;
    std::string message = answer.Message();
    ASSERT_TRUE(std::regex_search(message, m, std::regex("try again in (\\d+) minutes?"))) << message;
    EXPECT_GE(std::stoi(m[1]), 1);
    EXPECT_LE(std::stoi(m[1]), minutes);
    ASSERT_FALSE(answer.retryAfter.empty());
    EXPECT_GT(std::stoi(answer.retryAfter), 0);
    EXPECT_LE(std::stoi(answer.retryAfter), minutes * 60);
  }

  fs::path dir_;
  std::unique_ptr<StandIn> server_;
  int port_ = 0;
};

TEST_F(AccountServer, FailedLoginsWaitForEachAccountAndEachAddress) {
  ASSERT_EQ(Register("parent@example.org", "Garden2024"), 201);
  ASSERT_EQ(Register("other@example.org", "Garden2024"), 201);
  std::map<int, int> statuses;
  for (int i = 0; i < 300; ++i) {
    Answer answer = LogIn("parent@example.org", "Garden" + std::to_string(3000 + i));
    ++statuses[answer.status];
    // The count is looked up only after a 429, so no zero entry gets into the map compared below;
    // it is 1 just at the first refusal.
    if (answer.status == 429 && statuses[429] == 1) {
      ExpectWait(answer, 15);
      EXPECT_NE(answer.Message().find("account"), std::string::npos) << answer.Message();
    }
  }
  EXPECT_EQ(statuses, (std::map<int, int>{{401, 5}, {429, 295}}));
  // The right password waits too, in any case; another account of the same address does not.
  ExpectWait(LogIn("parent@example.org", "Garden2024"), 15);
  ExpectWait(LogIn("PARENT@example.org", "Garden2024"), 15);
  // The address has only five failures counted here: the 295 refused tries did not use up its
  // allowance of twenty.
  EXPECT_EQ(LogIn("other@example.org", "Garden2024").status, 200);

  // Guessing across many accounts: the address waits once it has failed twenty times.
  int refused = 0;
  // Each name is tried once, so no account reaches its own limit of five and a refusal can only
  // come from the address.
  for (int i = 0; i < 30 && refused == 0; ++i) {
    Answer answer = LogIn("guess" + std::to_string(i) + "@example.org", "Garden2024");
    if (answer.status == 429) {
      ++refused;
      ExpectWait(answer, 15);
      EXPECT_NE(answer.Message().find("address"), std::string::npos) << answer.Message();
    } else {
      EXPECT_EQ(answer.status, 401);
    }
  }
  EXPECT_EQ(refused, 1);
  // The same log-in gave 200 above; now even a right password has to wait.
  ExpectWait(LogIn("other@example.org", "Garden2024"), 15);
}

TEST_F(AccountServer, ResetCodesAreLimitedForEachAccountAndEachAddress) {
  ASSERT_EQ(Register("parent@example.org", "Garden2024"), 201);
  std::map<int, int> statuses;
  for (int i = 0; i < 100; ++i) {
    Answer answer = Call("POST", "/store/send-pwd-reset-code/", {{"email", "parent@example.org"}});
    ++statuses[answer.status];
    if (answer.status == 429 && statuses[429] == 1) ExpectWait(answer, 60);
  }
  EXPECT_EQ(statuses, (std::map<int, int>{{200, 3}, {429, 97}}));
  // A refused request sends no mail.
  EXPECT_EQ(Mails(), 3u);
  // The latest code still works.
  Answer reset = Call(
      "POST", "/store/verify-pwd-reset-code/",
      {{"email", "parent@example.org"}, {"code", server_->LatestCode()}, {"new_password", "Garden2025"}});
  EXPECT_EQ(reset.status, 200) << reset.body.dump();

  // Codes for many addresses from one client: ten in all, then a wait.
  statuses.clear();
  for (int i = 0; i < 20; ++i) {
    Answer answer = Call("POST", "/store/send-pwd-reset-code/",
                         {{"email", "nobody" + std::to_string(i) + "@example.org"}});
    ++statuses[answer.status];
    if (answer.status == 429 && statuses[429] == 1) ExpectWait(answer, 60);
  }
  // The three codes granted above count towards the ten, the 97 refusals do not: 3 + 7 unknown
  // addresses make ten, and the other 13 wait.
  EXPECT_EQ(statuses, (std::map<int, int>{{404, 7}, {429, 13}}));
  EXPECT_EQ(Mails(), 3u);
}

TEST_F(AccountServer, IdleConnectionsAreClosedAndStarveNoOne) {
  ASSERT_EQ(Register("parent@example.org", "Garden2024"), 201);
  std::vector<int> idle;
  for (int i = 0; i < 100; ++i) {
    // A bare TCP connection that never starts the TLS handshake.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    idle.push_back(fd);
  }
  // With a hundred connections that say nothing, a real client is answered within its own time limit.
  Answer probe = LogIn("parent@example.org", "Garden2024");
  EXPECT_EQ(probe.status, 200) << "no answer while idle connections are open";
  // And the server hangs up on every idle one.
  int closed = 0;
  for (int fd : idle) {
    pollfd p{fd, POLLIN, 0};
    char byte;
    // A hang-up makes the socket readable, and read then gives 0, or -1 after a reset. A
    // connection still open after 20 seconds, or one that sends a byte, is not counted.
    if (poll(&p, 1, 20000) == 1 && read(fd, &byte, 1) <= 0) ++closed;
    close(fd);
  }
  EXPECT_EQ(closed, 100);
}

TEST_F(AccountServer, AddressesAreComparedWithTheirCaseFolded) {
  ASSERT_EQ(Register("Parent@Example.ORG", "Garden2024"), 201);
  EXPECT_EQ(Register("parent@example.org", "Garden2099"), 409);
  EXPECT_EQ(Call("GET", "/store/auth/pARENT@example.org").status, 200);
  Answer in = LogIn("PARENT@EXAMPLE.ORG", "Garden2024");
  ASSERT_EQ(in.status, 200);
  EXPECT_EQ(in.body.value("email", ""), "parent@example.org");
  // The registration refused with 409 must not have replaced the password.
  EXPECT_EQ(LogIn("parent@example.org", "Garden2099").status, 401);

  // An account kept in its own case before addresses were folded opens in any case.
  storage::Database accounts = storage::Database::Open(dir_ / "accounts.db");
  // Written straight into the running server's database. The row copies the first account's hash,
  // so Garden2024 opens it too.
  ASSERT_TRUE(accounts.Execute(
      "INSERT INTO customers(email, hash) SELECT 'Old@Example.ORG', hash FROM customers WHERE email = ?",
      {"parent@example.org"}));
  EXPECT_EQ(LogIn("old@example.org", "Garden2024").status, 200);
  // Without a folded comparison against the stored row, this would make a second account for one
  // address.
  EXPECT_EQ(Register("OLD@example.org", "Garden2024"), 409);
  EXPECT_EQ(Call("POST", "/store/send-pwd-reset-code/", {{"email", "old@EXAMPLE.org"}}).status, 200);
}

}  // namespace
}  // namespace wg::test
