/*
 * Builds the level map once its package has loaded, then handles taps on the stops. Awake
 * subscribes to the loader; InitData creates the map tree, finds the stops and the car, and passes
 * saved progress to the locks, the car and the trophies. Preferences hold the highest open level
 * and a flag that asks for a drive to a newly won stop; the drive clears that flag on arrival. A
 * tap runs through LevelClick and GoToLevel, which leaves the chosen number in a global for the
 * route to read.
 */
#include "maths/map/math_map.h"

#include <algorithm>

#include "content/net_asset.h"
#include "core/game_manager.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/back_button.h"
#include "core/kit/drag_and_snap.h"
#include "core/kit/guide_hand.h"
#include "core/kit/routes.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "engine/ui/scroll_pane.h"

namespace wg::maths {
using core::GameUtility;
using core::GlobalVariable;
using core::Routes;

namespace {
constexpr float kCarBehindStop = 120;  // design pixels the car stands back from its stop
constexpr float kFirstDriveSeconds = 0.8f;
constexpr float kDriveSeconds = 0.6f;
constexpr float kTrophyGap = 130;  // design pixels between trophies on the shelf
constexpr float kStopStep = 200;   // design pixels between stops, also the scroll step
constexpr float kScrollStart = 200;
constexpr int kScrollFromLevel = 3;  // the first three stops are in view at the start
constexpr float kStopBounce = 1.5f;  // a tapped stop swells to this and back, open or not
constexpr float kStopBounceSeconds = 0.3f;
}  // namespace

void LearnMath1_MapControl::Describe(Schema<LearnMath1_MapControl>& s) {
  s.Field("pane", &LearnMath1_MapControl::pane);
  s.Field("canLevelBtn", &LearnMath1_MapControl::canLevelBtn);
  s.Handler("LoadedNetDataComplete", &LearnMath1_MapControl::LoadedNetDataComplete);
  s.Handler("LevelClick", &LearnMath1_MapControl::LevelClick);
  s.Handler("GoToHome", &LearnMath1_MapControl::GoToHome);
}

void LearnMath1_MapControl::Awake() {
  auto* loader = GetScene().FindComponent<content::LoadNetAsset_GetBundleForZip>();
  if (!loader) {
    log::Warn("not found loadNetAsset");
    return;
  }
  loader_ = Ref<content::LoadNetAsset_GetBundleForZip>(loader);
  // Building waits for this event because InitData instantiates the map picture, which comes with
  // the package the loader fetches.
  loader->OnNetLoadComplete.event.Add([this] { LoadedNetDataComplete(); }, this);
}

void LearnMath1_MapControl::LoadedNetDataComplete() {
  log::Trace("LoadedNetDataComplete");
  InitData();
}

// Gives null until InitData has set buttonsRoot, and for a number that has no matching "k" child,
// so callers outside the checked range must test the result.
Object* LearnMath1_MapControl::Stop(int n) const {
  return buttonsRoot ? buttonsRoot->Find("k" + std::to_string(n)) : nullptr;
}

// The stop's position is relative to buttonsRoot, so both x values are added before stepping back.
// With buttonsRoot at x 100 and the stop at 500 the car goes to 100 + 500 - 120 = 480.
glm::vec2 LearnMath1_MapControl::CarPlace(int n) const {
  Object* stop = Stop(n);
  if (!stop || !buttonsRoot) return {0, 0};
  // The car keeps to its road: only the stop's x counts.
  float x = buttonsRoot->LocalPosition().x + stop->LocalPosition().x - kCarBehindStop;
  return {x, car_ ? car_->LocalPosition().y : 0.0f};
}

bool LearnMath1_MapControl::IsOpen(int level) const {
  storage::Preferences& prefs = const_cast<LearnMath1_MapControl*>(this)->GetEngine().Prefs();
  // The finish flag opens every level. Otherwise saved progress decides, and its default of 1
  // keeps the first level open when nothing has been saved.
  return prefs.GetInt(GlobalVariable::LevelUpFinish_flag, 0) == 1 ||
         prefs.GetInt(GlobalVariable::prex_SaveLearnMath1_flag, 1) >= level;
}

void LearnMath1_MapControl::InitData() {
  Scene& scene = GetScene();
  // Set before anything else, since the stop check, the clamp of the progress and the lock loop
  // below all use this count.
  GlobalVariable::max_LearnMath1_Level = Routes::LearnMath1_LevelCount(GetEngine());
  if (Object* back = scene.Find("BtnBack")) AddReplaceBtnBlack(*back, nullptr);
  Object* content = pane ? pane->Find("Content") : nullptr;
  Object* map = content ? scene.Instantiate("LearnMath1_Map", content) : nullptr;
  if (!map) {
    log::Error("the map picture is not in the package");
    return;
  }
  sceneObjectRoot = Ref<Object>(map);
  map->SetLocalPosition({0, 0});
  Object* end = map->Find("EndPoint");
  auto* scroll = pane->Get<ScrollPane>();
  // The length is taken as a distance, so an end point at x -3000 or 3000 gives the same 3000 to
  // scroll through.
  if (end && scroll) scroll->contentLength = std::abs(end->LocalPosition().x);
  if (Object* bubble = map->Find("paopao1 (2)")) bubble->SetActive(false);
  buttonsRoot = Ref<Object>(map->Find("ProcessBar"));
  car_ = Ref<Object>(map->Find("car"));
  // Every stop is checked here once; ShowLocks relies on it and uses Stop(n) without a null test.
  for (int n = 1; n <= GlobalVariable::max_LearnMath1_Level; ++n)
    if (!Stop(n)) {
      log::Error("the map lacks stop k" + std::to_string(n));
      return;
    }
  if (!car_) {
    log::Error("the map lacks its car");
    return;
  }

  storage::Preferences& prefs = GetEngine().Prefs();
  // Saved progress beyond the last level, or below 1, is brought into range so that the car and
  // the pulse get a stop that exists.
  int process = std::clamp(prefs.GetInt(GlobalVariable::prex_SaveLearnMath1_flag, 1), 1,
                           GlobalVariable::max_LearnMath1_Level);
  int flag = prefs.GetInt(GlobalVariable::carMoveLearnMath1_flag, 0);
  ShowLocks(process);
  PlaceCar(process, flag);
  MakeTrophies();
}

void LearnMath1_MapControl::ShowLocks(int process) {
  bool all = GetEngine().Prefs().GetInt(GlobalVariable::LevelUpFinish_flag, 0) == 1;
  // With progress 4, stops 1 to 4 lose their lock and 5 onwards show it; the finish flag hides
  // them all.
  for (int n = 1; n <= GlobalVariable::max_LearnMath1_Level; ++n)
    if (Object* lock = Stop(n)->Find("Lock")) lock->SetActive(!all && n > process);
}

void LearnMath1_MapControl::PlaceCar(int process, int flag) {
  Engine& engine = GetEngine();
  Object& car = *car_;
  Ref<LearnMath1_MapControl> self(this);
  // Runs when a drive ends, perhaps after the component has gone, hence the Ref and its test.
  // Clearing the flag keeps the next visit from repeating the drive.
  auto arrive = [self](int n, bool scroll) {
    if (!self) return;
    self->Wheels(false);
    self->PulseStop(n);
    self->GetEngine().Prefs().SetInt(GlobalVariable::carMoveLearnMath1_flag, 0);
    if (scroll) self->GetEngine().StartRoutine(*self, self->PanelMove(n, 0.2f));
  };
  // There is no stop before the first, so the car drives in from where the picture has it,
  // whatever the flag says.
  if (process == 1) {
    log::Trace("car1");
    Wheels(true);
    engine.Tweening().MoveLocal(car, CarPlace(1), kFirstDriveSeconds).Ease(Ease::Linear).OnComplete([arrive] {
      arrive(1, false);
    });
  } else if (flag == 1) {
    log::Trace("car2:" + std::to_string(process));
    // Progress is at least 2 here, so the previous stop exists. Car and scroll both begin there,
    // and the scroll follows to the new stop after arrival.
    car.SetLocalPosition(CarPlace(process - 1));
    engine.StartRoutine(*this, PanelMove(process - 1, 0));
    Wheels(true);
    engine.Tweening()
        .MoveLocal(car, CarPlace(process), kDriveSeconds)
        .Ease(Ease::Linear)
        .Delay(0.2f)
        .OnComplete([arrive, process] { arrive(process, true); });
  } else {
    log::Trace("car3");
    car.SetLocalPosition(CarPlace(process));
    PulseStop(process);
    engine.StartRoutine(*this, PanelMove(process, 0));
  }
}

// The pulse loops without end; LevelClick ends it by killing the tweens on the tapped stop.
void LearnMath1_MapControl::PulseStop(int n) {
  if (Object* stop = Stop(n))
    GetEngine()
        .Tweening()
        .Scale(*stop, 1.1f, 0.4f)
        .Loops(-1, LoopType::Yoyo)
        .Delay(0.2f)
        .Id("levelBtn_Scale");
}

void LearnMath1_MapControl::Wheels(bool turning) {
  Object* wheels = car_ ? car_->Find("Wheels") : nullptr;
  if (!wheels) return;
  for (const auto& w : wheels->Children())
    if (auto* wheel = w->Get<core::Wheel_Control>()) {
      if (turning) {
        wheel->maxSpeed = 11, wheel->minSpeed = 8;
        wheel->WheelRightRotate();
      } else {
        wheel->WheelStopRotate();
      }
    }
}

void LearnMath1_MapControl::MakeTrophies() {
  Object* trophy = sceneObjectRoot ? sceneObjectRoot->Find("Trophy") : nullptr;
  if (!trophy) return;
  // The original serves as a hidden pattern, which is why the copies are switched on one by one
  // below.
  trophy->SetActive(false);
  int count = std::min(core::GameManager::Of(GetEngine()).GetTrophyCount(), kMaxTrophies);
  if (Object* shelf = sceneObjectRoot->Find("Shelf")) shelf->SetActive(count > 0);
  glm::vec2 at = trophy->LocalPosition();
  for (int i = 0; i < count; ++i) {
    Object* copy = GetScene().Copy(*trophy, sceneObjectRoot.Get());
    if (!copy) continue;
    copy->SetName("trophyOne" + std::to_string(i + 1));
    // The first copy takes the pattern's own place and the third stands 260 pixels to its right.
    copy->SetLocalPosition(at + glm::vec2{kTrophyGap * i, 0});
    copy->SetActive(true);
  }
}

void LearnMath1_MapControl::LevelClick(const std::string& levelText) {
  int level = 0;
  try {
    // Text without a number, or with one too large for an int, throws and leaves level at 0; the
    // stop lookup then decides whether the tap counts.
    level = std::stoi(levelText);
  } catch (const std::exception&) {
  }
  Object* stop = Stop(level);
  if (!canLevelBtn || !stop) return;
  // Blocks further taps while a level is starting, so that two GoToLevel routines cannot overlap.
  canLevelBtn = false;
  Engine& engine = GetEngine();
  core::PlayEffect(engine, "EffectSounds/btnClick");
  // A running pulse would fight the bounce over the same scale and may have stopped it partway, so
  // it is killed and the scale reset first.
  engine.Tweening().KillTarget(*stop);
  stop->SetLocalScale(1.0f);
  engine.Tweening().Scale(*stop, kStopBounce, kStopBounceSeconds).Loops(2, LoopType::Yoyo);
  if (IsOpen(level)) {
    engine.StartRoutine(*this, GoToLevel(0.5f, level));
    return;
  }
  // A stop that is not open yet is no mistake: the click and the bounce are all.
  canLevelBtn = true;
}

Routine LearnMath1_MapControl::GoToLevel(float waitTime, int levelId) {
  Engine& engine = GetEngine();
  if (GlobalVariable::CheckTimeUpForEyeMode(engine, GetScene().Name(), true)) co_return;
  // GoTo_LearnMath1_Level is static and takes no level, so it reads the number from this global
  // after the wait.
  GlobalVariable::current_LearnMath1_Level = levelId;
  co_await Seconds(waitTime);
  GoTo_LearnMath1_Level(engine);
}

void LearnMath1_MapControl::GoTo_LearnMath1_Level(Engine& engine) {
  Routes::Go(engine, Routes::LearnMath1_Level(engine, GlobalVariable::current_LearnMath1_Level));
}

void LearnMath1_MapControl::GoToHome() {
  GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), "EarlyEdu_Home", true);
}

Object* LearnMath1_MapControl::AddReplaceBtnBlack(Object& backBtn, Object* mainView) {
  return core::AddReplaceBtnBlack(backBtn, mainView, [this] { GoToHome(); });
}

Routine LearnMath1_MapControl::PanelMove(int playLevel_Process, float time) {
  co_await Seconds(time);
  auto* scroll = pane ? pane->Get<ScrollPane>() : nullptr;
  // The scroll stays put up to level 3. Level 4 scrolls to 1 * 200 + 200 = 400 and level 5 to 600.
  if (!scroll || playLevel_Process <= kScrollFromLevel) co_return;
  scroll->ScrollTo(float(playLevel_Process - kScrollFromLevel) * kStopStep + kScrollStart);
}

}  // namespace wg::maths
