/*
 * Builds the tracing menu of the current letter group and sends the player on from it. InitData
 * dresses the background, collects the group's letters and has CreateMenuBtn make a capital and a
 * small button for each, while hasScale lets at most one button start pulsing. A letter button
 * leaves its index and case in ZizizEZA_GlobalVariable before changing scene, and the play button
 * picks its game from the group number alone.
 */
#include "alphabet/writemap.h"

#include "core/game_manager.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/routes.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace wg::alphabet {

using core::GlobalVariable;

void ZizizEZA_WriteMap::Describe(Schema<ZizizEZA_WriteMap>& s) {
  s.Field("menuBtnTemplate", &ZizizEZA_WriteMap::menuBtnTemplate);
  s.Handler("InitData", &ZizizEZA_WriteMap::InitData);
}

void ZizizEZA_WriteMap::Awake() {
  log::Trace("ZizizEZA_GlobalVariable.groupId: " + std::to_string(ZizizEZA_GlobalVariable::groupId));
  NetSceneController::Awake();
}

// Groups share a set in pairs, so 4 and 5 both give 3; a number outside 0 to 6 falls back to set
// 1.
int ZizizEZA_WriteMap::BackgroundSet(int group) {
  switch (group) {
    case 0:
    case 1:
      return 1;
    case 2:
    case 3:
      return 2;
    case 4:
    case 5:
      return 3;
    case 6:
      return 4;
    default:
      return 1;
  }
}

// Both cases of a letter give the same index, since the argument is lowered before comparing. An
// unknown letter gives 0, which can't be told from a match on the first entry.
int ZizizEZA_WriteMap::GetLetterIdxInArray(const std::string& letter) {
  int found = 0;
  for (size_t i = 0; i < Letters().size(); ++i)
    if (Letters()[i] == Lower(letter)) found = int(i);
  return found;
}

void ZizizEZA_WriteMap::InitData() {
  Object* root = sceneObjects.Get();
  if (!root) return;
  bgObject = Named("BG");
  if (Object* bg = bgObject.Get()) {
    leftBG = bg->Find("LeftBG");
    rightBG = bg->Find("RightBG");
  }
  posGroup1 = Named("PosGroup1");
  posGroup2 = Named("PosGroup2");
  raccon = Named("Raccon");
  if (raccon) writeText = raccon->Find("WriteText");
  int group = ZizizEZA_GlobalVariable::groupId;
  int set = BackgroundSet(group);
  std::string n = std::to_string(set);
  if (Object* bg = bgObject.Get()) {
    // Sets count from 1 and children from 0: set 2 shows child 1 and hides 0, 2 and 3.
    for (size_t i = 0; i < 4 && i < bg->ChildCount(); ++i) bg->Child(i)->SetActive(int(i) == set - 1);
    if (Object* play = bg->Child(6)) sprites.Put(*play, group % 2 == 1 ? "BtnPlay_Match" : "BtnPlay_Car");
  }
  if (leftBG) sprites.Put(*leftBG, "bg" + n + "-l");
  if (rightBG) sprites.Put(*rightBG, "bg" + n + "-r");
  if (raccon) sprites.Put(*raccon, "Raccon" + n);
  if (writeText) sprites.Put(*writeText, "writeText" + n + GlobalVariable::GetOSLanguageSuffix());
  // Emptied first, so a second run doesn't list the letters twice.
  letter_array.clear();
  for (int i : GroupLetters(group)) letter_array.push_back(Letters()[size_t(i)]);
  Object* positions = letter_array.size() == 2 ? posGroup2.Get() : posGroup1.Get();
  if (!positions) return;
  // Letters beyond the number of slots get no button.
  for (size_t i = 0; i < letter_array.size() && i < positions->ChildCount(); ++i)
    CreateMenuBtn(positions->Child(i)->Position(), letter_array[i]);
  core::GameManager settings = core::GameManager::Of(GetEngine());
  Object* play = bgObject && bgObject->ChildCount() > 6 ? bgObject->Child(6) : nullptr;
  // Must come after the buttons are made: hasScale is still false only if none of them had a
  // letter marked "0".
  if (play && !hasScale && settings.GetWriteABC_AfterGame(std::to_string(group)) == "0")
    core::TweenScale(*play, 1.5f * play->LocalScale().x, 0.5f, -1, 1);
}

void ZizizEZA_WriteMap::CreateMenuBtn(glm::vec2 position, const std::string& letter) {
  core::GameManager settings = core::GameManager::Of(GetEngine());
  for (bool upper : {true, false}) {
    std::string shown = upper ? Upper(letter) : Lower(letter);
    Object* btn = GetScene().Instantiate(menuBtnTemplate);
    if (!btn) return;
    // The slot lies between the pair: with x at 1.0, the capital stands at -1.1 and the small
    // letter at 1.3.
    btn->SetPosition(position + glm::vec2{upper ? -2.1f : 0.3f, 0});
    btn->SetName("btn" + shown);
    if (auto* menu = btn->Get<ZizizEZA_WriteMapBtn>())
      menu->InitData(shown, sprites, GetLetterIdxInArray(shown));
    // Capitals are made first, so an untraced "B" takes the pulse before "b" can.
    if (settings.GetWriteABC_Letter(shown) == "0" && !hasScale) {
      core::TweenScale(*btn, 1.1f * btn->LocalScale().x, 0.5f, -1, 1);
      hasScale = true;
    }
  }
}

void ZizizEZA_WriteMapBtn::Describe(Schema<ZizizEZA_WriteMapBtn>& s) {
  s.Field("letter", &ZizizEZA_WriteMapBtn::letter);
  s.Handler("OnClick", &ZizizEZA_WriteMapBtn::OnClick);
}

void ZizizEZA_WriteMapBtn::InitData(const std::string& strLetter, const SpriteSet& sprites, int idx) {
  letter = strLetter;
  letterIdx = idx;
  // Picture names are lower case, with a 1 added for capitals: "B" shows "b1", "b" shows "b".
  if (Object* picture = GetObject().Child(0))
    sprites.Put(*picture, IsUpper(strLetter) ? Lower(strLetter) + "1" : strLetter);
}

void ZizizEZA_WriteMapBtn::OnClick() {
  GetEngine().Tweening().PauseTarget(GetObject());
  log::Trace(letter);
  if (GlobalVariable::CheckTimeUpForEyeMode(GetEngine(), GetScene().Name(), true)) return;
  // The index is the same for "B" and "b"; only the flag on the next line tells them apart.
  ZizizEZA_GlobalVariable::currentLearnLetterId = letterIdx;
  ZizizEZA_GlobalVariable::isWriteUppercase = IsUpper(letter);
  core::GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), "ZizizEZA_WriteABC", true);
}

void ZizizEZA_WriteMapPlayBtn::Describe(Schema<ZizizEZA_WriteMapPlayBtn>& s) {
  s.Handler("OnClick", &ZizizEZA_WriteMapPlayBtn::OnClick);
}

void ZizizEZA_WriteMapPlayBtn::OnClick() {
  GetEngine().Tweening().PauseTarget(GetObject());
  if (GlobalVariable::CheckTimeUpForEyeMode(GetEngine(), GetScene().Name(), true)) return;
  int group = ZizizEZA_GlobalVariable::groupId;
  log::Trace("ZizizEZA_GlobalVariable.groupId: " + std::to_string(group));
  // The same odd and even rule chooses this button's picture in InitData, so change both together.
  HopTo(GetEngine(), "ZizizEZA_WriteMap", group % 2 == 1 ? "ZizizEZA_MatchGame" : "ZizizEZA_Car");
}

}  // namespace wg::alphabet
