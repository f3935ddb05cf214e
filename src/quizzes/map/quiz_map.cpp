/*
 * Drives the quiz map from the chosen level and the list of opened games. At start a button checks
 * its gameIdx against that list and either greys itself out or stays open, with the newest one
 * pulsing. The window control restores or asks for the level, shows its carrots and route, and
 * blocks the map buttons' colliders while its window is open. A lock is applied but not undone
 * here, so a new level reaches the buttons by reloading the scene.
 */
#include "quizzes/map/quiz_map.h"

#include "core/global_variable.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/storage/preferences.h"
#include "quizzes/common/quiz_common.h"

namespace wg::quizzes {

using namespace core;  // the app's shared state and helpers
using F = GlobalVariable_Flashcard;

namespace {
// Any name other than L1 and L2 gives L3, an empty one too, so Start tests for an empty preference
// before it calls this.
F::FC_QNA_Level LevelOf(const std::string& name) {
  if (name == "L1") return F::FC_QNA_Level::L1;
  if (name == "L2") return F::FC_QNA_Level::L2;
  return F::FC_QNA_Level::L3;
}
}  // namespace

// ---- a game button

void QNA_Map_Button::Describe(Schema<QNA_Map_Button>& s) {
  s.Field("gameIdx", &QNA_Map_Button::gameIdx);
  s.Handler("Click", &QNA_Map_Button::Click);
  s.Handler("Report_Click", &QNA_Map_Button::Report_Click);
}

void QNA_Map_Button::Start() {
  InitData();
}

// "Btn_Q6a" and "Btn_Q6" are alternatives: category 16 shows the first and hides the second, other
// categories the reverse.
void QNA_Map_Button::InitData() {
  CheckLevelOpen();
  const std::string& name = GetObject().Name();
  bool c16 = GlobalVariable::current_cardId == 16;
  if (name == "Btn_Q6a") GetObject().SetActive(c16);
  if (name == "Btn_Q6") GetObject().SetActive(!c16);
}

void QNA_Map_Button::CheckLevelOpen() {
  std::vector<int> open = F::Get_QNA_GameOpen(GetEngine());
  log::Trace("gameOpenKey:" + F::fc_QNA_gameOpenKey() + " qna_GameOpen:" + std::to_string(open.size()));
  int i = gameIdx;
  // With an empty list index 0 is open and pulses, and higher indexes are locked.
  if (open.empty()) {
    btnLock = i > 0;
    if (btnLock)
      LockAction();
    else
      Pulse(true);
    return;
  }
  // The size test comes first so that no entry past the end is read. For {1, 1}, buttons 0 and 1
  // are open and button 2 is locked.
  btnLock = i >= int(open.size()) || (open[size_t(i)] != 1 && open[size_t(i)] != 2);
  if (btnLock) {
    LockAction();
    return;
  }
  Pulse(i == int(open.size()) - 1);
}

void QNA_Map_Button::Pulse(bool on) {
  Object& self = GetObject();
  Tweens& tweens = GetEngine().Tweening();
  // Ends a running pulse first, so that repeated calls don't stack endless tweens on the button.
  tweens.KillTarget(self);
  if (on) tweens.Scale(self, kPulseScale, 0.8f).Loops(-1, LoopType::Yoyo).Ease(Ease::InOutSine);
}

void QNA_Map_Button::LockAction() {
  Object& self = GetObject();
  if (auto* sprite = self.Get<Sprite>()) sprite->grey = true;
  if (Object* icon = self.Child(0))
    if (auto* sprite = icon->Get<Sprite>()) sprite->grey = true;
  if (Object* lock = self.Find("Lock")) lock->SetActive(true);
  Pulse(false);
}

void QNA_Map_Button::Click() {
  Engine& engine = GetEngine();
  // Needed besides the colliders, because closing the window enables them again for the listed
  // buttons, locked or not.
  if (btnLock) return;
  if (GlobalVariable::CheckTimeUpForEyeMode(engine, GetScene().Name(), true)) return;
  if (GetObject().Name() == "Btn_Report")
    F::fc_QNA_GoToReport(engine, BuiltInCategory());
  else
    F::fc_QNA_GoToScene(engine, BuiltInCategory(), gameIdx);
}

void QNA_Map_Button::Report_Click() {
  F::fc_QNA_GoToReport(GetEngine(), BuiltInCategory());
}

// ---- the level window

void QNA_Map_WinControl::Describe(Schema<QNA_Map_WinControl>& s) {
  s.Field("l1_Btn", &QNA_Map_WinControl::l1_Btn);
  s.Field("l2_Btn", &QNA_Map_WinControl::l2_Btn);
  s.Field("l3_Btn", &QNA_Map_WinControl::l3_Btn);
  s.Field("setCanClickButtons", &QNA_Map_WinControl::setCanClickButtons);
  s.Field("carrotIcons", &QNA_Map_WinControl::carrotIcons);
  s.Field("mileages", &QNA_Map_WinControl::mileages);
  s.Field("setting_key", &QNA_Map_WinControl::setting_key);
  s.Handler("LevleBtn_Click", &QNA_Map_WinControl::LevleBtn_Click);
  s.Handler("SetToL1_Click", &QNA_Map_WinControl::SetToL1_Click);
  s.Handler("SetToL2_Click", &QNA_Map_WinControl::SetToL2_Click);
  s.Handler("SetToL3_Click", &QNA_Map_WinControl::SetToL3_Click);
  s.Handler("CloseWin", &QNA_Map_WinControl::CloseWin);
}

Object* QNA_Map_WinControl::At(const std::string& path) const {
  return GetScene().FindPath(path);
}

void QNA_Map_WinControl::Start() {
  Engine& engine = GetEngine();
  F::SetCurrent_QNA_GameScenes();
  // Taken before the stored level is applied, while evaluatedLevel is taken after it. CloseWin
  // needs both to tell whether the map still fits the level.
  preSelectLevel = NameOf(F::fc_QNA_Level);
  levelSettingWin = GetScene().Find("LevelSettingWin");
  std::string stored = engine.Prefs().GetString(setting_key, "");
  if (!stored.empty()) {
    log::Trace(setting_key + ":" + stored);
    F::fc_QNA_Level = LevelOf(stored);
    Tick(int(F::fc_QNA_Level));
    if (levelSettingWin) levelSettingWin->SetActive(false);
  } else if (levelSettingWin && levelSettingWin->Active()) {
    engine.Time().Invoke(*this, "Init_SettingButtonCanClick", 0.5, [this] { Init_SettingButtonCanClick(); });
    F::fc_QNA_Level = F::FC_QNA_Level::L1;
    // Must be stored before WinIsOpen_SettingData reads it back, as an empty value would tick L3.
    engine.Prefs().SetString(setting_key, "L1");
    Tick(0);
    WinIsOpen_SettingData();
  }
  F::SetCurrent_QNA_GameScenes();
  evaluatedLevel = NameOf(F::fc_QNA_Level);
  SetChangeLevelData();
}

void QNA_Map_WinControl::Tick(int level) {
  Object* choices[] = {l1_Btn.Get(), l2_Btn.Get(), l3_Btn.Get()};
  for (int k = 0; k < 3; ++k)
    if (choices[k])
      if (Object* tick = choices[k]->Child(0)) tick->SetActive(k == level);
}

void QNA_Map_WinControl::LevleBtn_Click() {
  if (!levelSettingWin) return;
  bool wasShowing = levelSettingWin->Active();
  levelSettingWin->SetActive(!wasShowing);
  if (!wasShowing) WinIsOpen_SettingData();
  // The flag is the old state: opening the window passes false and blocks the map, closing it
  // passes true.
  SettingButtonCanClick(wasShowing);
}

void QNA_Map_WinControl::WinIsOpen_SettingData() {
  std::string stored = GetEngine().Prefs().GetString(setting_key, "");
  Tick(stored == "L1" ? 0 : stored == "L2" ? 1 : 2);
}

// Sets and stores the level at once but delays the closing. Another choice cancels the pending
// close: L2 at 0 s and L3 at 1.5 s close at 3.5 s.
void QNA_Map_WinControl::Choose(int level) {
  F::fc_QNA_Level = static_cast<F::FC_QNA_Level>(level);
  GetEngine().Prefs().SetString(setting_key, NameOf(F::fc_QNA_Level));
  Tick(level);
  GetEngine().Time().Cancel(*this, "CloseWin");
  GetEngine().Time().Invoke(*this, "CloseWin", kCloseDelay, [this] { CloseWin(); });
}
void QNA_Map_WinControl::SetToL1_Click() {
  Choose(0);
}
void QNA_Map_WinControl::SetToL2_Click() {
  Choose(1);
}
void QNA_Map_WinControl::SetToL3_Click() {
  Choose(2);
}

void QNA_Map_WinControl::CloseWin() {
  std::string now = NameOf(F::fc_QNA_Level);
  // Compares the final choice, so going from L1 to L2 and back before the delay ends just closes
  // the window if both remembered levels are L1.
  if (preSelectLevel == now && evaluatedLevel == now) {
    if (levelSettingWin) levelSettingWin->SetActive(false);
    SettingButtonCanClick(true);
  } else {
    GetEngine().LoadScene(GetScene().Name());  // every button reads the new level's array
  }
  SetChangeLevelData();
}

void QNA_Map_WinControl::SetChangeLevelData() {
  int level = int(F::fc_QNA_Level);
  // Carrots add up while routes exclude each other: level index 1 shows carrots 0 and 1, but route
  // 1 alone.
  for (int k = 0; k < int(carrotIcons.size()); ++k)
    if (Object* o = At(carrotIcons[size_t(k)])) o->SetActive(k <= level);
  for (int k = 0; k < int(mileages.size()); ++k)
    if (Object* o = At(mileages[size_t(k)])) o->SetActive(k == level);
}

void QNA_Map_WinControl::SettingButtonCanClick(bool flag) {
  for (const std::string& path : setCanClickButtons)
    if (Object* o = At(path)) {
      if (flag)
        SetBoxColliderEnable(*o);
      else
        SetBoxColliderDisable(*o);
    }
}

void QNA_Map_WinControl::Init_SettingButtonCanClick() {
  SettingButtonCanClick(false);
}

}  // namespace wg::quizzes
