#pragma once
// The second edition's home "A-HomeScene": three swipe pages of category buttons that open the viewers
// "A-Card" + id, page dots, music, a share view, a rate dialog and its own settings scene. It has no parent
// gate, play-time gate or download.
#include <glm/vec2.hpp>

#include <string>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"

namespace wg::home {

class HomeSceneForA : public Component {
 public:
  static constexpr const char* kTypeName = "HomeSceneForA";
  static void Describe(Schema<HomeSceneForA>& s);
  static constexpr float kSwipeLength = 10;
  // With page t shown the container stands at 568 x (3 - 2t): its pages lie 1136 apart.
  static float PageX(int page) { return 568.0f * float(3 - 2 * page); }

  inline static bool IsHaveShareControlListen = false;  // the share control exists in this run

  Ref<Object> icons_page, pageIcon1, pageIcon2, pageIcon3, iconObjs, btnSetting, shareObjs, icon6, clone;
  std::string shareContrl;  // the share control's template
  std::string music;
  int pageNo = 1;
  int pageCount = 3;
  bool pageCanMove = true;
  bool hasShowShareView = false;
  glm::vec2 deltaPosition{0, 0};
  std::string nextSceneName;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void On_SwipeStart(const Finger& finger);
  void On_Swipe(const Finger& finger);
  void On_SwipeEnd(const Swipe& swipe);
  void MoveLeftComplete();
  void MoveRightComplete();

  void AppSetting();
  void ShowShareView();
  void HideShareView();
  void SetIcon6Enable();
  void ShowRate();
  void ShareAcion() {}
  void FeedBack() {}
  void MoreApps() {}
  void LoadScene(std::string nextScene);
  void GoToScene();
  std::string GetParentQuestion(int& answer);

 private:
  void MoveTo(int page, bool left);
  void ColourDots();
  bool swiping_ = false;
  uint64_t moveKey_ = 0, swipeKey_ = 0;
  audio::Voice music_;
};

class IconButtonControlForA : public Component {
 public:
  static constexpr const char* kTypeName = "IconButtonControlForA";
  static void Describe(Schema<IconButtonControlForA>& s);
  int cardId = 1;
  std::string nextSceneName;

  void ClickCard();
  void ShowShareContentView() {}
  void LoadScene(std::string nextScene);
  void GoToScene();
  std::string GetParentQuestion(int& answer);
};

// Marks the buttons of the second edition's home; it has no fields and does nothing.
class IconButtonControl : public Component {
 public:
  static constexpr const char* kTypeName = "IconButtonControl";
  static void Describe(Schema<IconButtonControl>&) {}
};

}  // namespace wg::home
