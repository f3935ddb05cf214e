/*
 * Plays the wooden puzzle with two cooperating components. The first waits for the package, turns
 * the animal's JSON into a board with slots, a hidden finished picture and a name card, and then
 * raises OnCreateFinish. The second answers that event by shuffling the part keys and asking the
 * first for one piece per round; the OnEnd of a piece advances gameRound and either deals the next
 * piece or starts the end sequence. The global Zoo_puzzle2_animal picks both the configuration and
 * the route out. A part key ties a piece to its slot, because the slot is renamed to "wood_" plus
 * that key.
 */
#include "zoo/puzzle2.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "content/net_asset.h"
#include "core/global_variable.h"
#include "core/kit/guide_hand.h"
#include "core/kit/rewards.h"
#include "core/kit/voices.h"
#include "core/scene_components.h"
#include "core/sprite_animation.h"
#include "core/sprite_tools.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "zoo/puzzle1.h"
#include "zoo/zoo.h"
#include "zoo/zoo_config.h"

namespace wg::zoo {

using core::GlobalVariable;
using core::GlobalVariable_Flashcard;

namespace {
constexpr float kCardDrop = 10;  // units above its place the name card waits
constexpr float kCardSlideSeconds = 0.3f;
constexpr int kTargetOrderStep = -300;  // a filled slot sinks under the pieces
constexpr int kSlotOrder = 20;          // over the board
constexpr float kPanelRoom = 0.78f;  // of the panel's width and height, inside its rim, that a piece may take
const char* kTigerCardAt = "0.55|3.3|0";
const glm::vec4 kCardText{129 / 255.0f, 79 / 255.0f, 30 / 255.0f, 1};
constexpr const char* kFirstHint = "FirstShowHelp";
}  // namespace

// ---- Zoo_PartSelectControl

void Zoo_PartSelectControl::Describe(Schema<Zoo_PartSelectControl>& s) {
  DescribeDrag(s);
}

// Sinks the slot and turns its collider off so that a filled slot takes no part in later drops,
// then lowers the piece by kHeldOrderStep, the step that belongs to a held piece. The two order
// changes are relative, so running this twice for one piece would move both again.
void Zoo_PartSelectControl::Landed() {
  if (Object* target = targetObject.Get()) {
    core::AddSpriteSortingOrder(*target, kTargetOrderStep);
    if (auto* collider = target->Get<Collider>()) collider->SetEnabled(false);
  }
  core::AddSpriteSortingOrder(GetObject(), -kHeldOrderStep);
  if (Object* shadow = GetObject().Find("Shadow")) shadow->SetActive(false);  // in its slot it lies flat
  DragAndSnap::Landed();
}

// ---- SpawnPuzzleObjects_Zoo

void SpawnPuzzleObjects_Zoo::Describe(Schema<SpawnPuzzleObjects_Zoo>& s) {
  s.Field("partPanel", &SpawnPuzzleObjects_Zoo::partPanel);
  s.Field("partSelectPuzzlePrefab", &SpawnPuzzleObjects_Zoo::partSelectPuzzlePrefab);
  s.Field("cardPrefab", &SpawnPuzzleObjects_Zoo::cardPrefab);
}

void SpawnPuzzleObjects_Zoo::Awake() {
  loadNetAsset_ = WhenPackageLoaded(*this, [this] { LoadedNetDataComplete(); });
}

void SpawnPuzzleObjects_Zoo::LoadedNetDataComplete() {
  InitData();
}

void SpawnPuzzleObjects_Zoo::InitData() {
  Scene& scene = GetScene();
  Engine& engine = GetEngine();
  std::string animal = GlobalVariable_Flashcard::Zoo_puzzle2_animal;
  const content::TextAsset* text =
      loadNetAsset_ ? loadNetAsset_->GetNetData_TextAsset("Puzzle_" + animal + "_data") : nullptr;
  // Each early return from here on leaves built false and OnCreateFinish unraised, so the control
  // deals no piece. For "Tiger" the text looked up is "Puzzle_Tiger_data".
  if (!text) {
    log::Error("no wooden puzzle for " + animal);
    return;
  }
  ZooJson config = ParseJson(text->text);
  if (!config.is_object()) {
    log::Error("the wooden puzzle of " + animal + " does not read");
    return;
  }
  log::Trace("configData : " + text->text);
  std::string rootName = First(config, "DataRoot");
  if (!scene.HasTemplate(rootName)) {
    log::Error("the package has no board " + rootName);
    return;
  }
  Object* root = scene.Instantiate(rootName);
  if (!root) return;
  root->SetName(rootName);
  dataSceneRoot = root;

  // The Tiger card ignores the configured place. Its 0.55 and 3.3 become textCardPos, and the card
  // then waits at y 3.3 + 10 = 13.3. A place that cannot be parsed becomes 0, 3.
  std::string cardAt = animal == "Tiger" ? kTigerCardAt : First(config, "TextCardPosition");
  textCardPos = ParseVector(cardAt).value_or(glm::vec2{0, 3});
  // One name serves three lookups: the finished picture on the board, the entry in the names file
  // for the card, and the voice file in NameVoice. Changing it in the configuration moves all
  // three.
  lastShowPic = First(config, "LastShowPic");
  if (Object* finished = root->Find(lastShowPic)) {
    lastFinishShowObject = finished;
    // Stays hidden until GameEnd_Action turns it on in place of the loose pieces.
    finished->SetActive(false);
  } else {
    log::Warn("the board has no finished picture " + lastShowPic);
  }
  if (partPanel)
    if (auto at = ParseVector(First(config, "PanelPosition"))) partPanel->SetPosition(*at);
  soundFileFolder = First(config, "SoundFileFolder");
  // The folder is checked before NameVoice builds a path from it; a refused one is replaced by the
  // fixed folder.
  if (!SafeResourcePath(soundFileFolder)) soundFileFolder = "Zoo/Sounds";

  for (const std::string& part : Texts(config, "PartGroup")) {
    Object* slot = root->Find(part);
    Picture wood = loadNetAsset_->GetNetData_Sprite("wood_" + part);
    // A part needs both its slot and its wooden picture. One that lacks either is left out of
    // part_group, so no round waits for a piece that has nowhere to go.
    if (!slot || !wood) {
      log::Warn("the board has no slot for " + part);
      continue;
    }
    log::Trace("part: " + part);
    auto* sprite = slot->Get<Sprite>();
    // A slot that brings its own sprite keeps its authored order; kSlotOrder goes just to a sprite
    // added here.
    if (!sprite) {
      sprite = &slot->Add<Sprite>();
      sprite->order = kSlotOrder;
    }
    // Set before DrawSize is asked below, so the collider is measured with the wooden picture in
    // place. A slot drawn 2 by 1.6 units gets a collider of 1 by 0.8.
    sprite->SetPicture(wood);
    auto* collider = slot->Get<Collider>();
    if (!collider) collider = &slot->Add<Collider>();
    // The middle half of the slot takes the piece.
    collider->size = sprite->DrawSize(engine.PixelsPerUnit(slot->Layer())) * 0.5f;
    // The slot gets the name that CreatePartSelectPuzzle later hands to the piece as its target,
    // while part_group keeps the bare key. For "leg" the slot becomes "wood_leg" and the piece
    // uses the picture "leg".
    slot->SetName("wood_" + part);
    part_group.push_back(part);
  }
  partSize_ = ParseNumber(First(config, "PartSelectSize"), 0.6f);
  if (config.contains("PartSelectSizeException") && config["PartSelectSizeException"].is_object())
    for (const auto& [part, size] : config["PartSelectSizeException"].items())
      if (size.is_number()) sizeException_.emplace_back(part, size.get<float>());
  for (const std::string& name : Texts(config, "FinishDiableObject")) {
    // An empty name ends the list instead of being skipped: "Rope", "", "Sign" keeps just "Rope".
    if (name.empty()) break;
    finishDisable_.push_back(name);
  }
  if (config.contains("AnimationFrames") && config["AnimationFrames"].is_object()) {
    const ZooJson& frames = config["AnimationFrames"];
    // Set by the presence of the object, whatever it holds, so a block without usable sprite names
    // still gives the finished picture an animation component with no pictures.
    hasFrames_ = true;
    if (frames.contains("sprites") && frames["sprites"].is_array())
      for (const ZooJson& f : frames["sprites"])
        if (f.is_string()) frames_.push_back(f.get<std::string>());
    frameLoops_ = int(ParseNumber(Text(frames, "loopCount"), 0));
    frameDelay_ = ParseNumber(Text(frames, "delay"), 0);
    frameClip_ = ParseNumber(Text(frames, "clipTime"), 1);
  }

  // The name card, above the screen until the end.
  if (scene.HasTemplate(cardPrefab)) {
    if (Object* card = scene.Instantiate(cardPrefab)) {
      card->SetName("textCard");
      card->SetPosition(textCardPos + glm::vec2{0, kCardDrop});
      if (auto colour = ParseColour(First(config, "TextCardBorderColor")))
        if (auto* border = card->Get<Sprite>()) border->color = *colour;
      textCard = card;
      std::string source = First(config, "TextSource");
      std::optional<ZooJson> names =
          SafeResourcePath(source) ? engine.Assets().LoadJson(source) : std::optional<ZooJson>{};
      ZooJson entry = names && names->contains("Animal")
                          ? (*names)["Animal"].value(lastShowPic, ZooJson::object())
                          : ZooJson::object();
      // The family voice decides between English and Chinese, and the system language then chooses
      // just the Chinese script. With a Chinese voice and the suffix "-sc" the card takes "cn_sc",
      // script "sc" and "cn_text_scale"; with an English voice the suffix does not matter.
      bool english = core::FamilyVoice("Zoo") == core::VoiceLang::En;
      bool simplified = GlobalVariable::GetOSLanguageSuffix() == "-sc";
      if (Object* t = card->Find("text1"))
        if (auto* label = t->Get<Label>()) {
          label->SetText(Text(entry, english ? "en" : simplified ? "cn_sc" : "cn_tc"));
          label->script = english ? "latin" : simplified ? "sc" : "tc";
          label->color = kCardText;
          float scale = ParseNumber(First(config, english ? "en_text_scale" : "cn_text_scale"), 1);
          t->SetLocalScale(scale);
        }
    }
  }
  CreateAnimationForFinishShowObject();
  // Last of all, because the handler of the event reads part_group and asks for the first piece,
  // which needs the sizes and the renamed slots.
  built = true;
  OnCreateFinish.Raise(GetObject());
}

Object* SpawnPuzzleObjects_Zoo::CreatePartSelectPuzzle(const std::string& key) {
  if (!loadNetAsset_) return nullptr;
  Object* piece = MakePanelPiece(GetScene(), partSelectPuzzlePrefab, partPanel, key);
  if (!piece) return nullptr;
  float scale = partSize_;
  // A size listed for this part replaces the common one. PanelScale may still lower the result
  // afterwards.
  for (const auto& [part, size] : sizeException_)
    if (part == key) scale = size;
  auto* drag = piece->Get<Zoo_PartSelectControl>();
  if (!drag) return piece;
  Picture picture = loadNetAsset_->GetNetData_Sprite(key);
  scale = PanelScale(picture, scale);
  drag->InitData("wood_" + key, picture, scale);
  return piece;
}

// Compares the unscaled piece with 78 percent of the panel on both axes and never enlarges. A
// picture of 400 by 300 at 100 pixels per unit is 4 by 3 units; a 3 by 3 panel leaves 2.34 each
// way, the ratios are 0.585 and 0.78, and an authored 0.6 becomes 0.585.
float SpawnPuzzleObjects_Zoo::PanelScale(const Picture& picture, float authored) {
  auto* panel = partPanel ? partPanel->Get<Sprite>() : nullptr;
  if (!picture || !panel) return authored;
  float ppu = GetEngine().PixelsPerUnit(partPanel->Layer());
  glm::vec2 piece = glm::vec2{picture->designWidth, picture->designHeight} / ppu;
  glm::vec2 room = panel->DrawSize(ppu) * kPanelRoom;
  // Guards the divisions below against a picture without a size.
  if (piece.x <= 0 || piece.y <= 0) return authored;
  // A piece too big for the panel waits smaller, so that none is drawn past the panel's rim.
  return std::min(authored, std::min(room.x / piece.x, room.y / piece.y));
}

void SpawnPuzzleObjects_Zoo::CreateAnimationForFinishShowObject() {
  Object* finished = lastFinishShowObject.Get();
  if (!hasFrames_ || !finished) return;
  auto& animation = finished->Add<core::Sprite_Animation>();
  std::vector<Picture> found;
  for (const std::string& name : frames_) {
    // A frame is a picture of the package; a built-in picture of that name serves when the package has none.
    Picture frame = loadNetAsset_ ? loadNetAsset_->GetNetData_Sprite(name) : nullptr;
    if (!frame && SafeResourcePath(name) && GetEngine().Assets().Exists(name))
      frame = GetEngine().Assets().LoadPicture(name);
    if (frame)
      found.push_back(frame);
    else
      log::Error(finished->Name() + " spriteGroup1 not find " + name);
  }
  animation.loopCount = frameLoops_;
  animation.delay = frameDelay_;
  animation.clipTime = frameClip_;
  animation.pictures = found;
}

void SpawnPuzzleObjects_Zoo::SetDisableObjectWhenFinish() {
  if (!dataSceneRoot) return;
  // The names are looked up now, after the slots were renamed, so a slot listed here has to carry
  // its "wood_" prefix to be found.
  for (const std::string& name : finishDisable_)
    if (Object* o = dataSceneRoot->Find(name)) o->SetActive(false);
}

std::string SpawnPuzzleObjects_Zoo::NameVoice() const {
  return ZooVoicePath(soundFileFolder, lastShowPic);
}

void SpawnPuzzleObjects_Zoo::SpeakWord() {
  GetEngine().Sound().Stop(voice_);
  voice_ = PlayVoice(GetEngine(), NameVoice());
}

void SpawnPuzzleObjects_Zoo::ShowTextCard() {
  Object* card = textCard.Get();
  if (!card) return;
  Tweens& tweens = GetEngine().Tweening();
  // The slide takes 0.3 seconds and the text waits 0.5, so it swells once the card is at rest. The
  // swell is relative to the scale set from the configuration: 0.8 peaks at 0.96 and comes back.
  tweens.Move(*card, textCardPos, kCardSlideSeconds);
  if (Object* text = card->Find("text1"))
    tweens.Scale(*text, text->LocalScale() * 1.2f, 0.4f).Loops(2, LoopType::Yoyo).Delay(0.5f);
}

// ---- Zoo_Puzzle2_Control

void Zoo_Puzzle2_Control::Describe(Schema<Zoo_Puzzle2_Control>& s) {
  s.Field("awardGiftObject", &Zoo_Puzzle2_Control::awardGiftObject);
  s.Handler("BtnClose_Click", &Zoo_Puzzle2_Control::BtnClose_Click);
}

void Zoo_Puzzle2_Control::Awake() {
  builder_ = GetScene().FindComponent<SpawnPuzzleObjects_Zoo>();
  auto* loader = GetScene().FindComponent<content::LoadNetAsset_ForZip>();
  if (!loader || !builder_) {
    log::Warn("not found loadNetAsset");
    return;
  }
  // Subscribed before the builder can finish, whichever of the two wakes first.
  builder_->OnCreateFinish.Add([this](Object&) { SpawnPuzzleObjects_OnCreateFinish(); }, this);
  loader->OnNetLoadComplete.event.Add([this] { LoadedNetDataComplete(); }, this);
}

void Zoo_Puzzle2_Control::LoadedNetDataComplete() {
  log::Trace("LoadedNetDataComplete");
  helper_ = GetScene().FindComponent<core::Zoo_GuiderHelper>();
  TakeOverBackButton(*this);
}

void Zoo_Puzzle2_Control::SpawnPuzzleObjects_OnCreateFinish() {
  if (!builder_) return;
  partKeysGroup = builder_->part_group;
  // Shuffles a copy, so the builder's part_group keeps the order of the configuration.
  std::shuffle(partKeysGroup.begin(), partKeysGroup.end(), GetEngine().Random());
  std::string question = ZooLine("whatsAnimal");
  GetEngine().Time().Invoke(*this, "BeginSpeak", kQuestionDelay,
                            [this, question] { PlayVoice(GetEngine(), question); });
  CreatePartSelectPuzzle();
}

void Zoo_Puzzle2_Control::CreatePartSelectPuzzle() {
  if (!builder_ || gameRound >= int(partKeysGroup.size())) return;
  const std::string key = partKeysGroup[gameRound];
  Object* piece = builder_->CreatePartSelectPuzzle(key);
  auto* drag = piece ? piece->Get<Zoo_PartSelectControl>() : nullptr;
  if (!drag) {
    log::Error("no wooden piece can be made for " + key);
    return;
  }
  partSelectPuzzleObjects.push_back(piece);
  drag->OnEnd.Add([this](Object&) { PartSelectPuzzle_OnEnd(); }, this);
  // Worked out when the piece is made and captured by value, since gameRound has moved on by later
  // calls. It covers rounds 0 and 1 of the "Farm" type.
  bool firstHelp = GlobalVariable_Flashcard::Zoo_puzzle1_type == "Farm" && gameRound < 2;
  drag->OnBegin.Add(
      [this, firstHelp](Object& p) {
        if (!helper_) return;
        helper_->ChildTouched();
        auto* d = p.Get<Zoo_PartSelectControl>();
        if (d && d->targetObject) helper_->InitData(p, *d->targetObject);
        if (firstHelp)
          GetEngine().Time().Invoke(*this, kFirstHint, 1.5, [this] {
            if (helper_) helper_->Show();
          });
      },
      this);
  GuideTouches(*drag, *this, helper_, kFirstHint);
}

// Counts the placed piece and chooses what follows. With five parts, gameRound values 1 to 4 each
// bring another piece and 5 starts the end. The hint is cancelled first so that it cannot point at
// a piece already in its slot.
void Zoo_Puzzle2_Control::PartSelectPuzzle_OnEnd() {
  GetEngine().Time().Cancel(*this, kFirstHint);
  if (helper_) helper_->ChildTouched();
  gameRound += 1;
  if (gameRound < int(partKeysGroup.size())) {
    GetEngine().StartRoutine(*this, ShowNextSelectPuzzleObject());
    return;
  }
  log::Trace("Game End");
  ended = true;
  GetEngine().StartRoutine(*this, GameEnd_Action());
}

Routine Zoo_Puzzle2_Control::ShowNextSelectPuzzleObject() {
  co_await Seconds(kNextPieceSeconds);
  CreatePartSelectPuzzle();
}

Routine Zoo_Puzzle2_Control::GameEnd_Action() {
  // The plain pointer is used up to the first wait and not after it, since the builder could be
  // gone when the routine resumes.
  SpawnPuzzleObjects_Zoo* builder = builder_.Get();
  if (builder) {
    builder->SetDisableObjectWhenFinish();
    builder->SpeakWord();
    if (Object* finished = builder->lastFinishShowObject.Get()) finished->SetActive(true);
  }
  for (const Ref<Object>& piece : partSelectPuzzleObjects)
    if (piece) piece->SetActive(false);
  if (builder) builder->ShowTextCard();
  co_await Seconds(kRewardAfter);
  if (Object* award = awardGiftObject.Get()) {
    // The particle place is set before the award is switched on, so it is ready when the award
    // starts.
    if (auto* gifts = award->Get<core::GameEndGiftsControlForZoo>())
      if (Object* anchor = GetScene().Find("AnchorCenter")) gifts->particlePos = anchor;
    award->SetActive(true);
  }
  co_await Seconds(kLeaveAfter);
  if (auto* music = GetScene().FindComponent<core::BgSoundControl>()) music->Stop();
  PrepareProcess_GoToScene();
}

void Zoo_Puzzle2_Control::BtnClose_Click() {
  PrepareProcess_GoToScene();
}

void Zoo_Puzzle2_Control::PrepareProcess_GoToScene() {
  if (leaving) return;
  std::string animal = GlobalVariable_Flashcard::Zoo_puzzle2_animal;
  std::optional<core::ContentRoute> route = ZooRoute(GetEngine(), "Puzzle3", animal, "Zoo_Puzzle2", "");
  if (!route) {
    log::Warn("no zoo route to Puzzle3 " + animal);
    return;
  }
  // Set once a route is known, so the close button can try again after a failed lookup, while a
  // click during the end sequence cannot leave twice.
  leaving = true;
  core::Routes::Go(GetEngine(), *route);
}

}  // namespace wg::zoo
