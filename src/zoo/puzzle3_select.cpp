/*
 * Sets out a two-choice round from the package's configuration and runs what a tap sets off. The
 * builder puts the two drawn names and their pictures on two places of the scene; the control
 * compares the tapped object's name with the builder's str_answer, so the object names link the
 * two classes. A wrong tap plays the "Wrong" child and then gives the choices back, while a right
 * one locks the builder for good and runs on to EndTail.
 */
#include "zoo/puzzle3_select.h"

#include <nlohmann/json.hpp>

#include "content/net_asset.h"
#include "core/kit/drag_and_snap.h"
#include "core/kit/routes.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "zoo/zoo_config.h"

namespace wg::zoo {

using Json = nlohmann::ordered_json;

void SpawnPuzzle3_Select_Zoo::Describe(Schema<SpawnPuzzle3_Select_Zoo>&) {}

std::string SpawnPuzzle3_Select_Zoo::ConfigName(const std::string& animal) const {
  return "Puzzle3_Select_" + animal + "_data";
}

bool SpawnPuzzle3_Select_Zoo::CreateKindObjects(const Json& config) {
  Object* root = dataSceneRoot.Get();
  std::vector<std::string> two = DrawTwo(config);
  std::vector<std::string> places = Texts(config, "PlaceObjects");
  if (two.size() != 2 || places.size() < 2) {
    log::Error(configDataName + ": the choice cannot be set");
    return false;
  }
  for (size_t j = 0; j < 2; ++j) {
    Object* place = root->Find(places[j]);
    if (!place) return false;
    log::Trace("selectObjectNames: " + two[j]);
    // A name without a picture leaves the place's sprite as it was; the place still becomes a
    // choice.
    if (Picture picture = loadNetAsset_->GetNetData_Sprite(two[j])) {
      auto* sprite = place->Get<Sprite>() ? place->Get<Sprite>() : &place->Add<Sprite>();
      sprite->SetPicture(picture);
    }
    // Tapped judges a choice by this name alone, so it must stay the drawn name.
    place->SetName(two[j]);
    MakeTouchable(*place, btnCanClick);
    needDisableButtons.push_back(place);
  }
  return true;
}

void Zoo_Puzzle3_Select_SceneControl::Describe(Schema<Zoo_Puzzle3_Select_SceneControl>& s) {
  s.Field("awardGiftObject", &Zoo_Puzzle3_Select_SceneControl::awardGiftObject);
  s.Field("particlePrefabs", &Zoo_Puzzle3_Select_SceneControl::particlePrefabs);
  s.Handler("BtnClose_Click", &Zoo_Puzzle3_Select_SceneControl::BtnClose_Click);
}

Puzzle3Builder* Zoo_Puzzle3_Select_SceneControl::FindBuilder() {
  return GetScene().FindComponent<SpawnPuzzle3_Select_Zoo>();
}

void Zoo_Puzzle3_Select_SceneControl::SpawnPuzzleObjects_OnCreateFinish() {
  if (!builder_) return;
  builder_->FirstPlayGuiderSound();
  ListenToChoices();
}

// `busy` drops taps from the first one until the wrong animation has ended. After a right answer
// neither `busy` nor `won` is cleared here, so no later tap counts.
void Zoo_Puzzle3_Select_SceneControl::Tapped(Object& item) {
  if (!builder_ || won || busy) return;
  busy = true;
  SetButtonsEnable(false);
  Engine& engine = GetEngine();
  bool right = item.Name() == builder_->str_answer;
  if (right) {
    won = true;
    builder_->lockedForGood = true;
    core::PlayEffect(engine, "EffectSounds/TargetIn");
    CreateParticle(item, 1);
    PlayOwn("EffectSounds/TargetIn");
  } else {
    core::Routes::Zoo_Play_WrongLetMeSee_Sound(engine);
    PlayOwn(kWrongClip);
  }
  Ref<Object> self(&item);
  // Out to 1.1 and back in two legs of 0.1 s, so the outcome follows about 0.2 s after the tap.
  engine.Tweening().Scale(item, 1.1f, 0.1f).Loops(2, LoopType::Yoyo).OnComplete([this, self, right] {
    if (!self) return;
    Engine& e = GetEngine();
    if (!right) {
      Object* wrong = Child("Wrong");
      if (Object* normal = Child("Normal")) normal->SetActive(false);
      // With no "Wrong" child there is no animation end to wait for, so the choices are given back
      // at once.
      if (!wrong) {
        busy = false;
        SetButtonsEnable(true);
        return;
      }
      OnAnimationEndOnce(*this, *wrong, [this] {
        if (Object* normal = Child("Normal")) normal->SetActive(true);
        if (Object* w = Child("Wrong")) w->SetActive(false);
        busy = false;
        SetButtonsEnable(true);
      });
      wrong->SetActive(true);
      return;
    }
    if (Object* icon = Child("Icon")) e.Tweening().Fade(*icon, 0, 0.3f);
    core::PlayEffect(e, "EffectSounds/awardStar");
    // Without a "TargetPoint" the item moves to where it already is, since the swap to "Right"
    // hangs on the end of this move.
    glm::vec2 to = Child("TargetPoint") ? Child("TargetPoint")->Position() : self->Position();
    e.Tweening().Move(*self, to, 0.3f).OnComplete([this, self] {
      if (Object* icon = Child("Icon")) CreateParticle(*icon, 0);
      if (Object* normal = Child("Normal")) normal->SetActive(false);
      if (Object* r = Child("Right")) r->SetActive(true);
      if (self) core::SetSpriteSortingOrder(*self, -kOrderStep);
    });
    // The move takes 0.3 s of this second, so "Right" shows for about 0.7 s before the next
    // particle.
    e.StartRoutine(*this, GameEnd_Action(1));
    if (builder_)
      for (const Ref<Object>& other : builder_->needDisableButtons)
        if (other && other.Get() != self.Get()) e.Tweening().Fade(*other, 0, 0.3f);
  });
}

// EndTail starts even when there is no "Icon", so the way back does not depend on the picture.
Routine Zoo_Puzzle3_Select_SceneControl::GameEnd_Action(float delay) {
  co_await Seconds(delay);
  Ref<Object> icon(Child("Icon"));
  if (icon) CreateParticle(*icon, 2);
  GetEngine().StartRoutine(*this, EndTail(icon, true));
}

}  // namespace wg::zoo
