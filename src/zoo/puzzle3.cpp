/*
 * Runs the activity after the puzzle in five kinds: naming an animal by its sound, one tap that
 * starts an action, feeding by drag, matching footprints and choosing the right thing. A shared
 * builder loads the configuration, makes the game set, lets the kind add its objects and raises
 * OnCreateFinish; the shared control then stores the root and lets its kind attach the handlers.
 * Builder and control share needDisableButtons and lockedForGood, which decide whether the choices
 * take touches. Each kind ends through its own GameEnd_Action into EndTail, which shows the reward
 * and returns to the animal list.
 */
#include "zoo/puzzle3.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "content/net_asset.h"
#include "core/global_variable.h"
#include "core/kit/guide_hand.h"
#include "core/kit/rewards.h"
#include "core/kit/routes.h"
#include "core/scene_components.h"
#include "core/sprite_animation.h"
#include "core/sprite_tools.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "zoo/puzzle1.h"
#include "zoo/zoo.h"
#include "zoo/zoo_config.h"

namespace wg::zoo {

using core::GlobalVariable_Flashcard;
using Json = nlohmann::ordered_json;

namespace {
constexpr float kPulseScale = 1.1f;
constexpr float kVoiceAfter = 1;  // seconds from a listening tap to its voice
constexpr float kFoodScale = 0.9f;
constexpr int kOrderStep = 100;
const char* kWrongClip = "EffectSounds/_wrong";

// Touchable by a collider of the picture's size and a touch item; `on` says whether it takes touches now.
void MakeTouchable(Object& o, bool on) {
  // Adds just what is absent, so a second call does not double a component. The tap handlers
  // further down use Get<TouchItem>() without a test and rely on this having run for their object.
  auto* collider = o.Get<Collider>();
  if (!collider) collider = &o.Add<Collider>();
  if (!o.Get<TouchItem>()) o.Add<TouchItem>();
  collider->SetEnabled(on);
}

// Switches the collider alone and leaves the touch item and its handlers in place, so a locked
// choice can be opened again without subscribing anew. An object without a collider is left as it
// is.
void SetTouchable(Object& o, bool on) {
  if (auto* collider = o.Get<Collider>()) collider->SetEnabled(on);
}

// Runs `then` once, the step after the object's frame animation ends its counted run (so that `then` may
// hide the animated object, which ends the animation's own routine).
void OnAnimationEndOnce(Component& owner, Object& o, std::function<void()> then) {
  auto* animation = o.Get<core::Sprite_Animation>();
  // With no animation there is no end to wait for, so `then` runs inside this very call and the
  // game does not stall.
  if (!animation) {
    log::Warn(o.Name() + " has no frame animation");
    if (then) then();
    return;
  }
  // The handler has to remove itself, but its id is known only once Add has returned. The shared
  // number lets the lambda hold the id before it is filled in.
  auto key = std::make_shared<uint64_t>(0);
  // Both are held as Ref because the animation or the owner may be gone by the time the run ends;
  // without the owner `then` is dropped.
  Ref<core::Sprite_Animation> self = animation;
  Ref<Component> later(&owner);
  *key = animation->OnEnd.event.Add([self, key, then = std::move(then), later] {
    if (self) self->OnEnd.event.Remove(*key);
    if (later && then) later->GetEngine().Time().Invoke(*later, "AnimationEnd", 0, then);
  });
}
}  // namespace

// ---- Puzzle3Builder

void Puzzle3Builder::Awake() {
  loadNetAsset_ = WhenPackageLoaded(*this, [this] { LoadedNetDataComplete(); });
}

void Puzzle3Builder::LoadedNetDataComplete() {
  InitData();
}

void Puzzle3Builder::InitData() {
  Scene& scene = GetScene();
  // The kind supplies the name through ConfigName, so "Cow" in the click game reads
  // "Puzzle3_Click_Cow_data". A failure from here to the kind's own step returns without raising
  // OnCreateFinish, and the control then attaches no game handlers.
  configDataName = ConfigName(GlobalVariable_Flashcard::Zoo_puzzle2_animal);
  const content::TextAsset* text =
      loadNetAsset_ ? loadNetAsset_->GetNetData_TextAsset(configDataName) : nullptr;
  if (!text) {
    log::Error("the package has no " + configDataName);
    return;
  }
  Json config = ParseJson(text->text);
  if (!config.is_object()) {
    log::Error(configDataName + " does not read");
    return;
  }
  std::string rootName = First(config, "DataRoot");
  if (!scene.HasTemplate(rootName)) {
    log::Error("the package has no game set " + rootName);
    return;
  }
  Object* root = scene.Instantiate(rootName);
  if (!root) return;
  // The click and drag controls compare this name with fixed ones such as "Puzzle3_Cow_Click" to
  // choose their behaviour, so the object must carry the exact template name.
  root->SetName(rootName);
  dataSceneRoot = root;
  str_GuiderSound = First(config, "GuiderSound");
  // A value of "0" hides the child and other values leave it as authored. This must come before
  // CreateKindObjects, because the sound game turns some of the hidden animals on again.
  if (config.contains("InitObjectsVisible") && config["InitObjectsVisible"].is_object())
    for (const auto& [name, value] : config["InitObjectsVisible"].items()) {
      log::Trace("config_key: " + name);
      Object* child = root->Find(name);
      if (child && Text(config["InitObjectsVisible"], name) == "0") child->SetActive(false);
    }
  // A kind that cannot be set up returns false, which ends the build before the listening button
  // is wired and before the control is told.
  if (!CreateKindObjects(config)) return;
  if (HasListeningBtn()) {
    if (Object* button = root->Find("ListeningBtn")) {
      // Starts enabled; StartPulse locks the button while a voice runs and StopPulse opens it
      // again.
      MakeTouchable(*button, true);
      button->Get<TouchItem>()->clicked.Add([this](const Finger&) { ListeningTapped(); }, this);
      listeningBtn = button;
    } else {
      log::Warn(rootName + " has no listening button");
    }
  }
  for (const std::string& name : Texts(config, "efSounds")) {
    if (name.empty()) continue;
    // The package comes first and the built-in effects second. The entry is stored even when
    // neither has the clip, so Effect may return an empty clip for a listed name just as it does
    // for an unknown one.
    audio::Clip clip = loadNetAsset_->GetNetData_AudioClip(name);
    if (!clip && SafeResourcePath(name)) clip = GetEngine().Assets().LoadClip("EffectSounds/" + name);
    effectSounds.emplace_back(name, clip);
  }
  built = true;
  OnCreateFinish.Raise(GetObject());
}

void Puzzle3Builder::SetButtonsCanClick() {
  // lockedForGood outranks btnCanClick. A voice that ends after the game is won sets btnCanClick
  // to true, yet the choices stay shut.
  bool on = btnCanClick && !lockedForGood;
  for (const Ref<Object>& button : needDisableButtons)
    if (button) SetTouchable(*button, on);
}

audio::Clip Puzzle3Builder::Effect(const std::string& name) const {
  for (const auto& [key, clip] : effectSounds)
    if (key == name) return clip;
  return {};
}

// Stops the previous own voice first, so a replay replaces the running clip and does not sound
// over it.
audio::Voice Puzzle3Builder::PlayOwn(const audio::Clip& clip, bool loop) {
  StopOwn();
  own_ = GetEngine().Sound().Play(clip, {.bus = audio::Bus::Voice, .loop = loop});
  return own_;
}

void Puzzle3Builder::StopOwn() {
  GetEngine().Sound().Stop(own_);
}

void Puzzle3Builder::ListeningTapped() {
  // voiceRunning keeps a second routine from starting beside the first, where the earlier one to
  // finish would unlock the choices during the other's voice.
  if (voiceRunning || lockedForGood) return;
  GetEngine().StartRoutine(*this, PlayGuiderSound());
}

void Puzzle3Builder::FirstPlayGuiderSound() {
  log::Trace("FirstPlayGuiderSound");
  GetEngine().StartRoutine(*this, PlayGuiderSound());
}

void Puzzle3Builder::StartPulse(Object& button) {
  SetTouchable(button, false);
  // Clears earlier tweens first, since the pulse loops without end and a second one would fight
  // over the same scale. The button swings between its rest scale and 1.1 until StopPulse kills
  // it.
  GetEngine().Tweening().KillTarget(button);
  GetEngine().Tweening().Scale(button, kPulseScale, 1).Loops(-1, LoopType::Yoyo).Ease(Ease::Linear);
}

void Puzzle3Builder::StopPulse(Object& button) {
  GetEngine().Tweening().KillTarget(button);
  // A killed pulse can stop anywhere up to 1.1, so the scale is put back by hand. This takes 1 as
  // the rest scale of the button.
  button.SetLocalScale(1);
  SetTouchable(button, true);
}

// Pulses the button, waits one second, then shuts the choices for the length of the voice. With a
// clip of 3 seconds they are shut from second 1 to second 4, so a tap in the first second still
// counts. btnCanClick is changed before each SetButtonsCanClick because that call reads it.
Routine Puzzle3Builder::PlayGuiderSound() {
  voiceRunning = true;
  StopOwn();
  if (Object* button = listeningBtn.Get()) StartPulse(*button);
  co_await Seconds(kVoiceAfter);
  btnCanClick = false;
  SetButtonsCanClick();
  std::string path = ZooLine(str_GuiderSound);
  log::Trace("voice: " + path);
  audio::Clip clip = SafeResourcePath(str_GuiderSound) ? GetEngine().Assets().LoadClip(path) : audio::Clip{};
  PlayOwn(clip);
  // A missing voice has length 0: the choices open at once.
  float length = clip.Length();
  co_await Seconds(length);
  btnCanClick = true;
  SetButtonsCanClick();
  // Fetched again through the Ref, since the button may have gone during the waits.
  if (Object* button = listeningBtn.Get()) StopPulse(*button);
  voiceRunning = false;
}

// Returns the answer and one random other in mixed order, or an empty list when the pool cannot
// give both; callers test for a size of 2. With "Hay" marked "1" beside "Fish" and "Bone",
// str_answer is "Hay" and the result is Hay with Fish or Hay with Bone. If several keys are marked
// "1" the last becomes the answer and the earlier ones count as others.
std::vector<std::string> Puzzle3Builder::DrawTwo(const Json& config) {
  std::vector<std::string> keys;
  str_answer.clear();
  if (config.contains("SelectObjects") && config["SelectObjects"].is_object())
    for (const auto& [key, value] : config["SelectObjects"].items()) {
      log::Trace("select object: " + key);
      keys.push_back(key);
      if (Text(config["SelectObjects"], key) == "1") str_answer = key;
    }
  std::vector<std::string> others;
  for (const std::string& k : keys)
    if (k != str_answer) others.push_back(k);
  if (str_answer.empty() || others.empty()) {
    log::Error(configDataName + ": a pool needs its answer and another choice");
    return {};
  }
  // The upper bound is the last index, so two others give the range 0 to 1. The emptiness test
  // above keeps it from falling to -1.
  std::string other = others[size_t(GetEngine().RandomInt(0, int(others.size()) - 1))];
  std::vector<std::string> two{str_answer, other};
  std::shuffle(two.begin(), two.end(), GetEngine().Random());
  for (const std::string& n : two) log::Trace("selectObjectNames: " + n);
  return two;
}

// ---- Puzzle3Control

void Puzzle3Control::Awake() {
  builder_ = FindBuilder();
  auto* loader = GetScene().FindComponent<content::LoadNetAsset_ForZip>();
  if (!loader || !builder_) {
    log::Warn("not found loadNetAsset");
    return;
  }
  // Subscribed before the builder can finish, whichever wakes first.
  builder_->OnCreateFinish.Add(
      [this](Object&) {
        // Stored before the kind's handler runs, because the handler and Child both work from
        // dataRootObject.
        if (builder_) dataRootObject = builder_->dataSceneRoot;
        SpawnPuzzleObjects_OnCreateFinish();
      },
      this);
  loader->OnNetLoadComplete.event.Add([this] { LoadedNetDataComplete(); }, this);
}

void Puzzle3Control::LoadedNetDataComplete() {
  log::Trace("LoadedNetDataComplete");
  if (auto* back = GetScene().FindComponent<Zoo_BtnBack_Control>())
    back->TakeOver([self = Ref<Puzzle3Control>(this)] {
      if (self) self->BtnClose_Click();
    });
}

void Puzzle3Control::BtnClose_Click() {
  PrepareProcess_GoToScene();
}

void Puzzle3Control::PrepareProcess_GoToScene() {
  if (leaving) return;
  std::string category = GlobalVariable_Flashcard::Zoo_puzzle1_type;
  log::Trace("zoo route back " + category);
  auto route = ZooRoute(GetEngine(), "Puzzle1", category, GetScene().Name(), "Zoo_Puzzle1");
  if (!route) {
    log::Warn("no zoo route to Puzzle1 " + category);
    return;
  }
  // Set once the route exists, so a missing route leaves the close button usable, while a press
  // during the reward wait cannot start a second departure.
  leaving = true;
  core::Routes::Go(GetEngine(), *route);
}

void Puzzle3Control::SetButtonsEnable(bool flag) {
  if (!builder_) return;
  // Opens or shuts the choices around a single tap. It neither reads nor changes btnCanClick,
  // which belongs to the voice, but it respects lockedForGood, so passing true after a win opens
  // nothing.
  for (const Ref<Object>& button : builder_->needDisableButtons)
    if (button) SetTouchable(*button, flag && !builder_->lockedForGood);
}

void Puzzle3Control::CreateParticle(Object& target, int idx) {
  // An index outside the list is ignored, so a scene that sets fewer prefabs goes on without that
  // burst.
  if (idx < 0 || idx >= int(particlePrefabs.size())) return;
  core::CreateStarBurst(GetScene(), target.Position(), target.Layer(), particlePrefabs[size_t(idx)]);
}

audio::Voice Puzzle3Control::PlayOwn(const std::string& path) {
  GetEngine().Sound().Stop(own_);
  own_ = core::PlayEffect(GetEngine(), path);
  return own_;
}

// With own true the effect goes through own_ and a later PlayOwn cuts it off; with false it may
// overlap other sounds. The spoken reaction follows in both cases.
void Puzzle3Control::PlayWrong(bool own) {
  if (own)
    PlayOwn(kWrongClip);
  else
    core::PlayEffect(GetEngine(), kWrongClip);
  core::Routes::Zoo_Play_WrongLetMeSee_Sound(GetEngine());
}

Object* Puzzle3Control::Child(const std::string& name) const {
  Object* root = dataRootObject.Get();
  return root ? root->Find(name) : nullptr;
}

// Common end of the kinds: reward, wait, departure. particleAt is taken by value so that the Ref
// lives in the routine, and an empty one falls back to "AnchorCenter". The place is set before the
// award is switched on, so it is ready when the award starts.
Routine Puzzle3Control::EndTail(Ref<Object> particleAt, bool stopMusic) {
  if (Object* award = awardGiftObject.Get()) {
    if (auto* gifts = award->Get<core::GameEndGiftsControlForZoo>())
      gifts->particlePos = particleAt ? particleAt.Get() : GetScene().Find("AnchorCenter");
    award->SetActive(true);
  }
  if (stopMusic)
    if (auto* music = GetScene().FindComponent<core::BgSoundControl>()) music->Stop();
  co_await Seconds(kRewardWait);
  PrepareProcess_GoToScene();
}

// ---- answer by sound

void SpawnPuzzle3_Answer_Zoo::Describe(Schema<SpawnPuzzle3_Answer_Zoo>&) {}

std::string SpawnPuzzle3_Answer_Zoo::ConfigName(const std::string& animal) const {
  // The cat shares the dog's set: "Cat" and "Dog" both give "Puzzle3_Answer_Dog_data".
  return "Puzzle3_Answer_" + std::string(animal == "Cat" ? "Dog" : animal) + "_data";
}

bool SpawnPuzzle3_Answer_Zoo::CreateKindObjects(const Json& config) {
  Object* root = dataSceneRoot.Get();
  if (!config.contains("AnswerList") || !config["AnswerList"].is_object() || config["AnswerList"].empty()) {
    log::Error(configDataName + " has no answer lists");
    return false;
  }
  const Json& lists = config["AnswerList"];
  int pick = GetEngine().RandomInt(0, int(lists.size()) - 1);
  int k = 0;
  // The lists sit in an object, so the chosen one is reached by counting entries. A chosen entry
  // that is not an array leaves answer_array empty, no animal is placed, and the function returns
  // false.
  for (const auto& [key, list] : lists.items())
    if (k++ == pick && list.is_array())
      for (const Json& n : list)
        if (n.is_string()) answer_array.push_back(n.get<std::string>());
  // This order is the order of the questions; PlayAnimalSound and Tapped index into it by round.
  std::shuffle(answer_array.begin(), answer_array.end(), GetEngine().Random());
  if (config.contains("AnimalSounds") && config["AnimalSounds"].is_object())
    for (const auto& [key, value] : config["AnimalSounds"].items())
      animalSounds.emplace_back(key, Text(config["AnimalSounds"], key));
  std::vector<std::string> places = Texts(config, "PlaceObjects");
  std::shuffle(places.begin(), places.end(), GetEngine().Random());
  size_t j = 0;
  if (config.contains("InitObjectsVisible") && config["InitObjectsVisible"].is_object())
    for (const auto& [name, value] : config["InitObjectsVisible"].items()) {
      Object* child = root->Find(name);
      // Looks just at children marked "0", which InitData has already hidden. One is brought back
      // if its name is a drawn answer plus "_Normal", so the answer "Dog" brings back
      // "Dog_Normal".
      if (!child || Text(config["InitObjectsVisible"], name) != "0") continue;
      bool drawn = std::any_of(answer_array.begin(), answer_array.end(),
                               [&](const std::string& n) { return n + "_Normal" == name; });
      if (!drawn || j >= places.size()) continue;
      // Takes the next of the shuffled places, so no two animals share an entry. Animals beyond
      // the number of places stay hidden.
      Object* place = root->Find(places[j++]);
      if (!place) continue;
      MakeTouchable(*child, btnCanClick);
      for (const auto& c : child->Children()) c->SetActive(false);
      child->SetPosition(place->Position());
      needDisableButtons.push_back(child);
      child->SetActive(true);
    }
  // With no animal on the board there would be nothing to tap, so the build counts as failed.
  return !needDisableButtons.empty();
}

audio::Clip SpawnPuzzle3_Answer_Zoo::GetAnimalSound(const std::string& key) const {
  for (const auto& [name, path] : animalSounds) {
    log::Trace("AnimalSounds: " + name);
    if (name != key) continue;
    log::Trace("GetAnimalSound filePath: " + path);
    if (SafeResourcePath(path)) return GetEngine().Assets().LoadClip(path);
    log::Warn("an animal sound outside the resources: " + path);
  }
  return {};
}

void SpawnPuzzle3_Answer_Zoo::FirstPlayAnimalSound() {
  // Called for each new question, not just the first. The round is opened before the routine
  // starts, because the routine copies roundOpen into btnCanClick at its end.
  roundOpen = true;
  GetEngine().StartRoutine(*this, PlayAnimalSound());
}

void SpawnPuzzle3_Answer_Zoo::ListeningTapped() {
  // A right tap closes the round until the next question: a replay then would unlock the animals.
  if (voiceRunning || !roundOpen || lockedForGood) return;
  GetEngine().StartRoutine(*this, PlayAnimalSound());
}

Routine SpawnPuzzle3_Answer_Zoo::PlayAnimalSound() {
  // Leaves before voiceRunning is set, as nothing further down would clear it on this path.
  if (gameRound < 0 || gameRound >= int(answer_array.size())) co_return;
  voiceRunning = true;
  StopOwn();
  std::string name = answer_array[size_t(gameRound)];
  log::Trace("answerSound : " + name);
  // Kept in the member because the control plays the same clip again after a right tap and uses
  // its length as the delay.
  answerSound = GetAnimalSound(name);
  if (Object* button = listeningBtn.Get()) StartPulse(*button);
  co_await Seconds(kVoiceAfter);
  // The animals are shut from here through both clips. With a question of 2 seconds and a sound of
  // 3 they are shut from second 1 to second 6 of the routine.
  btnCanClick = false;
  SetButtonsCanClick();
  audio::Clip question = GetEngine().Assets().LoadClip(ZooLine("Q_Sound"));
  PlayOwn(question);
  float questionLength = question.Length();
  co_await Seconds(questionLength);
  PlayOwn(answerSound);
  float soundLength = answerSound.Length();
  co_await Seconds(soundLength);
  // Takes roundOpen rather than true: a right tap in the first second closes the round while this
  // routine still runs, and the animals must then stay shut.
  btnCanClick = roundOpen;
  SetButtonsCanClick();
  if (Object* button = listeningBtn.Get()) StopPulse(*button);
  voiceRunning = false;
}

void Zoo_Puzzle3_Answer_SceneControl::Describe(Schema<Zoo_Puzzle3_Answer_SceneControl>& s) {
  s.Field("awardGiftObject", &Zoo_Puzzle3_Answer_SceneControl::awardGiftObject);
  s.Field("particlePrefabs", &Zoo_Puzzle3_Answer_SceneControl::particlePrefabs);
  s.Handler("BtnClose_Click", &Zoo_Puzzle3_Answer_SceneControl::BtnClose_Click);
}

Puzzle3Builder* Zoo_Puzzle3_Answer_SceneControl::FindBuilder() {
  return GetScene().FindComponent<SpawnPuzzle3_Answer_Zoo>();
}

SpawnPuzzle3_Answer_Zoo* Zoo_Puzzle3_Answer_SceneControl::Answer() const {
  // The cast holds because FindBuilder of this class looks up exactly this builder type.
  return static_cast<SpawnPuzzle3_Answer_Zoo*>(builder_.Get());
}

void Zoo_Puzzle3_Answer_SceneControl::SpawnPuzzleObjects_OnCreateFinish() {
  SpawnPuzzle3_Answer_Zoo* b = Answer();
  if (!b) return;
  // Counts the animals really placed, which may be fewer than the drawn answers when places or
  // pictures ran out.
  gameRoundCount = int(b->needDisableButtons.size());
  b->FirstPlayAnimalSound();
  for (const Ref<Object>& button : b->needDisableButtons) {
    if (!button) continue;
    // Child 0 is the picture shown at rest. Children 1 and 2 wait for a right tap, and the frame
    // animation stays off until then.
    if (button->ChildCount() > 0) button->Child(0)->SetActive(true);
    for (size_t i = 1; i < 3 && i < button->ChildCount(); ++i) button->Child(i)->SetActive(false);
    if (auto* animation = button->Get<core::Sprite_Animation>()) animation->SetEnabled(false);
    Ref<Object> self = button;
    button->Get<TouchItem>()->clicked.Add(
        [this, self](const Finger&) {
          if (self) Tapped(*self);
        },
        this);
  }
}

void Zoo_Puzzle3_Answer_SceneControl::Tapped(Object& button) {
  SpawnPuzzle3_Answer_Zoo* b = Answer();
  // The voice locks the choices itself, one second after a replay starts; until then a tap counts.
  if (!b || won || !b->roundOpen || gameRound >= int(b->answer_array.size())) return;
  Engine& engine = GetEngine();
  // The round's answer plus "_Normal" is the name of the right button. A wrong one shuts the
  // choices, fades to 0.2 and back, and opens them again if the round is still open.
  if (button.Name() != b->answer_array[size_t(gameRound)] + "_Normal") {
    SetButtonsEnable(false);
    PlayWrong(false);
    Ref<Object> self(&button);
    engine.Tweening().Fade(button, 0.2f, 0.4f).Loops(2, LoopType::Yoyo).Ease(Ease::Linear).OnComplete([this] {
      if (Answer() && Answer()->roundOpen) SetButtonsEnable(true);
    });
    return;
  }
  // Right: no tap counts again until the next question starts.
  b->roundOpen = false;
  SetButtonsEnable(false);
  core::PlayEffect(engine, "EffectSounds/SelectRight1");
  if (button.ChildCount() > 0) engine.Tweening().Fade(*button.Child(0), 0, 0.2f);
  if (button.ChildCount() > 2) button.Child(2)->SetActive(true);
  CreateParticle(button, 0);
  Ref<Object> self(&button);
  // Subscribed before the animation is enabled at the end of this method, so even a very short run
  // cannot end unnoticed.
  OnAnimationEndOnce(*this, button, [this, self] {
    SpawnPuzzle3_Answer_Zoo* a = Answer();
    if (!self || !a) return;
    if (self->ChildCount() > 1) {
      Object* notes = self->Child(1);
      notes->SetActive(true);
      GetEngine().Tweening().Fade(*notes, 0, 0.5f).Delay(1.5f);
    }
    GetEngine().Sound().Play(a->answerSound);
    // The clip's own length is the delay, so the next step waits until the animal has been heard.
    GetEngine().StartRoutine(*this, GameEnd_Action(a->answerSound.Length()));
  });
  if (auto* animation = button.Get<core::Sprite_Animation>()) animation->SetEnabled(true);
}

Routine Zoo_Puzzle3_Answer_SceneControl::GameEnd_Action(float delay) {
  // Counted before the wait. With three animals the third right tap gives 3 > 2 and ends the game.
  // Otherwise the delay is waited a second time, so after a sound of 2 seconds the next question
  // comes 4 seconds after the sound began.
  gameRound += 1;
  co_await Seconds(delay);
  if (gameRound > gameRoundCount - 1) {
    won = true;
    if (builder_) builder_->lockedForGood = true;
    Ref<Object> none;
    GetEngine().StartRoutine(*this, EndTail(none, false));
    co_return;
  }
  co_await Seconds(delay);
  if (SpawnPuzzle3_Answer_Zoo* b = Answer()) {
    // The builder has its own gameRound and picks the next sound by it, so it has to be updated
    // before the question starts.
    b->gameRound = gameRound;
    b->FirstPlayAnimalSound();
  }
}

// ---- one tap starts an action

void SpawnPuzzle3_Click_Zoo::Describe(Schema<SpawnPuzzle3_Click_Zoo>&) {}

std::string SpawnPuzzle3_Click_Zoo::ConfigName(const std::string& animal) const {
  return "Puzzle3_Click_" + animal + "_data";
}

bool SpawnPuzzle3_Click_Zoo::CreateKindObjects(const Json& config) {
  Object* root = dataSceneRoot.Get();
  // The hand swells and shrinks without end as a pointer; the tap handlers hide it.
  if (Object* hand = root->Find("Zoo_Hand"))
    GetEngine().Tweening().Scale(*hand, 1.3f, 1).Loops(-1, LoopType::Yoyo).Ease(Ease::Linear);
  const Json button = config.value("Click_Button", Json::object());
  std::string name = Text(button, "name");
  // A missing name skips the search, so the board is not asked for a child without a name.
  Object* child = name.empty() ? nullptr : root->Find(name);
  if (!child) {
    log::Error(configDataName + ": no click button " + name);
    return true;  // the set shows; only the close button leaves
  }
  MakeTouchable(*child, true);
  click_button = child;
  std::string sound = Text(button, "sound");
  buttonSound = SafeResourcePath(sound) ? "EffectSounds/" + sound : "";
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
  auto* b = static_cast<SpawnPuzzle3_Click_Zoo*>(builder_.Get());
  Object* root = dataRootObject.Get();
  if (!b || !root) return;
  bool cow = root->Name() == "Puzzle3_Cow_Click", elephant = root->Name() == "Puzzle3_Elephant_Click";
  // Any other game set gets neither a tap handler nor a first voice.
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
  GetEngine().Time().Invoke(*this, "Play_First_Sound", 1.5, [this, voice] { PlayOwn(voice); });
}

void Zoo_Puzzle3_Click_SceneControl::WhenAnimationEnds(const std::string& child, std::function<void()> then) {
  Object* o = Child(child);
  // A missing child counts as an animation already over, so the closing step still runs and the
  // scene can end.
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
  // Registered before "Milk_Anim" is switched on below, so its end cannot be missed. The callback
  // stops the milking sound, swaps the cow's pictures and starts the end.
  WhenAnimationEnds("Milk_Anim", [this] {
    auto* bb = builder_.Get();
    GetEngine().Sound().Stop(own_);
    if (Object* o = Child("Cow_Click")) o->SetActive(false);
    if (Object* o = Child("Cow_Fun")) o->SetActive(true);
    if (bb) GetEngine().Sound().Play(bb->Effect("awardStar"));
    GetEngine().StartRoutine(*this, GameEnd_Action(1));
  });
  for (const char* name : {"Cow_Click", "Milk_Anim"})
    if (Object* o = Child(name)) o->SetActive(true);
  GetEngine().Sound().Stop(own_);
  // Kept in own_ so that the callback above can cut it off when the milking ends. Whatever own_
  // held before, such as the opening voice, is stopped first.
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
    // The water starts a second after the tap. If the washing ends sooner, the timer would
    // otherwise start a loop with nothing left to stop it.
    GetEngine().Time().Cancel(*this, "Water");
    GetEngine().Sound().Stop(own_);
    if (Object* o = Child("Elephant_Wash")) o->SetActive(false);
    if (Object* o = Child("Elephant_Clean")) o->SetActive(true);
    if (bb) GetEngine().Sound().Play(bb->Effect("awardStar"));
    GetEngine().StartRoutine(*this, GameEnd_Action(1));
  });
  if (Object* o = Child("Elephant_Wash")) o->SetActive(true);
  audio::Clip water = b->Effect("E5_Water");
  // A missing clip costs just the sound: the washing already runs and its end is already
  // registered.
  if (!water) {
    log::Warn("not found sound");
    return;
  }
  GetEngine().Time().Invoke(*this, "Water", 1, [this, water] {
    GetEngine().Sound().Stop(own_);
    // A looping clip does not end by itself, so its handle goes into own_ for the callback above
    // to stop.
    own_ = GetEngine().Sound().Play(water, {.loop = true});
  });
}

