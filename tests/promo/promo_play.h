#pragma once
// The other-apps screens in process against a loopback server that serves the content root the build made,
// with answers replaced per path (an error, rubbish, a hostile name) or every answer refused; it counts what
// is asked. Launch() again is a restart on the same data folder.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "core/global_variable.h"
#include "support/app_run.h"

namespace wg::test {

class ContentServer {
 public:
  enum class Mode { Good, Error, Rubbish };
  struct Answer {
    int status = 200;
    std::string body;
  };

  ContentServer() {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      std::string path = request.path;
      bool stalled = false, held = false;
      {
        std::lock_guard lock(mutex_);
        ++hits_[path];
        auto it = overrides_.find(path);
        if (it != overrides_.end() && it->second.status == kStall) {
          stalled = true;
        } else if (it != overrides_.end() && it->second.status == kHeld) {
          held = true;
        } else if (it != overrides_.end()) {
          response.status = it->second.status;
          response.set_content(it->second.body, "application/octet-stream");
          return;
        }
      }
      if (stalled) {  // answers nothing until the server stops
        while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return;
      }
      while (held && !released_ && !stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (mode == Mode::Error) {
        response.status = 500;
        response.set_content("<html>oops</html>", "text/html");
        return;
      }
      if (mode == Mode::Rubbish) {
        response.set_content("<html>this is not what you asked for</html>", "text/html");
        return;
      }
      std::filesystem::path file = std::filesystem::path(WG_CONTENT_DIR) / "root" / path.substr(1);
      std::ifstream in(file, std::ios::binary);
      if (path.find("..") != std::string::npos || !in) {
        response.status = 404;
        return;
      }
      std::stringstream bytes;
      bytes << in.rdbuf();
      response.set_content(bytes.str(), "application/octet-stream");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ~ContentServer() {
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  void Reply(const std::string& path, int status, const std::string& body) {
    std::lock_guard lock(mutex_);
    overrides_[path] = {status, body};
  }
  int Hits(const std::string& path) {
    std::lock_guard lock(mutex_);
    return hits_[path];
  }
  // Lets the answers held back with kHeld go.
  void Release() { released_ = true; }
  std::atomic<Mode> mode{Mode::Good};
  static constexpr int kStall = -1;  // a status that answers nothing
  static constexpr int kHeld = -2;   // the file, once Release() is called

 private:
  httplib::Server server_;
  std::thread thread_;
  std::atomic<bool> stopping_{false}, released_{false};
  std::mutex mutex_;
  std::map<std::string, Answer> overrides_;
  std::map<std::string, int> hits_;
  int port_ = 0;
};

// An address where nothing listens: every request is refused.
inline std::string Offline() {
  return "http://127.0.0.1:9/";
}

class PromoPlay : public ::testing::Test {
 protected:
  using Json = nlohmann::json;
  void Launch(const std::string& scene, const std::string& url, int width = 1280, int height = 720) {
    app::Options options = run_.Options(scene);
    options.contentUrl = url;
    options.width = width, options.height = height;
    options.verbose = std::getenv("WG_TEST_VERBOSE") != nullptr;
    run_.Start(options);  // a new process: the remote configurations are made anew
    Do("wait 0.2");
  }
  // Ends the run and starts over on an empty data folder.
  void Fresh() { run_.Wipe(); }
  Engine& GetEngine() { return run_.GetEngine(); }
  Json Do(const std::string& command) {
    Json answer = run_.Do(command);
    for (const Json& o : answer.value("opened", Json::array())) opened.push_back(o.get<std::string>());
    return answer;
  }
  std::string Scene() { return Do("state")["scene"].get<std::string>(); }
  Json Touchable(const std::string& name) {
    Json state = Do("state");
    for (const Json& t : state["touchables"])
      if (t.value("name", "") == name) return t;
    return nullptr;
  }
  void Tap(const std::string& name) {
    Json t = Touchable(name);
    ASSERT_FALSE(t.is_null()) << name << " is not touchable in " << Scene();
    Do("tap " + name);
    Do("wait 0.2");
  }
  // Objects of the tree whose path holds `part`.
  std::vector<Json> Objects(const std::string& part) {
    std::vector<Json> found;
    Json tree = Do("tree");
    for (const Json& o : tree["objects"])
      if (o.value("path", "").find(part) != std::string::npos) found.push_back(o);
    return found;
  }
  Json Object(const std::string& ending) { return ObjectByPath(Do("tree"), ending); }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    Json state = Do("state");
    for (const Json& t : state["texts"]) texts.push_back(t.get<std::string>());
    return texts;
  }
  bool DialogOpen() { return Do("state")["dialog"].is_object(); }
  // Answers the open parent question, rightly or not, with the second button.
  void AnswerGate(bool right) {
    Json dialog = Do("state")["dialog"];
    ASSERT_TRUE(dialog.is_object());
    std::smatch m;
    std::string message = dialog.value("message", "");
    ASSERT_TRUE(std::regex_search(message, m, std::regex("100 X (\\d+) =")));
    int answer = 100 * std::stoi(m[1]);
    Do("type " + std::to_string(right ? answer : answer + 1));
    Do("press " + dialog["buttons"].back().get<std::string>());
    Do("wait 0.1");
  }
  Json Pref(const std::string& key) { return Do("pref " + key)["value"]; }
  const std::filesystem::path& Data() const { return run_.DataDir(); }

  std::vector<std::string> opened;
  AppRun run_{"wg-promo"};
};

}  // namespace wg::test
