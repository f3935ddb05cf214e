/*
 * Runs the home screen of the "A-" scenes: three pages of category buttons, a share view and a
 * rating dialog. Finger movement is turned into a swipe start, drags and an end; the whole
 * container follows the finger and is then tweened to a page, after which pageNo and the dots are
 * updated. The category buttons are separate components that learn of a drag through
 * GlobalVariable::swipe, which the home screen sets when a swipe starts and clears after it ends.
 * Scene changes on both go through LoadScene, which records the name and fades out.
 */
#include "home/cards/edition_a.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/routes.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace wg::home {
using namespace core;  // the app's shared state and helpers

namespace {

constexpr const char* kReviewPage = "market://details?id=org.example.wordgarden";

// Returns the text of the sum and passes its result out through answer: for x = 12 the text is "30
// - 12 =" and answer is 18.
std::string Question(Engine& engine, int& answer) {
  int x = engine.RandomInt(10, 14);
  answer = 30 - x;
  return "30 - " + std::to_string(x) + " =";
}

}  // namespace

void HomeSceneForA::Describe(Schema<HomeSceneForA>& s) {
  s.Field("icons_page", &HomeSceneForA::icons_page);
  s.Field("pageIcon1", &HomeSceneForA::pageIcon1);
  s.Field("pageIcon2", &HomeSceneForA::pageIcon2);
  s.Field("pageIcon3", &HomeSceneForA::pageIcon3);
  s.Field("iconObjs", &HomeSceneForA::iconObjs);
  s.Field("btnSetting", &HomeSceneForA::btnSetting);
  s.Field("shareObjs", &HomeSceneForA::shareObjs);
  s.Field("shareContrl", &HomeSceneForA::shareContrl);
  s.Field("icon6", &HomeSceneForA::icon6);
  s.Field("music", &HomeSceneForA::music);
  s.Handler("AppSetting", &HomeSceneForA::AppSetting);
  s.Handler("ShowShareView", &HomeSceneForA::ShowShareView);
  s.Handler("HideShareView", &HomeSceneForA::HideShareView);
  s.Handler("SetIcon6Enable", &HomeSceneForA::SetIcon6Enable);
  s.Handler("ShowRate", &HomeSceneForA::ShowRate);
  s.Handler("ShareAcion", &HomeSceneForA::ShareAcion);
  s.Handler("FeedBack", &HomeSceneForA::FeedBack);
  s.Handler("MoreApps", &HomeSceneForA::MoreApps);
  s.Handler("LoadScene", &HomeSceneForA::LoadScene);
}

void HomeSceneForA::Start() {
  Engine& engine = GetEngine();
  // The share view starts hidden whatever state it was authored in, and hasShowShareView has to
  // agree with it.
  if (shareObjs) shareObjs->SetActive(false);
  hasShowShareView = false;
  GlobalVariable::CheckUserOSLanguage(engine);
  GameManager settings = GameManager::Of(engine);
  GlobalVariable::canMusic = settings.GetMusicOnOff();
  music_ = PlaySceneMusic(engine, music);
  pageNo = 1;
  std::string mode = settings.GetSoundMode();
  log::Trace("soundMode:" + mode);
  GlobalVariable::soundMode =
      ToLower(mode) == "ca_en" ? GlobalVariable::SoundMode::Ca_En : GlobalVariable::SoundMode::Ma_En;
  std::string first = ToLower(settings.GetFirstSound());
  // "en" and "ca" are recognised in either case; other text, including none, gives FirstSound::Ma.
  GlobalVariable::firstSound = first == "en"   ? GlobalVariable::FirstSound::En
                               : first == "ca" ? GlobalVariable::FirstSound::Ca
                                               : GlobalVariable::FirstSound::Ma;
  // The share control is kept across scenes, so the flag guards against making another beside it.
  // It is set only after Instantiate has returned an object, so a failed attempt does not count as
  // having one.
  if (!IsHaveShareControlListen && !shareContrl.empty())
    if (Object* made = GetScene().Instantiate(shareContrl)) {
      made->SetPosition(GetObject().Position());
      made->SetLocalPosition({0, 0});
      made->SetName("ShareControl");
      made->KeepAcrossScenes();
      clone = made;
      IsHaveShareControlListen = true;
    }
}

