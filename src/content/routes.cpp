/*
 * Looks up a zip package's CRC in a table kept as a text resource, and passes three scene changes
 * straight on to the shared Routes.
 */
#include "content/routes.h"

#include "core/global_variable.h"
#include "core/kit/game_maker.h"
#include "core/kit/routes.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/engine.h"

namespace wg::content {
using core::GlobalVariable_Flashcard;
using core::Routes;

// A table that cannot be loaded is searched as empty text. A standard exception from the lookup is
// logged and becomes an empty string, so callers need to test for an empty CRC rather than catch.
std::string FamilyRoutes::GetZipCrc(Engine& engine, const std::string& package, const std::string& family) {
  try {
    return core::GameUtility_GameMaker::GetZipCrc(
        package, family, engine.Assets().LoadText(GlobalVariable_Flashcard::AB_Zip_Scenes_data).value_or(""));
  } catch (const std::exception& e) {
    log::Warn("zip table: " + std::string(e.what()));
    return "";
  }
}

void FamilyRoutes::ZizizEZA_GoToNextScene(Engine& engine, const std::string& prevSceneName,
                                          const std::string& nextSceneName) {
  Routes::ZizizEZA_GoToNextScene(engine, prevSceneName, nextSceneName);
}

void FamilyRoutes::Zoo_GoToHomePage(Engine& engine, const std::string& prevScene) {
  Routes::Zoo_GoToHomePage(engine, prevScene);
}

void FamilyRoutes::LearnMath1_GoToHomePage(Engine& engine, const std::string& prevScene) {
  Routes::LearnMath1_GoToHomePage(engine, prevScene);
}

}  // namespace wg::content
