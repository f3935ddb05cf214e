#pragma once
// "EarlyEdu_Home": the home of the mini-game families. One large icon a family, each with its title in the
// chosen Chinese script; a tap hands the family's zip package to the zip loading scene. A family whose first
// scene is not in this build shows no icon.
#include <string>
#include <vector>

#include "engine/scene/registry.h"

namespace wg::home {

class EarlyEdu_HomeControl : public Component {
 public:
  static constexpr const char* kTypeName = "EarlyEdu_HomeControl";
  static void Describe(Schema<EarlyEdu_HomeControl>& s);
  std::vector<std::string> Icon_Array{"LearnMath1", "Zoo"};
  Ref<Object> title;  // shows "EarlyEdu/EarlyEduHomeTitle" + the script suffix

  void Start() override;
  // The icon named "Icon_" + family plays its tap and opens the family.
  void Click(const std::string& family);
  void GoToHome();
  // Puts the common back button in the place of `backBtn`; null when it cannot.
  Object* AddReplaceBtnBlack(Object& backBtn, Object* uiMainView);
  // The first scene of a family, or empty for one that opens nothing.
  static std::string EntryScene(const std::string& family);
};

// One family icon: its title picture follows the script; a tap bounces it and then opens the family.
class EarlyEdu_HomeBtnIcon : public Component {
 public:
  static constexpr const char* kTypeName = "EarlyEdu_HomeBtnIcon";
  static void Describe(Schema<EarlyEdu_HomeBtnIcon>& s);
  std::string _iconName;
  Ref<Object> text_;  // the title picture "EarlyEdu/Text_" + family + suffix

  void Start() override;
  void ChangeLangageForText();
  void Click_Action();
  void GoToScene();
  void GoTo_Zoo();
  void GoTo_LearnMath1();
};

}  // namespace wg::home