Routine Zoo_Puzzle3_Click_SceneControl::GameEnd_Action(float delay) {
  won = true;
  // The elephant first speaks its closing line, and the wait covers the clip's length plus delay:
  // a line of 2 seconds and a delay of 1 give 3. The cow waits the delay alone.
  if (dataRootObject && dataRootObject->Name() == "Puzzle3_Elephant_Click") {
    audio::Clip clean = GetEngine().Assets().LoadClip(ZooLine("SoClean"));
    GetEngine().Sound().Play(clean, {.bus = audio::Bus::Voice});
    float length = clean.Length();
    co_await Seconds(length);
  }
  co_await Seconds(delay);
  Ref<Object> none;
  GetEngine().StartRoutine(*this, EndTail(none, false));
}

// ---- feeding by drag

void Zoo_Puzzle3_Drag_Control::Describe(Schema<Zoo_Puzzle3_Drag_Control>& s) {
  DescribeDrag(s);
}

// A null picture leaves the prefab's own in place. SetUp comes last, when the target name, the
// picture and the waiting scale are all set.
void Zoo_Puzzle3_Drag_Control::InitData(const std::string& targetName, Picture sprite, float initScale) {
  matchName = targetName;
  if (auto* picture = GetObject().Get<Sprite>(); picture && sprite) picture->SetPicture(std::move(sprite));
  GetObject().SetLocalScale(initScale);
  SetUp();
}

