#pragma once
// The app's options: each flag also reads the environment variable WORDGARDEN_<NAME>.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wg::app {

struct Options {
  std::filesystem::path dataDir;
  std::filesystem::path contentDir;  // the built-in resources and the local content root
  std::string contentUrl;
  std::string accountUrl;
  std::filesystem::path caFile;
  std::string channel = "Huawei";
  int width = 1280, height = 720;
  bool fullscreen = false;
  std::string scene;
  bool verbose = false;
  uint32_t seed = 1;
  // Off the window, where the clock is hand-cranked: steps wait for the background work they look for.
  bool awaitBackground = true;
};

// The store channels, in the order of their numbers.
inline const std::vector<std::string> kChannels = {"AppStore",   "Mall360",     "XiaoMi", "Baidu", "QQ",
                                                   "GooglePlay", "Amazon",      "lenovo", "uc",    "flyme",
                                                   "mm",         "xiaomistore", "play",   "Huawei"};

// Parses argv; on --help or --version prints and answers an exit status of 0, on a bad value prints one clear
// line and answers 2; otherwise nothing.
std::optional<int> Parse(int argc, char** argv, Options& options, bool withSeed = false);
// The folder of the built content beside the program (build/<preset>/content) or the installed share folder.
std::filesystem::path DefaultContentDir(const char* argv0);
std::filesystem::path DefaultDataDir();

}  // namespace wg::app
