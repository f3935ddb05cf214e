#pragma once
// An engine on a temporary built-in folder, with no sound device and no window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/log.h"
#include "engine/engine.h"

namespace wg::test {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("wg-test-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "builtin" / "Scenes");
    std::filesystem::create_directories(root_ / "data");
    log::TakeErrors();
  }
  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(root_);
  }
  void WriteScene(const std::string& name, const std::string& json) {
    std::ofstream(root_ / "builtin" / "Scenes" / (name + ".json")) << json;
  }
  void WriteFile(const std::string& relative, const std::string& text) {
    std::filesystem::create_directories((root_ / "builtin" / relative).parent_path());
    std::ofstream(root_ / "builtin" / relative) << text;
  }
  Engine& MakeEngine() {
    EngineConfig config;
    config.builtinRoot = root_ / "builtin";
    config.dataDir = root_ / "data";
    config.soundDevice = false;
    engine_ = std::make_unique<Engine>(config);
    return *engine_;
  }
  // Loads a scene and runs the step whose end switches to it.
  Scene& Open(const std::string& name) {
    engine_->LoadScene(name);
    engine_->Step();
    return *engine_->Current();
  }
  std::filesystem::path root_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace wg::test
