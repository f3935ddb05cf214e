#pragma once
// The routes by which the alphabet, zoo and maths families reach their downloaded content, as the content
// layer offers them; the kit's routes do the work. Each looks the target up in its family's table, hands it
// over and opens the matching loading scene with the fade. A missing table entry hands over an empty value,
// and the loading scene fails on its own terms.
#include <string>

namespace wg {
class Engine;
}

namespace wg::content {

class FamilyRoutes {
 public:
  // One bundle, from "ZizizEZAScenes".
  static void ZizizEZA_GoToNextScene(Engine& engine, const std::string& prevSceneName,
                                     const std::string& nextSceneName);
  // Zip packages, from "ZooScenes" / "LearnMath1Scenes" and "AB_Zip_Scenes_data".
  static void Zoo_GoToHomePage(Engine& engine, const std::string& prevScene);
  static void LearnMath1_GoToHomePage(Engine& engine, const std::string& prevScene);
  // The text of [family][package]["crc"] of the zip table, or empty.
  static std::string GetZipCrc(Engine& engine, const std::string& package, const std::string& family);
};

}  // namespace wg::content
