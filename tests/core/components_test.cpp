// The shared scene components: covers and fades, frame animation, the small helpers of single objects, and
// the start-up components of the edition.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "core/fades.h"
#include "core/scene_components.h"
#include "core/sprite_animation.h"
#include "core/sprite_tools.h"
#include "core_fixture.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/storage/preferences.h"

namespace wg::test {
namespace {

using namespace core;
// Runs scene components through engine frames and compares the alpha, scale-free colours and
// pictures they leave with values worked out from elapsed time. A test writes a small JSON scene,
// makes an engine with the core component types, opens the scene and then steps it, in that order.
// The animation tests share a fixture that builds the animated object and counts its begin and end
// events. Timing is reckoned in steps of a sixtieth of a second.
constexpr float kStep = 1.0f / 60;

using ComponentsTest = CoreFixture;

TEST_F(ComponentsTest, CoverClearsTwoPassesAFrameAndHoldsTheSceneMeanwhile) {
  WriteCameraScene("A", R"({"name": "FadeInOut", "components": [{"type": "FadeInOut"}]})");
  Engine& engine = MakeCoreEngine();
  Scene& scene = Open("A");
  auto* cover = scene.Find("FadeInOut")->Get<FadeInOut>();
  EXPECT_FLOAT_EQ(cover->alpha, 1);
  EXPECT_FALSE(engine.Settled());
  engine.Step();
  // One pass takes off 0.5 alpha per second, so the two passes of an idle frame leave 1 - 2 * 0.5
  // / 60, about 0.9833.
  EXPECT_NEAR(cover->alpha, 1 - 2 * 0.5f * kStep, 1e-5);
  // Each input event is one more pass.
  engine.Touch().Down(0, {10, 10});
  // The press gives this frame three passes, five in all so far, which leaves about 0.9583.
  engine.Step();
  EXPECT_NEAR(cover->alpha, 1 - 5 * 0.5f * kStep, 1e-5);
  engine.Touch().Up(0, {10, 10});
  // Two passes a frame clear 1 alpha per second, so 1.1 s is enough for what remains; Settled
  // turns true again once the cover is gone.
  engine.Run(1.1);
  EXPECT_EQ(cover->alpha, 0);
  EXPECT_TRUE(engine.Settled());
  // Fading in a cover that is already clear must leave it at 0, not start again from full.
  cover->FadeIn();
  engine.Step();
  EXPECT_EQ(cover->alpha, 0);
  cover->FadeOut();
  engine.Run(0.5);
  EXPECT_NEAR(cover->alpha, 0.5f, 0.02f);
  EXPECT_FALSE(engine.Settled());
  engine.Run(1);
  EXPECT_EQ(cover->alpha, 1);
  EXPECT_EQ(scene.Find("FadeInOut")->Get<Rect>()->color.a, 1);
}

struct FadeCase {
  // Spliced into the JSON straight after the component's type, so a text that isn't empty has to
  // begin with a comma.
  const char* flags;
  float atStart;  // alpha once awake
  float after1s;  // alpha a second into the scene
  float after2s;
};

class FadeFamily : public CoreFixture, public ::testing::WithParamInterface<FadeCase> {};

TEST_P(FadeFamily, StartsAsItsFlagsSay) {
  const FadeCase& c = GetParam();
  for (const char* type : {"FadeChangeControl", "FadeChangeControlForSprite"}) {
    WriteCameraScene("A", std::string(R"({"name": "Pic", "components": [{"type": "Sprite"}, {"type": ")") +
                              type + "\"" + c.flags + "}]}");
    Engine& engine = MakeCoreEngine();
    Scene& scene = Open("A");
    Sprite* sprite = scene.Find("Pic")->Get<Sprite>();
    // Sets a colour of its own but keeps the alpha the component chose on opening; the red check
    // at the end shows that the fade writes alpha alone.
    sprite->color = {0.2f, 0.4f, 0.6f, sprite->color.a};
    EXPECT_FLOAT_EQ(sprite->color.a, c.atStart) << type << c.flags;
    // The samples fall one step short of one and of two seconds after opening.
    engine.Run(1 - kStep);
    EXPECT_NEAR(sprite->color.a, c.after1s, 0.01f) << type << c.flags;
    engine.Run(1);
    EXPECT_NEAR(sprite->color.a, c.after2s, 0.01f) << type << c.flags;
    EXPECT_FLOAT_EQ(sprite->color.r, 0.2f);
  }
}

// The third case shows the fade-in flag winning over the blink: a blink at 0.6 s each way would be
// back down near 0.36 at the first sample instead of resting at 1.
INSTANTIATE_TEST_SUITE_P(
    Core, FadeFamily,
    ::testing::Values(FadeCase{"", 1, 1, 1}, FadeCase{R"(, "BeginChangeFaceIn": true)", 0, 1, 1},
                      FadeCase{R"(, "BeginChangeFaceIn": true, "CanFadeInOut": true)", 0, 1, 1},
                      FadeCase{R"(, "BeginCanFadeOut": true)", 1, 0, 0}));

TEST_F(ComponentsTest, StoppedBlinkStaysWhereItStood) {
  WriteCameraScene("A", R"({"name": "Pic", "components": [{"type": "Sprite"},
                           {"type": "FadeChangeControlForSprite", "CanFadeInOut": true}]})");
  Engine& engine = MakeCoreEngine();
  Scene& scene = Open("A");
  Object& pic = *scene.Find("Pic");
  // Half of the 0.6 s rise, so alpha stands well between its ends; the wide bounds below don't
  // depend on the exact curve.
  engine.Run(0.3);
  pic.Get<FadeChangeControlForSprite>()->StopFadeInOut();
  float held = pic.Get<Sprite>()->color.a;
  EXPECT_GT(held, 0.1f);
  EXPECT_LT(held, 0.95f);
  engine.Run(3);
  EXPECT_FLOAT_EQ(pic.Get<Sprite>()->color.a, held);
}

