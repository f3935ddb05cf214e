#include "app/registry.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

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
#include "home/start/splash.h"
#include "home/start/survivors.h"
#include "maths/map/math_map.h"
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

namespace {
using core::GlobalVariable;
using core::GlobalVariable_Flashcard;
using core::Routes;

// The roads into the scenes that are not opened plainly: each takes the route its usual caller takes, with
// that caller's hand-over. The first road whose test holds is taken.
struct Road {
  bool (*leadsTo)(const std::string& scene);
  void (*go)(Engine& engine, const std::string& scene);
};

bool IsNumber(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A viewer of either edition: "Card" or "A-Card" and the category's id.
std::string Viewer(const std::string& scene) {
  return scene.starts_with("A-Card") ? scene.substr(2) : scene;
}

// Every road to a card viewer passes the category map, which takes the voices from the settings.
void MapVoices(Engine& engine) {
  core::GameManager settings = core::GameManager::Of(engine);
  std::string mode = ToLower(settings.GetSoundMode()), first = ToLower(settings.GetFirstSound());
  GlobalVariable::soundMode =
      mode == "ca_en" ? GlobalVariable::SoundMode::Ca_En : GlobalVariable::SoundMode::Ma_En;
  GlobalVariable::firstSound = first == "en"   ? GlobalVariable::FirstSound::En
                               : first == "ca" ? GlobalVariable::FirstSound::Ca
                                               : GlobalVariable::FirstSound::Ma;
}

void CardViewer(Engine& engine, const std::string& scene) {
  MapVoices(engine);
  std::string viewer = Viewer(scene);
  if (IsNumber(viewer.substr(4))) GlobalVariable::current_cardId = std::stoi(viewer.substr(4, 3));
  engine.LoadScene(scene);
}

// A quiz scene opens over the first built-in category, as from its cards; the basket and the spaceship are
// the last games of levels 2 and 3.
void Quiz(Engine& engine, const std::string& scene) {
  GlobalVariable::current_cardId = 1;
  using F = GlobalVariable_Flashcard;
  if (scene == "QNA_Basket" || scene == "QNA_Spaceship")
    F::fc_QNA_Level = scene == "QNA_Basket" ? F::FC_QNA_Level::L2 : F::FC_QNA_Level::L3,
    F::fc_QNA_CurrentGameIdx = 3;
  engine.LoadScene(scene);
}

// A downloaded category, through the bundle loading scene, as the category map opens it.
void DownloadedCategory(Engine& engine, const std::string&) {
  MapVoices(engine);
  if (GlobalVariable::current_cardId < 7) GlobalVariable::current_cardId = 8;
  Routes::Go(engine, Routes::NetCategory(engine, GlobalVariable::current_cardId), false);
}

// The zoo map, through the zip loading scene, as from the early-education home's zoo icon.
void ZooMap(Engine& engine, const std::string&) {
  Routes::Zoo_GoToHomePage(engine, "EarlyEdu_Home");
}

// A zoo puzzle over the chosen category (the farm at first).
void ZooPuzzle1(Engine& engine, const std::string&) {
  if (auto route = zoo::ZooRoute(engine, "Puzzle1", GlobalVariable_Flashcard::Zoo_puzzle1_type, "Zoo_Home",
                                 "Zoo_Puzzle1"))
    Routes::Go(engine, *route);
}

// The wooden puzzle opens over the chosen animal, as Puzzle1 leads to it; an activity over the first animal
// whose activity it is, as the wooden puzzle leads to it.
void ZooAnimal(Engine& engine, const std::string& scene) {
  bool wooden = scene == "Zoo_Puzzle2";
  std::string& animal = GlobalVariable_Flashcard::Zoo_puzzle2_animal;
  if (!wooden)
    if (std::optional<std::string> doer = zoo::AnimalOfActivity(engine, scene)) animal = *doer;
  if (auto route = zoo::ZooRoute(engine, wooden ? "Puzzle2" : "Puzzle3", animal,
                                 wooden ? "Zoo_Puzzle1" : "Zoo_Puzzle2", wooden ? "Zoo_Puzzle2" : ""))
    Routes::Go(engine, *route);
}

// The maths map, as from the early-education home; a level, as from its stop on the map.
void MathsMap(Engine& engine, const std::string&) {
  Routes::LearnMath1_GoToHomePage(engine, "EarlyEdu_Home");
}
void MathsLevel(Engine& engine, const std::string&) {
  maths::LearnMath1_MapControl::GoTo_LearnMath1_Level(engine);
}

// An alphabet scene built from its bundle, through the loading scene, as from the scene before it.
bool IsAlphabetBundleScene(const std::string& scene) {
  return scene.starts_with("ZizizEZA_") && scene != "ZizizEZA_Map";
}
void AlphabetBundleScene(Engine& engine, const std::string& scene) {
  std::optional<nlohmann::ordered_json> index = engine.Assets().LoadJson("ZizizEZAScenes");
  if (index && index->contains("bundle_" + scene))
    Routes::ZizizEZA_GoToNextScene(engine, "ZizizEZA_Home", scene);
  else
    engine.LoadScene(scene);
}

const Road kRoads[] = {
    {[](const std::string& s) { return Viewer(s).starts_with("Card") && IsNumber(Viewer(s).substr(4)); },
     CardViewer},
    {[](const std::string& s) { return s.starts_with("QNA_"); }, Quiz},
    {[](const std::string& s) { return s == "Card_Net" || s == "NetLoading"; }, DownloadedCategory},
    {[](const std::string& s) { return s == "Zoo_Home" || s == "NetLoading_Zip"; }, ZooMap},
    {[](const std::string& s) { return s == "Zoo_Puzzle1"; }, ZooPuzzle1},
    {[](const std::string& s) { return s == "Zoo_Puzzle2" || s.starts_with("Zoo_Puzzle3"); }, ZooAnimal},
    {[](const std::string& s) { return s == "LearnMath1_Map"; }, MathsMap},
    {[](const std::string& s) { return s == "LearnMath1_L1"; }, MathsLevel},
    {IsAlphabetBundleScene, AlphabetBundleScene},
};

}  // namespace

void StartRoad(Engine& engine, const std::string& scene) {
  // The start of the road makes its own survivors, after consent, and the splash reads the settings.
  if (scene != "PrivateTip" && scene != "PrivatePage" && scene != "SplashScreen") {
    home::StartupSurvivors::Ensure(engine);
    home::SplashScreenControl::ReadSettings(engine);
  }
  for (const Road& road : kRoads)
    if (road.leadsTo(scene)) {
      road.go(engine, scene);
      return;
    }
  engine.LoadScene(scene);
}

}  // namespace wg::app
