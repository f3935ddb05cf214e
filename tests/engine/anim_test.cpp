// The keyframe animator: events once per pass in time order, freezing from inside an event, transitions by
// trigger and at a clip's end, and step tracks.
#include <nlohmann/json.hpp>

#include "engine/anim/animator.h"
#include "engine/render/sprite.h"
#include "fixture.h"

namespace wg::test {
namespace {

// Notes what the animator raises, and can act on it from inside the handler.
class Recorder : public Component {
 public:
  static constexpr const char* kTypeName = "Recorder";
  static void Describe(Schema<Recorder>& s) { s.Handler("Note", &Recorder::Note); }
  std::vector<std::string> log;
  void Note(std::string argument) { log.push_back("bound:" + argument); }
};

// A looping second: the root turns from 0 to 90 degrees; events at 0.2, 0.5 (two, in authored order), 0.9.
constexpr const char* kLoop = R"({"length": 1, "tracks": [
  {"property": "rotation", "keys": [[0, 0], [1, 90]]},
  {"path": "arm", "property": "x", "keys": [[0, 1, "step"], [0.5, 2]]}],
  "events": [{"time": 0.9, "name": "d"}, {"time": 0.2, "name": "a"}, {"time": 0.5, "name": "b", "arg": "x"},
             {"time": 0.5, "name": "c"}]})";

constexpr const char* kController = R"({"start": "idle",
  "states": [{"name": "idle", "clip": {"length": 1, "tracks": [{"property": "x", "keys": [[0, 0], [1, 1]]}]}},
             {"name": "wave", "clip": "Anim/wave", "loop": false, "speed": 2},
             {"name": "cheer", "clip": "Anim/wave", "loop": false}],
  "transitions": [{"from": "idle", "trigger": "wave", "to": "wave"},
                  {"from": "wave", "onEnd": true, "to": "idle"},
                  {"from": "*", "trigger": "cheer", "to": "cheer"}]})";

class AnimTest : public EngineFixture {
 protected:
  Animator& Make(const std::string& animatorFields) {
    WriteFile("Anim/loop.json", kLoop);
    WriteFile("Anim/wave.json", R"({"length": 1, "events": [{"time": 0.5, "name": "half"}]})");
    WriteFile("Anim/bear.json", kController);
    WriteScene("S", R"({"objects": [{"name": "Bear", "components": [{"type": "Recorder"},
        {"type": "Animator", )" +
                        animatorFields +
                        R"(}], "children": [{"name": "arm", "components": [{"type": "Sprite"}]}]}]})");
    MakeEngine().Types().Register<Recorder>();
    Scene& scene = Open("S");
    bear_ = scene.FindPath("Bear");
    recorder_ = bear_->Get<Recorder>();
    Animator& animator = *bear_->Get<Animator>();
    animator.events.AddAll(
        [this](const std::string& name, const std::string&) { recorder_->log.push_back(name); }, recorder_);
    return animator;
  }
  std::vector<std::string>& Log() { return recorder_->log; }
  Object* bear_ = nullptr;
  Recorder* recorder_ = nullptr;
};

TEST_F(AnimTest, EventsFireOncePerPassInTimeOrderAlsoWhenAStepJumpsOverSeveral) {
  Animator& a = Make(R"("clip": "Anim/loop", "eventHandlers": ["b=Recorder.Note", "d=Recorder.Note:fixed"])");
  EXPECT_EQ(a.CurrentState(), "default");
  EXPECT_EQ(bear_->Find("arm")->LocalPosition().x, 1);  // the first pose shows before the first step
  engine_->Run(0.55);
  EXPECT_EQ(Log(), (std::vector<std::string>{"a", "bound:x", "b", "c"}));
  EXPECT_EQ(bear_->Find("arm")->LocalPosition().x, 2);
  Log().clear();
  a.Update(2);  // the rest of this pass, a whole pass, and the next up to the same time
  EXPECT_EQ(Log(), (std::vector<std::string>{"bound:fixed", "d", "a", "bound:x", "b", "c", "bound:fixed", "d",
                                             "a", "bound:x", "b", "c"}));
  EXPECT_NEAR(a.NormalizedTime(), 0.55f, 1e-4f);
  EXPECT_NEAR(bear_->Rotation(), 49.5f, 1e-2f);
  EXPECT_TRUE(log::TakeErrors().empty());
}

