#pragma once
// The quiz map "QNA_Map": a trail of game buttons for the chosen level, locked until the child has reached
// them, and the level window that switches the level.
#include <string>
#include <vector>

#include "engine/scene/registry.h"

namespace wg::quizzes {

class QNA_Map_Button : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_Map_Button";
  static void Describe(Schema<QNA_Map_Button>& s);
  static constexpr float kPulseScale = 1.12f;  // the newest reached game breathes
  int gameIdx = 0;
  bool btnLock = true;

  void Start() override;
  void InitData();
  void CheckLevelOpen();
  void LockAction();
  void Click();
  void Report_Click();

 private:
  void Pulse(bool on);
};

class QNA_Map_WinControl : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_Map_WinControl";
  static void Describe(Schema<QNA_Map_WinControl>& s);
  static constexpr float kCloseDelay = 2;  // seconds the chosen tick shows before the window closes
  Ref<Object> levelSettingWin, l1_Btn, l2_Btn, l3_Btn;
  std::vector<std::string> setCanClickButtons;  // paths of the map buttons
  std::vector<std::string> carrotIcons;         // 3 paths
  std::vector<std::string> mileages;            // 3 paths: the route of each level
  std::string setting_key = "FC_QNA_Level";
  std::string preSelectLevel;
  std::string evaluatedLevel;  // the level the map's buttons were set up for

  void Start() override;
  void LevleBtn_Click();
  void WinIsOpen_SettingData();
  void SetToL1_Click();
  void SetToL2_Click();
  void SetToL3_Click();
  void CloseWin();
  void SetChangeLevelData();
  void SettingButtonCanClick(bool flag);
  void Init_SettingButtonCanClick();

 private:
  void Tick(int level);
  void Choose(int level);
  Object* At(const std::string& path) const;
};

}  // namespace wg::quizzes
