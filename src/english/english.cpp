/*
 * Runs the screens of the English section: two homes that offer levels, the controls of the places
 * they open, and small helpers such as the voice bar. A home stores the chosen number in
 * GlobalVariable, finds the route for the level's name and changes scene after a short delay.
 * Built-in places start their part engine in Start. Downloaded ones wait for the loader's event,
 * fill the engine from the bundle and only then start it. In both, the end of the puzzle switches
 * on the award object.
 */
#include "english/english.h"

#include <nlohmann/json.hpp>

#include "content/net_asset.h"
#include "content/remote_config.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/drag_and_snap.h"
#include "core/kit/routes.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"
#include "engine/scene/scene.h"
#include "engine/time/tween.h"
#include "engine/ui/scroll_pane.h"
#include "english/parts.h"

namespace wg::english {

using Json = nlohmann::ordered_json;
using core::GlobalVariable;
using core::GlobalVariable_Flashcard;

namespace {
// Looks up Scenes/level in a table and returns a copy, since the loaded table ends with this call.
// A missing table, a missing level or a value of the wrong shape gives nullopt, so callers have
// one case to handle. The table is asked for again on each call.
std::optional<Json> LevelEntry(Engine& engine, const std::string& table, const std::string& level) {
  std::optional<Json> loaded = engine.Assets().LoadJson(table);
  if (!loaded || !loaded->is_object() || !loaded->contains("Scenes") || !(*loaded)["Scenes"].is_object() ||
      !(*loaded)["Scenes"].contains(level) || !(*loaded)["Scenes"][level].is_object())
    return std::nullopt;
  return (*loaded)["Scenes"][level];
}

// A value that is there but is no string, such as a number, also gives an empty text; get would
// throw on it.
std::string Str(const Json& o, const char* key) {
  return o.is_object() && o.contains(key) && o[key].is_string() ? o[key].get<std::string>() : "";
}
}  // namespace

// Six names have scenes of their own: "Farm" gives "E3". Every name not listed here counts as
// downloaded and goes to "E_Net_Configs", so a new built-in level must be added to the map or it
// will be sought as a bundle.
LevelRoute RouteOfLevel(const std::string& levelName) {
  static const std::map<std::string, std::string> builtIn = {{"Street", "E1"},   {"Shop", "E2"},
                                                             {"Farm", "E3"},     {"LivingRoom", "E4"},
                                                             {"Bathroom", "E5"}, {"Bedroom", "E6"}};
  if (auto it = builtIn.find(levelName); it != builtIn.end()) return {it->second, false};
  if (levelName == "CountDog") return {"E_Net_Count", true};
  if (levelName == "HairSalon" || levelName == "BirthdayParty") return {"E_Net", true};
  return {"E_Net_Configs", true};
}

// ---- The home

void LearnEnglish_HomeControl::Describe(Schema<LearnEnglish_HomeControl>& s) {
  s.Field("packageName", &LearnEnglish_HomeControl::packageName);
  s.Field("configDataName", &LearnEnglish_HomeControl::configDataName);
  s.Field("list", &LearnEnglish_HomeControl::list);
  s.Field("leftBtn", &LearnEnglish_HomeControl::leftBtn);
  s.Field("rightBtn", &LearnEnglish_HomeControl::rightBtn);
  s.Field("title", &LearnEnglish_HomeControl::title);
  s.Handler("LeftBtn_Click", &LearnEnglish_HomeControl::LeftBtn_Click);
  s.Handler("RightBtn_Click", &LearnEnglish_HomeControl::RightBtn_Click);
  s.Handler("GoToHome", &LearnEnglish_HomeControl::GoToHome);
}

void LearnEnglish_HomeControl::Start() {
  buttonHasClicked = false;
  levels.clear();
  std::optional<Json> table = GetEngine().Assets().LoadJson(configDataName);
  if (table && table->is_object() && table->contains("Scenes") && (*table)["Scenes"].is_object())
    for (const auto& [name, _] : (*table)["Scenes"].items()) levels.push_back(name);
  else
    log::Error("no level table " + configDataName);
  if (Object* t = title.Get())
    if (auto* sprite = t->Get<Sprite>())
      sprite->SetPicture("English/E_Title" + GlobalVariable::GetOSLanguageSuffix());
  auto* pane = list ? list->Get<LoopingList>() : nullptr;
  if (!pane) {
    log::Error("the English home has no list");
    return;
  }
  // The list keeps this callback, so it holds a checked reference to the home and not a bare
  // pointer.
  Ref<LearnEnglish_HomeControl> self(this);
  // Set before the count, so that the list can fill its rows as soon as it needs them. Indexes
  // outside the table leave the item as it is.
  pane->itemRenderer = [self](int index, Object& item) {
    if (!self || index < 0 || index >= int(self->levels.size())) return;
    if (auto* button = item.Get<LearnEnglish_HomeBtn>())
      button->InitData(index, self->levels[size_t(index)], self->packageName, *self);
  };
  pane->SetCount(int(levels.size()));
  // Returns to the place where the list stood when a level was last chosen.
  pane->SetScroll(GlobalVariable_Flashcard::LearnEnglish_HomePageOffetX);
  pane->Refresh();
  // Read back from the list, so the arrows count from where it really stands and not from the
  // value asked for.
  current_scrollPane_posX = pane->Scroll();
}

// Opens a level once its spoken name is nearly over. Only the first tap counts: buttonHasClicked
// is cleared in Start, so the home takes no second choice while the scene change is pending.
void LearnEnglish_HomeControl::LevelBtn_OnClick(int levelId, const std::string& levelName,
                                                const std::string& speakFileName) {
  Engine& engine = GetEngine();
  if (auto* pane = list ? list->Get<LoopingList>() : nullptr)
    GlobalVariable_Flashcard::LearnEnglish_HomePageOffetX = pane->Scroll();
  if (buttonHasClicked) return;
  buttonHasClicked = true;
  // A missing voice is silent with length 0: the level opens at once.
  audio::Clip voice;
  std::string path = "LearnEnglish_Sounds/HomeIconEn/" + speakFileName;
  if (Resources::SafePath(path)) voice = engine.Assets().LoadClip(path);
  if (voice) engine.Sound().Play(voice, {.bus = audio::Bus::Voice});
  // A voice of 1.2 seconds opens the level after 1.15; the lower limit of 0 covers a missing or
  // very short clip.
  float delay = std::max(0.0f, voice.Length() - 0.05f);
  GlobalVariable::current_learnEnglish_id = levelId;
  LevelRoute route = RouteOfLevel(levelName);
  std::string next = route.scene;
  if (route.downloaded) {
    if (levelName == "CountDog") GlobalVariable::current_learnEnglish_countId = 0;
    // The route is handed over now, ahead of the scene change, because the scene opened next is
    // "NetLoading" and not the level's own.
    core::Routes::HandOver(
        core::Routes::SceneBundle(engine, configDataName, levelName, "E_Home", route.scene));
    next = "NetLoading";
  }
  Ref<LearnEnglish_HomeControl> self(this);
  engine.Time().Invoke(*this, "OpenLevel", delay, [self, next] {
    if (self) core::GameUtility::GoToSceneName(self->GetEngine(), next);
  });
}

// Shrinks the arrow to 0.9 in 0.1 seconds; when that ends, the arrow grows back and the list
// starts to scroll. The goal is kept in current_scrollPane_posX and not read from the moving list,
// so quick taps add up: two taps aim two steps away even if the first scroll is still running.
void LearnEnglish_HomeControl::ArrowPulse(Object& arrow, bool left) {
  core::PlayEffect(GetEngine(), "EffectSounds/btnClick");
  Ref<LearnEnglish_HomeControl> self(this);
  Ref<Object> a = &arrow;
  GetEngine().Tweening().Scale(arrow, 0.9f, 0.1f).OnComplete([self, a, left] {
    if (!self) return;
    if (a) self->GetEngine().Tweening().Scale(*a, 1, 0.1f);
    auto* pane = self->list ? self->list->Get<LoopingList>() : nullptr;
    if (!pane) return;
    if (left) {
      pane->SetScroll(pane->Scroll() - pane->itemLength);
      self->current_scrollPane_posX -= kArrowStep;
    } else {
      self->current_scrollPane_posX += kArrowStep;
    }
    pane->ScrollTo(self->current_scrollPane_posX, 0.3f);
  });
}

void LearnEnglish_HomeControl::LeftBtn_Click() {
  if (leftBtn) ArrowPulse(*leftBtn, true);
}

void LearnEnglish_HomeControl::RightBtn_Click() {
  if (rightBtn) ArrowPulse(*rightBtn, false);
}

void LearnEnglish_HomeControl::GoToHome() {
  core::PlayEffect(GetEngine(), "EffectSounds/btnClick");
  core::GameUtility::GoToSceneName(GetEngine(), "Home");
}

void LearnEnglish_HomeBtn::Describe(Schema<LearnEnglish_HomeBtn>& s) {
  s.Handler("Click", &LearnEnglish_HomeBtn::Click);
}

// Fills a list item for one level. It sets every field and both pictures anew, so the same item
// can be filled again for another level.
void LearnEnglish_HomeBtn::InitData(int levelId, const std::string& levelName, const std::string& package,
                                    LearnEnglish_HomeControl& gameContrl) {
  _levelId = levelId;
  _levelName = levelName;
  _package = package;
  _gameContrl = &gameContrl;
  std::optional<Json> entry = LevelEntry(GetEngine(), gameContrl.configDataName, levelName);
  // The table's "text" entry, such as "text-tc", is the name of a title picture in the package
  // folder and not words to write.
  std::string titleItem = entry ? Str(*entry, ("text" + GlobalVariable::GetOSLanguageSuffix()).c_str()) : "";
  _speakFileName = entry ? Str(*entry, "speak") : "";
  if (Object* pic = GetObject().Find("pic"))
    if (auto* sprite = pic->Get<Sprite>()) sprite->SetPicture(package + "/" + levelName);
  if (Object* t = GetObject().Find("titleBtn"))
    if (auto* sprite = t->Get<Sprite>())
      sprite->SetPicture(titleItem.empty() ? "" : package + "/" + titleItem);
  GetObject().SetName("Level_" + levelName);
}

void LearnEnglish_HomeBtn::Click() {
  Engine& engine = GetEngine();
  Ref<LearnEnglish_HomeBtn> self(this);
  // The pulse starts before the time check below, so the button answers the touch even when no
  // level will open.
  engine.Tweening().Scale(GetObject(), 0.9f, 0.1f).OnComplete([self] {
    if (self) self->GetEngine().Tweening().Scale(self->GetObject(), 1, 0.1f);
  });
  // When the eye-care time is up the tap goes no further, and the home can still take a later
  // choice.
  if (GlobalVariable::CheckTimeUpForEyeMode(engine, GetScene().Name(), true)) return;
  if (LearnEnglish_HomeControl* home = _gameContrl.Get())
    home->LevelBtn_OnClick(_levelId, _levelName, _speakFileName);
}

// ---- The voice bar

void LearnEngilsh_LanguageBar::Describe(Schema<LearnEngilsh_LanguageBar>& s) {
  s.Field("spacing", &LearnEngilsh_LanguageBar::spacing);
  s.Field("order", &LearnEngilsh_LanguageBar::order);
  s.Field("onChanged", &LearnEngilsh_LanguageBar::onChanged);
  s.Handler("ChangeLanguage_EN", &LearnEngilsh_LanguageBar::ChangeLanguage_EN);
  s.Handler("ChangeLanguage_MA", &LearnEngilsh_LanguageBar::ChangeLanguage_MA);
  s.Handler("ChangeLanguage_CA", &LearnEngilsh_LanguageBar::ChangeLanguage_CA);
}

LearnEngilsh_LanguageBar::LearnEngilsh_LanguageBar() {
  family = "LearnEnglish";
  // Each name serves twice in Update: as the name of the child button and as the text that is
  // turned into a voice. A button with another name is not found and stays as it was.
  voices = {"Ma", "En", "Ca"};
}

void LearnEngilsh_LanguageBar::Update(float) {
  // The chosen voice cannot be chosen again.
  core::VoiceLang chosen = Chosen();
  for (const std::string& name : voices)
    if (Object* button = GetObject().Find(name))
      if (auto* item = button->Get<TouchItem>()) item->SetEnabled(core::VoiceFromName(name) != chosen);
}

// ---- The vehicles

void LearnEnglish_Anim::Describe(Schema<LearnEnglish_Anim>& s) {
  s.Field("animAction", &LearnEnglish_Anim::animAction);
}

// Any text other than the two known ones means Normal, for which Start does nothing.
LearnEnglish_Anim::AnimAction LearnEnglish_Anim::Action() const {
  return animAction == "TruckShake" ? AnimAction::TruckShake
         : animAction == "MoveLeft" ? AnimAction::MoveLeft
                                    : AnimAction::Normal;
}

void LearnEnglish_Anim::Start() {
  Tweens& tweens = GetEngine().Tweening();
  Object& self = GetObject();
  // The first child moves and not the object itself. Four legs of 0.4 seconds take 1.6 in all, and
  // the even count brings the body back to its starting height.
  if (Action() == AnimAction::TruckShake) {
    // A shudder: up, down, up, down.
    if (Object* body = self.Child(0))
      tweens.MoveLocalY(*body, body->LocalPosition().y + 0.01f, 0.4f).Loops(4, LoopType::Yoyo);
  } else if (Action() == AnimAction::MoveLeft) {
    // After 0.3 seconds it drives 14 units to the left in 9 seconds at an even speed, and it stays
    // there.
    tweens.Move(self, self.Position() - glm::vec2{14, 0}, 9).Delay(0.3f).Ease(Ease::Linear);
  }
}

// ---- The built-in places

template <class T>
void DescribeSceneControl(Schema<T>& s) {
  // A template because each control has a Schema type of its own; an entry added here reaches both
  // built-in controls.
  s.Field("gameStartSound", &T::gameStartSound);
  s.Field("awardObject", &T::awardObject);
  s.Handler("GoToLearnEnglishHome", &T::GoToLearnEnglishHome);
  s.Handler("SoundFirst", &T::SoundFirst);
}

void LearnEnglish_SceneControl::Describe(Schema<LearnEnglish_SceneControl>& s) {
  DescribeSceneControl(s);
}

void LearnEnglish_SceneControl_Configs::Describe(Schema<LearnEnglish_SceneControl_Configs>& s) {
  DescribeSceneControl(s);
}

// The part engine must sit on the same object as this control; otherwise the result is null and
// the place does not start.
PartEngine* LearnEnglish_SceneControl::Engine_() const {
  return GetObject().Get<PartEngine>();
}

void LearnEnglish_SceneControl::Start() {
  if (!gameStartSound.empty() && Resources::SafePath(gameStartSound))
    startClip_ = GetEngine().Assets().LoadClip(gameStartSound);
  // Scheduled before the engine is looked for, so the opening words are spoken even in a place
  // that has none.
  GetEngine().Time().Invoke(*this, "SoundFirst", kOpeningDelay, [this] { SoundFirst(); });
  PartEngine* engine = Engine_();
  if (!engine) {
    log::Error("the place has no part engine");
    return;
  }
  // Subscribed before InitScene, so an end raised at any time after that is heard.
  engine->OnEnd.Add([this](Object&) { OnEnd(); }, this);
  // InitScene is called on the concrete class, so an engine of a third kind would need its own
  // branch here and in LoadedNetDataComplete.
  if (auto* plain = dynamic_cast<PuzzlePartsInit*>(engine))
    plain->InitScene();
  else if (auto* configs = dynamic_cast<PuzzlePartsInit_Configs*>(engine))
    configs->InitScene();
}

void LearnEnglish_SceneControl::SoundFirst() {
  if (startClip_) GetEngine().Sound().Play(startClip_, {.bus = audio::Bus::Voice});
}

void LearnEnglish_SceneControl::OnEnd() {
  if (Object* award = awardObject.Get()) award->SetActive(true);
}

void LearnEnglish_SceneControl::GoToLearnEnglishHome() {
  // The button may be pressed several times before the scene changes; only the first press starts
  // the change, and leaving_ is not cleared again here.
  if (leaving_) return;
  leaving_ = true;
  core::GameUtility::GoToSceneName(GetEngine(), "E_Home");
}

// ---- The downloaded places

template <class T>
void DescribeNetSceneControl(Schema<T>& s) {
  s.Field("awardObject", &T::awardObject);
  s.Field("lowerCenter", &T::lowerCenter);
  s.Field("upperRight", &T::upperRight);
  s.Field("lowerRight", &T::lowerRight);
  s.Handler("GoToLearnEnglishHome", &T::GoToLearnEnglishHome);
}

void LearnEnglish_NetSceneControl::Describe(Schema<LearnEnglish_NetSceneControl>& s) {
  DescribeNetSceneControl(s);
}

void LearnEnglish_NetSceneControl_Configs::Describe(Schema<LearnEnglish_NetSceneControl_Configs>& s) {
  DescribeNetSceneControl(s);
}

void LearnEnglish_NetSceneControl::Awake() {
  auto* loader = GetScene().FindComponent<content::LoadNetAsset>();
  if (!loader) {
    log::Error("not found loadNetAsset");
    return;
  }
  loadNetAsset_ = loader;
  // Subscribed in Awake, so the control is already listening when the Start methods run. Without a
  // loader it never starts the puzzle.
  loader->OnNetLoadComplete.event.Add([this] { LoadedNetDataComplete(); }, this);
}

// Left empty on purpose: the data is not there yet, and LoadedNetDataComplete does the starting
// once it is.
void LearnEnglish_NetSceneControl::Start() {}

void LearnEnglish_NetSceneControl::LoadedNetDataComplete() {
  log::Trace("LoadedNetDataComplete");
  PartEngine* engine = Engine_();
  if (!engine || !loadNetAsset_) {
    log::Error("the place has no part engine");
    return;
  }
  // Must come before InitScene, because it fills the configuration text, the panel and the picture
  // root that the engine works from. On failure the place stays still and not even the opening
  // sound is scheduled.
  if (!ReadData()) return;
  GetEngine().Time().Invoke(*this, "SoundFirst", kOpeningDelay, [this] { SoundFirst(); });
  if (auto* plain = dynamic_cast<PuzzlePartsInit*>(engine))
    plain->InitScene();
  else if (auto* configs = dynamic_cast<PuzzlePartsInit_Configs*>(engine))
    configs->InitScene();
  // Still in time for the configurable engine, whose InitScene only prepares targets and schedules
  // its first step for later.
  engine->OnEnd.Add([this](Object&) { OnEnd(); }, this);
  if (GlobalVariable::current_learnEnglish_id == 8)
    for (Camera* camera : GetEngine().Cameras())
      if (camera && camera->GetObject().Name() == "Main Camera")
        camera->background = {107 / 255.0f, 172 / 255.0f, 124 / 255.0f, 1};
}

// Reads the bundle's "data", which is shaped like {"startSound": ["a"], "config": ["E-Park"],
// "prefabs": {"E-Park": {"pos": "1|2|0"}}, "panel": "UR"}, and sets up the engine and the scene
// from it. Both the engine and the loader must exist; the caller checks that. Returns false if the
// data or the configuration cannot be read, while missing templates, sounds or anchors do not stop
// the place.
bool LearnEnglish_NetSceneControl::ReadData() {
  content::LoadNetAsset& loader = *loadNetAsset_;
  PartEngine& engine = *Engine_();
  const content::TextAsset* data = loader.GetNetData_TextAsset("data");
  if (!data) {
    log::Error("the bundle has no \"data\"");
    return false;
  }
  log::Trace("configData :" + data->text.substr(0, 200));
  Json parsed = ParseJson(data->text);
  if (parsed.is_discarded() || !parsed.is_object()) {
    log::Error("the bundle's \"data\" is no JSON object");
    return false;
  }
  // Takes the first element of an array of strings. A missing key, an empty array or a first
  // element of another type gives an empty text.
  auto first = [&parsed](const char* key) -> std::string {
    if (!parsed.contains(key) || !parsed[key].is_array() || parsed[key].empty() ||
        !parsed[key][0].is_string())
      return "";
    return parsed[key][0].get<std::string>();
  };
  std::string startName = first("startSound"), configName = first("config");
  const content::TextAsset* configText = loader.GetNetData_TextAsset(configName);
  if (!configText) {
    log::Error("the bundle has no configuration " + configName);
    return false;
  }
  // Despite its name, the field receives the whole text of the configuration here and not the name
  // of a file.
  engine.configDataName = configText->text;
  if (configName == "E-Count-Star" || configName == "E-Count-Duck" || configName == "E-Count-Dog")
    engine.soundPathFolder = "Flashcards/Card12";
  if (!startName.empty()) startClip_ = loader.GetNetData_AudioClip(startName);
  Scene& scene = GetScene();
  if (parsed.contains("prefabs") && parsed["prefabs"].is_object())
    for (const auto& [name, spec] : parsed["prefabs"].items()) {
      if (configs) log::Trace("prefab_key: " + name);
      float x = 0, y = 0, z = 0;
      std::string pos = Str(spec, "pos");
      // Two numbers are enough: "1.5|-2" counts as 2, and the third is read but not used. With
      // fewer, the template is still made, with 0 for whatever was not read.
      if (std::sscanf(pos.c_str(), "%f|%f|%f", &x, &y, &z) < 2)
        log::Warn("a template without its place: " + name);
      // The template must be known both to the loader and to the scene; if not, only this one is
      // left out.
      if (!loader.GetNetData_PrefabObject(name) || !scene.HasTemplate(name)) {
        log::Error("not find prefab :" + name);
        continue;
      }
      Object* made = scene.Instantiate(name);
      if (!made) continue;
      made->SetPosition({x, y});
      made->SetRotation(GetObject().Rotation());
      if (Object* parent = lowerCenter.Get()) made->SetParent(parent);
      // Later lookups go by name: the picture root below, and the pictures that the configurable
      // engine searches for in InitScene.
      made->SetName(name);
    }
  std::string panel = Str(parsed, "panel");
  Object* anchor = panel == "UR"              ? upperRight.Get()
                   : panel == "LR"            ? lowerRight.Get()
                   : panel == "LC" && configs ? lowerCenter.Get()
                                              : nullptr;
  // The anchor's first child marks the spot for the panel. The count is checked before the panel
  // moves in, because afterwards the panel itself would be a child of the anchor. An unknown code,
  // or an anchor without a marker, leaves the panel where it is.
  if (Object* p = engine.partPanel.Get(); p && anchor && anchor->ChildCount() > 0) {
    p->SetParent(anchor);
    p->SetPosition(anchor->Child(0)->Position());
  }
  if (auto* configsEngine = dynamic_cast<PuzzlePartsInit_Configs*>(&engine)) {
    // The configuration's name is also the name of the object that holds its pictures. If there is
    // none, the place still runs: the targets get no parent, and the scripted scenes that check
    // the root's name don't play.
    Object* root = scene.Find(configName);
    if (!root) log::Error("the place has no picture root " + configName);
    configsEngine->dataSceneRoot = root;
  }
  return true;
}

void RegisterEnglishScenes(Registry& registry) {
  registry.Register<LearnEnglish_HomeControl>();
  registry.Register<LearnEnglish_HomeBtn>();
  registry.Register<LearnEngilsh_LanguageBar>();
  registry.Register<LearnEnglish_Anim>();
  registry.Register<LearnEnglish_SceneControl>();
  registry.Register<LearnEnglish_SceneControl_Configs>();
  registry.Register<LearnEnglish_NetSceneControl>();
  registry.Register<LearnEnglish_NetSceneControl_Configs>();
}

}  // namespace wg::english

