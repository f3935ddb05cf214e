/*
 * Turns configuration text into plain strings and uses them, with look-ups among scene objects, to
 * set up a game. The JSON readers keep no state: a call parses the whole text anew, so reading
 * many values means many parses. An object found under a key travels on as JSON text and is parsed
 * again for the next level, as GetZipCrc does. The factory methods place what they make relative
 * to an object already in the scene and copy its layer and rotation. GameEnd_Award then sets off
 * its own sound and star burst in Start.
 */
#include "core/kit/game_maker.h"

#include <nlohmann/json.hpp>

#include "core/kit/drag_and_snap.h"
#include "core/kit/rewards.h"
#include "core/sprite_tools.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"

namespace wg::core {

namespace {
using Json = nlohmann::ordered_json;

// Malformed text already throws inside parse; the check here adds valid JSON of the wrong shape,
// such as "[1,2]". The ordered type keeps the members as the text lists them, which
// GetDictionaryKeysArray relies on.
Json ParseObject(const std::string& text) {
  Json json = Json::parse(text);
  if (!json.is_object()) throw std::runtime_error("configuration root is not an object");
  return json;
}

// A string comes out without its quotes, while dump would keep them. Null becomes "", and anything
// else is its JSON form: 3 gives "3", true gives "true", [1,2] gives "[1,2]".
std::string AsText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return "";
  return value.dump();
}
}  // namespace

std::string GameUtility_JSON::ReadValue(const std::string& configData, const std::string& config_key,
                                        int idx) {
  log::Info("config_key: " + config_key);
  Json json = ParseObject(configData);
  auto it = json.find(config_key);
  if (it == json.end()) return "";
  if (!it->is_array()) throw std::runtime_error(config_key + " is not an array");
  // A negative idx turns into a huge size_t, so at() rejects it with the same out_of_range as an
  // index past the end.
  return AsText(it->at(size_t(idx)));
}

std::vector<std::string> GameUtility_JSON::ReadArrayValue(const std::string& configData,
                                                          const std::string& config_key) {
  Json json = ParseObject(configData);
  auto it = json.find(config_key);
  // A missing key and an empty array differ for the caller: the first gives one empty text, the
  // second gives no elements at all.
  if (it == json.end()) return {""};
  if (!it->is_array()) throw std::runtime_error(config_key + " is not an array");
  std::vector<std::string> texts;
  for (const Json& element : *it) texts.push_back(AsText(element));
  return texts;
}

std::optional<std::string> GameUtility_JSON::ReadDictionaryValue(const std::string& configData,
                                                                 const std::string& config_key) {
  Json json = ParseObject(configData);
  auto it = json.find(config_key);
  if (it == json.end() || !it->is_object()) return std::nullopt;
  return it->dump();
}

// Takes what ReadDictionaryValue returns, so the two together list the members of a nested object.
std::vector<std::string> GameUtility_JSON::GetDictionaryKeysArray(const std::string& dict) {
  std::vector<std::string> keys;
  Json json = ParseObject(dict);  // kept alive for the loop: items() only refers to it
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  return keys;
}

std::vector<std::string> GameUtility_JSON::GetListToArrayByKey(const std::string& key,
                                                               const std::string& dict) {
  return ReadArrayValue(dict, key);
}

Object& GameUtility_GameMaker::GetChildGameObject(const std::string& key, Object& dataRootObject) {
  Object* found = dataRootObject.Find(key);
  if (!found) throw std::runtime_error("no child at " + key + " under " + dataRootObject.Name());
  return *found;
}

// Compares the names of direct children only and returns the first match, or null. A nested object
// needs the path look-up of GetChildGameObject, which throws instead.
Object* GameUtility_GameMaker::GetChildGameObjectByName(const std::string& key, Object& dataRootObject) {
  log::Info("GetChildGameObjectByName: " + key);
  for (const auto& child : dataRootObject.Children())
    if (child->Name() == key) return child.get();
  return nullptr;
}

std::vector<Object*> GameUtility_GameMaker::GetChildGameObjectListByName(const std::string& key,
                                                                         Object& dataRootObject) {
  std::vector<Object*> found;
  for (const auto& child : dataRootObject.Children())
    if (child->Name() == key) found.push_back(child.get());
  return found;
}

