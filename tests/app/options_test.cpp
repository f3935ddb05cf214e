// The options of the app and of the headless player: a bad value is one line on standard error and exit
// status 2, before any window opens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

namespace wg::app {
namespace {

// Runs the option parser in process on made-up command lines and compares its status, its standard
// error and the options it fills in. ParseArgs gathers the three into one Parsed, so the tests
// never touch argv or the capture themselves. The table of bad values is played with and without
// the seed option, while the good values are read back field by field.
struct Parsed {
  std::optional<int> status;
  std::string error;
  Options options;
};

// The program name goes in front because argv[0] is not an option. argv points into the strings of
// args, so args must not change again before Parse returns.
Parsed ParseArgs(std::vector<std::string> args, bool withSeed) {
  args.insert(args.begin(), "wordgarden");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  Parsed parsed;
  testing::internal::CaptureStderr();
  parsed.status = Parse(int(argv.size()), argv.data(), parsed.options, withSeed);
  parsed.error = testing::internal::GetCapturedStderr();
  return parsed;
}

TEST(Options, ABadValueIsOneLineAndStatusTwo) {
  const std::string content = WG_CONTENT_DIR;
  // `says` is a piece of text the message must contain, such as the rejected value or the name of
  // the option.
  struct Case {
    std::vector<std::string> args;
    std::string says;
  };
  const std::vector<Case> cases = {
      {{"--content-dir", content, "--scene", "NoSuchScene"}, "NoSuchScene"},
      {{"--content-dir", content, "--scene", "../Scenes/PrivateTip"}, "no scene"},
      {{"--content-dir", "/nonexistent"}, "/nonexistent"},
      {{"--content-dir", content, "--size", "1280x720junk"}, "--size"},
      {{"--content-dir", content, "--size", "0x0"}, "--size"},
      {{"--content-dir", content, "--size", "1280x"}, "--size"},
      {{"--content-dir", content, "--size", "-1280x720"}, "--size"},
      {{"--content-dir", content, "--size", "99999999999x720"}, "--size"},
      {{"--content-dir", content, "--account-url", "http://127.0.0.1:1"}, "https://"},
  };
  for (bool withSeed : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::PrintToString(c.args) + (withSeed ? " (headless player)" : ""));
      Parsed parsed = ParseArgs(c.args, withSeed);
      EXPECT_EQ(parsed.status, std::optional<int>(2));
      EXPECT_TRUE(parsed.error.starts_with("wordgarden: ")) << parsed.error;
      EXPECT_NE(parsed.error.find(c.says), std::string::npos) << parsed.error;
      // Exactly one newline: a usage text printed after the message would fail here.
      EXPECT_EQ(std::count(parsed.error.begin(), parsed.error.end(), '\n'), 1) << parsed.error;
    }
}

TEST(Options, GoodValuesAreTaken) {
  Parsed parsed = ParseArgs(
      {"--content-dir", WG_CONTENT_DIR, "--scene", "ParentZone_V1", "--size", "1366X768", "--seed", "7"},
      true);
  // No status means that parsing gave no reason to end the program.
  EXPECT_EQ(parsed.status, std::nullopt) << parsed.error;
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.width, 1366);
  EXPECT_EQ(parsed.options.height, 768);
  EXPECT_EQ(parsed.options.seed, 7u);
  EXPECT_EQ(parsed.options.scene, "ParentZone_V1");
}

}  // namespace
}  // namespace wg::app
