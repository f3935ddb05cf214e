// Requests against small servers on the loopback: answers, failures, files on disk, and trust in HTTPS.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/net/http.h"

namespace wg::net {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards.
struct TempDir {
  fs::path path;
  TempDir() {
    static std::atomic<int> count = 0;
    path = fs::temp_directory_path() / fmt::format("wg-net-{}-{}", getpid(), count++);
    fs::create_directories(path);
  }
  ~TempDir() {
    std::error_code error;
    fs::remove_all(path, error);
  }
};

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A port on which nothing listens: bound once by us, then closed.
int ClosedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t size = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
  close(fd);
  return ntohs(address.sin_port);
}

// Runs an httplib server on a free loopback port. Handlers that hang wait for the server's end, not for a
// clock.
class TestServer {
 public:
  explicit TestServer(std::unique_ptr<httplib::Server> server, std::string scheme = "http")
      : server_(std::move(server)), scheme_(std::move(scheme)) {
    Route();
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // A stop that comes before the loop runs would be missed, and the loop would never end.
    while (Listening() && !server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~TestServer() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    released_changed_.notify_all();
    server_->stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const {
    return fmt::format("{}://127.0.0.1:{}{}", scheme_, port_, path);
  }
  bool Listening() const { return port_ > 0; }
  std::atomic<int> calls = 0;  // requests received

 private:
  void Hang() {
    std::unique_lock lock(mutex_);
    released_changed_.wait_for(lock, std::chrono::seconds(30), [this] { return released_; });
  }

  void Route() {
    auto& s = *server_;
    s.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("X-Kind", "greeting");
      res.set_content("hello world", "text/plain");
    });
    s.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
    s.Get("/to-file",
          [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    s.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    // On to wherever "?url=" says.
    s.Get("/to", [](const httplib::Request& req, httplib::Response& res) {
      res.set_redirect(req.get_param_value("url"));
    });
    s.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
      ++calls;
      return httplib::Server::HandlerResponse::Unhandled;
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(10000, 'x'), "application/octet-stream");
    });
    s.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("application/octet-stream",
                                       [](size_t offset, httplib::DataSink& sink) {
                                         if (offset >= 10000) {
                                           sink.done();
                                           return true;
                                         }
                                         std::string chunk(1000, 'x');
                                         return sink.write(chunk.data(), chunk.size());
                                       });
    });
    // A byte now and then: never quiet for long, never done.
    s.Get("/trickle", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return offset < 1000 && sink.write("x", 1);
      });
    });
    // Promises 1000 bytes, sends 10, then closes the connection.
    s.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(1000, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
        return offset == 0 && sink.write("0123456789", 10);
      });
    });
    // Promises 1000 bytes, sends 10, then goes quiet.
    s.Get("/stall-body", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(1000, "text/plain", [this](size_t offset, size_t, httplib::DataSink& sink) {
        if (offset == 0) return sink.write("0123456789", 10);
        Hang();
        return false;
      });
    });
    s.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
      Hang();
      res.set_content("late", "text/plain");
    });
    auto echo = [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(req.method + "|" + req.get_header_value("Content-Type") + "|" +
                          req.get_header_value("X-Token") + "|" + req.body,
                      "text/plain");
    };
    s.Post("/echo", echo);
    s.Put("/echo", echo);
    s.Delete("/echo", echo);
  }

  std::unique_ptr<httplib::Server> server_;
  std::string scheme_;
  int port_ = -1;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_changed_;
  bool released_ = false;
};

class NetTest : public testing::Test {
 protected:
  TempDir dir;
  TestServer server{std::make_unique<httplib::Server>()};
  Http http;

  Response Get(const std::string& url, Request request = {}) {
    request.url = url;
    auto response = http.Wait(http.Start(std::move(request)), 20);
    EXPECT_TRUE(response.has_value()) << url;
    return response.value_or(Response{});
  }
};

std::string Header(const Response& response, const std::string& name) {
  for (const auto& [key, value] : response.headers) {
    if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
  }
  return {};
}

TEST_F(NetTest, AnswersWithStatusBodyAndHeaders) {
  struct Case {
    std::string path;
    long status;
    std::string body;
  };
  for (const Case& c : std::vector<Case>{
           {"/hello", 200, "hello world"}, {"/redirect", 200, "hello world"}, {"/nowhere", 404, ""}}) {
    SCOPED_TRACE(c.path);
    Response response = Get(server.Url(c.path));
    EXPECT_TRUE(response.answered);
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.status, c.status);
    EXPECT_EQ(response.Ok(), c.status == 200);
    if (c.status == 200) {
      EXPECT_EQ(response.body, c.body);
      EXPECT_EQ(Header(response, "X-Kind"), "greeting");
    }
  }
}

