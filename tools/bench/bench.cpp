// The benchmark (not a test): prints the budgets of the scenes beside the bare window.
//   wordgarden-bench [--content-dir DIR] [--scenes A,B,...] [--window] [--slow-steps]
// In process, on the headless clock: the longest stall on opening each scene (its first second), the 99th
// percentile of a step's logic and draw list in the five seconds of play after it, memory after each scene
// and its growth over 200 scene changes. With --window (needs a display: Xvfb or SDL_VIDEODRIVER=offscreen):
// exec to first frame and CPU on a still screen, app and bare window side by side.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

#include "app/app.h"
#include "app/registry.h"
#include "engine/base/log.h"
#include "engine/base/parallel.h"

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kOpeningSteps = 60, kPlaySteps = 300;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

long StatusKb(pid_t pid, const std::string& field) {
  std::ifstream in("/proc/" + (pid ? std::to_string(pid) : std::string("self")) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
  return 0;
}

double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  std::istringstream rest(text.substr(text.rfind(')') + 2));
  std::string field;
  unsigned long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stoul(field);
    if (i == 15) stime = std::stoul(field);
  }
  return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// Starts a program, answers its pid and the time until it wrote "first frame" on stderr.
std::pair<pid_t, double> Launch(std::vector<std::string> args) {
  int pipefd[2];
  if (pipe(pipefd) != 0) return {0, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipefd[1], 2);
  posix_spawn_file_actions_addclose(&actions, pipefd[0]);
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  auto started = Clock::now();
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return {0, -1};
  close(pipefd[1]);
  std::string seen;
  char buffer[4096];
  double ms = -1;
  fcntl(pipefd[0], F_SETFL, O_NONBLOCK);
  while (Clock::now() - started < std::chrono::seconds(30)) {
    ssize_t n = read(pipefd[0], buffer, sizeof buffer);
    if (n > 0) seen.append(buffer, size_t(n));
    if (seen.find("first frame") != std::string::npos) {
      ms = Ms(Clock::now() - started);
      break;
    }
    if (n == 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Keep draining so the child never blocks on a full pipe.
  std::thread([fd = pipefd[0]] {
    char sink[4096];
    fcntl(fd, F_SETFL, 0);
    while (read(fd, sink, sizeof sink) > 0) {
    }
    close(fd);
  }).detach();
  posix_spawn_file_actions_destroy(&actions);
  return {pid, ms};
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  // The in-process runs choose an offscreen video driver for themselves; the windows started later must not
  // inherit it.
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  std::optional<std::string> videoDriver = driver ? std::optional<std::string>(driver) : std::nullopt;
  wg::app::Options options;
  std::string scenesArg;
  bool window = false;
  bool slowSteps = false;  // lists each step over 1 ms, by its number
  std::vector<char*> rest = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--scenes" && i + 1 < argc)
      scenesArg = argv[++i];
    else if (a == "--window")
      window = true;
    else if (a == "--slow-steps")
      slowSteps = true;
    else
      rest.push_back(argv[i]);
  }
  std::string data =
      (std::filesystem::temp_directory_path() / ("wg-bench-" + std::to_string(getpid()))).string();
  std::string dataFlag = "--data-dir=" + data;
  rest.push_back(dataFlag.data());
  if (auto status = wg::app::Parse(int(rest.size()), rest.data(), options)) return *status;
  wg::log::SetVerbose(false);

  long bareRss = 0;
  std::printf("%-22s %10s %10s %10s\n", "scene", "stall ms", "p99 ms", "RSS MiB");
  {
    options.awaitBackground = false;  // the work is measured as it is in the window, on the wall clock
    wg::app::App app(options, wg::app::App::Mode::Headless);
    wg::Engine& engine = app.GetEngine();
    app.Start();
    std::vector<std::string> scenes;
    if (scenesArg.empty())
      scenes = engine.SceneNames();
    else
      for (std::stringstream s(scenesArg); std::getline(s, scenesArg, ',');) scenes.push_back(scenesArg);
    for (const std::string& scene : scenes) {
      wg::app::StartRoad(engine, scene);
      auto t0 = Clock::now();
      engine.Step();
      engine.PrepareFrame();
      double stall = Ms(Clock::now() - t0);
      if (slowSteps && stall > 1)
        std::printf("  opening: %.2f ms (at %.6f s)\n", stall,
                    std::chrono::duration<double>(t0.time_since_epoch()).count());
      // The first second is the scene's opening, whose worst step is its stall; the next five are play, whose
      // steps make the percentile.
      std::vector<double> steps;
      for (int i = 0; i < kOpeningSteps + kPlaySteps; ++i) {
        auto s0 = Clock::now();
        engine.Step();
        engine.PrepareFrame();
        double ms = Ms(Clock::now() - s0);
        if (slowSteps && ms > 1)
          std::printf("  step %d: %.2f ms (at %.6f s)\n", i, ms,
                      std::chrono::duration<double>(s0.time_since_epoch()).count());
        if (i < kOpeningSteps)
          stall = std::max(stall, ms);
        else
          steps.push_back(ms);
      }
      // Six seconds of play pass in a few milliseconds here: what the scene left to the background threads
      // is let finish, as it would have in those seconds, before the next one opens.
      wg::AwaitBackground();
      std::sort(steps.begin(), steps.end());
      std::printf("%-22s %10.2f %10.3f %10.1f\n", scene.c_str(), stall, steps[steps.size() * 99 / 100],
                  double(StatusKb(0, "VmRSS")) / 1024);
    }
    // The growth is read twice in the same scene at rest (its opening played and the background work done),
    // before and after 200 changes through all the scenes, so that neither which scene is up nor a picture in
    // the middle of its decoding counts as growth. A first round of 200 changes goes before, so that what
    // fills once (the allocator's arenas, caches) is not counted.
    auto changeScenes = [&] {
      for (int i = 0; i < 200; ++i) {
        wg::app::StartRoad(engine, scenes[size_t(i) % scenes.size()]);
        for (int k = 0; k < 5; ++k) engine.Step();
        engine.PrepareFrame();
      }
    };
    auto restingRss = [&](const std::string& scene) {
      wg::app::StartRoad(engine, scene);
      for (int k = 0; k < kOpeningSteps; ++k) engine.Step();
      engine.PrepareFrame();
      wg::AwaitBackground();
      engine.Step();
      engine.PrepareFrame();
      return StatusKb(0, "VmRSS");
    };
    changeScenes();
    long before = restingRss(scenes.front());
    changeScenes();
    long after = restingRss(scenes.front());
    std::printf("growth over 200 scene changes: %.1f MiB\n", double(after - before) / 1024);
    std::printf("peak memory in process: %.1f MiB\n", double(StatusKb(0, "VmHWM")) / 1024);
  }
  if (window) {
    if (videoDriver)
      setenv("SDL_VIDEODRIVER", videoDriver->c_str(), 1);
    else
      unsetenv("SDL_VIDEODRIVER");
    std::string self = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    std::string picture = (options.contentDir / "builtin" / "Look" / "button_play.png").string();
    // A start's time varies by tens of milliseconds from one to the next: each program starts five times,
    // turn about, each of the app's starts a first one (the consent screen), and the medians are compared.
    constexpr int kStarts = 5;
    std::vector<double> bareStarts, appStarts;
    auto median = [](std::vector<double> v) {
      std::sort(v.begin(), v.end());
      return v[v.size() / 2];
    };
    for (int i = 0; i < kStarts; ++i) {
      auto [barePid, ms] = Launch({self + "/wordgarden-bare", picture});
      bareStarts.push_back(ms);
      std::this_thread::sleep_for(std::chrono::seconds(1));
      Stop(barePid);
      std::filesystem::remove_all(data);
      auto [appPid, appStartMs] = Launch(
          {self + "/wordgarden", "--verbose", dataFlag, "--content-dir=" + options.contentDir.string()});
      appStarts.push_back(appStartMs);
      std::this_thread::sleep_for(std::chrono::seconds(2));
      Stop(appPid);
    }
    const double bareMs = median(bareStarts), appMs = median(appStarts);
    auto [bare, bareLastMs] = Launch({self + "/wordgarden-bare", picture});
    (void)bareLastMs;
    std::this_thread::sleep_for(std::chrono::seconds(2));
    // Twenty seconds: the kernel counts CPU time in hundredths of a second.
    constexpr int kStillSeconds = 20;
    double bareCpu0 = CpuSeconds(bare);
    std::this_thread::sleep_for(std::chrono::seconds(kStillSeconds));
    double bareCpu = (CpuSeconds(bare) - bareCpu0) / kStillSeconds * 100;
    bareRss = StatusKb(bare, "VmHWM");
    Stop(bare);
    // A still screen: a card viewer once its first word has been spoken.
    auto [appPid, cardMs] = Launch({self + "/wordgarden", "--verbose", "--scene", "Card1", dataFlag,
                                    "--content-dir=" + options.contentDir.string()});
    (void)cardMs;
    std::this_thread::sleep_for(std::chrono::seconds(4));
    double cpu0 = CpuSeconds(appPid);
    std::this_thread::sleep_for(std::chrono::seconds(kStillSeconds));
    double appCpu = (CpuSeconds(appPid) - cpu0) / kStillSeconds * 100;
    long appRss = StatusKb(appPid, "VmHWM");
    Stop(appPid);
    std::printf("\n%-28s %12s %12s\n", "", "bare window", "Word Garden");
    std::printf("%-28s %12.0f %12.0f   (budget 1.5 x bare; the median of %d starts)\n",
                "exec to first frame, ms", bareMs, appMs, kStarts);
    std::printf("%-28s %12.1f %12.1f   (budget bare + 70)\n", "peak memory, MiB", double(bareRss) / 1024,
                double(appRss) / 1024);
    std::printf("%-28s %12.2f %12.2f   (budget 0.5 %%)\n", "CPU on a still screen, %", bareCpu, appCpu);
  }
  std::filesystem::remove_all(data);
  return 0;
}
