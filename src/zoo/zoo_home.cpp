/*
 * Runs the zoo map from the arrival of its package to the hop into a puzzle or back home. The
 * loader's completion event builds the view, the list draws a card for each category, and a tapped
 * card nods before it hands its category to GoToScene, which finds the route, disposes the map and
 * goes. The cards and the back button share `leaving`: it is set just before the map is disposed,
 * and nothing here clears it.
 */
#include <nlohmann/json.hpp>

#include "content/net_asset.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/back_button.h"
#include "core/kit/pane_arrows.h"
#include "core/kit/voices.h"
#include "core/sprite_tools.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_pane.h"
#include "zoo/zoo.h"

namespace wg::zoo {

using core::GameUtility;
using core::GlobalVariable;
using core::GlobalVariable_Flashcard;

namespace {
constexpr const char* kPageSound = "ZizizEZA_EffectSounds/Common/Letters_Page";
constexpr float kPageVolume = 0.2f;
constexpr float kPressedScale = 0.9f;  // of a voice bubble at the bottom of its nod
constexpr float kNodSeconds = 0.1f;
}  // namespace

std::optional<core::ContentRoute> ZooRoute(Engine& engine, const std::string& root, const std::string& key,
                                           const std::string& prevScene, const std::string& nextScene) {
  log::Trace("zoo route " + root + " " + key);
  std::string zip = key == "Farm" ? "AB_Zoo_P1_V1" : "AB_Zoo_P2_V1";
  return core::Routes::ZipEntry(engine, GlobalVariable_Flashcard::Zoo_scenes_data, root, key, "Zoo", zip,
                                prevScene, nextScene);
}

std::optional<std::string> AnimalOfActivity(Engine& engine, const std::string& scene) {
  // The ordered type keeps the file's order; plain nlohmann::json sorts its keys and could give
  // another first animal.
  std::optional<nlohmann::ordered_json> table =
      engine.Assets().LoadJson(GlobalVariable_Flashcard::Zoo_scenes_data);
  if (!table || !table->contains("Puzzle3") || !(*table)["Puzzle3"].is_object()) return std::nullopt;
  for (auto& [animal, entry] : (*table)["Puzzle3"].items())
    if (entry.is_object() && entry.value("scene", "") == scene) return animal;
  return std::nullopt;
}

// ---- Zoo_Home

void Zoo_Home::Describe(Schema<Zoo_Home>& s) {
  s.Field("mainView", &Zoo_Home::mainView);
  s.Field("list", &Zoo_Home::list);
  s.Field("cloudsRoot", &Zoo_Home::cloudsRoot);
  s.Field("Icon_Array", &Zoo_Home::Icon_Array);
  s.Field("cloudDrift", &Zoo_Home::cloudDrift);
  s.Field("cloudSeconds", &Zoo_Home::cloudSeconds);
  s.Field("moveCardOffset", &Zoo_Home::moveCardOffset);
  s.Handler("GoToHome", &Zoo_Home::GoToHome);
  s.Handler("LoadedNetDataComplete", &Zoo_Home::LoadedNetDataComplete);
}

void Zoo_Home::Awake() {
  auto* loader = GetScene().FindComponent<content::LoadNetAsset_GetBundleForZip>();
  if (!loader) {
    log::Warn("not found loadNetAsset");
    return;
  }
  loadNetAsset_ = loader;
  loader->OnNetLoadComplete.event.Add([this] { LoadedNetDataComplete(); }, this);
}

void Zoo_Home::Start() {
  // A new visit of the zoo starts every category with its silhouettes.
  GlobalVariable_Flashcard::finishPuzzle1 = false;
}

void Zoo_Home::LoadedNetDataComplete() {
  log::Trace("LoadedNetDataComplete");
  FGUI_DataInit();
}

void Zoo_Home::FGUI_DataInit() {
  Scene& scene = GetScene();
  if (!scene.HasTemplate("Zoo_Main")) {
    log::Warn("the zoo map is missing from its package");
    return;
  }
  Object* view = scene.Instantiate("Zoo_Main");
  if (!view) return;
  mainView = view;
  list = view->Find("list");
  cloudsRoot = view->Find("CloudsRoot");
  // Stays hidden until ProcessDispose brings it up to cover the map.
  if (Object* black = view->Find("BlackBg")) black->SetActive(false);
  if (Object* back = scene.Find("BtnBack")) AddReplaceBtnBlack(*back, *view);
  if (cloudsRoot) {
    glm::vec2 at = cloudsRoot->LocalPosition();
    // One slow pass without a loop: with the default 3 units over 480 s, clouds starting at x = 1
    // end at x = -2. Linear easing keeps the speed even throughout.
    GetEngine()
        .Tweening()
        .MoveLocal(*cloudsRoot, at - glm::vec2{cloudDrift, 0}, cloudSeconds)
        .Ease(Ease::Linear);
  }
  if (auto* pane = list ? list->Get<List>() : nullptr) {
    // Set before the count, so that any drawing the count sets off already finds the renderer.
    pane->itemRenderer = [this](int index, Object& item) { RenderListItem(index, item); };
    pane->SetCount(int(Icon_Array.size()));
    Object* left = view->Find("LeftBtn");
    Object* right = view->Find("RightBtn");
    if (left && right) {
      // A list that already has its arrows component keeps it, and the offset is in place before
      // the buttons are bound.
      auto* arrows = list->Get<core::PaneArrows>();
      if (!arrows) arrows = &list->Add<core::PaneArrows>();
      arrows->moveCardOffset = moveCardOffset;
      arrows->Bind(*left, *right);
    }
  } else {
    log::Warn("the zoo map has no list");
  }
  InitLanguageButtons();
}

// An item that already has its card component is only filled again, so drawing it for another
// index changes its category without adding a second component.
void Zoo_Home::RenderListItem(int index, Object& item) {
  if (index < 0 || index >= int(Icon_Array.size())) return;
  auto* button = item.Get<Zoo_HomeBtn>();
  if (!button) button = &item.Add<Zoo_HomeBtn>();
  button->InitData(Icon_Array[size_t(index)], *this);
}

void Zoo_Home::InitLanguageButtons() {
  auto* bar = GetScene().FindComponent<core::VoiceBar>();
  if (!bar) return;
  languageBar_ = bar;
  // A bubble is found by the name of its voice, the same name LanguageButton_OnClick later passes
  // to Choose. Voices without a bubble or a Button are skipped.
  for (const std::string& voice : bar->voices) {
    Object* bubble = bar->GetObject().Find(voice);
    auto* press = bubble ? bubble->Get<Button>() : nullptr;
    if (!press) continue;
    // The bubble's own nod and click are LanguageButton_OnClick's.
    press->sound.clear();
    press->pressScale = 1;
  }
  bar->onTap = [this](Object& bubble) { LanguageButton_OnClick(bubble); };
}

void Zoo_Home::LanguageButton_OnClick(Object& button) {
  Engine& engine = GetEngine();
  core::PlayButtonSound_PathVolume(engine, kPageSound, kPageVolume);
  Ref<Object> bubble = &button;
  Ref<core::VoiceBar> bar = languageBar_;
  // A tap during a nod would otherwise start from a half-shrunk bubble, and the yoyo would return
  // it to that size instead of to 1.
  engine.Tweening().KillTarget(button);
  button.SetLocalScale({1, 1});
  engine.Tweening()
      .Scale(button, kPressedScale, kNodSeconds)
      .Loops(2, LoopType::Yoyo)
      .OnComplete([bubble, bar] {
        if (bubble && bar) bar->Choose(bubble->Name());
      });
}

void Zoo_Home::GoToHome() {
  if (leaving) return;
  leaving = true;
  log::Trace("ok:BtnBack_Red");
  ProcessDispose();
  GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), "EarlyEdu_Home", true);
}

