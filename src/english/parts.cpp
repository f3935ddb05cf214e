/*
 * Turns a JSON configuration of steps and parts into a game of dragging pictures onto their
 * targets. InitScene parses the configuration, registers and hides the targets, then calls
 * AddObject, which deals one step at a time into the slots taken from the panel. A placed part
 * waits to be dragged; when it lands, its OnEnd reaches PuzzlePartLogic, which runs the finish
 * effects and calls PartLanded. Once the step's placed parts are all down, PartLanded starts a
 * timer that leads back to AddObject, until the steps run out and the engine raises its own OnEnd.
 * The loader, the slots and the target map must be in place before the first AddObject, since
 * placing a part reads all three.
 */
#include "english/parts.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

#include "content/net_asset.h"
#include "core/fades.h"
#include "core/global_variable.h"
#include "core/kit/rewards.h"
#include "core/scene_components.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/time/tween.h"

namespace wg::english {

using Json = nlohmann::ordered_json;
using core::GlobalVariable;

namespace {
// Whole numbers are written without a fraction, so 3.0 gives "3" while 0.25 goes through %g and
// gives "0.25". The finite test and the 1e15 bound come before the cast because converting a
// double that int64_t can't hold is undefined.
std::string NumberText(double v) {
  if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(int64_t(v));
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%g", v);
  return buffer;
}

// Null, objects and arrays all give an empty string, which the readers below treat like a missing
// value.
std::string Leaf(const Json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number()) return NumberText(v.get<double>());
  if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
  return "";
}

std::string BaseName(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr float kBeginDelay = 0.5f;
constexpr float kLabelPixels = 100;  // design pixels a unit
}  // namespace

// Text that is not valid JSON comes back unchanged, so a bare cat and a quoted "cat" both give
// cat. A JSON object or array gives an empty string.
std::string LeafText(const std::string& json) {
  Json v = Json::parse(json, nullptr, false);
  return v.is_discarded() ? json : Leaf(v);
}

// A value other than Ma and Ca counts as English.
std::string VoiceDir(int voice) {
  return voice == Ma ? "MA" : voice == Ca ? "CA" : "EN";
}

// Reads the global setting on each call and keeps nothing, which is how Update can notice a change
// while the game runs.
Text_Lanuage EnglishVoice() {
  return Text_Lanuage(int(GlobalVariable::firstSound_learnEnglish));
}

// Only the Ca word has a fallback, to cn. An empty cn or en is returned as it is.
std::string WordFor(int voice, const std::string& en, const std::string& cn, const std::string& ca) {
  if (voice == Ca) return ca.empty() ? cn : ca;
  if (voice == Ma) return cn;
  return en;
}

// ---- The configuration

std::string PartEntry::Text(const std::string& field) const {
  // A missing field and an empty one look the same to the caller.
  auto it = values.find(field);
  return it == values.end() ? "" : it->second;
}

// The whole text has to be a finite number: "1.5" gives 1.5, while "12px", "inf", an empty text
// and a missing field give the fallback.
float PartEntry::Number(const std::string& field, float fallback) const {
  auto it = values.find(field);
  if (it == values.end() || it->second.empty()) return fallback;
  char* end = nullptr;
  float v = std::strtof(it->second.c_str(), &end);
  return end && *end == '\0' && std::isfinite(v) ? v : fallback;
}

std::string PartEntry::Object(const std::string& field) const {
  auto it = objects.find(field);
  return it == objects.end() ? "" : it->second;
}

// The result points into parts, so it holds only until the configuration is replaced. When nothing
// matches it is null.
const PartEntry* PartSceneConfig::Find(const std::string& key) const {
  for (const PartEntry& e : parts)
    if (e.key == key) return &e;
  return nullptr;
}

// Needs a "group1" array and a "parts" object; without either it returns nothing and writes the
// reason to why, which may be null. The ordered JSON type keeps the parts in the order of the
// text.
std::optional<PartSceneConfig> PartSceneConfig::Parse(const std::string& text, std::string* why) {
  auto fail = [why](const std::string& reason) -> std::optional<PartSceneConfig> {
    if (why) *why = reason;
    return std::nullopt;
  };
  // The false turns exceptions off, so broken text arrives as a discarded value that the next line
  // tests.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) return fail("the configuration is no JSON object");
  if (!root.contains("group1") || !root["group1"].is_array())
    return fail("the configuration has no \"group1\"");
  if (!root.contains("parts") || !root["parts"].is_object())
    return fail("the configuration has no \"parts\"");
  PartSceneConfig config;
  config.raw = text;
  for (const Json& step : root["group1"]) {
    std::vector<std::string> keys;
    std::string s = Leaf(step);
    if (!s.empty()) {
      size_t start = 0;
      // For "cat|dog" the first bar is at 3, giving "cat"; start moves to 4, no further bar is
      // found, and the rest gives "dog". Empty pieces are dropped, so "a||b" also gives two keys.
      while (true) {
        size_t bar = s.find('|', start);
        std::string key = s.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!key.empty()) keys.push_back(key);
        if (bar == std::string::npos) break;
        start = bar + 1;
      }
    }
    // A step without keys is still stored as an empty list, so step numbers match the
    // configuration; AddObject logs it and goes on.
    config.steps.push_back(std::move(keys));
  }
  // An entry whose value is not an object is kept with its key alone, so Find still succeeds and
  // its fields read as empty.
  for (const auto& [key, value] : root["parts"].items()) {
    PartEntry entry;
    entry.key = key;
    if (value.is_object())
      for (const auto& [field, v] : value.items()) {
        if (v.is_object()) {
          // Nested objects are kept as JSON text in a separate map, reached through Object() and
          // not through Text().
          entry.objects[field] = v.dump();
        } else if (v.is_array()) {
          // An array is spread over indexed names: "textOffset": [10, -20] gives "textOffset.0" =
          // "10" and "textOffset.1" = "-20". The plain name holds the first element, or an empty
          // text for an empty array.
          for (size_t i = 0; i < v.size(); ++i) entry.values[field + "." + std::to_string(i)] = Leaf(v[i]);
          entry.values[field] = v.empty() ? "" : Leaf(v[0]);
        } else {
          entry.values[field] = Leaf(v);
        }
      }
    config.parts.push_back(std::move(entry));
  }
  if (root.contains("Face") && root["Face"].is_object()) config.faceJson = root["Face"].dump();
  return config;
}

