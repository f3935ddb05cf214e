// The wooden puzzle played by touches: every piece goes into its own slot and only there, the finished
// animal says its name, its card slides in, and the road leads to the animal's activity; close skips ahead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/common.hpp>

#include "core/global_variable.h"
#include "core/kit/routes.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "support/play.h"
#include "zoo/puzzle2.h"
#include "zoo/zoo.h"

namespace wg::test {
namespace {

using core::GlobalVariable_Flashcard;

struct Wooden : Play {
  Wooden(const std::string& category, const std::string& animal) : Play("Zoo_Home") {
    EXPECT_TRUE(AwaitScene("Zoo_Home"));
    GlobalVariable_Flashcard::Zoo_puzzle1_type = category;
    GlobalVariable_Flashcard::Zoo_puzzle2_animal = animal;
    auto route = zoo::ZooRoute(GetEngine(), "Puzzle2", animal, "Zoo_Puzzle1", "Zoo_Puzzle2");
    EXPECT_TRUE(route) << animal;
    if (route) core::Routes::Go(GetEngine(), *route);
    EXPECT_TRUE(AwaitScene("Zoo_Puzzle2", 30)) << animal;
    Wait(2);
  }
  Json Piece() {
    Json state = Do("state");
    for (const Json& t : state["touchables"])
      if (t.value("draggable", false)) return t;
    return nullptr;
  }
  std::string At(const std::string& name) {
    Json tree = Do("tree");
    for (const Json& o : tree["objects"])
      if (std::string path = o.value("path", ""); path.ends_with("/" + name))
        return std::to_string(o["x"].get<double>()) + " " + std::to_string(o["y"].get<double>());
    return "";
  }
  static std::string XY(const Json& t) {
    return std::to_string(t["x"].get<double>()) + " " + std::to_string(t["y"].get<double>());
  }
};

// A picture's painted area (alpha of a quarter or more) in design pixels.
double ShownArea(const Picture& picture) {
  if (!picture) return 0;
  const PixelData& pixels = picture->Pixels();
  size_t painted = 0;
  for (uint32_t rgba : pixels.rgba) painted += (rgba >> 24) >= 64;  // alpha is the last byte in memory
  return double(painted) * picture->designWidth * picture->designHeight /
         (double(pixels.width) * pixels.height);
}

TEST(ZooPuzzle2, EveryAnimalIsPutTogetherAndLeadsToItsActivity) {
  struct Case {
    std::string category, animal, activity;
  } cases[] = {
      {"Farm", "Cow", "Zoo_Puzzle3_Click"},
      {"Farm", "Sheep", "Zoo_Puzzle3_Drag"},
      {"Farm", "Rabbit", "Zoo_Puzzle3_Drag"},
      {"Farm", "Pig", "Zoo_Puzzle3_SelectForFootprint"},
      {"Wild", "Elephant", "Zoo_Puzzle3_Click"},
      {"Wild", "Panda", "Zoo_Puzzle3_Drag"},
      {"Wild", "Tiger", "Zoo_Puzzle3_SelectForFootprint"},
      {"Wild", "Bear", "Zoo_Puzzle3_Select"},
      {"Pet", "Dog", "Zoo_Puzzle3_Answer"},
      {"Pet", "Cat", "Zoo_Puzzle3_Answer"},
      {"Pet", "Parrot", "Zoo_Puzzle3_Drag"},
      {"Pet", "Hamster", "Zoo_Puzzle3_Select"},
  };
  for (const Case& c : cases) {
    Wooden play(c.category, c.animal);
    ASSERT_EQ(play.scene, "Zoo_Puzzle2") << c.animal;
    auto* builder = play.GetEngine().Current()->FindComponent<zoo::SpawnPuzzleObjects_Zoo>();
    ASSERT_TRUE(builder && builder->built) << c.animal;
    ASSERT_GE(builder->part_group.size(), 4u) << c.animal;
    Object* finished = builder->lastFinishShowObject.Get();
    ASSERT_TRUE(finished);
    EXPECT_FALSE(finished->Active());
    {  // every slot, and the finished animal, lies on the wooden board
      Object* root = builder->dataSceneRoot.Get();
      Object* board = root ? root->Find("Board") : nullptr;
      ASSERT_TRUE(board);
      float ppu = play.GetEngine().PixelsPerUnit(board->Layer());
      glm::vec2 room = board->Get<Sprite>()->DrawSize(ppu) / 2.0f;
      std::vector<Object*> shapes{finished};
      for (const std::string& part : builder->part_group) shapes.push_back(root->Find("wood_" + part));
      for (Object* o : shapes) {
        ASSERT_TRUE(o) << c.animal;
        glm::vec2 half = o->Get<Sprite>()->DrawSize(ppu) / 2.0f;
        EXPECT_GT(half.x * half.y, 0.05f) << o->Name();
        glm::vec2 off = glm::abs(o->Position() - board->Position());
        EXPECT_LE(off.x + half.x, room.x) << o->Name();
        EXPECT_LE(off.y + half.y, room.y) << o->Name();
      }
    }
    std::vector<std::pair<std::string, double>> shown;  // each piece's painted area
    for (size_t round = 0; round < builder->part_group.size(); ++round) {
      nlohmann::json piece = play.Piece();
      ASSERT_FALSE(piece.is_null()) << c.animal << " round " << round;
      std::string name = piece["name"];
      std::string part = name.substr(0, name.size() - 2);
      {  // waiting on the panel, the piece is drawn whole inside it, and not much smaller than its slot
        auto* control = play.GetEngine().Current()->FindComponent<zoo::Zoo_Puzzle2_Control>();
        Object* waiting = control->partSelectPuzzleObjects.back().Get();
        Object* panel = builder->partPanel.Get();
        ASSERT_TRUE(waiting && panel);
        float ppu = play.GetEngine().PixelsPerUnit(panel->Layer());
        glm::vec2 half = waiting->Get<Sprite>()->DrawSize(ppu) * waiting->LocalScale().x / 2.0f;
        glm::vec2 room = panel->Get<Sprite>()->DrawSize(ppu) / 2.0f;
        glm::vec2 off = glm::abs(waiting->Position() - panel->Position());
        EXPECT_LE(off.x + half.x, room.x) << name;
        EXPECT_LE(off.y + half.y, room.y) << name;
        EXPECT_GE(waiting->LocalScale().x, 0.75f) << name;
        shown.emplace_back(name, ShownArea(waiting->Get<Sprite>()->GetPicture()));
        Object* shadow = waiting->Find("Shadow");  // the piece's own outline lies under it
        ASSERT_TRUE(shadow && shadow->Active()) << name;
        EXPECT_EQ(shadow->Get<Sprite>()->GetPicture(), waiting->Get<Sprite>()->GetPicture()) << name;
      }
      if (round == 0) {
        // Into another piece's slot: it comes home and waits to be dragged again.
        std::string other = builder->part_group[0] == part ? builder->part_group[1] : builder->part_group[0];
        play.Do("drag " + Wooden::XY(piece) + " " + play.At("wood_" + other));
        play.Wait(1);
        ASSERT_FALSE(play.Piece().is_null());
        EXPECT_EQ(play.Piece()["name"], name);
      }
      std::string slot = play.At("wood_" + part);
      ASSERT_FALSE(slot.empty()) << part;
      play.Do("drag " + Wooden::XY(play.Piece()) + " " + slot);
      play.Wait(0.6);
      auto* control = play.GetEngine().Current()->FindComponent<zoo::Zoo_Puzzle2_Control>();
      ASSERT_EQ(control->partSelectPuzzleObjects.size(), round + 1);
      Object* placed = control->partSelectPuzzleObjects.back().Get();
      ASSERT_TRUE(placed) << name;
      auto* drag = placed->Get<zoo::Zoo_PartSelectControl>();
      EXPECT_TRUE(drag->Arrived()) << name;
      EXPECT_FLOAT_EQ(placed->LocalScale().x, 1) << name;      // the size of its slot
      EXPECT_FALSE(placed->Find("Shadow")->Active()) << name;  // and flat in it
      play.Wait(1);
    }
    // every piece is a good part of the animal for a small hand, no sliver
    double whole = 0;
    for (const auto& [name, area] : shown) whole += area;
    for (const auto& [name, area] : shown) EXPECT_GE(area / whole, 0.1) << name;
    play.Wait(0.2);
    EXPECT_TRUE(finished->Active()) << c.animal;
    EXPECT_TRUE(play.Heard("Zoo/Sounds/MA/" + c.animal)) << c.animal;
    play.Wait(0.5);
    ASSERT_TRUE(builder->textCard);
    EXPECT_NEAR(builder->textCard->Position().y, c.animal == "Tiger" ? 3.3 : 3.05, 1e-3) << c.animal;
    play.Wait(4);
    EXPECT_TRUE(play.Heard("Zoo_PuzzleEnd"));
    EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_NextScene, c.activity) << c.animal;
    EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_PrevScene, "Zoo_Puzzle2");
    for (const std::string& e : play.errors) ADD_FAILURE() << c.animal << ": " << e;
  }
}

