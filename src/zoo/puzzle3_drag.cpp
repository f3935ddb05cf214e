/*
 * Sets up and runs the feeding game. The builder draws two foods, renames the target after the
 * answer so that the right food alone matches it, and gives each food a drag control. The foods'
 * drag events are passed on through the builder's own events, which the control turns into
 * pictures and sounds. A match locks the foods in the builder first; the control then sets won,
 * which makes it ignore later drag events, and starts the ending.
 */
#include "zoo/puzzle3_drag.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "content/net_asset.h"
#include "core/kit/guide_hand.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "zoo/zoo_config.h"

namespace wg::zoo {

using Json = nlohmann::ordered_json;

namespace {
constexpr float kFoodScale = 0.9f;
}  // namespace

void Zoo_Puzzle3_Drag_Control::Describe(Schema<Zoo_Puzzle3_Drag_Control>& s) {
  DescribeDrag(s);
}

void Zoo_Puzzle3_Drag_Control::InitData(const std::string& targetName, Picture sprite, float initScale) {
  matchName = targetName;
  // An empty picture leaves the one from the prefab in place.
  if (auto* picture = GetObject().Get<Sprite>(); picture && sprite) picture->SetPicture(std::move(sprite));
  GetObject().SetLocalScale(initScale);
  // Comes last so that it runs with the match name, picture and scale already set.
  SetUp();
}

void Zoo_Puzzle3_Drag_Control::Pressed() {
  GetObject().SetLocalScale(1);  // full size while held
}

// The target's collider goes off at once, the food's own only after the food has shrunk. The
// sorting order also drops in two steps, one now and one when the shrinking is over.
void Zoo_Puzzle3_Drag_Control::Landed() {
  if (Object* target = targetObject.Get())
    if (auto* collider = target->Get<Collider>()) collider->SetEnabled(false);
  core::AddSpriteSortingOrder(GetObject(), -kHeldOrderStep);
  // The food may be destroyed during the 0.2 second tween, so the callback holds a reference it
  // can test instead of a bare pointer.
  Ref<Object> self(&GetObject());
  GetEngine().Tweening().Scale(GetObject(), 0.0f, 0.2f).Ease(Ease::Linear).OnComplete([self] {
    if (!self) return;
    if (auto* collider = self->Get<Collider>()) collider->SetEnabled(false);
    core::AddSpriteSortingOrder(*self, -kOrderStep);
  });
  DragAndSnap::Landed();
}

void SpawnPuzzle3_Drag_Zoo::Describe(Schema<SpawnPuzzle3_Drag_Zoo>& s) {
  s.Field("selectObject_prefab", &SpawnPuzzle3_Drag_Zoo::selectObject_prefab);
}

std::string SpawnPuzzle3_Drag_Zoo::ConfigName(const std::string& animal) const {
  return "Puzzle3_Drag_" + animal + "_data";
}

bool SpawnPuzzle3_Drag_Zoo::CreateKindObjects(const Json& config) {
  Scene& scene = GetScene();
  Object* root = dataSceneRoot.Get();
  helper_ = scene.FindComponent<core::Zoo_GuiderHelper>();
  // DrawTwo also sets str_answer, so it must run before the target is renamed and before the foods
  // are compared with the answer.
  std::vector<std::string> foods = DrawTwo(config);
  Object* target = root->Find(First(config, "TargetObject"));
  std::vector<std::string> places = Texts(config, "PlaceObjects");
  // Returning false makes InitData stop before OnCreateFinish, so the control never starts on a
  // half-built set.
  if (foods.size() != 2 || !target || places.size() < 2 || !scene.HasTemplate(selectObject_prefab)) {
    log::Error(configDataName + ": the feeding game cannot be set");
    return false;
  }
  auto& box = target->Get<Collider>() ? *target->Get<Collider>() : target->Add<Collider>();
  box.size = {kTargetSize, kTargetSize};
  // With a target "Spot" and the answer "Carrot" the name becomes "Spot_Carrot". The right food
  // gets that as its match name and the other gets "no", so the rename has to come before InitData
  // is called on the foods.
  target->SetName(target->Name() + "_" + str_answer);
  for (size_t j = 0; j < 2; ++j) {
    Object* place = root->Find(places[j]);
    // The food is put where the place's first child stands, so a place without children cannot be
    // used.
    if (!place || place->ChildCount() == 0) continue;
    Object* food = scene.Instantiate(selectObject_prefab);
    if (!food) continue;
    food->SetPosition(place->Child(0)->Position());
    food->SetName(foods[j]);
    auto* drag = food->Get<Zoo_Puzzle3_Drag_Control>();
    if (!drag) continue;
    Picture picture = loadNetAsset_->GetNetData_Sprite(foods[j]);
    bool right = foods[j] == str_answer;
    drag->InitData(right ? target->Name() : "no", picture, kFoodScale);
    if (right && helper_) helper_->InitData(*food, *target);
    needDisableButtons.push_back(food);
    drag->OnEnd.Add(
        [this](Object& f) {
          lockedForGood = true;  // fed: the foods stay locked, whatever voice ends later
          OnSelectObject_MatchRight.Raise(f);
          // Locks both foods, so the one left over cannot be picked up while the ending runs.
          for (const Ref<Object>& b : needDisableButtons)
            if (b) SetTouchable(*b, false);
          if (helper_) helper_->ChildTouched();
        },
        this);
    drag->OnRelease_Wrong.Add([this](Object& f) { OnSelectObject_Release_Wrong.Raise(f); }, this);
    drag->OnDown.Add(
        [this](Object& f) {
          OnSelectObject_Down.Raise(f);
          if (helper_) helper_->ChildTouched();
        },
        this);
    drag->OnMoveInitPos.Add(
        [this](Object&) {
          // Once the animal is fed, a food moving home no longer calls the helper.
          if (helper_ && !lockedForGood) helper_->PieceBack();
        },
        this);
  }
  // A food skipped by a continue above leaves the list short, which fails the whole build.
  return needDisableButtons.size() == 2;
}

void Zoo_Puzzle3_Drag_SceneControl::Describe(Schema<Zoo_Puzzle3_Drag_SceneControl>& s) {
  s.Field("awardGiftObject", &Zoo_Puzzle3_Drag_SceneControl::awardGiftObject);
  s.Handler("BtnClose_Click", &Zoo_Puzzle3_Drag_SceneControl::BtnClose_Click);
}

Puzzle3Builder* Zoo_Puzzle3_Drag_SceneControl::FindBuilder() {
  return GetScene().FindComponent<SpawnPuzzle3_Drag_Zoo>();
}

// Shows one of the five pictures and hides the others. A picture the set lacks is skipped, and a
// name outside the list hides all five.
void Zoo_Puzzle3_Drag_SceneControl::ShowOnly(const std::string& picture) {
  for (const char* name : {"Normal", "Mouth", "Wrong", "Eating", "Right"})
    if (Object* o = Child(name)) o->SetActive(picture == name);
}

void Zoo_Puzzle3_Drag_SceneControl::SpawnPuzzleObjects_OnCreateFinish() {
  auto* b = static_cast<SpawnPuzzle3_Drag_Zoo*>(builder_.Get());
  Object* root = dataRootObject.Get();
  if (!b || !root) return;
  // Started before the name check, so a set with an unknown name still gets its spoken task,
  // though no reactions.
  b->FirstPlayGuiderSound();
  const std::string name = root->Name();
  static const char* known[] = {"Puzzle3_Drag_Sheep", "Puzzle3_Drag_Panda", "Puzzle3_Drag_Rabbit",
                                "Puzzle3_Drag_Parrot"};
  if (std::none_of(std::begin(known), std::end(known), [&](const char* k) { return name == k; })) return;
  // "Puzzle3_Drag_Sheep" gives "Sheep", from which the eating sound "ef_sheep_eat" is formed
  // below.
  std::string animal = name.substr(std::string("Puzzle3_Drag_").size());
  b->OnSelectObject_Down.Add(
      [this](Object&) {
        if (!won) ShowOnly("Mouth");
      },
      this);
  b->OnSelectObject_Release_Wrong.Add(
      [this](Object&) {
        if (won) return;
        ShowOnly("Wrong");
        PlayWrong(false);
      },
      this);
  b->OnSelectObject_MatchRight.Add(
      [this, animal](Object&) {
        if (won) return;
        won = true;
        ShowOnly("Eating");
        if (animal == "Rabbit") {
          GetEngine().Time().Invoke(*this, "Ding", 1,
                                    [this] { core::PlayEffect(GetEngine(), "EffectSounds/Ding1"); });
        } else if (builder_) {
          std::string lower = animal;
          // The unsigned char parameter matters: tolower is undefined for negative values other
          // than EOF.
          std::transform(lower.begin(), lower.end(), lower.begin(),
                         [](unsigned char c) { return char(std::tolower(c)); });
          if (audio::Clip eat = builder_->Effect("ef_" + lower + "_eat")) GetEngine().Sound().Play(eat);
        }
        GetEngine().StartRoutine(*this, GameEnd_Action(1));
      },
      this);
}

Routine Zoo_Puzzle3_Drag_SceneControl::GameEnd_Action(float delay) {
  // With a delay of 1 the eating picture stays for 1 second and "Right" for another, so EndTail
  // starts 2 seconds after the match.
  co_await Seconds(delay);
  ShowOnly("Right");
  co_await Seconds(1);
  Ref<Object> none;
  GetEngine().StartRoutine(*this, EndTail(none, false));
}

}  // namespace wg::zoo