// ---- The step sequencer

content::LoadNetAsset* PartEngine::Loader() const {
  return loader_.Get();
}

void PartEngine::SetLoader(content::LoadNetAsset* loader) {
  loader_ = loader;
}

// The order of the panel's children is the slot order. This has to run before parts are dealt,
// because placed parts become children of the same panel and would be taken for slots.
void PartEngine::TakeSlotsFromPanel() {
  refPoint.clear();
  if (Object* panel = partPanel.Get())
    for (const auto& child : panel->Children()) refPoint.push_back(child.get());
}

// config and itemNum change only after a successful parse, so a failure leaves the former ones
// untouched.
bool PartEngine::ReadConfig() {
  std::string text;
  // With a loader the host hands over the text itself; a scene may also write its configuration inline.
  if (Loader() || configDataName.starts_with("{")) {
    text = configDataName;
  } else if (std::optional<std::string> loaded = GetEngine().Assets().LoadText(configDataName)) {
    text = *loaded;
  } else {
    log::Error("no part-scene configuration " + configDataName);
    return false;
  }
  std::string why;
  std::optional<PartSceneConfig> parsed = PartSceneConfig::Parse(text, &why);
  if (!parsed) {
    // Only the first 80 characters are logged, because configDataName may hold the whole
    // configuration text.
    log::Error(why + ": " + configDataName.substr(0, 80));
    return false;
  }
  config = std::move(*parsed);
  itemNum = int(config.steps.size());
  log::Trace("对象个数:" + std::to_string(itemNum));
  return true;
}

// The loader's picture wins; otherwise the first path whose last segment equals the name is
// loaded, so "a/b/cat" answers to "cat". Without a match the picture is null.
Picture PartEngine::FindSprite(const std::string& name) const {
  if (name.empty()) return nullptr;
  if (content::LoadNetAsset* loader = Loader())
    if (Picture p = loader->GetNetData_Sprite(name)) return p;
  for (const std::string& path : spriteGroup1)
    if (BaseName(path) == name) return GetEngine().Assets().LoadPicture(path);
  return nullptr;
}

Object* PartEngine::Target(const std::string& name) const {
  auto it = bgTargetObjs.find(name);
  return it == bgTargetObjs.end() ? nullptr : it->second.Get();
}