// Every way a transfer can fail ends unanswered with a reason, keeps what status came, and leaves no file
// behind.
TEST_F(NetTest, FailuresLeaveNoAnswerAndNoFile) {
  struct Case {
    std::string name;
    std::string url;
    long status;
    uint64_t maxBytes = 512ull << 20;
    double timeoutSeconds = 20;
  };
  std::vector<Case> cases{
      {"refused", fmt::format("http://127.0.0.1:{}/hello", ClosedPort()), 0},
      {"stall before the answer", server.Url("/stall"), 0},
      {"stall in the body", server.Url("/stall-body"), 200},
      {"over the time limit", server.Url("/trickle"), 200, 512ull << 20, 1.5},
      {"cut body", server.Url("/cut"), 200},
      {"redirect to a file", server.Url("/to-file"), 302},
      {"endless redirects", server.Url("/loop"), 302},
      // Ended on the size alone; whether the status line was read first depends on timing.
      {"too large", server.Url("/big"), -1, 1000},
      {"too large, no length given", server.Url("/big-chunked"), -1, 1000},
      {"unknown scheme", "ftp://127.0.0.1/x", 0},
  };
  for (bool toFile : {false, true}) {
    std::vector<RequestId> ids;
    for (size_t i = 0; i < cases.size(); ++i) {
      Request request{.url = cases[i].url,
                      .timeoutSeconds = cases[i].timeoutSeconds,
                      .stallSeconds = 1.0,  // generous: a loaded machine must not look stalled
                      .maxBytes = cases[i].maxBytes};
      if (toFile) request.saveTo = dir.path / fmt::format("out{}", i);
      ids.push_back(http.Start(request));
    }
    EXPECT_TRUE(http.Busy());
    for (size_t i = 0; i < cases.size(); ++i) {
      SCOPED_TRACE(cases[i].name + (toFile ? ", to a file" : ""));
      auto response =
          http.Wait(ids[i], 10);  // less than the time limit: a stall must end a transfer by itself
      ASSERT_TRUE(response.has_value());
      EXPECT_FALSE(response->answered);
      EXPECT_FALSE(response->Ok());
      EXPECT_NE(response->error, "");
      if (cases[i].status >= 0) {
        EXPECT_EQ(response->status, cases[i].status);
      }
      EXPECT_LE(response->body.size(), cases[i].maxBytes);
    }
    EXPECT_FALSE(http.Busy());
    EXPECT_TRUE(fs::is_empty(dir.path));
  }
}

TEST_F(NetTest, SavesOnlyACompleteSuccessfulBody) {
  fs::path target = dir.path / "sub" / "hello.txt";
  Response saved = Get(server.Url("/hello"), {.saveTo = target});
  EXPECT_TRUE(saved.Ok()) << saved.error;
  EXPECT_EQ(saved.body, "");
  EXPECT_EQ(Slurp(target), "hello world");
  EXPECT_FALSE(fs::exists(dir.path / "sub" / "hello.txt.part"));

  Response missing = Get(server.Url("/nowhere"), {.saveTo = dir.path / "missing"});
  EXPECT_TRUE(missing.answered);
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(fs::exists(dir.path / "missing"));
  EXPECT_FALSE(fs::exists(dir.path / "missing.part"));
}

