/*
 * Runs the hub scene, its family buttons, the rate button and the update tip. NewHomeScene's Start
 * drops the logo, sets the pulse going, lines up the family buttons left active and then compares
 * the stored app version with this one, which may lead to the tip. A family button follows raw
 * touches itself and changes scene after a fade. The parts meet through shared state: the tween id
 * "BtnPlayScale", by which both the play button and a family button halt the pulse, and the
 * skipUpdateVersion flag, which the tip sets and Home uses up.
 */
#include "home/hub/home_scene.h"

#include "content/remote_config.h"
#include "core/game_manager.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/routes.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/storage/preferences.h"

namespace wg::home {

namespace {
constexpr float kFamilySpacing = 2.04f;  // units between the centres of two family buttons
}  // namespace

using namespace core;  // the app's shared state and helpers

void NewHomeScene::Describe(Schema<NewHomeScene>& s) {
  s.Field("logo", &NewHomeScene::logo);
  s.Field("parentsBtn", &NewHomeScene::parentsBtn);
  s.Field("btnPlay", &NewHomeScene::btnPlay);
  s.Handler("PlayGame", &NewHomeScene::PlayGame);
  s.Handler("GoToDownAll", &NewHomeScene::GoToDownAll);
  s.Handler("CheckUpdatVersion", &NewHomeScene::CheckUpdatVersion);
}

void NewHomeScene::Start() {
  Engine& engine = GetEngine();
  // These globals outlive a scene, so each arrival at Home puts them back to their starting
  // values.
  GlobalVariable::mapOfButtonHasClick = false;
  GlobalVariable::current_learnEnglish_id = 1;
  GlobalVariable_Flashcard::LearnEnglish_HomePageOffetX = 0;
  if (logo) {
    // The resting place has to be read before the logo is lifted, because the drop ends there.
    mainLogoOriginPos = logo->Position();
    logo->SetLocalPosition({0, 10});
  }
  if (btnPlay) btnPlayOriginScale = btnPlay->LocalScale();
  if (parentsBtn) parentsBtn->SetActive(false);
  if (logo)
    engine.Tweening().Move(*logo, mainLogoOriginPos, 1.5f).Ease(Ease::OutBounce).OnComplete([this, &engine] {
      if (btnPlay)
        engine.Tweening()
            .Scale(*btnPlay, btnPlayOriginScale, 0.3f)
            .Ease(Ease::Linear)
            .OnComplete([this, &engine] {
              // The pulse swings between the resting scale and 1.1, half a second each way, until
              // it is paused by its id.
              if (btnPlay)
                engine.Tweening()
                    .Scale(*btnPlay, 1.1f, 0.5f)
                    .Ease(Ease::Linear)
                    .Loops(-1, LoopType::Yoyo)
                    .Id("BtnPlayScale");
            });
      if (parentsBtn) parentsBtn->SetActive(false);
    });
  // The family buttons that lead somewhere stand in one row, evenly, about the middle.
  std::vector<Object*> row;
  // Relies on each button's Awake having run already, since that is where a button without a scene
  // is switched off.
  for (NewHome_Button* b : GetScene().FindComponents<NewHome_Button>())
    if (b->GetObject().Active()) row.push_back(&b->GetObject());
  // Three buttons stand at -2.04, 0 and 2.04; four at -3.06, -1.02, 1.02 and 3.06. The authored
  // height is kept.
  for (size_t i = 0; i < row.size(); ++i)
    row[i]->SetLocalPosition(
        {(float(i) - float(row.size() - 1) / 2) * kFamilySpacing, row[i]->LocalPosition().y});
  GlobalVariable::moreApps_FromPage = GlobalVariable::MoreApps_FromPage::Home;
  GlobalVariable::fd_CategoryPageNo = GlobalVariable::FlashcardCategoryPageNo::p1;
  // The flag works once: it lets this arrival pass without the version check and is cleared, so
  // the next arrival checks again.
  if (GlobalVariable_Android::skipUpdateVersion) {
    GlobalVariable_Android::skipUpdateVersion = false;
    log::Trace("true");
  } else {
    log::Trace("false");
    CheckUpdatVersion();
  }
  if (auto* ads = GetScene().FindComponent<content::LoadAdsAppConfigs>()) ads->ReGetDonwData();
}

void NewHomeScene::CheckUpdatVersion() {
  Engine& engine = GetEngine();
  // With nothing stored the default is this app's own version, which is not greater than itself,
  // so no update is offered. With 12 stored and 11 running, the tip opens.
  int stored = engine.Prefs().GetInt(GlobalVariable_Android::saveNewAppVersion_flag,
                                     GlobalVariable_Android::iAppVersion);
  log::Trace("new_appVersion: " + std::to_string(stored));
  log::Trace("GlobalVariable_Android.iAppVersion: " + std::to_string(GlobalVariable_Android::iAppVersion));
  if (stored > GlobalVariable_Android::iAppVersion) {
    log::Trace("need update");
    GameUtility::GoToSceneName_NotAddSuffix(engine, "UpdateTip", true);
  } else {
    log::Trace("not update");
  }
}

Routine NewHomeScene::PlayGame() {
  Engine& engine = GetEngine();
  // The pulse is paused first, or it would write over the scales set here. Resting size for 0.05
  // seconds and then 1.1 reads as a short press before the scene changes.
  engine.Tweening().PauseById("BtnPlayScale");
  if (btnPlay) btnPlay->SetLocalScale(btnPlayOriginScale);
  co_await Seconds(0.05f);
  if (btnPlay) btnPlay->SetLocalScale(1.1f);
  GameUtility::GoToSceneName(engine, "FlashcardHome");
  engine.Sound().StopBus(audio::Bus::Effect);
  engine.Time().CancelAll(*this);
}

void NewHomeScene::GoToDownAll() {
  GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), "NetLoadingAll", true);
}

