/*
 * Carries the parts shared by the puzzle games: a builder that makes the set and a control that
 * plays it. When the package has loaded, the builder reads the animal's config, creates the set,
 * lets the derived class add its own objects and raises OnCreateFinish, on which the control
 * starts the game. Both sides switch the choices in needDisableButtons, and neither opens them
 * once lockedForGood is set. A finished game goes through EndTail, which leaves by the same route
 * as the close button.
 */
#include "zoo/puzzle3_frame.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "content/net_asset.h"
#include "core/global_variable.h"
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
}  // namespace

// Adds just the parts that are absent, so repeated calls do not stack them. Only the collider
// follows the flag; the TouchItem stays, along with its listeners.
void MakeTouchable(Object& o, bool on) {
  auto* collider = o.Get<Collider>();
  if (!collider) collider = &o.Add<Collider>();
  if (!o.Get<TouchItem>()) o.Add<TouchItem>();
  collider->SetEnabled(on);
}

// Unlike MakeTouchable this adds nothing: an object without a collider is left as it is.
void SetTouchable(Object& o, bool on) {
  if (auto* collider = o.Get<Collider>()) collider->SetEnabled(on);
}

// Calls the continuation for the next end of the animation and not for later ones. With no
// animation it runs at once, inside this call, so callers must be ready for both.
void OnAnimationEndOnce(Component& owner, Object& o, std::function<void()> then) {
  auto* animation = o.Get<core::Sprite_Animation>();
  if (!animation) {
    log::Warn(o.Name() + " has no frame animation");
    if (then) then();
    return;
  }
  // Add returns the key only after the handler has been made, so the handler reads it through this
  // shared value to remove itself.
  auto key = std::make_shared<uint64_t>(0);
  Ref<core::Sprite_Animation> self = animation;
  Ref<Component> later(&owner);
  *key = animation->OnEnd.event.Add([self, key, then = std::move(then), later] {
    if (self) self->OnEnd.event.Remove(*key);
    // A zero-delay timer takes the continuation out of the event that is being raised. If the
    // owner has gone by then, it is dropped.
    if (later && then) later->GetEngine().Time().Invoke(*later, "AnimationEnd", 0, then);
  });
}

// ---- Puzzle3Builder

void Puzzle3Builder::Awake() {
  loadNetAsset_ = WhenPackageLoaded(*this, [this] { LoadedNetDataComplete(); });
}

void Puzzle3Builder::LoadedNetDataComplete() {
  InitData();
}

// Each early return leaves built unset and OnCreateFinish unraised, so the control's start hook
// does not run for a failed set.
void Puzzle3Builder::InitData() {
  Scene& scene = GetScene();
  // The derived class forms the name: for an animal "Cow" the click game asks for
  // "Puzzle3_Click_Cow_data".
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
  // Controls choose their course by comparing this name, so the instance must carry exactly the
  // template's name.
  root->SetName(rootName);
  dataSceneRoot = root;
  str_GuiderSound = First(config, "GuiderSound");
  if (config.contains("InitObjectsVisible") && config["InitObjectsVisible"].is_object())
    for (const auto& [name, value] : config["InitObjectsVisible"].items()) {
      log::Trace("config_key: " + name);
      Object* child = root->Find(name);
      // Only the value "0" changes anything; with other values the child stays as the template has
      // it.
      if (child && Text(config["InitObjectsVisible"], name) == "0") child->SetActive(false);
    }
  // Runs after the visibility settings, so a derived class can still show or hide objects itself.
  if (!CreateKindObjects(config)) return;
  if (HasListeningBtn()) {
    if (Object* button = root->Find("ListeningBtn")) {
      MakeTouchable(*button, true);
      button->Get<TouchItem>()->clicked.Add([this](const Finger&) { ListeningTapped(); }, this);
      listeningBtn = button;
    } else {
      log::Warn(rootName + " has no listening button");
    }
  }
  for (const std::string& name : Texts(config, "efSounds")) {
    if (name.empty()) continue;
    audio::Clip clip = loadNetAsset_->GetNetData_AudioClip(name);
    // The package's clip comes first and the built-in one is the fallback. The name is listed even
    // if neither gives a clip, and Effect then returns the empty clip.
    if (!clip && SafeResourcePath(name)) clip = GetEngine().Assets().LoadClip("EffectSounds/" + name);
    effectSounds.emplace_back(name, clip);
  }
  // Listeners run inside Raise and use the root, the choices and the effects, so these must be
  // complete by now.
  built = true;
  OnCreateFinish.Raise(GetObject());
}

// The end of a voice opens the choices only while the game is undecided.
void Puzzle3Builder::SetButtonsCanClick() {
  bool on = btnCanClick && !lockedForGood;
  for (const Ref<Object>& button : needDisableButtons)
    if (button) SetTouchable(*button, on);
}

// The first entry wins if a name is listed twice; an unknown name gives an empty clip, which
// callers can test.
audio::Clip Puzzle3Builder::Effect(const std::string& name) const {
  for (const auto& [key, clip] : effectSounds)
    if (key == name) return clip;
  return {};
}

// Keeps one voice at a time per builder: the previous one is stopped before the new one replaces
// it in own_.
audio::Voice Puzzle3Builder::PlayOwn(const audio::Clip& clip, bool loop) {
  StopOwn();
  own_ = GetEngine().Sound().Play(clip, {.bus = audio::Bus::Voice, .loop = loop});
  return own_;
}