TEST_F(NetTest, ReportsProgressAndCancelRemovesThePartFile) {
  fs::path target = dir.path / "slow";
  RequestId id = http.Start({.url = server.Url("/stall-body"), .stallSeconds = 20, .saveTo = target});
  while (http.Received(id) < 10) {
    http.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(http.Done(id));
  EXPECT_FLOAT_EQ(http.Progress(id), 0.01f);
  EXPECT_TRUE(fs::exists(dir.path / "slow.part"));
  http.Cancel(id);
  EXPECT_FALSE(http.Busy());
  EXPECT_FALSE(http.Take(id).has_value());
  EXPECT_TRUE(fs::is_empty(dir.path));

  RequestId whole = http.Start({.url = server.Url("/big-chunked")});
  while (!http.Done(whole)) {  // as a frame loop would
    http.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(http.Received(whole), 10000u);
  EXPECT_FLOAT_EQ(http.Progress(whole), 1);
}

TEST_F(NetTest, ReadsFiles) {
  std::ofstream(dir.path / "word.txt") << "花";
  Response hit = Get("file://" + (dir.path / "word.txt").string());
  EXPECT_TRUE(hit.Ok()) << hit.error;
  EXPECT_EQ(hit.body, "花");

  for (const fs::path& path : {dir.path / "absent.txt", dir.path}) {
    SCOPED_TRACE(path);
    Response miss = Get("file://" + path.string());
    EXPECT_FALSE(miss.answered);
    EXPECT_NE(miss.error, "");
  }
}

TEST_F(NetTest, SendsMethodBodyAndHeaders) {
  for (std::string method : {"POST", "PUT", "DELETE"}) {
    SCOPED_TRACE(method);
    Response response =
        Get(server.Url("/echo"), {.method = method,
                                  .body = R"({"word":"花"})",
                                  .headers = {{"Content-Type", "application/json"}, {"X-Token", "t0k"}}});
    EXPECT_TRUE(response.Ok()) << response.error;
    EXPECT_EQ(response.body, method + R"(|application/json|t0k|{"word":"花"})");
  }
  Response unknown = Get(server.Url("/echo"), {.method = "BREW"});
  EXPECT_FALSE(unknown.answered);
}

TEST_F(NetTest, LogsNoSecrets) {
  std::ostringstream logged;
  auto sink = std::make_shared<spdlog::sinks::ostream_sink_mt>(logged);
  spdlog::default_logger()->sinks().push_back(sink);
  spdlog::set_level(spdlog::level::debug);
  for (const std::string& url : {server.Url("/nowhere?token=secret1"),
                                 fmt::format("http://user:secret1@127.0.0.1:{}/x", ClosedPort())}) {
    Get(url, {.method = "POST", .body = "secret2", .headers = {{"Authorization", "Bearer secret3"}}});
  }
  spdlog::default_logger()->sinks().pop_back();
  spdlog::set_level(spdlog::level::info);
  EXPECT_NE(logged.str().find("/nowhere"), std::string::npos);
  EXPECT_EQ(logged.str().find("secret"), std::string::npos) << logged.str();
}

// A self-signed certificate for 127.0.0.1, made fresh for the test.
bool MakeCertificate(const fs::path& dir) {
  std::string command = fmt::format(
      "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout '{0}/key.pem' -out '{0}/cert.pem' 2>/dev/null",
      dir.string());
  return std::system(command.c_str()) == 0;
}

TEST(NetHttps, TrustsOnlyWhatItIsGiven) {
  TempDir dir;
  ASSERT_TRUE(MakeCertificate(dir.path));
  std::string cert = (dir.path / "cert.pem").string(), key = (dir.path / "key.pem").string();
  TestServer server(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()), "https");
  ASSERT_TRUE(server.Listening());

  Http untrusting;
  auto refused = untrusting.Wait(untrusting.Start({.url = server.Url("/hello")}), 20);
  ASSERT_TRUE(refused.has_value());
  EXPECT_FALSE(refused->answered);
  EXPECT_NE(refused->error, "");

  Http trusting({.caFile = cert});
  auto accepted = trusting.Wait(trusting.Start({.url = server.Url("/hello")}), 20);
  ASSERT_TRUE(accepted.has_value());
  EXPECT_TRUE(accepted->Ok()) << accepted->error;
  EXPECT_EQ(accepted->body, "hello world");
}

// Content may move from http up to https, never from https down to http, however many hops it takes; a
// request that follows no redirect takes the redirect as its answer.
TEST(NetHttps, RedirectsNeverGoFromHttpsToHttp) {
  TempDir dir;
  ASSERT_TRUE(MakeCertificate(dir.path));
  std::string cert = (dir.path / "cert.pem").string(), key = (dir.path / "key.pem").string();
  TestServer secure(std::make_unique<httplib::SSLServer>(cert.c_str(), key.c_str()), "https");
  TestServer plain(std::make_unique<httplib::Server>());
  ASSERT_TRUE(secure.Listening() && plain.Listening());
  auto to = [](const TestServer& server, const std::string& target) {
    return server.Url("/to?url=" + Escape(target));
  };
  Http http({.caFile = cert});
  auto get = [&](Request request) {
    auto response = http.Wait(http.Start(std::move(request)), 20);
    EXPECT_TRUE(response.has_value());
    return response.value_or(Response{});
  };

  Response up = get({.url = to(plain, secure.Url("/hello"))});
  EXPECT_TRUE(up.Ok()) << up.error;
  EXPECT_EQ(up.body, "hello world");

  plain.calls = 0;
  for (const std::string& url :
       {to(secure, plain.Url("/hello")), to(secure, "HTTP" + plain.Url("/hello").substr(4)),
        to(plain, to(secure, plain.Url("/hello")))}) {
    SCOPED_TRACE(url);
    Response down = get({.url = url});
    EXPECT_FALSE(down.answered);
    EXPECT_NE(down.error.find("https to http"), std::string::npos) << down.error;
    EXPECT_EQ(down.body, "");
  }
  EXPECT_EQ(plain.calls, 1) << "only the first hop of the last chain may reach the plain server";

  plain.calls = 0;
  Response kept = get({.url = to(secure, plain.Url("/hello")), .followRedirects = false});
  EXPECT_TRUE(kept.answered);
  EXPECT_FALSE(kept.Ok());
  EXPECT_EQ(kept.status, 302);
  EXPECT_EQ(Header(kept, "Location"), plain.Url("/hello"));
  EXPECT_EQ(plain.calls, 0);
}

}  // namespace
}  // namespace wg::net
