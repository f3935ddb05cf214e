/*
 * Builds the draggable parts, their targets and a paged row of buttons from JSON configurations,
 * and handles a part that lands. InitScene creates one hidden target for each configured part that
 * has a marker and registers it under its name. PlaceScenery and PlacePart look that target up and
 * show it, so they need InitScene to have run. A placed part is tied to its target by InitData;
 * Landed then hides the part and lets the target show its colours. SelectTruckPartGroup and
 * SpawnGameObjects_Simple instead read their configuration in Start, raise OnCreateFinish once it
 * is complete, and keep the text for PlayGameFirstSound.
 */
#include "english/kit_parts.h"

#include <nlohmann/json.hpp>

#include "core/fades.h"
#include "core/global_variable.h"
#include "core/kit/game_maker.h"
#include "core/kit/rewards.h"
#include "core/scene_components.h"
#include "core/sprite_tools.h"
#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/time/tween.h"

namespace wg::english {

using Json = nlohmann::ordered_json;
using core::GlobalVariable;

namespace {
// The configuration named by a scene: a resource, or the text itself when the scene writes it inline.
std::string ConfigText(Engine& engine, const std::string& name) {
  // Only a brace as the very first character marks inline text; with a space before it the text
  // would be taken for a resource name.
  if (name.starts_with("{")) return name;
  std::optional<std::string> text = engine.Assets().LoadText(name);
  if (!text) log::Error("no configuration " + name);
  // An empty result stands for failure, and both Start methods that call this stop on it.
  return text.value_or("");
}

// Reads entry 0 under the key. When ReadValue throws, the caller gets an empty name, so a bad key
// cannot throw out of Start.
std::string First(const std::string& config, const char* key) {
  try {
    return core::GameUtility_JSON::ReadValue(config, key, 0);
  } catch (const std::exception&) {
    return "";
  }
}

// "Trucks/Wheel_Icon" gives "Wheel_Icon"; a path without a slash comes back whole, and one that
// ends in a slash gives an empty name.
std::string BaseName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Sizes are in world units at 100 design pixels each: a picture of 250 by 80 gives a collider of
// 2.5 by 0.8. Without a collider or a picture nothing changes.
void FitCollider(Object& o, const Picture& p) {
  if (auto* collider = o.Get<Collider>(); collider && p)
    collider->size = glm::vec2{p->designWidth, p->designHeight} / 100.0f;
}

// The configuration's first sound: a clip, when after the start it plays, and how loud.
struct FirstSound {
  std::string path;
  float delay = 0, volume = 1;
};
std::optional<FirstSound> ReadFirstSound(const std::string& configData) {
  std::optional<std::string> section =
      core::GameUtility_JSON::ReadDictionaryValue(configData, "GameFirstSound");
  if (!section) return std::nullopt;
  // Parsing with exceptions off turns malformed text into a discarded value. That is no object, so
  // the path stays empty, the delay 0 and the volume 1.
  Json s = Json::parse(*section, nullptr, false);
  FirstSound sound;
  if (s.is_object()) {
    sound.path = s.value("filePath", "");
    // The configuration holds its numbers as text, such as "1.5"; strtof turns text that starts
    // with no number into 0.
    sound.delay = std::strtof(s.value("delay", "0").c_str(), nullptr);
    if (s.contains("volume")) sound.volume = std::strtof(s.value("volume", "1").c_str(), nullptr);
  }
  if (!Resources::SafePath(sound.path)) return std::nullopt;
  return sound;
}
}  // namespace

// ---- The first-generation builder

void MakeBodyPartsInit::Describe(Schema<MakeBodyPartsInit>& s) {
  s.Field("bodyPart_Prefab", &MakeBodyPartsInit::bodyPart_Prefab);
  s.Field("scenePartTarget_Prefab", &MakeBodyPartsInit::scenePartTarget_Prefab);
  s.Field("partPanel", &MakeBodyPartsInit::partPanel);
  s.Field("placeRootObject", &MakeBodyPartsInit::placeRootObject);
  s.Field("dataPosObject", &MakeBodyPartsInit::dataPosObject);
  s.Field("configDataName", &MakeBodyPartsInit::configDataName);
  s.Field("soundPathFolder", &MakeBodyPartsInit::soundPathFolder);
  s.Field("spriteGroup1", &MakeBodyPartsInit::spriteGroup1);
  s.Handler("InitScene", &MakeBodyPartsInit::InitScene);
  s.Handler("AddObject", &MakeBodyPartsInit::AddObject);
}

void MakeBodyPartsInit::InitScene() {
  if (Object* markers = dataPosObject.Get()) markers->SetActive(false);
  // The slots are taken from the panel only while refPoint is empty, so a second call keeps those
  // it already has.
  if (refPoint.empty()) TakeSlotsFromPanel();
  if (!ReadConfig()) return;
  bgTargetObjs.clear();
  Scene& scene = GetScene();
  for (const PartEntry& entry : config.parts) {
    // The marker is found by the entry's key, while the finished target is named after "target".
    // An entry "wheel1" with the target "wheel" stands at the marker "wheel1" but is registered as
    // "wheel".
    Object* marker = dataPosObject ? dataPosObject->Find(entry.key) : nullptr;
    if (!marker) {
      log::Error("no marker for the part " + entry.key);
      // One missing marker costs only its own part, whereas a target prefab that cannot be
      // instantiated ends the whole build before AddObject.
      continue;
    }
    Object* target = scene.Instantiate(scenePartTarget_Prefab);
    if (!target) return;
    target->SetName(entry.key);
    if (Object* root = placeRootObject.Get()) target->SetParent(root);
    target->SetPosition(marker->Position());
    Picture picture = FindSprite(entry.key);
    if (auto* sprite = target->Get<Sprite>()) {
      sprite->SetPicture(picture);
      // The marker's own sprite decides the drawing order, so layering is set on the markers and
      // not in the configuration.
      if (auto* own = marker->Get<Sprite>()) sprite->order = own->order;
      // A target that waits for a part starts grey and gets its colours in Landed; scenery has no
      // part to wait for and is coloured from the start.
      sprite->grey = !entry.Scenery();
    }
    FitCollider(*target, picture);
    std::string name = entry.Text("target").empty() ? entry.key : entry.Text("target");
    target->SetName(name);
    // Names must be unique here: a second entry with the same target replaces the first in the
    // map, and Target() can then reach only the later one.
    bgTargetObjs[name] = target;
    // Targets stay hidden until PlaceScenery or PlacePart reaches their entry.
    target->SetActive(false);
  }
  AddObject();
}

bool MakeBodyPartsInit::PlaceScenery(const PartEntry& entry) {
  // The same fallback from "target" to the key as in InitScene; the two must agree or the lookup
  // finds nothing.
  std::string name = entry.Text("target").empty() ? entry.key : entry.Text("target");
  Object* target = Target(name);
  if (!target) {
    log::Error("the scenery has no registered target: " + name);
    return false;
  }
  HideListedParts(GetScene(), entry.Text("Disable_Parts"));
  target->SetActive(true);
  if (!entry.Has("fadeInTime")) log::Error("the scenery has no fadeInTime: " + entry.key);
  // A missing fadeInTime is logged but does not stop the scenery: it counts as 0, which skips the
  // fade and shows the target at once.
  float fade = entry.Number("fadeInTime", 0);
  if (auto* fader = target->Get<core::FadeChangeControlForSprite>(); fader && fade > 0) {
    fader->fadeInTime = fade;
    // Made transparent before the fade begins, so that the picture does not flash at full strength
    // first.
    fader->SetTransparent();
    fader->FadeIn();
  }
  return true;
}

// The slot is an index into refPoint and is not checked here, so the caller must keep it from 0 to
// below refPoint's size. False means that no part was made.
bool MakeBodyPartsInit::PlacePart(const PartEntry& entry, int slot) {
  Scene& scene = GetScene();
  std::string target = entry.Text("target").empty() ? entry.key : entry.Text("target");
  log::Trace("targetMatchName:" + target);
  Picture sprite = FindSprite(entry.Text("name"));
  Object* shown = Target(target);
  // Checked before anything is shown, so a part without a picture leaves its target hidden.
  if (!sprite || !shown) {
    log::Error("the part has no picture or target: " + entry.key);
    return false;
  }
  shown->SetActive(true);
  Object* part = scene.Instantiate(bodyPart_Prefab);
  if (!part) return false;
  // The position must be set before InitData, which places the caption relative to it.
  part->SetPosition(refPoint[size_t(slot)]->Position());
  if (auto* control = part->Get<SelectPartControl_V1>()) {
    std::string suffix = GlobalVariable::GetOSLanguageSuffix();
    // The caption must be set before InitData, which writes cn_text into the font object.
    control->cn_text = entry.Text("text" + suffix);
    control->en_text = entry.Text("text-en");
    log::Trace("名字:" + control->cn_text);
    Resources& assets = GetEngine().Assets();
    std::string speak = entry.Text("speak");
    std::string voice = soundPathFolder + "/" + speak;
    // The game's own folder goes first and the shared "Common_Speak" second. If neither holds the
    // file, speakSound stays empty.
    if (!Resources::SafePath(voice) || !assets.Exists(voice)) voice = "Common_Speak/" + speak;
    control->speakSound = Resources::SafePath(voice) && assets.Exists(voice) ? voice : "";
    part->SetName(entry.Text("name"));
    if (std::string effect = entry.Text("effectSound"); !effect.empty()) {
      std::string path = "EffectSounds/" + effect;
      // Effects are searched the other way round from voices: the shared "EffectSounds" first,
      // then the game's folder. The second path is not tested for existence.
      if (!Resources::SafePath(path) || !assets.Exists(path)) path = soundPathFolder + "/" + effect;
      control->effectSound = Resources::SafePath(path) ? path : "";
    }
    control->InitData(target, sprite, entry.Number("initScale", 1), entry.Number("textOffset.0"),
                      entry.Number("textOffset.1"), entry.Number("textScale", 1));
    control->animationName = entry.Text("animation");
  }
  if (Object* panel = partPanel.Get()) part->SetParent(panel);
  return true;
}

void SelectPartControl_V1::Describe(Schema<SelectPartControl_V1>& s) {
  DescribeDrag(s);
  s.Field("fontObject", &SelectPartControl_V1::fontObject);
}

SelectPartControl_V1::SelectPartControl_V1() {
  beginDelay = -1;
  homeWhenTargetGone = true;
}

void SelectPartControl_V1::Start() {
  DragAndSnap::Start();
  if (auto* item = GetObject().Get<TouchItem>())
    item->released.Add(
        [this](const Finger&) {
          if (Object* target = targetObject.Get(); target && inTargetPoint)
            if (auto* collider = target->Get<Collider>()) collider->SetEnabled(false);
        },
        this);
}

void SelectPartControl_V1::InitData(const std::string& targetName, const Picture& sprite, float initScale,
                                    float textOffsetX, float textOffsetY, float textScale) {
  // Children named "image" and "font" are only a fallback; a reference that is already set is
  // kept.
  if (!imageObject)
    if (Object* image = GetObject().Find("image")) imageObject = image;
  if (!fontObject)
    if (Object* font = GetObject().Find("font")) fontObject = font;
  typeName = matchName = targetName;
  Object& image = Moved();
  if (auto* s = image.Get<Sprite>()) s->SetPicture(sprite);
  image.SetLocalScale(initScale);
  // The scale goes on the object that Moved() returns, but the collider belongs to GetObject(), so
  // its size is multiplied by hand. A picture of 200 by 100 at initScale 0.5 gives a collider of 1
  // by 0.5.
  if (auto* collider = GetObject().Get<Collider>(); collider && sprite)
    collider->size = glm::vec2{sprite->designWidth, sprite->designHeight} / 100.0f * initScale;
  if (Object* font = fontObject.Get()) {
    core::ChangeText(*font, cn_text, GlobalVariable::GetOSLanguageSuffix() == "-tc" ? "tc" : "sc");
    // Half the picture's height in world units, which puts the caption at its lower edge before
    // the offset. A height of 300 gives 1.5, so a textOffsetY of 0.2 places the text 1.3 below the
    // part's centre. initScale does not enter into it.
    float half = sprite ? sprite->designHeight / 200.0f : 0;
    font->SetPosition(GetObject().Position() + glm::vec2{textOffsetX, -half + textOffsetY});
    font->SetLocalScale(textScale);
  }
  targetObject = GetScene().Find(targetName);
  SetUp();
}

// While held, the picture takes the scale of the target's parent instead of initScale, to match
// the size of things under that root. Without a target or a parent the scale stays as it is.
void SelectPartControl_V1::Pressed() {
  if (Object* target = targetObject.Get(); target && target->Parent())
    Moved().SetLocalScale(target->Parent()->LocalScale());
}

// The part does not stay on the scene: its picture and caption are hidden, and the target beneath
// takes its place in full colour. OnEnd comes last, so listeners find the target already coloured.
void SelectPartControl_V1::Landed() {
  PlayClip(targetInSound);
  PlayClip(effectSound);
  Moved().SetActive(false);
  if (Object* font = fontObject.Get()) font->SetActive(false);
  if (Object* target = targetObject.Get()) {
    if (auto* grey = target->Get<core::SetSpriteColorGray>()) grey->SetOrignalColor();
    if (auto* sprite = target->Get<Sprite>()) sprite->grey = false;
    // particlePrefabs only switches the burst on or off; its entries are not passed on.
    if (!particlePrefabs.empty()) core::CreateStarBurst(GetScene(), target->Position(), target->Layer(), "");
    if (auto* animator = target->Get<Animator>(); animator && !animationName.empty()) {
      animator->SetEnabled(true);
      animator->Play(animationName);
    }
  }
  OnEnd.Raise(GetObject());
}

// ---- The single draggable object

void SelectObjectControl::Describe(Schema<SelectObjectControl>& s) {
  DescribeDrag(s);
  s.Field("backToOriginSortingOrder", &SelectObjectControl::backToOriginSortingOrder);
  s.Field("backToLocalScaleToOne", &SelectObjectControl::backToLocalScaleToOne);
}

SelectObjectControl::SelectObjectControl() {
  matchName = "cat";
  beginDelay = -1;
}

void SelectObjectControl::InitData(const std::string& targetName, const Picture& sprite, float initScale) {
  matchName = targetName;
  if (auto* s = GetObject().Get<Sprite>(); s && sprite) s->SetPicture(sprite);
  // FitCollider uses the unscaled picture size. Unlike in SelectPartControl_V1, the scale goes on
  // the very object that carries the collider.
  if (sprite) FitCollider(GetObject(), sprite);
  GetObject().SetLocalScale(initScale);
  if (auto* fade = GetObject().Get<core::FadeChangeControlForSprite>()) fade->FadeIn();
  SetUp();
}

void SelectObjectControl::Pressed() {
  GetObject().SetLocalScale(kHeldScale);
}

void SelectObjectControl::Landed() {
  PlayClip(targetInSound);
  PlayClip(effectSound);
  if (backToOriginSortingOrder) core::AddSpriteSortingOrder(GetObject(), -kHeldOrderStep);
  // The scale returns to 1 and not to the initScale given to InitData. Without the flag, this
  // method leaves the scale that Pressed set.
  if (backToLocalScaleToOne) GetObject().SetLocalScale(1);
  if (Object* target = targetObject.Get(); target && !particlePrefabs.empty())
    core::CreateStarBurst(GetScene(), target->Position(), target->Layer(), "");
  OnEnd.Raise(GetObject());
}

// ---- The award

void AwardControl::Describe(Schema<AwardControl>& s) {
  s.Field("particlePrefab", &AwardControl::particlePrefab);
  s.Field("yeahSound", &AwardControl::yeahSound);
}

// ---- The paged row of buttons

void SelectTruckPartGroup::Describe(Schema<SelectTruckPartGroup>& s) {
  s.Field("configDataName", &SelectTruckPartGroup::configDataName);
  s.Handler("PlayGameFirstSound", &SelectTruckPartGroup::PlayGameFirstSound);
  s.Handler("RightArrow", &SelectTruckPartGroup::RightArrow);
  s.Handler("LeftArrow", &SelectTruckPartGroup::LeftArrow);
}

// Each early return leaves built unset and OnCreateFinish unraised, so listeners hear only of a
// complete bar.
void SelectTruckPartGroup::Start() {
  Engine& engine = GetEngine();
  Scene& scene = GetScene();
  configData = ConfigText(engine, configDataName);
  if (configData.empty()) return;
  spriteGroup1 = core::GameUtility_GameMaker::GetSpriteListForScene(engine, configData, "SpriteList");
  dataSceneRoot = scene.Find(First(configData, "DataSceneRoot"));
  if (!dataSceneRoot) {
    log::Error("the selection bar has no root");
    return;
  }
  selectPanel = dataSceneRoot->Find(First(configData, "SelectPartPanel"));
  if (!selectPanel) return;
  selectBtnsPosRoot = selectPanel->Find("BtnPos");
  btnListRoot = selectPanel->Find("BtnList");
  leftArrowBtn = selectPanel->Find("LeftArrowBtn");
  rightArrowBtn = selectPanel->Find("RightArrowBtn");
  // Two slots are the minimum, because the distance between buttons is measured from the first to
  // the second.
  if (!selectBtnsPosRoot || selectBtnsPosRoot->ChildCount() < 2 || !btnListRoot || !leftArrowBtn ||
      !rightArrowBtn) {
    log::Error("the selection bar lacks its slots, list or arrows");
    return;
  }
  for (Object* arrow : {leftArrowBtn.Get(), rightArrowBtn.Get()}) {
    // Must come before the TouchItem is used below, which is fetched without a null check.
    core::GameUtility_GameMaker::CreateClickBtn_HasSprite(*arrow);
    bool right = arrow == rightArrowBtn.Get();
    arrow->Get<TouchItem>()->pressed.Add(
        [this, right](const Finger&) {
          if (right)
            RightArrow();
          else
            LeftArrow();
        },
        this);
  }
  pageSize = int(selectBtnsPosRoot->ChildCount());
  try {
    btn_names = core::GameUtility_JSON::ReadArrayValue(configData, "SelectBtns");
  } catch (const std::exception&) {
    btn_names.clear();
  }
  p1_pos = selectBtnsPosRoot->Child(0)->Position();
  // With the first two slots at x -3 and -1 the offset is 2, and the button with index 3 lands at
  // x 3. All buttons share the first slot's height, and those past the last slot run on beyond it,
  // hidden.
  offset = selectBtnsPosRoot->Child(1)->Position().x - p1_pos.x;
  for (size_t i = 0; i < btn_names.size(); ++i) {
    if (btn_names[i].empty()) continue;
    Object& button = scene.CreateObject(btn_names[i] + "_Icon", btnListRoot.Get());
    button.SetLayer(btnListRoot->Layer());
    auto& sprite = button.Add<Sprite>();
    // The loop does not stop at a match, so of several paths with the same base name the last one
    // wins.
    for (const std::string& path : spriteGroup1)
      if (BaseName(path) == btn_names[i] + "_Icon") sprite.picture = path;
    button.Add<Collider>();
    button.Add<TouchItem>();
    button.SetPosition(p1_pos + glm::vec2{offset * float(i), 0});
    selectButtons.push_back(&button);
    button.SetActive(int(i) < pageSize);
  }
  log::Trace("ok");
  built = true;
  OnCreateFinish.Raise(GetObject());
}

// current_page is the index of the first visible button, not a page number: at 2 with four slots,
// the buttons 2 to 5 show.
void SelectTruckPartGroup::Show() {
  for (size_t i = 0; i < selectButtons.size(); ++i)
    if (Object* b = selectButtons[i].Get())
      b->SetActive(int(i) >= current_page && int(i) < current_page + pageSize);
}

// Pulse has already stepped current_page, so a step past either end is undone here and the list
// stays put. With six buttons and four slots last is 2: a right press at 2 makes it 3, which is
// set back to 2. With fewer buttons than slots last is 0.
void SelectTruckPartGroup::MoveList(int direction) {
  int last = std::max(0, int(selectButtons.size()) - pageSize);
  if (current_page > last) {
    current_page = last;
    return;
  }
  if (current_page < 0) {
    current_page = 0;
    return;
  }
  // The list moves one slot against the direction of paging, which brings the new first button
  // onto the first slot.
  if (Object* list = btnListRoot.Get())
    list->SetPosition(list->Position() + glm::vec2{-direction * offset, 0});
  Show();
}

void SelectTruckPartGroup::Pulse(Object& arrow, Object* other, int direction) {
  core::PlayEffect(GetEngine(), "EffectSounds/btnClick");
  // The opposite arrow is off during the pulse, so it cannot start a step the other way before
  // this one is done.
  if (other)
    if (auto* item = other->Get<TouchItem>()) item->SetEnabled(false);
  // The tween may outlast this component, so the callback holds references it can test instead of
  // a bare this.
  Ref<SelectTruckPartGroup> self(this);
  Ref<Object> o = other;
  GetEngine()
      .Tweening()
      .Scale(arrow, 1.05f, kPulse)
      .Loops(2, LoopType::Yoyo)
      .OnComplete([self, o, direction] {
        if (!self) return;
        self->current_page += direction;
        self->MoveList(direction);
        if (o)
          if (auto* item = o->Get<TouchItem>()) item->SetEnabled(true);
      });
}

void SelectTruckPartGroup::RightArrow() {
  if (rightArrowBtn) Pulse(*rightArrowBtn, leftArrowBtn.Get(), 1);
}

void SelectTruckPartGroup::LeftArrow() {
  if (leftArrowBtn) Pulse(*leftArrowBtn, rightArrowBtn.Get(), -1);
}

// The truck game takes no loudness from its configuration.
void SelectTruckPartGroup::PlayGameFirstSound() {
  std::optional<FirstSound> sound = ReadFirstSound(configData);
  if (!sound) return;
  Engine& engine = GetEngine();
  // The path is copied into the callback because the local sound is gone by the time the delay has
  // passed.
  engine.Time().Invoke(*this, "GameFirstSound", sound->delay,
                       [&engine, path = sound->path] { core::PlayEffect(engine, path); });
}

// ---- The simple reader

void SpawnGameObjects_Simple::Describe(Schema<SpawnGameObjects_Simple>& s) {
  s.Field("configDataName", &SpawnGameObjects_Simple::configDataName);
  s.Handler("PlayGameFirstSound", &SpawnGameObjects_Simple::PlayGameFirstSound);
}

void SpawnGameObjects_Simple::Start() {
  configData = ConfigText(GetEngine(), configDataName);
  if (configData.empty()) return;
  try {
    // Each name is checked as a full path, and empty or refused names are dropped. If the list
    // cannot be read, effectSounds stays empty and the rest of the configuration is still loaded.
    for (const std::string& name : core::GameUtility_JSON::ReadArrayValue(configData, "efSounds"))
      if (!name.empty() && Resources::SafePath("EffectSounds/" + name))
        effectSounds.push_back("EffectSounds/" + name);
  } catch (const std::exception&) {
    log::Error("the game's efSounds is no list");
  }
  dataSceneRoot = GetScene().Find(First(configData, "DataRoot"));
  // Both sections are kept as JSON text, empty when absent, and are parsed only when asked for.
  gameElementDetail =
      core::GameUtility_JSON::ReadDictionaryValue(configData, "GameElementDetail").value_or("");
  gameElementGroup = core::GameUtility_JSON::ReadDictionaryValue(configData, "GameElementGroup").value_or("");
  OnCreateFinish.Raise(GetObject());
}

// An absent group, a key that cannot be read and an empty list all give an empty result, so
// callers cannot tell them apart.
std::vector<std::string> SpawnGameObjects_Simple::GetGameElementGroupOne(const std::string& key) const {
  if (gameElementGroup.empty()) return {};
  try {
    return core::GameUtility_JSON::ReadArrayValue(gameElementGroup, key);
  } catch (const std::exception&) {
    return {};
  }
}

// Needs the configData that Start loads. Unlike the truck bar, it drops a sound whose file does
// not exist and passes the configured volume on.
void SpawnGameObjects_Simple::PlayGameFirstSound() {
  std::optional<FirstSound> sound = ReadFirstSound(configData);
  if (!sound || !GetEngine().Assets().Exists(sound->path)) return;
  Engine& engine = GetEngine();
  engine.Time().Invoke(
      *this, "GameFirstSound", sound->delay,
      [&engine, path = sound->path, volume = sound->volume] { core::PlayEffect(engine, path, volume); });
}

// A component type added beside these needs its own line here, as nothing else in this code
// registers it.
void RegisterKitParts(Registry& registry) {
  registry.Register<MakeBodyPartsInit>();
  registry.Register<SelectPartControl_V1>();
  registry.Register<SelectObjectControl>();
  registry.Register<AwardControl>();
  registry.Register<SelectTruckPartGroup>();
  registry.Register<SpawnGameObjects_Simple>();
}

}  // namespace wg::english