TEST_F(AnimTest, SwitchingOffInsideAnEventFreezesThePoseAndSkipsTheRestOfTheStep) {
  Animator& a = Make(R"("clip": "Anim/loop")");
  a.events.Add(
      "b", [&](const std::string&) { a.SetEnabled(false); }, recorder_);
  a.Update(0.8f);  // jumps over a, b, c
  EXPECT_EQ(Log(), (std::vector<std::string>{"a", "b"}));
  EXPECT_NEAR(bear_->Rotation(), 45, 1e-3f);  // the pose at b's moment
  engine_->Run(1);
  EXPECT_NEAR(bear_->Rotation(), 45, 1e-3f);
  EXPECT_EQ(Log().size(), 2u);
  a.events.Add(
      "d", [&](const std::string&) { bear_->SetActive(false); }, recorder_);
  a.SetEnabled(true);
  a.Update(0.45f);  // c has not fired in this pass yet; b has, and does not again
  EXPECT_EQ(Log(), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_NEAR(bear_->Rotation(), 81, 1e-3f);  // hiding the object inside d froze it at 0.9
}

TEST_F(AnimTest, TriggersAndClipEndsMoveBetweenStates) {
  Animator& a = Make(R"("controller": "Anim/bear")");
  EXPECT_EQ(a.CurrentState(), "idle");
  a.SetTrigger("cheer-not");  // no such transition: nothing happens
  a.SetTrigger("wave");
  EXPECT_EQ(a.CurrentState(), "wave");
  a.SetTrigger("wave");  // wave has no wave transition: it does not restart
  engine_->Run(0.3);     // at speed 2, 0.6 s of the clip
  EXPECT_EQ(Log(), (std::vector<std::string>{"half"}));
  EXPECT_FALSE(a.Finished());
  a.Update(0.3f);  // the end after 0.2 s, then 0.1 s into idle
  EXPECT_EQ(Log(), (std::vector<std::string>{"half", "end"}));
  EXPECT_EQ(a.CurrentState(), "idle");
  EXPECT_NEAR(bear_->LocalPosition().x, 0.1f, 1e-4f);
  a.SetTrigger("cheer");  // from any state
  EXPECT_EQ(a.CurrentState(), "cheer");
  a.Update(1.5f);
  EXPECT_TRUE(a.Finished());
  EXPECT_EQ(a.CurrentState(), "cheer");  // no transition at its end: it stays on its last pose
  EXPECT_EQ(a.NormalizedTime(), 1);
  Log().clear();
  // An event that plays another state ends the old pass: its later events do not fire.
  a.Play("wave");
  a.events.Add(
      "half", [&](const std::string&) { a.Play("idle"); }, recorder_);
  a.Update(1);
  EXPECT_EQ(Log(), (std::vector<std::string>{"half"}));
  EXPECT_EQ(a.CurrentState(), "idle");
  EXPECT_TRUE(log::TakeErrors().empty());
  a.Play("nowhere");
  EXPECT_EQ(log::TakeErrors().size(), 1u);
  EXPECT_EQ(a.CurrentState(), "idle");
}

TEST_F(AnimTest, StepTracksHoldTheirKeyAndEasesShapeTheWayBetween) {
  WriteFile("Anim/blink.json", R"({"tracks": [
      {"path": "arm", "property": "active", "keys": [[0, true], [0.5, false], [0.75, 1]]},
      {"path": "arm", "property": "picture", "keys": [[0, "Cast/a"], [0.5, "Cast/b"]]},
      {"path": "arm", "property": "alpha", "keys": [[0, 1, "step"], [0.5, 0.25]]},
      {"path": ".", "property": "color", "keys": [[0, [1, 0, 0]], [1, [0, 0, 1]]]}]})");
  Animator& a = Make(R"("clip": "Anim/blink", "playOnStart": false)");
  EXPECT_EQ(a.CurrentState(), "");
  bear_->Add<Sprite>().color = {1, 1, 1, 0.5f};
  a.Play("default");
  Object& arm = *bear_->Find("arm");
  Sprite& sprite = *arm.Get<Sprite>();
  a.Update(0.49f);
  EXPECT_TRUE(arm.ActiveSelf());
  EXPECT_EQ(sprite.picture, "Cast/a");
  EXPECT_EQ(sprite.color.a, 1);
  a.Update(0.02f);
  EXPECT_FALSE(arm.ActiveSelf());
  EXPECT_EQ(sprite.picture, "Cast/b");
  EXPECT_EQ(sprite.color.a, 0.25f);
  glm::vec4 tint = bear_->Get<Sprite>()->color;
  EXPECT_NEAR(tint.r, 0.49f, 1e-4f);
  EXPECT_EQ(tint.a, 0.5f);  // a colour of three numbers keeps the alpha
  a.Update(0.25f);
  EXPECT_TRUE(arm.ActiveSelf());

  struct Case {
    const char* ease;
    float quarter;
  };
  for (Case c : {Case{"linear", 0.25f}, Case{"smooth", 0.15625f}, Case{"step", 0}}) {
    std::string error;
    auto clip = anim::ParseClip(nlohmann::ordered_json::parse(std::string(R"({"tracks": [{"property": "x",
        "keys": [[0, 0, ")") + c.ease + R"("], [1, 1]]}]})"),
                                "t", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_NEAR(clip->tracks[0].Sample(0.25f).x, c.quarter, 1e-5f) << c.ease;
    EXPECT_EQ(clip->tracks[0].Sample(2).x, 1) << c.ease;
  }
  for (const char* bad :
       {R"({"tracks": [{"property": "size", "keys": [[0, 1]]}]})",
        R"({"tracks": [{"property": "x", "keys": [[1, 1], [0, 0]]}]})", R"({"events": [{"time": 1}]})"}) {
    std::string error;
    EXPECT_FALSE(anim::ParseClip(nlohmann::ordered_json::parse(bad), "bad", error)) << bad;
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
}  // namespace wg::test
