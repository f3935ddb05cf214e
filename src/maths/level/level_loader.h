#pragma once
// The level loader of "LearnMath1_L1": once the zip asset loader holds the package's bundles, it reads the
// chosen level's data, places the level's tree under `lowerCenter` and keeps what the scene's controller and
// the level components read: the tree, the rounds, the effects, the number voices, the animals. It also
// speaks the level's introduction and makes the number cards of the button levels.
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/registry.h"

namespace wg::content {
class LoadNetAsset_ForZip;
}

namespace wg::maths {

class SpawnGameObjects_CountClick : public Component {
 public:
  static constexpr const char* kTypeName = "SpawnGameObjects_CountClick";
  static void Describe(Schema<SpawnGameObjects_CountClick>& s);
  using EventHandler = Event<Object&>;

  std::string configDataName;                       // "LearnMath1_L" + n + "_data"
  Ref<Object> dataSceneRoot;                        // the level's tree
  Ref<Object> lowerCenter;                          // where the tree is placed
  std::map<std::string, std::string> effectSounds;  // bare name -> path in the built-in resources
  std::vector<std::string> animalNames;             // the level data's "Animals"
  std::vector<std::string> sandModels;              // the level data's "SandModel" (level 3)
  std::string configData;                           // the level data's text
  nlohmann::ordered_json levelData;                 // and parsed
  std::string _firstSound_key_object;
  int gameRoundCount = 1;
  EventHandler OnCreateFinish;  // with this object, once the tree is placed
  nlohmann::ordered_json dict_numSounds = nlohmann::ordered_json::object();
  Ref<content::LoadNetAsset_ForZip> loadNetAsset;

  void Awake() override;
  void LoadedNetDataComplete();
  // Builds the level of GlobalVariable::current_LearnMath1_Level; false (logged) when it cannot be played.
  bool InitData();
  void GetEffectSoundsFromConfig();
  // The level's spoken introduction, then the word voice of the key; answers the seconds until both end.
  float PlayGameFirstSound(const std::string& key_object, bool isUserClick);
  float UserClick_PlayGameFirstSound();
  // An effect that the level data lists, by its bare name; a stale voice when it is not listed.
  audio::Voice PlayLevelEffect(const std::string& name, float volume = 1);
  // A number card that a finger can press: a copy of the template showing the number.
  Object* CreateClickNumBtnOne(Object& btnTemplate, glm::vec2 position, const std::string& numValue);

 private:
  audio::Voice introVoice_, wordVoice_;
  bool built_ = false;
};

}  // namespace wg::maths
