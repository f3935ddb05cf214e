#include "app/registry.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>

#include "activities/register.h"
#include "alphabet/register.h"
#include "content/register.h"
#include "core/game_manager.h"
#include "core/global_variable.h"
#include "core/kit/routes.h"
#include "core/register.h"
#include "engine/assets/resources.h"
#include "english/register.h"
#include "home/register.h"
#include "home/start/survivors.h"
#include "maths/register.h"
#include "parents/register.h"
#include "promo/register.h"
#include "quizzes/register.h"
#include "zoo/register.h"
#include "zoo/zoo.h"

namespace wg::app {

void RegisterAll(Registry& registry) {
  RegisterEngineComponents(registry);
  RegisterCoreComponents(registry);
  content::RegisterContentComponents(registry);
  home::RegisterHomeComponents(registry);
  activities::RegisterActivitiesComponents(registry);
  parents::RegisterParentsComponents(registry);
  promo::RegisterPromoComponents(registry);
  quizzes::RegisterQuizzesComponents(registry);
  maths::RegisterMathsComponents(registry);
  zoo::RegisterZooComponents(registry);
  alphabet::RegisterAlphabetComponents(registry);
  english::RegisterEnglishComponents(registry);
}

void StartRoad(Engine& engine, const std::string& scene) {
  // Every road to a card viewer passes the category map, which takes the voices from the settings.
  // A viewer of either edition: "Card" or "A-Card" and the category's id.
  std::string viewer = scene.starts_with("A-Card") ? scene.substr(2) : scene;
  if (viewer.starts_with("Card")) {
    using core::GlobalVariable;
    core::GameManager settings = core::GameManager::Of(engine);
    std::string mode = ToLower(settings.GetSoundMode()), first = ToLower(settings.GetFirstSound());
    GlobalVariable::soundMode =
        mode == "ca_en" ? GlobalVariable::SoundMode::Ca_En : GlobalVariable::SoundMode::Ma_En;
    GlobalVariable::firstSound = first == "en"   ? GlobalVariable::FirstSound::En
                                 : first == "ca" ? GlobalVariable::FirstSound::Ca
                                                 : GlobalVariable::FirstSound::Ma;
  }
  // The hand-over a scene's road would have made.
  if (viewer.size() > 4 && viewer.starts_with("Card") &&
      std::all_of(viewer.begin() + 4, viewer.end(), [](unsigned char c) { return std::isdigit(c); }))
    core::GlobalVariable::current_cardId = std::stoi(viewer.substr(4, 3));
  // A quiz scene opens over the first built-in category, as from its cards.
  if (scene.starts_with("QNA_")) core::GlobalVariable::current_cardId = 1;
  // The last games of L2 and L3.
  using F = core::GlobalVariable_Flashcard;
  if (scene == "QNA_Basket" || scene == "QNA_Spaceship")
    F::fc_QNA_Level = scene == "QNA_Basket" ? F::FC_QNA_Level::L2 : F::FC_QNA_Level::L3,
    F::fc_QNA_CurrentGameIdx = 3;
  // A downloaded category opens through the loading scene, with its bundle handed over as the map would.
  if (scene == "Card_Net" || scene == "NetLoading") {
    if (core::GlobalVariable::current_cardId < 7) core::GlobalVariable::current_cardId = 8;
    std::string key = "card" + std::to_string(core::GlobalVariable::current_cardId);
    std::optional<nlohmann::ordered_json> table = engine.Assets().LoadJson("FlashcardsCategory");
    std::string bundle = table ? table->value("bundle_" + key, "") : "";
    std::string crc = table ? table->value("crc_" + key, "") : "";
    core::GlobalVariable_Flashcard::Setting_NetLoadingData(
        crc,
        core::GlobalVariable::GetWebAddr() + core::GlobalVariable_Flashcard::versionFolder + "/" + bundle,
        "Flashcard_Map", "Card_Net", "", "", "", "");
    home::StartupSurvivors::Ensure(engine);
    engine.LoadScene("NetLoading");
    return;
  }
  // The zoo map opens through the zip loading scene, as from the early-education home's zoo icon.
  if (scene == "Zoo_Home") {
    home::StartupSurvivors::Ensure(engine);
    core::Routes::Zoo_GoToHomePage(engine, "EarlyEdu_Home");
    return;
  }
  // A zoo puzzle opens through the zip loading scene over the chosen category (the farm at first).
  if (scene == "Zoo_Puzzle1") {
    home::StartupSurvivors::Ensure(engine);
    if (auto route = zoo::ZooRoute(engine, "Puzzle1", core::GlobalVariable_Flashcard::Zoo_puzzle1_type,
                                   "Zoo_Home", "Zoo_Puzzle1"))
      core::Routes::Go(engine, *route);
    return;
  }
  // The wooden puzzle and the activity open over the chosen animal, as Puzzle1 and Puzzle2 lead to them.
  if (scene == "Zoo_Puzzle2" || scene.starts_with("Zoo_Puzzle3")) {
    home::StartupSurvivors::Ensure(engine);
    bool wooden = scene == "Zoo_Puzzle2";
    if (auto route = zoo::ZooRoute(engine, wooden ? "Puzzle2" : "Puzzle3",
                                   core::GlobalVariable_Flashcard::Zoo_puzzle2_animal,
                                   wooden ? "Zoo_Puzzle1" : "Zoo_Puzzle2", wooden ? "Zoo_Puzzle2" : ""))
      core::Routes::Go(engine, *route);
    return;
  }
  // An alphabet scene built from its bundle opens through the loading scene, as from the scene before it.
  if (scene.starts_with("ZizizEZA_")) {
    std::optional<nlohmann::ordered_json> index = engine.Assets().LoadJson("ZizizEZAScenes");
    if (index && index->contains("bundle_" + scene) && scene != "ZizizEZA_Map") {
      home::StartupSurvivors::Ensure(engine);
      core::Routes::ZizizEZA_GoToNextScene(engine, "ZizizEZA_Home", scene);
      return;
    }
  }
  // The start of the road makes its own survivors, after consent.
  if (scene != "PrivateTip" && scene != "PrivatePage" && scene != "SplashScreen")
    home::StartupSurvivors::Ensure(engine);
  engine.LoadScene(scene);
}

}  // namespace wg::app
