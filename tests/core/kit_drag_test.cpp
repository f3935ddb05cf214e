// The drag piece and the guide hand, played with real touches on a small scene.
#include <gtest/gtest.h>

#include "core/kit/drag_and_snap.h"
#include "core/kit/guide_hand.h"
#include "core/sprite_tools.h"
#include "core_fixture.h"
#include "engine/input/input.h"

namespace wg::test {
namespace {

using core::DragObjectBase;

class KitDragTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    WriteCameraScene("Drag", R"(
      {"name": "Piece", "pos": [-3, 0], "components": [{"type": "Sprite", "order": 9950},
        {"type": "Collider", "size": [1, 1]}, {"type": "TouchItem", "draggable": true},
        {"type": "DragObjectBase", "matchName": "Slot", "particlePrefabs": ["star"]}]},
      {"name": "Cover", "pos": [3, 0], "components": [{"type": "Collider", "size": [3, 3]}]},
      {"name": "Slot", "pos": [3, 0], "components": [{"type": "Collider", "size": [1, 1]}]})");
    WriteFile("Prefabs/GuideHand.json", R"({"name": "Hand", "components": [{"type": "Sprite"},
      {"type": "FadeChangeControlForSprite"}]})");
    std::filesystem::create_directories(root_ / "builtin" / "Words");
    std::filesystem::copy_file(std::string(WG_TEST_DATA) + "/audio/tone_1500ms.opus",
                               root_ / "builtin" / "Words" / "cat.opus");
    Engine& engine = MakeCoreEngine();
    scene = &Open("Drag");
    piece = scene->Find("Piece");
    drag = piece->Get<DragObjectBase>();
    drag->InitData(*piece, *scene->Find("Slot"), -3, 0, 0, 1, 1, 1);
    for (auto* e :
         {&drag->OnBegin, &drag->OnDown, &drag->OnEnd, &drag->OnRelease_Wrong, &drag->OnMoveInitPos}) {
      std::string name = e == &drag->OnBegin           ? "begin"
                         : e == &drag->OnDown          ? "down"
                         : e == &drag->OnEnd           ? "end"
                         : e == &drag->OnRelease_Wrong ? "wrong"
                                                       : "home";
      e->Add([this, name](Object& o) {
        EXPECT_EQ(&o, piece);
        events += name + " ";
      });
    }
    (void)engine;
  }
  glm::vec2 Screen(glm::vec2 world) { return engine_->ViewFor(0).ToScreen(world); }
  void Drag(glm::vec2 from, glm::vec2 to) {
    Input& input = engine_->Touch();
    input.Down(1, Screen(from));
    engine_->Step();
    input.Move(1, Screen((from + to) / 2.0f));
    engine_->Step();
    input.Move(1, Screen(to));
    engine_->Step();
    input.Up(1, Screen(to));
    engine_->Step();
  }
  Scene* scene = nullptr;
  Object* piece = nullptr;
  DragObjectBase* drag = nullptr;
  std::string events;
};

// A drop over the target, even behind another collider, glides onto it for good, with a burst.
TEST_F(KitDragTest, DropOnTargetSnapsAndStays) {
  Drag({-3, 0}, {2.8f, 0.2f});
  EXPECT_EQ(events, "down ");
  EXPECT_EQ(core::GetSpriteSortingOrder(*piece), 10000);  // capped
  engine_->Run(0.4);
  EXPECT_EQ(events, "down end ");
  EXPECT_NEAR(piece->Position().x, 3, 1e-3);
  EXPECT_TRUE(drag->Arrived());
  EXPECT_NE(scene->Find("StarBurst"), nullptr);
  engine_->Run(1.2);  // the begin event comes 1.5 s after set-up, whatever the state
  EXPECT_EQ(events, "down end begin ");
  events.clear();
  Drag({3, 0}, {-3, 0});  // an arrived piece is never touched again
  EXPECT_EQ(events, "");
  EXPECT_NEAR(piece->Position().x, 3, 1e-3);
  EXPECT_TRUE(log::TakeErrors().empty());
}