Object* Zoo_Home::AddReplaceBtnBlack(Object& backBtn, Object& mainView) {
  return core::AddReplaceBtnBlack(backBtn, &mainView, [this] { GoToHome(); });
}

// The route is looked up before anything is taken down, because ProcessDispose cannot be undone.
// For "Farm" it is the "Farm" entry under "Puzzle1", with "Zoo_Home" as the scene to come back to.
void Zoo_Home::GoToScene(const std::string& category) {
  if (leaving) return;
  Engine& engine = GetEngine();
  GlobalVariable_Flashcard::Zoo_puzzle1_type = category;
  std::optional<core::ContentRoute> route = ZooRoute(engine, "Puzzle1", category, "Zoo_Home", "Zoo_Puzzle1");
  if (!route) {
    // Nothing to open: the map stays up and the other cards stay tappable.
    log::Warn("no zoo route to Puzzle1 " + category);
    return;
  }
  leaving = true;
  ProcessDispose();
  // When the gate answers true the route is not taken; the map is already on its way out and
  // `leaving` stays set.
  if (GlobalVariable::CheckTimeUpForEyeMode(engine, GetScene().Name(), true)) return;
  core::Routes::Go(engine, *route);
}

// Clears the map in about a second either way: behind a fading black cover if the view has one,
// else by a delayed destroy.
void Zoo_Home::ProcessDispose() {
  if (loadNetAsset_) loadNetAsset_->GetObject().SetActive(false);
  if (!mainView) return;
  Object* black = mainView->Find("BlackBg");
  if (!black) black = mainView->FindDeep("BlackBg");
  if (!black) {
    mainView->Destroy(1);
    return;
  }
  black->SetActive(true);
  // The fade to 1 has to start from clear, or the cover would show at full strength at once.
  if (auto* rect = black->Get<Rect>()) rect->color.a = 0;
  // The callback holds only a reference to the view, not this component, so it does not rely on
  // the map's component still being alive when the fade ends.
  Ref<Object> view = mainView;
  GetEngine().Tweening().Fade(*black, 1, 1).OnComplete([view] {
    if (view) view->Destroy();
  });
}

