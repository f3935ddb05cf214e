#pragma once
// A play-through in a few lines: the real app in process on a hand-cranked clock, driven through the headless
// player's commands. Every answer's sounds and errors are collected; finds go by name or by shown text.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/app_run.h"

namespace wg::test {

class Play {
 public:
  using Json = nlohmann::json;

  // Opens `scene` as if reached by its road, on a fresh data folder.
  // With `data`, on that folder as it is: a restart.
  explicit Play(const std::string& scene = "", const std::filesystem::path& data = {})
      : run_("wg-play", data) {
    run_.Start(scene);
  }
  const std::filesystem::path& DataDir() const { return run_.DataDir(); }
  void KeepData() { run_.KeepData(); }

  Engine& GetEngine() { return run_.GetEngine(); }

  // Runs one command; collects its sounds and errors.
  Json Do(const std::string& command) {
    Json answer = run_.Execute(command);
    for (const Json& s : answer.value("sounds", Json::array())) sounds.push_back(s.get<std::string>());
    for (const Json& v : answer.value("volumes", Json::array())) volumes.push_back(v.get<float>());
    for (const Json& e : answer.value("errors", Json::array())) errors.push_back(e.get<std::string>());
    scene = answer.value("scene", "");
    return answer;
  }
  bool Wait(double seconds) { return Do("wait " + std::to_string(seconds))["ok"].get<bool>(); }
  bool AwaitScene(const std::string& name, double limit = 30) {
    return Do("until " + name + " " + std::to_string(limit))["ok"].get<bool>();
  }
  // A touchable by name or, failing that, by the text it shows: {name, x, y, ...}, or null.
  Json Find(const std::string& nameOrText) {
    Json state = Do("state");
    for (const Json& t : state["touchables"])
      if (t.value("name", "") == nameOrText) return t;
    Json tree = Do("tree");  // kept: a loop over a member of a temporary would outlive it
    for (const Json& o : tree["objects"])
      if (o.contains("text") && o["text"].is_string() && o["text"] == nameOrText)
        for (const Json& t : state["touchables"]) {
          std::string path = o.value("path", "");
          std::string name = t.value("name", "");
          if (path.find("/" + name + "/") != std::string::npos || path.starts_with(name + "/")) return t;
        }
    return nullptr;
  }
  bool Tap(const std::string& nameOrText) {
    Json t = Find(nameOrText);
    if (t.is_null()) return false;
    return Do("tap " + At(t))["ok"].get<bool>();
  }
  bool Drag(const std::string& from, const std::string& to) {
    Json a = Find(from), b = Find(to);
    if (a.is_null() || b.is_null()) return false;
    return Do("drag " + At(a) + " " + At(b))["ok"].get<bool>();
  }
  // The active object whose path is `name` or ends with it: {path, x, y, ...} at its screen centre, or null.
  Json Where(const std::string& name) { return ObjectByPath(Do("tree"), name); }
  // Every draggable touchable on screen.
  std::vector<Json> Parts() {
    std::vector<Json> parts;
    Json state = Do("state");
    for (const Json& t : state["touchables"])
      if (t.value("draggable", false)) parts.push_back(t);
    return parts;
  }
  // Where a touchable or an object is, as the player's commands take it.
  static std::string At(const Json& t) {
    return std::to_string(t["x"].get<double>()) + " " + std::to_string(t["y"].get<double>());
  }
  bool Heard(const std::string& clip) const {
    for (const std::string& s : sounds)
      if (s.find(clip) != std::string::npos) return true;
    return false;
  }

  // The volume the last start of a clip was asked for; -1 when it was not heard.
  float VolumeOf(const std::string& clip) const {
    if (volumes.size() < sounds.size()) return -1;
    size_t cleared = volumes.size() - sounds.size();  // tests clear `sounds` alone
    for (size_t i = sounds.size(); i-- > 0;)
      if (sounds[i].find(clip) != std::string::npos) return volumes[cleared + i];
    return -1;
  }

  std::vector<std::string> sounds, errors;
  std::vector<float> volumes;  // of every sound heard, in order; its tail matches `sounds`
  std::string scene;

 private:
  AppRun run_;
};

}  // namespace wg::test
