/*
 * Builds content routes from built-in JSON tables and sends the player along them, next to fades,
 * praise sounds and the parent gate. A builder looks a target up by key and fills a ContentRoute;
 * Go passes that route to the GlobalVariable_Flashcard statics through HandOver, then opens a
 * loading scene, and Current reads those statics back. The route is shared state, so a later
 * HandOver replaces the earlier one. Most builders answer a missing entry with empty fields, while
 * ZipEntry answers with nothing, so its callers must test the result.
 */
#include "core/kit/routes.h"

#include <nlohmann/json.hpp>

#include <utility>

#include "core/fades.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/drag_and_snap.h"
#include "core/kit/game_maker.h"
#include "core/kit/voices.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/host/host.h"

namespace wg::core {

namespace {
using Json = nlohmann::ordered_json;

// Reads a field as text whatever its JSON type: a string comes without quotes, and the number 123
// comes as "123", so a table may hold a CRC either way. A missing key, a null or a non-object
// gives empty text instead of an exception.
std::string TextOf(const Json& object, const std::string& key) {
  if (!object.is_object()) return "";
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return "";
  return it->is_string() ? it->get<std::string>() : it->dump();
}

std::string TableText(Engine& engine, const std::string& table) {
  return engine.Assets().LoadText(table).value_or("");
}
}  // namespace

// With key "card3" this reads "crc_card3" and "bundle_card3". An unreadable table or missing key
// still returns a route, with an empty CRC and whatever BundleUrl makes of empty text. The zip
// fields stay empty, which is what makes Go choose "NetLoading".
ContentRoute Routes::Bundle(Engine& engine, const std::string& table, const std::string& key,
                            const std::string& prevScene, const std::string& nextScene) {
  Json json = engine.Assets().LoadJson(table).value_or(Json::object());
  ContentRoute route;
  route.crc = TextOf(json, "crc_" + key);
  route.bundleUrl = GlobalVariable_Flashcard::BundleUrl(TextOf(json, "bundle_" + key));
  route.prevScene = prevScene;
  route.nextScene = nextScene;
  return route;
}

ContentRoute Routes::Zip(Engine& engine, const std::string& table, const std::string& home,
                         const std::string& module, const std::string& zipKey, const std::string& prevScene) {
  Json json = engine.Assets().LoadJson(table).value_or(Json::object());
  // The contains test comes first because indexing a missing key on a non-const Json would insert
  // a null. A missing home becomes an empty object, so the fields below turn out empty.
  Json entry = json.is_object() && json.contains(home) ? json[home] : Json::object();
  ContentRoute route;
  route.crc = TextOf(entry, "crc");
  route.bundles = TextOf(entry, "ab");
  route.zipName = TextOf(entry, "zip");
  route.zipUrl = GlobalVariable_Flashcard::ZipUrl(route.zipName);
  // A throw here leaves zipCrc empty but keeps the rest of the route, which is still returned.
  try {
    route.zipCrc = GameUtility_GameMaker::GetZipCrc(
        zipKey, module, TableText(engine, GlobalVariable_Flashcard::AB_Zip_Scenes_data));
  } catch (const std::exception& e) {
    log::Error("zip table: " + std::string(e.what()));  // the loading scene fails on the empty CRC
  }
  route.prevScene = prevScene;
  // The home is both the table key and the scene to open; a caller whose key is not a scene must
  // overwrite this, as LearnMath1_Level does.
  route.nextScene = home;
  return route;
}

// The strict counterpart of Zip: every gap that Zip would pass on as empty text ends in nullopt
// here, except an empty "crc", which is let through.
std::optional<ContentRoute> Routes::ZipEntry(Engine& engine, const std::string& table,
                                             const std::string& root, const std::string& key,
                                             const std::string& module, const std::string& zipKey,
                                             const std::string& prevScene, const std::string& nextScene) {
  Json json = engine.Assets().LoadJson(table).value_or(Json::object());
  if (!json.is_object() || !json.contains(root) || !json[root].is_object()) return std::nullopt;
  const Json& branch = json[root];
  // An entry such as {"ab": "x"} has one field and counts as closed, so it is refused before its
  // fields are read.
  if (!branch.contains(key) || !branch[key].is_object() || branch[key].size() < 2) return std::nullopt;
  const Json& entry = branch[key];
  ContentRoute route;
  route.crc = TextOf(entry, "crc");
  route.bundles = TextOf(entry, "ab");
  route.zipName = TextOf(entry, "zip");
  route.nextScene = nextScene.empty() ? TextOf(entry, "scene") : nextScene;
  // Checked after the fallback above, so an entry without "scene" is still good when the caller
  // names the next scene.
  if (route.zipName.empty() || route.bundles.empty() || route.nextScene.empty()) return std::nullopt;
  route.zipUrl = GlobalVariable_Flashcard::ZipUrl(route.zipName);
  try {
    route.zipCrc = GameUtility_GameMaker::GetZipCrc(
        zipKey, module, TableText(engine, GlobalVariable_Flashcard::AB_Zip_Scenes_data));
  } catch (const std::exception& e) {
    log::Error("zip table: " + std::string(e.what()));
  }
  // Covers both a throw caught above and a lookup that returned empty text.
  if (route.zipCrc.empty()) return std::nullopt;
  route.prevScene = prevScene;
  return route;
}

ContentRoute Routes::SceneBundle(Engine& engine, const std::string& table, const std::string& key,
                                 const std::string& prevScene, const std::string& nextScene) {
  Json json = engine.Assets().LoadJson(table).value_or(Json::object());
  // Points into `json` rather than copying, so `json` must outlive the last use of `entry`. Null
  // means the key was not found.
  const Json* entry = nullptr;
  if (json.is_object() && json.contains("Scenes") && json["Scenes"].is_object() &&
      json["Scenes"].contains(key))
    entry = &json["Scenes"][key];
  ContentRoute route;
  std::string bundle = entry ? TextOf(*entry, "bundle") : "";
  // Only logged: the route is still returned, and a caller can't tell from the return type that
  // the level was missing.
  if (bundle.empty()) log::Error("the level has no bundle: " + key);
  route.crc = entry ? TextOf(*entry, "crc") : "";
  route.bundleUrl = GlobalVariable_Flashcard::BundleUrl(bundle);
  route.prevScene = prevScene;
  route.nextScene = nextScene;
  return route;
}

ContentRoute Routes::NetCategory(Engine& engine, int cardId) {
  return Bundle(engine, "FlashcardsCategory", "card" + std::to_string(cardId), "Flashcard_Map", "Card_Net");
}

// Level 5 takes the P1 zip key and level 6 the P2 one. Zip sets nextScene to the looked-up key,
// for example "LearnMath1_L6", so it is replaced afterwards by the one scene that plays all
// levels.
ContentRoute Routes::LearnMath1_Level(Engine& engine, int level) {
  ContentRoute route =
      Zip(engine, GlobalVariable_Flashcard::LearnMath1_scenes_data, "LearnMath1_L" + std::to_string(level),
          "LearnMath1", level < 6 ? "AB_LearnMath1_P1_V1" : "AB_LearnMath1_P2_V1", "LearnMath1_Map");
  route.nextScene = "LearnMath1_L1";
  return route;
}

int Routes::LearnMath1_LevelCount(Engine& engine) {
  std::optional<Json> table = engine.Assets().LoadJson(GlobalVariable_Flashcard::LearnMath1_scenes_data);
  if (!table || !table->is_object()) return GlobalVariable::max_LearnMath1_Level;
  // Counts without gaps: entries 1, 2, 3 and 5 give 3, because the search stops at the missing 4.
  // A table without entry 1 falls back to the built-in number.
  int count = 0;
  while (table->contains("LearnMath1_L" + std::to_string(count + 1))) ++count;
  return count > 0 ? count : GlobalVariable::max_LearnMath1_Level;
}

// All eight arguments are passed by position, and this order differs from the struct's only in its
// last three names being zipUrl, zipCrc, bundles; a swap of two would still compile.
void Routes::HandOver(const ContentRoute& r) {
  GlobalVariable_Flashcard::Setting_NetLoadingData(r.crc, r.bundleUrl, r.prevScene, r.nextScene, r.zipName,
                                                   r.zipUrl, r.zipCrc, r.bundles);
}

ContentRoute Routes::Current() {
  using F = GlobalVariable_Flashcard;
  // Filled by position, so this list must follow the order in which ContentRoute declares its
  // fields.
  return {F::NetLoading_Crc,       F::NetLoading_DownloadDataUrl, F::NetLoading_PrevScene,
          F::NetLoading_NextScene, F::NetLoading_ZipName,         F::NetLoading_DownloadZipUrl,
          F::NetLoading_ZipCrc,    F::NetLoading_Bundles};
}

// The route is handed over before the scene change is requested, so the loading scene finds the
// new values and not those of the previous trip.
void Routes::Go(Engine& engine, const ContentRoute& r, bool fade) {
  HandOver(r);
  std::string loading = r.zipName.empty() ? "NetLoading" : "NetLoading_Zip";
  if (fade)
    GameUtility::GoToSceneName_NotAddSuffix(engine, loading, true);
  else
    GameUtility::GoToSceneName(engine, loading);
}

// The next scene's name is also its key in the table, so each target needs "bundle_" and "crc_"
// entries under exactly that name.
void Routes::ZizizEZA_GoToNextScene(Engine& engine, const std::string& prevSceneName,
                                    const std::string& nextSceneName) {
  Go(engine, Bundle(engine, "ZizizEZAScenes", nextSceneName, prevSceneName, nextSceneName));
}

void Routes::Zoo_GoToHomePage(Engine& engine, const std::string& prevScene) {
  Go(engine,
     Zip(engine, GlobalVariable_Flashcard::Zoo_scenes_data, "Zoo_Home", "Zoo", "AB_Zoo_P1_V1", prevScene));
}

void Routes::LearnMath1_GoToHomePage(Engine& engine, const std::string& prevScene) {
  Go(engine, Zip(engine, GlobalVariable_Flashcard::LearnMath1_scenes_data, "LearnMath1_Map", "LearnMath1",
                 "AB_LearnMath1_P1_V1", prevScene));
}

namespace {
// "guli" + n in the voice's folder; n drawn from 1 to the voice's count of praise clips.
void PlayPraise(Engine& engine, VoiceLang voice) {
  // These counts must match the "guli" clips present for each voice: raising one without adding a
  // clip lets the draw name a file that isn't there.
  int count = voice == VoiceLang::Ca ? 8 : voice == VoiceLang::Ma ? 9 : 6;
  std::string key = "guli" + std::to_string(engine.RandomInt(1, count));
  PlayEffect(engine, VoiceClipPath("QNA/Sounds", key, voice));
}
}  // namespace

void Routes::Zoo_PlayGoodSound(Engine& engine) {
  PlayPraise(engine, FamilyVoice("Zoo"));
}

void Routes::Zoo_Play_WrongLetMeSee_Sound(Engine& engine) {
  VoiceLang voice = FamilyVoice("Zoo");
  // English plays nothing here.
  if (voice != VoiceLang::En) PlayEffect(engine, VoiceClipPath("Zoo/Sounds", "WrongLetMeSee", voice));
}

void Routes::LearthMath_PlayGoodSound(Engine& engine) {
  // The maths games have no English praise: English falls back to Mandarin.
  PlayPraise(engine, FamilyVoice("LearnMath") == VoiceLang::Ca ? VoiceLang::Ca : VoiceLang::Ma);
}

void FadeThen(Component& owner, std::function<void()> then, float delay) {
  Engine& engine = owner.GetEngine();
  if (Object* cover = owner.GetScene().Find("FadeInOut"))
    if (auto* fade = cover->Get<FadeInOut>()) fade->FadeOut();
  // The time scale belongs to the engine and not the scene, so a slowed or paused game would
  // otherwise carry it into whatever `then` opens.
  engine.timeScale = 1;
  engine.Time().Invoke(owner, "FadeThen", delay, std::move(then));
}

void FadeThenLoad(Component& owner, const std::string& sceneName, float delay) {
  // The callback runs after this function has returned, so it captures an engine pointer and its
  // own copy of the name, not the reference parameter.
  Engine* at = &owner.GetEngine();
  FadeThen(
      owner, [at, sceneName] { GameUtility::GoToSceneName(*at, sceneName); }, delay);
}

int ParentGate::Ask(Engine& engine, Form form, std::function<void()> passed, bool speak) {
  int answer = 0;
  // Fills `answer` by reference along with the question text, so the expected value must be read
  // after this call.
  std::string question = GameUtility::GetParentQuestion(engine, answer);
  if (speak) GameUtility::SpeakNeedToHelpForParent(engine);
  Dialog dialog;
  dialog.message = GameUtility::LocalizedString(engine, "ForParents") +
                   GameUtility::LocalizedString(engine, "ForParentsQT") + question;
  dialog.prompt = true;
  if (form == Form::Localised)
    dialog.buttons = {GameUtility::LocalizedString(engine, "Cancel"),
                      GameUtility::LocalizedString(engine, "Submit")};
  else
    dialog.buttons = {"取消", "确定"};
  std::string expected = std::to_string(answer);
  // Runs when the dialog closes, after Ask has returned, hence captures by value. The comparison
  // is on text: for 300, "300" passes but "0300" or " 300" does not. A wrong answer does nothing,
  // and an empty `passed` is tolerated.
  dialog.done = [form, expected, passed = std::move(passed)](int button, const std::string& text) {
    bool right = text == expected && (form == Form::Localised || button == 1);
    if (right && passed) passed();
  };
  return engine.Platform().Show(std::move(dialog));
}

}  // namespace wg::core
