/*
 * Lays out the family icons of the mini-game home and opens the family that is tapped. The
 * control's Start hides icons whose entry scene is absent and sets the rest in a row; each icon's
 * own Start picks its title picture. Click finds an icon by its family name and runs the same
 * Click_Action that the icon offers as a handler, which bounces it and then goes on to the
 * family's route. Family names tie it together: the object "Icon_" + family, the picture name and
 * the route are all chosen by them.
 */
#include "home/early/early_home.h"

#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/back_button.h"
#include "core/kit/routes.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace wg::home {
using core::GameUtility;
using core::GlobalVariable;

namespace {
constexpr float kRestScale = 0.9f;  // icons rest a little small and bounce up to full size on a tap
constexpr float kBounceSeconds = 0.1f;
constexpr float kIconGap = 4.8f;  // units between icon centres
}  // namespace

void EarlyEdu_HomeControl::Describe(Schema<EarlyEdu_HomeControl>& s) {
  s.Field("Icon_Array", &EarlyEdu_HomeControl::Icon_Array);
  s.Field("title", &EarlyEdu_HomeControl::title);
  s.Handler("Click", &EarlyEdu_HomeControl::Click);
  s.Handler("GoToHome", &EarlyEdu_HomeControl::GoToHome);
}

std::string EarlyEdu_HomeControl::EntryScene(const std::string& family) {
  if (family == "LearnMath1") return "LearnMath1_Map";
  if (family == "Zoo") return "Zoo_Home";
  return "";
}

void EarlyEdu_HomeControl::Start() {
  if (Object* back = GetScene().Find("BtnBack")) AddReplaceBtnBlack(*back, nullptr);
  if (title)
    core::ChangeSpriteImage(*title, "EarlyEdu/EarlyEduHomeTitle" + GlobalVariable::GetOSLanguageSuffix());
  std::vector<Object*> shown;
  for (const std::string& family : Icon_Array) {
    Object* icon = GetScene().Find("Icon_" + family);
    if (!icon) continue;
    std::string entry = EntryScene(family);
    // An empty entry means the family has no known first scene; its icon stays visible. Hiding is
    // for a family whose scene is named but not found.
    if (!entry.empty() && !GetEngine().HasScene(entry)) {
      icon->SetActive(false);
      continue;
    }
    icon->SetLocalScale(kRestScale);
    shown.push_back(icon);
  }
  // The icons shown stand in one row about the middle.
  for (size_t i = 0; i < shown.size(); ++i) {
    // Two icons stand at -2.4 and 2.4, three at -4.8, 0 and 4.8. Hidden icons are not in the list,
    // so they leave no gap, and an empty list never reaches the subtraction.
    float x = (float(i) - float(shown.size() - 1) / 2) * kIconGap;
    shown[i]->SetLocalPosition({x, shown[i]->LocalPosition().y});
  }
}

void EarlyEdu_HomeControl::Click(const std::string& family) {
  Object* icon = GetScene().Find("Icon_" + family);
  auto* btn = icon ? icon->Get<EarlyEdu_HomeBtnIcon>() : nullptr;
  if (!btn) {
    log::Warn("no icon for the family " + family);
    return;
  }
  btn->Click_Action();
}

void EarlyEdu_HomeControl::GoToHome() {
  GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), "Home", true);
}

Object* EarlyEdu_HomeControl::AddReplaceBtnBlack(Object& backBtn, Object* uiMainView) {
  return core::AddReplaceBtnBlack(backBtn, uiMainView, [this] { GoToHome(); });
}

void EarlyEdu_HomeBtnIcon::Describe(Schema<EarlyEdu_HomeBtnIcon>& s) {
  s.Field("_iconName", &EarlyEdu_HomeBtnIcon::_iconName);
  s.Field("_Text", &EarlyEdu_HomeBtnIcon::text_);
  s.Handler("Click_Action", &EarlyEdu_HomeBtnIcon::Click_Action);
}

void EarlyEdu_HomeBtnIcon::Start() {
  ChangeLangageForText();
}

void EarlyEdu_HomeBtnIcon::ChangeLangageForText() {
  if (text_)
    core::ChangeSpriteImage(*text_, "EarlyEdu/Text_" + _iconName + GlobalVariable::GetOSLanguageSuffix());
}

// There is no guard against a second tap: each one bounces again and asks for the same scene, which the
// fading loader ignores while it fades out.
void EarlyEdu_HomeBtnIcon::Click_Action() {
  Engine& engine = GetEngine();
  // The icon may be gone before the bounce ends, so the callback holds a reference it can test
  // instead of a bare pointer.
  Ref<EarlyEdu_HomeBtnIcon> self(this);
  // Two yoyo loops take the icon from 0.9 up to 1.0 and back to its rest size, 0.1 seconds each
  // way, so the family opens about 0.2 seconds after the tap.
  engine.Tweening().Scale(GetObject(), 1.0f, kBounceSeconds).Loops(2, LoopType::Yoyo).OnComplete([self] {
    if (self) self->GoToScene();
  });
}

void EarlyEdu_HomeBtnIcon::GoToScene() {
  // A new family needs a branch here as well as one in EntryScene; a name that matches neither
  // branch bounces and opens nothing.
  if (_iconName == "Zoo")
    GoTo_Zoo();
  else if (_iconName == "LearnMath1")
    GoTo_LearnMath1();
}

void EarlyEdu_HomeBtnIcon::GoTo_Zoo() {
  core::Routes::Zoo_GoToHomePage(GetEngine(), "EarlyEdu_Home");
}

void EarlyEdu_HomeBtnIcon::GoTo_LearnMath1() {
  core::Routes::LearnMath1_GoToHomePage(GetEngine(), "EarlyEdu_Home");
}

}  // namespace wg::home
