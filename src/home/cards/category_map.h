#pragma once
// The category map ("Flashcard_Map", also opened as "FlashcardHome"): five pages of category icons that a
// finger swipes through, with page dots and buttons; an icon opens its category's viewer, through the loading
// scene for the downloaded ones.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"

namespace wg::home {

class HomeScene : public Component {
 public:
  static constexpr const char* kTypeName = "HomeScene";
  static void Describe(Schema<HomeScene>& s);
  static constexpr float kPageSpacing = 1500;
  static constexpr float kSwipeLength = 10;

  Ref<Object> icons_page, pageIcon1, pageIcon2, pageIcon3, pageIcon4, pageIcon5, middleCenterTS, moreAppsBtn;
  Ref<Object> ourAdsData;  // the promotion banner's owner
  std::vector<Ref<Object>> pages;
  int pageNo = 1;
  int pageCount = 5;
  bool pageCanMove = true;
  glm::vec2 deltaPosition{0, 0};
  std::string nextSceneName;
  glm::vec4 white_color{1, 1, 1, 1};
  glm::vec4 gray_color{0.66f, 0.65f, 0.62f, 1};
  std::string music;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void PageMove_LeftAction(float moveTime);
  void PageMove_RightAction(float moveTime);
  void MoveLeftComplete();
  void MoveRightComplete();
  void PageIconsChange();
  void GoToHome();
  void MoreApps();
  void AppSetting();
  void FeedBack();
  void MoreAppsBtnShake();
  void LoadScene(std::string nextScene);
  void GoToScene();
  int GetUserRateCount(const std::string&) { return 10; }

 private:
  void BannerOut();
  void LayOut(int target, float moveTime, bool left);
  void SwipeMove(const Finger& finger);
  void SwipeEnd(const Swipe& swipe);
  bool moving_ = false;  // a page move is under way: one swipe, one page
  bool swiping_ = false;
  uint64_t moveKey_ = 0, upKey_ = 0, swipeKey_ = 0;
  audio::Voice music_;
};

class Flashcard_CategoryPoint : public Component {
 public:
  static constexpr const char* kTypeName = "Flashcard_CategoryPoint";
  static void Describe(Schema<Flashcard_CategoryPoint>& s);
  static constexpr float kPointShift = 1876;
  int pageNo = 1;
  std::vector<float> iconNames;          // category ids
  std::vector<std::string> spriteGroup;  // pictures "…/{id}", "…/w{id}", "…/w{id}-tc"
  void Start() override;
};

class Flashcard_CategoryIcon : public Component {
 public:
  static constexpr const char* kTypeName = "Flashcard_CategoryIcon";
  static void Describe(Schema<Flashcard_CategoryIcon>& s);
  Ref<Object> iconImage, icon_text;
  int cardId = 0;
  std::string effectSound = "EffectSounds/btnClick";
  glm::vec2 fingerPosi{0, 0};
  float swipeDistance = 0;
  bool hasClick = false;
  std::string nextSceneName;

  void OnEnable() override;
  void OnDisable() override;
  void InitData(const std::string& sp_icon, const std::string& sp_iconText, int card_idx);
  void ClickCard();
  void ForParentsClick();
  void LoadScene(std::string nextScene);
  void GoToScene();

 private:
  void TouchUp(const Finger& finger);
  uint64_t downKey_ = 0, upKey_ = 0, swipeKey_ = 0;
};

}  // namespace wg::home