void Zoo_Puzzle3_Drag_Control::Pressed() {
  GetObject().SetLocalScale(1);  // full size while held
}

void Zoo_Puzzle3_Drag_Control::Landed() {
  if (Object* target = targetObject.Get())
    if (auto* collider = target->Get<Collider>()) collider->SetEnabled(false);
  core::AddSpriteSortingOrder(GetObject(), -kHeldOrderStep);
  Ref<Object> self(&GetObject());
  // The food shrinks to nothing in 0.2 seconds as if eaten. DragAndSnap::Landed below does not
  // wait for that, so the callback holds a Ref in case the food is gone by then.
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
  // Must come first, since it sets str_answer, from which the target's name and the right food
  // follow.
  std::vector<std::string> foods = DrawTwo(config);
  Object* target = root->Find(First(config, "TargetObject"));
  std::vector<std::string> places = Texts(config, "PlaceObjects");
  if (foods.size() != 2 || !target || places.size() < 2 || !scene.HasTemplate(selectObject_prefab)) {
    log::Error(configDataName + ": the feeding game cannot be set");
    return false;
  }
  auto& box = target->Get<Collider>() ? *target->Get<Collider>() : target->Add<Collider>();
  // Replaces any authored size with a fixed square.
  box.size = {kTargetSize, kTargetSize};
  // The right food is matched by this name, so the renaming has to come before the InitData calls
  // below. A target "Mouth" with the answer "Hay" becomes "Mouth_Hay".
  target->SetName(target->Name() + "_" + str_answer);
  for (size_t j = 0; j < 2; ++j) {
    Object* place = root->Find(places[j]);
    // A skipped place leaves fewer than two foods, and the test at the end of the function then
    // reports failure.
    if (!place || place->ChildCount() == 0) continue;
    Object* food = scene.Instantiate(selectObject_prefab);
    if (!food) continue;
    food->SetPosition(place->Child(0)->Position());
    food->SetName(foods[j]);
    auto* drag = food->Get<Zoo_Puzzle3_Drag_Control>();
    if (!drag) continue;
    Picture picture = loadNetAsset_->GetNetData_Sprite(foods[j]);
    bool right = foods[j] == str_answer;
    // The wrong food gets "no" as its target name in place of the target's real one, so it does
    // not match the mouth.
    drag->InitData(right ? target->Name() : "no", picture, kFoodScale);
    // The guide is told of the right food alone, so a hint never shows the wrong one.
    if (right && helper_) helper_->InitData(*food, *target);
    needDisableButtons.push_back(food);
    drag->OnEnd.Add(
        [this](Object& f) {
          lockedForGood = true;  // fed: the foods stay locked, whatever voice ends later
          OnSelectObject_MatchRight.Raise(f);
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
          // Once the animal is fed the guide is left alone, even if the other food slides back
          // afterwards.
          if (helper_ && !lockedForGood) helper_->PieceBack();
        },
        this);
  }
  return needDisableButtons.size() == 2;
}

