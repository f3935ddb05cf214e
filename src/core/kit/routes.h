#pragma once
// Roads between scenes: the content routes (look the target up in a built-in table, hand it over, go to the
// loading scene), the fade-then-load of scenes with their own cover, the shared praise voices of the zoo and
// maths games, and the parent gate in front of grown-up screens.
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/registry.h"

namespace wg::core {

// Everything the loading scenes are handed. No zip name: one bundle through "NetLoading"; else a zip package
// through "NetLoading_Zip".
struct ContentRoute {
  std::string crc, bundleUrl, prevScene, nextScene, zipName, zipUrl, zipCrc, bundles;
};

class Routes {
 public:
  // The bundle of `key` from a table of "bundle_" + key and "crc_" + key entries.
  static ContentRoute Bundle(Engine& engine, const std::string& table, const std::string& key,
                             const std::string& prevScene, const std::string& nextScene);
  // A family's zip package: "ab", "crc" and "zip" of the home's object in the family table, the zip's CRC
  // from the zip table under the module.
  static ContentRoute Zip(Engine& engine, const std::string& table, const std::string& home,
                          const std::string& module, const std::string& zipKey, const std::string& prevScene);
  // An entry of a routing table kept as root -> key -> {"ab", "crc", "zip", optional "scene"}: the zip's CRC
  // from the zip table under the module. Nothing when the root, the key or the zip is missing or the entry is
  // closed (fewer than two fields). The next scene is the entry's "scene" when `nextScene` is empty.
  static std::optional<ContentRoute> ZipEntry(Engine& engine, const std::string& table,
                                              const std::string& root, const std::string& key,
                                              const std::string& module, const std::string& zipKey,
                                              const std::string& prevScene, const std::string& nextScene);
  // A place of a table kept as {"Scenes": {key: {"bundle", "crc"}}}: one bundle through "NetLoading".
  static ContentRoute SceneBundle(Engine& engine, const std::string& table, const std::string& key,
                                  const std::string& prevScene, const std::string& nextScene);
  // A downloaded card category of "FlashcardsCategory", from the category map to its viewer.
  static ContentRoute NetCategory(Engine& engine, int cardId);
  // A counting level from the maths map: every level plays in "LearnMath1_L1", levels 1 to 5 from the first
  // package and the rest from the second.
  static ContentRoute LearnMath1_Level(Engine& engine, int level);
  // How many counting levels the maths table holds: its "LearnMath1_L" + n entries from 1 up to the first
  // missing one (the built-in number when the table cannot be read).
  static int LearnMath1_LevelCount(Engine& engine);
  // Hands the route over to the loading scenes.
  static void HandOver(const ContentRoute& route);
  // What was handed over last.
  static ContentRoute Current();
  // Hands over and opens the loading scene, faded or plainly.
  static void Go(Engine& engine, const ContentRoute& route, bool fade = true);

  static void ZizizEZA_GoToNextScene(Engine& engine, const std::string& prevSceneName,
                                     const std::string& nextSceneName);
  static void Zoo_GoToHomePage(Engine& engine, const std::string& prevScene);
  static void LearnMath1_GoToHomePage(Engine& engine, const std::string& prevScene);

  static void Zoo_PlayGoodSound(Engine& engine);
  static void Zoo_Play_WrongLetMeSee_Sound(Engine& engine);
  static void LearthMath_PlayGoodSound(Engine& engine);
};

// Darkens the scene's "FadeInOut" cover, puts the time scale back to 1 and calls `then` after `delay` seconds
// (a delayed call of `owner`, so it dies with it). Without a cover the call still happens.
void FadeThen(Component& owner, std::function<void()> then, float delay = 1);
// The same, changing scene plainly.
void FadeThenLoad(Component& owner, const std::string& sceneName, float delay = 1);

// The parent gate: a number-pad prompt asking "100 X n =", spoken too unless `speak` is off; `passed` runs
// only on the right answer (exact text). In the localised form either button counts; in the fixed form only
// "确定".
struct ParentGate {
  enum class Form { Localised, Fixed };
  static int Ask(Engine& engine, Form form, std::function<void()> passed, bool speak = true);
};

}  // namespace wg::core