namespace wg::english {

// ---- The older home

void LearnEnglish_Home::Describe(Schema<LearnEnglish_Home>& s) {
  s.Field("truckTypes", &LearnEnglish_Home::truckTypes);
  s.Field("iconPrefab", &LearnEnglish_Home::iconPrefab);
  s.Field("truckBaseIcon_offset", &LearnEnglish_Home::truckBaseIcon_offset);
  s.Field("middlePoint", &LearnEnglish_Home::middlePoint);
  s.Field("bgTS", &LearnEnglish_Home::bgTS);
  s.Field("leftBtn", &LearnEnglish_Home::leftBtn);
  s.Field("rightBtn", &LearnEnglish_Home::rightBtn);
  s.Handler("LeftBtn_Click", &LearnEnglish_Home::LeftBtn_Click);
  s.Handler("RightBtn_Click", &LearnEnglish_Home::RightBtn_Click);
  s.Handler("GoToHome", &LearnEnglish_Home::GoToHome);
}

void LearnEnglish_Home::Start() {
  Scene& scene = GetScene();
  if (auto* configs = scene.FindComponent<content::LoadAppConfigs>()) configs->ReDownData();
  buttonHasClicked = false;
  glm::vec2 middle = middlePoint ? middlePoint->Position() : glm::vec2{0, 0};
  for (size_t k = 0; k < truckTypes.size(); ++k) {
    Object* icon = scene.Instantiate(iconPrefab);
    // Without the icon template Start ends here, so the swipe handlers below are not added either.
    if (!icon) return;
    // The second icon stands on the middle point: with an offset of 4 and the middle at 0, the
    // icons stand at -4, 0, 4, 8 and so on.
    icon->SetPosition({middle.x - truckBaseIcon_offset + truckBaseIcon_offset * float(k), middle.y});
    if (auto* button = icon->Get<LearnEnglish_BtnLevel>()) {
      button->levelName = truckTypes[k];
      // Numbers start at 1 here, and Choose depends on it to tell built-in levels from downloaded
      // ones. Name and number are set before Init, which picks the pictures by the name.
      button->levelId = int(k) + 1;
      button->Init();
    }
    icon->SetName(truckTypes[k]);
    if (Object* strip = bgTS.Get()) icon->SetParent(strip);
    truckBaseIcons.push_back(icon);
  }
  // Brings the strip back near the level last played: for id 5 it is 3 * -3.8 - 5 = -16.4. The
  // first two levels leave the strip where it was authored.
  if (Object* strip = bgTS.Get(); strip && GlobalVariable::current_learnEnglish_id > 2)
    strip->SetPosition({float(GlobalVariable::current_learnEnglish_id - 2) * -3.8f - 5, 0});
  // The limit grows with the number of icons: ten icons let the strip go as far as -35.
  rightDistance = -3.5f * float(truckTypes.size());
  if (Object* left = leftBtn.Get()) left->SetActive(current_truckBaseIconId != 0);
  // A one-finger swipe moves the strip, at most 10 pixels a move.
  GetEngine().Touch().touchMove.Add(
      [this](const Finger& f) {
        if (GetEngine().Touch().FingerCount() != 1 || !f.moved) return;
        if (Object* strip = bgTS.Get())
          strip->SetPosition(strip->Position() +
                             glm::vec2{std::clamp(f.delta.x, -10.0f, 10.0f) * offsetSpeed, 0});
      },
      this);
  // The time is kept for the level buttons, which ignore a tap that comes right after a swipe.
  GetEngine().Touch().swipeEnd.Add([this](const Swipe&) { lastSwipeEnd = GetEngine().Now(); }, this);
}

// Keeps the strip between rightDistance, its lowest x, and leftDistance, its highest. Swipes move
// it without any limit, so this is what stops it at the ends; a correction also puts y back to 0.
void LearnEnglish_Home::Update(float) {
  Object* strip = bgTS.Get();
  if (!strip) return;
  float x = strip->Position().x;
  if (x > leftDistance) strip->SetPosition({leftDistance, 0});
  if (x < rightDistance) strip->SetPosition({rightDistance, 0});
}

// Slides all icons by the same distance in the same time, so the end of the first one's tween is
// enough to mark the whole row as still. Until then the state Moving makes both arrows ignore
// taps; otherwise a second move would start from positions half way.
void LearnEnglish_Home::MoveIcons(float by) {
  truckBaseIconState = TruckBaseIconState::Moving;
  Ref<LearnEnglish_Home> self(this);
  bool first = true;
  for (const Ref<Object>& icon : truckBaseIcons) {
    if (!icon) continue;
    auto tween = GetEngine()
                     .Tweening()
                     .Move(*icon, icon->Position() + glm::vec2{by, 0}, kArrowMoveTime)
                     .Ease(Ease::Linear);
    if (first)
      tween.OnComplete([self] {
        if (self) self->truckBaseIconState = TruckBaseIconState::Normal;
      });
    first = false;
  }
}

void LearnEnglish_Home::LeftBtn_Click() {
  int count = int(truckBaseIcons.size());
  if (truckBaseIconState == TruckBaseIconState::Moving || current_truckBaseIconId <= 0 ||
      current_truckBaseIconId >= count)
    return;
  current_truckBaseIconId -= 1;
  MoveIcons(truckBaseIcon_offset);
  if (Object* left = leftBtn.Get()) left->SetActive(current_truckBaseIconId != 0);
  // Just left the last icon, so there is something to the right again: with 5 icons this is the
  // step from 4 to 3.
  if (Object* right = rightBtn.Get(); right && current_truckBaseIconId == count - 2) right->SetActive(true);
}

void LearnEnglish_Home::RightBtn_Click() {
  int count = int(truckBaseIcons.size());
  if (truckBaseIconState == TruckBaseIconState::Moving || current_truckBaseIconId >= count - 1) return;
  current_truckBaseIconId += 1;
  MoveIcons(-truckBaseIcon_offset);
  // Hidden on reaching the last icon, and the left arrow comes back below on the step from 0 to 1.
  if (Object* right = rightBtn.Get()) right->SetActive(current_truckBaseIconId != count - 1);
  if (Object* left = leftBtn.Get(); left && current_truckBaseIconId == 1) left->SetActive(true);
}

void LearnEnglish_Home::GoToHome() {
  core::GameUtility::GoToSceneName(GetEngine(), "Home");
}

// Takes one choice only and opens it after kOpenDelay. Levels 1 to 6 are scenes of the app; from 7
// on, the place comes from a bundle.
void LearnEnglish_Home::Choose(int levelId, const std::string& levelName) {
  if (buttonHasClicked) return;
  buttonHasClicked = true;
  GlobalVariable::current_learnEnglish_id = levelId;
  Engine& engine = GetEngine();
  std::string next;
  if (levelId > 6) {
    std::string name = levelName;
    // The icon is called "Count" but its bundle is "CountDog", the first counting place, so the
    // counter starts again at 0.
    if (name == "Count") {
      GlobalVariable::current_learnEnglish_countId = 0;
      name = "CountDog";
    }
    // The route is worked out now and copied into the callback, which then needs nothing from this
    // home.
    core::ContentRoute route = core::Routes::Bundle(engine, "LearnEnglishScenes", name, "E_Home",
                                                    name == "CountDog" ? "E_Net_Count" : "E_Net");
    Engine* at = &engine;
    engine.Time().Invoke(*this, "OpenLevel", kOpenDelay,
                         [at, route] { core::Routes::Go(*at, route, false); });
    return;
  }
  LevelRoute route = RouteOfLevel(levelName);
  if (route.downloaded) {
    log::Warn("no built-in place " + levelName);
    return;
  }
  next = route.scene;
  Ref<LearnEnglish_Home> self(this);
  engine.Time().Invoke(*this, "OpenLevel", kOpenDelay, [self, next] {
    if (self) core::GameUtility::GoToSceneName(self->GetEngine(), next);
  });
}

void LearnEnglish_BtnLevel::Describe(Schema<LearnEnglish_BtnLevel>& s) {
  s.Field("levelName", &LearnEnglish_BtnLevel::levelName);
  s.Field("levelId", &LearnEnglish_BtnLevel::levelId);
  s.Field("folder", &LearnEnglish_BtnLevel::folder);
  s.Field("effectSound", &LearnEnglish_BtnLevel::effectSound);
  s.Handler("Click", &LearnEnglish_BtnLevel::Click);
}

void LearnEnglish_BtnLevel::Init() {
  // The caption is a picture too, one for each language, such as "Farm-tc". "Dining-table" is the
  // exception: it uses "Dining-table-text" in every language.
  std::string caption =
      levelName == "Dining-table" ? levelName + "-text" : levelName + GlobalVariable::GetOSLanguageSuffix();
  if (auto* sprite = GetObject().Get<Sprite>()) sprite->SetPicture(folder + "/" + levelName);
  // The icon's own sprite shows the level, and its first child shows the caption.
  if (Object* first = GetObject().Child(0))
    if (auto* sprite = first->Get<Sprite>()) sprite->SetPicture(folder + "/" + caption);
}

void LearnEnglish_BtnLevel::Click() {
  auto* home = GetScene().FindComponent<LearnEnglish_Home>();
  // The lift of a finger that swiped the strip chooses nothing.
  if (!home || GetEngine().Now() - home->lastSwipeEnd < 0.05) {
    log::Trace("not Click");
    return;
  }
  core::PlayEffect(GetEngine(), effectSound);
  home->Choose(levelId, levelName);
}

void RegisterOlderHome(Registry& registry) {
  registry.Register<LearnEnglish_Home>();
  registry.Register<LearnEnglish_BtnLevel>();
}

}  // namespace wg::english