// Deals steps until one gives the player or a timer something to wait for. With draggable parts
// placed it returns and PartLanded brings the next call; with scenery alone it sets a timer
// itself; a step that places nothing is passed over in the same loop. Once ended is set, later
// calls do nothing, so OnEnd isn't raised again.
void PartEngine::AddObject() {
  if (ended) return;
  while (true) {
    if (currentItemCount >= itemNum || jobCnt >= itemNum) {
      log::Trace("Game Over");
      ended = true;
      OnEnd.Raise(GetObject());
      return;
    }
    const std::vector<std::string>& keys = config.steps[size_t(jobCnt)];
    // Counted before the step is placed, so that a continue moves on to the next step. The
    // messages below therefore use jobCnt - 1 for the current one.
    jobCnt += 1;
    currentItemCount += 1;
    if (keys.empty()) {
      log::Error("an empty step " + std::to_string(jobCnt - 1) + ": going on with the next");
      continue;
    }
    PlayCnt = 0;
    cnt = 0;
    bool scenery = false;
    float wait = kNextStepDelay;
    // n is both the key's position and its slot. Scenery uses up its position too: in "bg|cat",
    // with bg as scenery, cat goes to slot 1.
    for (size_t n = 0; n < keys.size(); ++n) {
      log::Trace("groupItemContent_Item:" + keys[n]);
      const PartEntry* entry = config.Find(keys[n]);
      if (!entry) {
        log::Error("the step names a part without an entry: " + keys[n]);
        continue;
      }
      if (IsScenery(*entry)) {
        if (PlaceScenery(*entry)) {
          scenery = true;
          // With several scenery entries in a step, the wait of the last one shown counts, and
          // only when no draggable part was placed.
          wait = SceneryWait(*entry);
        }
        continue;
      }
      if (n >= refPoint.size() || !refPoint[n]) {
        log::Error("more parts in the step than slots: " + keys[n] + " is left out");
        continue;
      }
      // Parts that failed to be placed are not counted; otherwise the step would wait for a
      // landing that can't happen.
      if (PlacePart(*entry, int(n))) PlayCnt += 1;
    }
    if (PlayCnt > 0) return;
    if (scenery) {
      GetEngine().Time().Invoke(*this, "AddObject", wait, [this] { AddObject(); });
      return;
    }
    log::Error("nothing of step " + std::to_string(jobCnt - 1) + " could be placed: going on with the next");
  }
}

// Each landed part must report once. With two parts placed, the first landing makes cnt 1 and
// nothing follows; the second makes it 2, equal to PlayCnt, and starts the timer.
void PartEngine::PartLanded() {
  cnt += 1;
  if (cnt == PlayCnt)
    GetEngine().Time().Invoke(*this, "AddObject", kNextStepDelay, [this] {
      cnt = 0;
      AddObject();
    });
}

// ---- The draggable part

void SelectPartControl::Describe(Schema<SelectPartControl>& s) {
  DescribeDrag(s);
  s.Field("typeName", &SelectPartControl::typeName);
  s.Field("fontObject", &SelectPartControl::fontObject);
  s.Field("animationName", &SelectPartControl::animationName);
  s.Handler("SetCanBegin", &SelectPartControl::SetCanBegin);
}

SelectPartControl::SelectPartControl() {
  beginDelay = -1;  // the engine asks for the begin event once the part is set up
  homeWhenTargetGone = true;
}

// Only references still unset are filled, so those wired in the scene are kept and a second call
// from SetUpPicture changes nothing.
void SelectPartControl::Awake() {
  if (!imageObject)
    if (Object* image = GetObject().Find("image")) imageObject = image;
  if (!fontObject)
    if (Object* font = GetObject().Find("font")) fontObject = font;
}

void SelectPartControl::Start() {
  // The word is found anew on every touch, before the common press.
  if (auto* item = GetObject().Get<TouchItem>()) item->pressed.Add([this](const Finger&) { Speak(); }, this);
  DragAndSnap::Start();
}

void SelectPartControl::ApplyWord() {
  int voice = EnglishVoice();
  // Recorded before the label is checked; otherwise a part without a label would differ from the
  // setting and call ApplyWord on every Update.
  text_Lanuage = voice;
  Object* font = fontObject.Get();
  if (!font) return;
  // The label's script follows the voice first: voice 0 is written in latin, and for the others
  // the language suffix decides between tc and sc.
  std::string script = voice == 0 ? "latin" : GlobalVariable::GetOSLanguageSuffix() == "-tc" ? "tc" : "sc";
  core::ChangeText(*font, WordFor(voice, en_text, cn_text, ca_cn_text), script);
}

void SelectPartControl::Update(float) {
  if (EnglishVoice() != text_Lanuage) ApplyWord();
}

// The common half of InitData and InitData1. The word fields must be filled before it runs,
// because ApplyWord writes them to the label here.
void SelectPartControl::SetUpPicture(const std::string& key, const Picture& sprite, float initScale,
                                     float textScale) {
  Awake();  // the children are found even when the engine sets the part up before it woke
  ApplyWord();
  typeName = key;
  matchName = key;
  Object& image = Moved();
  if (auto* s = image.Get<Sprite>()) {
    s->SetPicture(sprite);
    s->size = {0, 0};
  }
  // The touch area below uses the same scale: a picture of 200 by 100 design pixels at initScale
  // 0.5 is touched over 1 by 0.5 units.
  image.SetLocalScale({initScale, initScale});
  if (Object* font = fontObject.Get()) font->SetLocalScale({textScale, textScale});
  // The part is touched where its picture is.
  if (auto* collider = GetObject().Get<Collider>(); collider && sprite)
    collider->size = glm::vec2{sprite->designWidth, sprite->designHeight} / kLabelPixels * initScale;
  if (auto* fade = image.Get<core::FadeChangeControlForSprite>()) {
    fade->SetTransparent();
    fade->FadeIn();
  }
  if (Object* font = fontObject.Get())
    if (auto* fade = font->Get<core::FadeChangeTextControl>()) fade->FadeIn();
  // The search is by name, so the target has to be in the scene and shown by now;
  // PlaceDraggablePart switches it on beforehand.
  targetObject = GetScene().Find(key);
  if (!targetObject) log::Error("a part without its target: " + key);
  if (Object* target = targetObject.Get())
    if (auto* fade = target->Get<core::FadeChangeControl>()) fade->FadeIn();
}

