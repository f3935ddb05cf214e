/*
 * Carries what surrounds the habit games: the map that opens them, the play button, the voice
 * choice with its captions, and the relay of clip events. The parts know each other mainly through
 * events: a tap or an animation event comes in, is checked or renamed, and is raised again for
 * whoever subscribed. The chosen voice is shared through GlobalVariable::firstSound_Habits; the
 * bar writes it and the captions read it when the bar raises its change event. RegisterHabits at
 * the end makes all the components known to the engine.
 */
#include "activities/habits/habits.h"

#include "core/game_manager.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/voices.h"
#include "core/sprite_tools.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace wg::activities {

using core::GameUtility;
using core::GlobalVariable;

namespace {
constexpr float kTitleDrop = 10;  // units above its place that the title slides in from
}  // namespace

// ---- Habits_Map

void Habits_Map::Describe(Schema<Habits_Map>& s) {
  s.Field("titleObject", &Habits_Map::titleObject);
  s.Handler("GoToSceneName", &Habits_Map::GoToSceneName);
  s.Handler("BtnEat_Click", &Habits_Map::BtnEat_Click);
  s.Handler("BtnBathe_Click", &Habits_Map::BtnBathe_Click);
  s.Handler("BtnBathroom_Click", &Habits_Map::BtnBathroom_Click);
  s.Handler("BtnBrushTeeth_Click", &Habits_Map::BtnBrushTeeth_Click);
  s.Handler("GoToHome", &Habits_Map::GoToHome);
}

void Habits_Map::Start() {
  TitleMoveToScreen();
}

// The position set in the scene is the target, so it has to be read before the title is moved. A
// title at y = 3 jumps to 13, waits half a second and slides back in another half. The pulse
// starts only on completion, after the slide.
void Habits_Map::TitleMoveToScreen() {
  if (!titleObject) return;
  glm::vec2 place = titleObject->LocalPosition();
  titleObject->SetLocalPosition(place + glm::vec2{0, kTitleDrop});
  GetEngine()
      .Tweening()
      .MoveLocal(*titleObject, place, 0.5f)
      .Ease(Ease::Linear)
      .Delay(0.5f)
      .OnComplete([this] { TitleScaleInOut(); });
}

void Habits_Map::TitleScaleInOut() {
  if (!titleObject) return;
  GetEngine()
      .Tweening()
      .Scale(*titleObject, 1.05f, 0.6f)
      .Ease(Ease::Linear)
      .Loops(-1, LoopType::Yoyo)
      .Delay(0.3f)
      .Id("BtnMapScaleInOut");
}

void Habits_Map::GoToSceneName(const std::string& sceneName) {
  if (buttonHasClicked) return;
  // Shared with GoToHome and never cleared here, so the first tap on the map wins and a quick
  // second one cannot start another scene change. It is set before the time check, so it also
  // holds when that check keeps the child from going on.
  buttonHasClicked = true;
  Engine& engine = GetEngine();
  if (GlobalVariable::CheckTimeUpForEyeMode(engine, GetScene().Name(), true)) return;
  GameUtility::GoToSceneName(engine, sceneName);
}

void Habits_Map::GoToHome() {
  if (buttonHasClicked) return;
  buttonHasClicked = true;
  GameUtility::GoToSceneName(GetEngine(), "Home");
}

// ---- Habits_PlayBtn

void Habits_PlayBtn::Describe(Schema<Habits_PlayBtn>& s) {
  s.Field("clickNum", &Habits_PlayBtn::clickNum);
  s.Handler("OnClick", &Habits_PlayBtn::OnClick);
  s.Handler("ScaleInOut", &Habits_PlayBtn::ScaleInOut);
  s.Handler("ReturnSize", &Habits_PlayBtn::ReturnSize);
}

// A button whose scene data holds a clickNum other than 0 starts without the pulse.
void Habits_PlayBtn::Start() {
  if (clickNum == 0) ScaleInOut();
}

void Habits_PlayBtn::ScaleInOut() {
  GetEngine()
      .Tweening()
      .Scale(GetObject(), 1.1f, 1)
      .Ease(Ease::Linear)
      .Loops(-1, LoopType::Yoyo)
      .Id("playBtn-ScaleInOut");
}

void Habits_PlayBtn::ReturnSize() {
  GetObject().SetLocalScale(1);
}

// The pulse is paused before the size is reset, or its next update would overwrite the scale. The
// id must match the one in ScaleInOut. The event goes out on every tap, and nothing here starts
// the pulse again.
void Habits_PlayBtn::OnClick() {
  GetEngine().Tweening().PauseById("playBtn-ScaleInOut");
  ReturnSize();
  OnClickEvent.Raise();
}

// ---- Habits_LanguageBar

void Habits_LanguageBar::Describe(Schema<Habits_LanguageBar>& s) {
  s.Handler("ShowSetting", &Habits_LanguageBar::ShowSetting);
  s.Handler("ChangeLanguage_EN", &Habits_LanguageBar::ChangeLanguage_EN);
  s.Handler("ChangeLanguage_MA", &Habits_LanguageBar::ChangeLanguage_MA);
  s.Handler("ChangeLanguage_CA", &Habits_LanguageBar::ChangeLanguage_CA);
}

