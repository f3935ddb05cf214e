#pragma once
// The English scenes: the home "E_Home" with its looping row of places, the voice bar of the English
// scenes, the vehicles' small animation, and the four controllers that host a part engine in the built-in
// places "E1" to "E6" and in the downloaded ones "E_Net", "E_Net_Count" and "E_Net_Configs".
#include <string>
#include <vector>

#include "core/kit/voices.h"
#include "engine/audio/audio.h"
#include "engine/scene/registry.h"

namespace wg::content {
class LoadNetAsset;
}

namespace wg::english {

class PartEngine;

// The scene opened for a level of the home, and whether it is downloaded.
struct LevelRoute {
  std::string scene;
  bool downloaded = false;
};
LevelRoute RouteOfLevel(const std::string& levelName);

class LearnEnglish_HomeControl : public Component {
 public:
  static constexpr const char* kTypeName = "LearnEnglish_HomeControl";
  static void Describe(Schema<LearnEnglish_HomeControl>& s);
  static constexpr float kArrowStep = 327;  // pixels a press of an arrow scrolls

  std::string packageName = "E_Home";
  std::string configDataName = "E-Home";
  bool buttonHasClicked = false;
  std::vector<std::string> levels;
  float current_scrollPane_posX = 0;
  Ref<Object> list, leftBtn, rightBtn, title;

  void Start() override;
  void LevelBtn_OnClick(int levelId, const std::string& levelName, const std::string& speakFileName);
  void LeftBtn_Click();
  void RightBtn_Click();
  void GoToHome();

 private:
  void ArrowPulse(Object& arrow, bool left);
};

class LearnEnglish_HomeBtn : public Component {
 public:
  static constexpr const char* kTypeName = "LearnEnglish_HomeBtn";
  static void Describe(Schema<LearnEnglish_HomeBtn>& s);
  std::string _levelName, _package, _speakFileName;
  int _levelId = 0;
  Ref<LearnEnglish_HomeControl> _gameContrl;

  void InitData(int levelId, const std::string& levelName, const std::string& package,
                LearnEnglish_HomeControl& gameContrl);
  void Click();
};

// The voice bar of the English scenes: Mandarin, English, Cantonese. Every English scene carries one:
// it takes the stored voice when it starts.
class LearnEngilsh_LanguageBar : public core::VoiceBar {
 public:
  static constexpr const char* kTypeName = "LearnEngilsh_LanguageBar";
  static void Describe(Schema<LearnEngilsh_LanguageBar>& s);
  LearnEngilsh_LanguageBar();
  void ChangeLanguage_EN() { Choose("En"); }
  void ChangeLanguage_MA() { Choose("Ma"); }
  void ChangeLanguage_CA() { Choose("Ca"); }
  void Update(float dt) override;
};

// A vehicle's animation: a shudder of its first child, or a slow drive to the left.
class LearnEnglish_Anim : public Component {
 public:
  static constexpr const char* kTypeName = "LearnEnglish_Anim";
  static void Describe(Schema<LearnEnglish_Anim>& s);
  enum class AnimAction { Normal = 0, TruckShake = 1, MoveLeft = 2 };
  std::string animAction = "Normal";  // the AnimAction's name, as the scenes write it
  AnimAction Action() const;
  void Start() override;
};

// A built-in place: the opening voice 1 s after the puzzle is set up, the award at the end.
class LearnEnglish_SceneControl : public Component {
 public:
  static constexpr const char* kTypeName = "LearnEnglish_SceneControl";
  static void Describe(Schema<LearnEnglish_SceneControl>& s);
  static constexpr float kOpeningDelay = 1;
  std::string gameStartSound;
  Ref<Object> awardObject;

  void Start() override;
  void SoundFirst();
  void OnEnd();
  void GoToLearnEnglishHome();

 protected:
  virtual PartEngine* Engine_() const;
  audio::Clip startClip_;
  bool leaving_ = false;
};

class LearnEnglish_SceneControl_Configs : public LearnEnglish_SceneControl {
 public:
  static constexpr const char* kTypeName = "LearnEnglish_SceneControl_Configs";
  static void Describe(Schema<LearnEnglish_SceneControl_Configs>& s);
};

// A downloaded place: built from its bundle's "data" once the loader has it.
class LearnEnglish_NetSceneControl : public LearnEnglish_SceneControl {
 public:
  static constexpr const char* kTypeName = "LearnEnglish_NetSceneControl";
  static void Describe(Schema<LearnEnglish_NetSceneControl>& s);
  Ref<Object> lowerCenter, upperRight, lowerRight;
  bool configs = false;  // the configurable twin

  void Awake() override;
  void Start() override;
  void LoadedNetDataComplete();

 private:
  bool ReadData();
  Ref<content::LoadNetAsset> loadNetAsset_;
};

class LearnEnglish_NetSceneControl_Configs : public LearnEnglish_NetSceneControl {
 public:
  static constexpr const char* kTypeName = "LearnEnglish_NetSceneControl_Configs";
  static void Describe(Schema<LearnEnglish_NetSceneControl_Configs>& s);
  LearnEnglish_NetSceneControl_Configs() { configs = true; }
};

void RegisterEnglishScenes(Registry& registry);

}  // namespace wg::english

namespace wg::english {

// The older home: a strip of level icons that the child swipes sideways or pages with two arrows.
class LearnEnglish_Home : public Component {
 public:
  static constexpr const char* kTypeName = "LearnEnglish_Home";
  static void Describe(Schema<LearnEnglish_Home>& s);
  static constexpr float kArrowMoveTime = 0.2f;
  static constexpr float kOpenDelay = 0.2f;  // from the tap to the level's scene
  std::vector<std::string> truckTypes;
  std::string iconPrefab = "LevelIcon";
  Ref<Object> middlePoint, bgTS, leftBtn, rightBtn;
  bool buttonHasClicked = false;
  int current_truckBaseIconId = 1;
  float truckBaseIcon_offset = 8.33f;
  float offsetSpeed = 0.02f;
  float leftDistance = -5;
  float rightDistance = -30.855f;
  enum class TruckBaseIconState { Normal = 0, Moving = 1 };
  TruckBaseIconState truckBaseIconState = TruckBaseIconState::Normal;  // an arrow move is under way
  double lastSwipeEnd = -1;  // game time of the last swipe's end, whose lift is no tap
  std::vector<Ref<Object>> truckBaseIcons;

  void Start() override;
  void Update(float dt) override;
  void LeftBtn_Click();
  void RightBtn_Click();
  void GoToHome();
  void Choose(int levelId, const std::string& levelName);

 private:
  void MoveIcons(float by);
};

// One icon of the older home: its picture, its caption, and a tap that is not the end of a swipe.
class LearnEnglish_BtnLevel : public Component {
 public:
  static constexpr const char* kTypeName = "LearnEnglish_BtnLevel";
  static void Describe(Schema<LearnEnglish_BtnLevel>& s);
  std::string levelName;
  int levelId = 1;
  std::string folder = "LearnEnglishOld";
  std::string effectSound = "EffectSounds/btnClick";
  void Init();
  void Click();
};

void RegisterOlderHome(Registry& registry);

}  // namespace wg::english