// Puts the label below the part's root by half the picture's unscaled height, then shifts it by dx
// and dy. A picture 200 design pixels high with the root at y 0 and dy -0.2 gets its label at y
// -1.2.
void SelectPartControl::InitData(const std::string& key, const Picture& sprite, float initScale, float dx,
                                 float dy, float textScale) {
  SetUpPicture(key, sprite, initScale, textScale);
  Object& root = GetObject();
  float half = sprite ? sprite->designHeight / kLabelPixels / 2 : 0;
  if (Object* font = fontObject.Get())
    font->SetPosition({root.Position().x + dx, root.Position().y - half + dy});
  // Taken after SetUpPicture, so originalScale holds initScale and not the template's scale.
  originalPos = Moved().Position();
  originalScale = Moved().LocalScale();
}

// Places the label by the picture's scaled half height and ignores the vertical offset. A height
// of 300 at scale 0.5 gives h = 0.75, below 0.9, so the label sits a fixed 1.2 under the picture;
// 400 at scale 1 gives h = 2 and a distance of 2.36.
void SelectPartControl::InitData1(const std::string& key, const Picture& sprite, float initScale, float dx,
                                  float, float textScale) {
  SetUpPicture(key, sprite, initScale, textScale);
  Object& root = GetObject();
  float h = sprite ? sprite->designHeight * initScale * 0.5f * 0.01f : 0;
  log::Trace("scaleH:" + std::to_string(h));
  glm::vec2 picture = Moved().Position();
  if (Object* font = fontObject.Get()) {
    if (h < 0.9f)
      font->SetPosition({root.Position().x, picture.y - 1.2f});
    else
      font->SetPosition({root.Position().x + dx, picture.y - (h + 0.36f)});
  }
  originalPos = Moved().Position();
  originalScale = Moved().LocalScale();
}

void SelectPartControl::SetCanBegin() {
  GetEngine().Time().Invoke(*this, "SetBegin", kBeginDelay, [this] { SetBegin(); });
}

// The search order depends on the loader. For "cat" in voice Ma with a loader it tries the
// loader's "cat-ma", then MA/cat-ma and MA/cat in the folder; without one it tries MA/cat first
// and MA/cat-ma second. English has no suffix. An empty clip means no word was found.
audio::Clip SelectPartControl::FindWord() const {
  auto* engine = GetScene().FindComponent<PartEngine>();
  auto* plain = GetScene().FindComponent<PuzzlePartsInit>();
  // Only a PuzzlePartsInit in the scene brings its own folder; scenes with other engines use the
  // default one.
  std::string folder = plain ? plain->soundPathFolder : "LearnEnglish_Sounds";
  int voice = EnglishVoice();
  std::string dir = VoiceDir(voice), v = dir;
  for (char& c : v) c = char(std::tolower(static_cast<unsigned char>(c)));
  const std::string& s = speakFileName;
  if (s.empty()) return {};
  Resources& assets = GetEngine().Assets();
  // The file name comes from the configuration, so a path that SafePath rejects is replaced by an
  // empty one before it is passed on.
  auto safe = [](const std::string& path) { return Resources::SafePath(path) ? path : std::string(); };
  if (content::LoadNetAsset* loader = engine ? engine->Loader() : nullptr) {
    std::string name = dir == "EN" ? s : s + "-" + v;
    if (audio::Clip clip = loader->GetNetData_AudioClip(name)) return clip;
    if (audio::Clip clip = assets.LoadClip(safe(folder + "/" + dir + "/" + name))) return clip;
    return assets.LoadClip(safe(folder + "/" + dir + "/" + s));
  }
  if (audio::Clip clip = assets.LoadClip(safe(folder + "/" + dir + "/" + s))) return clip;
  if (dir != "EN") return assets.LoadClip(safe(folder + "/" + dir + "/" + s + "-" + v));
  return {};
}

// A part that has arrived stays silent, and a word still playing is not started again, so quick
// touches don't stack the voice.
void SelectPartControl::Speak() {
  if (Arrived()) return;
  audio::Clip word = FindWord();
  Engine& engine = GetEngine();
  if (word && GlobalVariable::canSpeaker == 1 && !engine.Sound().IsPlaying(acSpeak))
    acSpeak = engine.Sound().Play(word, {.bus = audio::Bus::Voice});
}

