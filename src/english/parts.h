#pragma once
// The part scenes: a picture that the child completes piece by piece. One configuration format (steps of
// part keys, and an entry a key), read by one parser; one step sequencer that every engine drives; the
// draggable part over the kit's drag and snap; the per-part logic with the idle hint, the finish effects
// (a table) and the step count; and the two engines of the English scenes: the plain one, whose targets
// are scene objects, and the configurable one, which builds its targets from the scene's pictures.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/kit/drag_and_snap.h"
#include "core/kit/guide_hand.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/scene/registry.h"

namespace wg::content {
class LoadNetAsset;
}

namespace wg::english {

// One entry of "parts": every leaf as text (array elements as "key.0", "key.1"), objects as JSON text.
struct PartEntry {
  std::string key;
  std::map<std::string, std::string> values;
  std::map<std::string, std::string> objects;

  bool Has(const std::string& field) const { return values.count(field) > 0; }
  std::string Text(const std::string& field) const;
  float Number(const std::string& field, float fallback = 0) const;  // fallback when absent or no number
  std::string Kind() const { return Text("isBg"); }
  bool Scenery() const { return Kind() == "1"; }
  std::string Object(const std::string& field) const;  // "" when absent
};

// A part-scene configuration: "group1" (steps of keys joined by "|") and "parts".
struct PartSceneConfig {
  std::vector<std::vector<std::string>> steps;  // an empty step stays, empty
  std::vector<PartEntry> parts;                 // in the order of the file
  std::string faceJson;                         // the optional "Face" object
  std::string raw;                              // the whole text

  const PartEntry* Find(const std::string& key) const;
  // Nothing, with the reason, when the text is no JSON object or lacks "group1" or "parts".
  static std::optional<PartSceneConfig> Parse(const std::string& text, std::string* why = nullptr);
};

// Leaf values as the games read them: strings as they are, numbers in their shortest form (100.0 is "100").
std::string LeafText(const std::string& json);

// The step sequencer of every part engine: plays the steps in order, skips what cannot be placed, counts the
// placed parts of a step and raises OnEnd once, when a step is asked for after the last one.
class PartEngine : public Component {
 public:
  static constexpr float kNextStepDelay = 0.8f;  // after a step's last part lands, or after scenery

  int PlayCnt = 0;           // parts of the step being played
  int cnt = 0;               // of them, landed
  int currentItemCount = 0;  // steps placed
  int jobCnt = 0;            // index of the next step
  int itemNum = 0;           // steps in all
  std::string configDataName;
  std::string soundPathFolder;
  std::vector<std::string> spriteGroup1;  // built-in pictures, found by their last path part
  Ref<Object> partPanel;
  std::vector<Ref<Object>> refPoint;  // the slots
  std::map<std::string, Ref<Object>> bgTargetObjs;
  Event<Object&> OnEnd;
  bool ended = false;

  PartSceneConfig config;

  void AddObject();
  // A part of the current step has landed.
  void PartLanded();
  // The picture named `name`: the loader's sprite of that name, else a built-in one from the list.
  Picture FindSprite(const std::string& name) const;
  content::LoadNetAsset* Loader() const;
  void SetLoader(content::LoadNetAsset* loader);
  // The slots from the panel's children.
  void TakeSlotsFromPanel();
  // The configuration from configDataName: the text itself with a loader, else the resource. False when
  // it is unreadable (logged).
  bool ReadConfig();

 protected:
  // Each places one entry: false when it could not (logged), and then it is left out of the step.
  virtual bool PlaceScenery(const PartEntry& entry) = 0;
  virtual bool PlacePart(const PartEntry& entry, int slot) = 0;
  virtual float SceneryWait(const PartEntry&) const { return kNextStepDelay; }
  virtual bool IsScenery(const PartEntry& entry) const { return entry.Scenery(); }
  Object* Target(const std::string& name) const;

 private:
  Ref<content::LoadNetAsset> loader_;
};

// The voice of a shown word, in step with the English scenes' first voice.
enum Text_Lanuage : int { En = 0, Ma = 1, Ca = 2 };

// The draggable part: the picture in its slot with its word under it. A touch speaks the word in the
// chosen voice; a drop on the target glides it there, restores the target's colours and plays the finish
// animation; anywhere else it glides home. The template's root carries this, a Collider and a draggable
// TouchItem; its children "image" (the picture) and "font" (the word).
class SelectPartControl : public core::DragAndSnap {
 public:
  static constexpr const char* kTypeName = "SelectPartControl";
  static void Describe(Schema<SelectPartControl>& s);
  SelectPartControl();

  std::string typeName = "cat";
  Ref<Object> fontObject;
  std::string cn_text, en_text, ca_cn_text, speakFileName, animationName;
  audio::Clip effectClip;
  using Text_Lanuage = english::Text_Lanuage;
  int text_Lanuage = -1;  // the Text_Lanuage of the word shown; -1 before the first

  void InitData(const std::string& key, const Picture& sprite, float initScale, float textOffsetX,
                float textOffsetY, float textScale);
  void InitData1(const std::string& key, const Picture& sprite, float initScale, float textOffsetX,
                 float textOffsetY, float textScale);
  void SetCanBegin();
  void ApplyWord();
  audio::Clip FindWord() const;
  void Awake() override;
  void Start() override;
  void Update(float dt) override;

