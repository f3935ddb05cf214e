#include "content/routes.h"

#include <nlohmann/json.hpp>

#include "core/game_utility.h"
#include "core/global_variable.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"

namespace wg::content {
using core::GlobalVariable_Flashcard;
using Json = nlohmann::ordered_json;

namespace {

// Leaf values are read as text, whether the table holds a string or a number.
std::string TextOf(const Json& object, const std::string& key) {
  if (!object.is_object() || !object.contains(key)) return "";
  const Json& value = object[key];
  return value.is_string() ? value.get<std::string>() : value.is_number() ? value.dump() : "";
}

Json Table(Engine& engine, const std::string& name) {
  std::optional<Json> table = engine.Assets().LoadJson(name);
  return table && table->is_object() ? *table : Json::object();
}

void ZipRoute(Engine& engine, const std::string& prevScene, const std::string& family,
              const std::string& package, const std::string& table, const std::string& scene) {
  std::string zipCrc = FamilyRoutes::GetZipCrc(engine, package, family);
  Json entry = Table(engine, table).value(scene, Json::object());
  std::string zipName = TextOf(entry, "zip");
  GlobalVariable_Flashcard::Setting_NetLoadingData(TextOf(entry, "crc"), "", prevScene, scene, zipName,
                                                   GlobalVariable_Flashcard::ZipUrl(zipName), zipCrc,
                                                   TextOf(entry, "ab"));
  core::GameUtility::GoToSceneName_NotAddSuffix(engine, "NetLoading_Zip", true);
}

}  // namespace

std::string FamilyRoutes::GetZipCrc(Engine& engine, const std::string& package, const std::string& family) {
  Json table = Table(engine, GlobalVariable_Flashcard::AB_Zip_Scenes_data);
  return TextOf(table.value(family, Json::object()).value(package, Json::object()), "crc");
}

void FamilyRoutes::ZizizEZA_GoToNextScene(Engine& engine, const std::string& prevSceneName,
                                          const std::string& nextSceneName) {
  Json table = Table(engine, "ZizizEZAScenes");
  std::string bundle = TextOf(table, "bundle_" + nextSceneName);
  GlobalVariable_Flashcard::Setting_NetLoadingData(TextOf(table, "crc_" + nextSceneName),
                                                   GlobalVariable_Flashcard::BundleUrl(bundle), prevSceneName,
                                                   nextSceneName, "", "", "", "");
  core::GameUtility::GoToSceneName_NotAddSuffix(engine, "NetLoading", true);
}

void FamilyRoutes::Zoo_GoToHomePage(Engine& engine, const std::string& prevScene) {
  ZipRoute(engine, prevScene, "Zoo", "AB_Zoo_P1_V1", GlobalVariable_Flashcard::Zoo_scenes_data, "Zoo_Home");
}

void FamilyRoutes::LearnMath1_GoToHomePage(Engine& engine, const std::string& prevScene) {
  ZipRoute(engine, prevScene, "LearnMath1", "AB_LearnMath1_P1_V1",
           GlobalVariable_Flashcard::LearnMath1_scenes_data, "LearnMath1_Map");
}

}  // namespace wg::content
