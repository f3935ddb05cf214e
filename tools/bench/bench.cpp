// The benchmark (not a test): prints the budgets of the scenes beside the bare window.
//   wordgarden-bench [--content-dir DIR] [--scenes A,B,...] [--window] [--slow-steps] [--check-window]
// In process, on the headless clock: the longest stall on opening each scene (its first second), the 99th
// percentile of a step's logic and draw list in the five seconds of play after it, memory after each scene
// and its growth over 200 scene changes. With --window (needs a display: Xvfb or SDL_VIDEODRIVER=offscreen):
// exec to first frame and CPU on a still screen, app and bare window side by side, then CPU at rest in every
// scene. --check-window compares what a window shows of frames drawn in parts with the same frames drawn
// whole.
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
#include <map>
#include <optional>
#include <sstream>
#include <thread>

#include "app/app.h"
#include "app/registry.h"
#include "engine/base/log.h"
#include "engine/base/parallel.h"

// Last: the X headers under it define short macros that would reach into the others.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {
using Clock = std::chrono::steady_clock;

constexpr int kOpeningSteps = 60, kPlaySteps = 300;
// A scene in a window is left alone for five seconds, past its opening, and its CPU read over the next eight:
// the share of pixels that change is read in process over the same seconds, so that a hint that comes after a
// few idle seconds counts in both.
constexpr int kSettleSeconds = 5, kRestSeconds = 8;
constexpr int kRestFrom = kSettleSeconds * 60, kRestTo = (kSettleSeconds + kRestSeconds) * 60;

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

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// CPU at rest in every scene, each in a window of its own started with --scene and left alone, beside the
// bare window: a few scenes and a bare window start together, settle, and are measured over the same seconds,
// so that the load of a shared machine falls on both alike. Three rounds; the medians are compared.
void RestTable(const std::string& self, const std::string& picture, const std::string& contentDir,
               const std::string& data, const std::vector<std::string>& scenes,
               const std::map<std::string, double>& changedShare) {
  constexpr int kRounds = 3, kBatch = 4;
  std::map<std::string, std::vector<double>> cpu;
  std::vector<double> bare;
  for (int round = 0; round < kRounds; ++round)
    for (size_t first = 0; first < scenes.size(); first += kBatch) {
      std::vector<std::pair<std::string, pid_t>> running;
      pid_t barePid = Launch({self + "/wordgarden-bare", picture}).first;
      for (size_t k = first; k < std::min(scenes.size(), first + kBatch); ++k) {
        std::string dir = data + "-" + std::to_string(k - first);
        std::filesystem::remove_all(dir);
        running.emplace_back(scenes[k], Launch({self + "/wordgarden", "--verbose", "--scene", scenes[k],
                                                "--data-dir=" + dir, "--content-dir=" + contentDir})
                                            .first);
      }
      std::this_thread::sleep_for(std::chrono::seconds(kSettleSeconds));
      double bare0 = CpuSeconds(barePid);
      std::vector<double> before;
      before.reserve(running.size());
      for (auto& [scene, pid] : running) before.push_back(CpuSeconds(pid));
      std::this_thread::sleep_for(std::chrono::seconds(kRestSeconds));
      bare.push_back((CpuSeconds(barePid) - bare0) / kRestSeconds * 100);
      for (size_t k = 0; k < running.size(); ++k)
        cpu[running[k].first].push_back((CpuSeconds(running[k].second) - before[k]) / kRestSeconds * 100);
      Stop(barePid);
      for (auto& [scene, pid] : running) Stop(pid);
    }
  for (size_t k = 0; k < kBatch; ++k) std::filesystem::remove_all(data + "-" + std::to_string(k));
  const double bareCpu = Median(bare);
  std::printf("\nCPU at rest, %% of a core (median of %d; the bare window: %.1f %%)\n", kRounds, bareCpu);
  std::printf("%-22s %10s %10s %10s %10s\n", "scene", "changed %", "CPU %", "x bare", "budget");
  for (const std::string& scene : scenes) {
    auto share = changedShare.find(scene);
    double changed = share == changedShare.end() ? 0 : share->second;
    double median = Median(cpu[scene]);
    // The budget by the share of pixels that change: a still screen, a small change, a larger one.
    std::string budget = changed <= 0 ? "1 %" : changed < 0.05 ? "0.3 x" : changed < 0.15 ? "0.6 x" : "-";
    bool over = changed <= 0     ? median > 1
                : changed < 0.05 ? median > 0.3 * bareCpu
                : changed < 0.15 ? median > 0.6 * bareCpu
                                 : false;
    std::printf("%-22s %10.2f %10.1f %10.2f %10s%s\n", scene.c_str(), changed * 100, median,
                bareCpu > 0 ? median / bareCpu : 0.0, budget.c_str(), over ? "  over" : "");
  }
}

