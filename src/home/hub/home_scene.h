#pragma once
// "Home", the hub: the logo drops in, the play button pulses and opens the word cards, one picture button
// leads to each family, and a rate button slides in for families who have visited often. "UpdateTip" offers a
// newer version when the content server knows one.
#include <glm/vec2.hpp>

#include <string>

#include "engine/input/input.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg::home {

// This app's package identifier, for store links.
inline constexpr const char* kPackageId = "org.example.wordgarden";

class NewHomeScene : public Component {
 public:
  static constexpr const char* kTypeName = "NewHomeScene";
  static void Describe(Schema<NewHomeScene>& s);
  Ref<Object> logo, parentsBtn, btnPlay;
  glm::vec2 mainLogoOriginPos{0, 0};
  glm::vec2 btnPlayOriginScale{1, 1};

  void Start() override;
  void CheckUpdatVersion();
  Routine PlayGame();
  void GoToDownAll();
  int GetUserRateCount(const std::string& key);
};

class NewHome_Button : public Component {
 public:
  static constexpr const char* kTypeName = "NewHome_Button";
  static void Describe(Schema<NewHome_Button>& s);
  std::string effectSound = "EffectSounds/btnClick";
  std::string nextSceneName;
  glm::vec2 fingerPosi{0, 0};
  float swipeDistance = 0;
  bool hasClick = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LoadScene(std::string nextScene);
  void GoToScene();

 private:
  void TouchDown(const Finger& finger);
  void TouchUp(const Finger& finger);
  void ReturnSize();
  uint64_t downKey_ = 0, upKey_ = 0, swipeKey_ = 0;
  std::string target_;
};

class RateUsButton : public Component {
 public:
  static constexpr const char* kTypeName = "RateUsButton";
  static void Describe(Schema<RateUsButton>& s);
  void Start() override;
  void Click();
  void ForParentsClick();
};

class UpdateTip_Control : public Component {
 public:
  static constexpr const char* kTypeName = "UpdateTip_Control";
  static void Describe(Schema<UpdateTip_Control>& s);
  std::string sceneName = "Home";
  void Start() override;
  void CloseWin();
  void UpateLink_Click();
  static void GoToSceneName_NotAddSuffix(Engine& engine, const std::string& sceneName);
  static void GoToSceneName_NotAddSuffix(Engine& engine, const std::string& sceneName, bool needFadeIn);
};

}  // namespace wg::home
