// A seeded random player, as a toddler plays: taps on what is touchable and anywhere else, wild drags, two
// fingers, a resting palm, buttons of whatever box is up (typing no digits, so no gate ever has its answer),
// and the back key at any moment. It plays every scene, then roams from "Home". Nothing may crash or log an
// error, no store link may open, and no scene behind a parents' gate may show.
// WG_MONKEY_SECONDS sets the game time a scene is played (default 3; the roam plays forty times that),
// WG_MONKEY_SEED the seed, and WG_DEBUG_VERBOSE shows the trace lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <random>
#include <set>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "support/app_run.h"

namespace wg::test {
namespace {
using Json = nlohmann::json;

// Scenes that a child reaches only through a parents' gate; they may open store links themselves. The
// promotion page, the apps map and the app categories are a child's screens (the banner and the category map
// lead there), and every store link of theirs asks the gate first.
const std::set<std::string> kGated = {"ParentsZone", "ParentsZone-Phone", "ParentZone_V1", "TimeLimitSetting",
                                      "Feedback",    "ReportInfo",        "QAndA_V1",      "ContactUs_V1",
                                      "AppList_V1",  "AppsListNet",       "AppsList"};

// Screens that open the store with no gate, as they are meant to: the second edition ("A-" scenes) has no
// gates at all, and the update tip's button leads to this app's own page.
bool UngatedStore(const std::string& scene) {
  return scene.starts_with("A-") || scene == "UpdateTip";
}

double EnvNumber(const char* name, double fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atof(v) : fallback;
}

class Monkey : public ::testing::Test {
 protected:
  void SetUp() override {
    seed_ = uint32_t(EnvNumber("WG_MONKEY_SEED", 7));
    random_.seed(seed_);
  }
  void Launch(const std::string& scene) {
    app::Options options = run_.Options(scene);
    options.seed = seed_;
    options.verbose = std::getenv("WG_DEBUG_VERBOSE") != nullptr;
    run_.Start(options);
  }
  // Runs a command; an error or an opened link fails the test with where it happened. A link may open in the
  // scene the command began in, which a tap later in the same command may have left.
  Json Do(const std::string& command) {
    const Scene* current = run_.GetEngine().Current();
    std::string before = current ? current->Name() : "";
    Json answer = run_.Execute(command);
    std::string where = answer["scene"].get<std::string>() + " after \"" + command + "\" (seed " +
                        std::to_string(seed_) + ")";
    EXPECT_TRUE(answer["errors"].empty()) << where << ": " << answer["errors"].dump();
    std::string scene = answer["scene"].get<std::string>();
    auto mayOpen = [](const std::string& s) { return kGated.count(s) || UngatedStore(s); };
    EXPECT_TRUE(answer["opened"].empty() || mayOpen(scene) || mayOpen(before))
        << where << " opened " << answer["opened"].dump();
    scenes_.insert(scene);
    return answer;
  }
  float Uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(random_); }
  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  std::string Point() {
    return std::to_string(int(Uniform(0, 1280))) + " " + std::to_string(int(Uniform(0, 720)));
  }

  // One thing a child does, then a short wait.
  void Act() {
    Json state = Do("state");
    const Json& touchables = state["touchables"];
    const Json& dialog = state["dialog"];
    int roll = Pick(100);
    if (!dialog.is_null() && roll < 50) {
      if (!dialog["prompt"].is_null() && roll < 25) Do("type " + std::string(Pick(2) ? "ab" : "?"));
      const Json& buttons = dialog["buttons"];
      if (!buttons.empty()) Do("press " + buttons[size_t(Pick(int(buttons.size())))].get<std::string>());
    } else if (roll < 55 && !touchables.empty()) {
      const Json& t = touchables[size_t(Pick(int(touchables.size())))];
      Do("tap " + std::to_string(int(t["x"].get<double>())) + " " +
         std::to_string(int(t["y"].get<double>())));
    } else if (roll < 70 && !touchables.empty()) {
      const Json& t = touchables[size_t(Pick(int(touchables.size())))];
      std::string path =
          std::to_string(int(t["x"].get<double>())) + " " + std::to_string(int(t["y"].get<double>()));
      for (int i = Pick(4); i >= 0; --i) path += " " + Point();
      Do("drag " + path);
    } else if (roll < 78) {
      Do("tap " + Point());
    } else if (roll < 84) {
      Fingers(2);
    } else if (roll < 87) {
      Fingers(5);  // a resting palm
    } else if (roll < 90) {
      Do("back");
    }
    Do("wait " + std::to_string(Uniform(0.05f, 0.5f)));
  }
  // Several fingers down at once, wandering, lifted in another order.
  void Fingers(int count) {
    Input& touch = run_.GetEngine().Touch();
    std::vector<glm::vec2> at;
    for (int i = 0; i < count; ++i) {
      at.push_back({Uniform(0, 1280), Uniform(0, 720)});
      touch.Down(50 + i, at.back());
    }
    Do("wait 0.1");
    for (int i = 0; i < count; ++i)
      touch.Move(50 + i, at[size_t(i)] + glm::vec2(Uniform(-200, 200), Uniform(-200, 200)));
    Do("wait 0.2");
    for (int i = count - 1; i >= 0; --i) touch.Up(50 + i, at[size_t(i)]);
  }
  // Plays for `seconds` of game time; when the app quits (refused consent, the exit box), it starts again at
  // `restart`, or the play ends there.
  void Play(double seconds, const std::string& restart = "") {
    for (double played = 0; !HasFailure() && played < seconds;) {
      if (run_.GetEngine().QuitRequested()) {
        if (restart.empty()) return;
        Launch(restart);
      }
      double before = run_.GetEngine().Now();
      Act();
      played += run_.GetEngine().Now() - before;
    }
  }

  AppRun run_{"wg-monkey"};
  uint32_t seed_ = 7;
  std::mt19937 random_;
  std::set<std::string> scenes_;
};

TEST_F(Monkey, PlaysEverySceneWithoutAnError) {
  double seconds = EnvNumber("WG_MONKEY_SECONDS", 3);
  Launch("");
  std::vector<std::string> names = run_.GetEngine().SceneNames();
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    Launch(name);
    Play(seconds);
    if (HasFailure()) return;
  }
}

TEST_F(Monkey, RoamsFromHomeAndNeverPassesAGate) {
  double seconds = EnvNumber("WG_MONKEY_SECONDS", 3) * 40;
  Launch("Home");
  Do("until Home 10");
  scenes_.clear();
  Play(seconds, "Home");
  for (const std::string& scene : scenes_) EXPECT_FALSE(kGated.count(scene)) << "reached " << scene;
}

}  // namespace
}  // namespace wg::test