void Puzzle3Builder::StopOwn() {
  GetEngine().Sound().Stop(own_);
}

void Puzzle3Builder::ListeningTapped() {
  // A second routine beside the running one would reopen the choices when the first of the two
  // ended, with a voice still playing.
  if (voiceRunning || lockedForGood) return;
  GetEngine().StartRoutine(*this, PlayGuiderSound());
}

void Puzzle3Builder::FirstPlayGuiderSound() {
  log::Trace("FirstPlayGuiderSound");
  GetEngine().StartRoutine(*this, PlayGuiderSound());
}

void Puzzle3Builder::StartPulse(Object& button) {
  SetTouchable(button, false);
  // Ends an earlier tween on the button, so two pulses never work on its scale together.
  GetEngine().Tweening().KillTarget(button);
  GetEngine().Tweening().Scale(button, kPulseScale, 1).Loops(-1, LoopType::Yoyo).Ease(Ease::Linear);
}

void Puzzle3Builder::StopPulse(Object& button) {
  GetEngine().Tweening().KillTarget(button);
  // The pulse can be cut anywhere between 1 and 1.1, so the scale has to be put back by hand.
  button.SetLocalScale(1);
  SetTouchable(button, true);
}

// Speaks the task while the listening button pulses. The choices close when the opening wait is
// over and open again after the clip's length; voiceRunning spans the whole routine and blocks
// further taps on the button.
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
  // Fetched again rather than kept across the waits, during which the button may have been
  // destroyed.
  if (Object* button = listeningBtn.Get()) StopPulse(*button);
  voiceRunning = false;
}

// Takes the answer, marked "1", and one random other entry. From Grass "1", Meat "0" and Fish "0"
// it sets str_answer to Grass, draws Meat or Fish, and shuffles the pair so that the answer has no
// fixed place. If several entries are marked, the last one is the answer and the earlier ones
// count as others.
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
    // The empty list is the failure signal: callers check for a size of 2.
    return {};
  }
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
        // Set before the hook runs, because Child and the derived classes search from this root.
        if (builder_) dataRootObject = builder_->dataSceneRoot;
        SpawnPuzzleObjects_OnCreateFinish();
      },
      this);
  loader->OnNetLoadComplete.event.Add([this] { LoadedNetDataComplete(); }, this);
}

void Puzzle3Control::LoadedNetDataComplete() {
  log::Trace("LoadedNetDataComplete");
  TakeOverBackButton(*this);
}

void Puzzle3Control::BtnClose_Click() {
  PrepareProcess_GoToScene();
}

// Reached from both the close button and EndTail; leaving lets the first one through and ignores
// the other.
void Puzzle3Control::PrepareProcess_GoToScene() {
  if (leaving) return;
  std::string category = GlobalVariable_Flashcard::Zoo_puzzle1_type;
  log::Trace("zoo route back " + category);
  auto route = ZooRoute(GetEngine(), "Puzzle1", category, GetScene().Name(), "Zoo_Puzzle1");
  if (!route) {
    log::Warn("no zoo route to Puzzle1 " + category);
    return;
  }
  // Set only once a route is found, so after a failed attempt the close button can be tried again.
  leaving = true;
  core::Routes::Go(GetEngine(), *route);
}

void Puzzle3Control::SetButtonsEnable(bool flag) {
  if (!builder_) return;
  // Asking to open has no effect after the right choice, while closing works at any time.
  for (const Ref<Object>& button : builder_->needDisableButtons)
    if (button) SetTouchable(*button, flag && !builder_->lockedForGood);
}

// The choice must already have a TouchItem, which MakeTouchable adds. The handler keeps a
// reference, so a tap for a destroyed object is dropped.
void Puzzle3Control::ListenToChoice(Object& choice) {
  Ref<Object> self = &choice;
  choice.Get<TouchItem>()->clicked.Add(
      [this, self](const Finger&) {
        if (self) Tapped(*self);
      },
      this);
}

void Puzzle3Control::ListenToChoices() {
  for (const Ref<Object>& choice : builder_->needDisableButtons)
    if (choice) ListenToChoice(*choice);
}

void Puzzle3Control::CreateParticle(Object& target, int idx) {
  // An index outside the list, which includes index 0 on an empty list, simply gives no particles.
  if (idx < 0 || idx >= int(particlePrefabs.size())) return;
  core::CreateStarBurst(GetScene(), target.Position(), target.Layer(), particlePrefabs[size_t(idx)]);
}

audio::Voice Puzzle3Control::PlayOwn(const std::string& path) {
  GetEngine().Sound().Stop(own_);
  own_ = core::PlayEffect(GetEngine(), path);
  return own_;
}

// With own set, the clip replaces the sound held in own_; otherwise it plays beside it. The spoken
// line follows in both cases.
void Puzzle3Control::PlayWrong(bool own) {
  if (own)
    PlayOwn(kWrongClip);
  else
    core::PlayEffect(GetEngine(), kWrongClip);
  core::Routes::Zoo_Play_WrongLetMeSee_Sound(GetEngine());
}

// Gives null before the set is built as well as for an unknown name, so callers test the result.
Object* Puzzle3Control::Child(const std::string& name) const {
  Object* root = dataRootObject.Get();
  return root ? root->Find(name) : nullptr;
}

// Shows the reward, waits kRewardWait seconds and leaves the scene. Without an award object the
// wait and the exit still take place.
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

}  // namespace wg::zoo