void SelectPartControl::Pressed() {
  // The picture takes its size in the scene; without a target it keeps its slot size.
  if (Object* target = targetObject.Get(); target && target->Parent())
    Moved().SetLocalScale(target->Parent()->LocalScale());
}

// Replaces the dragged picture by the target: the picture and label are hidden, the target gets
// its colour back, and an animation may then take the target's place.
void SelectPartControl::Landed() {
  Engine& engine = GetEngine();
  PlayClip(targetInSound);
  if (effectClip) engine.Sound().Play(effectClip, {.bus = audio::Bus::Effect});
  Moved().SetActive(false);
  if (Object* font = fontObject.Get()) font->SetActive(false);
  Object* target = targetObject.Get();
  if (target) {
    if (auto* grey = target->Get<core::SetSpriteColorGray>()) grey->SetOrignalColor();
    if (auto* sprite = target->Get<Sprite>()) sprite->grey = false;
    if (!particlePrefabs.empty()) core::CreateStarBurst(GetScene(), target->Position(), target->Layer(), "");
    if (!animationName.empty()) {
      // A scene template with the plain name wins; otherwise "run" is looked for as
      // "LearnEnglish_Anim/run", as a template or as an asset.
      Scene& scene = GetScene();
      std::string name =
          scene.HasTemplate(animationName) ? animationName : "LearnEnglish_Anim/" + animationName;
      if (Resources::SafePath(name) && (scene.HasTemplate(name) || engine.Assets().Exists(name))) {
        if (Object* anim = scene.Instantiate(name)) {
          anim->SetLayer(target->Layer());
          anim->SetPosition(target->Position());
          // Hidden only once the animation exists, so a failed Instantiate leaves the coloured
          // target in view.
          target->SetActive(false);
        }
      }
    }
  }
  // Raised last, because the listeners run finish effects that may hide or lower objects this
  // method has just changed.
  OnEnd.Raise(GetObject());
}

// ---- The hint

void LearnEnglish_GuiderHelper::ShowPicture(Object& target, Object& source, const Picture& picture) {
  // One hint at a time: a call made while the hand is still travelling is dropped. The flag falls
  // when the move completes.
  if (showing) return;
  Object* hand = MakeHand(source.Position());
  if (!hand) return;
  fingerObject = hand;
  if (hand->ChildCount() > 0)
    if (auto* sprite = hand->Child(0)->Get<Sprite>(); sprite && picture) sprite->SetPicture(picture);
  showing = true;
  GetEngine().Tweening().Move(*hand, target.Position(), kCarrySeconds).Ease(Ease::Linear).OnComplete([this] {
    Object* finger = fingerObject.Get();
    // The hand is destroyed after its fade-out has had time to finish; 0.6 is the wait for a hand
    // without a fade control.
    float after = 0.6f;
    if (finger)
      if (auto* fade = finger->Get<core::FadeChangeControl>()) {
        fade->FadeOut();
        after = fade->fadeOutTime;
      }
    if (finger) finger->Destroy(after);
    showing = false;
  });
}

// ---- The finish effects

namespace {
// Effects look their objects up by name when they run and test for null, so one table can serve
// scenes that hold only some of the objects.
Object* Live(Component& c, const std::string& name) {
  return c.GetScene().Find(name);
}

// show and hide are child positions counted from 0: the pair 1, 2 shows the second child and hides
// the third. A missing object or child is passed over.
void ShowChildren(Component& c, const std::string& name, size_t show, size_t hide) {
  if (Object* o = Live(c, name)) {
    if (Object* a = o->Child(show)) a->SetActive(true);
    if (Object* b = o->Child(hide)) b->SetActive(false);
  }
}

// The resource template at the object, in its place; the object is hidden when asked.
void AnimateAt(Component& c, const std::string& name, const std::string& anim, bool hide) {
  Object* o = Live(c, name);
  if (!o) return;
  std::string path = "LearnEnglish_Anim/" + anim;
  if (c.GetEngine().Assets().Exists(path) || c.GetScene().HasTemplate(path)) {
    if (Object* made = c.GetScene().Instantiate(path)) {
      made->SetLayer(o->Layer());
      made->SetPosition(o->Position());
    }
  } else {
    log::Warn("no finish animation " + path);
  }
  // Runs whether or not an animation was made, so with hide set the object goes in either case.
  if (hide) o->SetActive(false);
}

// Accepts null, so the result of Live can be passed in directly.
void Lower(Object* o) {
  if (o) core::AddSpriteSortingOrder(*o, -100);
}

void Swing(Component& c, Object& o, float duration, float delay, int loops, float angle) {
  c.GetEngine()
      .Tweening()
      .Rotate(o, o.Rotation() + angle, duration)
      .Relative()
      .Delay(delay)
      .Ease(Ease::Linear)
      .Loops(loops <= 0 ? -1 : loops, LoopType::Yoyo);
}
}  // namespace

