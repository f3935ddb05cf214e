// The four habit games: what each step, pause point, clip end and named moment does.
#include <algorithm>

#include "activities/habits/habits.h"
#include "core/fades.h"
#include "core/game_utility.h"
#include "core/sprite_tools.h"
#include "engine/anim/animator.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace wg::activities {

using core::GameUtility;

// Registers on the derived type T what the four games share. The animated argument is the name
// under which animObject is listed, and it differs by game: "anim_actionB" for eating,
// "bathroomObject" for the toilet, "animObject" for the other two. The header only declares this
// template, so a Describe in another source file could not instantiate it from there.
template <class T>
void HabitSteps::DescribeSteps(Schema<T>& s, const char* animated) {
  s.Field("btnPlay", &T::btnPlay);
  s.Field(animated, &T::animObject);
  s.Field("starFlash", &T::starFlash);
  s.Field("path_speak", &T::path_speak);
  s.Field("effect_sounds", &T::effect_sounds);
  s.Handler("OnClick", &T::OnClick);
  s.Handler("Anim_PlayFinish", &T::Anim_PlayFinish);
}

namespace {
// An empty reference is skipped, so a picture left unassigned in a scene is simply not shown or
// hidden.
void SetShown(Ref<Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

// ---- eating: five foods, the spoon group for rice and vegetables, the frame group for the rest

namespace {
constexpr float kFrameStep = 0.2f;     // seconds between the frames of lifting the food
constexpr float kChewStep = 0.5f;      // seconds a chewing frame shows
// One alternation shows both frames, so chewing lasts 4 x (0.5 + 0.5) = 4 seconds.
constexpr int kChews = 4;              // alternations of the two chewing frames
constexpr float kChewVolume = 0.6f;    // the crunching loop under the frames
constexpr float kMunchVolume = 0.45f;  // the chewing loop of the spoon clips
}  // namespace

void Habits_Eat::Describe(Schema<Habits_Eat>& s) {
  DescribeSteps(s, "anim_actionB");
  s.Field("actionB_base", &Habits_Eat::actionB_base);
  s.Field("actionA_base", &Habits_Eat::actionA_base);
  s.Field("actionA1", &Habits_Eat::actionA1);
  s.Field("actionsA", &Habits_Eat::actionsA);
  s.Field("rice1", &Habits_Eat::rice1);
  s.Field("rice2", &Habits_Eat::rice2);
  s.Field("rice3", &Habits_Eat::rice3);
  s.Field("shourice1", &Habits_Eat::shourice1);
  s.Field("spriteGroup_cai", &Habits_Eat::spriteGroup_cai);
  s.Field("foodIcons", &Habits_Eat::foodIcons);
  s.Field("spriteGroup_food", &Habits_Eat::spriteGroup_food);
  s.Field("rice_text", &Habits_Eat::rice_text);
  s.Field("vegetable_text", &Habits_Eat::vegetable_text);
  s.Field("apple_text", &Habits_Eat::apple_text);
  s.Field("biscuit_text", &Habits_Eat::biscuit_text);
  s.Field("bread_text", &Habits_Eat::bread_text);
  s.Field("smellgood_text1", &Habits_Eat::smellgood_text1);
  s.Field("smellgood_text2", &Habits_Eat::smellgood_text2);
  s.Handler("FirstSpeak", &Habits_Eat::FirstSpeak);
}

void Habits_Eat::SceneStart() {
  ButtonIn();  // taps count from the start
  GetEngine().Time().Invoke(*this, "FirstSpeak", 0.3, [this] { FirstSpeak(); });
}

void Habits_Eat::FirstSpeak() {
  Say("rice");
  SetShown(rice_text, true);
}

// Ends the effect on the shared source before the base step runs, so a chewing or munching loop
// cannot last past the step that started it. The qualified call is needed: a plain one would call
// this override again.
void Habits_Eat::Anim_PlayFinish() {
  StopEffect();
  HabitSteps::Anim_PlayFinish();
}

// Shows frame idx and hides the others, so one call is a complete change of pose. GamelogicA uses
// indexes 0 to 7, in the order of the paths in actionsA. An index outside the list hides them all,
// and a path that is not found is skipped.
void Habits_Eat::SetAnimaionsActive(int idx) {
  if (!actionA_base) return;
  for (int i = 0; i < int(actionsA.size()); ++i)
    if (Object* frame = actionA_base->Find(actionsA[size_t(i)])) frame->SetActive(i == idx);
}

void Habits_Eat::Step() {
  // Rice, vegetables and the apple are announced when they appear, but bread and the biscuit only
  // here, on their first tap. The apple never gets here, because it starts with click_num already
  // at 1 and its first tap arrives as 2. The comma keeps both calls of a line under its if.
  if (click_num == 1) {  // the first tap for this food
    for (Ref<Object>* o : {&smellgood_text1, &smellgood_text2, &apple_text, &biscuit_text, &bread_text})
      SetShown(*o, false);
    if (action_type == Action_Type::bread) Say("bread"), SetShown(bread_text, true);
    if (action_type == Action_Type::cookie) Say("biscuit"), SetShown(biscuit_text, true);
  }
  // Runs on every tap, not just the first, because the praise shown at the end of one food may
  // still be up when the next tap comes.
  SetShown(smellgood_text1, false);
  SetShown(smellgood_text2, false);
  bool spoon = action_type == Action_Type::rice || action_type == Action_Type::cai;
  GetEngine().Time().Start(*this, spoon ? GamelogicB() : GamelogicA());
}

// Holds no waits: each step starts a voice and a clip and returns, and the button comes back later
// by another path. It is a routine only so that Step can start it in the same way as GamelogicA.
Routine Habits_Eat::GamelogicB() {
  bool rice = action_type == Action_Type::rice;
  switch (click_num) {
    case 1: {
      PlayState("Ha_Eat_ActionB_Anim");
      float length = Say(rice ? "iwanttoeatrice" : "iwanttoeatVegetables");
      SetShown(rice ? rice_text : vegetable_text, false);
      // Step 1 times the button by the voice, since ClipEnded ignores the clip's end at this step.
      // Steps 2 and 3 leave it to ClipEnded, step 4 to the "smellgood" moment.
      ButtonBackAfter(length);
      break;
    }
    case 2:
      Say("pickupscoop");
      PlayState("Ha_Eat_ActionB_Anim1");
      break;
    case 3:
      StopEffect();
      Say("goahead");
      PlayState("Ha_Eat_ActionB_Anim2");
      break;
    case 4:
      StopEffect();
      Say("only");
      PlayState("Ha_Eat_ActionB_Anim3");
      break;
    // The fifth tap on a spoon food plays no further step but moves on to the next food.
    default:
      StopEffect();
      GamelogicB_ChangeFood();
  }
  co_return;
}

// Runs twice in a meal. After rice it redraws the spoon group as vegetables and replays the same
// steps; after vegetables it swaps the spoon group for the frame group and starts the apple.
void Habits_Eat::GamelogicB_ChangeFood() {
  PlayState("Ha_Eat_ActionB");
  if (action_type == Action_Type::rice) {
    action_type = Action_Type::cai;
    const char* names[] = {"cai1", "cai2", "cai3", "shoucai"};
    Ref<Object>* pictures[] = {&rice1, &rice2, &rice3, &shourice1};
    // The two arrays pair up by index, so rice1 becomes "cai1" and shourice1 becomes "shoucai".
    // Keep them in the same order.
    for (int i = 0; i < 4; ++i)
      if (*pictures[i]) core::ChangeSpriteImage(**pictures[i], spriteGroup_cai, names[i]);
    // Back to 0, so that the next tap is step 1 again, this time with action_type at cai and so
    // with the vegetable voice and caption.
    click_num = 0;
    Anim_PlayFinish();
    SetShown(smellgood_text1, false);
    SetShown(smellgood_text2, false);
    Say("vegetable");
    SetShown(vegetable_text, true);
    // Without this return the vegetables would be skipped and the apple would start at once.
    return;
  }
  SetShown(actionB_base, false);
  SetShown(actionA_base, true);
  SetShown(actionA1, true);
  click_num = 1;  // the apple starts at its bite: it is already in hand
  Anim_PlayFinish();
  action_type = Action_Type::apple;
  SetShown(smellgood_text1, false);
  SetShown(smellgood_text2, false);
  SetShown(apple_text, true);
  SetShown(biscuit_text, false);
  SetShown(bread_text, false);
  // Each path in foodIcons is looked up under the frame group and given the same picture, so the
  // food matches in every pose. NextFood does the same for the later foods.
  for (const std::string& icon : foodIcons)
    if (Object* o = actionA_base ? actionA_base->Find(icon) : nullptr)
      core::ChangeSpriteImage(*o, spriteGroup_food, "apple");
  Say("apple");
}

// Plays the frame foods by switching still pictures on a timer instead of running a clip. Step 1
// lifts the food in 0.2 + 0.2 + 0.5 = 0.9 seconds. Step 2 bites, chews and praises in 0.2 + 4 + 1
// + 0.5 = 5.7 seconds. The button returns only after the switch, so a step cannot be cut short by
// the next tap.
Routine Habits_Eat::GamelogicA() {
  switch (click_num) {
    case 1: {
      float step = kFrameStep;
      SetAnimaionsActive(1);
      co_await Seconds(step);
      SetAnimaionsActive(2);
      co_await Seconds(step);
      SetAnimaionsActive(3);
      co_await Seconds(0.5f);
      break;
    }
    case 2: {
      SetShown(apple_text, false);
      SetShown(biscuit_text, false);
      SetShown(bread_text, false);
      SetAnimaionsActive(4);
      float step = kFrameStep, chew = kChewStep;
      co_await Seconds(step);
      // The crunch loops on the shared source and has to be stopped by hand once the alternation
      // is over.
      EffectOnSource(2, true, kChewVolume);
      for (int i = 0; i < kChews; ++i) {
        SetAnimaionsActive(5);
        co_await Seconds(chew);
        SetAnimaionsActive(6);
        co_await Seconds(chew);
      }
      StopEffect();
      SetAnimaionsActive(7);
      EffectOnSource(3);
      Praise();
      co_await Seconds(1.0f);
      // Must come before the closing Anim_PlayFinish, so that click_num already belongs to the
      // next food when the button returns.
      NextFood();
      co_await Seconds(0.5f);
      break;
    }
    case 3:
      // Reached after the last food, when NextFood has left click_num at 2 and the tap makes it 3.
      // Loading the same scene again resets the whole meal, so the routine ends without bringing
      // the button back.
      if (action_type == Action_Type::bread) {
        GameUtility::GoToSceneName(GetEngine(), GetScene().Name());
        co_return;
      }
      co_await Seconds(0.5f);
      break;
    default:
      co_await Seconds(0.5f);
  }
  // No clip end closes a frame step, so the routine marks the animation as stopped itself.
  // Anim_PlayFinish also cuts effect 3 if it is still sounding 1.5 seconds after the last bite.
  animation_State = Animation_State::stop;
  Anim_PlayFinish();
}

// Draws 0 to 99: 0 to 50 gives "yummy", 51 to 99 "delicious", each with its own caption. The
// returned length lets Moment time the button; GamelogicA ignores it and uses fixed waits.
float Habits_Eat::Praise() {
  bool yummy = Draw100() <= 50;
  SetShown(yummy ? smellgood_text1 : smellgood_text2, true);
  return Say(yummy ? "yummy" : "delicious");
}

// The order is apple, biscuit, bread. Each change puts the frame group back to frame 0 and the
// count to 0, so the new food gets both its lifting and its biting step.
void Habits_Eat::NextFood() {
  if (action_type == Action_Type::bread) {
    click_num = 2;  // the next tap starts the meal again
    return;
  }
  bool toCookie = action_type == Action_Type::apple;
  action_type = toCookie ? Action_Type::cookie : Action_Type::bread;
  for (const std::string& icon : foodIcons)
    if (Object* o = actionA_base ? actionA_base->Find(icon) : nullptr)
      core::ChangeSpriteImage(*o, spriteGroup_food, toCookie ? "cookie" : "bread");
  SetAnimaionsActive(0);
  click_num = 0;
}

// Only spoon steps 2 and 3 take the button from the clip's end. At steps 1 and 4 a clip shorter
// than the voice would otherwise free the button while the line is still being spoken.
void Habits_Eat::ClipEnded() {
  bool spoon = action_type == Action_Type::rice || action_type == Action_Type::cai;
  if (spoon && (click_num == 1 || click_num == 4)) return;  // the voice or the praise brings the button
  Anim_PlayFinish();
}

void Habits_Eat::Moment(const std::string& name) {
  // Played on a free source, so StopEffect does not reach it. The "wuwu" loop below sits on the
  // shared source and lasts until something stops it.
  if (name == "Spoon") Effect(0);
  if (name == "wuwu") EffectOnSource(1, true, kMunchVolume);
  if (name == "smellgood") {
    // The munching loop has to stop before effect 3 takes the same source; stopping later would
    // silence effect 3 instead.
    StopEffect();
    ButtonBackAfter(Praise());
    EffectOnSource(3);
  }
}

// ---- bathing: one clip in three segments

void Habits_Bathe::Describe(Schema<Habits_Bathe>& s) {
  DescribeSteps(s, "animObject");
  s.Field("effect_sound1", &Habits_Bathe::effect_sound1);
  s.Field("effect_sound2", &Habits_Bathe::effect_sound2);
  s.Field("effect_sound3", &Habits_Bathe::effect_sound3);
  s.Field("effect_sound4", &Habits_Bathe::effect_sound4);
  s.Field("effect_sound5", &Habits_Bathe::effect_sound5);
}

void Habits_Bathe::SceneStart() {
  SetShown(starFlash, false);
  GetEngine().Time().Start(*this, Start_Speak());
}

// The button fades in one second before the opening line ends: a voice of 3.5 seconds gives a wait
// of 2.5. A missing voice has length 0, which would give -1, so the wait is held at 0.
Routine Habits_Bathe::Start_Speak() {
  co_await Seconds(0.3f);
  float wait = std::max(0.0f, Say("a1") - 1);
  co_await Seconds(wait);
  ButtonIn();
}

// The returned voice is not stored here. A caller that drops it, as Moment does for the first two
// effects, lets the sound run to its end beyond the reach of StopEffect.
audio::Voice Habits_Bathe::Sound(const std::string& clip) {
  return GetEngine().Sound().Play(GetEngine().Assets().LoadClip(clip));
}

void Habits_Bathe::Keep(const std::string& clip) {
  // Stops the old effect first: once ac_effect is overwritten, nothing here could stop the earlier
  // sound any more.
  StopEffect();
  ac_effect = Sound(clip);  // ac1: the long effect that the last tap or a moment stops
}

// Tap 1 starts the single clip and taps 2 and 3 carry it on from its two pauses, where Paused
// returns the button. Tap 4 can only follow the clip's end and loads the scene afresh.
void Habits_Bathe::Step() {
  switch (click_num) {
    case 1:
      Say("a2");
      PlayState("Ha_Bathe_Action1");
      break;
    case 2:
      Say("a3");
      Resume();
      break;
    case 3:
      Keep(effect_sound4);
      Resume();
      break;
    case 4:
      GoToScene(GetScene().Name(), 0.1f);
      break;
    default:
      break;
  }
}

// The button waits for the whole of "a5", so the tap that restarts the bath cannot talk over the
// praise.
void Habits_Bathe::ClipEnded() {
  ShowStar();
  Keep(effect_sound5);
  ButtonBackAfter(Say("a5"));
}

void Habits_Bathe::Moment(const std::string& name) {
  if (name == "effectSound1") Sound(effect_sound1);
  if (name == "effectSound2") Sound(effect_sound2);
  // Kept, unlike the two above, because "WaterSoundStop" has to be able to end it.
  if (name == "effectSound3") Keep(effect_sound3);
  if (name == "WaterSoundStop") {
    StopEffect();
    Say("a4");
  }
}

// ---- the toilet: six scenes, four of them tapped through

void Habits_Bathroom::Describe(Schema<Habits_Bathroom>& s) {
  DescribeSteps(s, "bathroomObject");
  s.Field("scene_State", &Habits_Bathroom::scene_State);
}

// The number in scene_State tells the one controller which of the six scenes it is in. Scenes 2
// and 5 start their clip at once and never bring in the button; the others run the routine that
// Step calls again on each tap, here with click_num still 0.
void Habits_Bathroom::SceneStart() {
  Scheduler& time = GetEngine().Time();
  switch (State()) {
    case Scene_State::s1:
      time.Start(*this, Gamelogic1());
      break;
    case Scene_State::s2:
      EffectOnSource(0);
      PlayState("Ha_Bathroom2_Action1");
      break;
    case Scene_State::s3:
      time.Start(*this, Gamelogic3());
      break;
    case Scene_State::s4:
      time.Start(*this, Gamelogic4());
      break;
    case Scene_State::s5:
      SetShown(starFlash, false);
      PlayState("Ha_Bathroom5_Action1");
      break;
    case Scene_State::s6:
      SetShown(starFlash, false);
      PlayState("Ha_Bathroom6");
      time.Start(*this, Gamelogic6());
      break;
  }
}

void Habits_Bathroom::Step() {
  Scheduler& time = GetEngine().Time();
  if (State() == Scene_State::s1) time.Start(*this, Gamelogic1());
  if (State() == Scene_State::s3) time.Start(*this, Gamelogic3());
  if (State() == Scene_State::s4) time.Start(*this, Gamelogic4());
  if (State() == Scene_State::s6) time.Start(*this, Gamelogic6());
}

// One routine serves both the opening and the tap, told apart by click_num. The two opening lines
// are waited out one after the other, and a missing one counts 0 seconds, so the button still
// appears.
Routine Habits_Bathroom::Gamelogic1() {
  if (click_num == 0) {
    co_await Seconds(0.3f);
    float first = Say("a0");
    co_await Seconds(first);
    float second = Say("a1");
    co_await Seconds(second);
    ButtonIn();
  } else if (click_num == 1) {
    // The line loops while the clip plays; the clip's end then leads to the next scene.
    Say("a2", true);
    PlayState("Ha_Bathroom1_Action1");
  }
}

Routine Habits_Bathroom::Gamelogic3() {
  if (click_num == 0) {
    float length = Say("a3");
    co_await Seconds(length);
    ButtonIn();
  } else if (click_num == 1) {
    PlayState("Ha_Bathroom3_Action1");
  } else {
    // Every tap after the first only carries the clip on. What is said and when the button returns
    // is settled in Paused and Moment.
    Resume();
  }
}

Routine Habits_Bathroom::Gamelogic4() {
  if (click_num == 0) {
    float length = Say("ButtonClick");
    co_await Seconds(length);
    ButtonIn();
  } else if (click_num == 1) {
    PlayState("Ha_Bathroom4_Action1");
  }
}

// One clip in four segments: tap 1 starts it and taps 2 to 4 resume it, each with its own effect.
// Further taps do nothing, as the clip's end already leads away.
Routine Habits_Bathroom::Gamelogic6() {
  switch (click_num) {
    case 0: {
      float length = Say("a9");
      co_await Seconds(length);
      ButtonIn();
      break;
    }
    case 1:
      PlayState("Ha_Bathroom6_Action1");
      break;
    case 2:
      Effect(0);
      Resume();
      break;
    case 3:
      // Loops for the whole segment, until Paused stops it at the third pause.
      EffectOnSource(1, true);
      Resume();
      break;
    case 4:
      EffectOnSource(2);
      Resume();
      break;
    default:
      break;
  }
}

// Decides at each pause who returns the button. In scene 3 the first pause does so at once, the
// second after "a5" is heard, and from the third on only the sound stops and the button is left to
// the moments that speak. In scene 6 the button comes back while the next line is still playing.
void Habits_Bathroom::Paused() {
  if (State() == Scene_State::s3) {
    if (click_num == 1) Anim_PlayFinish();
    if (click_num == 2) ButtonBackAfter(Say("a5"));
    if (click_num >= 3) StopEffect();
    return;
  }
  if (State() == Scene_State::s6) {
    if (click_num == 1 || click_num == 3) StopEffect();
    if (click_num == 1) Say("a10");
    if (click_num == 2) Say("a11");
    if (click_num == 3) Say("a12");
  }
  Anim_PlayFinish();
}

// Links the scenes into a ring from 1 to 6 and back to 1. Scene 3 is the exception: its clip end
// starts a second clip, and the "Ha_Bathroom4" moment makes the move.
void Habits_Bathroom::ClipEnded() {
  Engine& engine = GetEngine();
  switch (State()) {
    case Scene_State::s1:
      GameUtility::GoToSceneName(engine, "Ha_Bathroom2");
      break;
    case Scene_State::s2:
      GoToScene("Ha_Bathroom3", 0.5f);
      break;
    case Scene_State::s3:
      PlayState("Ha_Bathroom3_Action2");
      break;
    case Scene_State::s4:
      GameUtility::GoToSceneName(engine, "Ha_Bathroom5");
      break;
    case Scene_State::s5: {
      ShowStar();
      EffectOnSource(1);
      // Say starts the line and returns its length, so the scene changes half a second after the
      // voice ends: a line of 2 seconds gives a wait of 2.5.
      GoToScene("Ha_Bathroom6", Say("a8") + 0.5f);
      break;
    }
    case Scene_State::s6: {
      StopEffect();
      ShowStar();
      EffectOnSource(3);
      GoToScene("Ha_Bathroom1", Say("soClean") + 0.8f);
      break;
    }
  }
}

void Habits_Bathroom::Moment(const std::string& name) {
  if (name == "Ha_Bathroom4") GoToScene("Ha_Bathroom4", 0.5f);
  if (name == "paper" || name == "push" || name == "toilet") Effect(0);
  if (name == "SayPaper") Say("a4");
  if (name == "cha") EffectOnSource(1, true);
  // The comma keeps both calls under the if. The sound stops first so that the line is heard
  // clearly, and the button follows when the line is over.
  if (name == "SayA5") StopEffect(), ButtonBackAfter(Say("a5"));
  if (name == "SayA6") ButtonBackAfter(Say("a6"));
  if (name == "SayA7") ButtonBackAfter(Say("a7"));
  if (name == "water") EffectOnSource(2);
}

// ---- brushing teeth: three scenes

void Habits_BrushTeeth::Describe(Schema<Habits_BrushTeeth>& s) {
  DescribeSteps(s, "animObject");
  s.Field("scene_State", &Habits_BrushTeeth::scene_State);
  s.Field("brush_anim_object", &Habits_BrushTeeth::brush_anim_object);
  s.Field("clean_text", &Habits_BrushTeeth::clean_text);
  s.Field("white_text", &Habits_BrushTeeth::white_text);
}

void Habits_BrushTeeth::SceneStart() {
  Scheduler& time = GetEngine().Time();
  if (State() == Scene_State::s1) time.Start(*this, Gamelogic1());
  if (State() == Scene_State::s2) {
    // Expects two children in this order, and looks them up before the routine starts because the
    // first tap shows both. Without brush_anim_object both stay empty and SetShown skips them.
    if (brush_anim_object) pao = brush_anim_object->Child(0), brush_child_anim = brush_anim_object->Child(1);
    time.Start(*this, Gamelogic2());
  }
  if (State() == Scene_State::s3) {
    SetShown(starFlash, false);
    time.Start(*this, Gamelogic3());
  }
}

void Habits_BrushTeeth::Step() {
  Scheduler& time = GetEngine().Time();
  if (State() == Scene_State::s1) time.Start(*this, Gamelogic1());
  if (State() == Scene_State::s2) time.Start(*this, Gamelogic2());
  if (State() == Scene_State::s3) time.Start(*this, Gamelogic3());
}

// Paused stops this loop at each pause, so every tap that resumes the brushing has to start it
// again.
void Habits_BrushTeeth::BrushSound() {
  EffectOnSource(2, true);
}

Routine Habits_BrushTeeth::Gamelogic1() {
  if (click_num == 0) {
    co_await Seconds(0.3f);
    float length = Say("needBrushTeeth");
    co_await Seconds(length);
    ButtonIn();
  } else if (click_num == 1) {
    Say("beginBrushTeeth");
    PlayState("Ha_BrushTeeth1_Action1");
  }
}

// The opening speaks two lines and lets the button in one second before the second ends. With 2
// seconds for "more" and 1.5 for "up" that is 2.2 + 0.5 = 2.7 seconds. Then tap 1 starts the clip
// and taps 2 to 4 resume it.
Routine Habits_BrushTeeth::Gamelogic2() {
  if (click_num == 0) {
    float first = Say("more") + 0.2f;
    co_await Seconds(first);
    float second = std::max(0.0f, Say("up") - 1);
    co_await Seconds(second);
    ButtonIn();
  } else if (click_num == 1) {
    SetShown(pao, true);
    SetShown(brush_child_anim, true);
    BrushSound();
    if (brush_anim_object) core::AddSpriteSortingOrder(*brush_anim_object, -100);
    PlayState("Ha_BrushTeeth2_Action1");
  } else if (click_num <= 4) {
    BrushSound();
    Resume();
  }
}

// Tap 1 starts the clip, tap 2 carries it on to its end, and tap 3, possible only after the
// praise, goes back to the first scene.
Routine Habits_BrushTeeth::Gamelogic3() {
  if (click_num == 0) {
    float wait = std::max(0.0f, Say("putOut") - 1);
    co_await Seconds(wait);
    ButtonIn();
  } else if (click_num == 1) {
    PlayState("Ha_BrushTeeth3_Action1");
  } else if (click_num == 2) {
    Resume();
  } else if (click_num == 3) {
    GoToScene("Ha_BrushTeeth1", 0.5f);
  }
}

void Habits_BrushTeeth::Paused() {
  // The third clip's last pause shares its last frame with the clip's end: the praise brings the button back.
  if (State() != Scene_State::s3 || click_num != 2) Anim_PlayFinish();
  StopEffect();
  const char* s2[] = {"down", "left", "right"};
  const char* s3[] = {"waterOut", "left"};
  // The line names what comes next, so it is picked by the taps already made: after tap 1 "down",
  // after tap 2 "left", after tap 3 "right". The range test keeps click_num - 1 inside the array.
  if (State() == Scene_State::s2 && click_num >= 1 && click_num <= 3) Say(s2[click_num - 1]);
  if (State() == Scene_State::s3 && click_num >= 1 && click_num <= 2) Say(s3[click_num - 1]);
}

void Habits_BrushTeeth::ClipEnded() {
  // SpeakLength only measures the line, which was started together with the clip. The wait counts
  // from the clip's end, so the line is over before the scene changes.
  if (State() == Scene_State::s1) GoToScene("Ha_BrushTeeth2", SpeakLength("beginBrushTeeth"));
  // The button is only shown, not opened to taps, because the "Ha_BrushTeeth3" moment leads on
  // from here.
  if (State() == Scene_State::s2 && animObject && animObject->Name() == "Ha_BrushTeeth2") FadeButtonInOnly();
  if (State() == Scene_State::s3) {
    StopEffect();
    EffectOnSource(2);
    GetEngine().Time().Start(*this, Praise());
  }
}

// The clip's last pause ("left") comes with its end: the praise waits until "left" is heard whole, and the
// button, which leads away, until the praise is.
Routine Habits_BrushTeeth::Praise() {
  // Drawn once and kept, so that the caption and the voice below always agree.
  bool clean = Draw100() <= 50;
  co_await Until([this] { return !GetEngine().Sound().IsPlaying(ac_speak); });
  SetShown(clean ? clean_text : white_text, true);
  Say(clean ? "soClean" : "white");
  ShowStar();
  co_await Until([this] { return !GetEngine().Sound().IsPlaying(ac_speak); });
  Anim_PlayFinish();
}

// Each germ's fade moment is its object name plus "_FadeOut": "xijunA1_FadeOut" fades the object
// "xijunA1". Effect 3 sounds whenever that object is found, even if it has no fade component.
// HearsMoments is false for the first scene, so these names matter only in the other two.
void Habits_BrushTeeth::Moment(const std::string& name) {
  for (const char* germ : {"xijunA1", "xijunB1", "xijunC1"})
    if (name == std::string(germ) + "_FadeOut")
      if (Object* picture = Named(germ)) {
        if (auto* fade = picture->Get<core::FadeChangeControlForSprite>()) fade->FadeOut();
        Effect(3);
      }
  if (name == "Ha_BrushTeeth3") GoToScene("Ha_BrushTeeth3", 1);
  if (name == "drinking") EffectOnSource(0, true);
  if (name == "WaterOut") EffectOnSource(1);
}

}  // namespace wg::activities
