/*
 * Runs the two train games, in which the child drags pictures from a panel onto grey targets. The
 * controller reads the configuration, fills in the engine and only then calls InitScene, which
 * builds a hidden target for each entry that has a marker and starts the steps. Placing a step
 * shows its scenery or creates its draggable parts, each tied to its target by name. A landing
 * raises the part's OnEnd, whose listeners stop the hints, change the face and report to the
 * engine's count. When the steps run out, the engine's own OnEnd brings the controller to the
 * award and the praise.
 */
#include "english/trains.h"

#include <nlohmann/json.hpp>

#include "core/fades.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/game_maker.h"
#include "core/kit/guide_hand.h"
#include "core/kit/rewards.h"
#include "core/scene_components.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"
#include "engine/scene/scene.h"
#include "engine/time/tween.h"

namespace wg::english {

using Json = nlohmann::ordered_json;
using core::GlobalVariable;

namespace {
// "EN", "MA" or "CA" from the reading language ("cn" reads as Mandarin).
std::string ReadingVoice() {
  switch (GlobalVariable::readLanguageMode) {
    case GlobalVariable::ReadLanguageMode::en:
      return "EN";
    case GlobalVariable::ReadLanguageMode::ca:
      return "CA";
    default:
      return "MA";
  }
}

bool FourByThree(Engine& engine) {
  return core::AspectRatioClass(engine.WindowSize()) == "4:3";
}
}  // namespace

// ---- The engine

void MakeBodyPartsInit_V2::Describe(Schema<MakeBodyPartsInit_V2>& s) {
  s.Field("partPrefab", &MakeBodyPartsInit_V2::partPrefab);
  s.Field("targetPrefab", &MakeBodyPartsInit_V2::targetPrefab);
  s.Field("g_textField", &MakeBodyPartsInit_V2::g_textField);
  s.Handler("InitScene", &MakeBodyPartsInit_V2::InitScene);
  s.Handler("AddObject", &MakeBodyPartsInit_V2::AddObject);
}

// Needs the slots, markers, root and picture list set beforehand, since this one call builds the
// targets and asks for the first step. An unreadable configuration ends it before any target
// exists; an entry without a marker is logged and gets no target.
void MakeBodyPartsInit_V2::InitScene() {
  Scene& scene = GetScene();
  if (!g_textField)
    if (Object* text = scene.Find("Text1"); text && text->Get<Label>()) g_textField = text;
  if (Object* text = g_textField.Get()) core::ChangeText(*text, "");
  helper_ = scene.FindComponent<core::Game_GuiderHelper>();
  if (Object* markers = dataPosObject.Get()) markers->SetActive(false);
  if (!ReadConfig()) return;
  log::Trace("对象个数:" + std::to_string(itemNum));
  bgTargetObjs.clear();
  for (const PartEntry& entry : config.parts) {
    Object* marker = dataPosObject ? dataPosObject->Find(entry.key) : nullptr;
    if (!marker) {
      log::Error("no marker for the part " + entry.key);
      continue;
    }
    Object* target = scene.Instantiate(targetPrefab);
    if (!target) return;
    target->SetName(entry.key);
    target->SetLayer(marker->Layer());
    if (Object* root = placeRootObject.Get()) target->SetParent(root);
    target->SetPosition(marker->Position());
    target->SetRotation(GetObject().Rotation());
    Picture picture = FindSprite(entry.key);
    auto* sprite = target->Get<Sprite>();
    if (sprite) {
      if (picture)
        sprite->SetPicture(picture);
      else
        log::Error("no picture for the target " + entry.key);
      if (auto* own = marker->Get<Sprite>()) sprite->order = own->order;
      // A part's target starts grey and Landed clears the flag. Scenery starts in its own colours
      // and also has its grey component switched off below.
      sprite->grey = !entry.Scenery();
    }
    target->SetLocalScale(marker->LocalScale());
    if (entry.Scenery())
      if (auto* grey = target->Get<core::SetSpriteColorGray>()) grey->SetEnabled(false);
    // PlaceScenery and PlacePart work out the same name, so all three must change together. An
    // entry with key "a" and target "b" is stored and named "b"; with no target it stays "a". When
    // two entries come to the same name, the later one takes the place in the map.
    std::string registered = entry.Text("target").empty() ? entry.key : entry.Text("target");
    target->SetName(registered);
    bgTargetObjs[registered] = target;
    target->SetActive(false);
  }
  AddObject();
}

bool MakeBodyPartsInit_V2::PlaceScenery(const PartEntry& entry) {
  std::string disable = entry.Text("Disable_Parts");
  size_t start = 0;
  // Walks the "|"-separated names: for "a||b" it hides a, passes over the empty piece, hides b and
  // stops, as no bar follows.
  while (!disable.empty()) {
    size_t bar = disable.find('|', start);
    std::string name = disable.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    if (Object* o = name.empty() ? nullptr : GetScene().Find(name)) o->SetActive(false);
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::string name = entry.Text("target").empty() ? entry.key : entry.Text("target");
  Object* target = Target(name);
  if (!target) {
    log::Error("not found :" + name);
    return false;
  }
  target->SetActive(true);
  float fade = entry.Number("fadeInTime", 0);
  if (fade > 0)
    if (auto* fader = target->Get<core::FadeChangeControlForSprite>()) {
      fader->fadeInTime = fade;
      fader->SetTransparent();
      fader->FadeIn();
    }
  return true;
}

// A missing picture, target or template returns false before a part is created, so no half-made
// part stays in the slot. The slot must be a valid index into refPoint.
bool MakeBodyPartsInit_V2::PlacePart(const PartEntry& entry, int slot) {
  Scene& scene = GetScene();
  Resources& assets = GetEngine().Assets();
  std::string voice = ReadingVoice();
  std::string suffix = GlobalVariable::GetOSLanguageSuffix();
  std::string caption = entry.Text("text" + suffix);
  if (voice == "CA" && (entry.Has("ca_text-sc") || entry.Has("ca_text-tc")))
    caption = entry.Text("ca_text" + suffix);
  std::string name = entry.Text("name");
  Picture sprite = FindSprite(name);
  if (!sprite) {
    log::Error("not find sprite :" + name);
    return false;
  }
  std::string targetName = entry.Text("target").empty() ? entry.key : entry.Text("target");
  Object* target = Target(targetName);
  if (!target) {
    log::Error("the part has no target: " + targetName);
    return false;
  }
  target->SetActive(true);
  if (!scene.HasTemplate(partPrefab)) {
    log::Error("the scene has no part template " + partPrefab);
    return false;
  }
  Object* part = scene.Instantiate(partPrefab);
  if (!part) return false;
  Object& at = *refPoint[size_t(slot)];
  part->SetLayer(at.Layer());
  part->SetPosition(at.Position());
  part->SetRotation(GetObject().Rotation());
  part->SetName(name);
  if (auto* control = part->Get<SelectPartControl_V2>()) {
    control->cn_text = caption;
    control->en_text = entry.Text("text-en");
    std::string speak = entry.Text("speak");
    // The paths are put together from configuration text, so each goes through SafePath first; a
    // refused path gives an empty clip, which makes the fallbacks below try the next folder.
    auto clip = [&assets](const std::string& path) {
      return Resources::SafePath(path) ? assets.LoadClip(path) : audio::Clip();
    };
    // The scene's own recording comes first, then the shared folder: for voice "EN" and speak "x"
    // that is soundPathFolder/EN/x, then Common_Speak/x. Effects go the other way round, shared
    // folder first.
    control->speakClip = clip(soundPathFolder + "/" + voice + "/" + speak);
    if (!control->speakClip)
      control->speakClip = clip((voice == "CA" ? "Common_Speak_CA/" : "Common_Speak/") + speak);
    if (std::string effect = entry.Text("effectSound"); !effect.empty()) {
      control->effectClip = clip("EffectSounds/" + effect);
      if (!control->effectClip) control->effectClip = clip(soundPathFolder + "/" + effect);
    }
    // A configured scale of 1.5 becomes 1.2 on a 4:3 window and stays 1.5 elsewhere.
    float textScale = entry.Number("textScale", 1) * (FourByThree(GetEngine()) ? 0.8f : 1.0f);
    glm::vec2 textPos = text_pos_object ? text_pos_object->Position() : glm::vec2{0, 0};
    control->InitData(targetName, sprite, entry.Number("initScale", 1), textScale, textPos,
                      g_textField.Get());
    control->animationName = entry.Text("animation");
    // The engine runs the hints for its parts: a part that begins or comes home asks for one, and
    // a touch, a release or a landing takes it back. Landings are not counted here; the part's
    // logic component reports them.
    control->OnBegin.Add([this](Object& p) { Hint(p, true); }, this);
    control->OnDown.Add(
        [this](Object&) {
          CancelHints();
          if (helper_) helper_->Kill();
        },
        this);
    control->OnMoveInitPos.Add([this](Object& p) { Hint(p, false); }, this);
    control->OnEnd.Add(
        [this](Object&) {
          CancelHints();
          if (helper_) helper_->Kill();
        },
        this);
    control->OnRelease.Add(
        [this](Object&) {
          CancelHints();
          if (helper_) helper_->Kill();
        },
        this);
  }
  if (Object* panel = partPanel.Get()) part->SetParent(panel);
  return true;
}

// Drops both kinds of waiting hint. A hand already on show is not touched, which is why the
// callers also call Kill.
void MakeBodyPartsInit_V2::CancelHints() {
  GetEngine().Time().Cancel(*this, "TimerForHelper");
  GetEngine().Time().Cancel(*this, "FirstShowHelp");
}

// The first parts of a game are shown the way soon after they appear; later ones only after a part came
// home and was left alone.
void MakeBodyPartsInit_V2::Hint(Object& part, bool begin) {
  core::Game_GuiderHelper* helper = helper_.Get();
  if (!helper) return;
  // A part's begin leaves the first hints of the parts before it pending: each of the first three is shown.
  if (begin)
    GetEngine().Time().Cancel(*this, "TimerForHelper");
  else
    CancelHints();
  helper->Kill();
  auto* control = part.Get<SelectPartControl_V2>();
  if (!control || !control->targetObject) return;
  helper->InitData(control->Moved(), *control->targetObject);
  // The timers hold a Ref and test it, as the hand may be gone by the time they fire.
  Ref<core::Game_GuiderHelper> h = helper;
  if (begin) {
    // Counted only after the checks above, so a part without a target does not use up one of the
    // first hints. Past kFirstHints, a new part only aims the hand and schedules nothing.
    Game_GuiderHelper_Count += 1;
    if (Game_GuiderHelper_Count <= kFirstHints)
      GetEngine().Time().Invoke(*this, "FirstShowHelp", kFirstHintDelay, [h] {
        if (h) h->Show();
      });
  } else {
    GetEngine().Time().Invoke(*this, "TimerForHelper", kHintWait, [h] {
      if (h) h->Show();
    });
  }
}

// ---- The part

void SelectPartControl_V2::Describe(Schema<SelectPartControl_V2>& s) {
  DescribeDrag(s);
  s.Field("typeName", &SelectPartControl_V2::typeName);
}

SelectPartControl_V2::SelectPartControl_V2() {
  beginDelay = 1.5f;
  homeWhenTargetGone = true;
}

void SelectPartControl_V2::Start() {
  DragAndSnap::Start();
  // Raised last, after the glide has started either way.
  if (auto* item = GetObject().Get<TouchItem>())
    item->released.Add(
        [this](const Finger&) {
          if (inTargetPoint && Arrived() == false)
            if (Object* target = targetObject.Get())
              if (auto* collider = target->Get<Collider>()) collider->SetEnabled(false);
          OnRelease.Raise(GetObject());
        },
        this);
}

// Ties the part to its target by name and finds that object in the scene, so the target must
// already carry its registered name. SetUp comes last, once picture, collider and target are in
// place.
void SelectPartControl_V2::InitData(const std::string& targetName, const Picture& sprite, float initScale,
                                    float textScale, glm::vec2 textPos, Object* textField) {
  if (!imageObject && GetObject().ChildCount() > 0) imageObject = GetObject().Child(0);
  g_textField = textField;
  if (textField) textField->SetLocalScale({textScale, textScale});
  _textPos = textPos;
  typeName = targetName;
  matchName = targetName;
  Object& image = Moved();
  if (auto* s = image.Get<Sprite>()) {
    s->SetPicture(sprite);
    s->size = {0, 0};
  }
  image.SetLocalScale({initScale, initScale});
  // Design pixels become world units at 100 to one, then follow the picture's scale: 200 by 100
  // with initScale 0.5 gives a collider of 1 by 0.5. Without a picture the template's size stays.
  if (auto* collider = GetObject().Get<Collider>(); collider && sprite)
    collider->size = glm::vec2{sprite->designWidth, sprite->designHeight} / 100.0f * initScale;
  if (auto* fade = image.Get<core::FadeChangeControlForSprite>()) {
    fade->SetTransparent();
    fade->FadeIn();
  }
  targetObject = GetScene().Find(targetName);
  if (Object* target = targetObject.Get())
    if (auto* fade = target->Get<core::FadeChangeControl>()) fade->FadeIn();
  SetUp();
}

void SelectPartControl_V2::Caption(const std::string& text) {
  Object* field = g_textField.Get();
  if (!field) return;
  std::string script = GlobalVariable::GetOSLanguageSuffix() == "-tc" ? "tc" : "sc";
  core::ChangeText(*field, text, script);
  if (!text.empty()) {
    Engine& engine = GetEngine();
    // The caption's place is given in the world of layer 0, but the field may belong to a layer
    // with another view, so the point goes through the screen to end up at the same spot there.
    glm::vec2 screen = engine.ViewFor(0).ToScreen(_textPos);
    field->SetPosition(engine.ViewFor(field->Layer()).ToWorld(screen));
  }
}

void SelectPartControl_V2::Pressed() {
  Engine& engine = GetEngine();
  if (speakClip && GlobalVariable::canSpeaker == 1 && !engine.Sound().IsPlaying(acSpeak))
    acSpeak = engine.Sound().Play(speakClip, {.bus = audio::Bus::Voice});
  // The dragged picture takes the target's size, counting one level of parent: a parent at 2 and a
  // target at 0.5 give 1.
  if (Object* target = targetObject.Get(); target && target->Parent())
    Moved().SetLocalScale(target->Parent()->LocalScale() * target->LocalScale());
  Caption(cn_text);
}

// Swaps the dragged picture for the target: one is hidden and the other gets its colours back.
// OnEnd comes last, so its listeners, which may move the game to the next step, find colours and
// caption already settled.
void SelectPartControl_V2::Landed() {
  PlayClip(targetInSound);
  if (effectClip) GetEngine().Sound().Play(effectClip, {.bus = audio::Bus::Effect});
  Moved().SetActive(false);
  if (Object* target = targetObject.Get()) {
    if (auto* grey = target->Get<core::SetSpriteColorGray>()) grey->SetOrignalColor();
    if (auto* sprite = target->Get<Sprite>()) sprite->grey = false;
    if (!particlePrefabs.empty()) core::CreateStarBurst(GetScene(), target->Position(), target->Layer(), "");
  }
  Caption("");
  OnEnd.Raise(GetObject());
}

void SelectPartControl_V2::CameHome() {
  Caption("");
}

// ---- The per-part logics

void SelectPartLogic_V2::Start() {
  // Reports the landing so that the step can advance. A part should carry this or the clothing
  // logic but not both, or one landing would be counted twice.
  auto* part = GetObject().Get<SelectPartControl_V2>();
  Ref<PartEngine> engine = GetScene().FindComponent<MakeBodyPartsInit_V2>();
  if (part)
    part->OnEnd.Add(
        [engine](Object&) {
          if (engine) engine->PartLanded();
        },
        this);
}

void ClothingPartLogic_V2::Start() {
  Scene& scene = GetScene();
  auto* engine = scene.FindComponent<MakeBodyPartsInit_V2>();
  Ref<PartEngine> engineRef = engine;
  // Parsing does not throw: broken text gives a value that is no object, so root stays null and
  // the faces are left alone. A root that is found also proves that face is an object, which the
  // key lookups below rely on.
  Json face =
      engine ? Json::parse(engine->config.faceJson.empty() ? "{}" : engine->config.faceJson, nullptr, false)
             : Json::object();
  Object* root = nullptr;
  if (face.is_object() && face.contains("FaceRoot") && face["FaceRoot"].is_string())
    root = scene.Find(face["FaceRoot"].get<std::string>());
  if (!root) {
    log::Warn("faceRoot not find");
  } else {
    faceObjects.clear();
    // The order fixes the numbers given to ShowFace: 0 normal, 1 down, 2 end, 3 wrong. A missing
    // face is stored as null to keep the others in their places.
    for (const char* key : {"OnNormal", "OnDown", "OnEnd", "OnWrong"}) {
      Object* o =
          face.contains(key) && face[key].is_string() ? root->Find(face[key].get<std::string>()) : nullptr;
      faceObjects.push_back(o);
    }
  }
  auto* part = GetObject().Get<SelectPartControl_V2>();
  if (!part) return;
  ShowFace(0);  // a new step is shown
  part->OnDown.Add([this](Object&) { ShowFace(1); }, this);
  part->OnRelease_Wrong.Add([this](Object&) { ShowFace(3); }, this);
  part->OnEnd.Add(
      [this, engineRef](Object&) {
        ShowFace(2);
        if (engineRef) engineRef->PartLanded();
      },
      this);
}

// The list has four entries only once a face root was found; until then nothing changes. If the
// chosen face is null, the others are still switched off and none is shown.
void ClothingPartLogic_V2::ShowFace(int which) {
  if (faceObjects.size() != 4) return;
  for (size_t i = 0; i < faceObjects.size(); ++i)
    if (Object* o = faceObjects[i].Get()) o->SetActive(int(i) == which);
}

// ---- The controllers

template <class T>
void TruckGame_Control::DescribeTruck(Schema<T>& s) {
  s.Field("voiceAudioClips", &T::voiceAudioClips);
  s.Field("configDataPath", &T::configDataPath);
  s.Handler("GoToHome", &T::GoToHome);
}

void TruckClothing_Control::Describe(Schema<TruckClothing_Control>& s) {
  DescribeTruck(s);
}

void TruckPartMaker_Control::Describe(Schema<TruckPartMaker_Control>& s) {
  DescribeTruck(s);
}

// A missing panel or marker group makes the result false, but the work goes on, so one run logs
// the other problems too. A missing caption place is only logged, and PlacePart then uses the
// origin.
bool TruckGame_Control::SetUpEngine(MakeBodyPartsInit_V2& engine) {
  Scene& scene = GetScene();
  auto first = [this](const char* key) {
    try {
      return core::GameUtility_JSON::ReadValue(configData, key, 0);
    } catch (const std::exception&) {
      log::Error(std::string("the train configuration's ") + key + " is no list");
      return std::string();
    }
  };
  engine.configDataName = configDataPath;
  engine.soundPathFolder = first("PartSoundPathFolder");
  bool ready = true;
  if (Object* panel = scene.Find(first("SelectPartPanel"))) {
    engine.partPanel = panel;
    engine.TakeSlotsFromPanel();
  } else {
    log::Error("not find: SelectPartPanel");
    ready = false;
  }
  // The parts' places hang below the lower-centre anchor, or at the origin when the scene has none.
  Object& root = scene.CreateObject(RootName());
  if (Object* anchor = scene.Find("Anchor (LowerCenter)")) {
    root.SetPosition(anchor->Position());
    root.SetParent(anchor);
  } else {
    log::Warn("no Anchor (LowerCenter): the parts' places stand at the origin");
  }
  engine.placeRootObject = &root;
  if (Object* markers = scene.Find(first("DataPosObject"))) {
    engine.dataPosObject = markers;
  } else {
    log::Error("not find: DataPosObject");
    ready = false;
  }
  if (Object* caption = scene.Find(first("text_pos_object")))
    engine.text_pos_object = caption;
  else
    log::Error("not find: text_pos_object");
  engine.spriteGroup1 =
      core::GameUtility_GameMaker::GetSpriteListForScene(GetEngine(), configData, "SpriteList");
  return ready;
}

void TruckGame_Control::Start() {
  Engine& engine = GetEngine();
  Scene& scene = GetScene();
  if (Object* music = scene.Find("BgMusicObject"))
    if (auto* bg = music->Get<core::BgSoundControl>())
      engine.Sound().SetVolume(bg->voice, core::BgSoundControl::kQuietVolume);
  if (std::optional<std::string> text = engine.Assets().LoadText(configDataPath))
    configData = *text;
  else
    log::Error("no train configuration " + configDataPath);
  // The hand has to be in the scene before InitScene, which looks it up once and keeps it; without
  // one the game runs with no hints.
  if (Object* helper = scene.Instantiate("Game_Helper_guider")) {
    helper->SetName("Game_Helper_guider");
    helper->SetPosition({0, 0});
  }
  auto* parts = GetObject().Get<MakeBodyPartsInit_V2>();
  if (!parts) {
    log::Error("the train game has no part engine");
    return;
  }
  // Subscribed before InitScene asks for the first step, so the end is heard however early it
  // comes.
  parts->OnEnd.Add([this](Object&) { OnEnd(); }, this);
  // Without its panel or its markers the game cannot be played; the back button still leads home.
  if (configData.empty() || !SetUpEngine(*parts)) return;
  parts->InitScene();
  std::string opening = core::GameUtility_GameMaker::GetAudioClipByName(OpeningVoice(), voiceAudioClips);
  if (!opening.empty() && GlobalVariable::CanSpeakerAction()) {
    engine.Time().Invoke(*this, "OpeningVoice", 1.5f + 1.0f / 60, [&engine, opening] {
      engine.Sound().Play(engine.Assets().LoadClip(opening), {.bus = audio::Bus::Voice});
    });
  }
}

void TruckGame_Control::OnEnd() {
  Engine& engine = GetEngine();
  std::optional<std::string> section = core::GameUtility_JSON::ReadDictionaryValue(configData, "EngineSound");
  if (section) {
    Json s = Json::parse(*section, nullptr, false);
    auto text = [&s](const char* key) {
      return s.is_object() && s.contains(key) && s[key].is_string() ? s[key].get<std::string>() : "";
    };
    std::string path = text("filePath");
    if (Resources::SafePath(path)) engineSound_ = engine.Assets().LoadClip(path);
    char* end = nullptr;
    std::string d = text("delay"), v = text("volume");
    // The number counts only when the whole text was read: "1.5" gives 1.5, while "1.5s" stops at
    // the s and falls back to a delay of 0. Empty text also ends at the terminator, so it needs
    // its own test. The volume works the same way, with a fallback of 1.
    float delay = std::strtof(d.c_str(), &end);
    engineDelay_ = end && *end == '\0' && !d.empty() ? delay : 0;
    float volume = std::strtof(v.c_str(), &end);
    engineVolume_ = end && *end == '\0' && !v.empty() ? volume : 1;
  }
  if (engineSound_) {
    audio::Clip clip = engineSound_;
    float volume = engineVolume_;
    engine.Time().Invoke(*this, "EngineSound", engineDelay_, [&engine, clip, volume] {
      engine.Sound().Play(clip, {.bus = audio::Bus::Effect, .volume = volume});
    });
  }
  core::GameUtility_GameMaker::CreateGameEnd_Award(GetScene());
  // Plays at once at a fixed 0.4, apart from the timed one above, which uses the configured
  // volume.
  if (engineSound_) engine.Sound().Play(engineSound_, {.bus = audio::Bus::Effect, .volume = 0.4f});
  // The praise; the scenes that follow a train game are not part of this app, so the child stays with the
  // finished picture and its way home.
  if (auto* praise = GetScene().FindComponent<core::SayEncourageForEndGame>()) {
    log::Trace(std::string("next of the train game: ") + NextScene());
    praise->Ready();
  }
}

void TruckGame_Control::GoToHome() {
  // A second tap while the scene is changing does nothing.
  if (leaving_) return;
  leaving_ = true;
  core::GameUtility::GoToSceneName(GetEngine(), "Home");
}

void RegisterTrains(Registry& registry) {
  registry.Register<MakeBodyPartsInit_V2>();
  registry.Register<SelectPartControl_V2>();
  registry.Register<SelectPartLogic_V2>();
  registry.Register<ClothingPartLogic_V2>();
  registry.Register<TruckClothing_Control>();
  registry.Register<TruckPartMaker_Control>();
}

}  // namespace wg::english
