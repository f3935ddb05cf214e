/*
 * Gives tests HTTP servers to download from, each reached through the base address its Url
 * returns. The nginx owner picks a port, writes a configuration, forks the server and polls the
 * port until it accepts; the requests it served are later counted from its access log. The
 * in-process server runs its listen loop on a thread of its own and shares a stop flag with the
 * handler that stalls, so that its destructor can end a response still in progress.
 */
#pragma once
// Test servers on the loopback: nginx with its own configuration in a temporary folder, and an in-process
// server for the answers nginx will not give (a stall, a cut body). Each stops with its owner.
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace wg::test {

// Binds to port 0, which makes the kernel choose an unused port, and reads the choice back with
// getsockname. The socket is closed before returning, so the port is not reserved and should be
// bound soon.
inline int FreePort() {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  close(s);
  return ntohs(address.sin_port);
}

// Tries a plain TCP connection and closes it without sending a request; a refused connection means
// nobody listens there yet.
inline bool Accepts(int port) {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(uint16_t(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bool ok = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(s);
  return ok;
}

// nginx serving `root` as a static content root on 127.0.0.1.
class Nginx {
 public:
  Nginx(const std::filesystem::path& folder, const std::filesystem::path& root) : folder_(folder) {
    port_ = FreePort();
    std::filesystem::create_directories(folder / "logs");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before nginx is started to read it. With "daemon off" nginx stays the forked process, so
    // pid_ is the one to signal and wait for. As root, the workers would otherwise switch to an
    // unprivileged user, who may not be able to read a temporary folder. The temp paths keep
    // nginx's working files inside the folder too.
    std::ofstream(folder / "nginx.conf")
        << (geteuid() == 0 ? "user root;\n" : "") << "daemon off;\nworker_processes 1;\npid "
        << (folder / "nginx.pid").string() << ";\nerror_log " << (folder / "logs/error.log").string()
        << ";\nevents { worker_connections 64; }\n"
        << "http {\n  access_log " << (folder / "logs/access.log").string() << ";\n"
        << "  client_body_temp_path " << folder.string() << "/body;\n  proxy_temp_path " << folder.string()
        << "/proxy;\n  fastcgi_temp_path " << folder.string() << "/fastcgi;\n  uwsgi_temp_path "
        << folder.string() << "/uwsgi;\n  scgi_temp_path " << folder.string() << "/scgi;\n"
        << "  server {\n    listen 127.0.0.1:" << port_ << ";\n    root " << root.string() << ";\n  }\n}\n";
    pid_ = fork();
    if (pid_ == 0) {
      execl("/usr/sbin/nginx", "nginx", "-p", folder.c_str(), "-c", (folder / "nginx.conf").c_str(), nullptr);
      // Reached only if execl failed. _exit leaves without running the test process's exit
      // handlers or flushing its copied stream buffers.
      _exit(127);
    }
    // Waits at most 500 times 10 ms, about five seconds plus the connection attempts, and then
    // returns even if nothing answers; Running tells the two cases apart.
    for (int i = 0; i < 500 && !Accepts(port_); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~Nginx() { Stop(); }
  void Stop() {
    // Makes a second call harmless, such as the destructor's after an explicit Stop. It also keeps
    // kill from being given 0, which would signal the whole process group, tests included.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Reaps the child, so once Stop returns the process is gone and not left as a zombie.
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  // A server that died by itself still has its pid here, so the connection attempt decides.
  bool Running() const { return pid_ > 0 && Accepts(port_); }
  // Requests of the access log whose line holds `path`.
  int Requests(const std::string& path) const {
    std::ifstream log(folder_ / "logs/access.log");
    int n = 0;
    // Adds one for each matching line, however often the path occurs in it. The match is a
    // substring: "/a" also counts a request for "/ab". A log that does not exist counts as 0.
    for (std::string line; std::getline(log, line);) n += line.find(path) != std::string::npos;
    return n;
  }

 private:
  std::filesystem::path folder_;
  int port_ = 0;
  pid_t pid_ = 0;
};

// An in-process server: the probe answers; "/AND/V2/Stall" sends a little and then nothing; "/AND/V2/Cut"
// says it sends more than it does.
class BadServer {
 public:
  BadServer() {
    server_.Get("/net.json",
                [](const httplib::Request&, httplib::Response& r) { r.set_content("{}", "text/plain"); });
    server_.Get("/AND/V2/Stall", [this](const httplib::Request&, httplib::Response& r) {
      // Declares 1048576 bytes, so after the two below the client goes on waiting for the rest.
      r.set_content_provider(1 << 20, "application/octet-stream",
                             [this](size_t, size_t, httplib::DataSink& sink) {
                               sink.write("PK", 2);
                               while (!stopping_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                               // Returning false abandons the response; this is reached only when
                               // the owner is being destroyed.
                               return false;
                             });
    });
    server_.Get("/AND/V2/Cut", [](const httplib::Request&, httplib::Response& r) {
      r.set_content_provider(1 << 20, "application/octet-stream",
                             [](size_t, size_t, httplib::DataSink& sink) {
                               std::string part(4096, 'x');
                               // Sends 4096 of the declared 1048576 bytes and then gives up, so
                               // the client sees the connection end early.
                               sink.write(part.data(), part.size());
                               return false;
                             });
    });
    // Binding happens before the thread starts, so port_ is set before Url can be called.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ~BadServer() {
    // The flag must be set before the join: the listening thread waits for its handlers, and a
    // stalled one leaves its loop only when it sees the flag, within about 20 ms.
    stopping_ = true;
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  httplib::Server server_;
  std::thread thread_;
  // Atomic because the owner's thread writes it while a handler on a server thread reads it.
  std::atomic<bool> stopping_{false};
  int port_ = 0;
};

}  // namespace wg::test
