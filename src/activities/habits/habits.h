#pragma once
// The habit games: four little cartoons (eating, bathing, the toilet, brushing teeth) that the child moves on
// one step at a time with a single play button. The map, the play button, the captions, the relay of clip
// events and the back button are shared; the four controllers share one step machine and hold only their
// own steps, lines and scene chains.
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/event.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg {
class Animator;
}

namespace wg::activities {

// "Ha_Home": a title that slides in and pulses, one button per game, and the way back home.
class Habits_Map : public Component {
 public:
  static constexpr const char* kTypeName = "Habits_Map";
  static void Describe(Schema<Habits_Map>& s);
  Ref<Object> titleObject;
  bool buttonHasClicked = false;

  void Start() override;
  void GoToSceneName(const std::string& sceneName);
  void BtnEat_Click() { GoToSceneName("Ha_Eat"); }
  void BtnBathe_Click() { GoToSceneName("Ha_Bathe"); }
  void BtnBathroom_Click() { GoToSceneName("Ha_Bathroom1"); }
  void BtnBrushTeeth_Click() { GoToSceneName("Ha_BrushTeeth1"); }
  void GoToHome();
  void TitleMoveToScreen();
  void TitleScaleInOut();
};

// The one play button of a game scene. It pulses until the scene's first tap; whether a tap counts is the
// controller's decision.
class Habits_PlayBtn : public Component {
 public:
  static constexpr const char* kTypeName = "Habits_PlayBtn";
  static void Describe(Schema<Habits_PlayBtn>& s);
  int clickNum = 0;
  Event<> OnClickEvent;

  void Start() override;
  void OnClick();
  void ScaleInOut();
  void ReturnSize();
};

// The voice bar of the habit games: the kit's bubble bar beside it chooses; this keeps the chosen bubble
// untappable, reloads the stored voice when the scene starts, and tells the captions.
class Habits_LanguageBar : public Component {
 public:
  static constexpr const char* kTypeName = "Habits_LanguageBar";
  static void Describe(Schema<Habits_LanguageBar>& s);
  Ref<Object> btnEn, btnMa, btnCa;
  Event<> OnChangeLanguage;

  void Start() override;
  void ShowSetting();
  void ChangeLanguage_EN() { Change(0); }
  void ChangeLanguage_MA() { Change(1); }
  void ChangeLanguage_CA() { Change(2); }

 private:
  void Change(int voice);
};

// A caption picture that follows the voice: its own name + "-en", or + the script's "-sc"/"-tc".
class Habits_ShowText : public Component {
 public:
  static constexpr const char* kTypeName = "Habits_ShowText";
  static void Describe(Schema<Habits_ShowText>& s);
  std::vector<std::string> spriteList;

  void Start() override;
  void SwitchLanguageForObjects();
};

// Relays the events placed in an animated object's clips: "Play_Anim_Begin", "Play_Anim_End",
// "Play_Anim_Break" and "Event" (its argument is the moment's name).
class Habits_AnimEvent : public Component {
 public:
  static constexpr const char* kTypeName = "Habits_AnimEvent";
  static void Describe(Schema<Habits_AnimEvent>& s);
  using EventHandler = ::wg::Event<Object&>;
  using EventHandler1 = ::wg::Event<const std::string&>;
  EventHandler OnPlayAnimBegin, OnPlayAnimEnd, OnPlayAnimBreak;
  EventHandler1 OnPlayAnimEvent;

  void Awake() override;
  void Play_Anim_Begin() { OnPlayAnimBegin.Raise(GetObject()); }
  void Play_Anim_End() { OnPlayAnimEnd.Raise(GetObject()); }
  void Play_Anim_Break() { OnPlayAnimBreak.Raise(GetObject()); }
  void Event(const std::string& name) { OnPlayAnimEvent.Raise(name); }
};

class Habits_Buttons : public Component {
 public:
  static constexpr const char* kTypeName = "Habits_Buttons";
  static void Describe(Schema<Habits_Buttons>& s);
  void GoToHabitsHome();
};

// The step machine of every habit game: the tap gate, the play button going and coming back, the clip that
// pauses and resumes, voices by language, effects on the game's own source or a free one, and the delayed
// scene change. A game says what each step, pause point, clip end and named moment does.
class HabitSteps : public Component {
 public:
  enum class Animation_State { playing = 0, stop = 1 };
  // When the delayed scene change stops the effect source.
  enum class StopOnLeave { Never, BeforeWait, AfterWait };

  int click_num = 0;
  Animation_State animation_State = Animation_State::stop;
  Ref<Object> btnPlay;
  Ref<Object> animObject;  // carries the clip relay and the animator
  Ref<Object> starFlash;
  std::string path_speak;                  // voices are path_speak + "/EN/" (or MA, CA) + name
  std::vector<std::string> effect_sounds;  // clips by index
  audio::Voice ac_speak;                   // the voice now speaking
  audio::Voice ac_effect;                  // the long or looped effect that a later step may stop
  Animator* animator = nullptr;

  void Start() override;
  void OnClick();
  virtual void Anim_PlayFinish();
  void On_Anim_PlayFinish(Object&) { ClipEnded(); }
  void On_Anim_PlayBreak(Object&);
  void OnPlayAnimEvent(const std::string& name) { Moment(name); }
  audio::Clip GetSpeakSound(const std::string& fileName);