int NewHomeScene::GetUserRateCount(const std::string&) {
  // The count is kept under a key for each rVersion, and one that was never stored reads as 10.
  return GetEngine().Prefs().GetInt("Rate" + GlobalVariable::rVersion, 10);
}

// ---- family buttons

void NewHome_Button::Describe(Schema<NewHome_Button>& s) {
  s.Field("effectSound", &NewHome_Button::effectSound);
  s.Field("nextSceneName", &NewHome_Button::nextSceneName);
  s.Handler("LoadScene", &NewHome_Button::LoadScene);
  s.Handler("GoToScene", &NewHome_Button::GoToScene);
}

namespace {
std::string Destination(const std::string& next) {
  // "MiniGames" is a button's label for a family, not a scene. Awake and TouchUp both translate it
  // here, so the scene tested for is the one a tap opens.
  return next == "MiniGames" ? "EarlyEdu_Home" : next;
}
}  // namespace

void NewHome_Button::Awake() {
  // A button whose family is not in this build leads nowhere, so it is not shown.
  if (!GetEngine().HasScene(Destination(nextSceneName))) GetObject().SetActive(false);
}

void NewHome_Button::OnEnable() {
  Input& input = GetEngine().Touch();
  // The keys are kept so that OnDisable can take off exactly these listeners; enabling again adds
  // new ones.
  downKey_ = input.touchDown.Add([this](const Finger& f) { TouchDown(f); }, this);
  upKey_ = input.touchUp.Add([this](const Finger& f) { TouchUp(f); }, this);
  swipeKey_ = input.swipeEnd.Add(
      [this](const Swipe& s) {
        // Swipes made with more fingers leave the distance alone.
        if (s.fingers == 1) swipeDistance = s.length;
      },
      this);
}

void NewHome_Button::OnDisable() {
  Input& input = GetEngine().Touch();
  input.touchDown.Remove(downKey_);
  input.touchUp.Remove(upKey_);
  input.swipeEnd.Remove(swipeKey_);
}

void NewHome_Button::TouchDown(const Finger& finger) {
  fingerPosi = GetEngine().ViewFor(GetObject().Layer()).ToWorld(finger.position);
  // Each new touch starts from zero, so an earlier swipe does not count against this tap.
  swipeDistance = 0;
}

