#pragma once
// The real app in process on a hand-cranked clock, driven through the headless player's commands, on a data
// folder of the running test's own. Start() again is a restart: a new run on the same store, with the
// process-wide state back at its defaults, as in a new process. The folder goes with the run unless kept.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/driver.h"
#include "core/register.h"
#include "engine/base/log.h"

namespace wg::test {

// The object of a "tree" answer whose path is `name` or ends with it, or null.
inline nlohmann::json ObjectByPath(const nlohmann::json& tree, const std::string& name) {
  for (const nlohmann::json& o : tree["objects"]) {
    std::string path = o.value("path", "");
    if (path == name || path.ends_with("/" + name)) return o;
  }
  return nullptr;
}

// The screen box of an object or touchable of the player's answers ({x, y, w, h}, centred), y down.
struct Box {
  float left = 0, right = 0, top = 0, bottom = 0;
  static Box Of(const nlohmann::json& o) {
    const float x = o["x"], y = o["y"], w = o["w"], h = o["h"];
    return Box{x - w / 2, x + w / 2, y - h / 2, y + h / 2};
  }
  float Width() const { return right - left; }
  bool Overlaps(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  bool Inside(const Box& o) const {
    return left >= o.left && right <= o.right && top >= o.top && bottom <= o.bottom;
  }
};

// Whether the object `name` of a "tree" answer is shown and meets none of its pictures but those as wide or
// as tall as a window of `width` x `height` (a backdrop's or a wall's) and its own children's. At least
// `fewest` pictures must have been looked at, so that a screen not yet filled does not pass.
inline ::testing::AssertionResult MeetsNoPicture(const nlohmann::json& tree, const std::string& name,
                                                 int fewest, float width = 1280, float height = 720) {
  const nlohmann::json object = ObjectByPath(tree, name);
  if (object.is_null()) return ::testing::AssertionFailure() << name << " is not shown";
  const Box box = Box::Of(object);
  const std::string own = object.value("path", "");
  int pictures = 0;
  std::string met;
  for (const nlohmann::json& o : tree["objects"]) {
    const std::string path = o.value("path", "");
    const float w = o["w"], h = o["h"];
    if (o["sprite"].is_null() || w <= 0 || h <= 0 || w >= width || h >= height || path == own ||
        path.starts_with(own + "/"))
      continue;
    ++pictures;
    if (box.Overlaps(Box::Of(o))) met += " " + path;
  }
  if (!met.empty()) return ::testing::AssertionFailure() << name << " meets" << met;
  if (pictures < fewest)
    return ::testing::AssertionFailure()
           << name << " was held against " << pictures << " pictures, fewer than " << fewest;
  return ::testing::AssertionSuccess();
}

class AppRun {
 public:
  using Json = nlohmann::json;

  // A new, empty folder named for the running test after `prefix`; with `data`, that folder as it is.
  explicit AppRun(const std::string& prefix, std::filesystem::path data = {}) : data_(std::move(data)) {
    if (!data_.empty()) return;
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests have slashes in their names
    data_ = std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(data_);
  }
  ~AppRun() {
    Stop();
    ResetCoreState();  // the next test in this process starts from the defaults too
    if (!keep_) std::filesystem::remove_all(data_);
  }
  AppRun(const AppRun&) = delete;
  AppRun& operator=(const AppRun&) = delete;

  // What a run on this folder and the built content starts with; callers add their own.
  app::Options Options(const std::string& scene = "") const {
    app::Options options;
    options.contentDir = WG_CONTENT_DIR;
    options.dataDir = data_;
    options.scene = scene;
    // The window's size for the shots that are looked at by eye, as WxH; every check runs at 1280x720.
    if (const char* size = std::getenv("WG_SHOTS_SIZE"))
      if (std::sscanf(size, "%dx%d", &options.width, &options.height) != 2) {
        options.width = 1280;
        options.height = 720;
      }
    return options;
  }
  // Ends the run under way and starts a new one; `prepare` sees the engine before the first scene opens.
  void Start(const app::Options& options, const std::function<void(Engine&)>& prepare = {}) {
    Stop();
    ResetCoreState();
    log::TakeErrors();  // what an earlier run or test logged is not this run's
    app_ = std::make_unique<app::App>(options, app::App::Mode::InProcess);
    if (prepare) prepare(app_->GetEngine());
    app_->Start();
    driver_ = std::make_unique<app::Driver>(*app_);
  }
  void Start(const std::string& scene = "") { Start(Options(scene)); }
  void Stop() {
    driver_.reset();
    app_.reset();
  }
  // Ends the run and empties the folder: the next start is a first one.
  void Wipe() {
    Stop();
    std::filesystem::remove_all(data_);
  }

  // One command of the headless player, and its answer.
  Json Execute(const std::string& command) { return Json::parse(driver_->Execute(command)); }
  // The same, where the command has to succeed with no error logged.
  Json Do(const std::string& command) {
    Json answer = Execute(command);
    EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
    EXPECT_TRUE(answer["errors"].empty()) << command << ": " << answer["errors"].dump();
    return answer;
  }

  Engine& GetEngine() { return app_->GetEngine(); }
  const std::filesystem::path& DataDir() const { return data_; }
  void KeepData() { keep_ = true; }

 private:
  std::filesystem::path data_;
  bool keep_ = false;
  std::unique_ptr<app::App> app_;
  std::unique_ptr<app::Driver> driver_;
};

}  // namespace wg::test