// Works in two hops: the configuration holds the template's name as element 0 of an array, and
// that template's JSON holds the sprites. The component is read as raw JSON, so nothing is
// instantiated. The first component of the right type decides, even if its list is missing and so
// comes back empty.
std::vector<std::string> GameUtility_GameMaker::GetSpriteListForScene(Engine& engine,
                                                                      const std::string& configData,
                                                                      const std::string& spriteListName) {
  std::string name = GameUtility_JSON::ReadValue(configData, spriteListName, 0);
  std::optional<Json> listTemplate = engine.Assets().LoadJson(name);
  if (!listTemplate) {
    log::Error("sprite list not found: " + name);
    return {};
  }
  for (const Json& component : listTemplate->value("components", Json::array()))
    if (component.value("type", "") == SceneContainSpriteList::kTypeName)
      return component.value("spriteGroup1", std::vector<std::string>{});
  // Reached when the template loads but has no such component; unlike a template that fails to
  // load, this leaves no log line.
  return {};
}

// Existing parts are reused, so a second call adds no second collider or touch item and only
// refreshes the size. Without a sprite the collider keeps the size it had.
void GameUtility_GameMaker::CreateClickBtn_HasSprite(Object& btn) {
  auto* sprite = btn.Get<Sprite>();
  auto& collider = btn.Get<Collider>() ? *btn.Get<Collider>() : btn.Add<Collider>();
  if (sprite) collider.size = sprite->DrawSize(100);
  if (!btn.Get<TouchItem>()) btn.Add<TouchItem>();
}

Object* GameUtility_GameMaker::CreateGameEnd_Award(Scene& scene) {
  Object* anchor = scene.Find("Anchor (LowerCenter)");
  if (!anchor) {
    log::Warn("not found 'Anchor(LowerCenter)'");
    return nullptr;
  }
  Object* award = scene.Instantiate("Prefabs/GameEndAward");
  if (award) {
    award->SetLayer(anchor->Layer());
    // With the anchor at (0, -4) the award stands at (0, -2), and the burst from
    // GameEnd_Award::Start, kRise higher, at (0, 1.1).
    award->SetPosition(anchor->Position() + glm::vec2(0, 2));
    award->SetRotation(anchor->Rotation());
  }
  return award;
}

Object* GameUtility_GameMaker::CreateParticle(const std::string& particle_prefab, float pos_x, float pos_y,
                                              const std::string& sound, Object& gameObject) {
  Scene* scene = gameObject.GetScene();
  if (!scene) return nullptr;
  // The sound is played before the template is tried, so it is heard even when nothing can be made
  // and null is returned. Without a scene there is neither sound nor object.
  PlayEffect(scene->GetEngine(), sound);
  Object* made = scene->Instantiate(particle_prefab);
  if (made) {
    made->SetLayer(gameObject.Layer());
    made->SetPosition({pos_x, pos_y});
    made->SetRotation(gameObject.Rotation());
  }
  return made;
}

void GameUtility_GameMaker::PlayClickBtnSoundEffect(Engine& engine, const std::string& fileName) {
  PlayEffect(engine, "EffectSounds/" + fileName);
}

// A key matches either a whole path or its last segment, and the first match in list order wins:
// "yeah" finds "EffectSounds/yeah". An extension counts as part of the segment. No match gives "".
std::string GameUtility_GameMaker::GetAudioClipByName(const std::string& key,
                                                      const std::vector<std::string>& effectSounds) {
  for (const std::string& path : effectSounds) {
    size_t slash = path.find_last_of('/');
    if (path == key || path.substr(slash == std::string::npos ? 0 : slash + 1) == key) return path;
  }
  return "";
}

std::string GameUtility_GameMaker::GetZipCrc(const std::string& gamePartName, const std::string& root_key,
                                             const std::string& config_data) {
  std::optional<std::string> module = GameUtility_JSON::ReadDictionaryValue(config_data, root_key);
  if (!module) throw std::runtime_error("zip table has no " + root_key);
  // at() throws for an unknown package, and likewise for an entry without "crc" below. AsText lets
  // the table store the CRC as a number or as a string.
  Json entry = Json::parse(*module).at(gamePartName);
  return AsText(entry.at("crc"));
}

void SceneContainSpriteList::Describe(Schema<SceneContainSpriteList>& s) {
  // GetSpriteListForScene looks up this same key directly in the template's JSON, so the two
  // strings must change together.
  s.Field("spriteGroup1", &SceneContainSpriteList::spriteGroup1);
}

void GameEnd_Award::Describe(Schema<GameEnd_Award>& s) {
  s.Field("yeahSound", &GameEnd_Award::yeahSound);
  s.Field("particlePrefab", &GameEnd_Award::particlePrefab);
}

void GameEnd_Award::Start() {
  PlayEffect(GetEngine(), yeahSound);
  Object& self = GetObject();
  // The burst takes the award's position at this moment, so the award must already be in its final
  // place when Start runs.
  CreateStarBurst(GetScene(), self.Position() + glm::vec2(0, kRise), self.Layer(), particlePrefab);
}

}  // namespace wg::core