 protected:
  template <class T>
  static void DescribeSteps(Schema<T>& s, const char* animated);

  // What the game's scene does when it starts, on a tap, at a pause point, at the clip's end, at a moment.
  virtual void SceneStart() = 0;
  virtual void Step() = 0;
  virtual void Paused() {}
  virtual void ClipEnded() {}
  virtual void Moment(const std::string&) {}
  virtual bool HearsPauses() const { return true; }
  virtual bool HearsMoments() const { return true; }
  virtual StopOnLeave StopsEffectOnLeave() const { return StopOnLeave::Never; }

  float Say(const std::string& fileName, bool loop = false);  // the voice's length (0 when missing)
  float SpeakLength(const std::string& fileName);
  void ButtonIn();                   // fades the button in and lets it be tapped
  void ButtonBackAfter(float wait);  // "Anim_PlayFinish" by name; a negative wait is none
  void FadeButtonInOnly();           // shows the button without letting it be tapped
  audio::Voice Effect(size_t index, bool loop = false, float volume = 1);  // on a free source
  void EffectOnSource(size_t index, bool loop = false, float volume = 1);  // on ac_effect
  void StopEffect();
  void PlayState(const std::string& state);
  void Resume();
  void PauseClip();
  void ShowStar();
  void GoToScene(std::string sceneName, float waitTime);
  Object* Named(const std::string& name);
  int Draw100();  // a whole number from 0 to 99

 private:
  Routine Leave(std::string sceneName, float waitTime);
};

class Habits_Eat : public HabitSteps {
 public:
  static constexpr const char* kTypeName = "Habits_Eat";
  static void Describe(Schema<Habits_Eat>& s);
  enum class Action_Type { rice = 0, cai = 1, apple = 2, bread = 3, cookie = 4 };
  Action_Type action_type = Action_Type::rice;
  Ref<Object> actionB_base, actionA_base, actionA1;
  std::vector<std::string> actionsA;  // the frames, by path under the frame group
  Ref<Object> rice1, rice2, rice3, shourice1;
  std::vector<std::string> spriteGroup_cai, foodIcons, spriteGroup_food;
  Ref<Object> rice_text, vegetable_text, apple_text, biscuit_text, bread_text, smellgood_text1,
      smellgood_text2;

  void FirstSpeak();
  void Anim_PlayFinish() override;
  void SetAnimaionsActive(int idx);

 protected:
  void SceneStart() override;
  void Step() override;
  void ClipEnded() override;
  void Moment(const std::string& name) override;
  bool HearsPauses() const override { return false; }

 private:
  Routine GamelogicA();
  Routine GamelogicB();
  void GamelogicB_ChangeFood();
  float Praise();  // the praise voice's length
  void NextFood();
};

class Habits_Bathe : public HabitSteps {
 public:
  static constexpr const char* kTypeName = "Habits_Bathe";
  static void Describe(Schema<Habits_Bathe>& s);
  std::string effect_sound1, effect_sound2, effect_sound3, effect_sound4, effect_sound5;

 protected:
  void SceneStart() override;
  void Step() override;
  void Paused() override { Anim_PlayFinish(); }
  void ClipEnded() override;
  void Moment(const std::string& name) override;
  StopOnLeave StopsEffectOnLeave() const override { return StopOnLeave::AfterWait; }

 private:
  Routine Start_Speak();
  audio::Voice Sound(const std::string& clip);
  void Keep(const std::string& clip);
};

class Habits_Bathroom : public HabitSteps {
 public:
  static constexpr const char* kTypeName = "Habits_Bathroom";
  static void Describe(Schema<Habits_Bathroom>& s);
  enum class Scene_State { s1 = 0, s2, s3, s4, s5, s6 };
  int scene_State = 0;

 protected:
  void SceneStart() override;
  void Step() override;
  void Paused() override;
  void ClipEnded() override;
  void Moment(const std::string& name) override;

 private:
  Scene_State State() const { return Scene_State(scene_State); }
  Routine Gamelogic1();
  Routine Gamelogic3();
  Routine Gamelogic4();
  Routine Gamelogic6();
};

class Habits_BrushTeeth : public HabitSteps {
 public:
  static constexpr const char* kTypeName = "Habits_BrushTeeth";
  static void Describe(Schema<Habits_BrushTeeth>& s);
  enum class Scene_State { s1 = 0, s2, s3 };
  int scene_State = 0;
  Ref<Object> brush_anim_object, pao, brush_child_anim, clean_text, white_text;

 protected:
  void SceneStart() override;
  void Step() override;
  void Paused() override;
  void ClipEnded() override;
  void Moment(const std::string& name) override;
  bool HearsMoments() const override { return State() != Scene_State::s1; }
  StopOnLeave StopsEffectOnLeave() const override { return StopOnLeave::BeforeWait; }

 private:
  Scene_State State() const { return Scene_State(scene_State); }
  Routine Gamelogic1();
  Routine Gamelogic2();
  Routine Gamelogic3();
  Routine Praise();
  void BrushSound();
};

void RegisterHabits(Registry& registry);

}  // namespace wg::activities
