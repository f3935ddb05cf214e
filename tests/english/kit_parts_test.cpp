// The pieces that scenes place and wire themselves, each on a small fixture built in a plain scene: the
// first-generation builder and its part, the single draggable object, the award, the paged row of buttons
// and the reader of game elements.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"
#include "engine/scene/scene.h"
#include "english/kit_parts.h"
#include "support/play.h"

namespace wg::test {
namespace {

using namespace english;

// Drives five kit pieces through real touches and frame time, one test for each, and reads the
// outcome from the scene, the counters hooked to their events and the sounds heard. Each test
// starts its own Bench, which opens E_Home, switches off every root without a camera and then
// takes new objects through Add. Pieces that read their settings on starting are built on an
// inactive host and switched on once configured. Waits let pulses, fades and flights finish before
// a check.
struct Bench : Play {
  Bench() : Play("E_Home") {
    EXPECT_TRUE(AwaitScene("E_Home"));
    // The host scene's own cards step aside: the bench's pieces are what a finger meets.
    for (const auto& root : Here().Roots())
      if (!root->Get<Camera>()) root->SetActive(false);
  }
  Scene& Here() { return *GetEngine().Current(); }
  Object& Add(const std::string& name, glm::vec2 at, const std::string& picture = "",
              Object* parent = nullptr) {
    // The position is a world position even under a parent: Slot gets {4, 0} inside a panel
    // already at {4, 0}, and its part rests at x 4, not 8.
    Object& o = Here().CreateObject(name, parent);
    o.SetPosition(at);
    // Without a picture the object has neither sprite nor collider, so markers, slots and panels
    // cannot catch a finger.
    if (!picture.empty()) {
      o.Add<Sprite>().picture = picture;
      o.Add<Collider>();
    }
    return o;
  }
  // Gives a world point as the "x y" text that the drag command takes, seen through view 0.
  std::string Screen(glm::vec2 world) {
    glm::vec2 p = GetEngine().ViewFor(0).ToScreen(world);
    return std::to_string(p.x) + " " + std::to_string(p.y);
  }
};

TEST(FirstBuilder, ShowsSceneryThenAPartThatComesHomeOrLandsAndEnds) {
  Bench bench;
  // Both templates must be in the scene before InitScene, as the grey place and the draggable part
  // are made from them.
  bench.Here().AddTemplate("TargetV1", nlohmann::ordered_json::parse(R"({"name": "TargetV1", "components": [
    {"type": "Sprite", "order": 30}, {"type": "Collider"}, {"type": "SetSpriteColorGray"},
    {"type": "FadeChangeControlForSprite", "fadeInTime": 0}]})"));
  bench.Here().AddTemplate("PartV1", nlohmann::ordered_json::parse(R"({"name": "PartV1", "components": [
    {"type": "Collider", "size": [1.2, 1.2]}, {"type": "TouchItem", "draggable": true},
    {"type": "SelectPartControl_V1", "targetInSound": "EffectSounds/TargetIn"}],
    "children": [{"name": "image", "components": [{"type": "Sprite", "order": 60}]},
                 {"name": "font", "components": [{"type": "Label", "order": 61}]}]})"));
  Object& markers = bench.Add("Markers", {0, 0});
  bench.Add("cat", {-3, 0}, "", &markers).Add<Sprite>().order = 35;
  bench.Add("window", {-3, 2.5f}, "", &markers);
  Object& panel = bench.Add("V1Panel", {4, 0});
  bench.Add("Slot", {4, 0}, "", &panel);
  Object& root = bench.Add("Places", {0, 0});
  Object& host = bench.Add("Builder", {0, 0});
  auto& builder = host.Add<MakeBodyPartsInit>();
  builder.partPanel = &panel;
  builder.placeRootObject = &root;
  builder.dataPosObject = &markers;
  builder.spriteGroup1 = {"Noto/cat", "Noto/window"};
  // Two steps: "window" is scenery (isBg "1") and needs no touch, "cat" is a part to drag onto
  // "cat-b". The game is over once both are done.
  builder.configDataName = R"({"group1": ["window", "cat"], "parts": {
    "window": {"isBg": "1", "target": "window", "Disable_Parts": "", "fadeInTime": 0.5},
    "cat": {"isBg": "0", "target": "cat-b", "name": "cat", "text-sc": "小猫", "text-tc": "小貓", "text-en": "cat",
            "initScale": 1, "textOffset": [0, -0.2], "textScale": 1, "speak": "", "animation": ""}}})";
  int ends = 0;
  builder.OnEnd.Add([&ends](Object&) { ++ends; });
  builder.InitScene();
  // Checked with no wait in between: InitScene itself hides the markers and shows the first step.
  EXPECT_FALSE(markers.ActiveSelf());
  ASSERT_TRUE(bench.Here().Find("window"));  // the scenery shows, in colour
  EXPECT_FALSE(bench.Here().Find("window")->Get<Sprite>()->grey);
  // Outlasts the window's fade of 0.5 seconds, after which the cat's step is up.
  bench.Wait(1);
  // Searched under the panel, since the marker is also named "cat".
  Object* part = panel.Find("cat");
  Object* target = bench.Here().Find("cat-b");
  ASSERT_TRUE(part && target);
  EXPECT_TRUE(target->Get<Sprite>()->grey);
  auto* control = part->Get<SelectPartControl_V1>();
  int wrong = 0, landed = 0;
  control->OnRelease_Wrong.Add([&wrong](Object&) { ++wrong; });
  // Landing only reports itself here; this handler asks for the next step. After window and cat
  // there is no third, so AddObject raises the builder's OnEnd and ends becomes 1.
  control->OnEnd.Add([&](Object&) {
    ++landed;
    builder.AddObject();  // the host moves the game on
  });
  // {0, -3} is well away from the place at {-3, 0}, so this release counts as wrong.
  bench.Do("drag " + bench.Screen(part->Position()) + " " + bench.Screen({0, -3}));
  bench.Wait(1);
  EXPECT_EQ(wrong, 1);
  // Child 0 is the template's "image", the picture the child sees; it must be back at the slot's x
  // of 4.
  EXPECT_NEAR(part->Child(0)->Position().x, 4, 0.01);
  bench.Do("drag " + bench.Screen(part->Position()) + " " + bench.Screen(target->Position()));
  bench.Wait(1);
  EXPECT_EQ(landed, 1);
  EXPECT_FALSE(target->Get<Sprite>()->grey);
  EXPECT_FALSE(target->Get<Collider>()->Enabled());  // the place takes no second part
  EXPECT_EQ(ends, 1);
}