 protected:
  void Pressed() override;
  void Landed() override;

 private:
  void SetUpPicture(const std::string& key, const Picture& sprite, float initScale, float textScale);
  void Speak();
};

// The English scenes' hint: a finger that carries the part's picture from the part to its target.
class LearnEnglish_GuiderHelper : public core::GuideHand {
 public:
  static constexpr const char* kTypeName = "LearnEnglish_GuiderHelper";
  static void Describe(Schema<LearnEnglish_GuiderHelper>& s) { DescribeHand(s); }
  void ShowPicture(Object& target, Object& source, const Picture& picture);
};

// A finish effect: what happens in the scene when the part of that name lands.
struct FinishEffect {
  std::string part;
  std::function<void(Component& logic, Object& part)> act;
};
const std::vector<FinishEffect>& PlainFinishEffects();
const std::vector<FinishEffect>& ConfigsFinishEffects();

// The per-part logic: the idle hint, the finish effects and the step count.
class PuzzlePartLogic : public Component {
 public:
  static constexpr const char* kTypeName = "PuzzlePartLogic";
  static void Describe(Schema<PuzzlePartLogic>& s);
  static constexpr float kHintWait = 6;

  void Start() override;
  void OnBegin(Object& e);
  void OnClickDown(Object& e);
  void OnMoveInitPos(Object& e);
  void OnEnd(Object& e);

 protected:
  virtual const std::vector<FinishEffect>& Effects() const { return PlainFinishEffects(); }
  void ScheduleHint();

 private:
  Ref<PartEngine> engine_;
  Ref<LearnEnglish_GuiderHelper> helper_;
  Ref<Object> source_, target_;
  Picture picture_;
};

class PuzzlePartLogic_Configs : public PuzzlePartLogic {
 public:
  static constexpr const char* kTypeName = "PuzzlePartLogic_Configs";
  static void Describe(Schema<PuzzlePartLogic_Configs>& s);

 protected:
  const std::vector<FinishEffect>& Effects() const override { return ConfigsFinishEffects(); }
};

// The plain engine: its targets are active scene objects named like the part keys.
class PuzzlePartsInit : public PartEngine {
 public:
  static constexpr const char* kTypeName = "PuzzlePartsInit";
  static void Describe(Schema<PuzzlePartsInit>& s);
  std::string bodyPart_Prefab = "Part";

  void Awake() override;
  void InitScene();

 protected:
  bool PlaceScenery(const PartEntry& entry) override;
  bool PlacePart(const PartEntry& entry, int slot) override;
};

// Creates and sets up one draggable part of an entry at a slot; shared by the plain and configs engines.
bool PlaceDraggablePart(PartEngine& engine, const std::string& prefab, const PartEntry& entry, int slot,
                        bool folderFallback);

// The configurable engine: builds every target from the scene picture named by its entry, greys the
// targets of parts, animates scenery and shows talk bubbles.
class PuzzlePartsInit_Configs : public PartEngine {
 public:
  static constexpr const char* kTypeName = "PuzzlePartsInit_Configs";
  static void Describe(Schema<PuzzlePartsInit_Configs>& s);
  static constexpr float kFirstStepDelay = 2;
  std::string bodyPart_Prefab = "Part";
  std::string configPartPrefab = "ConfigPart";
  std::string configPartAnimPrefab = "ConfigPartAnim";
  std::string talkTextPrefab = "LE_TalkText1";
  Ref<Object> dataSceneRoot;

  void Awake() override;
  void InitScene();

 protected:
  bool PlaceScenery(const PartEntry& entry) override;
  bool PlacePart(const PartEntry& entry, int slot) override;
  float SceneryWait(const PartEntry& entry) const override;
  bool IsScenery(const PartEntry& entry) const override { return entry.Scenery() || entry.Kind() == "2"; }

 private:
  void RunActions(Object& target, const PartEntry& entry);
};

// On every target of the configurable engine: the scene's own actions and the talk bubbles.
class LE_ConfigPartLogic : public Component {
 public:
  static constexpr const char* kTypeName = "LE_ConfigPartLogic";
  static void Describe(Schema<LE_ConfigPartLogic>& s);
  std::string isBg, cn_text, en_text, ca_cn_text, speakFileName;
  float textScale = 1;
  using Text_Lanuage = english::Text_Lanuage;
  int text_Lanuage = -1;  // the Text_Lanuage of the word shown; -1 before the first
  audio::Voice acSpeak;

  void StartAction();
  void TalkTextForWeather();
  void Update(float dt) override;

 private:
  void ShowWord();
};

// The shown word for a voice: English, the Chinese word, or the Cantonese wording when there is one.
std::string WordFor(int voice, const std::string& en, const std::string& cn, const std::string& ca);
// The folder of a voice: "EN", "MA", "CA".
std::string VoiceDir(int voice);
Text_Lanuage EnglishVoice();  // the first voice of the English scenes

// Hides the objects named in a "|"-separated list (an entry's "Disable_Parts"); a name that finds nothing is
// logged and passed over.
void HideListedParts(Scene& scene, const std::string& list);
// Shows a finished part: faded in by its fader when that has a fade time, otherwise opaque at once.
void ShowFinishedPart(Object& part);

void RegisterParts(Registry& registry);

}  // namespace wg::english
