/*
 * Plays three counting levels in which the child drags pieces onto dark silhouettes, in two rounds
 * from one upward and three that count on from animals already in place. Game_Process makes one
 * silhouette and its piece at a time through CreateItem, then waits on canGoToNextRound, which
 * Dropped sets when the piece lands. needCreateAnimal counts the pieces handed out, clickCount the
 * number last reached, and currentGameRound selects the animal and the places. Level 3 collects
 * each round in its own sand model, the others in one shared container that is emptied between
 * rounds.
 */
#include "maths/levels/drag_levels.h"

#include <algorithm>
#include <random>

#include "core/kit/drag_and_snap.h"
#include "core/kit/guide_hand.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/time/tween.h"
#include "maths/level/level_loader.h"
#include "maths/level/level_scene.h"

namespace wg::maths {

namespace {
// One level's five rounds. Level 6, for example, fills 10 and then 15 places from nothing, and
// then three times starts with 10 animals and lets the child add the 11th to the 15th.
struct DragPlan {
  int level;
  int full[2];     // the targets of the two full rounds
  int inPlace;     // what the counting-on rounds start with
  int countingOn;  // and where they end
};
constexpr DragPlan kPlans[] = {{3, {10, 10}, 5, 10}, {6, {10, 15}, 10, 15}, {9, {15, 20}, 15, 20}};
constexpr int kFullRounds = 2;
constexpr int kCountingOnRounds = 3;
constexpr float kRoundWait = 1;
constexpr float kHintAfterReady = 0.5f;
// PlaceCopy uses the colour part alone; the opacity starts at 0 there and is faded in.
constexpr glm::vec4 kShadow{0.08f, 0.08f, 0.1f, 1};

// A level without an entry gets the plan of level 3.
const DragPlan& PlanOf(int level) {
  for (const DragPlan& p : kPlans)
    if (p.level == level) return p;
  return kPlans[0];
}
}  // namespace

void DragLevelLogic::Awake() {
  scene_ = GetScene().FindComponent<LearnMath1_NetSceneControl>();
  spawn_ = GetScene().FindComponent<SpawnGameObjects_CountClick>();
  if (!scene_ || !spawn_) return;
  scene_->OnSceceInitObjects_Finish.Add([this](Object&) { SceceInitObjects_Finish(); }, this);
}

// The root's name tells whether this level is the one just placed; for another level the call ends
// here. Missing parts are gathered in broken_, and the routine starts when there are none.
void DragLevelLogic::SceceInitObjects_Finish() {
  Object* root = spawn_ ? spawn_->dataSceneRoot.Get() : nullptr;
  if (!root || root->Name() != "LearnMath1_L" + std::to_string(level_)) return;
  log::Trace("SceceInitObjects_Finish");
  helper_ = GetScene().FindComponent<core::Learn_GuiderHelper>();
  dataSceneRoot = root;
  Engine& engine = GetEngine();
  animalNames = spawn_->animalNames;
  std::shuffle(animalNames.begin(), animalNames.end(), engine.Random());
  // Every part the five rounds use must be there; without one the level stays still and the way back stays.
  std::vector<std::string> needed = {"Drag_AnimalPos"};
  if (level_ == 3) {
    sandModels = spawn_->sandModels;
    std::shuffle(sandModels.begin(), sandModels.end(), engine.Random());
    needed.push_back("bg1");
    // Game_Process indexes this list with the round number minus one and no bounds test, so the
    // five rounds need five models.
    if (sandModels.size() < 5) broken_ = true;
    for (const std::string& m : sandModels) needed.push_back(m + "/AnimalPos");
  } else {
    needed.insert(needed.end(), {"PlaceWheels", "Wheel"});
    for (int r = 1; r <= 5; ++r) needed.push_back("AnimalPos" + std::to_string(r));
  }
  if (animalNames.size() < 5) broken_ = true;
  for (const std::string& n : animalNames) needed.push_back(n);
  // Goes through the whole list in spite of a fault, so the log names each missing part in one
  // run.
  for (const std::string& name : needed)
    if (!root->Find(name)) {
      log::Error("level " + std::to_string(level_) + " has no " + name);
      broken_ = true;
    }
  if (broken_) {
    log::Error("level " + std::to_string(level_) + " cannot be played");
    return;
  }
  dragPos_ = root->Find("Drag_AnimalPos");
  if (level_ == 3) {
    if (auto* bg = root->Find("bg1")->Get<Sprite>()) bg->SetColor({0.57f, 0.83f, 0.82f, 1});
  } else {
    current_Wheels = root->Find("PlaceWheels");
    dragPos_->SetPosition(dragPos_->Position() + glm::vec2{0, 0.3f});
  }
  engine.StartRoutine(*this, Game_Process());
}

// The places of the current round. They follow currentGameRound, or in level 3 current_sandModel,
// so those must be set before a round is built.
Object* DragLevelLogic::PositionSet() {
  if (level_ == 3) return current_sandModel ? current_sandModel->Find("AnimalPos") : nullptr;
  return dataSceneRoot->Find("AnimalPos" + std::to_string(scene_->currentGameRound));
}

// Finished pieces and silhouettes hang here, so they fade or shrink away together when the round
// is cleared.
Object* DragLevelLogic::Container() {
  return level_ == 3 ? current_sandModel.Get() : current_Wheels.Get();
}

// Level 6 draws its last round a little smaller; level 9 takes the scale of the round's places.
float DragLevelLogic::PlacedScale() {
  if (level_ == 6 && scene_->currentGameRound == 5) return 0.8f;
  if (level_ == 9)
    if (Object* set = PositionSet()) return set->LocalScale().x;
  return 1;
}

// Gathers what a round needs and checks that it has enough places. It also sets
// current_animal_template, which CreateDragAnimalOne and the spoken question rely on, so it has to
// run before them. The animal follows the round: round 1 takes the first of the shuffled names.
std::optional<DragLevelLogic::RoundParts> DragLevelLogic::Round(int places) {
  int round = scene_->currentGameRound;
  Object* animal = dataSceneRoot->Find(animalNames[size_t(round - 1) % animalNames.size()]);
  current_animal_template = animal;
  Object* set = PositionSet();
  Object* container = Container();
  if (!animal || !set || !container || int(set->ChildCount()) < places) {
    log::Error("level " + std::to_string(level_) + " has too few places for " + std::to_string(places));
    return std::nullopt;
  }
  return RoundParts{animal, set, container};
}

// Puts a copy on a marker, invisible at first and faded in after 1 second. The copy cannot be
// touched. k counts from 0 while names count from 1, so k 0 gives the animal's name followed by 1.
// Returns null when the copy fails.
Object* DragLevelLogic::PlaceCopy(Object& animal, Object& container, Object& marker, int k, glm::vec3 color) {
  Object* copy = GetScene().Copy(animal, &container);
  if (!copy) return nullptr;
  copy->SetName(animal.Name() + std::to_string(k + 1));
  copy->SetPosition(marker.Position());
  copy->SetActive(true);
  copy->SetLocalScale(PlacedScale());
  if (auto* item = copy->Get<TouchItem>()) item->SetEnabled(false);
  if (auto* sprite = copy->Get<Sprite>()) sprite->SetColor({color.r, color.g, color.b, 0});
  GetEngine().Tweening().Fade(*copy, 1, 0.5f).Delay(1);
  return copy;
}

// Hands out the next piece: raises the count, puts a silhouette on that place and creates the
// piece that belongs on it. In a round that starts with 5 in place the count goes to 6 and the
// place with index 5 is used. False ends the level's routine.
bool DragLevelLogic::CreateItem() {
  needCreateAnimal += 1;
  log::Trace("needCreateAnimal: " + std::to_string(needCreateAnimal));
  std::optional<RoundParts> parts = Round(needCreateAnimal);
  if (!parts) return false;
  for (const auto& marker : parts->set->Children()) marker->SetActive(false);
  int k = needCreateAnimal - 1;
  Object* silhouette =
      PlaceCopy(*parts->animal, *parts->container, *parts->set->Child(size_t(k)), k, glm::vec3(kShadow));
  if (!silhouette) return false;
  // The silhouette is a place, not a piece: it takes drops but never a finger.
  if (auto* drag = silhouette->Get<core::DragObjectBase>()) drag->SetEnabled(false);
  // The silhouette needs a collider to be found as the drop target, so one is added if the
  // template has none.
  if (!silhouette->Get<Collider>()) silhouette->Add<Collider>();
  if (auto* sprite = silhouette->Get<Sprite>()) sprite->silhouette = true;
  CreateDragAnimalOne(dragPos_->Position() + glm::vec2{level_ == 3 ? -3.66f : 0, 0}, *silhouette);
  // Closes the gate until Dropped opens it, so Game_Process hands out one piece at a time.
  canGoToNextRound = false;
  return true;
}

// Fills the first needNotBlackAnimal places with animals in full colour and hides the markers. The
// remaining places are left for CreateItem.
bool DragLevelLogic::Init_GameRound2() {
  std::optional<RoundParts> parts = Round(needNotBlackAnimal);
  if (!parts) return false;
  for (int k = 0; k < int(parts->set->ChildCount()); ++k) {
    Object* marker = parts->set->Child(size_t(k));
    marker->SetActive(false);
    if (k < needNotBlackAnimal) PlaceCopy(*parts->animal, *parts->container, *marker, k, {1, 1, 1});
  }
  return true;
}

// Builds the piece to drag and ties it to its silhouette. Level 3 drags a copy of the animal
// itself; the other levels copy "Wheel" and give it the animal's picture. It needs
// current_animal_template from Round.
void DragLevelLogic::CreateDragAnimalOne(glm::vec2 pos, Object& targetObject) {
  Engine& engine = GetEngine();
  Object* source = level_ == 3 ? current_animal_template.Get() : dataSceneRoot->Find("Wheel");
  Object* piece = source ? GetScene().Copy(*source, dataSceneRoot.Get()) : nullptr;
  if (!piece) return;
  piece->SetPosition(pos);
  piece->SetActive(true);
  piece->SetLocalScale(1.0f);
  if (level_ != 3)
    if (auto* sprite = piece->Get<Sprite>())
      if (auto* look = current_animal_template->Get<Sprite>()) {
        sprite->SetPicture(look->picture);
        // The size goes with the picture, or the animal would be drawn in the proportions of the
        // wheel.
        sprite->size = look->size;
      }
  piece->SetName("select_" + targetObject.Name());
  auto* drag = piece->Get<core::DragObjectBase>();
  if (!drag || !piece->Get<TouchItem>()) {
    log::Error("the drag template has no DragObjectBase and TouchItem");
    return;
  }
  drag->InitData(*piece, targetObject, pos.x, pos.y, 0, 1, 1, 1);
  if (!piece->Get<Collider>()) piece->Add<Collider>();
  // The piece is matched to its place by name, and PlaceCopy numbers the names, so it fits this
  // silhouette and not another of the same animal.
  drag->matchName = targetObject.Name();
  Ref<Object> silhouette(&targetObject);
  // Prepares the guide hand for this piece and its place. The hint is for beginners: it comes in
  // the first round while fewer than four pieces are placed, so for pieces one to four.
  drag->OnBegin.Add(
      [this, silhouette](Object& p) {
        GetEngine().Time().Cancel(*this, "FirstShowHelp");
        if (helper_) helper_->ChildTouched();
        scene_->Show_RabbtitNormal();
        if (helper_ && silhouette) helper_->InitData(p, *silhouette);
        if (scene_->currentGameRound <= 1 && scene_->clickCount < 4) {
          Ref<DragLevelLogic> self(this);
          // Cancelled by name in OnDown, so a child who takes the piece within half a second sees
          // no hint.
          GetEngine().Time().Invoke(*this, "FirstShowHelp", kHintAfterReady, [self] {
            if (self && self->helper_) self->helper_->Show();
          });
        }
      },
      this);
  drag->OnDown.Add(
      [this](Object& p) {
        GetEngine().Time().Cancel(*this, "FirstShowHelp");
        if (helper_) helper_->ChildTouched();
        p.SetLocalScale(1.02f);
        if (level_ == 3)
          spawn_->PlayLevelEffect("L3_Cab", 0.5f);
        else
          spawn_->PlayLevelEffect("L5_Click");
      },
      this);
  drag->OnMoveInitPos.Add(
      [this](Object&) {
        if (helper_) helper_->PieceBack();
      },
      this);
  drag->OnEnd.Add(
      [this, silhouette](Object& p) {
        if (silhouette) Dropped(p, *silhouette);
      },
      this);
  // The piece rises into place from below as it becomes ready.
  piece->SetPosition(pos - glm::vec2{0, 3});
  engine.Tweening().Move(*piece, pos, 0.5f).Delay(1);
  if (level_ != 3) {
    Ref<DragLevelLogic> self(this);
    // Timed to the moment the piece starts to rise.
    engine.Time().Invoke(*this, "EntrySound", 1, [self] {
      if (self) self->spawn_->PlayLevelEffect("L3_Cab", 0.4f);
    });
  }
}

// Counts the piece, puts it in the silhouette's stead and lets Game_Process go on. The count goes
// up before it is shown, so the first piece shows 1; in a counting-on round that began with 10 it
// shows 11.
void DragLevelLogic::Dropped(Object& piece, Object& silhouette) {
  log::Trace("xxx");
  scene_->Show_RabbtitHappy();
  if (level_ != 3)
    if (auto* sprite = piece.Get<Sprite>()) sprite->SetOrder(50);
  if (helper_) helper_->ChildTouched();
  if (level_ == 3)
    spawn_->PlayLevelEffect(scene_->currentGameRound % 2 == 1 ? "L3_EF1" : "L3_EF2", 0.2f);
  else
    spawn_->PlayLevelEffect("ef_LearnMath1_Place");
  scene_->clickCount += 1;
  scene_->ShowNumAction(std::to_string(scene_->clickCount));
  piece.SetLocalScale(PlacedScale());
  // Hidden and not destroyed, so it stays a child of the container and goes when that is cleared.
  silhouette.SetActive(false);
  // Without a collider the placed piece can no longer be picked up.
  if (auto* collider = piece.Get<Collider>()) collider->SetEnabled(false);
  // The piece was made under the scene root; moved here, it is cleared away with the rest of the
  // round.
  if (Object* container = Container()) piece.SetParent(container);
  canGoToNextRound = true;
}

void DragLevelLogic::CleanWheels() {
  if (!current_Wheels) return;
  for (const auto& child : current_Wheels->Children()) {
    GetEngine().Tweening().Fade(*child, 0, 0.3f).Ease(Ease::Linear);
    // Comes after the 0.3 second fade. The pause of at least 0.5 seconds in Game_Process outlasts
    // it, so the next round does not count old children.
    child->Destroy(0.4f);
  }
}

void DragLevelLogic::Show_SandModel() {
  Object* model = current_sandModel.Get();
  if (!model) return;
  // Starts at nothing and grows to full size in 0.5 seconds after a delay of 0.2.
  model->SetLocalScale(0.0f);
  model->SetActive(true);
  GetEngine().Tweening().Scale(*model, 1.0f, 0.5f).Ease(Ease::Linear).Delay(0.2f);
  spawn_->PlayLevelEffect("L3_SpaceShip", 0.2f);
}

void DragLevelLogic::Miss_SandModel() {
  Object* model = current_sandModel.Get();
  scene_->ShowNumAction("");
  if (!model) return;
  // The old model is held on its own, because current_sandModel may already point to the next one:
  // shrinking and removal take 0.6 seconds, the round's pause 0.5.
  Ref<Object> gone(model);
  GetEngine().Tweening().Scale(*model, 0.0f, 0.3f).Ease(Ease::Linear).Delay(0.2f).OnComplete([gone] {
    if (gone) gone->Destroy(0.1f);
  });
}

// Plays the five rounds in order. A failed CreateItem or Init_GameRound2 ends the routine, and
// then neither progress is saved nor the map opened.
Routine DragLevelLogic::Game_Process() {
  const DragPlan& plan = PlanOf(level_);
  scene_->gameRoundCount = plan.full[0];
  co_await Seconds(0);
  if (level_ == 6) spawn_->PlayGameFirstSound("OneKey", false);
  if (level_ == 3) {
    spawn_->PlayGameFirstSound("", false);
    co_await Seconds(0.2f);
  }
  for (int r = 0; r < kFullRounds; ++r) {
    if (level_ == 9) scene_->Show_RabbtitNormal();
    scene_->ShowNumAction("");
    scene_->gameRoundCount = plan.full[r];
    if (level_ == 3)
      current_sandModel = dataSceneRoot->Find(sandModels[size_t(scene_->currentGameRound - 1)]);
    if (!CreateItem()) co_return;
    if (level_ == 9) spawn_->PlayGameFirstSound(current_animal_template->Name(), false);
    if (level_ == 3) Show_SandModel();
    // One piece was made above, so a target of 10 makes nine more here, each after the one before
    // has landed. The wait behind the loop is for the tenth.
    while (needCreateAnimal < scene_->gameRoundCount) {
      co_await Until([this] { return canGoToNextRound; });
      if (!CreateItem()) co_return;
    }
    co_await Until([this] { return canGoToNextRound; });
    scene_->ShowFinishStar(scene_->currentGameRound, true);
    co_await Seconds(kRoundWait);
    log::Trace(level_ == 9 && r == 1   ? "Game End G1-20 "
               : level_ == 3 || r == 0 ? "Game End G1-10 "
                                       : "Game End G1-15 ");
    if (level_ == 3)
      Miss_SandModel();
    else
      CleanWheels();
    // CreateItem raises this before use, so 0 makes the next round begin with place 1.
    needCreateAnimal = 0;
    scene_->clickCount = 0;
    scene_->currentGameRound += 1;
    co_await Seconds(0.5f);
    scene_->InitNextFinishStar(scene_->currentGameRound);
    scene_->ShowNumAction("");
  }
  for (int pass = 0; pass < kCountingOnRounds; ++pass) {
    log::Trace("Game Begin G" + std::to_string(plan.inPlace + 1) + "-" + std::to_string(plan.countingOn) +
               " ");
    if (level_ == 9) scene_->Show_RabbtitNormal();
    // The three counters start at the number in place: CreateItem goes on with the next place, and
    // Dropped with the next spoken number.
    needCreateAnimal = plan.inPlace;
    needNotBlackAnimal = plan.inPlace;
    scene_->gameRoundCount = plan.countingOn;
    scene_->clickCount = plan.inPlace;
    scene_->ShowNumAction("");
    if (level_ == 3)
      current_sandModel = dataSceneRoot->Find(sandModels[size_t(scene_->currentGameRound - 1)]);
    if (!Init_GameRound2()) co_return;
    co_await Seconds(kRoundWait);
    if (level_ == 3) {
      Show_SandModel();
      co_await Seconds(1);
    }
    if (level_ == 9) {
      float voice = spawn_->PlayGameFirstSound(current_animal_template->Name(), false);
      co_await Seconds(voice);
    }
    // Counting aloud what is already there, each one pulsing as it is said.
    Object* container = Container();
    // In level 3 the container is the sand model, whose first child is skipped as not part of the
    // count. Starting at j 1, the number said is j + 1 - 1, so the count still begins with one.
    size_t first = level_ == 3 ? 1 : 0;
    // Runs before CreateItem, so the container holds the animals already in place and no
    // silhouette yet.
    for (size_t j = first; container && j < container->ChildCount(); ++j) {
      Ref<Object> item(container->Child(j));
      float spoken = scene_->ShowNumAction(std::to_string(j + 1 - first));
      if (item) {
        // Level 9 places its animals at the scale of the round's places, so the pulse is taken
        // relative to that; elsewhere it goes to a fixed 1.2.
        float to = level_ == 9 ? 1.2f * item->LocalScale().x : 1.2f;
        // Two passes of half the spoken time bring the animal back to its size just as the number
        // ends; with 0.8 seconds of speech each pass takes 0.4.
        GetEngine().Tweening().Scale(*item, to, spoken / 2).Loops(2, LoopType::Yoyo);
      }
      float wait = spoken + 0.2f;
      co_await Seconds(wait);
    }
    if (!CreateItem()) co_return;
    while (needCreateAnimal < scene_->gameRoundCount) {
      co_await Until([this] { return canGoToNextRound; });
      if (!CreateItem()) co_return;
    }
    co_await Until([this] { return canGoToNextRound; });
    scene_->ShowFinishStar(scene_->currentGameRound, true);
    co_await Seconds(kRoundWait);
    // The last round's picture and number stay until the map opens.
    if (pass < kCountingOnRounds - 1) {
      if (level_ == 3)
        Miss_SandModel();
      else
        CleanWheels();
      scene_->ShowNumAction("");
    }
    log::Trace("Game End G" + std::to_string(plan.inPlace + 1) + "-" + std::to_string(plan.countingOn) + " ");
    scene_->currentGameRound += 1;
    float pause = level_ == 6 ? 1.0f : 0.5f;
    co_await Seconds(pause);
    scene_->InitNextFinishStar(scene_->currentGameRound);
  }
  co_await Seconds(0);
  // Saved before the map routine is started, and reached after the five rounds are complete.
  scene_->SaveLevelProcess();
  GetEngine().StartRoutine(*this, scene_->GoToMap());
}

}  // namespace wg::maths
