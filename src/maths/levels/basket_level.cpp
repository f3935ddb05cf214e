/*
 * Plays one level as a coroutine that runs five rounds over a level tree placed by the scene
 * controller. Awake only subscribes to the controller's event; when that fires, the tree is
 * checked, the piece counts are shuffled and Game_Process starts. Each round copies a basket and
 * its pieces, then waits on canGoToNextRound, which the drop handler sets once the count is
 * reached. The round number and the running count live in the scene controller, so the coroutine,
 * the round setup and the drag handlers all read them there.
 */
#include "maths/levels/basket_level.h"

#include <algorithm>
#include <random>

#include "core/kit/drag_and_snap.h"
#include "core/kit/guide_hand.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/time/tween.h"
#include "maths/level/level_loader.h"
#include "maths/level/level_scene.h"

namespace wg::maths {

namespace {
constexpr float kSlide = 0.5f;
constexpr float kSlideAfter = 1;
// Equals the largest count in answer_Array. A larger count would also need more children under
// "Place", more "w" spots in the basket and more picture names.
constexpr int kSpots = 10;
}  // namespace

void LearnMath1_L5_Logic::Awake() {
  scene_ = GetScene().FindComponent<LearnMath1_NetSceneControl>();
  spawn_ = GetScene().FindComponent<SpawnGameObjects_CountClick>();
  if (!scene_ || !spawn_) return;
  scene_->OnSceceInitObjects_Finish.Add([this](Object&) { SceceInitObjects_Finish(); }, this);
}

void LearnMath1_L5_Logic::SceceInitObjects_Finish() {
  Object* root = spawn_ ? spawn_->dataSceneRoot.Get() : nullptr;
  // The event announces whichever level tree was placed, so the root's name decides whether this
  // component takes part.
  if (!root || root->Name() != "LearnMath1_L5") return;
  log::Trace("SceceInitObjects_Finish");
  helper_ = GetScene().FindComponent<core::Learn_GuiderHelper>();
  dataSceneRoot = root;
  // Every part the rounds use must be there; without one the level stays still and the way back stays.
  std::vector<std::string> needed = {"Place", "Bin_Pos1", "Bin_Pos2", "Rubbish", "Basket", "Basket/objects"};
  for (int i = 1; i <= kRounds; ++i) needed.push_back("Basket" + std::to_string(i));
  for (int i = 1; i <= kSpots; ++i) needed.push_back("Basket/objects/w" + std::to_string(i));
  animalNames = spawn_->animalNames;
  for (const std::string& n : animalNames) needed.push_back(n);
  bool complete = animalNames.size() >= size_t(kSpots);
  // Runs through the whole list instead of stopping at the first gap, so the log names each absent
  // part.
  for (const std::string& name : needed)
    if (!root->Find(name)) {
      log::Error("level 5 has no " + name);
      complete = false;
    }
  placeRoot = root->Find("Place");
  // The order of the two tests matters: placeRoot is null when "Place" is absent, and complete is
  // false then, so ChildCount is not reached.
  if (!complete || placeRoot->ChildCount() < size_t(kSpots)) {
    log::Error("level 5 cannot be played");
    return;
  }
  Engine& engine = GetEngine();
  for (int i = 1; i <= kRounds; ++i) basket_array.emplace_back(root->Find("Basket" + std::to_string(i)));
  std::shuffle(basket_array.begin(), basket_array.end(), engine.Random());
  basketPos1 = root->Find("Bin_Pos1")->Position();
  basketPos2 = root->Find("Bin_Pos2")->Position();
  current_animal_template = root->Find("Rubbish");
  std::shuffle(answer_Array.begin(), answer_Array.end(), engine.Random());
  engine.StartRoutine(*this, Game_Process());
}

void LearnMath1_L5_Logic::PlayBasketMoveSound() {
  spawn_->PlayLevelEffect("L5_Bin_Replace", 0.5f);
}

bool LearnMath1_L5_Logic::Create_GameRound() {
  Engine& engine = GetEngine();
  scene_->clickCount = 0;
  int round = scene_->currentGameRound;
  // The shuffled list is read from the front, so no count comes twice in a game. With 7, 4, 10, 5,
  // 9, 6, 8, round 1 asks for 7 pieces, round 5 for 9, and 6 and 8 go unused.
  current_need_bin = answer_Array[size_t(std::clamp(round - 1, 0, int(answer_Array.size()) - 1))];
  std::shuffle(animalNames.begin(), animalNames.end(), engine.Random());
  // Must be cleared before Game_Process waits on it; a value left true from the round before would
  // end this one at once.
  canGoToNextRound = false;
  Object* model = dataSceneRoot->Find("Basket");
  Object* basket = GetScene().Copy(*model, dataSceneRoot.Get());
  if (!basket) return false;
  basket->SetPosition(model->Position());
  basket->SetActive(true);
  basket->SetName("Game_Basket_" + std::to_string(round));
  current_basket = basket;
  for (int index = 0; index < current_need_bin; ++index) {
    Object* spot = placeRoot->Child(size_t(index));
    Object* picture = dataSceneRoot->Find(animalNames[size_t(index)]);
    if (spot && picture) CreateDragRubbishOne(spot->Position(), *basket, *picture);
  }
  // The slide and its sound share the same delay, so both start one second after the basket is
  // made.
  engine.Tweening().Move(*basket, basketPos1, kSlide).Ease(Ease::Linear).Delay(kSlideAfter);
  Ref<LearnMath1_L5_Logic> self(this);
  engine.Time().Invoke(*this, "PlayBasketMoveSound", kSlideAfter, [self] {
    if (self) self->PlayBasketMoveSound();
  });
  return true;
}

void LearnMath1_L5_Logic::CreateDragRubbishOne(glm::vec2 pos, Object& targetObject, Object& picture) {
  log::Trace(targetObject.Name());
  Object* piece = GetScene().Copy(*current_animal_template, dataSceneRoot.Get());
  if (!piece) return;
  piece->SetPosition(pos);
  piece->SetActive(true);
  piece->SetName("select_" + picture.Name());
  auto* drag = piece->Get<core::DragObjectBase>();
  if (!drag || !piece->Get<TouchItem>()) {
    log::Error("the rubbish template has no DragObjectBase and TouchItem");
    return;
  }
  drag->InitData(*piece, targetObject, pos.x, pos.y, 0, 1, 1, 1);
  auto* sprite = piece->Get<Sprite>();
  if (auto* look = picture.Get<Sprite>(); sprite && look) {
    sprite->SetPicture(look->picture);
    sprite->size = look->size;
    // The template's own alpha is kept as the target of the fade, because the next line sets the
    // colour fully transparent.
    float alpha = sprite->color.a;
    sprite->SetColor({sprite->color.r, sprite->color.g, sprite->color.b, 0});
    GetEngine().Tweening().Fade(*piece, alpha, 0.5f).Ease(Ease::Linear).Delay(0.5f);
  }
  if (!piece->Get<Collider>()) piece->Add<Collider>();
  drag->matchName = targetObject.Name();
  Ref<Object> basket(&targetObject);
  drag->OnBegin.Add(
      [this, basket](Object& p) {
        // Drops a tip still pending from an earlier grab. While fewer than two pieces are counted,
        // a new one is scheduled half a second after this drag begins.
        GetEngine().Time().Cancel(*this, "FirstShowHelp");
        if (helper_) helper_->ChildTouched();
        log::Trace("OnBegin");
        scene_->Show_RabbtitNormal();
        if (scene_->clickCount < 2 && helper_ && basket) {
          helper_->InitData(p, *basket);
          Ref<LearnMath1_L5_Logic> self(this);
          GetEngine().Time().Invoke(*this, "FirstShowHelp", 0.5f, [self] {
            if (self && self->helper_) self->helper_->Show();
          });
        }
      },
      this);
  drag->OnDown.Add(
      [this](Object& p) {
        if (scene_->clickCount <= 1) {
          GetEngine().Time().Cancel(*this, "FirstShowHelp");
          if (helper_) helper_->ChildTouched();
        }
        p.SetLocalScale(1.02f);
        spawn_->PlayLevelEffect("L5_Click");
      },
      this);
  drag->OnMoveInitPos.Add(
      [this](Object&) {
        if (scene_->currentGameRound <= 1 && scene_->clickCount < 2 && helper_) helper_->PieceBack();
      },
      this);
  drag->OnEnd.Add(
      [this, basket](Object& p) {
        // The end of a drag is taken as an arrival in the basket; Dropped counts the piece without
        // looking at its position.
        if (basket) Dropped(p, *basket);
      },
      this);
}

void LearnMath1_L5_Logic::Dropped(Object& piece, Object& basket) {
  log::Trace("dragObjectBase_OnEnd");
  if (scene_->clickCount <= 1 && helper_) helper_->ChildTouched();
  scene_->Show_RabbtitHappy();
  spawn_->PlayLevelEffect("L5_In_Bin", 0.4f);
  // Raised first, because the spoken number, the spot and the drawing order all follow from it:
  // the third piece says 3, goes to "w3" and gets order 23.
  scene_->clickCount += 1;
  scene_->ShowNumAction(std::to_string(scene_->clickCount));
  if (auto* collider = piece.Get<Collider>()) collider->SetEnabled(false);
  Object* objects = basket.Find("objects");
  Object* spot = objects ? objects->Find("w" + std::to_string(scene_->clickCount)) : nullptr;
  if (spot) {
    Ref<Object> who(&piece), into(objects);
    int order = scene_->clickCount + 20;
    Ref<LearnMath1_L5_Logic> self(this);
    GetEngine()
        .Tweening()
        .Move(piece, spot->Position(), 0.3f)
        .Ease(Ease::Linear)
        .Delay(0.3f)
        .OnComplete([self, who, into, order] {
          if (!self || !who) return;
          self->spawn_->PlayLevelEffect("ef_LearnMath1_Place");
          who->SetLocalScale(0.8f);
          // From here the piece travels with the basket. The last piece lands 0.6 seconds after
          // its drop, before the full basket starts to leave a second after the round ends.
          if (into) who->SetParent(into.Get());
          core::SetSpriteSortingOrder(*who, order);
        });
  }
  if (scene_->clickCount == current_need_bin) canGoToNextRound = true;
}

Routine LearnMath1_L5_Logic::Game_Process() {
  co_await Seconds(0);
  for (int i = 0; i < int(basket_array.size()); ++i) {
    scene_->ShowNumAction("");
    scene_->clickCount = 0;
    if (!Create_GameRound()) co_return;
    if (i == 0) spawn_->PlayGameFirstSound("", false);
    co_await Until([this] { return canGoToNextRound; });
    log::Trace("Game Round One End");
    // The last basket stays where it is. Earlier ones are gone 1.5 seconds after the round ends,
    // while the next is created only after the two waits below, three seconds in all.
    if (i < int(basket_array.size()) - 1 && current_basket) {
      GetEngine().Tweening().Move(*current_basket, basketPos2, kSlide).Ease(Ease::Linear).Delay(kSlideAfter);
      Ref<LearnMath1_L5_Logic> self(this);
      GetEngine().Time().Invoke(*this, "PlayBasketMoveSound", kSlideAfter, [self] {
        if (self) self->PlayBasketMoveSound();
      });
    }
    co_await Seconds(1);
    scene_->ShowFinishStar(scene_->currentGameRound, true);
    co_await Seconds(2);
    // Advanced only after the star for the finished round is lit, and before the next
    // Create_GameRound, which picks its count by this number.
    scene_->currentGameRound += 1;
    scene_->InitNextFinishStar(scene_->currentGameRound);
  }
  co_await Seconds(0);
  scene_->SaveLevelProcess();
  GetEngine().StartRoutine(*this, scene_->GoToMap());
}

}  // namespace wg::maths
