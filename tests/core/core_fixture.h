#pragma once
// An engine with the core components, on fresh app state: every test starts from the defaults.
#include <cstdlib>
#include <string>

#include "core/bridges.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/register.h"
#include "engine/fixture.h"
#include "engine/host/host.h"

namespace wg::test {

class CoreFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    core::GlobalVariable::Reset();
    core::GlobalVariable_Android::Reset();
    core::GlobalVariable_Flashcard::Reset();
    core::GameUtility::Reset();
    core::AndroidAppConfig::Reset();
    core::AppConfigDataControl::Reset();
    SetLocale("en_US");
  }
  static void SetLocale(const std::string& locale) { ::setenv("LC_ALL", locale.c_str(), 1); }
  Engine& MakeCoreEngine() {
    Engine& engine = MakeEngine();
    RegisterCoreComponents(engine.Types());
    return engine;
  }
  // A scene with a camera, and whatever objects the test adds.
  void WriteCameraScene(const std::string& name, const std::string& objects = "") {
    WriteScene(name, R"({"objects": [{"name": "Camera", "components": [{"type": "Camera"}]})" +
                         (objects.empty() ? "" : ", " + objects) + "]}");
  }
};

}  // namespace wg::test