TEST(ZooPuzzle2, CloseSkipsToTheActivity) {
  Wooden play("Wild", "Panda");
  ASSERT_TRUE(play.Tap("BtnCloseToNextScene"));
  play.Wait(0.1);
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_NextScene, "Zoo_Puzzle3_Drag");
}

// Not a check: writes the start and the finished board of every animal, and its activity, to $WG_SHOTS, to
// look at by eye (at the window size of $WG_SHOTS_SIZE, as 1024x768, if set).
//   WG_SHOTS=/tmp/shots build/release/bin/zoo_tests --gtest_also_run_disabled_tests
//   --gtest_filter='*Shots*'
TEST(ZooPuzzle2, DISABLED_Shots) {
  const char* dir = std::getenv("WG_SHOTS");
  if (!dir) GTEST_SKIP() << "WG_SHOTS is not set";
  const std::pair<std::string, std::string> animals[] = {
      {"Farm", "Cow"},      {"Farm", "Sheep"}, {"Farm", "Rabbit"}, {"Farm", "Pig"},
      {"Wild", "Elephant"}, {"Wild", "Panda"}, {"Wild", "Tiger"},  {"Wild", "Bear"},
      {"Pet", "Dog"},       {"Pet", "Cat"},    {"Pet", "Parrot"},  {"Pet", "Hamster"}};
  for (const auto& [category, a] : animals) {
    Wooden play(category, a);
    play.Do("shot " + std::string(dir) + "/" + a + "_start.png");
    auto* builder = play.GetEngine().Current()->FindComponent<zoo::SpawnPuzzleObjects_Zoo>();
    ASSERT_TRUE(builder);
    for (size_t round = 0; round < builder->part_group.size(); ++round) {
      nlohmann::json piece = play.Piece();
      ASSERT_FALSE(piece.is_null());
      std::string name = piece["name"];
      play.Do("drag " + Wooden::XY(piece) + " " + play.At("wood_" + name.substr(0, name.size() - 2)));
      play.Wait(1.6);
    }
    play.Wait(0.3);
    play.Do("shot " + std::string(dir) + "/" + a + "_done.png");
    play.Wait(4.5);  // then the road leads on to the animal's activity
    std::string activity = GlobalVariable_Flashcard::NetLoading_NextScene;
    EXPECT_TRUE(play.AwaitScene(activity, 30)) << a;
    play.Wait(2);
    play.Do("shot " + std::string(dir) + "/" + a + "_activity.png");
  }
}

}  // namespace
}  // namespace wg::test