TEST_F(ComponentsTest, TextFadePresets) {
  WriteCameraScene("A", R"({"name": "Word", "components": [{"type": "Label", "text": "cat"},
                           {"type": "FadeChangeTextControl"}]})");
  MakeCoreEngine();
  Object& word = *Open("A").Find("Word");
  auto* fade = word.Get<FadeChangeTextControl>();
  // Despite its name this preset gives 0.8, not 0.5.
  fade->setAlphaHalf();
  EXPECT_FLOAT_EQ(word.Get<Label>()->color.a, 0.8f);
  fade->SetAlphaZero();
  EXPECT_FLOAT_EQ(word.Get<Label>()->color.a, 0);
  fade->SetNotAlphaZero();
  EXPECT_FLOAT_EQ(word.Get<Label>()->color.a, 1);
}

class Animation : public CoreFixture {
 protected:
  // Extra fields go inside the animation component after clipTime, so they begin with a comma or
  // are empty. Four frames over 2 s make 0.5 s a frame. The counters are attached after the scene
  // has opened, so a begin event raised while opening is not counted.
  Object& Make(const std::string& fields) {
    WriteCameraScene("A", R"({"name": "Anim", "components": [{"type": "Sprite"}, {"type": "Sprite_Animation",
        "spriteGroup1": ["F/f0", "F/f1", "F/f2", "F/f3"], "clipTime": 2)" +
                              fields + "}]}");
    MakeCoreEngine();
    Object& object = *Open("A").Find("Anim");
    auto* animation = object.Get<Sprite_Animation>();
    animation->OnBegin.event.Add([this] { ++begins; });
    animation->OnEnd.event.Add([this] { ++ends; });
    return object;
  }
  const std::string& Frame(Object& o) { return o.Get<Sprite>()->picture; }
  // Both counters belong to the fixture and carry over from one Make to the next within a test,
  // which is why tests set them back to 0 in between.
  int begins = 0, ends = 0;
};

TEST_F(Animation, CountedRunShowsEachFrameAndEndsOnTheLast) {
  Object& anim = Make(R"(, "loopCount": 1)");
  Engine& engine = *engine_;
  EXPECT_EQ(Frame(anim), "F/f0");
  // A delay of 0 is one step; sample each frame halfway through.
  engine.Run(0.25);
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    seen.push_back(Frame(anim));
    engine.Run(0.5);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"F/f0", "F/f1", "F/f2", "F/f3"}));
  EXPECT_EQ(ends, 1);
  // The run is over at about 2 s; more time must neither wrap to the first frame nor raise the end
  // event again.
  engine.Run(2);
  EXPECT_EQ(Frame(anim), "F/f3");
  EXPECT_EQ(ends, 1);
}