void HomeSceneForA::OnEnable() {
  Input& input = GetEngine().Touch();
  moveKey_ = input.touchMove.Add(
      [this](const Finger& f) {
        if (!f.moved) return;
        // The first real movement of a finger stands for the start of a swipe; swiping_ keeps the
        // start from running again until On_SwipeEnd clears it.
        if (!swiping_) On_SwipeStart(f);
        On_Swipe(f);
      },
      this);
  swipeKey_ = input.swipeEnd.Add([this](const Swipe& s) { On_SwipeEnd(s); }, this);
}

void HomeSceneForA::OnDisable() {
  Input& input = GetEngine().Touch();
  input.touchMove.Remove(moveKey_);
  input.swipeEnd.Remove(swipeKey_);
}

void HomeSceneForA::On_SwipeStart(const Finger& finger) {
  swiping_ = true;
  // Set before the checks below, so that category buttons ignore the release even when this
  // gesture cannot drag the page.
  GlobalVariable::swipe = true;
  Engine& engine = GetEngine();
  if (engine.Touch().FingerCount() != 1 || !pageCanMove || !icons_page) return;
  pageCanMove = false;
  // The distance between finger and container is held for the whole drag. With the finger at 300
  // and the container at 0 it is 300, and a finger at 250 then puts the container at -50.
  deltaPosition = engine.ViewFor(icons_page->Layer()).ToWorld(finger.position) - icons_page->Position();
  log::Trace("page can move left begin");
}

void HomeSceneForA::On_Swipe(const Finger& finger) {
  Engine& engine = GetEngine();
  if (engine.Touch().FingerCount() != 1 || !icons_page) return;
  glm::vec2 world = engine.ViewFor(icons_page->Layer()).ToWorld(finger.position);
  // A page move that finishes during a drag sets pageCanMove again. Taking a new offset from where
  // the tween left the container avoids a jump on the next movement.
  if (pageCanMove) {
    deltaPosition = world - icons_page->Position();
    pageCanMove = false;
  }
  icons_page->SetPosition({world.x - deltaPosition.x, icons_page->Position().y});
}

void HomeSceneForA::On_SwipeEnd(const Swipe& swipe) {
  swiping_ = false;
  bool sideways = std::abs(swipe.vector.x) > std::abs(swipe.vector.y);
  // A gesture with several fingers, a mostly vertical one or one no longer than kSwipeLength
  // starts no page move.
  if (swipe.fingers == 1 && sideways && swipe.length > kSwipeLength) {
    if (swipe.vector.x < 0)
      MoveTo(pageNo < pageCount ? pageNo + 1 : pageNo, true);
    else
      MoveTo(pageNo >= 3 ? pageNo - 1 : 1, false);
  }
  // The lifted finger's release reaches the button under it after this: the swipe is over once it has.
  GetEngine().Time().Invoke(*this, "SwipeOver", 0, [] { GlobalVariable::swipe = false; });
}

// Moves the container as a whole, with page only giving the destination. pageNo itself is changed
// by the completion method, so the caller must work out the target from the old number.
void HomeSceneForA::MoveTo(int page, bool left) {
  if (!icons_page) return;
  GetEngine().Tweening().MoveX(*icons_page, PageX(page), 0.3f).Ease(Ease::Linear).OnComplete([this, left] {
    left ? MoveLeftComplete() : MoveRightComplete();
  });
}

void HomeSceneForA::MoveLeftComplete() {
  log::Trace("page can move end");
  // On the last page the number stays, matching the target On_SwipeEnd chose.
  if (pageNo > 0 && pageNo < pageCount) ++pageNo;
  ColourDots();
  pageCanMove = true;
}

void HomeSceneForA::MoveRightComplete() {
  log::Trace("page can move end");
  // Page 1 stays 1, since a right swipe there led back to the same page.
  if (pageNo >= 2 && pageNo <= pageCount) --pageNo;
  ColourDots();
  pageCanMove = true;
}

void HomeSceneForA::ColourDots() {
  if (pageNo < 1 || pageNo > 3) return;
  Object* dots[3] = {pageIcon1.Get(), pageIcon2.Get(), pageIcon3.Get()};
  for (int k = 0; k < 3; ++k)
    if (dots[k])
      if (auto* sprite = dots[k]->Get<Sprite>())
        sprite->SetColor(k + 1 == pageNo ? glm::vec4(1, 1, 1, 1) : glm::vec4(0.66f, 0.65f, 0.62f, 1));
}

