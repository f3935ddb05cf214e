/*
 * Runs the swipeable category map, from restoring the remembered page to leaving for another
 * scene. A finger drags the container that holds the pages; when the swipe ends, LayOut hands that
 * offset to the pages and tweens each one to its place, and a completion method then updates
 * pageNo, the dots and the remembered page. Each page fills itself with icons at its markers, and
 * an icon turns a tap into a category id and a scene. The parts share state through
 * GlobalVariable, above all mapOfButtonHasClick, which is set once a way out has been chosen and
 * cleared when the map starts.
 */
#include "home/cards/category_map.h"

#include <nlohmann/json.hpp>

#include "core/bridges.h"
#include "core/fades.h"
#include "core/game_manager.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/routes.h"
#include "core/scene_components.h"
#include "core/sprite_tools.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/render/sprite.h"
#include "home/cards/category_facts.h"

namespace wg::home {

using namespace core;  // the app's shared state and helpers
using Json = nlohmann::ordered_json;

namespace {

// The comparison ignores case, and text other than "ca_en", including an empty setting, selects
// Ma_En.
GlobalVariable::SoundMode ParseSoundMode(const std::string& text) {
  return ToLower(text) == "ca_en" ? GlobalVariable::SoundMode::Ca_En : GlobalVariable::SoundMode::Ma_En;
}
GlobalVariable::FirstSound ParseFirstSound(const std::string& text) {
  std::string t = ToLower(text);
  return t == "en"   ? GlobalVariable::FirstSound::En
         : t == "ca" ? GlobalVariable::FirstSound::Ca
                     : GlobalVariable::FirstSound::Ma;
}

}  // namespace

// ---- the map

void HomeScene::Describe(Schema<HomeScene>& s) {
  s.Field("icons_page", &HomeScene::icons_page);
  s.Field("pageIcon1", &HomeScene::pageIcon1);
  s.Field("pageIcon2", &HomeScene::pageIcon2);
  s.Field("pageIcon3", &HomeScene::pageIcon3);
  s.Field("pageIcon4", &HomeScene::pageIcon4);
  s.Field("pageIcon5", &HomeScene::pageIcon5);
  s.Field("pageCount", &HomeScene::pageCount);
  s.Field("middleCenterTS", &HomeScene::middleCenterTS);
  s.Field("moreAppsBtn", &HomeScene::moreAppsBtn);
  s.Field("ourAdsData", &HomeScene::ourAdsData);
  s.Field("music", &HomeScene::music);
  s.Handler("GoToHome", &HomeScene::GoToHome);
  s.Handler("MoreApps", &HomeScene::MoreApps);
  s.Handler("AppSetting", &HomeScene::AppSetting);
  s.Handler("FeedBack", &HomeScene::FeedBack);
  s.Handler("MoreAppsBtnShake", &HomeScene::MoreAppsBtnShake);
  s.Handler("LoadScene", &HomeScene::LoadScene);
}

void HomeScene::Start() {
  Engine& engine = GetEngine();
  // GoToHome, MoreApps and AppSetting return at once while this is set, so without the reset they
  // would stay dead after coming back to the map.
  GlobalVariable::mapOfButtonHasClick = false;
  if (ourAdsData) SendHandler(*ourAdsData, "OurAdsMoveInScreen");
  // The settings scene returns here, whatever viewer ran before.
  GlobalVariable::fc_QNA_Test_FromPage = GlobalVariable::Flashcard_QNA_Test_FromPage::FC_Category;
  GlobalVariable::setting_FromPage = GlobalVariable::Setting_FromPage::Flashcard;
  GlobalVariable::CheckUserOSLanguage(engine);
  GameManager settings = GameManager::Of(engine);
  GlobalVariable::canMusic = settings.GetMusicOnOff();
  music_ = PlaySceneMusic(engine, music);
  // The pages are the container's children in their order there, so pages[i] is page i + 1; LayOut
  // relies on this.
  pages.clear();
  if (icons_page)
    for (const auto& child : icons_page->Children()) pages.push_back(child.get());
  pageNo = 1;
  // The stored value counts from 0 while pageNo counts from 1, so using it unchanged as pageNo
  // names the page before the wanted one. A stored 2 sets pageNo to 2, and the left move of zero
  // duration then targets page 3 and its completion raises pageNo to 3. A stored 0 needs no move.
  int remembered = int(GlobalVariable::fd_CategoryPageNo);
  if (remembered >= 1 && remembered < pageCount) {
    pageNo = remembered;
    PageMove_LeftAction(0);
  }
  GlobalVariable::soundMode = ParseSoundMode(settings.GetSoundMode());
  GlobalVariable::firstSound = ParseFirstSound(settings.GetFirstSound());
  PageIconsChange();
}

void HomeScene::OnEnable() {
  Input& input = GetEngine().Touch();
  moveKey_ = input.touchMove.Add([this](const Finger& f) { SwipeMove(f); }, this);
  swipeKey_ = input.swipeEnd.Add([this](const Swipe& s) { SwipeEnd(s); }, this);
  upKey_ = input.touchUp.Add([](const Finger&) { GlobalVariable::swipe = false; }, this);
}

void HomeScene::OnDisable() {
  Input& input = GetEngine().Touch();
  // The keys come from the matching Add calls in OnEnable, so the two methods must list the same
  // events.
  input.touchMove.Remove(moveKey_);
  input.swipeEnd.Remove(swipeKey_);
  input.touchUp.Remove(upKey_);
}

void HomeScene::SwipeMove(const Finger& finger) {
  Engine& engine = GetEngine();
  // Dragging is refused while a page move runs, since LayOut has reset the container to x 0 and
  // the tweens own the pages' positions.
  if (!finger.moved || engine.Touch().FingerCount() != 1 || !icons_page || moving_) return;
  glm::vec2 world = engine.ViewFor(icons_page->Layer()).ToWorld(finger.position);
  if (!swiping_) {
    GlobalVariable::swipe = true;
    swiping_ = true;
    if (pageCanMove) {
      pageCanMove = false;
      // Keeping the distance between finger and container stops the container from jumping to the
      // finger. With the finger at x 300 and the container at 0 the offset is 300, so moving the
      // finger to 250 puts the container at -50.
      deltaPosition = world - icons_page->Position();
    }
  }
  icons_page->SetPosition({world.x - deltaPosition.x, icons_page->Position().y});
}

void HomeScene::SwipeEnd(const Swipe& swipe) {
  swiping_ = false;
  GlobalVariable::swipe = false;
  if (swipe.fingers != 1 || moving_) return;
  bool sideways = std::abs(swipe.vector.x) > std::abs(swipe.vector.y);
  // A mostly vertical swipe, or one no longer than kSwipeLength, turns no page.
  if (!sideways || swipe.length <= kSwipeLength) return;
  if (swipe.vector.x < 0)
    PageMove_LeftAction(0.3f);
  else
    PageMove_RightAction(0.3f);
}

// Places all pages in a row around the target, kPageSpacing apart. With target 2 and centre 0,
// page 1 goes to -1500, page 2 to 0 and page 3 to 1500. The flag left chooses which completion
// method runs, and moving_ stays set until that method clears it.
void HomeScene::LayOut(int target, float moveTime, bool left) {
  if (pages.empty()) return;
  moving_ = true;
  float centre = middleCenterTS ? middleCenterTS->Position().x : 0;
  // The container stands still under the pages while they move; the pages start from where the finger
  // left them.
  float dragged = 0;
  if (icons_page) {
    // The offset must be read before the container is reset. If it was dragged to -200, the reset
    // moves the pages 200 to the right and adding -200 to each page below cancels that, so nothing
    // jumps on screen.
    dragged = icons_page->Position().x;
    icons_page->SetPosition({0, icons_page->Position().y});
  }
  Tweens& tweens = GetEngine().Tweening();
  for (size_t i = 0; i < pages.size(); ++i) {
    Object* page = pages[i].Get();
    if (!page) continue;
    page->SetPosition(page->Position() + glm::vec2{dragged, 0});
    float x = centre + (float(i + 1) - float(target)) * kPageSpacing;
    auto tween = tweens.MoveX(*page, x, moveTime).Ease(Ease::Linear);
    // One tween reports for the whole row; a callback on each page would change pageNo several
    // times for a single move.
    if (i == 0) tween.OnComplete([this, left] { left ? MoveLeftComplete() : MoveRightComplete(); });
  }
}

void HomeScene::PageMove_LeftAction(float moveTime) {
  // On the last page the target is that page itself, so a further left swipe just slides the row
  // back into place.
  int target = pageNo >= 1 && pageNo < pageCount ? pageNo + 1 : pageCount;
  LayOut(target, moveTime, true);
}

void HomeScene::PageMove_RightAction(float moveTime) {
  // With five pages, pages 1 and 2 lead to 1, page 3 to 2, page 4 to 3 and page 5 to 4.
  int target = pageNo <= 2 ? 1 : pageNo <= pageCount - 1 ? pageNo - 1 : pageCount - 1;
  LayOut(target, moveTime, false);
}

// pageNo changes here and not when the move starts, because the target was worked out from the old
// value. The bound mirrors PageMove_LeftAction: on the last page the row returned to where it was,
// so the number stays.
void HomeScene::MoveLeftComplete() {
  if (pageNo > 0 && pageNo < pageCount) ++pageNo;
  moving_ = false;
  PageIconsChange();
  pageCanMove = true;
}

// The counterpart for right moves: page 1 stays 1, in step with the target chosen by
// PageMove_RightAction.
void HomeScene::MoveRightComplete() {
  if (pageNo >= 2 && pageNo <= pageCount) --pageNo;
  moving_ = false;
  PageIconsChange();
  pageCanMove = true;
}

void HomeScene::PageIconsChange() {
  Object* dots[5] = {pageIcon1.Get(), pageIcon2.Get(), pageIcon3.Get(), pageIcon4.Get(), pageIcon5.Get()};
  // There are five dot slots, so a page number beyond them changes neither the dots nor the
  // remembered page.
  if (pageNo < 1 || pageNo > pageCount || pageNo > 5) return;
  for (int k = 0; k < pageCount && k < 5; ++k)
    if (dots[k])
      if (auto* sprite = dots[k]->Get<Sprite>()) {
        sprite->SetColor(k + 1 == pageNo ? white_color : gray_color);
        sprite->SetPicture(k + 1 == pageNo ? "Look/dot_on" : "Look/dot");
      }
  // Stored counting from 0, which is the form Start expects when it restores the page.
  GlobalVariable::fd_CategoryPageNo = GlobalVariable::FlashcardCategoryPageNo(pageNo - 1);
}

// The banner slides out of sight while the map fades out.
void HomeScene::BannerOut() {
  if (ourAdsData) SendHandler(*ourAdsData, "OurAdsMoveOutScreen");
}

void HomeScene::GoToHome() {
  if (GlobalVariable::mapOfButtonHasClick) return;
  GlobalVariable::mapOfButtonHasClick = true;
  // Going home replaces the remembered page, whereas MoreApps and AppSetting leave the one stored
  // by PageIconsChange.
  GlobalVariable::fd_CategoryPageNo = GlobalVariable::FlashcardCategoryPageNo::p1;
  BannerOut();
  LoadScene("Home");
}

void HomeScene::MoreApps() {
  if (GlobalVariable::mapOfButtonHasClick) return;
  GlobalVariable::mapOfButtonHasClick = true;
  BannerOut();
  TovanixIOSUntil::MobClickEvent("moreapps");
  GameManager::Of(GetEngine()).SaveRateMeCount();
  LoadScene(AspectRatioClass(GetEngine().WindowSize()) == "4:3" ? "OurAdsPage" : "OurAdsPage-Phone");
}

void HomeScene::AppSetting() {
  if (GlobalVariable::mapOfButtonHasClick) return;
  GlobalVariable::mapOfButtonHasClick = true;
  BannerOut();
  LoadScene("SettingScene");
}

void HomeScene::FeedBack() {
  Engine& engine = GetEngine();
  // The sum acts as a gate for grown-ups: x = 12 shows "30 - 12 =" and the feedback opens for the
  // typed text "18". The answer is compared as text, so "18" with a space after it does not pass.
  // The callback holds its own copy of x because it runs after this method's locals are gone.
  int x = engine.RandomInt(10, 14);
  Dialog dialog;
  dialog.title = GameUtility::LocalizedString(engine, "ForParents");
  dialog.message = GameUtility::LocalizedString(engine, "ForParentsQT") + "30 - " + std::to_string(x) + " =";
  dialog.prompt = true;
  dialog.buttons = {GameUtility::LocalizedString(engine, "Cancel"),
                    GameUtility::LocalizedString(engine, "Submit")};
  dialog.done = [x](int, const std::string& typed) {
    if (typed == std::to_string(30 - x)) TovanixIOSUntil::ShowFeedBack();
  };
  engine.Platform().Show(std::move(dialog));
}

void HomeScene::MoreAppsBtnShake() {
  if (moreAppsBtn)
    GetEngine().Tweening().Scale(*moreAppsBtn, 1.1f, 0.8f).Ease(Ease::Linear).Loops(-1, LoopType::Yoyo);
}

void HomeScene::LoadScene(std::string nextScene) {
  // The name is also kept in the member because GoToScene takes no argument and reads it from
  // there.
  nextSceneName = std::move(nextScene);
  FadeThenLoad(*this, nextSceneName);
}

void HomeScene::GoToScene() {
  GameUtility::GoToSceneName(GetEngine(), nextSceneName);
}

// ---- a page of icons

void Flashcard_CategoryPoint::Describe(Schema<Flashcard_CategoryPoint>& s) {
  s.Field("pageNo", &Flashcard_CategoryPoint::pageNo);
  s.Field("iconNames", &Flashcard_CategoryPoint::iconNames);
  s.Field("spriteGroup", &Flashcard_CategoryPoint::spriteGroup);
}

void Flashcard_CategoryPoint::Start() {
  Engine& engine = GetEngine();
  Object& self = GetObject();
  // Page 1 stays where it was authored and each later page starts kPointShift further right, so
  // page 3 is moved by 3752.
  self.SetLocalPosition(self.LocalPosition() + glm::vec2(float(pageNo - 1) * kPointShift, 0));
  GlobalVariable::CheckUserOSLanguage(engine);
  // The markers are collected before any icon is made, because the icons become children of the
  // same object and would otherwise be picked up as markers.
  std::vector<Object*> markers;
  for (const auto& child : self.Children()) markers.push_back(child.get());
  // Icons and markers are paired by position in their lists, and the shorter list ends the loop.
  for (size_t k = 0; k < iconNames.size() && k < markers.size(); ++k) {
    std::string id = std::to_string(int(iconNames[k]));
    Object* icon = GetScene().Instantiate("Flashcards/CategroyIcon", &self);
    if (!icon) return;
    icon->SetPosition(markers[k]->Position());
    icon->SetRotation(markers[k]->Rotation());
    icon->SetName("Icon" + id);
    std::string picture = GetSpriteFromList(spriteGroup, id);
    // An id without a picture of its own borrows the first one in the group, so the icon is not
    // left with an empty name.
    if (picture.empty() && !spriteGroup.empty()) picture = spriteGroup.front();
    // For id 5 under traditional Chinese this looks for "w5-tc", and the next step falls back to
    // plain "w5" if that is absent.
    std::string word = GetSpriteFromList(
        spriteGroup, "w" + id + (GlobalVariable::GetOSLanguageSuffix() == "-tc" ? "-tc" : ""));
    if (word.empty()) word = GetSpriteFromList(spriteGroup, "w" + id);
    if (auto* control = icon->Get<Flashcard_CategoryIcon>()) control->InitData(picture, word, std::stoi(id));
  }
}

// ---- one icon

void Flashcard_CategoryIcon::Describe(Schema<Flashcard_CategoryIcon>& s) {
  s.Field("iconImage", &Flashcard_CategoryIcon::iconImage);
  s.Field("icon_text", &Flashcard_CategoryIcon::icon_text);
  s.Field("cardId", &Flashcard_CategoryIcon::cardId);
  s.Field("effectSound", &Flashcard_CategoryIcon::effectSound);
  s.Handler("ClickCard", &Flashcard_CategoryIcon::ClickCard);
  s.Handler("ForParentsClick", &Flashcard_CategoryIcon::ForParentsClick);
  s.Handler("LoadScene", &Flashcard_CategoryIcon::LoadScene);
}

void Flashcard_CategoryIcon::OnEnable() {
  Input& input = GetEngine().Touch();
  downKey_ = input.touchDown.Add(
      [this](const Finger& f) {
        fingerPosi = GetEngine().ViewFor(GetObject().Layer()).ToWorld(f.position);
        // Clearing the length on each press keeps an earlier swipe from counting against the tap
        // that TouchUp judges next.
        swipeDistance = 0;
      },
      this);
  swipeKey_ = input.swipeEnd.Add(
      [this](const Swipe& s) {
        if (s.fingers == 1) swipeDistance = s.length;
      },
      this);
  upKey_ = input.touchUp.Add([this](const Finger& f) { TouchUp(f); }, this);
}

void Flashcard_CategoryIcon::OnDisable() {
  Input& input = GetEngine().Touch();
  input.touchDown.Remove(downKey_);
  input.swipeEnd.Remove(swipeKey_);
  input.touchUp.Remove(upKey_);
}

// card_idx is the number the icon is listed under, while cardId receives the category it opens.
// Categories below 7 each need their own scene; from 7 up they share NetLoading and Card_Net, and
// both must exist. An empty picture name leaves the template's picture in place.
void Flashcard_CategoryIcon::InitData(const std::string& sp_icon, const std::string& sp_iconText,
                                      int card_idx) {
  if (iconImage && !sp_icon.empty()) ChangeSpriteImage(*iconImage, sp_icon);
  if (icon_text && !sp_iconText.empty()) ChangeSpriteImage(*icon_text, sp_iconText);
  // The icon listed as 4 opens category 5 and the one listed as 5 opens category 4 (categories.json).
  Engine& engine = GetEngine();
  cardId = CategoryFacts::ListedAt(engine, card_idx);
  // A category whose viewer is not in this build leads nowhere, so its icon is not shown.
  bool present = cardId < 7 ? engine.HasScene("Card" + std::to_string(cardId))
                            : engine.HasScene("NetLoading") && engine.HasScene("Card_Net");
  if (!present) GetObject().SetActive(false);
}

void Flashcard_CategoryIcon::TouchUp(const Finger& finger) {
  if (!TakeMapButtonTap(*this, finger, hasClick, swipeDistance, effectSound)) return;
  // The scale goes back to 1 a tenth of a second later, while ClickCard below already starts the
  // way out.
  GetEngine().Time().Invoke(*this, "ReturnSize", 0.1, [this] { GetObject().SetLocalScale(1); });
  ClickCard();
}

void Flashcard_CategoryIcon::ClickCard() {
  Engine& engine = GetEngine();
  // The chosen category is published before any scene is requested, so the next scene can read it.
  GlobalVariable::current_cardId = cardId;
  log::Trace("current_cardId " + std::to_string(cardId));
  GlobalVariable::mapOfButtonHasClick = true;
  if (Object* banner = GetScene().Find("OurAdsHomeItem")) SendHandler(*banner, "MoveOutScreen");
  // When this check returns true the tap ends here and no viewer is loaded.
  if (GlobalVariable::CheckTimeUpForEyeMode(engine, GetScene().Name(), false)) return;
  if (cardId < 7) {
    LoadScene("Card" + std::to_string(cardId));
    return;
  }
  // The route for the category is handed over before the load is requested, since the scene name
  // "NetLoading" does not say which category is meant. Category 3 instead goes straight to
  // "Card3".
  Routes::HandOver(Routes::NetCategory(engine, cardId));
  LoadScene("NetLoading");
}

void Flashcard_CategoryIcon::ForParentsClick() {
  Engine& engine = GetEngine();
  ParentGate::Ask(
      engine, ParentGate::Form::Localised,
      [&engine] {
        TovanixIOSUntil::MobClickEvent("ParentZoneScene");
        GameManager::Of(engine).SaveParentsZoneNewMsgFlag();
        // The latch is set inside the callback, so merely opening the question does not block the
        // map's other buttons.
        GlobalVariable::mapOfButtonHasClick = true;
        bool tablet = AspectRatioClass(engine.WindowSize()) == "4:3";
        GameUtility::GoToSceneName(engine, tablet ? "ParentsZone" : "ParentsZone-Phone");
      },
      false);
}

void Flashcard_CategoryIcon::LoadScene(std::string nextScene) {
  nextSceneName = std::move(nextScene);
  FadeThenLoad(*this, nextSceneName);
}

void Flashcard_CategoryIcon::GoToScene() {
  GameUtility::GoToSceneName(GetEngine(), nextSceneName);
}

}  // namespace wg::home