void Zoo_Puzzle3_Drag_SceneControl::Describe(Schema<Zoo_Puzzle3_Drag_SceneControl>& s) {
  s.Field("awardGiftObject", &Zoo_Puzzle3_Drag_SceneControl::awardGiftObject);
  s.Handler("BtnClose_Click", &Zoo_Puzzle3_Drag_SceneControl::BtnClose_Click);
}

Puzzle3Builder* Zoo_Puzzle3_Drag_SceneControl::FindBuilder() {
  return GetScene().FindComponent<SpawnPuzzle3_Drag_Zoo>();
}

void Zoo_Puzzle3_Drag_SceneControl::ShowOnly(const std::string& picture) {
  // Shows one of the five states and hides the other four. States the set lacks are passed over,
  // and other children are not touched.
  for (const char* name : {"Normal", "Mouth", "Wrong", "Eating", "Right"})
    if (Object* o = Child(name)) o->SetActive(picture == name);
}

void Zoo_Puzzle3_Drag_SceneControl::SpawnPuzzleObjects_OnCreateFinish() {
  auto* b = static_cast<SpawnPuzzle3_Drag_Zoo*>(builder_.Get());
  Object* root = dataRootObject.Get();
  if (!b || !root) return;
  b->FirstPlayGuiderSound();
  const std::string name = root->Name();
  static const char* known[] = {"Puzzle3_Drag_Sheep", "Puzzle3_Drag_Panda", "Puzzle3_Drag_Rabbit",
                                "Puzzle3_Drag_Parrot"};
  // The voice has already started, so an unlisted set still speaks but gets no reactions to the
  // foods.
  if (std::none_of(std::begin(known), std::end(known), [&](const char* k) { return name == k; })) return;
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
        // Set before anything else happens, so the handlers above no longer change the picture
        // during eating.
        won = true;
        ShowOnly("Eating");
        // The rabbit gets a bell after one second. For the others the clip name is built from the
        // root: "Puzzle3_Drag_Panda" loses its first 13 characters, and "Panda" gives
        // "ef_panda_eat".
        if (animal == "Rabbit") {
          GetEngine().Time().Invoke(*this, "Ding", 1,
                                    [this] { core::PlayEffect(GetEngine(), "EffectSounds/Ding1"); });
        } else if (builder_) {
          std::string lower = animal;
          std::transform(lower.begin(), lower.end(), lower.begin(),
                         [](unsigned char c) { return char(std::tolower(c)); });
          if (audio::Clip eat = builder_->Effect("ef_" + lower + "_eat")) GetEngine().Sound().Play(eat);
        }
        GetEngine().StartRoutine(*this, GameEnd_Action(1));
      },
      this);
}

