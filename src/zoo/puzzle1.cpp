/*
 * Runs a shape puzzle in which animal pieces are dragged onto silhouettes, then turns the finished
 * animals into buttons that lead on to the next puzzle. The controller waits for the scene's
 * package, builds the silhouettes and name cards from the category's JSON, and hands out the
 * pieces one by one in shuffled order. A landed piece colours its silhouette and opens the card,
 * while its end event advances gameRound, which either brings the next piece or ends the game. The
 * flag finishPuzzle1 outlives the scene, so a later visit skips the game and builds the buttons at
 * once. Waits run as routines or named timers, so code that resumes checks again whatever may have
 * changed meanwhile.
 */
#include "zoo/puzzle1.h"
#include <algorithm>

#include <nlohmann/json.hpp>

#include <cstdio>

#include "content/net_asset.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/guide_hand.h"
#include "core/kit/rewards.h"
#include "core/kit/voices.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "zoo/zoo.h"
#include "zoo/zoo_config.h"

namespace wg::zoo {

using core::GlobalVariable;
using core::GlobalVariable_Flashcard;
using Json = ZooJson;

namespace {
constexpr float kDefaultSize = 0.8f;
constexpr float kNextAnimalSeconds = 2;
// Longer than the panel's fade-out, which starts after 1 s and ends at 1.5 s, so the panel is gone
// before the animals become buttons.
constexpr float kButtonsAfterSeconds = 3;
constexpr float kQuestionDelay = 1.5f;
constexpr float kFirstHintAfter = 1.8f;  // from the first piece's begin to its hint
// The timer's name: Invoke and each Cancel must use the same one, or a touch would not stop the
// pending hint.
constexpr const char* kFirstHint = "FirstShowHelp";

}  // namespace

std::string ZooVoicePath(const std::string& folder, const std::string& key) {
  return core::VoiceClipPath(folder, key, core::FamilyVoice("Zoo"));
}

std::string ZooCallPath(const std::string& animal) {
  std::string name = animal == "Parrot" ? "bird" : animal;
  // The cast to unsigned char matters because tolower is undefined for negative char values.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return "Zoo/Calls/" + name;
}

// Without a loader `loaded` is dropped and never runs, so a scene that lacks one stays unbuilt.
content::LoadNetAsset_ForZip* WhenPackageLoaded(Component& owner, std::function<void()> loaded) {
  auto* loader = owner.GetScene().FindComponent<content::LoadNetAsset_ForZip>();
  if (!loader) {
    log::Warn("not found loadNetAsset");
    return nullptr;
  }
  loader->OnNetLoadComplete.event.Add(
      [loaded = std::move(loaded)] {
        log::Trace("LoadedNetDataComplete");
        loaded();
      },
      &owner);
  return loader;
}

// ---- Zoo_BtnBack_Control

void Zoo_BtnBack_Control::Describe(Schema<Zoo_BtnBack_Control>& s) {
  s.Handler("Click", &Zoo_BtnBack_Control::Click);
}

// An action set by TakeOver wins over the scene-name rule, whatever the scene.
void Zoo_BtnBack_Control::Click() {
  if (close_) {
    close_();
    return;
  }
  if (GetScene().Name() == "Zoo_Puzzle1") core::Routes::Zoo_GoToHomePage(GetEngine(), "Zoo_Puzzle1");
}

void Zoo_BtnBack_Control::TakeOver(std::function<void()> close) {
  // Stored before the button is activated, so a button shown by this call already has its new
  // action.
  close_ = std::move(close);
  GetObject().SetName("BtnCloseToNextScene");
  GetObject().SetActive(true);
}

// ---- ZooPiece

void ZooPiece::InitData(const std::string& targetName, const std::string& picture, float initScale) {
  // Capturing the picture by reference holds because Place runs the callback before it returns and
  // doesn't keep it.
  Place(targetName, initScale, [&picture](Sprite& sprite) { sprite.SetPicture(picture); });
}

void ZooPiece::InitData(const std::string& targetName, const Picture& picture, float initScale) {
  Place(targetName, initScale, [&picture](Sprite& sprite) {
    if (picture) sprite.SetPicture(picture);
  });
}

void ZooPiece::Place(const std::string& targetName, float initScale,
                     const std::function<void(Sprite&)>& show) {
  // Must equal the name of the silhouette's object and be set before SetUp, since ZooPiece looks
  // its target up by name.
  matchName = targetName;
  if (auto* sprite = GetObject().Get<Sprite>()) show(*sprite);
  // The piece's shadow is its own outline, so that a pale piece shows on the panel.
  if (Object* shadow = GetObject().Find("Shadow"))
    if (auto* sprite = shadow->Get<Sprite>()) show(*sprite);
  GetObject().SetLocalScale(initScale);
  SetUp();
}

void ZooPiece::Pressed() {
  GetObject().SetLocalScale(1);  // full size while held, the size of its place
}

Object* MakePanelPiece(Scene& scene, const std::string& prefab, const Ref<Object>& panel,
                       const std::string& key) {
  // Callers must expect null, both for an unknown template and for a failed instantiation.
  if (!scene.HasTemplate(prefab)) return nullptr;
  Object* piece = scene.Instantiate(prefab);
  if (!piece) return nullptr;
  // With no panel the piece lands at the origin.
  glm::vec2 at = panel ? panel->Position() : glm::vec2{0, 0};
  if (panel && panel->ChildCount() > 0) at = panel->Child(0)->Position();
  piece->SetPosition(at);
  // The suffix keeps the piece's name apart from its target's: the piece "Cow-b" goes onto the
  // silhouette "Cow".
  piece->SetName(key + "-b");
  return piece;
}

// The handlers keep `owner` and `helper` by reference and `hint` as a bare pointer. Pass a Ref
// that lives as long as the owner, such as a member, and a string constant; a temporary would
// dangle by the first touch.
void GuideTouches(core::DragAndSnap& piece, Component& owner, const Ref<core::Zoo_GuiderHelper>& helper,
                  const char* hint) {
  piece.OnDown.Add(
      [&owner, &helper, hint](Object&) {
        owner.GetEngine().Time().Cancel(owner, hint);
        if (helper) helper->ChildTouched();
      },
      &owner);
  piece.OnMoveInitPos.Add(
      [&helper](Object&) {
        if (helper) helper->PieceBack();
      },
      &owner);
}

// ---- Zoo_Puzzle1_Card

void Zoo_Puzzle1_Card::Describe(Schema<Zoo_Puzzle1_Card>& s) {
  s.Field("key", &Zoo_Puzzle1_Card::key);
  s.Handler("Click", &Zoo_Puzzle1_Card::Click);
}

// key and soundFileFolder must be set first, because the voice path is worked out here once and
// not refreshed later.
void Zoo_Puzzle1_Card::InitData() {
  speakSound = ZooVoicePath(soundFileFolder, key);
  if (!GetObject().Get<Collider>()) GetObject().Add<Collider>();
  // A card that already has a TouchItem gets no further click handler here, so calling this twice
  // doesn't make one tap speak twice.
  if (!GetObject().Get<TouchItem>()) {
    auto& item = GetObject().Add<TouchItem>();
    item.clicked.Add([this](const Finger&) { Click(); }, this);
  }
}

void Zoo_Puzzle1_Card::Click() {
  // Back to full size before the new bounce: a tap in mid-bounce at 1.05 would otherwise make 1.05
  // the size the card returns to.
  GetObject().SetLocalScale(1);
  log::Trace("c1");
  SpeakWord();
  GetEngine().Tweening().KillTarget(GetObject());
  GetEngine().Tweening().Scale(GetObject(), 1.1f, 0.4f).Loops(2, LoopType::Yoyo);
}

void Zoo_Puzzle1_Card::SpeakWord() {
  // Cuts off the card's previous voice, so quick taps don't talk over each other.
  GetEngine().Sound().Stop(voice_);
  voice_ = PlayVoice(GetEngine(), speakSound);
}

// ---- Zoo_Puzzle1_Animal

void Zoo_Puzzle1_Animal::Describe(Schema<Zoo_Puzzle1_Animal>& s) {
  DescribeDrag(s);
}

void Zoo_Puzzle1_Animal::Landed() {
  if (Object* target = targetObject.Get()) {
    if (auto* sprite = target->Get<Sprite>()) {
      // Undoes the silhouette flag and the shadow tint that InitData gave the animal.
      sprite->silhouette = false;
      sprite->color = {1, 1, 1, 1};
    }
    if (auto* collider = target->Get<Collider>()) collider->SetEnabled(true);
    // The coloured animal under the piece shows from now on; the piece itself goes.
    GetObject().SetActive(false);
    // The routine belongs to the silhouette's sprite, not to the piece, which has just been
    // switched off.
    GetEngine().StartRoutine(*target->Get<Sprite>(), ShowCard());
  }
  DragAndSnap::Landed();
}

// Counted from the landing, the card appears at 0.2 s, the name is spoken at 0.3 s and the bounce
// starts at 0.5 s. The target may vanish during a wait, so it is checked and its card fetched anew
// after each one.
Routine Zoo_Puzzle1_Animal::ShowCard() {
  Ref<Object> target = targetObject;
  co_await Seconds(0.2);
  if (!target || target->ChildCount() == 0) co_return;
  Object* card = target->Child(0);
  card->SetActive(true);
  co_await Seconds(0.1);
  if (!target || target->ChildCount() == 0) co_return;
  card = target->Child(0);
  if (auto* speaker = card->Get<Zoo_Puzzle1_Card>()) speaker->SpeakWord();
  GetEngine().Tweening().Scale(*card, 1.1f, 0.4f).Loops(2, LoopType::Yoyo).Delay(0.2f);
}

// ---- Zoo_Puzzle1_Control

void Zoo_Puzzle1_Control::Describe(Schema<Zoo_Puzzle1_Control>& s) {
  s.Field("partPanel", &Zoo_Puzzle1_Control::partPanel);
  s.Field("animalSelectPuzzlePrefab", &Zoo_Puzzle1_Control::animalSelectPuzzlePrefab);
  s.Field("clickParticle", &Zoo_Puzzle1_Control::clickParticle);
  s.Handler("BtnClose_Click", &Zoo_Puzzle1_Control::BtnClose_Click);
}

void Zoo_Puzzle1_Control::Awake() {
  loadNetAsset_ = WhenPackageLoaded(*this, [this] { LoadedNetDataComplete(); });
}

// The back button is taken over even when InitData gives up early, so the child can still leave a
// scene that has no animals.
void Zoo_Puzzle1_Control::LoadedNetDataComplete() {
  InitData();
  TakeOverBackButton(*this);
}

void Zoo_Puzzle1_Control::InitData() {
  Engine& engine = GetEngine();
  Scene& scene = GetScene();
  helper_ = scene.FindComponent<core::Zoo_GuiderHelper>();
  std::string category = GlobalVariable_Flashcard::Zoo_puzzle1_type;
  std::optional<Json> loaded = engine.Assets().LoadJson("Zoo/" + category + "_data");
  // Only the "Animal" object is required; the loop below depends on it being an object with the
  // animals' names as keys.
  if (!loaded || !loaded->is_object() || !(*loaded).contains("Animal") || !(*loaded)["Animal"].is_object()) {
    log::Error("no zoo category " + category);
    return;
  }
  const Json& config = *loaded;
  std::string rootName = First(config, "config");
  if (!scene.HasTemplate(rootName)) {
    log::Error("the package has no silhouettes " + rootName);
    return;
  }
  folder_ = First(config, "SoundFileFolder");
  if (!SafeResourcePath(folder_)) folder_ = "Zoo/Sounds";
  Object* root = scene.Instantiate(rootName);
  if (!root) return;
  root->SetName(rootName);
  dataSceneRoot = root;
  // True when the puzzle was completed before: the animals then keep their colours, the cards stay
  // open and no game starts.
  bool finished = GlobalVariable_Flashcard::finishPuzzle1;
  if (partPanel && finished) partPanel->SetActive(false);
  // The shadow colour used unless fx_color holds three whole numbers: "255|51|0" gives 1, 0.2, 0,
  // while "255|51" leaves this one.
  glm::vec4 shadow{0.38f, 0.28f, 0.19f, 1};
  {
    std::string fx = First(config, "fx_color");
    int r = 0, g = 0, b = 0;
    if (std::sscanf(fx.c_str(), "%d|%d|%d", &r, &g, &b) == 3)
      shadow = {r / 255.0f, g / 255.0f, b / 255.0f, 1};
  }
  bool english = core::FamilyVoice("Zoo") == core::VoiceLang::En;
  bool simplified = GlobalVariable::GetOSLanguageSuffix() == "-sc";
  for (const auto& [key, animal] : config["Animal"].items()) {
    Object* node = root->Find(key);
    // Skipped animals never reach animal_keys, so they count for no round and the game can still
    // be finished. The check also guarantees the sprite and the first child used below.
    if (!node || node->ChildCount() == 0 || !node->Get<Sprite>()) {
      log::Warn("the silhouettes have no animal " + key);
      continue;
    }
    node->Get<Sprite>()->silhouette = !finished;
    if (!finished) node->Get<Sprite>()->color = shadow;
    // The middle half of the silhouette takes the piece.
    auto* target = node->Get<Collider>() ? node->Get<Collider>() : &node->Add<Collider>();
    target->size = node->Get<Sprite>()->DrawSize(engine.PixelsPerUnit(node->Layer())) * 0.5f;
    Object* card = node->Child(0);
    if (Object* text = card->Find("text1")) {
      if (auto* label = text->Get<Label>()) {
        // The card's language follows the zoo voice: English with an English voice, otherwise
        // Chinese, with the system language's suffix choosing simplified or traditional.
        label->text = Text(animal, english ? "en" : simplified ? "cn_sc" : "cn_tc");
        label->script = english ? "latin" : simplified ? "sc" : "tc";
        label->color = core::StringArrayToColor(english ? color_en : color_cn);
      }
    }
    auto& speaker = card->Add<Zoo_Puzzle1_Card>();
    speaker.key = key;
    std::string own = Text(animal, "SoundFileFolder");
    // An animal's own sound folder goes before the category's, but only when SafeResourcePath
    // accepts it.
    speaker.soundFileFolder = SafeResourcePath(own) ? own : folder_;
    speaker.InitData();
    if (finished)
      CreateClickButton(*node, key);
    else
      card->SetActive(false);
    animal_keys.push_back(key);
    float size = animal.is_object() && animal.contains("size") && animal["size"].is_number()
                     ? animal["size"].get<float>()
                     : kDefaultSize;
    sizes_[key] = size;
    animal_nodes.push_back(node);
  }
  // Only the keys are shuffled; animal_nodes keeps the config's order. The same index in the two
  // lists therefore means different animals, and a node has to be found by name.
  std::shuffle(animal_keys.begin(), animal_keys.end(), engine.Random());
  if (!finished) Start_Game();
}

void Zoo_Puzzle1_Control::Start_Game() {
  if (animal_keys.empty()) return;
  Ref<Zoo_Puzzle1_Control> self(this);
  // Only the question waits; the first piece is created at once.
  GetEngine().Time().Invoke(*this, "BeginSpeak", kQuestionDelay, [self] {
    if (self) PlayVoice(self->GetEngine(), ZooVoicePath("Zoo/Sounds", "whatsAnimalHere"));
  });
  CreateAnimalSelectPuzzle(animal_keys[0]);
}

void Zoo_Puzzle1_Control::CreateAnimalSelectPuzzle(const std::string& key) {
  Scene& scene = GetScene();
  if (!scene.HasTemplate(animalSelectPuzzlePrefab)) return;
  Object* node = nullptr;
  for (const Ref<Object>& n : animal_nodes)
    if (n && n->Name() == key) node = n.Get();
  if (!node) return;
  Object* piece = MakePanelPiece(scene, animalSelectPuzzlePrefab, partPanel, key);
  if (!piece) return;
  auto* drag = piece->Get<Zoo_Puzzle1_Animal>();
  if (!drag) return;
  drag->speakSound = ZooVoicePath(folder_, key);
  // An animal that has a call gives it as it lands in its own outline.
  if (std::string call = ZooCallPath(key); SafeResourcePath(call) && GetEngine().Assets().LoadClip(call))
    drag->effectSound = call;
  drag->OnEnd.Add([this](Object& p) { Match_End(p); }, this);
  // Keys of a JSON object are unique, so this holds for one piece per game.
  bool first = key == animal_keys[0];
  Ref<Object> target = node;
  // A later piece only arms the helper. The first one starts a timer that shows the hint after 1.8
  // s, unless a touch or the piece's landing cancels it.
  drag->OnBegin.Add(
      [this, first, target](Object& p) {
        if (!helper_ || !target) return;
        GetEngine().Time().Cancel(*this, kFirstHint);
        if (!first) {
          helper_->Arm(p, *target, false);
          return;
        }
        // The game's first piece shows the way soon after it begins, without waiting for the idle timer.
        helper_->ChildTouched();
        helper_->InitData(p, *target);
        GetEngine().Time().Invoke(*this, kFirstHint, kFirstHintAfter, [this] {
          if (helper_) helper_->Show();
        });
      },
      this);
  GuideTouches(*drag, *this, helper_, kFirstHint);
  // Comes after the handlers are attached, so an event raised during the set-up is not missed.
  // sizes_ has an entry for each key in animal_keys; an unknown key would read as scale 0.
  drag->InitData(key, node->Get<Sprite>()->picture, sizes_[key]);
}

void Zoo_Puzzle1_Control::Match_End(Object&) {
  GetEngine().Time().Cancel(*this, kFirstHint);
  if (helper_) helper_->ChildTouched();
  // The count of placed animals is also the index of the next key. With three animals, the first
  // two landings give 1 and 2 and bring keys 1 and 2; the third gives 3 and ends the game.
  gameRound += 1;
  if (gameRound < int(animal_keys.size())) {
    GetEngine().StartRoutine(*this, ShowNextAnimal());
    return;
  }
  log::Trace("Game End");
  if (partPanel) GetEngine().Tweening().Fade(*partPanel, 0, 0.5f).Delay(1);
  GetEngine().StartRoutine(*this, SetNextGameAction());
}

Routine Zoo_Puzzle1_Control::ShowNextAnimal() {
  co_await Seconds(kNextAnimalSeconds);
  if (gameRound < int(animal_keys.size())) CreateAnimalSelectPuzzle(animal_keys[gameRound]);
}

Routine Zoo_Puzzle1_Control::SetNextGameAction() {
  // Set before the wait, so a child who leaves within these seconds still finds the puzzle
  // finished on return.
  GlobalVariable_Flashcard::finishPuzzle1 = true;
  co_await Seconds(kButtonsAfterSeconds);
  for (const Ref<Object>& node : animal_nodes)
    if (node) CreateClickButton(*node, node->Name());
  // The check for an empty list keeps the random range from becoming 0 to -1.
  if (helper_ && !animal_nodes.empty()) {
    int n = GetEngine().RandomInt(0, int(animal_nodes.size()) - 1);
    if (animal_nodes[n]) helper_->ShowClickTip(*animal_nodes[n]);
  }
}

void Zoo_Puzzle1_Control::CreateClickButton(Object& node, const std::string& animal) {
  // One handler per animal: a second would start the voice and the route twice on each tap.
  if (node.Get<TouchItem>()) return;
  // As a button the whole animal takes the tap.
  if (auto* collider = node.Get<Collider>()) {
    collider->size = {0, 0};
    collider->SetEnabled(true);
  }
  auto& item = node.Add<TouchItem>();
  Ref<Object> self = &node;
  item.clicked.Add(
      [this, self, animal](const Finger&) {
        if (leaving || !self) return;
        if (helper_) helper_->Kill();
        Engine& engine = GetEngine();
        PlayVoice(engine, "EffectSounds/TargetIn");
        if (!clickParticle.empty())
          core::CreateStarBurst(GetScene(), self->Position(), self->Layer(), clickParticle);
        // Stopping the old bounce and resetting the scale keeps repeated taps from leaving the
        // animal enlarged.
        engine.Tweening().KillTarget(*self);
        self->SetLocalScale(1);
        engine.Tweening().Scale(*self, 1.1f, 0.1f).Loops(2, LoopType::Yoyo);
        GlobalVariable_Flashcard::Zoo_puzzle2_animal = animal;
        std::string voice = ZooVoicePath(folder_, animal);
        audio::Clip clip = engine.Assets().LoadClip(voice);
        engine.Sound().Play(clip);
        // A missing voice has length 0: the road goes on at once.
        engine.StartRoutine(*this, GoToScene(animal, clip.Length()));
      },
      this);
}

// `animal` is taken by value because the routine outlives the call that starts it; a reference
// could dangle after the wait. Delays differ by voice: tap one animal with a 2 s name, then at
// once another with a 1 s name, and the first routes last, which is why the chosen animal is
// stored again before routing.
Routine Zoo_Puzzle1_Control::GoToScene(std::string animal, float delay) {
  co_await Seconds(delay);
  // The close button may have been tapped while the name was spoken; going home then wins.
  if (leaving) co_return;
  Engine& engine = GetEngine();
  std::optional<core::ContentRoute> route = ZooRoute(engine, "Puzzle2", animal, "Zoo_Puzzle1", "Zoo_Puzzle2");
  // Without a route the scene stays as it is and the animals can still be tapped.
  if (!route) {
    log::Warn("no zoo route to Puzzle2 " + animal);
    co_return;
  }
  if (GlobalVariable::CheckTimeUpForEyeMode(engine, GetScene().Name(), true)) co_return;
  // Every tapped animal routes once its name is said; a route that comes while the scene is still fading
  // out hands over again, so the last one is the puzzle that opens.
  GlobalVariable_Flashcard::Zoo_puzzle2_animal = animal;
  core::Routes::Go(engine, *route);
}

void Zoo_Puzzle1_Control::BtnClose_Click() {
  if (leaving) return;
  // Set before routing: it makes a second tap on close do nothing, silences the animal buttons and
  // stops routes still waiting for their voice.
  leaving = true;
  core::Routes::Zoo_GoToHomePage(GetEngine(), GetScene().Name());
}

}  // namespace wg::zoo