// A miss glides home: wrong at once, home about 0.31 s later, and then the piece can be dragged again.
TEST_F(KitDragTest, MissGlidesHomeAndCanBeDraggedAgain) {
  Drag({-3, 0}, {0, 2});
  EXPECT_EQ(events, "down wrong ");
  engine_->Run(0.2);
  Drag({0, 2}, {3, 0});  // still gliding: untouchable
  EXPECT_EQ(events, "down wrong ");
  engine_->Run(0.2);
  EXPECT_EQ(events, "down wrong home ");
  EXPECT_NEAR(piece->Position().x, -3, 1e-3);
  EXPECT_EQ(core::GetSpriteSortingOrder(*piece), 9900);  // raised to the cap, lowered by a step
  Drag({-3, 0}, {3, 0});
  engine_->Run(0.4);
  EXPECT_EQ(events, "down wrong home down end ");
}

// The spoken word never overlaps itself; the touch sound plays at every press; no word with the speaker off.
TEST_F(KitDragTest, SpokenWordDoesNotOverlap) {
  drag->speakSound = "Words/cat";
  drag->touchSound = "Words/cat";
  drag->onDown();
  audio::Voice first = drag->acSpeak;
  EXPECT_TRUE(engine_->Sound().IsPlaying(first));
  engine_->Sound().TakeStartedNames();
  drag->onDown();
  EXPECT_EQ(drag->acSpeak.generation, first.generation);
  EXPECT_EQ(engine_->Sound().TakeStartedNames().size(), 1u);  // the touch sound alone
  engine_->Run(1.6);
  core::GlobalVariable::canSpeaker = 0;
  drag->onDown();
  EXPECT_EQ(engine_->Sound().TakeStartedNames().size(), 1u);
}

TEST_F(KitDragTest, GuideHandCarriesAGhostAndTheIdleTimerWaits) {
  Object& helperObject = scene->CreateObject("Hints");
  auto& hand = helperObject.Add<core::Game_GuiderHelper>();
  engine_->Step();
  hand.Arm(*piece, *scene->Find("Slot"), false);
  engine_->Run(5.9);
  EXPECT_FALSE(hand.showing);
  engine_->Run(0.2);
  ASSERT_TRUE(hand.showing);
  Object* ghost = hand.sourceCopyObject.Get();
  ASSERT_NE(ghost, nullptr);
  EXPECT_FALSE(ghost->Get<Collider>()->Enabled());  // the ghost is never a second piece
  hand.Show();                                      // a second hint while one runs does nothing
  EXPECT_EQ(hand.sourceCopyObject.Get(), ghost);
  engine_->Run(3.5);  // carried, faded, shrunk and, for this hint, gone by itself
  EXPECT_FALSE(hand.showing);
  EXPECT_FALSE(hand.fingerObject);
  hand.PieceBack();
  hand.ChildTouched();  // a touch stops the timer
  engine_->Run(7);
  EXPECT_FALSE(hand.showing);
}

TEST_F(KitDragTest, WheelRampsPerFrameBetweenFloorAndCeiling) {
  auto& wheel = scene->CreateObject("Wheel").Add<core::Wheel_Control>();
  wheel.WheelRightRotate();
  engine_->Step();
  EXPECT_FLOAT_EQ(wheel.speed, wheel.minSpeed);  // the first step down lands on the floor
  EXPECT_LT(wheel.GetObject().Rotation(), 0);
  wheel.AddSpeed();
  engine_->Run(10);
  EXPECT_FLOAT_EQ(wheel.speed, wheel.maxSpeed);
  wheel.DownSpeed();
  engine_->Run(1);
  EXPECT_NEAR(wheel.speed, 25 - 60 * 0.05f, 1e-3);
}

}  // namespace
}  // namespace wg::test
