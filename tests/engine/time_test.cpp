// Routines, delayed calls and tweens on the fixed steps.
#include "engine/render/sprite.h"
#include "fixture.h"

namespace wg::test {
namespace {

// Serves as the owner of routines and calls and records what ran, in order, in its log.
class Host : public Component {
 public:
  static constexpr const char* kTypeName = "Host";
  static void Describe(Schema<Host>&) {}
  std::vector<std::string> log;
  // Runs as a coroutine that hands control back at each co_await, so the length of the log tells
  // how far it has got.
  Routine Walk(float wait) {
    log.push_back("begin");
    co_await Seconds(wait);
    log.push_back("after wait");
    co_await Seconds(0.0f);
    log.push_back("after zero");
  }
};

class TimeTest : public EngineFixture {
 protected:
  // Registers Host before opening S, because that scene names the type in its JSON. T is written
  // as well so that a test can change scenes later.
  Host& Make() {
    WriteScene("T", R"({"objects": [{"name": "X"}]})");
    WriteScene(
        "S",
        R"({"objects": [{"name": "H", "components": [{"type": "Host"}], "children": [{"name": "C"}]}]})");
    MakeEngine().Types().Register<Host>();
    return *Open("S").FindPath("H")->Get<Host>();
  }
};

TEST_F(TimeTest, ARoutineRunsAtOnceToItsFirstWaitAndAZeroWaitIsOneStep) {
  Host& h = Make();
  engine_->StartRoutine(h, h.Walk(0.5f));
  EXPECT_EQ(h.log, (std::vector<std::string>{"begin"}));
  // Steps are 1/60 s, so this is 29 of the 30 steps that a wait of 0.5 s takes.
  engine_->Run(29.0 / 60);
  EXPECT_EQ(h.log.size(), 1u);
  engine_->Step();  // the 30th step is 0.5 s
  EXPECT_EQ(h.log.size(), 2u);
  engine_->Step();
  EXPECT_EQ(h.log.size(), 3u);
}

TEST_F(TimeTest, HidingEndsRoutinesButDisablingTheComponentDoesNot) {
  Host& h = Make();
  engine_->StartRoutine(h, h.Walk(0.1f));
  // The routine goes on to its third entry although its component is disabled.
  h.SetEnabled(false);
  engine_->Run(0.2);
  EXPECT_EQ(h.log.size(), 3u);
  h.SetEnabled(true);
  h.log.clear();
  engine_->StartRoutine(h, h.Walk(0.1f));
  h.GetObject().SetActive(false);
  engine_->Run(0.2);
  // Hiding the object ended the second routine at its first wait, and showing nothing more than
  // begin proves it.
  EXPECT_EQ(h.log, (std::vector<std::string>{"begin"}));
  EXPECT_EQ(engine_->Time().RoutineCount(), 0u);
}

TEST_F(TimeTest, DelayedCallsFireInSchedulingOrderRepeatAndCancel) {
  Host& h = Make();
  Scheduler& t = engine_->Time();
  t.Invoke(h, "b", 0.5, [&] { h.log.push_back("b"); });
  t.Invoke(h, "a", 0.5, [&] { h.log.push_back("a"); });
  t.Invoke(
      h, "tick", 0.1, [&] { h.log.push_back("tick"); }, 0.1);
  t.Invoke(h, "gone", 0.2, [&] { h.log.push_back("gone"); });
  t.Cancel(h, "gone");
  engine_->Run(0.5);
  // The last tick is scheduled again at 0.4 s, after b and a were, so at 0.5 s it comes behind
  // them. The cancelled call leaves no entry.
  std::vector<std::string> expected = {"tick", "tick", "tick", "tick", "b", "a", "tick"};
  EXPECT_EQ(h.log, expected);
  t.CancelAll(h);
  engine_->Run(0.5);
  EXPECT_EQ(h.log.size(), expected.size());
}

TEST_F(TimeTest, ATweenReadsItsStartWhenItsDelayEnds) {
  Host& h = Make();
  Object& o = h.GetObject();
  engine_->Tweening().MoveLocal(o, {10, 0}, 1).Delay(0.5f).Ease(Ease::Linear);
  engine_->Run(0.25);
  o.SetLocalPosition({5, 0});  // moved during the delay: the tween starts from here
  // The first 0.25 s finishes the delay, so the tween starts from 5. Half of its one second then
  // gives 5 + (10 - 5) * 0.5 = 7.5.
  engine_->Run(0.25 + 0.5);
  EXPECT_NEAR(o.LocalPosition().x, 7.5f, 0.1f);
  engine_->Run(0.6);
  EXPECT_FLOAT_EQ(o.LocalPosition().x, 10);
}

TEST_F(TimeTest, TheNewerTweenOnOnePropertyWinsAndOtherAxesStay) {
  Host& h = Make();
  Object& o = h.GetObject();
  Tweens& tw = engine_->Tweening();
  bool firstDone = false;
  tw.MoveLocal(o, {10, 10}, 1).OnComplete([&] { firstDone = true; });
  engine_->Run(0.1);
  // Takes x over from the running tween, whose completion handler must then never fire.
  tw.MoveLocalX(o, -5, 0.5f);
  engine_->Run(1.5);
  EXPECT_FALSE(firstDone);
  EXPECT_FLOAT_EQ(o.LocalPosition().x, -5);
  // A tween on one axis leaves the other alone.
  tw.MoveLocalY(o, 3, 0.2f);
  engine_->Run(0.3);
  EXPECT_FLOAT_EQ(o.LocalPosition().x, -5);
  EXPECT_FLOAT_EQ(o.LocalPosition().y, 3);
}

TEST_F(TimeTest, ZeroDurationCompletesBeforeTheNextDrawAndLoopsCountPasses) {
  Host& h = Make();
  Object& o = h.GetObject();
  Tweens& tw = engine_->Tweening();
  int done = 0;
  tw.Scale(o, 2, 0).OnComplete([&] { ++done; });
  engine_->Step();
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(o.LocalScale().x, 2);
  // Two yoyo passes of 0.5 s go from 2 to 3 and back. The handler fires once after both, which
  // brings done from 1 to 2.
  tw.Scale(o, 3, 0.5f).Loops(2, LoopType::Yoyo).Ease(Ease::Linear).OnComplete([&] { ++done; });
  engine_->Run(0.5);
  EXPECT_NEAR(o.LocalScale().x, 3, 0.05);
  engine_->Run(0.55);
  EXPECT_EQ(done, 2);
  EXPECT_FLOAT_EQ(o.LocalScale().x, 2);  // there and back
}

TEST_F(TimeTest, TweensEndSilentlyWithTheirTargetAndStopByIdAndRunWhenHidden) {
  Host& h = Make();
  Object* child = h.GetObject().Find("C");
  Tweens& tw = engine_->Tweening();
  bool done = false;
  tw.MoveLocal(*child, {1, 1}, 1).OnComplete([&] { done = true; });
  // The tween goes with its target without calling its handler, even though the run lasts past its
  // end.
  child->Destroy();
  engine_->Run(1.2);
  EXPECT_FALSE(done);
  EXPECT_EQ(tw.Count(), 0u);
  Object& o = h.GetObject();
  tw.Rotate(o, 90, 1).Id("spin");
  tw.PauseById("spin");
  engine_->Run(0.5);
  EXPECT_FLOAT_EQ(o.Rotation(), 0);
  tw.PlayById("spin");
  o.SetActive(false);  // hidden objects still tween
  engine_->Run(1.1);
  EXPECT_FLOAT_EQ(o.Rotation(), 90);
  // A loop count of -1 never finishes, so the tween is still there after three seconds and has to
  // be killed by its id.
  tw.Scale(o, 5, 1).Loops(-1, LoopType::Yoyo).Id("pulse");
  engine_->Run(3);
  EXPECT_EQ(tw.Count(), 1u);
  tw.KillById("pulse");
  EXPECT_EQ(tw.Count(), 0u);
}

TEST_F(TimeTest, ASceneChangeDropsTheOldScenesWork) {
  Host& h = Make();
  bool fired = false;
  engine_->Time().Invoke(h, "late", 1, [&] { fired = true; });
  engine_->Tweening().Scale(h.GetObject(), 2, 1);
  engine_->StartRoutine(h, h.Walk(5));
  // Opening T ends S and its objects, so h must not be used from here on. The call was due after 1
  // s, but the routine would still be waiting after 2 s, so a count of zero shows that it was
  // dropped.
  Open("T");
  engine_->Run(2);
  EXPECT_FALSE(fired);
  EXPECT_EQ(engine_->Time().RoutineCount(), 0u);
  EXPECT_EQ(engine_->Tweening().Count(), 0u);
}

}  // namespace
}  // namespace wg::test
