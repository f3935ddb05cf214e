/*
 * Turns a loaded package into a playable level. Awake subscribes to the zip loader; its completion
 * event leads to InitData, which parses and checks the level data, places the tree and fills the
 * public fields, and only then is OnCreateFinish raised for the scene's controller to read them.
 * Later speech uses the same parsed data: an introduction, then a word timed to begin when it
 * ends.
 */
#include "maths/level/level_loader.h"

#include <algorithm>

#include "content/net_asset.h"
#include "core/global_variable.h"
#include "core/kit/drag_and_snap.h"
#include "core/kit/voices.h"
#include "engine/assets/resources.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "maths/level/level_scene.h"

namespace wg::maths {
using core::GlobalVariable;
using Json = nlohmann::ordered_json;

void SpawnGameObjects_CountClick::Describe(Schema<SpawnGameObjects_CountClick>& s) {
  s.Field("lowerCenter", &SpawnGameObjects_CountClick::lowerCenter);
  s.Handler("LoadedNetDataComplete", &SpawnGameObjects_CountClick::LoadedNetDataComplete);
}

void SpawnGameObjects_CountClick::Awake() {
  auto* loader = GetScene().FindComponent<content::LoadNetAsset_ForZip>();
  if (!loader) {
    log::Warn("not found loadNetAsset");
    return;
  }
  loadNetAsset = loader;
  loader->OnNetLoadComplete.event.Add([this] { LoadedNetDataComplete(); }, this);
}

void SpawnGameObjects_CountClick::LoadedNetDataComplete() {
  log::Trace("LoadedNetDataComplete");
  if (built_) return;
  // Set before the build, so a second completion event neither places another tree nor retries a
  // failed build.
  built_ = true;
  int level = GlobalVariable::current_LearnMath1_Level;
  if (!InitData()) {
    // A level that cannot be built leaves the child the back button.
    log::Error("level " + std::to_string(level) + " cannot be built");
    if (dataSceneRoot) dataSceneRoot->SetActive(false);
    // An empty reference makes the controller's LoadedNetDataComplete return, and OnCreateFinish
    // is not raised either.
    dataSceneRoot = {};
    return;
  }
  OnCreateFinish.Raise(GetObject());
}

bool SpawnGameObjects_CountClick::InitData() {
  std::string name = "LearnMath1_L" + std::to_string(GlobalVariable::current_LearnMath1_Level);
  configDataName = name + "_data";
  const content::TextAsset* data =
      loadNetAsset ? loadNetAsset->GetNetData_TextAsset(configDataName) : nullptr;
  configData = data ? data->text : "";
  levelData = ParseJson(configData);
  // Checked before anything is placed, so refused data leaves no tree behind; the direct use of
  // NumSound below depends on it too.
  if (std::string problem = LevelDataProblem(levelData); !problem.empty()) {
    log::Error(configDataName + ": " + problem);
    return false;
  }
  GetEffectSoundsFromConfig();
  std::string rootName = FirstTextIn(levelData, "DataRoot");
  glm::vec2 at{0, 0};
  // Both were checked when the level was read; an empty text keeps the default.
  std::string pos = FirstTextIn(levelData, "ScenePos"), rounds = FirstTextIn(levelData, "GameRound");
  // "1|2.5" places the tree at (1, 2.5), local to its parent.
  if (std::optional<glm::vec2> v = pos.empty() ? std::nullopt : VectorIn(pos)) at = *v;
  if (std::optional<float> n = rounds.empty() ? std::nullopt : NumberIn(Json(rounds)))
    gameRoundCount = int(*n);
  Object* root = GetScene().Instantiate(name, lowerCenter.Get());
  if (!root) {
    log::Error("the package has no level tree " + name);
    return false;
  }
  // The tree is found in the package by the level's name but goes by the DataRoot name from here
  // on.
  root->SetName(rootName);
  root->SetLocalPosition(at);
  dataSceneRoot = Ref<Object>(root);
  if (levelData.contains("InitObjectsVisible") && levelData["InitObjectsVisible"].is_object())
    for (const auto& [key, value] : levelData["InitObjectsVisible"].items()) {
      Object* found = root->Find(key);
      if (!found) {
        log::Warn("InitObjectsVisible: no " + key);
        continue;
      }
      // Only the text "0" hides an object; a number 0 or any other value leaves it as the tree has
      // it.
      if (value.is_string() && value.get<std::string>() == "0") found->SetActive(false);
    }
  dict_numSounds = levelData["NumSound"];
  animalNames = TextsIn(levelData, "Animals");
  if (rootName == "LearnMath1_L3") sandModels = TextsIn(levelData, "SandModel");
  return true;
}

void SpawnGameObjects_CountClick::GetEffectSoundsFromConfig() {
  effectSounds = EffectSoundsOf(levelData);
  for (const auto& [bare, path] : effectSounds) log::Trace(bare);
}

// Answers when the speech will be over, counted from now. With a delay of 0.5 s, an introduction
// of 2 s and a word of 1 s, the word starts at 2.5 and the answer is 3.5.
float SpawnGameObjects_CountClick::PlayGameFirstSound(const std::string& key_object, bool isUserClick) {
  Engine& engine = GetEngine();
  engine.Sound().Stop(introVoice_);
  engine.Sound().Stop(wordVoice_);
  // Kept for replays: a click passes an empty key and gets the word of the last key the game asked
  // for.
  if (!isUserClick) _firstSound_key_object = key_object;
  const Json first = levelData.value("GameFirstSound", Json::object());
  std::string folder = first.value("fileFoder", "");
  std::string file = first.value("fileName", "");
  float delay = first.contains("delay") ? NumberIn(first["delay"]).value_or(0) : 0;
  float volume = first.contains("volume") ? NumberIn(first["volume"]).value_or(1) : 1;
  delay = std::clamp(delay, 0.0f, 10.0f);
  volume = std::clamp(volume, 0.0f, 1.0f);
  // The introduction speaks Mandarin or Cantonese; the English voice hears the Mandarin one.
  core::VoiceLang voice =
      core::FamilyVoice("LearnMath") == core::VoiceLang::Ca ? core::VoiceLang::Ca : core::VoiceLang::Ma;
  float result = 0;
  if (SafeResourcePath(folder) && SafeResourceName(file)) {
    audio::Clip clip = engine.Assets().LoadClip(core::VoiceClipPath(folder, file, voice));
    if (clip) {
      result = delay + clip.Length();
      if (delay <= 0) {
        introVoice_ = engine.Sound().Play(clip, {.bus = audio::Bus::Voice, .volume = volume});
      } else {
        // The timer may fire after this component is gone, so it holds a reference that can be
        // tested, not the bare pointer.
        Ref<SpawnGameObjects_CountClick> self(this);
        engine.Time().Invoke(*this, "PlayIntro", delay, [self, clip, volume] {
          if (self)
            self->introVoice_ =
                self->GetEngine().Sound().Play(clip, {.bus = audio::Bus::Voice, .volume = volume});
        });
      }
    }
  } else if (!folder.empty() || !file.empty()) {
    log::Warn("GameFirstSound: not a resource path " + folder + "/" + file);
  }
  std::string key = isUserClick ? _firstSound_key_object : key_object;
  if (key.empty()) return result;
  const Json words = levelData.value("MatchWordSound", Json::object());
  std::string word;
  // A table with a single entry gives its word to whatever key was asked for.
  if (words.is_object() && words.size() == 1 && words.begin()->is_string())
    word = words.begin()->get<std::string>();
  else if (words.is_object() && words.contains(key) && words[key].is_string())
    word = words[key].get<std::string>();
  if (word.empty()) return result;
  if (!SafeResourcePath(folder) || !SafeResourceName(word)) {
    log::Warn("MatchWordSound: not a resource path " + word);
    return result;
  }
  audio::Clip clip = engine.Assets().LoadClip(core::VoiceClipPath(folder, word, voice));
  if (!clip) return result;
  Ref<SpawnGameObjects_CountClick> self(this);
  engine.Time().Invoke(*this, "PlayWord", result, [self, clip, volume] {
    if (self)
      self->wordVoice_ = self->GetEngine().Sound().Play(clip, {.bus = audio::Bus::Voice, .volume = volume});
  });
  return result + clip.Length();
}

float SpawnGameObjects_CountClick::UserClick_PlayGameFirstSound() {
  if (!dataSceneRoot) return 0;
  // Stopping voices does not reach a sound still waiting on its timer, so both timers are
  // cancelled first; otherwise an old word could speak into the replay.
  GetEngine().Time().Cancel(*this, "PlayIntro");
  GetEngine().Time().Cancel(*this, "PlayWord");
  return PlayGameFirstSound("", true);
}

audio::Voice SpawnGameObjects_CountClick::PlayLevelEffect(const std::string& name, float volume) {
  auto found = effectSounds.find(name);
  if (found == effectSounds.end()) {
    log::Warn("the level data lists no effect " + name);
    return {};
  }
  return core::PlayEffect(GetEngine(), found->second, volume);
}

Object* SpawnGameObjects_CountClick::CreateClickNumBtnOne(Object& btnTemplate, glm::vec2 position,
                                                          const std::string& numValue) {
  Object* btn = GetScene().Copy(btnTemplate, btnTemplate.Parent());
  if (!btn) return nullptr;
  btn->SetPosition(position);
  btn->SetActive(true);
  // The number's label is expected on the first child; without it the card is still made, just
  // without its text.
  if (Object* face = btn->Child(0)) {
    if (auto* label = face->Get<Label>()) label->SetText(numValue);
    if (numValue == "20") face->SetLocalPosition(face->LocalPosition() + glm::vec2{-0.01f, 0});
  }
  // Added only where the template lacks them, so a card does not get a second one.
  if (!btn->Get<Collider>()) btn->Add<Collider>();
  if (!btn->Get<TouchItem>()) btn->Add<TouchItem>();
  return btn;
}

}  // namespace wg::maths