void HomeSceneForA::AppSetting() {
  LoadScene("A-SettingScene");
}

// The share view replaces the category buttons and the settings button; HideShareView must undo
// each of these switches.
void HomeSceneForA::ShowShareView() {
  hasShowShareView = true;
  if (shareObjs) shareObjs->SetActive(true);
  if (iconObjs) iconObjs->SetActive(false);
  if (btnSetting) btnSetting->SetActive(false);
}

void HomeSceneForA::HideShareView() {
  hasShowShareView = false;
  if (shareObjs) shareObjs->SetActive(false);
  if (iconObjs) iconObjs->SetActive(true);
  if (btnSetting) btnSetting->SetActive(true);
}

void HomeSceneForA::SetIcon6Enable() {
  if (!icon6) return;
  bool traditional = GlobalVariable::osLanguage == GlobalVariable::OSLanguage::TraditionalChinese;
  // Every system language other than traditional Chinese gets the "icon6-sc" picture.
  SetPictureBeside(icon6.Get(), traditional ? "icon6-tc" : "icon6-sc");
}

void HomeSceneForA::ShowRate() {
  Engine& engine = GetEngine();
  Dialog dialog;
  dialog.message = GameUtility::LocalizedString(engine, "RateMessage");
  dialog.buttons = {GameUtility::LocalizedString(engine, "RateBtn1"),
                    GameUtility::LocalizedString(engine, "RateBtn2"),
                    GameUtility::LocalizedString(engine, "RateBtn3")};
  // The labels are copied because the dialog is moved into Show, while the callback still needs
  // them for the log.
  std::vector<std::string> texts = dialog.buttons;
  Engine* at = &engine;
  dialog.done = [at, texts](int button, const std::string&) {
    if (button >= 0 && button < int(texts.size())) log::Trace(texts[size_t(button)]);
    // Button 0 opens the review page and records the rating, button 2 only records it, and button
    // 1 does neither. An index outside the list does nothing.
    if (button == 0) at->Platform().Open(kReviewPage);
    if (button == 0 || button == 2) GameManager::Of(*at).SaveUserHasRate(1);
  };
  engine.Platform().Show(std::move(dialog));
}

void HomeSceneForA::LoadScene(std::string nextScene) {
  // Kept in the member as well, because GoToScene reads the destination from there.
  nextSceneName = std::move(nextScene);
  FadeThenLoad(*this, nextSceneName);
}

void HomeSceneForA::GoToScene() {
  GameUtility::GoToSceneName(GetEngine(), nextSceneName);
}

std::string HomeSceneForA::GetParentQuestion(int& answer) {
  return Question(GetEngine(), answer);
}

// ---- a category button

void IconButtonControlForA::Describe(Schema<IconButtonControlForA>& s) {
  s.Field("cardId", &IconButtonControlForA::cardId);
  s.Handler("ClickCard", &IconButtonControlForA::ClickCard);
  s.Handler("ShowShareContentView", &IconButtonControlForA::ShowShareContentView);
  s.Handler("LoadScene", &IconButtonControlForA::LoadScene);
}

void IconButtonControlForA::ClickCard() {
  // A drag may end with the finger over a button. The flag is still set at that release, so the
  // swipe does not open a category.
  if (GlobalVariable::swipe) return;
  // Published before the fade begins, so the viewer can read it; cardId 3 leads to "A-Card3".
  GlobalVariable::current_cardId = cardId;
  log::Trace("current_cardId:" + std::to_string(cardId));
  LoadScene("A-Card" + std::to_string(cardId));
}

void IconButtonControlForA::LoadScene(std::string nextScene) {
  nextSceneName = std::move(nextScene);
  FadeThenLoad(*this, nextSceneName);
}

void IconButtonControlForA::GoToScene() {
  GameUtility::GoToSceneName(GetEngine(), nextSceneName);
}

// Draws a new sum on each call, so the caller must keep the answer that belongs to the text it
// shows.
std::string IconButtonControlForA::GetParentQuestion(int& answer) {
  return Question(GetEngine(), answer);
}

}  // namespace wg::home
