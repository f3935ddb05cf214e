/*
 * Runs a game that is decided by one tap. The builder makes the child named in the config's
 * "Click_Button" entry touchable and keeps its tap sound. Once the set is built, the control picks
 * the cow or the elephant course from the root's name and hooks the button to it. Each course
 * swaps pictures by child name and then waits for a frame animation to end, which brings the award
 * sound and GameEnd_Action. EndTail then shows the reward and leaves the scene.
 */
#include "zoo/puzzle3_click.h"

#include <nlohmann/json.hpp>

#include "core/game_utility.h"
#include "core/kit/drag_and_snap.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "zoo/zoo_config.h"

namespace wg::zoo {

using Json = nlohmann::ordered_json;

void SpawnPuzzle3_Click_Zoo::Describe(Schema<SpawnPuzzle3_Click_Zoo>&) {}

std::string SpawnPuzzle3_Click_Zoo::ConfigName(const std::string& animal) const {
  return "Puzzle3_Click_" + animal + "_data";
}

bool SpawnPuzzle3_Click_Zoo::CreateKindObjects(const Json& config) {
  Object* root = dataSceneRoot.Get();
  // The hand swells and shrinks without end; a course stops showing it by switching the object
  // off.
  if (Object* hand = root->Find("Zoo_Hand"))
    GetEngine().Tweening().Scale(*hand, 1.3f, 1).Loops(-1, LoopType::Yoyo).Ease(Ease::Linear);
  const Json button = config.value("Click_Button", Json::object());
  std::string name = Text(button, "name");
  // An empty name is never passed to Find and takes the same error path as a name the set lacks.
  Object* child = name.empty() ? nullptr : root->Find(name);
  if (!child) {
    log::Error(configDataName + ": no click button " + name);
    return true;  // the set shows; only the close button leaves
  }
  MakeTouchable(*child, true);
  click_button = child;
  std::string sound = Text(button, "sound");
  // The config gives the name without its folder, so "Tap" becomes "EffectSounds/Tap"; a name that
  // SafeResourcePath refuses becomes an empty path.
  buttonSound = core::SafeResourcePath(sound) ? "EffectSounds/" + sound : "";
  return true;
}

void Zoo_Puzzle3_Click_SceneControl::Describe(Schema<Zoo_Puzzle3_Click_SceneControl>& s) {
  s.Field("awardGiftObject", &Zoo_Puzzle3_Click_SceneControl::awardGiftObject);
  s.Handler("BtnClose_Click", &Zoo_Puzzle3_Click_SceneControl::BtnClose_Click);
}

Puzzle3Builder* Zoo_Puzzle3_Click_SceneControl::FindBuilder() {
  return GetScene().FindComponent<SpawnPuzzle3_Click_Zoo>();
}

void Zoo_Puzzle3_Click_SceneControl::SpawnPuzzleObjects_OnCreateFinish() {
  // The cast holds because FindBuilder looks up this one builder type, so builder_ is either null
  // or of that type.
  auto* b = static_cast<SpawnPuzzle3_Click_Zoo*>(builder_.Get());
  Object* root = dataRootObject.Get();
  if (!b || !root) return;
  // InitData gives the root its template name, so an exact match works here. A set with another
  // name gets neither a tap handler nor a first voice.
  bool cow = root->Name() == "Puzzle3_Cow_Click", elephant = root->Name() == "Puzzle3_Elephant_Click";
  if (!cow && !elephant) return;
  if (Object* button = b->click_button.Get())
    button->Get<TouchItem>()->clicked.Add(
        [this, cow](const Finger&) {
          if (cow)
            ButtonClickForCow();
          else
            ButtonClickForElephant();
        },
        this);
  std::string voice = ZooLine(cow ? "HelpMilkTheCow" : "SoDirty_GottaTakeAShower");
  log::Trace("first voice: " + voice);
  // PlayOwn keeps the voice in own_, which is how a course can cut it off when its own sound
  // starts.
  GetEngine().Time().Invoke(*this, "Play_First_Sound", 1.5, [this, voice] { PlayOwn(voice); });
}

// A missing child does not stall the game: the continuation runs at once, inside this call, so the
// ending and the way out still come.
void Zoo_Puzzle3_Click_SceneControl::WhenAnimationEnds(const std::string& child, std::function<void()> then) {
  Object* o = Child(child);
  if (!o) {
    log::Warn("the game set has no " + child);
    if (then) then();
    return;
  }
  OnAnimationEndOnce(*this, *o, std::move(then));
}

void Zoo_Puzzle3_Click_SceneControl::ButtonClickForCow() {
  auto* b = static_cast<SpawnPuzzle3_Click_Zoo*>(builder_.Get());
  if (tapped || !b) return;
  tapped = true;  // a second tap would start the end twice
  if (Object* button = b->click_button.Get()) SetTouchable(*button, false);
  core::PlayEffect(GetEngine(), b->buttonSound);
  for (const char* name : {"Cow_Normal", "Zoo_Hand", "Milk_Init"})
    if (Object* o = Child(name)) o->SetActive(false);
  // Hooked up before Milk_Anim is switched on below, so the listener is in place when the
  // animation starts.
  WhenAnimationEnds("Milk_Anim", [this] {
    // The builder is fetched again because the pointer taken at the tap may no longer be valid
    // when the animation ends.
    auto* bb = builder_.Get();
    GetEngine().Sound().Stop(own_);
    if (Object* o = Child("Cow_Click")) o->SetActive(false);
    if (Object* o = Child("Cow_Fun")) o->SetActive(true);
    if (bb) GetEngine().Sound().Play(bb->Effect("awardStar"));
    GetEngine().StartRoutine(*this, GameEnd_Action(1));
  });
  for (const char* name : {"Cow_Click", "Milk_Anim"})
    if (Object* o = Child(name)) o->SetActive(true);
  // Cuts the first voice if it is still playing; own_ then holds the milk sound, which the
  // callback above stops.
  GetEngine().Sound().Stop(own_);
  own_ = GetEngine().Sound().Play(b->Effect("ef_milk"));
}

void Zoo_Puzzle3_Click_SceneControl::ButtonClickForElephant() {
  auto* b = static_cast<SpawnPuzzle3_Click_Zoo*>(builder_.Get());
  if (tapped || !b) return;
  tapped = true;
  if (Object* button = b->click_button.Get()) SetTouchable(*button, false);
  core::PlayEffect(GetEngine(), b->buttonSound);
  for (const char* name : {"Elephant_Normal", "Zoo_Hand"})
    if (Object* o = Child(name)) o->SetActive(false);
  WhenAnimationEnds("Elephant_Wash", [this] {
    auto* bb = builder_.Get();
    // The timer goes before the sound. If the wash lasted 0.8 seconds, the timer set for 1 second
    // would otherwise start the looping water after the wash is over.
    GetEngine().Time().Cancel(*this, "Water");
    GetEngine().Sound().Stop(own_);
    if (Object* o = Child("Elephant_Wash")) o->SetActive(false);
    if (Object* o = Child("Elephant_Clean")) o->SetActive(true);
    if (bb) GetEngine().Sound().Play(bb->Effect("awardStar"));
    GetEngine().StartRoutine(*this, GameEnd_Action(1));
  });
  if (Object* o = Child("Elephant_Wash")) o->SetActive(true);
  audio::Clip water = b->Effect("E5_Water");
  // Without the clip the course is merely silent: the animation callback is already set and still
  // ends the game.
  if (!water) {
    log::Warn("not found sound");
    return;
  }
  GetEngine().Time().Invoke(*this, "Water", 1, [this, water] {
    GetEngine().Sound().Stop(own_);
    own_ = GetEngine().Sound().Play(water, {.loop = true});
  });
}

Routine Zoo_Puzzle3_Click_SceneControl::GameEnd_Action(float delay) {
  won = true;
  if (dataRootObject && dataRootObject->Name() == "Puzzle3_Elephant_Click") {
    audio::Clip clean = GetEngine().Assets().LoadClip(ZooLine("SoClean"));
    GetEngine().Sound().Play(clean, {.bus = audio::Bus::Voice});
    float length = clean.Length();
    // The elephant's voice is waited out before the common delay: a 2 second clip and a delay of 1
    // put EndTail 3 seconds after the start, against 1 second for the cow.
    co_await Seconds(length);
  }
  co_await Seconds(delay);
  // An empty reference makes EndTail centre the particles on "AnchorCenter"; false leaves the
  // music playing.
  Ref<Object> none;
  GetEngine().StartRoutine(*this, EndTail(none, false));
}

}  // namespace wg::zoo