TEST_F(Animation, TwoPassesEndOnce) {
  Object& anim = Make(R"(, "loopCount": 2)");
  // Two passes of 2 s end at 4 s: 3.9 s is still on the last frame, and 4.1 s is just past the end
  // event, which comes once per run and not once per pass.
  engine_->Run(3.9);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(Frame(anim), "F/f3");
  engine_->Run(0.2);
  EXPECT_EQ(ends, 1);
  engine_->Run(3);
  EXPECT_EQ(ends, 1);
}

TEST_F(Animation, StoppingACountedRunEndsItOnceAndAnEndlessOneSilently) {
  Object& counted = Make(R"(, "loopCount": 3)");
  // 0.7 s lies in the second frame (0.5 to 1.0 s), the picture that has to stay after the stop.
  engine_->Run(0.7);
  counted.Get<Sprite_Animation>()->StopAnimation();
  engine_->Run(0.5);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Frame(counted), "F/f1");
  engine_->Run(2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Frame(counted), "F/f1");

  ends = 0;
  // Without a loopCount the animation repeats without end; ten frames on, 10 mod 4 gives index 2.
  Object& endless = Make("");
  engine_->Run(5.1);
  EXPECT_EQ(Frame(endless), "F/f2");  // 0.5 s a frame: 10 frames on
  endless.Get<Sprite_Animation>()->StopAnimation();
  engine_->Run(1);
  EXPECT_EQ(ends, 0);
}

TEST_F(Animation, NegativeLoopCountShowsNothingAndShowingAgainRestarts) {
  Object& idle = Make(R"(, "loopCount": -1, "delay": 0.5)");
  // A marker picture, so that any frame the animation wrote would show.
  idle.Get<Sprite>()->picture = "none";
  engine_->Run(2);
  EXPECT_EQ(Frame(idle), "none");
  EXPECT_EQ(ends, 0);

  begins = 0;
  Object& anim = Make(R"(, "loopCount": 1, "delay": 0.25)");  // subscribed after the first begin
  // After the 0.25 s delay 1.05 s of animation have run, which is inside the third frame (1.0 to
  // 1.5 s).
  engine_->Run(1.3);
  EXPECT_EQ(Frame(anim), "F/f2");
  anim.SetActive(false);
  engine_->Run(3);
  EXPECT_EQ(ends, 0);  // hiding ends the run without an event
  anim.SetActive(true);
  // Checked before any step: the begin event is raised by the showing itself, ahead of the delay.
  EXPECT_EQ(begins, 1);
  engine_->Run(0.2);
  EXPECT_EQ(Frame(anim), "F/f2");  // the delay comes first
  engine_->Run(0.1);
  EXPECT_EQ(Frame(anim), "F/f0");
  anim.SetActive(false);  // the engine leaks routines still waiting when it is destroyed
}

TEST_F(ComponentsTest, BlinkGoesBackAndForthEndlessly) {
  WriteCameraScene("A", R"({"name": "Pic", "components": [{"type": "Sprite"},
                           {"type": "FadeChangeControl", "CanFadeInOut": true}]})");
  Engine& engine = MakeCoreEngine();
  Sprite* sprite = Open("A").Find("Pic")->Get<Sprite>();
  EXPECT_EQ(sprite->color.a, 0);
  int turns = 0;
  bool rising = true;
  // Six seconds at 0.6 s each way give about ten turns; the bound of 8 leaves room for frames lost
  // at the ends.
  for (int i = 0; i < 60 * 6; ++i) {
    engine.Step();
    if (rising && sprite->color.a >= 0.999f) rising = false, ++turns;
    if (!rising && sprite->color.a <= 0.001f) rising = true, ++turns;
  }
  EXPECT_GE(turns, 8);  // 0.6 s each way
}

}  // namespace
}  // namespace wg::test
