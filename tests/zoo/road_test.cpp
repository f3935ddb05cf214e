// The whole zoo by touches alone, from the mini-game home: each category in its own voice, its silhouettes,
// then every animal's wooden puzzle and activity and back to the silhouettes, and at last back to the map.
#include <gtest/gtest.h>

#include "activity.h"
#include "core/global_variable.h"
#include "core/kit/voices.h"
#include "support/play.h"
#include "zoo/puzzle2.h"

namespace wg::test {
namespace {

using core::GlobalVariable_Flashcard;
using Json = nlohmann::json;

Json Draggable(Play& play) {
  Json state = play.Do("state");
  for (const Json& t : state["touchables"])
    if (t.value("draggable", false)) return t;
  return nullptr;
}

std::string XY(const Json& t) {
  return std::to_string(t["x"].get<double>()) + " " + std::to_string(t["y"].get<double>());
}

// The silhouettes: each animal onto its shadow.
void PlaySilhouettes(Play& play, const std::string& category) {
  for (int round = 0; round < 4; ++round) {
    play.Wait(2.5);
    Json piece = Draggable(play);
    ASSERT_FALSE(piece.is_null()) << category << " round " << round;
    std::string name = piece["name"];
    play.Do("drag " + XY(piece) + " " + zoo_play::At(play, name.substr(0, name.size() - 2)));
  }
  play.Wait(4);  // the animals become buttons
}

// The wooden puzzle: each piece into its slot.
void PlayWooden(Play& play, const std::string& animal) {
  auto* builder = zoo_play::Find<zoo::SpawnPuzzleObjects_Zoo>(play);
  ASSERT_TRUE(builder && builder->built) << animal;
  for (size_t round = 0; round < builder->part_group.size(); ++round) {
    play.Wait(1.3);
    Json piece = Draggable(play);
    ASSERT_FALSE(piece.is_null()) << animal << " piece " << round;
    std::string name = piece["name"];
    play.Do("drag " + XY(piece) + " " + zoo_play::At(play, "wood_" + name.substr(0, name.size() - 2)));
  }
}

TEST(ZooRoad, EveryCategoryAnimalAndActivityByTouchesInEachVoice) {
  struct Category {
    std::string name, voice, voiceFolder;
    std::vector<std::string> animals;
  } categories[] = {
      {"Farm", "Ma", "MA", {"Cow", "Sheep", "Rabbit", "Pig"}},
      {"Wild", "En", "EN", {"Elephant", "Panda", "Tiger", "Bear"}},
      {"Pet", "Ca", "CA", {"Dog", "Cat", "Parrot", "Hamster"}},
  };
  Play play("EarlyEdu_Home");
  ASSERT_TRUE(play.AwaitScene("EarlyEdu_Home"));
  play.Wait(1);
  ASSERT_TRUE(play.Tap("Icon_Zoo"));
  ASSERT_TRUE(play.AwaitScene("Zoo_Home", 30));
  for (const Category& c : categories) {
    play.Wait(3);
    ASSERT_TRUE(play.Tap(c.voice)) << c.name;
    play.Wait(0.5);
    ASSERT_TRUE(zoo_play::ShowCard(play, c.name)) << c.name;
    ASSERT_TRUE(play.Tap(c.name)) << c.name;
    ASSERT_TRUE(play.AwaitScene("Zoo_Puzzle1", 30)) << c.name;
    play.Wait(1);
    PlaySilhouettes(play, c.name);
    EXPECT_TRUE(play.Heard("Zoo/Sounds/" + c.voiceFolder + "/whatsAnimalHere")) << c.name;
    for (const std::string& animal : c.animals) {
      play.sounds.clear();
      ASSERT_TRUE(play.Tap(animal)) << animal;
      ASSERT_TRUE(play.AwaitScene("Zoo_Puzzle2", 30)) << animal;
      play.Wait(1);
      PlayWooden(play, animal);
      for (double t = 0; t < 30 && !play.scene.starts_with("Zoo_Puzzle3"); t += 0.5) play.Wait(0.5);
      ASSERT_TRUE(play.scene.starts_with("Zoo_Puzzle3")) << animal << " in " << play.scene;
      play.Wait(2);  // the package's cover goes
      zoo_play::PlayToTheEnd(play);
      ASSERT_TRUE(play.AwaitScene("Zoo_Puzzle1", 40)) << animal;
      EXPECT_TRUE(play.Heard("Zoo/Sounds/" + c.voiceFolder + "/" + animal)) << animal;  // its name
      EXPECT_TRUE(play.Heard("Zoo_PuzzleEnd")) << animal;
      EXPECT_TRUE(GlobalVariable_Flashcard::finishPuzzle1);
      play.Wait(2);
    }
    ASSERT_TRUE(play.Tap("BtnCloseToNextScene")) << c.name;
    ASSERT_TRUE(play.AwaitScene("Zoo_Home", 30)) << c.name;
  }
  play.Wait(3);
  EXPECT_TRUE(play.Find("BtnBack").is_null());  // the common back button stands in its place
  ASSERT_TRUE(play.Tap("BtnBack_Red"));
  EXPECT_TRUE(play.AwaitScene("EarlyEdu_Home", 20));
  for (const std::string& e : play.errors) ADD_FAILURE() << e;
}

}  // namespace
}  // namespace wg::test