// ---- Zoo_HomeBtn

void Zoo_HomeBtn::Describe(Schema<Zoo_HomeBtn>& s) {
  s.Field("iconName", &Zoo_HomeBtn::iconName);
  s.Handler("Click_Action", &Zoo_HomeBtn::Click_Action);
}

void Zoo_HomeBtn::InitData(const std::string& category, Zoo_Home& home) {
  iconName = category;
  gameContrl = &home;
  // Named after its category, so that the card can be told apart wherever the list has put it.
  GetObject().SetName(category);
  // Of the icon's children only the one named after the category stays visible: "Farm" shows
  // "FarmIcon" and hides the others. A category with no matching child shows none.
  if (Object* icon = GetObject().Find("Icon"))
    for (size_t i = 0; i < icon->ChildCount(); ++i) {
      Object& face = *icon->Child(i);
      face.SetActive(face.Name() == category + "Icon");
    }
}

void Zoo_HomeBtn::Click_Action() {
  log::Trace("Click_Action");
  // Taps before InitData has set the map, or after the map has begun to leave, are dropped.
  if (!gameContrl || gameContrl->leaving) return;
  // Copies for the callback, which may run after the card is gone. Two cards tapped within the
  // same 0.2 s both get this far; GoToScene tests `leaving` again, so the first to open a route
  // wins.
  Ref<Zoo_Home> home = gameContrl;
  std::string category = iconName;
  GetEngine().Sound().StopBus(audio::Bus::Voice);
  GetEngine().Tweening().KillTarget(GetObject());
  GetObject().SetLocalScale({1, 1});
  GetEngine()
      .Tweening()
      .Scale(GetObject(), 1.05f, 0.1f)
      .Loops(2, LoopType::Yoyo)
      .OnComplete([home, category] {
        if (home) home->GoToScene(category);
      });
}

}  // namespace wg::zoo
