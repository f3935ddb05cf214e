// Every scene opened with --scene opens as if reached by its road: through the loading scene its road passes,
// with the hand-over and the settings of that road, with no error and something to tap.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/global_variable.h"
#include "engine/storage/preferences.h"
#include "support/app_run.h"

namespace wg::test {
namespace {
using Json = nlohmann::json;

// The scenes of the built content, as the headless player's "scenes" lists them.
std::vector<std::string> BuiltScenes() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(WG_CONTENT_DIR) / "builtin" / "Scenes", ec))
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The scenes that fetch what the next scene needs and then open it.
const std::set<std::string> kLoadingScenes = {"NetLoading", "NetLoading_Zip", "AppsMapLoading"};

class SceneOption : public ::testing::TestWithParam<std::string> {};

TEST_P(SceneOption, OpensAsIfReachedByItsRoad) {
  const std::string scene = GetParam();
  AppRun run("wg-scene");
  run.Start(scene);
  Json listed = run.Do("scenes")["scenes"];
  EXPECT_NE(std::find(listed.begin(), listed.end(), scene), listed.end());
  // The scenes shown on the way, in order.
  std::vector<std::string> shown;
  auto step = [&] {
    std::string now = run.Do("wait 0.1")["scene"];
    if (!now.empty() && (shown.empty() || shown.back() != now)) shown.push_back(now);
    return now;
  };
  auto seen = [&] { return std::find(shown.begin(), shown.end(), scene) != shown.end(); };
  if (kLoadingScenes.count(scene)) {
    // Handed over as by its usual caller, it fetches and passes on.
    for (int i = 0; i < 300 && (!seen() || shown.back() == scene); ++i) step();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), scene);
    EXPECT_NE(shown.back(), scene) << "the loading scene did not pass on";
  } else {
    for (int i = 0; i < 300 && !seen(); ++i) step();
    ASSERT_TRUE(seen()) << scene << " not reached";
    for (const std::string& before : shown) {
      if (before == scene) break;
      EXPECT_TRUE(kLoadingScenes.count(before)) << scene << " opened through " << before;
    }
    run.Do("until " + scene + " 30");
  }
  run.Do("wait 1");
  Json state = run.Do("state");
  EXPECT_TRUE(state["dialog"].is_null()) << state["dialog"].dump();
  EXPECT_FALSE(state["touchables"].empty()) << "nothing to tap in " << state["scene"];
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SceneOption, ::testing::ValuesIn(BuiltScenes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

// The splash reads the sound switches; a scene opened past it reads them as well.
TEST(SceneOptionSettings, AStoredSwitchIsReadAsTheSplashReadsIt) {
  AppRun run("wg-scene-settings");
  run.Start(run.Options("Train_Build"), [](Engine& engine) {
    engine.Prefs().SetInt("canSpeaker", 0);
    engine.Prefs().SetInt("canSound", 0);
  });
  run.Do("until Train_Build 20");
  EXPECT_EQ(core::GlobalVariable::canSpeaker, 0);
  EXPECT_EQ(core::GlobalVariable::canSound, 0);
}

}  // namespace
}  // namespace wg::test