TEST(SingleObject, GrowsWhileHeldAndIsAtScaleOneOnItsTarget) {
  Bench bench;
  Object& goal = bench.Add("Goal", {-3, 0}, "Noto/basket");
  Object& ball = bench.Add("Ball", {3, 0}, "Noto/soccer-ball");
  // Off while its components are added, so draggable is already set when the ball goes live.
  ball.SetActive(false);
  ball.Add<TouchItem>().draggable = true;
  auto& control = ball.Add<SelectObjectControl>();
  ball.SetActive(true);
  bench.Wait(0.1);
  control.targetObject = &goal;
  control.InitData("Goal", bench.GetEngine().Assets().LoadPicture("Noto/soccer-ball"), 0.8f);
  int ends = 0;
  control.OnEnd.Add([&ends](Object&) { ++ends; });
  // The finger is driven by hand because the held scale has to be read between the press and the
  // release, which a whole drag command would run past.
  Input& input = bench.GetEngine().Touch();
  glm::vec2 from = bench.GetEngine().ViewFor(0).ToScreen(ball.Position());
  glm::vec2 to = bench.GetEngine().ViewFor(0).ToScreen(goal.Position());
  input.Down(1, from);
  bench.Wait(0.1);
  EXPECT_FLOAT_EQ(ball.LocalScale().x, SelectObjectControl::kHeldScale);
  // From x 3 to x -3 by way of the middle, x 0, with time after each move for the ball to follow
  // before the finger lifts.
  input.Move(1, (from + to) / 2.0f);
  bench.Wait(0.05);
  input.Move(1, to);
  bench.Wait(0.05);
  input.Up(1, to);
  bench.Wait(1);
  EXPECT_EQ(ends, 1);
  // The 0.8 given to InitData does not survive the landing: the ball ends at 1.
  EXPECT_FLOAT_EQ(ball.LocalScale().x, 1);
  EXPECT_NEAR(ball.Position().x, -3, 0.01);
}

TEST(Award, CheersAndBurstsAboveItself) {
  Bench bench;
  Object& award = bench.Add("Award", {1, -2});
  award.SetActive(false);
  award.Add<AwardControl>();
  award.SetActive(true);
  bench.Wait(0.05);
  EXPECT_TRUE(bench.Heard("awardStar"));
  Object* burst = bench.Here().Find("StarBurst");
  ASSERT_TRUE(burst);
  EXPECT_NEAR(burst->Position().y, -2 + AwardControl::kRise, 0.01);
}