// The rows are matched against the part object's name, which PlaceDraggablePart takes from the
// entry's "name" field and not from its key. The table is built on the first call and lives until
// the program ends, so the returned reference stays valid.
const std::vector<FinishEffect>& PlainFinishEffects() {
  static const std::vector<FinishEffect> table = {
      {"pingguo", [](Component& c, Object&) { ShowChildren(c, "xiaonanhai", 1, 2); }},
      {"dress",
       [](Component& c, Object& e) {
         // Tested first so that in a scene without this figure the placed part isn't lowered
         // either.
         if (!Live(c, "maiyimama")) return;
         AnimateAt(c, "maiyimama", "maiyimama", true);
         Lower(&e);
       }},
      {"trousers", [](Component& c, Object&) { ShowChildren(c, "maiyiayi", 1, 0); }},
      {"shoes", [](Component& c, Object&) { ShowChildren(c, "chuanxienvhai", 1, 0); }},
      {"tummy",
       [](Component& c, Object& e) {
         if (!Live(c, "nanhai")) return;
         AnimateAt(c, "nanhai", "tummy", true);
         Lower(Live(c, "tummy-b"));
         Lower(&e);
       }},
      {"slippers",
       [](Component& c, Object& e) {
         if (!Live(c, "mama")) return;
         AnimateAt(c, "mama", "mama", true);
         // She wears them now: her own pair shows in place of the placed picture.
         if (Object* placed = Live(c, "slippers-b")) placed->SetActive(false);
         Lower(&e);
       }},
      {"door", [](Component& c, Object&) { AnimateAt(c, "dog_pos", "dog_e6", false); }},
      {"book", [](Component& c, Object&) { AnimateAt(c, "cat_pos", "cat_e6", false); }},
      {"ear",
       [](Component& c, Object&) {
         // This object serves as the mark of the scene: without it an "ear" part gets no effect.
         if (!Live(c, "E-HairSalon")) return;
         log::Trace("ok");
         if (Object* ear = Live(c, "ear-b"))
           if (auto* fade = ear->Get<core::FadeChangeControlForSprite>()) fade->FadeOut();
       }},
  };
  return table;
}

const std::vector<FinishEffect>& ConfigsFinishEffects() {
  static const std::vector<FinishEffect> table = {
      {"frying_pan",
       [](Component& c, Object&) {
         Object* spatula = Live(c, "chanzi");
         Object* arm = Live(c, "mamleft");
         // Both objects are needed before anything changes, so the spatula is never moved without
         // an arm to carry it.
         if (!spatula || !arm) return;
         // As a child of the arm the spatula follows its rotation, so swinging the arm alone moves
         // both.
         spatula->SetParent(arm);
         Swing(c, *arm, 1, 1, 0, -4);
       }},
  };
  return table;
}

// ---- The per-part logic

void PuzzlePartLogic::Describe(Schema<PuzzlePartLogic>&) {}
void PuzzlePartLogic_Configs::Describe(Schema<PuzzlePartLogic_Configs>&) {}

// Connects the part's events to the hint and the engine. Without a SelectPartControl on the same
// object nothing is connected, and that object reports no landing.
void PuzzlePartLogic::Start() {
  engine_ = GetScene().FindComponent<PartEngine>();
  helper_ = GetScene().FindComponent<LearnEnglish_GuiderHelper>();
  auto* part = GetObject().Get<SelectPartControl>();
  if (!part) return;
  part->OnBegin.Add([this](Object& e) { OnBegin(e); }, this);
  part->OnDown.Add([this](Object& e) { OnClickDown(e); }, this);
  part->OnMoveInitPos.Add([this](Object& e) { OnMoveInitPos(e); }, this);
  part->OnEnd.Add([this](Object& e) { OnEnd(e); }, this);
}

// The references are tested when the timer fires, not when it is set, because the part or its
// target may be gone by then.
void PuzzlePartLogic::ScheduleHint() {
  GetEngine().Time().Invoke(*this, "TimerForHelper", kHintWait, [this] {
    if (helper_ && source_ && target_) helper_->ShowPicture(*target_, *source_, picture_);
  });
}

// Remembers the part, its target and its picture for the hint, including hints scheduled later by
// OnMoveInitPos. It relies on targetObject being set, so the begin event must follow InitData or
// InitData1.
void PuzzlePartLogic::OnBegin(Object& e) {
  GetEngine().Time().Cancel(*this, "TimerForHelper");
  if (helper_) helper_->Kill();
  auto* part = e.Get<SelectPartControl>();
  source_ = &e;
  target_ = part ? part->targetObject : Ref<Object>();
  if (part)
    if (auto* sprite = part->Moved().Get<Sprite>()) picture_ = sprite->GetPicture();
  std::string name = e.Name();
  // These three parts of scene E1 show the hint at once; the others wait kHintWait first.
  if (GetScene().Name() == "E1" && (name == "feiji" || name == "xiaoqiche" || name == "kache")) {
    if (helper_ && source_ && target_) helper_->ShowPicture(*target_, *source_, picture_);
    return;
  }
  ScheduleHint();
}

