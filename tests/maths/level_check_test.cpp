// The content build's check of the counting levels: a level added as data and left unfinished, or a level
// whose setting is wrong, is named with what it lacks.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "app/registry.h"
#include "engine/scene/registry.h"
#include "maths/level/level_check.h"

namespace wg::test {
namespace {
using Json = nlohmann::ordered_json;

// Level 11's setting, as its data holds it.
Json Setting() {
  // Answers and cards both cover 11 to 20, so the setting agrees with itself. Moving the last
  // answer to 21, as a case below does, leaves one answer without a card.
  return Json::parse(R"({"answers": {"from": 11, "to": 20, "times": 1},
    "cards": [{"row": "AnswerBtnPos", "from": 11, "to": 20}], "show": "AtOnce", "voice": "EveryRoundWithAnimal",
    "answerOn": "release", "slotGroups": ["AnimalPos1"], "step": 1.14, "numberRise": 0.2, "copyScale": 0,
    "appearancePause": 1})");
}

// The thirteen levels of a package "P" and the level scene with their components.
struct Levels {
  Levels() {
    // Every level starts with an empty object as its data; the loop after this replaces it for the
    // number-button levels.
    for (int n = 1; n <= 13; ++n) AddLevel(n, Json::object());
    // All seven share level 11's setting. That passes for level 4 too, because the answers need
    // only fit the cards of the same setting.
    for (int n : {4, 7, 8, 10, 11, 12, 13})
      data_["LearnMath1_L" + std::to_string(n)] = {{"ButtonLevel", Setting()}};
    scene_ = Json::parse(R"({"objects": [{"name": "Levels", "components": []}]})");
    // Components start at level 3, and the unspoiled set still passes without any for levels 1 and
    // 2. Level 3 is therefore at index 0, which the case that erases the first component relies
    // on.
    for (int n = 3; n <= 13; ++n)
      scene_["objects"][0]["components"].push_back({{"type", "LearnMath1_L" + std::to_string(n) + "_Logic"}});
  }
  void AddLevel(int n, const Json& data) {
    std::string level = "LearnMath1_L" + std::to_string(n);
    table_[level] = {{"ab", level}, {"crc", ""}, {"zip", "P"}};
    data_[level] = data;
  }
  std::vector<std::string> Check(const Registry& registry) {
    // Both callbacks answer from data_, so erasing a level there takes away its data and its tree
    // together. They capture this and are used only during the call.
    maths::LevelSources sources{
        [this](const std::string& zip, const std::string& level) -> std::optional<Json> {
          // The count comes first because operator[] would insert an empty entry for a level that
          // was erased.
          if (zip != "P" || !data_.count(level)) return std::nullopt;
          return data_[level];
        },
        [this](const std::string& zip, const std::string& level) {
          return zip == "P" && data_.count(level) > 0;
        }};
    return maths::CheckLevels(registry, table_, scene_, sources);
  }
  Json table_ = Json::object(), scene_;
  std::map<std::string, Json> data_;
};

// Whether one fault says all of `words`.
bool Says(const std::vector<std::string>& faults, const std::string& words) {
  // A match may be any part of a fault, so cases can leave out the leading level and file names,
  // but the words must all stand in one fault.
  for (const std::string& f : faults)
    if (f.find(words) != std::string::npos) return true;
  return false;
}

TEST(LevelCheck, TheLevelsAsTheyAreAreFineAndEachMistakeIsNamed) {
  Registry registry;
  app::RegisterAll(registry);
  // With no fault in the unspoiled set, whatever a case reports below comes from its own mistake.
  EXPECT_TRUE(Levels().Check(registry).empty());

  struct Case {
    const char* mistake;
    std::function<void(Levels&)> make;
    const char* said;
  } cases[] = {
      {"level 11 copied to 14 with its data and tree",
       [](Levels& t) { t.AddLevel(14, t.data_["LearnMath1_L11"]); },
       "LearnMath1_L14: no level component LearnMath1_L14_Logic in the level scene plays it"},
      {"a level after a gap", [](Levels& t) { t.AddLevel(15, Json::object()); },
       "LearnMath1_L15: the levels must run from 1 without a gap"},
      {"a level of the table that its package lacks", [](Levels& t) { t.data_.erase("LearnMath1_L9"); },
       "LearnMath1_L9: the package P has no tree of the level"},
      {"a number-button level without its setting",
       [](Levels& t) { t.data_["LearnMath1_L11"] = Json::object(); },
       "LearnMath1_L11: LearnMath1_L11_data.json: \"ButtonLevel\": missing"},
      {"an answer that no card shows",
       [](Levels& t) { t.data_["LearnMath1_L11"]["ButtonLevel"]["answers"]["to"] = 21; },
       "the answer 21 has no card"},
      {"a way of showing that does not exist",
       [](Levels& t) { t.data_["LearnMath1_L11"]["ButtonLevel"]["show"] = "Balloon"; },
       "\"show\" is one of Wave, AtOnce, OneByOne, Truck"},
      {"a level component left out of the scene",
       [](Levels& t) { t.scene_["objects"][0]["components"].erase(0); },
       "LearnMath1_L3: no level component LearnMath1_L3_Logic in the level scene plays it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mistake);
    // Built anew for each case, so that one mistake does not carry over into the next.
    Levels levels;
    c.make(levels);
    std::vector<std::string> faults = levels.Check(registry);
    // One mistake may raise several faults: level 15 leaves a gap and has no component in the
    // scene either. The test asks only that the expected one is among them.
    EXPECT_TRUE(Says(faults, c.said)) << (faults.empty() ? "no fault" : faults.front());
  }
}

}  // namespace
}  // namespace wg::test