// Five buttons over three slots leave 5 - 3 = 2 steps to move, so current_page runs from 0 to 2
// and counts buttons, not screenfuls.
TEST(PagedButtons, MoveOneButtonAnArrowAndStopAtTheEnds) {
  Bench bench;
  Object& bar = bench.Add("Bar", {0, -2});
  Object& panel = bench.Add("Panel", {0, -2}, "", &bar);
  Object& slots = bench.Add("BtnPos", {0, -2}, "", &panel);
  for (int i = 0; i < 3; ++i) bench.Add("P" + std::to_string(i), {-2.0f + 2 * i, -2}, "", &slots);
  bench.Add("BtnList", {0, -2}, "", &panel);
  bench.Add("LeftArrowBtn", {-5, -2}, "Look/arrow_left", &panel);
  bench.Add("RightArrowBtn", {5, -2}, "Look/arrow_right", &panel);
  Object& host = bench.Add("BarHost", {0, 0});
  host.SetActive(false);
  auto& group = host.Add<SelectTruckPartGroup>();
  // The names here must match the objects made above: "Bar" and "Panel" are looked up in the
  // scene.
  group.configDataName = R"({"SpriteList": ["Trains/SpriteList/Train_Build"], "efSounds": ["BtnClick1"],
    "DataSceneRoot": ["Bar"], "SelectPartPanel": ["Panel"], "SelectBtns": ["a", "b", "c", "d", "e"]})";
  host.SetActive(true);
  bench.Wait(0.1);
  ASSERT_TRUE(group.built);
  ASSERT_EQ(group.selectButtons.size(), 5u);
  // Draws the row as text, "x" for a button on show and "." for one hidden or gone.
  auto shown = [&group] {
    std::string s;
    for (const Ref<Object>& b : group.selectButtons) s += b && b->ActiveSelf() ? "x" : ".";
    return s;
  };
  EXPECT_EQ(shown(), "xxx..");
  ASSERT_TRUE(bench.Tap("RightArrowBtn"));
  bench.Wait(0.1);
  EXPECT_FALSE(group.leftArrowBtn->Get<TouchItem>()->Enabled());  // while one pulses, not the other
  // With the 0.1 above this makes 0.8 seconds, enough for the pulse to end and the arrows to
  // answer again.
  bench.Wait(0.7);
  EXPECT_EQ(shown(), ".xxx.");
  // Only the first tap can move, from page 1 to 2; the other two must change nothing.
  for (int i = 0; i < 3; ++i) {
    bench.Tap("RightArrowBtn");
    bench.Wait(0.8);
  }
  EXPECT_EQ(shown(), "..xxx");
  EXPECT_EQ(group.current_page, 2);
  // Two taps lead back to page 0 and two more push against that end.
  for (int i = 0; i < 4; ++i) {
    bench.Tap("LeftArrowBtn");
    bench.Wait(0.8);
  }
  EXPECT_EQ(shown(), "xxx..");
  EXPECT_EQ(group.current_page, 0);
}

TEST(SimpleSpawner, ReadsTheGroupsAndSkipsEmptySounds) {
  Bench bench;
  bench.Add("Root", {0, 0});
  Object& host = bench.Add("SpawnHost", {0, 0});
  host.SetActive(false);
  auto& spawner = host.Add<SpawnGameObjects_Simple>();
  spawner.configDataName = R"({"efSounds": ["", ""], "DataRoot": ["Root"],
    "GameElementGroup": {"fruit": ["apple", "pear"]}, "GameFirstSound": {"filePath": "EffectSounds/Ding1"}})";
  int finished = 0;
  // Hooked up before the host is switched on, as creation starts then and its end would otherwise
  // be missed.
  spawner.OnCreateFinish.Add([&finished](Object&) { ++finished; });
  host.SetActive(true);
  bench.Wait(0.1);
  EXPECT_EQ(finished, 1);
  // Both entries of efSounds are blank, so nothing is kept, not even an empty slot.
  EXPECT_TRUE(spawner.effectSounds.empty());
  EXPECT_TRUE(spawner.dataSceneRoot);
  EXPECT_EQ(spawner.GetGameElementGroupOne("fruit"), (std::vector<std::string>{"apple", "pear"}));
  EXPECT_TRUE(spawner.gameElementDetail.empty());
  spawner.PlayGameFirstSound();
  bench.Wait(0.1);
  EXPECT_TRUE(bench.Heard("Ding1"));
}

}  // namespace
}  // namespace wg::test