// A touch ends the hint and sets no new timer; OnMoveInitPos starts the wait again when the part
// has gone back.
void PuzzlePartLogic::OnClickDown(Object&) {
  GetEngine().Time().Cancel(*this, "TimerForHelper");
  if (helper_) helper_->Kill();
}

void PuzzlePartLogic::OnMoveInitPos(Object&) {
  GetEngine().Time().Cancel(*this, "TimerForHelper");
  if (helper_) helper_->Kill();
  ScheduleHint();
}

// The effects come before PartLanded, so they have been started before the engine can count the
// step as finished. Every row with the part's name runs.
void PuzzlePartLogic::OnEnd(Object& e) {
  GetEngine().Time().Cancel(*this, "TimerForHelper");
  if (helper_) helper_->Kill();
  for (const FinishEffect& effect : Effects())
    if (effect.part == e.Name()) effect.act(*this, e);
  if (PartEngine* engine = engine_.Get()) engine->PartLanded();
}

// ---- Placing a draggable part (both engines)

bool PlaceDraggablePart(PartEngine& engine, const std::string& prefab, const PartEntry& entry, int slot,
                        bool folderFallback) {
  // The picture, the target and the template are checked before Instantiate, so a false return
  // leaves no new part behind. AddObject counts a part only on true.
  Scene& scene = engine.GetScene();
  const std::string target = entry.Text("target").empty() ? entry.key : entry.Text("target");
  log::Trace("targetMatchName:" + target);
  std::string name = entry.Text("name");
  Picture sprite = engine.FindSprite(name);
  if (!sprite) {
    log::Error("the part has no picture: " + name + " (" + entry.key + ")");
    return false;
  }
  if (!scene.Find(entry.key)) {
    // Shown first: a registered target is inactive until its part is placed.
    auto it = engine.bgTargetObjs.find(entry.key);
    if (it == engine.bgTargetObjs.end() || !it->second) {
      log::Error("the part has no target in the scene: " + entry.key);
      return false;
    }
  }
  // Has to come before InitData or InitData1, which search for the target by name and fade it in.
  if (auto it = engine.bgTargetObjs.find(entry.key); it != engine.bgTargetObjs.end() && it->second)
    it->second->SetActive(true);
  if (!scene.HasTemplate(prefab)) {
    log::Error("the scene has no part template " + prefab);
    return false;
  }
  Object* part = scene.Instantiate(prefab);
  if (!part) return false;
  // The slot is not checked here: the caller must pass an index within refPoint whose object still
  // exists, as AddObject does.
  Object& at = *engine.refPoint[size_t(slot)];
  part->SetLayer(at.Layer());
  part->SetPosition(at.Position());
  part->SetRotation(engine.GetObject().Rotation());
  if (auto* control = part->Get<SelectPartControl>()) {
    // The suffix picks the fields: "-tc" reads "text-tc" and "ca-text-tc". The words are set
    // before the Init call below because that call writes the label.
    std::string suffix = GlobalVariable::GetOSLanguageSuffix();
    control->cn_text = entry.Text("text" + suffix);
    control->ca_cn_text = entry.Text("ca-text" + suffix);
    control->en_text = entry.Text("text-en");
    control->speakFileName = entry.Text("speak");
    log::Trace("名字:" + control->cn_text);
    // The finish effects and the immediate hints in E1 compare this name.
    part->SetName(name);
    std::string effect = entry.Text("effectSound");
    if (!effect.empty()) {
      Resources& assets = engine.GetEngine().Assets();
      audio::Clip clip;
      // The effect sound is looked for in the loader, then under EffectSounds, and in the engine's
      // own sound folder only when folderFallback is set.
      if (content::LoadNetAsset* loader = engine.Loader()) clip = loader->GetNetData_AudioClip(effect);
      if (!clip && Resources::SafePath("EffectSounds/" + effect))
        clip = assets.LoadClip("EffectSounds/" + effect);
      if (!clip && folderFallback && Resources::SafePath(engine.soundPathFolder + "/" + effect))
        clip = assets.LoadClip(engine.soundPathFolder + "/" + effect);
      control->effectClip = clip;
    }
    float dx = entry.Number("textOffset.0"), dy = entry.Number("textOffset.1");
    float scale = entry.Number("initScale", 1), textScale = entry.Number("textScale", 1);
    // An offset of exactly 100 in either direction is a marker, not a distance: [100, 20] selects
    // InitData1 with dx 0. The comparison is on text, and a configured 100.0 matches too because
    // NumberText writes it as "100".
    if (entry.Text("textOffset.0") == "100" || entry.Text("textOffset.1") == "100")
      control->InitData1(entry.key, sprite, scale, 0, dy, textScale);
    else
      control->InitData(entry.key, sprite, scale, dx, dy, textScale);
    control->animationName = entry.Text("animation");
    // Asked for only after the target and picture are set, since the begin handler reads both.
    control->SetCanBegin();
  }
  if (Object* panel = engine.partPanel.Get()) part->SetParent(panel);
  return true;
}

