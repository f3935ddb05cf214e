#pragma once
// The member-account stand-in as a child process on a port of its choosing, with its data folder.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace wg::test {

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The account service as a child process on a port of its choosing.
class StandIn {
 public:
  explicit StandIn(const std::filesystem::path& dir) : dir_(dir) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], 1);
      close(out[0]);
      execl(WG_ACCOUNT_SERVER, "account_server", "--data", dir.c_str(), "--port", "0", nullptr);
      _exit(127);
    }
    close(out[1]);
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    if (line.starts_with("listening on ")) url_ = line.substr(13);
  }
  ~StandIn() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& Url() const { return url_; }
  std::filesystem::path Cert() const { return dir_ / "cert.pem"; }
  std::filesystem::path Key() const { return dir_ / "key.pem"; }
  // The code of the latest mail in the outbox.
  std::string LatestCode() const {
    std::filesystem::path latest;
    for (const auto& entry : std::filesystem::directory_iterator(dir_ / "outbox"))
      if (latest.empty() || entry.path().filename() > latest.filename()) latest = entry.path();
    std::smatch m;
    std::string mail = ReadAll(latest);
    return std::regex_search(mail, m, std::regex("password: (\\d{6})")) ? m[1].str() : "";
  }

 private:
  std::filesystem::path dir_;
  pid_t pid_ = -1;
  std::string url_;
};

}  // namespace wg::test