// Checks that what the window shows after a frame drawn in parts is what it shows after the same frame drawn
// whole: in every scene, at its opening, in play and at rest, read back from the X server. Answers the number
// of frames that differ.
int CheckWindow(const wg::app::Options& options, std::vector<std::string> scenes) {
  wg::app::App app(options, wg::app::App::Mode::Window);
  wg::Engine& engine = app.GetEngine();
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!window || !SDL_GetWindowWMInfo(window, &wm) || wm.subsystem != SDL_SYSWM_X11) {
    std::fprintf(stderr, "--check-window needs an OpenGL window on X\n");
    return 1;
  }
  if (scenes.empty()) scenes = engine.SceneNames();
  auto shown = [&] {
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    XImage* image = XGetImage(wm.info.x11.display, wm.info.x11.window, 0, 0, unsigned(w), unsigned(h),
                              AllPlanes, ZPixmap);
    std::vector<unsigned long> pixels;
    if (!image) return pixels;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) pixels.push_back(XGetPixel(image, x, y) & 0xffffff);
    XDestroyImage(image);
    return pixels;
  };
  int partial = 0, overLayers = 0;
  auto draw = [&] {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_WINDOWEVENT) engine.RedrawWhole();
    if (!engine.PrepareFrame()) return;
    partial += !engine.FrameDamage().whole;
    engine.AwaitPictures();  // so that no picture on its way is left out of one frame and not the other
    engine.DrawFrame();
    overLayers += engine.Draw()->KeptCommands() > 0;
  };
  int differing = 0;
  for (const std::string& scene : scenes) {
    wg::app::StartRoad(engine, scene);
    partial = overLayers = 0;
    std::string report;
    for (int i = 0; i < 6 * 60; ++i) {
      engine.Step();
      draw();
      if (i != 40 && i != 200 && i != 6 * 60 - 1) continue;  // opening, in play, at rest
      std::vector<unsigned long> parts = shown();
      engine.RedrawWhole();
      draw();
      std::vector<unsigned long> whole = shown();
      size_t differ = parts.size() == whole.size() ? 0 : whole.size();
      for (size_t k = 0; k < std::min(parts.size(), whole.size()); ++k) differ += parts[k] != whole[k];
      differing += differ > 0;
      report += " " + std::to_string(differ);
    }
    std::printf(
        "%-22s frames drawn in parts %4d, over kept layers %4d, pixels that differ from whole frames:%s\n",
        scene.c_str(), partial, overLayers, report.c_str());
  }
  return differing;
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
  bool checkWindow = false;
  std::vector<char*> rest = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--scenes" && i + 1 < argc)
      scenesArg = argv[++i];
    else if (a == "--window")
      window = true;
    else if (a == "--slow-steps")
      slowSteps = true;
    else if (a == "--check-window")
      checkWindow = true;
    else
      rest.push_back(argv[i]);
  }
  std::string data =
      (std::filesystem::temp_directory_path() / ("wg-bench-" + std::to_string(getpid()))).string();
  std::string dataFlag = "--data-dir=" + data;
  rest.push_back(dataFlag.data());
  if (auto status = wg::app::Parse(int(rest.size()), rest.data(), options)) return *status;
  wg::log::SetVerbose(false);
  if (checkWindow) {
    std::vector<std::string> scenes;
    for (std::stringstream s(scenesArg); std::getline(s, scenesArg, ',');) scenes.push_back(scenesArg);
    int differing = CheckWindow(options, scenes);
    std::filesystem::remove_all(data);
    return differing == 0 ? 0 : 1;
  }

  long bareRss = 0;
  std::vector<std::string> scenes;
  std::map<std::string, double> changedShare;  // of the window's pixels, a step at rest
  std::printf("%-22s %10s %10s %10s %10s\n", "scene", "stall ms", "p99 ms", "RSS MiB", "changed %");
  {
    options.awaitBackground = false;  // the work is measured as it is in the window, on the wall clock
    wg::app::App app(options, wg::app::App::Mode::Headless);
    wg::Engine& engine = app.GetEngine();
    app.Start();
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
      // steps make the percentile. The changed share is read at rest, as the window table reads the CPU.
      std::vector<double> steps;
      double changed = 0;
      for (int i = 0; i < std::max(kOpeningSteps + kPlaySteps, kRestTo); ++i) {
        auto s0 = Clock::now();
        engine.Step();
        engine.PrepareFrame();
        double ms = Ms(Clock::now() - s0);
        glm::ivec2 size(engine.WindowSize());
        if (i >= kRestFrom && i < kRestTo)
          changed +=
              double(engine.FrameDamage().Area(size)) / (double(size.x) * size.y) / (kRestTo - kRestFrom);
        if (slowSteps && ms > 1)
          std::printf("  step %d: %.2f ms (at %.6f s)\n", i, ms,
                      std::chrono::duration<double>(s0.time_since_epoch()).count());
        if (i < kOpeningSteps)
          stall = std::max(stall, ms);
        else if (i < kOpeningSteps + kPlaySteps)
          steps.push_back(ms);
      }
      // Six seconds of play pass in a few milliseconds here: what the scene left to the background threads
      // is let finish, as it would have in those seconds, before the next one opens.
      wg::AwaitBackground();
      std::sort(steps.begin(), steps.end());
      changedShare[scene] = changed;
      std::printf("%-22s %10.2f %10.3f %10.1f %10.2f\n", scene.c_str(), stall, steps[steps.size() * 99 / 100],
                  double(StatusKb(0, "VmRSS")) / 1024, changed * 100);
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
    RestTable(self, picture, options.contentDir.string(), data, scenes, changedShare);
  }
  std::filesystem::remove_all(data);
  return 0;
}
