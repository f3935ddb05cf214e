/*
 * Fills the options from the command line and the environment, puts in default folders where none
 * were given, and then checks what the parser cannot. The order matters: the content folder must
 * be settled before the checks that look inside it for the index and the start scene. Each refusal
 * prints a line to the error stream and gives status 2.
 */
#include "app/options.h"

#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>
#include <regex>

#include "engine/assets/resources.h"

namespace wg::app {
namespace fs = std::filesystem;

// Looks from the folder above the program's own: /x/build/debug/bin/wordgarden leads to
// /x/build/debug/content. If neither place exists the first is still returned, so that Parse can
// name it in its error.
fs::path DefaultContentDir(const char* argv0) {
  std::error_code ec;
  // The link gives the program's real path however it was started; argv0 serves only when the link
  // cannot be read.
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (ec) self = fs::absolute(argv0);
  fs::path beside = self.parent_path().parent_path() / "content";
  if (fs::exists(beside / "builtin" / "index.json")) return beside;
  fs::path installed = self.parent_path().parent_path() / "share" / "wordgarden" / "content";
  if (fs::exists(installed)) return installed;
  return beside;
}

// A variable that is set but empty counts as unset, or the path would become relative to the
// current folder.
fs::path DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "wordgarden";
  if (const char* home = std::getenv("HOME"); home && *home)
    return fs::path(home) / ".local" / "share" / "wordgarden";
  return fs::temp_directory_path() / "wordgarden";
}

std::optional<int> Parse(int argc, char** argv, Options& o, bool withSeed) {
  CLI::App cli{"Word Garden (字词花园): picture word cards and games for children of two to six"};
  cli.set_version_flag("--version", std::string("wordgarden ") + WG_VERSION);
  // Kept as text here and split into width and height after parsing.
  std::string size;
  cli.add_option("--data-dir", o.dataDir, "where settings and downloads are kept")
      ->envname("WORDGARDEN_DATA_DIR");
  cli.add_option("--content-dir", o.contentDir, "the built content")->envname("WORDGARDEN_CONTENT_DIR");
  cli.add_option("--content-url", o.contentUrl,
                 "where content bundles are fetched from (http, https or file)")
      ->envname("WORDGARDEN_CONTENT_URL");
  cli.add_option("--account-url", o.accountUrl, "the member-account service (https)")
      ->envname("WORDGARDEN_ACCOUNT_URL");
  cli.add_option("--ca-file", o.caFile, "a certificate to trust as well as the system's")
      ->envname("WORDGARDEN_CA_FILE")
      ->check(CLI::ExistingFile);
  // The name must match an entry of kChannels exactly, capitals included.
  cli.add_option("--channel", o.channel, "store channel: Huawei (the default), GooglePlay, ...")
      ->envname("WORDGARDEN_CHANNEL")
      ->check(CLI::IsMember(kChannels));
  cli.add_option("--size", size, "window size WxH")->envname("WORDGARDEN_SIZE");
  cli.add_flag("--fullscreen", o.fullscreen, "fill the screen")->envname("WORDGARDEN_FULLSCREEN");
  cli.add_option("--scene", o.scene, "start in this scene, as if reached by its road")
      ->envname("WORDGARDEN_SCENE");
  cli.add_flag("--verbose", o.verbose, "show trace lines")->envname("WORDGARDEN_VERBOSE");
  // Without withSeed the flag is unknown to the parser and is refused, and the seed keeps its
  // default.
  if (withSeed) cli.add_option("--seed", o.seed, "random seed");
  // Help and version requests arrive as exceptions derived from ParseError, so they must be caught
  // before it, or they would end as errors with status 2.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    std::cout << cli.help();
    return 0;
  } catch (const CLI::CallForVersion& e) {
    std::cout << e.what() << "\n";
    return 0;
  } catch (const CLI::ParseError& e) {
    std::cerr << "wordgarden: " << e.what() << "\n";
    return 2;
  }
  auto bad = [](const std::string& line) {
    std::cerr << "wordgarden: " << line << "\n";
    return 2;
  };
  if (!size.empty()) {
    std::smatch m;
    constexpr int kLeast[2] = {320, 240}, kMost = 8192;
    // The pattern is tested first, so the groups are read only after a match, and five digits at
    // most keep stoi from overflowing. 1280x720 passes; 300x720 fails on its width.
    if (!std::regex_match(size, m, std::regex("([0-9]{1,5})[xX]([0-9]{1,5})")) ||
        std::stoi(m[1]) < kLeast[0] || std::stoi(m[2]) < kLeast[1] || std::stoi(m[1]) > kMost ||
        std::stoi(m[2]) > kMost)
      return bad("--size must be WxH, from 320x240 to 8192x8192, for example 1280x720");
    o.width = std::stoi(m[1]), o.height = std::stoi(m[2]);
  }
  if (!o.contentUrl.empty() &&
      !(o.contentUrl.starts_with("http://") || o.contentUrl.starts_with("https://") ||
        o.contentUrl.starts_with("file://"))) {
    return bad("--content-url must start with http://, https:// or file://");
  }
  if (!o.accountUrl.empty() && !o.accountUrl.starts_with("https://")) {
    return bad("--account-url must start with https://");
  }
  if (o.contentDir.empty()) o.contentDir = DefaultContentDir(argv[0]);
  if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
  // Without its content, or in a scene that does not exist, the app would open a window with nothing in it.
  std::error_code ec;
  // The error code form keeps a folder that cannot be examined from throwing; it is reported as
  // having no content.
  if (!fs::exists(o.contentDir / "builtin" / "index.json", ec))
    return bad("no built content in " + o.contentDir.string() +
               " (give the folder the build made with --content-dir)");
  if (!o.scene.empty() && !Resources(o.contentDir / "builtin").Exists("Scenes/" + o.scene))
    return bad("--scene " + o.scene + ": there is no scene of that name");
  return std::nullopt;
}

}  // namespace wg::app
