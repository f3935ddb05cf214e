#pragma once
// The app in process on a data folder that outlives a restart: Launch() again starts a new run on the same
// store.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "core/global_variable.h"
#include "support/app_run.h"

namespace wg::test {

class ParentsPlay : public ::testing::Test {
 protected:
  using Json = nlohmann::json;
  // A new run of the app, as after a restart: the process-wide state starts from its defaults.
  void Launch(const std::string& scene) {
    run_.Start(scene);
    Do("wait 0.5");
  }
  void Launch(const std::string& scene, int width, int height) {
    app::Options options = run_.Options(scene);
    options.width = width, options.height = height;
    run_.Start(options);
    Do("wait 0.5");
  }
  Engine& GetEngine() { return run_.GetEngine(); }
  Json Do(const std::string& command) {
    Json answer = run_.Do(command);
    for (const Json& s : answer.value("sounds", Json::array())) sounds.push_back(s.get<std::string>());
    return answer;
  }
  std::string Scene() { return Do("state")["scene"].get<std::string>(); }
  bool Touchable(const std::string& name) {
    Json state = Do("state");
    for (const Json& t : state["touchables"])
      if (t.value("name", "") == name) return true;
    return false;
  }
  void Tap(const std::string& name) {
    ASSERT_TRUE(Touchable(name)) << name << " is not touchable in " << Scene();
    Do("tap " + name);
    Do("wait 0.2");
  }
  Json Pref(const std::string& key) { return Do("pref " + key)["value"]; }
  // The picture a visible object shows, or "".
  std::string PictureOf(const std::string& name) { return Field(name, "sprite"); }
  std::string TextOf(const std::string& name) { return Field(name, "text"); }
  bool Shown(const std::string& name) { return !ObjectByPath(Do("tree"), name).is_null(); }
  // Answers the open parent question, rightly or not.
  void AnswerParentQuestion(bool right, const std::string& button) {
    Json dialog = Do("state")["dialog"];
    ASSERT_TRUE(dialog.is_object());
    std::smatch m;
    std::string message = dialog.value("message", "");
    ASSERT_TRUE(std::regex_search(message, m, std::regex("100 X (\\d+) =")));
    int answer = 100 * std::stoi(m[1]);
    Do("type " + std::to_string(right ? answer : answer + 1));
    Do("press " + button);
    Do("wait 0.1");
  }

  std::vector<std::string> sounds;
  AppRun run_{"wg-parents"};

 private:
  std::string Field(const std::string& name, const char* field) {
    Json o = ObjectByPath(Do("tree"), name);
    return o.is_null() ? "" : o.value(field, "");
  }
};

}  // namespace wg::test
