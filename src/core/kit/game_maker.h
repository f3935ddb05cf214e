#pragma once
// Readers of the games' JSON configurations (every leaf handed on as text) and the kit of the data-driven
// games: child look-ups, a scene's sprite list, tap buttons from sprites, effect sounds, the end-of-game
// award and the CRC of a zip package.
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/registry.h"

namespace wg::core {

class GameUtility_JSON {
 public:
  // Element idx of the array under the key, as text; "" when the key is missing. Throws on a root that is
  // not an object, a value that is not an array or an index outside it.
  static std::string ReadValue(const std::string& configData, const std::string& config_key, int idx);
  // The array under the key as texts; one empty text when the key is missing.
  static std::vector<std::string> ReadArrayValue(const std::string& configData,
                                                 const std::string& config_key);
  // The object under the key, as JSON text; none when missing or not an object.
  static std::optional<std::string> ReadDictionaryValue(const std::string& configData,
                                                        const std::string& config_key);
  // The keys of an object text, in order.
  static std::vector<std::string> GetDictionaryKeysArray(const std::string& dict);
  static std::vector<std::string> GetListToArrayByKey(const std::string& key, const std::string& dict);
};

class GameUtility_GameMaker {
 public:
  // The descendant at "a/b/c"; throws when the path leads nowhere.
  static Object& GetChildGameObject(const std::string& key, Object& dataRootObject);
  static Object* GetChildGameObjectByName(const std::string& key, Object& dataRootObject);
  static std::vector<Object*> GetChildGameObjectListByName(const std::string& key, Object& dataRootObject);
  // The sprite list of the template that the configuration names under spriteListName.
  static std::vector<std::string> GetSpriteListForScene(Engine& engine, const std::string& configData,
                                                        const std::string& spriteListName);
  // A collider of the sprite's own size and a touch item.
  static void CreateClickBtn_HasSprite(Object& btn);
  // "GameEndAward" 2 units above the scene's "Anchor (LowerCenter)"; only a warning without the anchor.
  static Object* CreateGameEnd_Award(Scene& scene);
  // Plays `sound` as an effect and makes the template at (x, y) with the rotation and layer of `gameObject`.
  static Object* CreateParticle(const std::string& particle_prefab, float pos_x, float pos_y,
                                const std::string& sound, Object& gameObject);
  static void PlayClickBtnSoundEffect(Engine& engine, const std::string& fileName);
  static std::string GetAudioClipByName(const std::string& key, const std::vector<std::string>& effectSounds);
  // The "crc" of the zip package in the module's object of the zip table; throws when either is missing.
  static std::string GetZipCrc(const std::string& gamePartName, const std::string& root_key,
                               const std::string& config_data);
};

// The sprite list of a scene, carried by a template the configuration names.
class SceneContainSpriteList : public Component {
 public:
  static constexpr const char* kTypeName = "SceneContainSpriteList";
  static void Describe(Schema<SceneContainSpriteList>& s);
  std::vector<std::string> spriteGroup1;
};

// The award of the "GameEndAward" template: a cheer at once and a star burst 3.1 units above.
class GameEnd_Award : public Component {
 public:
  static constexpr const char* kTypeName = "GameEnd_Award";
  static void Describe(Schema<GameEnd_Award>& s);
  static constexpr float kRise = 3.1f;  // the burst's height above the award
  std::string yeahSound = "EffectSounds/yeah";
  std::string particlePrefab = "Prefabs/StarBurst";
  void Start() override;
};

// A hash set of T with T's own equality.
template <class T>
using HashSet_Flash = std::unordered_set<T>;

namespace ArrayHelper {
template <class T>
T AddArrayElement(std::vector<T>& array, T elToAdd) {
  array.push_back(elToAdd);
  return elToAdd;
}
template <class T>
T AddArrayElement(std::vector<T>& array) {
  return AddArrayElement(array, T{});
}
template <class T>
void DeleteArrayElement(std::vector<T>& array, int index) {
  if (index < 0 || index >= int(array.size())) {
    log::Warn("invalid index in DeleteArrayElement: " + std::to_string(index));
    return;
  }
  array.erase(array.begin() + index);
}
}  // namespace ArrayHelper

}  // namespace wg::core
