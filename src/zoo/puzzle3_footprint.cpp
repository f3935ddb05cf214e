/*
 * Runs the footprint quiz: two animals are placed, the prints appear one after another, and taps
 * are judged. The guide voice and the prints run as separate routines, started together once the
 * set is built. A tap sets busy and closes the choices; a wrong one opens them again when its
 * reaction ends, while a right one sets won and lockedForGood and leads to the reward.
 */
#include "zoo/puzzle3_footprint.h"

#include <nlohmann/json.hpp>

#include "core/kit/drag_and_snap.h"
#include "core/sprite_animation.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "zoo/zoo_config.h"

namespace wg::zoo {

using Json = nlohmann::ordered_json;

void SpawnPuzzle3_SelectForFootprint_Zoo::Describe(Schema<SpawnPuzzle3_SelectForFootprint_Zoo>&) {}

std::string SpawnPuzzle3_SelectForFootprint_Zoo::ConfigName(const std::string& animal) const {
  return "Puzzle3_Select_Footprint_" + animal + "_data";
}

bool SpawnPuzzle3_SelectForFootprint_Zoo::CreateKindObjects(const Json& config) {
  Object* root = dataSceneRoot.Get();
  std::vector<std::string> two = DrawTwo(config);
  std::vector<std::string> places = Texts(config, "PlaceObjects");
  if (two.size() != 2 || places.size() < 2) {
    log::Error(configDataName + ": the footprint quiz cannot be set");
    return false;
  }
  for (size_t j = 0; j < 2; ++j) {
    Object* place = root->Find(places[j]);
    Object* animal = root->Find(two[j] + "_Normal");
    if (!place || !animal || animal->ChildCount() == 0) {
      log::Error(configDataName + ": no place or picture for " + two[j]);
      return false;
    }
    // The place is just a marker: it is hidden and the animal takes its position.
    place->SetActive(false);
    animal->SetPosition(place->Position());
    animal->SetActive(true);
    // Also adds the TouchItem that ListenToChoice later uses without a null check. Whether taps
    // count at first follows btnCanClick; the guide voice switches it afterwards.
    MakeTouchable(*animal, btnCanClick);
    Object* reaction = animal->Child(0);
    reaction->SetActive(false);
    // Tapped waits for the wrong animal's reaction to end before reopening the choices, so that
    // animation gets a fixed count of two loops. The right one keeps its own setting.
    if (two[j] != str_answer)
      if (auto* a = reaction->Get<core::Sprite_Animation>()) a->loopCount = 2;
    needDisableButtons.push_back(animal);
  }
  return true;
}

void Zoo_Puzzle3_SelectForFootprint_SceneControl::Describe(
    Schema<Zoo_Puzzle3_SelectForFootprint_SceneControl>& s) {
  s.Field("awardGiftObject", &Zoo_Puzzle3_SelectForFootprint_SceneControl::awardGiftObject);
  s.Field("particlePrefabs", &Zoo_Puzzle3_SelectForFootprint_SceneControl::particlePrefabs);
  s.Handler("BtnClose_Click", &Zoo_Puzzle3_SelectForFootprint_SceneControl::BtnClose_Click);
}

Puzzle3Builder* Zoo_Puzzle3_SelectForFootprint_SceneControl::FindBuilder() {
  return GetScene().FindComponent<SpawnPuzzle3_SelectForFootprint_Zoo>();
}

void Zoo_Puzzle3_SelectForFootprint_SceneControl::SpawnPuzzleObjects_OnCreateFinish() {
  if (!builder_) return;
  GetEngine().StartRoutine(*this, ShowFootPrint(0.3f));
  builder_->FirstPlayGuiderSound();
  ListenToChoices();
}

// With a delay of 0.3 the first touch sound comes at 1.5 + 0.3 = 1.8 seconds and its print at 2.1;
// the next prints follow at 2.4 and 2.7.
Routine Zoo_Puzzle3_SelectForFootprint_SceneControl::ShowFootPrint(float delay) {
  co_await Seconds(kPrintsAfter);
  Object* prints = Child("Footprint");
  if (!prints) co_return;
  for (const auto& p : prints->Children()) p->SetActive(false);
  prints->SetActive(true);
  co_await Seconds(delay);
  size_t count = prints->ChildCount();
  for (size_t i = 0; i < count; ++i) {
    core::PlayEffect(GetEngine(), "EffectSounds/Touch2");
    co_await Seconds(delay);
    // Looked up again after the wait, since the set may have gone or lost children meanwhile.
    Object* footprint = Child("Footprint");
    if (!footprint || i >= footprint->ChildCount()) co_return;
    footprint->Child(i)->SetActive(true);
  }
  if (Object* icon = Child("Icon")) {
    icon->SetActive(true);
    if (auto* tinted = icon->Get<Sprite>()) {
      // The icon's own alpha is the end value: one set to 0.5 starts fully opaque and fades to 0.5
      // in 0.3 seconds.
      float alpha = tinted->color.a;
      tinted->color.a = 1;
      GetEngine().Tweening().Fade(*icon, alpha, 0.3f);
    }
  }
}

void Zoo_Puzzle3_SelectForFootprint_SceneControl::Tapped(Object& animal) {
  // One tap at a time, and none once the right animal is found. The voice locks the choices itself.
  if (!builder_ || won || busy) return;
  busy = true;
  SetButtonsEnable(false);
  Engine& engine = GetEngine();
  // The builder finds the animals by the same suffix, so an answer "Fox" is the object
  // "Fox_Normal".
  bool right = animal.Name() == builder_->str_answer + "_Normal";
  if (right) {
    won = true;
    // Without this a guide voice still running would reopen the choices when it ends.
    builder_->lockedForGood = true;
    core::PlayEffect(engine, "EffectSounds/TargetIn");
    PlayOwn("EffectSounds/TargetIn");
  } else {
    PlayWrong(true);
  }
  Ref<Object> self(&animal);
  engine.Tweening().Scale(animal, 0.98f, 0.1f).Loops(2, LoopType::Yoyo).OnComplete([this, self, right] {
    if (!self || self->ChildCount() == 0) return;
    core::AddSpriteSortingOrder(*self, -kOrderStep);
    Object* reaction = self->Child(0);
    // Hooked up before the reaction is switched on below, so its end finds the listener waiting.
    if (!right)
      OnAnimationEndOnce(*this, *reaction, [this, self] {
        if (!self) return;
        // Takes back the step by which the order was lowered before the reaction.
        core::AddSpriteSortingOrder(*self, kOrderStep);
        if (self->ChildCount() > 0) self->Child(0)->SetActive(false);
        busy = false;
        SetButtonsEnable(true);
      });
    reaction->SetActive(true);
    if (!right) return;
    core::PlayEffect(GetEngine(), "EffectSounds/awardStar");
    if (Object* icon = Child("Icon")) GetEngine().Tweening().Fade(*icon, 0, 0.3f);
    CreateParticle(*self, 0);
    GetEngine().StartRoutine(*this, GameEnd_Action(1));
    // The other animal fades out, leaving the right one with its reaction and particles.
    if (builder_)
      for (const Ref<Object>& other : builder_->needDisableButtons)
        if (other && other.Get() != self.Get()) GetEngine().Tweening().Fade(*other, 0, 0.3f);
  });
}

Routine Zoo_Puzzle3_SelectForFootprint_SceneControl::GameEnd_Action(float delay) {
  co_await Seconds(delay);
  Ref<Object> none;
  // True stops the background music once the reward is shown.
  GetEngine().StartRoutine(*this, EndTail(none, true));
}

}  // namespace wg::zoo