Routine Zoo_Puzzle3_Drag_SceneControl::GameEnd_Action(float delay) {
  // Eating shows for the given second, then "Right" for one more, so the reward starts 2 seconds
  // after the food lands.
  co_await Seconds(delay);
  ShowOnly("Right");
  co_await Seconds(1);
  Ref<Object> none;
  GetEngine().StartRoutine(*this, EndTail(none, false));
}

// ---- whose footprints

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
    MakeTouchable(*animal, btnCanClick);
    Object* reaction = animal->Child(0);
    reaction->SetActive(false);
    // The wrong animal's reaction gets a counted run of 2. Tapped waits for the end of that run to
    // open the choices again.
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
  // The prints and the voice run side by side; neither waits for the other.
  GetEngine().StartRoutine(*this, ShowFootPrint(0.3f));
  builder_->FirstPlayGuiderSound();
  for (const Ref<Object>& animal : builder_->needDisableButtons) {
    if (!animal) continue;
    Ref<Object> self = animal;
    animal->Get<TouchItem>()->clicked.Add(
        [this, self](const Finger&) {
          if (self) Tapped(*self);
        },
        this);
  }
}

Routine Zoo_Puzzle3_SelectForFootprint_SceneControl::ShowFootPrint(float delay) {
  co_await Seconds(kPrintsAfter);
  Object* prints = Child("Footprint");
  if (!prints) co_return;
  for (const auto& p : prints->Children()) p->SetActive(false);
  prints->SetActive(true);
  co_await Seconds(delay);
  size_t count = prints->ChildCount();
  // A sound comes first and its print follows one delay later. With a delay of 0.3 and four prints
  // they appear 0.6, 0.9, 1.2 and 1.5 seconds after the group is switched on.
  for (size_t i = 0; i < count; ++i) {
    core::PlayEffect(GetEngine(), "EffectSounds/Touch2");
    co_await Seconds(delay);
    // Looked up again after each wait, and the index is tested again, because the group or its
    // children may have changed meanwhile.
    Object* footprint = Child("Footprint");
    if (!footprint || i >= footprint->ChildCount()) co_return;
    footprint->Child(i)->SetActive(true);
  }
  if (Object* icon = Child("Icon")) {
    icon->SetActive(true);
    if (auto* tinted = icon->Get<Sprite>()) {
      // The authored alpha is the goal of the fade. An icon authored at 0.4 appears at 1 and
      // settles to 0.4 in 0.3 seconds.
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
  bool right = animal.Name() == builder_->str_answer + "_Normal";
  if (right) {
    // Locked at once rather than after the tween, so a voice that ends in between cannot open the
    // choices again. busy stays true on this path, as no further tap is wanted.
    won = true;
    builder_->lockedForGood = true;
    core::PlayEffect(engine, "EffectSounds/TargetIn");
    PlayOwn("EffectSounds/TargetIn");
  } else {
    PlayWrong(true);
  }
  Ref<Object> self(&animal);
  engine.Tweening().Scale(animal, 0.98f, 0.1f).Loops(2, LoopType::Yoyo).OnComplete([this, self, right] {
    if (!self || self->ChildCount() == 0) return;
    // A relative step that the wrong branch takes back with the same amount when its reaction
    // ends. The two must stay equal, or an animal would drift in the drawing order with every
    // wrong tap.
    core::AddSpriteSortingOrder(*self, -kOrderStep);
    Object* reaction = self->Child(0);
    if (!right)
      OnAnimationEndOnce(*this, *reaction, [this, self] {
        if (!self) return;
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
    if (builder_)
      for (const Ref<Object>& other : builder_->needDisableButtons)
        if (other && other.Get() != self.Get()) GetEngine().Tweening().Fade(*other, 0, 0.3f);
  });
}

Routine Zoo_Puzzle3_SelectForFootprint_SceneControl::GameEnd_Action(float delay) {
  co_await Seconds(delay);
  Ref<Object> none;
  // Here the music stops as the reward appears, unlike in the sound, click and drag games, which
  // pass false.
  GetEngine().StartRoutine(*this, EndTail(none, true));
}

// ---- the right thing to hand over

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
  // The places themselves become the choices: each takes a picture from the package and the name
  // of its key. Without a picture the place keeps its own look but can still be tapped.
  for (size_t j = 0; j < 2; ++j) {
    Object* place = root->Find(places[j]);
    if (!place) return false;
    log::Trace("selectObjectNames: " + two[j]);
    if (Picture picture = loadNetAsset_->GetNetData_Sprite(two[j])) {
      auto* sprite = place->Get<Sprite>() ? place->Get<Sprite>() : &place->Add<Sprite>();
      sprite->SetPicture(picture);
    }
    // Tapped compares this name with str_answer directly, without the "_Normal" ending used by the
    // sound and footprint games.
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
  for (const Ref<Object>& item : builder_->needDisableButtons) {
    if (!item) continue;
    Ref<Object> self = item;
    item->Get<TouchItem>()->clicked.Add(
        [this, self](const Finger&) {
          if (self) Tapped(*self);
        },
        this);
  }
}

void Zoo_Puzzle3_Select_SceneControl::Tapped(Object& item) {
  if (!builder_ || won || busy) return;
  busy = true;
  SetButtonsEnable(false);
  Engine& engine = GetEngine();
  bool right = item.Name() == builder_->str_answer;
  if (right) {
    won = true;
    // Set together with won, before the tween, so the end of the voice cannot open the choices
    // during the closing steps.
    builder_->lockedForGood = true;
    core::PlayEffect(engine, "EffectSounds/TargetIn");
    CreateParticle(item, 1);
    PlayOwn("EffectSounds/TargetIn");
  } else {
    core::Routes::Zoo_Play_WrongLetMeSee_Sound(engine);
    PlayOwn(kWrongClip);
  }
  Ref<Object> self(&item);
  engine.Tweening().Scale(item, 1.1f, 0.1f).Loops(2, LoopType::Yoyo).OnComplete([this, self, right] {
    if (!self) return;
    Engine& e = GetEngine();
    if (!right) {
      Object* wrong = Child("Wrong");
      if (Object* normal = Child("Normal")) normal->SetActive(false);
      // With no "Wrong" picture there is no animation to wait for, so the choices open at once.
      if (!wrong) {
        busy = false;
        SetButtonsEnable(true);
        return;
      }
      // Registered before "Wrong" is switched on. Its end brings "Normal" back and only then
      // clears busy, so a new tap cannot fall into the reaction.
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
    // Without a "TargetPoint" the item moves to where it already is, and the closing steps still
    // follow from the end of that move.
    glm::vec2 to = Child("TargetPoint") ? Child("TargetPoint")->Position() : self->Position();
    e.Tweening().Move(*self, to, 0.3f).OnComplete([this, self] {
      if (Object* icon = Child("Icon")) CreateParticle(*icon, 0);
      if (Object* normal = Child("Normal")) normal->SetActive(false);
      if (Object* r = Child("Right")) r->SetActive(true);
      if (self) core::SetSpriteSortingOrder(*self, -kOrderStep);
    });
    // Started together with the move, not after it. The move takes 0.3 seconds of the one-second
    // delay, so "Right" has been visible for about 0.7 seconds when the reward begins.
    e.StartRoutine(*this, GameEnd_Action(1));
    if (builder_)
      for (const Ref<Object>& other : builder_->needDisableButtons)
        if (other && other.Get() != self.Get()) e.Tweening().Fade(*other, 0, 0.3f);
  });
}

Routine Zoo_Puzzle3_Select_SceneControl::GameEnd_Action(float delay) {
  co_await Seconds(delay);
  // Passed on to EndTail as the place of the reward particles. Fading the icon changed just its
  // alpha, so its position still serves; without an icon EndTail falls back to "AnchorCenter".
  Ref<Object> icon(Child("Icon"));
  if (icon) CreateParticle(*icon, 2);
  GetEngine().StartRoutine(*this, EndTail(icon, true));
}

}  // namespace wg::zoo