void NewHome_Button::TouchUp(const Finger& finger) {
  // The shared helper decides whether this touch counts as a tap, given the click flag and the
  // swipe distance; when it says no, nothing below runs.
  if (!TakeMapButtonTap(*this, finger, hasClick, swipeDistance, effectSound)) return;
  GetEngine().Time().Invoke(*this, "ReturnSize", 0.1, [this] { ReturnSize(); });
  LoadScene(Destination(nextSceneName));
}

void NewHome_Button::ReturnSize() {
  // The play button's pulse is halted too, so it stands still while the scene fades.
  GetEngine().Tweening().PauseById("BtnPlayScale");
  GetObject().SetLocalScale(1);
}

void NewHome_Button::LoadScene(std::string nextScene) {
  // The name is stored because GoToScene runs after the fade and takes no argument, as it is also
  // a handler.
  target_ = std::move(nextScene);
  FadeThen(*this, [this] { GoToScene(); });
}

void NewHome_Button::GoToScene() {
  log::Trace(target_);
  GameUtility::GoToSceneName(GetEngine(), target_);
}

// ---- rate button

void RateUsButton::Describe(Schema<RateUsButton>& s) {
  s.Handler("Click", &RateUsButton::Click);
  s.Handler("ForParentsClick", &RateUsButton::ForParentsClick);
}

void RateUsButton::Start() {
  Engine& engine = GetEngine();
  GameManager settings = GameManager::Of(engine);
  settings.SaveRateMeCount();
  int count = settings.GetRateMeCount();
  log::Trace("RateMe: " + std::to_string(count));
  Object& self = GetObject();
  // The authored place is read before the button is moved 6 units down. With a count of 11 it
  // stays there; from 12 on it waits a second and slides back up in half a second.
  glm::vec2 place = self.LocalPosition();
  self.SetLocalPosition(place - glm::vec2(0, 6));
  if (count >= 12) {
    engine.Tweening().MoveLocal(self, place, 0.5f).Ease(Ease::Linear).Delay(1);
    settings.SaveRateMeCount();
  }
}

void RateUsButton::Click() {
  GetEngine().Platform().Open(std::string("market://details?id=") + kPackageId);
}

void RateUsButton::ForParentsClick() {
  Engine& engine = GetEngine();
  // The callback holds the engine and not this button, so it does not depend on the button still
  // existing when the question is answered.
  ParentGate::Ask(engine, ParentGate::Form::Localised, [&engine] {
    engine.Platform().Open("https://store.example.org/app/itunes-u/id" + GlobalVariable::AppleAppId +
                           "?action=write-review");
  });
}

// ---- update tip

void UpdateTip_Control::Describe(Schema<UpdateTip_Control>& s) {
  s.Field("sceneName", &UpdateTip_Control::sceneName);
  s.Handler("CloseWin", &UpdateTip_Control::CloseWin);
  s.Handler("UpateLink_Click", &UpdateTip_Control::UpateLink_Click);
}

void UpdateTip_Control::Start() {
  Engine& engine = GetEngine();
  engine.Sound().Play(engine.Assets().LoadClip("Sounds/NeedToHelp"), {audio::Bus::Voice});
}

void UpdateTip_Control::UpateLink_Click() {
  GlobalVariable_Android::skipUpdateVersion = true;
  GetEngine().Platform().Open(std::string("market://details?id=") + kPackageId);
}

void UpdateTip_Control::CloseWin() {
  // Set before leaving: sceneName is "Home" unless authored otherwise, and Home's version check
  // would lead straight back to this tip.
  GlobalVariable_Android::skipUpdateVersion = true;
  GameUtility::GoToSceneName(GetEngine(), sceneName);
}

void UpdateTip_Control::GoToSceneName_NotAddSuffix(Engine& engine, const std::string& name) {
  GameUtility::GoToSceneName_NotAddSuffix(engine, name, true);
}

void UpdateTip_Control::GoToSceneName_NotAddSuffix(Engine& engine, const std::string& name, bool needFadeIn) {
  GameUtility::GoToSceneName_NotAddSuffix(engine, name, needFadeIn);
}

}  // namespace wg::home