// ---- The plain engine

void PuzzlePartsInit::Describe(Schema<PuzzlePartsInit>& s) {
  s.Field("bodyPart_Prefab", &PuzzlePartsInit::bodyPart_Prefab);
  s.Field("partPanel", &PuzzlePartsInit::partPanel);
  s.Field("configDataName", &PuzzlePartsInit::configDataName);
  s.Field("soundPathFolder", &PuzzlePartsInit::soundPathFolder);
  s.Field("spriteGroup1", &PuzzlePartsInit::spriteGroup1);
  s.Handler("InitScene", &PuzzlePartsInit::InitScene);
  s.Handler("AddObject", &PuzzlePartsInit::AddObject);
}

void PuzzlePartsInit::Awake() {
  if (auto* loader = GetScene().FindComponent<content::LoadNetAsset>()) {
    SetLoader(loader);
    if (Object* panel = GetScene().Find("Panel")) partPanel = panel;
  }
  // Comes after the loader check, because a scene with a loader may have its panel replaced by the
  // object named "Panel" just above.
  TakeSlotsFromPanel();
}

// With an unreadable configuration nothing is hidden and no step starts. A part without a scene
// object is only warned about, and the rest go on.
void PuzzlePartsInit::InitScene() {
  if (!ReadConfig()) return;
  bgTargetObjs.clear();
  for (const PartEntry& entry : config.parts) {
    Object* target = GetScene().Find(entry.key);
    if (!target) {
      log::Warn("!!-- 没有找到 " + entry.key + " 物件--!!");
      continue;
    }
    log::Trace(entry.key);
    // The reference is stored before the object is hidden, so PlaceScenery and PlaceDraggablePart
    // can reach it later without a search of the scene.
    bgTargetObjs[entry.key] = target;
    target->SetActive(false);
    if (auto* animator = target->GetByTypeName("Animator")) animator->SetEnabled(false);
  }
  // The first step is dealt only after the whole map is filled, since placing a part looks its
  // target up there.
  AddObject();
}

// The entry's "target" field names the object to show, and its key stands in when the field is
// empty. Returning false keeps AddObject from waiting for scenery that was not shown.
bool PuzzlePartsInit::PlaceScenery(const PartEntry& entry) {
  std::string target = entry.Text("target").empty() ? entry.key : entry.Text("target");
  log::Trace("targetMatchName:" + target);
  Object* shown = Target(target);
  if (!shown) {
    log::Error("the scenery has no registered target: " + target);
    return false;
  }
  // Hiding comes before showing, so an object that is also named in its own list ends up visible.
  HideListedParts(GetScene(), entry.Text("Disable_Parts"));
  ShowFinishedPart(*shown);
  return true;
}

// For "a|b" both objects are hidden. Empty pieces are skipped, an unknown name is logged without
// stopping the rest, and an empty list does nothing.
void HideListedParts(Scene& scene, const std::string& list) {
  size_t start = 0;
  while (!list.empty()) {
    size_t bar = list.find('|', start);
    std::string name = list.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    if (!name.empty()) {
      if (Object* o = scene.Find(name))
        o->SetActive(false);
      else
        log::Error("Disable_Parts names no object: " + name);
    }
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
}

// A fader with a positive fadeInTime brings the part in from transparent; otherwise it appears at
// once with full alpha, set before the object becomes active.
void ShowFinishedPart(Object& part) {
  auto* fader = part.Get<core::FadeChangeControlForSprite>();
  if (fader && fader->fadeInTime > 0) {
    part.SetActive(true);
    fader->SetTransparent();
    fader->FadeIn();
  } else {
    if (fader) fader->BeginChangeFaceIn = false;
    core::ChangeSpriteAlphaColor(part, 1);
    part.SetActive(true);
  }
}

bool PuzzlePartsInit::PlacePart(const PartEntry& entry, int slot) {
  // The true lets effect sounds fall back to this engine's soundPathFolder.
  return PlaceDraggablePart(*this, bodyPart_Prefab, entry, slot, true);
}

void RegisterParts(Registry& registry) {
  registry.Register<SelectPartControl>();
  registry.Register<LearnEnglish_GuiderHelper>();
  registry.Register<PuzzlePartLogic>();
  registry.Register<PuzzlePartLogic_Configs>();
  registry.Register<PuzzlePartsInit>();
  registry.Register<PuzzlePartsInit_Configs>();
  registry.Register<LE_ConfigPartLogic>();
}

}  // namespace wg::english