void Habits_LanguageBar::Start() {
  Object& bar = GetObject();
  // The kit's bar beside this one makes its bubbles first; a tap on one of them comes back here.
  if (auto* bubbles = bar.Get<core::VoiceBar>())
    bubbles->changed.Add([this](core::VoiceLang voice) { Change(int(voice)); }, this);
  // With fewer than three children the references keep what they had, and ShowSetting passes over
  // the empty ones.
  if (bar.ChildCount() >= 3) btnEn = bar.Child(0), btnMa = bar.Child(1), btnCa = bar.Child(2);
  // The stored voice has to be loaded before ShowSetting, which marks a bubble and alerts the
  // captions from the current value.
  core::LoadFamilyVoice(GetEngine(), "Habits");
  log::Info("firstSound_Habits: " + core::NameOf(GlobalVariable::firstSound_Habits));
  ShowSetting();
}

// The number is the enum value and also the bubble's place in ShowSetting: 0 English, 1 MA, 2 CA.
// The save call takes no argument, so the global has to be set first.
void Habits_LanguageBar::Change(int voice) {
  GlobalVariable::firstSound_Habits = GlobalVariable::FirstSound_Habits(voice);
  core::GameManager::Of(GetEngine()).SaveFirstSound_Habits();
  ShowSetting();
}

void Habits_LanguageBar::ShowSetting() {
  int chosen = int(GlobalVariable::firstSound_Habits);
  Ref<Object>* buttons[] = {&btnEn, &btnMa, &btnCa};
  const char* on = "Look/bubble_voice_on";
  const char* off = "Look/bubble_voice";
  for (int i = 0; i < 3; ++i) {
    Ref<Object>& button = *buttons[i];
    if (!button) continue;
    core::ChangeSpriteImage(*button, i == chosen ? on : off);
    // Both the collider and every touch item are switched, so the chosen bubble ignores taps and
    // the other two take them again. With voice 1 chosen, only btnMa is lit and closed.
    if (auto* collider = button->Get<Collider>()) collider->SetEnabled(i != chosen);
    for (TouchItem* item : button->GetAll<TouchItem>()) item->SetEnabled(i != chosen);
  }
  OnChangeLanguage.Raise();
}

// ---- Habits_ShowText

void Habits_ShowText::Describe(Schema<Habits_ShowText>& s) {
  s.Field("spriteList", &Habits_ShowText::spriteList);
  s.Handler("SwitchLanguageForObjects", &Habits_ShowText::SwitchLanguageForObjects);
}

void Habits_ShowText::Start() {
  // Sets the picture itself before subscribing, so the caption is right even if the bar raised its
  // event earlier. In a scene without a bar this is its only update.
  SwitchLanguageForObjects();
  if (auto* bar = GetScene().FindComponent<Habits_LanguageBar>())
    bar->OnChangeLanguage.Add([this] { SwitchLanguageForObjects(); }, this);
}

// In English an object named "title" takes "title-en". For either other voice the suffix follows
// the system's script instead, so those two share one picture.
void Habits_ShowText::SwitchLanguageForObjects() {
  bool english = GlobalVariable::firstSound_Habits == GlobalVariable::FirstSound_Habits::En;
  std::string name = GetObject().Name() + (english ? "-en" : GlobalVariable::GetOSLanguageSuffix());
  core::ChangeSpriteImage(GetObject(), spriteList, name);
}

// ---- Habits_AnimEvent

void Habits_AnimEvent::Describe(Schema<Habits_AnimEvent>& s) {
  s.Handler("Play_Anim_Begin", &Habits_AnimEvent::Play_Anim_Begin);
  s.Handler("Play_Anim_End", &Habits_AnimEvent::Play_Anim_End);
  s.Handler("Play_Anim_Break", &Habits_AnimEvent::Play_Anim_Break);
  s.Handler("Event", &Habits_AnimEvent::Event);
}

// Subscribes in Awake, ahead of the Start calls, and does nothing on an object without an
// Animator. Event names outside the four are dropped, and only "Event" passes its argument on.
void Habits_AnimEvent::Awake() {
  auto* animator = GetObject().Get<Animator>();
  if (!animator) return;
  animator->events.AddAll(
      [this](const std::string& name, const std::string& argument) {
        if (name == "Play_Anim_Begin") Play_Anim_Begin();
        if (name == "Play_Anim_End") Play_Anim_End();
        if (name == "Play_Anim_Break") Play_Anim_Break();
        if (name == "Event") Event(argument);
      },
      this);
}

// ---- Habits_Buttons

void Habits_Buttons::Describe(Schema<Habits_Buttons>& s) {
  s.Handler("GoToHabitsHome", &Habits_Buttons::GoToHabitsHome);
}

void Habits_Buttons::GoToHabitsHome() {
  GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), "Ha_Home", true);
}

// HabitSteps is absent because it is abstract: SceneStart and Step are pure, so only the four
// games derived from it can be created. A new component needs its own line here.
void RegisterHabits(Registry& registry) {
  registry.Register<Habits_Map>();
  registry.Register<Habits_PlayBtn>();
  registry.Register<Habits_LanguageBar>();
  registry.Register<Habits_ShowText>();
  registry.Register<Habits_AnimEvent>();
  registry.Register<Habits_Buttons>();
  registry.Register<Habits_Eat>();
  registry.Register<Habits_Bathe>();
  registry.Register<Habits_Bathroom>();
  registry.Register<Habits_BrushTeeth>();
}

}  // namespace wg::activities
