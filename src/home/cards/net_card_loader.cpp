/*
 * Fills the card viewer on the same object from a category's bundle. Start runs ReadNetCrcData,
 * which starts the base class's download; BundleReady then has CreateScenesObjects copy out deck
 * texts, photos, the card template and the voice controller before the bundle is unloaded. The
 * LoadAsset methods share one path: file stem, then a matching name in the bundle, then the
 * content, with a log line and an empty answer when that fails. The current card id is read again
 * at each of these steps, so it has to stay the same until the bundle has been used.
 */
#include "home/cards/net_card_loader.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/game_utility.h"
#include "core/global_variable.h"
#include "engine/assets/bundle.h"
#include "engine/assets/bundle_cache.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "home/cards/card_viewer.h"

namespace wg::home {
using core::GlobalVariable;
using core::GlobalVariable_Flashcard;

namespace {

std::string Lower(std::string s) {
  // The unsigned char matters: tolower is undefined for the negative values a plain char can hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

// The asset name of a path inside the category's folder, as the bundle was made.
std::string AssetName(const std::string& assetPath) {
  // With card id 7, "card7-ma.json" becomes ".../Card7/card7-ma.json" and the stem is "card7-ma".
  // The folder drops out again, so two files that differ only in folder or extension share a name
  // and are told apart by kind.
  std::filesystem::path full =
      "Assets/Net_Prefabs/Flashcards/Card" + std::to_string(GlobalVariable::current_cardId) + "/" + assetPath;
  return full.stem().string();
}

// The bundle's name of that kind: the same, or the same but for case.
std::optional<std::string> Named(const Bundle& bundle, const std::string& name, const std::string& kind) {
  std::vector<std::string> names = bundle.Names(kind);
  // An exact match is looked for first, so a bundle holding both "Apple" and "apple" still gives
  // the one asked for.
  if (std::find(names.begin(), names.end(), name) != names.end()) return name;
  // The answer is the bundle's own spelling, not the caller's, because the loads that follow use
  // it as the key.
  for (const std::string& n : names)
    if (Lower(n) == Lower(name)) return n;
  return std::nullopt;
}

// A template of the bundle as the scene takes it, or nothing when it cannot be read.
bool AddTemplate(Scene& scene, Bundle& bundle, const std::string& name) {
  std::optional<std::string> text = bundle.LoadText(name, "template");
  // A missing text becomes a JSON null and is left to the shape test, while text that does not
  // parse is caught by is_discarded; in that case the shape test is skipped and the reason stays
  // "not JSON".
  nlohmann::ordered_json authored = text ? ParseJson(*text) : nullptr;
  std::string why = "not JSON";
  if (authored.is_discarded() || !TemplateShapeOk(authored, why)) {
    log::Warn("a template of " + bundle.Name() + " cannot be read: " + name + ": " + why);
    return false;
  }
  // A name the scene already knows keeps its first template, and the answer is still true because
  // the name can be used.
  if (!scene.HasTemplate(name)) scene.AddTemplate(name, authored);
  return true;
}

}  // namespace

void Net_Card_LoadNetData::Describe(Schema<Net_Card_LoadNetData>& s) {
  s.Field("whiteBg", &Net_Card_LoadNetData::whiteBg);
  s.Field("loadingText", &Net_Card_LoadNetData::loadingText);
  s.Field("iVersion", &Net_Card_LoadNetData::iVersion);
  s.Handler("Back", &Net_Card_LoadNetData::Back);
  s.Handler("ForParentsClick_OpenAppSetting", &Net_Card_LoadNetData::ForParentsClick_OpenAppSetting);
  s.Handler("CatAndWhiteBg_FadeOut", &Net_Card_LoadNetData::CatAndWhiteBg_FadeOut);
}

void Net_Card_LoadNetData::Start() {
  // Clearing comes before the download starts, so that this run does not pick up a copy the clean
  // was meant to remove.
  if (GlobalVariable::needCleanNetCache) GetEngine().Bundles().ClearAll();
  ReadNetCrcData();
}

void Net_Card_LoadNetData::ReadNetCrcData() {
  version = std::to_string(iVersion);
  DownloadHandedOver(downloadDataUrl, crc, {.errorBox = false, .askCellular = false});
}

void Net_Card_LoadNetData::Back() {
  LeaveTo(GlobalVariable_Flashcard::NetLoading_PrevScene);
}

void Net_Card_LoadNetData::BundleReady(std::shared_ptr<Bundle> bundle, bool) {
  CreateScenesObjects(*bundle);
  bundle->Unload();  // what was taken from it stays
}

std::optional<std::string> Net_Card_LoadNetData::LoadAsset_GameObject(const std::string& assetPath,
                                                                      Bundle& bundle) {
  std::string name = AssetName(assetPath);
  // Gives just the name; the template itself reaches the scene through AddTemplate.
  std::optional<std::string> found = Named(bundle, name, "template");
  if (!found) log::Error("Asset not found at AssetBundle: " + name);
  return found;
}

std::optional<std::string> Net_Card_LoadNetData::LoadAsset_TextAsset(const std::string& assetPath,
                                                                     Bundle& bundle) {
  std::string name = AssetName(assetPath);
  std::optional<std::string> found = Named(bundle, name, "text");
  std::optional<std::string> text = found ? bundle.LoadText(*found, "text") : std::nullopt;
  if (!text) log::Warn("Asset not found at AssetBundle: " + name);
  return text;
}

Picture Net_Card_LoadNetData::LoadAsset_SpriteAsset(const std::string& assetPath, Bundle& bundle) {
  std::string name = AssetName(assetPath);
  std::optional<std::string> found = Named(bundle, name, "sprite");
  Picture picture = found ? bundle.LoadPicture(*found) : nullptr;
  if (!picture) log::Warn("Asset not found at AssetBundle: " + name);
  return picture;
}

void Net_Card_LoadNetData::CreateScenesObjects(Bundle& bundle) {
  auto* viewer = GetObject().Get<Net_CardScene>();
  if (!viewer) {
    log::Error("Net_Card_LoadNetData: no downloaded card viewer on " + GetObject().Name());
    return;
  }
  std::string id = std::to_string(GlobalVariable::current_cardId);
  std::optional<std::string> ma = LoadAsset_TextAsset("card" + id + "-ma.json", bundle);
  std::optional<std::string> ca = LoadAsset_TextAsset("card" + id + "-ca.json", bundle);
  nlohmann::ordered_json deck = ma ? ParseJson(*ma) : nullptr;
  // The first deck must parse to a JSON object because its keys name the photos below. The second
  // is merely required to exist, as its text is passed on unparsed.
  if (!ma || !ca || !deck.is_object()) {
    // Nothing to show: the child is told, and the box leads back to where they came from.
    log::Warn("the category's bundle has no readable decks: " + bundle.Name());
    ShowRetry();
    return;
  }
  // The viewer is written to from here on, after the checks, so a failed load leaves its fields as
  // they were.
  viewer->configTxt_ma = *ma;
  viewer->configTxt_ca = *ca;
  std::vector<Picture> photos;
  // The ordered JSON keeps the keys in file order, so photo i belongs to deck entry i. Keys
  // "apple" and "pear" load "apple.png" and "pear.png"; skipping a missing one would shift all
  // later photos by one.
  for (auto it = deck.begin(); it != deck.end(); ++it)
    photos.push_back(
        LoadAsset_SpriteAsset(it.key() + ".png", bundle));  // an empty place where one is missing
  viewer->spriteGroup = std::move(photos);

  Scene& scene = GetScene();
  std::optional<std::string> card = LoadAsset_GameObject("card" + id, bundle);
  if (card && AddTemplate(scene, bundle, *card)) viewer->card = *card;
  // A bundle without voices is no failure: the decks and photos set above remain.
  std::optional<std::string> voices = Named(bundle, "VoiceController", "template");
  if (voices && AddTemplate(scene, bundle, *voices))
    if (Object* made = scene.Instantiate(*voices)) made->SetName(*voices);
}

}  // namespace wg::home
