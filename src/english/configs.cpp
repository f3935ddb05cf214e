// The configurable engine: targets built from the scene's own pictures, grey until their part lands;
// scenery that turns, moves, grows, shakes, fades or plays frames; talk bubbles that speak.
#include <nlohmann/json.hpp>

#include "content/net_asset.h"
#include "core/fades.h"
#include "core/global_variable.h"
#include "core/kit/drag_and_snap.h"
#include "core/scene_components.h"
#include "core/sprite_animation.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/time/tween.h"
#include "english/parts.h"

namespace wg::english {

using Json = nlohmann::ordered_json;
using core::GlobalVariable;

namespace {
// Goes through text and accepts it only when strtof uses all of it: "1.5" gives 1.5, while "1.5x"
// stops at the x and gives the fallback. A value that is no object, such as JSON that failed to
// parse, gives the fallback too.
float Num(const Json& o, const char* key, float fallback) {
  if (!o.is_object() || !o.contains(key)) return fallback;
  std::string t = LeafText(o[key].dump());
  char* end = nullptr;
  float v = std::strtof(t.c_str(), &end);
  return end && *end == '\0' && !t.empty() ? v : fallback;
}
// Wraps each element in a small object so that Num can read it. A missing key, a value that is no
// array, or fewer than two elements gives {0, 0}; one unreadable element gives 0 for itself alone.
glm::vec2 Pair(const Json& o, const char* key) {
  if (!o.is_object() || !o.contains(key) || !o[key].is_array() || o[key].size() < 2) return {0, 0};
  return {Num(Json::object({{"v", o[key][0]}}), "v", 0), Num(Json::object({{"v", o[key][1]}}), "v", 0)};
}
// A missing, zero or negative count becomes -1, which loops for ever. The fraction is cut off
// first, so 0.5 also means for ever, and 3.7 means 3.
int Loops(const Json& o) {
  int n = int(Num(o, "loopCount", 0));
  return n <= 0 ? -1 : n;
}
}  // namespace

void PuzzlePartsInit_Configs::Describe(Schema<PuzzlePartsInit_Configs>& s) {
  s.Field("bodyPart_Prefab", &PuzzlePartsInit_Configs::bodyPart_Prefab);
  s.Field("partPanel", &PuzzlePartsInit_Configs::partPanel);
  s.Field("dataSceneRoot", &PuzzlePartsInit_Configs::dataSceneRoot);
  s.Field("configDataName", &PuzzlePartsInit_Configs::configDataName);
  s.Field("soundPathFolder", &PuzzlePartsInit_Configs::soundPathFolder);
  s.Field("spriteGroup1", &PuzzlePartsInit_Configs::spriteGroup1);
  s.Field("configPartPrefab", &PuzzlePartsInit_Configs::configPartPrefab);
  s.Field("configPartAnimPrefab", &PuzzlePartsInit_Configs::configPartAnimPrefab);
  s.Handler("InitScene", &PuzzlePartsInit_Configs::InitScene);
  s.Handler("AddObject", &PuzzlePartsInit_Configs::AddObject);
}

void PuzzlePartsInit_Configs::Awake() {
  // A loader in the scene marks a downloaded place: its files are searched through the loader, and
  // an object named "Panel" takes over from the authored partPanel. This has to be settled before
  // the slots are taken.
  if (auto* loader = GetScene().FindComponent<content::LoadNetAsset>()) {
    SetLoader(loader);
    if (Object* panel = GetScene().Find("Panel")) partPanel = panel;
  }
  TakeSlotsFromPanel();
}

// Swaps each configured picture for a target made from a template, which copies the picture's
// layer, place and sprite. The targets stay inactive in bgTargetObjs under their registered names
// until a later step reveals them. configDataName must be filled before this runs, and
// dataSceneRoot too if the targets are to have a parent.
void PuzzlePartsInit_Configs::InitScene() {
  if (!ReadConfig()) return;
  log::Trace("config 对象个数:" + std::to_string(itemNum));
  bgTargetObjs.clear();
  Scene& scene = GetScene();
  for (const PartEntry& entry : config.parts) {
    bool animated = !entry.Object("AnimationFrames").empty();
    const std::string& prefab = animated ? configPartAnimPrefab : configPartPrefab;
    Object* picture = scene.Find(entry.Text("name"));
    // A missing picture costs only its own entry. A missing template below ends the whole method,
    // and AddObject is then not scheduled.
    if (!picture) {
      log::Warn("the scene has no picture " + entry.Text("name") + " for " + entry.key);
      continue;
    }
    if (!scene.HasTemplate(prefab)) {
      log::Error("the scene has no target template " + prefab);
      return;
    }
    Object* target = scene.Instantiate(prefab);
    if (!target) continue;
    target->SetName(entry.key);
    target->SetLayer(picture->Layer());
    if (Object* root = dataSceneRoot.Get()) target->SetParent(root);
    // Set after the change of parent, so the target ends at the picture's place whatever the new
    // parent did to it.
    target->SetPosition(picture->Position());
    target->SetRotation(GetObject().Rotation());
    auto* own = picture->Get<Sprite>();
    auto* sprite = target->Get<Sprite>();
    if (own && sprite) {
      sprite->SetPicture(own->GetPicture());
      sprite->size = own->size;
      sprite->order = own->order;
      target->SetLocalScale(picture->LocalScale());
    }
    glm::vec2 box{0, 0};
    if (sprite) box = sprite->DrawSize(100) / 100.0f;
    float f = entry.Number("BoxCollider", 1);
    auto* collider = target->Get<Collider>();
    if (collider)
      collider->size =
          box * f /
          glm::vec2(std::max(target->LocalScale().x, 0.0001f), std::max(target->LocalScale().y, 0.0001f));
    std::string kind = entry.Kind();
    auto* grey = target->Get<core::SetSpriteColorGray>();
    // Kind "0" is a target that waits for its part, so it is grey and can be hit. Kinds "1" and
    // "2" are scenery: in full colour, with no collider, and "2" also gets a talk bubble. Any
    // other kind keeps the template's settings.
    if (kind == "0") {
      if (sprite) sprite->grey = true;
      if (collider) collider->SetEnabled(true);
    } else if (kind == "1" || kind == "2") {
      if (sprite) sprite->grey = false;
      if (grey) grey->SetEnabled(false);
      if (collider) collider->SetEnabled(false);
      if (kind == "2" && scene.HasTemplate(talkTextPrefab)) {
        if (Object* bubble = scene.Instantiate(talkTextPrefab)) {
          bubble->SetLayer(target->Layer());
          // The picture's first child, when there is one, marks where the bubble goes; otherwise
          // the bubble sits at the picture's own place.
          glm::vec2 at = picture->ChildCount() > 0 ? picture->Child(0)->Position() : picture->Position();
          bubble->SetParent(target, false);
          bubble->SetPosition(at);
          // The logic of the target looks for its bubble at Child(0), so the bubble must stay the
          // first child.
          bubble->SetSiblingIndex(0);
        }
      }
    }
    if (animated) {
      // Parsed without exceptions: broken text gives a value that is no object, and the target
      // keeps the template's animation.
      Json frames = Json::parse(entry.Object("AnimationFrames"), nullptr, false);
      if (auto* anim = target->Get<core::Sprite_Animation>(); anim && frames.is_object()) {
        // The template's own frames are dropped first, or they would play ahead of the configured
        // ones.
        anim->spriteGroup1.clear();
        anim->pictures.clear();
        if (frames.contains("sprites") && frames["sprites"].is_array())
          for (const Json& n : frames["sprites"]) {
            std::string name = LeafText(n.dump());
            // A frame that cannot be found is logged and left out; the others keep their order.
            if (Picture p = FindSprite(name)) {
              log::Trace(" == sprite_name:" + name);
              anim->pictures.push_back(p);
            } else {
              log::Error(target->Name() + " spriteGroup1 not find " + name);
            }
          }
        anim->loopCount = int(Num(frames, "loopCount", 0));
        anim->delay = Num(frames, "delay", 0);
        anim->clipTime = Num(frames, "clipTime", 2);
      }
    }
    if (!entry.Text("FadeInTime").empty())
      if (auto* fader = target->Get<core::FadeChangeControlForSprite>())
        fader->fadeInTime = entry.Number("FadeInTime", fader->fadeInTime);
    // Destroying takes effect only at the frame's end, so the picture is also switched off to keep
    // it from showing beside its target.
    picture->Destroy(0);
    picture->SetActive(false);
    // PlaceScenery works out the name in the same way, so the two must change together. When two
    // entries share a name, the later one is the one registered. StartAction also picks its
    // special scenes by this name.
    std::string registered = entry.Text("target").empty() ? entry.key : entry.Text("target");
    target->SetName(registered);
    bgTargetObjs[registered] = target;
    target->SetActive(false);
  }
  GetEngine().Time().Invoke(*this, "AddObject", kFirstStepDelay, [this] { AddObject(); });
}

float PuzzlePartsInit_Configs::SceneryWait(const PartEntry& entry) const {
  return entry.Number("NextPartShowTime", kNextStepDelay);
}

// Reveals a target that InitScene registered, then starts its tweens, its own logic and its sound.
// Returns false only when no target is registered under the name; a missing sound or logic
// component does not count as a failure.
bool PuzzlePartsInit_Configs::PlaceScenery(const PartEntry& entry) {
  std::string targetName = entry.Text("target").empty() ? entry.key : entry.Text("target");
  log::Trace("targetMatchName:" + targetName);
  Object* target = Target(targetName);
  if (!target) {
    log::Error("the scenery has no registered target: " + targetName);
    return false;
  }
  HideListedParts(GetScene(), entry.Text("Disable_Parts"));
  ShowFinishedPart(*target);
  RunActions(*target, entry);
  if (auto* logic = target->Get<LE_ConfigPartLogic>()) {
    // The words must be in place before StartAction, which reads isBg and shows and speaks them.
    // The suffix picks the written form: "-tc" reads "text-tc" and "ca-text-tc", while the English
    // text has one fixed key.
    if (entry.Kind() == "2") {
      std::string suffix = GlobalVariable::GetOSLanguageSuffix();
      logic->isBg = "2";
      logic->cn_text = entry.Text("text" + suffix);
      logic->en_text = entry.Text("text-en");
      logic->ca_cn_text = entry.Text("ca-text" + suffix);
      logic->speakFileName = entry.Text("speak");
      logic->textScale = entry.Number("textScale", 1);
    }
    logic->StartAction();
  }
  std::string effect = entry.Text("effectSound");
  if (!effect.empty()) {
    audio::Clip clip;
    // The downloaded files come first and the EffectSounds folder second. If neither has the clip,
    // the scenery appears without a sound.
    if (content::LoadNetAsset* loader = Loader()) clip = loader->GetNetData_AudioClip(effect);
    if (!clip && Resources::SafePath("EffectSounds/" + effect))
      clip = GetEngine().Assets().LoadClip("EffectSounds/" + effect);
    float delay = entry.Number("effectSound_delay", 0), volume = entry.Number("effectSound_volume", 1);
    if (clip) {
      Engine& engine = GetEngine();
      // The callback runs after this method has returned, so it holds its own copy of the clip and
      // the volume.
      engine.Time().Invoke(*this, "effectSound", delay, [&engine, clip, volume] {
        engine.Sound().Play(clip, {.bus = audio::Bus::Effect, .volume = volume});
      });
    }
  }
  return true;
}

// The blocks are independent: an entry with several actions runs them all at once on the same
// target. A block whose text does not parse still starts its tween, with the default numbers.
void PuzzlePartsInit_Configs::RunActions(Object& target, const PartEntry& entry) {
  Tweens& tweens = GetEngine().Tweening();
  if (std::string r = entry.Object("Rotate"); !r.empty()) {
    Json o = Json::parse(r, nullptr, false);
    // Yoyo counts each leg as a loop. Angle 30, duration 2 and loopCount 4 swing out and back
    // twice in 8 seconds and end at the starting angle; an odd count would end 30 degrees away.
    tweens.Rotate(target, Num(o, "angle", 0), Num(o, "duration", 1))
        .Relative()
        .Delay(Num(o, "delay", 0))
        .Ease(Ease::Linear)
        .Loops(Loops(o), LoopType::Yoyo);
  }
  if (std::string m = entry.Object("Move"); !m.empty()) {
    Json o = Json::parse(m, nullptr, false);
    tweens.MoveLocal(target, Pair(o, "offset"), Num(o, "duration", 1))
        .Relative()
        .Delay(Num(o, "delay", 0))
        .Ease(Ease::Linear)
        .Loops(Loops(o), LoopType::Yoyo);
  }
  if (std::string sc = entry.Object("Scale"); !sc.empty()) {
    Json o = Json::parse(sc, nullptr, false);
    tweens.Scale(target, Pair(o, "scaleXY"), Num(o, "duration", 1))
        .Relative()
        .Delay(Num(o, "delay", 0))
        .Ease(Ease::Linear)
        .Loops(Loops(o), LoopType::Yoyo);
  }
  if (std::string sh = entry.Object("Shake"); !sh.empty()) {
    // A shake: two quick swings about the place, dying out.
    Json o = Json::parse(sh, nullptr, false);
    glm::vec2 strength = Pair(o, "scaleXY");
    float duration = Num(o, "duration", 0.5f);
    // Strength 0.4 and duration 0.5 give four legs of 0.2 units, each 0.125 seconds long: out,
    // back, out, back. The even number of legs brings the target back to where it started.
    tweens.MoveLocal(target, strength * 0.5f, duration / 4)
        .Relative()
        .Delay(Num(o, "delay", 0))
        .Ease(Ease::Linear)
        .Loops(4, LoopType::Yoyo);
  }
  if (std::string f = entry.Object("Fade"); !f.empty()) {
    Json o = Json::parse(f, nullptr, false);
    // Fades towards full transparency, and the yoyo brings the target back. An odd loopCount
    // leaves it invisible.
    tweens.Fade(target, 0, Num(o, "duration", 1)).Delay(Num(o, "delay", 0)).Loops(Loops(o), LoopType::Yoyo);
  }
}

bool PuzzlePartsInit_Configs::PlacePart(const PartEntry& entry, int slot) {
  log::Trace("targetMatchName :" + entry.Text("target"));
  log::Trace("effectSoundName: " + entry.Text("effectSound"));
  return PlaceDraggablePart(*this, bodyPart_Prefab, entry, slot, false);
}

// ---- The targets' own logic

void LE_ConfigPartLogic::Describe(Schema<LE_ConfigPartLogic>& s) {
  s.Field("isBg", &LE_ConfigPartLogic::isBg);
  s.Handler("StartAction", &LE_ConfigPartLogic::StartAction);
  s.Handler("TalkTextForWeather", &LE_ConfigPartLogic::TalkTextForWeather);
}

void LE_ConfigPartLogic::Update(float) {
  // The voice can change while the bubble is on screen, so the word is rewritten when it differs
  // from the voice last written.
  if (isBg == "2" && EnglishVoice() != text_Lanuage) ShowWord();
}

void LE_ConfigPartLogic::ShowWord() {
  int voice = EnglishVoice();
  // Noted before the early return, so a target without a bubble does not try again every frame.
  text_Lanuage = voice;
  if (GetObject().ChildCount() == 0) return;
  // Voice 0 is written in Latin letters. For the other voices the system language decides: "-tc"
  // gives "tc" and every other suffix gives "sc".
  std::string script = voice == 0 ? "latin" : GlobalVariable::GetOSLanguageSuffix() == "-tc" ? "tc" : "sc";
  Object& bubble = *GetObject().Child(0);
  // The label may sit on the bubble itself or on a descendant named "Text".
  Object* text = bubble.Get<Label>() ? &bubble : bubble.FindDeep("Text");
  if (text) core::ChangeText(*text, WordFor(voice, en_text, cn_text, ca_cn_text), script);
}

// Speaks for a target of kind "2", then plays a scripted scene if both the target's name and the
// picture root's name match. Both are checked, so the same name in another place does nothing.
// Without an engine or a root the root name is empty and no scripted scene runs.
void LE_ConfigPartLogic::StartAction() {
  auto* engine = GetScene().FindComponent<PuzzlePartsInit_Configs>();
  std::string root = engine && engine->dataSceneRoot ? engine->dataSceneRoot->Name() : "";
  Object& self = GetObject();
  const std::string& name = self.Name();
  Scene& scene = GetScene();
  Tweens& tweens = GetEngine().Tweening();
  if (isBg == "2") {
    log::Trace(name);
    TalkTextForWeather();
  }
  if (name == "hushimuzhi" && root == "E-Hospital") {
    Object* hand = scene.Find("nurseHand");
    if (hand) {
      // The thermometer and this target become children of the hand, so the one tween swings all
      // three: 5 degrees and back in 0.4 seconds.
      if (Object* thermometer = scene.Find("thermometer-b")) thermometer->SetParent(hand);
      self.SetParent(hand);
      tweens.Rotate(*hand, -5, 0.2f).Relative().Ease(Ease::Linear).Loops(2, LoopType::Yoyo);
    }
  } else if (name == "slide_girl" && root == "E-Park") {
    Object* p1 = scene.Find("slide_girl_p1");
    Object* p2 = scene.Find("slide_girl_p2");
    Object* p3 = scene.Find("slide_girl_p3");
    if (p1 && p2 && p3) {
      // The later legs start from callbacks, when the girl may already be gone, so each one checks
      // this reference. The three points are read now and copied, so the callbacks don't need the
      // marker objects.
      Ref<Object> me = &self;
      glm::vec2 a = p1->Position(), b = p2->Position(), c = p3->Position();
      Engine& engine = GetEngine();
      // Down the slide in 1.2 s: three straight legs, after 0.3 s.
      tweens.Move(self, a, 0.4f).Delay(0.3f).Ease(Ease::Linear).OnComplete([me, b, c, &engine] {
        if (!me) return;
        engine.Tweening().Move(*me, b, 0.4f).Ease(Ease::Linear).OnComplete([me, c, &engine] {
          if (me) engine.Tweening().Move(*me, c, 0.4f).Ease(Ease::Linear);
        });
      });
    }
  } else if (name == "bicycle_boy_leg_anim" && root == "E-Park") {
    log::Trace(name);
    // The parts are hung on this object first so that its move carries them along: 15 units to the
    // left in 15 seconds.
    for (const char* part : {"bicycle_boy", "bicycle_shadow", "bicycle_anim"})
      if (Object* o = scene.Find(part)) o->SetParent(&self);
    tweens.Move(self, self.Position() + glm::vec2{-15, 0}, 15).Ease(Ease::Linear);
  } else if (name == "sun_anim" && root == "E-WeatherHot") {
    log::Trace(name);
    if (Object* clouds = scene.Find("clouds"))
      tweens.Move(*clouds, clouds->Position() + glm::vec2{0, 15}, 5).Ease(Ease::Linear);
  }
}

// Scales the bubble, speaks the line in the current voice and writes the word. The word appears
// even when there is no clip or speaking is switched off.
void LE_ConfigPartLogic::TalkTextForWeather() {
  if (GetObject().ChildCount() > 0) GetObject().Child(0)->SetLocalScale({textScale, textScale});
  auto* plain = GetScene().FindComponent<PuzzlePartsInit>();
  std::string folder = plain ? plain->soundPathFolder : "LearnEnglish_Sounds";
  int voice = EnglishVoice();
  std::string dir = VoiceDir(voice), v = dir;
  // The cast is needed because tolower is undefined for negative values, which a plain char can
  // hold.
  for (char& c : v) c = char(std::tolower(static_cast<unsigned char>(c)));
  Resources& assets = GetEngine().Assets();
  std::string path = folder + "/" + dir + "/" + speakFileName;
  log::Trace("talk s_path: " + path);
  audio::Clip clip = Resources::SafePath(path) ? assets.LoadClip(path) : audio::Clip();
  // Voices other than "EN" get a second try, with the folder's name in lower case added after a
  // dash: a folder "XX" would look for the file name followed by "-xx".
  if (!clip && dir != "EN" && Resources::SafePath(path + "-" + v)) clip = assets.LoadClip(path + "-" + v);
  Engine& engine = GetEngine();
  // A line that is still playing is not started again over itself.
  if (clip && GlobalVariable::canSpeaker == 1 && !engine.Sound().IsPlaying(acSpeak))
    acSpeak = engine.Sound().Play(clip, {.bus = audio::Bus::Voice});
  ShowWord();
}

}  // namespace wg::english
