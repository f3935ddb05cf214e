/*
 * Leads the player from the section's home to the letter map, on to the chosen scene and back,
 * with static state that outlives each scene change. The home resets that state; a map item stores
 * the scroll offset and the chosen group before it leaves. A scene is entered either through
 * HopTo, which first looks it up in the content index, or by a plain scene change. A scene with a
 * loader is filled later: the load-complete event places its main template, and InitData follows
 * after a delay. The letter, word, picture and sound helpers serve these scenes and answer a
 * missing asset with an empty result instead of failing.
 */
#include "alphabet/alphabet.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <optional>

#include "content/net_asset.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/routes.h"
#include "core/kit/voices.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_pane.h"
#include "engine/ui/ui_package.h"

namespace wg::alphabet {

using core::GameUtility;
using core::GlobalVariable;
using core::Routes;

// ---- section state

void ZizizEZA_GlobalVariable::SetInit() {
  // The full reset, run by the home scene. Map_HomePageOffetX and isNet are not part of it; the
  // home zeroes the offset itself.
  groupId = 0;
  currentLearnLetterId = 0;
  isWriteUppercase = true;
  map_current_cardId = 1;
}

// Leaves map_current_cardId alone, unlike SetInit, so entering the letter map does not lose the
// current card.
void ZizizEZA_GlobalVariable::SetInitForMap() {
  groupId = 0;
  currentLearnLetterId = 0;
  isWriteUppercase = true;
}

Object* ZizizEZA_GlobalVariable::CreateNetSceneObjects(Scene& scene, const std::string& markerName,
                                                       const std::string& templateName,
                                                       const std::string& parentName) {
  Object* marker = scene.Find(markerName);
  if (!marker) {
    log::Warn("not found " + markerName);
    return nullptr;
  }
  if (!scene.HasTemplate(templateName)) {
    log::Error("the bundle has no template " + templateName);
    return nullptr;
  }
  Object* made = scene.Instantiate(templateName);
  if (!made) return nullptr;
  made->SetName(templateName);
  made->SetPosition(marker->Position());
  // A missing parent is no failure: the object is still returned, standing at the marker's
  // position.
  if (Object* parent = scene.Find(parentName)) made->SetParent(parent, true);
  return made;
}

namespace {
std::string CartoonSound(const std::string& typeName) {
  return "ZizizEZA_EffectSounds/Cartoon_Sound/bear_" + typeName;
}
}  // namespace

void ZizizEZA_GlobalVariable::Rabbit_EffectSound(Engine& engine, const std::string& typeName, float volume) {
  PlayEffect(engine, CartoonSound(typeName), volume);
}

void ZizizEZA_GlobalVariable::Racoon_EffectSound(Engine& engine, const std::string& typeName, float) {
  std::string path = CartoonSound(typeName);
  log::Trace("sound_path: " + path);
  // PlayEffect makes the same checks but drops a missing clip silently; they are repeated here so
  // that the miss reaches the log.
  if (!Resources::SafePath(path) || !engine.Assets().Exists(path)) {
    log::Trace("sound_path not found: " + path);
    return;
  }
  PlayEffect(engine, path, 1);
}

void ZizizEZA_GlobalVariable::Bear_EffectSound(Engine& engine, const std::string& typeName, float volume) {
  PlayEffect(engine, CartoonSound(typeName), volume);
}

bool HopTo(Engine& engine, const std::string& prevScene, const std::string& nextScene) {
  std::optional<nlohmann::ordered_json> index = engine.Assets().LoadJson("ZizizEZAScenes");
  // Both entries must be there: for "ZizizEZA_Store" these are "bundle_ZizizEZA_Store" and
  // "crc_ZizizEZA_Store". Callers can use the false result to keep their button working.
  if (!index || !index->is_object() || !index->contains("bundle_" + nextScene) ||
      !index->contains("crc_" + nextScene)) {
    log::Error("the content index has no bundle for " + nextScene);
    return false;
  }
  Routes::ZizizEZA_GoToNextScene(engine, prevScene, nextScene);
  return true;
}

// ---- letters and words

const std::array<std::string, 26>& Letters() {
  static const std::array<std::string, 26> letters{"a", "b", "c", "d", "e", "f", "g", "h", "i",
                                                   "j", "k", "l", "m", "n", "o", "p", "q", "r",
                                                   "s", "t", "u", "v", "w", "x", "y", "z"};
  return letters;
}

// The position ties a word to its letter: index 2 is "c" in Letters and "cat" here. Reordering one
// list alone would pair letters with wrong words.
const std::array<std::string, 26>& Words() {
  static const std::array<std::string, 26> words{
      "apple", "bird",  "cat",      "dog",    "egg",   "fish",      "giraffe", "house", "ice",
      "jam",   "knife", "lion",     "milk",   "nurse", "orange",    "panda",   "queen", "rabbit",
      "sheep", "tree",  "umbrella", "violin", "watch", "xylophone", "yoghurt", "zebra"};
  return words;
}

const std::vector<std::string>& GroupNames() {
  static const std::vector<std::string> names{"abcd", "efgh", "ijkl", "mnop", "qrst", "uvwx", "yz"};
  return names;
}

// The match is exact and case-sensitive: "ijkl" gives 2, "IJKL" gives -1.
int GroupIndex(const std::string& name) {
  const auto& names = GroupNames();
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : int(it - names.begin());
}

std::vector<int> GroupLetters(int group) {
  std::vector<int> letters;
  if (group < 0 || group > 6) return letters;
  // Group 2 gives 8 to 11, the letters i to l. For group 6 the bound is min(26, 28) = 26, so only
  // 24 and 25 come out and no index runs past Letters.
  for (int i = 4 * group; i < std::min(26, 4 * group + 4); ++i) letters.push_back(i);
  return letters;
}

std::string Upper(const std::string& text) {
  std::string out = text;
  // toupper is undefined for a negative value other than EOF, and a plain char holding a non-ASCII
  // byte can be negative; hence the cast. Lower and IsUpper cast for the same reason.
  for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string Lower(const std::string& text) {
  std::string out = text;
  for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Judges by the first character alone; an empty text is not upper case.
bool IsUpper(const std::string& letter) {
  return !letter.empty() && std::isupper(static_cast<unsigned char>(letter[0]));
}

// The whole text must be one letter: "B" gives 1, while "ab" and "" give -1.
int LetterIndex(const std::string& letter) {
  const auto& letters = Letters();
  auto it = std::find(letters.begin(), letters.end(), Lower(letter));
  return it == letters.end() ? -1 : int(it - letters.begin());
}

// Letter clips are named in upper case and word clips in lower case, within one folder. Both
// functions convert their argument, so callers may pass either case.
std::string LetterVoice(const std::string& letter) {
  return "ZizizEZA_Sounds/" + Upper(letter);
}

std::string WordVoice(const std::string& word) {
  return "ZizizEZA_Sounds/" + Lower(word);
}

// Each refusal leaves `last` untouched, so a line still playing keeps its handle and goes on
// blocking new ones until it ends.
bool SpeakByRule(Engine& engine, const std::string& path, audio::Voice& last) {
  if (!Resources::SafePath(path) || !engine.Assets().Exists(path)) return false;
  if (!GlobalVariable::CanSpeakerAction()) return false;
  if (engine.Sound().IsPlaying(last)) return false;
  audio::Clip clip = engine.Assets().LoadClip(path);
  // A clip without length is refused, so that true means there is something to hear.
  if (clip.Length() <= 0) return false;
  last = engine.Sound().Play(clip);
  return true;
}

float ClipLength(Engine& engine, const std::string& path) {
  if (!Resources::SafePath(path) || !engine.Assets().Exists(path)) return 0;
  return std::max(0.0f, engine.Assets().LoadClip(path).Length());
}

// The voice handle is dropped: an effect started here plays to its end, may overlap others and
// cannot be stopped by the caller.
void PlayEffect(Engine& engine, const std::string& path, float volume) {
  if (path.empty() || !Resources::SafePath(path) || !engine.Assets().Exists(path)) return;
  audio::PlayOptions options;
  options.volume = volume;
  engine.Sound().Play(engine.Assets().LoadClip(path), options);
}

// The language enters the path as a folder, and the key gets no suffix. An empty key is caught
// first, since the path would otherwise name no clip.
std::string LineVoice(const std::string& key) {
  if (key.empty()) return "";
  return core::VoiceClipPath("ZizizEZA_Sounds/Lines", key, core::FamilyVoice("Flashcard"),
                             {.folder = true, .suffix = false, .dropEnglishSuffix = false});
}

// ---- pictures by name

std::vector<std::string> SpriteSet::Names() const {
  // Empty slots are skipped, so a position in the result need not match the position in
  // spriteGroup1.
  std::vector<std::string> names;
  if (content::NetAssetLoader* loader = loader_.Get())
    for (const Picture& p : loader->spriteGroup1)
      if (p) names.push_back(p->name);
  return names;
}

// From here on Has and Put ask the loader alone: a name the bundle lacks is not looked for in the
// folder. The folder counts only while there is no loader.
void SpriteSet::UseLoader(content::NetAssetLoader* loader) {
  loader_ = loader;
}

bool SpriteSet::Has(const std::string& name) const {
  if (name.empty()) return false;
  if (content::NetAssetLoader* loader = loader_.Get()) return loader->GetNetData_Sprite(name) != nullptr;
  if (folder_.empty() || !engine_) return false;
  return Resources::SafePath(folder_ + "/" + name) && engine_->Assets().Exists(folder_ + "/" + name);
}

bool SpriteSet::Put(Object& target, const std::string& name) const {
  auto* sprite = target.Get<Sprite>();
  if (!sprite || name.empty()) return false;
  if (content::NetAssetLoader* loader = loader_.Get()) {
    Picture picture = loader->GetNetData_Sprite(name);
    if (!picture) return false;
    sprite->SetPicture(picture);
    return true;
  }
  // Checked before the sprite is touched, so an unknown name leaves the old picture showing.
  if (!Has(name)) return false;
  sprite->SetPicture(folder_ + "/" + name);
  return true;
}

// ---- downloaded scenes

void NetSceneController::Awake() {
  // Without a loader nothing is hooked, so neither the main template nor InitData is started from
  // here.
  auto* loader = GetScene().FindComponent<content::LoadNetAsset>();
  if (!loader) {
    log::Warn("not found loadNetAsset");
    return;
  }
  loader_ = loader;
  sprites.UseLoader(loader);
  // The callback can fire after this component is gone, so it goes through a Ref and tests it.
  // LoadedNetDataComplete is virtual, so a derived controller's own version is the one that runs.
  Ref<NetSceneController> self(this);
  loader->OnNetLoadComplete.event.Add(
      [self] {
        if (self) self->LoadedNetDataComplete();
      },
      this);
}

// The template is placed before InitData is scheduled, so Named can already find its parts when
// InitData runs. A derived class that clears scheduleInit_ gets the placement alone and has to
// start InitData itself.
void NetSceneController::LoadedNetDataComplete() {
  PlaceMain();
  if (!scheduleInit_) return;
  Ref<NetSceneController> self(this);
  GetEngine().Time().Invoke(*this, "InitData", kInitDelay, [self] {
    if (self) self->InitData();
  });
}

Object* NetSceneController::PlaceMain() {
  const std::string& name = GetScene().Name();
  Object* made = ZizizEZA_GlobalVariable::CreateNetSceneObjects(GetScene(), "SceneMainPos", name,
                                                                "Anchor (LowerCenter)");
  // Stored even when nothing was made; Named then logs and returns null for each name.
  sceneObjects = made;
  return made;
}

// Searches only below the placed template, not the whole scene. The result is null before
// PlaceMain has run or when the part is missing, so callers must test it.
Object* NetSceneController::Named(const std::string& name) const {
  Object* root = sceneObjects.Get();
  Object* part = root ? root->Find(name) : nullptr;
  if (!part) log::Warn("not found " + name);
  return part;
}

// ---- back button

void ZizizEZA_BackBtn::Describe(Schema<ZizizEZA_BackBtn>& s) {
  s.Handler("Click", &ZizizEZA_BackBtn::Click);
  s.Handler("WriteABC_Btn_Click", &ZizizEZA_BackBtn::WriteABC_Btn_Click);
}

void ZizizEZA_BackBtn::Start() {
  auto* item = GetObject().Get<TouchItem>();
  if (!item) return;
  // The object's name decides the button's role: "WriteABC_Btn" leads on to the write map, any
  // other name leads back. It is read once here, so a later renaming changes nothing.
  bool write = GetObject().Name() == "WriteABC_Btn";
  item->clicked.Add(
      [this, write](const Finger&) {
        // Sounds on each tap, even when left_ already blocks the scene change.
        PlayEffect(GetEngine(), kBackSound);
        if (write)
          WriteABC_Btn_Click();
        else
          Click();
      },
      this);
}

void ZizizEZA_BackBtn::WriteABC_Btn_Click() {
  GoToNextScene("ZizizEZA_WriteMap", true);
}

void ZizizEZA_BackBtn::GoToNextScene(const std::string& nextScene, bool isNet) {
  if (left_) return;
  if (isNet) {
    // left_ takes the hop's result: a scene the index does not name leaves it false, and the
    // button can be tapped again. The plain change below sets it beforehand, so a second tap
    // cannot start another change.
    left_ = HopTo(GetEngine(), GetScene().Name(), nextScene);
    return;
  }
  left_ = true;
  GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), nextScene, true);
}

void ZizizEZA_BackBtn::Click() {
  // One way back: the scene the button stands in, the scene it leads to, and whether that goes
  // through HopTo or by the plain change.
  struct Back {
    const char* from;
    const char* to;
    bool hop;
  };
  static const Back kBack[] = {
      {"ZizizEZA_LearnAToZ", "ZizizEZA_Map", true},
      {"ZizizEZA_WordCard", "ZizizEZA_WordCardMap", true},
      {"ZizizEZA_WriteMap", "ZizizEZA_LearnAToZ", false},
      {"ZizizEZA_AlphabetForSpell", "ZizizEZA_WordCardMap", true},
      {"ZizizEZA_Gem", "ZizizEZA_AlphabetForSpell", true},
      {"ZizizEZA_Alphabet", "ZizizEZA_Map", true},
      {"ZizizEZA_Store", "ZizizEZA_Map", true},
      {"ZizizEZA_Cart", "ZizizEZA_Map", true},
      {"ZizizEZA_Spaceship", "ZizizEZA_Map", true},
      {"ZizizEZA_Car", "ZizizEZA_Map", true},
      {"ZizizEZA_Map", "ZizizEZA_Home", false},
      {"ZizizEZA_MatchGame", "ZizizEZA_Map", true},
      {"ZizizEZA_WordCardMap", "ZizizEZA_Home", false},
      // The scenes that only the player opens: the mini gem game and the carousel letter map.
      {"ZizizEZA_MiniGem", "ZizizEZA_Map", true},
      {"ZizizEZA_CarouselMap", "ZizizEZA_Home", false},
  };
  const std::string& scene = GetScene().Name();
  // Each `from` appears once, so the order of the table does not matter. In "ZizizEZA_Gem" the
  // button hops to "ZizizEZA_AlphabetForSpell"; in a scene that is not listed it plays its sound
  // and stays.
  for (const Back& b : kBack)
    if (scene == b.from) {
      GoToNextScene(b.to, b.hop);
      return;
    }
}

// ---- the section's home

void ZizizEZA_HomeScene::Describe(Schema<ZizizEZA_HomeScene>& s) {
  s.Field("sound_btn", &ZizizEZA_HomeScene::sound_btn);
  s.Field("sound_icon", &ZizizEZA_HomeScene::sound_icon);
  s.Field("btn_ScenePhoto", &ZizizEZA_HomeScene::btn_ScenePhoto);
  s.Handler("OnClick_26Letter", &ZizizEZA_HomeScene::OnClick_26Letter);
  s.Handler("OnClick_WordCard", &ZizizEZA_HomeScene::OnClick_WordCard);
  s.Handler("OnClick_ScenePhoto", &ZizizEZA_HomeScene::OnClick_ScenePhoto);
  s.Handler("OnClick_BtnBack", &ZizizEZA_HomeScene::OnClick_BtnBack);
}

// Clearing the offset makes the map open at its left end after a visit home, whereas a return from
// a letter scene finds the old position. btn_ScenePhoto is not searched for here because it comes
// in as a schema field.
void ZizizEZA_HomeScene::Start() {
  ZizizEZA_GlobalVariable::Map_HomePageOffetX = 0;
  btn_26Letter = GetScene().Find("btn_26Letter");
  btn_WordCard = GetScene().Find("btn_WordCard");
  ZizizEZA_GlobalVariable::SetInit();
  btn_Back = GetScene().Find("BtnBack");
}

void ZizizEZA_HomeScene::OnClick_26Letter() {
  PlayEffect(GetEngine(), sound_icon);
  if (btn_26Letter) core::ButtonDoScale(*btn_26Letter, 1.05f);
  // Sound and scaling come before this check, so the tap is answered even when the time is up and
  // the scene stays.
  if (GlobalVariable::CheckTimeUpForEyeMode(GetEngine(), GetScene().Name(), true)) return;
  GoToNextScene("ZizizEZA_Map", false);
}

void ZizizEZA_HomeScene::OnClick_WordCard() {
  PlayEffect(GetEngine(), sound_icon);
  if (btn_WordCard) core::ButtonDoScale(*btn_WordCard, 1.05f);
  if (GlobalVariable::CheckTimeUpForEyeMode(GetEngine(), GetScene().Name(), true)) return;
  GoToNextScene("ZizizEZA_WordCardMap", true);
}

void ZizizEZA_HomeScene::OnClick_ScenePhoto() {
  PlayEffect(GetEngine(), sound_icon);
  if (btn_ScenePhoto) core::ButtonDoScale(*btn_ScenePhoto, 1.05f);
}

void ZizizEZA_HomeScene::OnClick_BtnBack() {
  PlayEffect(GetEngine(), sound_btn);
  if (btn_Back) core::ButtonDoScale(*btn_Back, 0.8f);
  GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), "Home", true);
}

// The hop's result is not needed: no latch is set here, so after a failed hop the home stays and
// its buttons still work.
void ZizizEZA_HomeScene::GoToNextScene(const std::string& nextScene, bool isNet) {
  if (isNet)
    HopTo(GetEngine(), "ZizizEZA_Home", nextScene);
  else
    GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), nextScene, true);
}

// ---- the list map

MapDestination MapDestinationOf(const std::string& key) {
  if (key == "Alphabet") return {"ZizizEZA_Alphabet", true};
  if (key == "review1") return {"ZizizEZA_Store", true};
  if (key == "review2") return {"ZizizEZA_Cart", true};
  if (key == "review3") return {"ZizizEZA_Spaceship", true};
  // Every key not named above lands here: "efgh" gives group 1, an unknown key gives -1, which
  // Click_Btn takes as "leave groupId as it is".
  return {"ZizizEZA_LearnAToZ", false, GroupIndex(key)};
}

void ZizizEZA_NewMap::Describe(Schema<ZizizEZA_NewMap>& s) {
  s.Field("mapBtnNames", &ZizizEZA_NewMap::mapBtnNames);
  s.Field("packageName", &ZizizEZA_NewMap::packageName);
  s.Field("moveCardOffset", &ZizizEZA_NewMap::moveCardOffset);
  s.Handler("GoToHome", &ZizizEZA_NewMap::GoToHome);
  s.Handler("LeftStep", &ZizizEZA_NewMap::LeftStep);
  s.Handler("RightStep", &ZizizEZA_NewMap::RightStep);
}

// The reset spares Map_HomePageOffetX, which the list needs right after to return to its last
// position.
void ZizizEZA_NewMap::Start() {
  ZizizEZA_GlobalVariable::SetInitForMap();
  FGUI_DataInit();
}

void ZizizEZA_NewMap::FGUI_DataInit() {
  Scene& scene = GetScene();
  _mainView = scene.Find("MainView");
  Object* view = _mainView.Get();
  if (!view) {
    log::Warn("not found MainView");
    return;
  }
  if (Object* back = view->Find("BtnBack")) {
    if (auto* item = back->Get<TouchItem>()) item->clicked.Add([this](const Finger&) { GoToHome(); }, this);
  }
  _list = view->Find("list");
  auto* list = _list ? _list->Get<List>() : nullptr;
  if (!list) {
    log::Warn("not found list");
    return;
  }
  // In place before the list learns its count, so no item can be asked for without a renderer.
  list->itemRenderer = [this](int index, Object& item) { RenderListItem(index, item); };
  list->SetCount(int(mapBtnNames.size()));
  list->ScrollTo(ZizizEZA_GlobalVariable::Map_HomePageOffetX, 0.3f);
  // The arrows step from where the last scroll came to rest, so that quick taps add up whole steps.
  list->scrollEnded.Add([this](float at) { current_scrollPane_posX = at; }, this);
  log::Trace("_list.scrollPane.contentWidth:" + std::to_string(list->contentLength));
  // The scroll above takes 0.3 s and reports its end only afterwards. Setting the base now lets an
  // arrow tapped in between step from the restored position and not from 0.
  current_scrollPane_posX = ZizizEZA_GlobalVariable::Map_HomePageOffetX;
  Arrow("LeftBtn", true);
  Arrow("RightBtn", false);
}

// A tap first shrinks the arrow to 0.9 over 0.1 s and steps when that is done; LeftStep or
// RightStep then scales it back as it scrolls.
void ZizizEZA_NewMap::Arrow(const std::string& name, bool left) {
  Object* arrow = _mainView ? _mainView->Find(name) : nullptr;
  if (!arrow) return;
  auto* item = arrow->Get<TouchItem>();
  if (!item) return;
  Ref<Object> self = arrow;
  item->clicked.Add(
      [this, self, left](const Finger&) {
        if (!self) return;
        PlayEffect(GetEngine(), kPageSound, 0.2f);
        GetEngine().Tweening().Scale(*self, 0.9f, 0.1f).OnComplete([this, left] {
          if (left)
            LeftStep();
          else
            RightStep();
        });
      },
      this);
}

// Answers 0 without a list, which Click_Btn would store as the left end.
float ZizizEZA_NewMap::PanePosition() const {
  auto* list = _list ? _list->Get<List>() : nullptr;
  return list ? list->Scroll() : 0;
}

void ZizizEZA_NewMap::LeftStep() {
  auto* list = _list ? _list->Get<List>() : nullptr;
  Object* arrow = _mainView ? _mainView->Find("LeftBtn") : nullptr;
  if (!list || !arrow) return;
  // The end is judged by where the pane really is, while the step below counts from
  // current_scrollPane_posX. With the default offset, two quick taps from 840 aim at 420 and then
  // 0, although the pane has not yet reached 420.
  if (list->Scroll() <= 0) {
    log::Trace("is left end");
    return;
  }
  GetEngine().Tweening().Scale(*arrow, 1.0f, 0.1f);
  // The target is not clamped here: from 300 it becomes -120. scrollEnded later replaces it with
  // the position where the pane came to rest.
  current_scrollPane_posX -= moveCardOffset;
  list->ScrollTo(current_scrollPane_posX, 0.3f);
}

void ZizizEZA_NewMap::RightStep() {
  auto* list = _list ? _list->Get<List>() : nullptr;
  Object* arrow = _mainView ? _mainView->Find("RightBtn") : nullptr;
  if (!list || !arrow) return;
  log::Trace("scroll " + std::to_string(list->Scroll()) + " of " + std::to_string(list->contentLength));
  // Half a unit of tolerance, as a float scroll may rest just short of the end: with a maximum of
  // 1000, 999.6 already counts as the end.
  if (list->Scroll() >= list->MaxScroll() - 0.5f) {
    log::Trace("is right end1");
    return;
  }
  GetEngine().Tweening().Scale(*arrow, 1.0f, 0.1f);
  current_scrollPane_posX += moveCardOffset;
  list->ScrollTo(current_scrollPane_posX, 0.3f);
}

void ZizizEZA_NewMap::RenderListItem(int index, Object& item) {
  if (index < 0 || index >= int(mapBtnNames.size())) return;
  auto* btn = item.Get<ZizizEZA_NewMapBtn>();
  // An item rendered before keeps its component, so its touch hook is not added a second time.
  if (!btn) btn = &item.Add<ZizizEZA_NewMapBtn>();
  btn->InitData(mapBtnNames[size_t(index)], packageName, *this);
}

void ZizizEZA_NewMap::GoToHome() {
  if (leaving_) return;
  // Set before the animation, since the scene changes only after two 0.1 s halves, down to 0.9 and
  // back; a second tap in that time is ignored. It is not cleared again, as the scene is being
  // left.
  leaving_ = true;
  PlayEffect(GetEngine(), kBackSound);
  Object* back = _mainView ? _mainView->Find("BtnBack") : nullptr;
  if (!back) {
    GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), "ZizizEZA_Home", true);
    return;
  }
  Ref<ZizizEZA_NewMap> self(this);
  GetEngine().Tweening().Scale(*back, 0.9f, 0.1f).Loops(2, LoopType::Yoyo).OnComplete([self] {
    if (self) GameUtility::GoToSceneName_NotAddSuffix(self->GetEngine(), "ZizizEZA_Home", true);
  });
}

void ZizizEZA_NewMapBtn::Describe(Schema<ZizizEZA_NewMapBtn>& s) {
  s.Field("_levelName", &ZizizEZA_NewMapBtn::_levelName);
}

// Can run again on the same item with another key: name, map and picture are replaced, while the
// touch hook stays the first one and reads _levelName when tapped.
void ZizizEZA_NewMapBtn::InitData(const std::string& levelName, const std::string& package,
                                  ZizizEZA_NewMap& map) {
  _levelName = levelName;
  map_ = &map;
  Object* n1 = GetObject().Find("n1");
  _btn = n1;
  if (!n1) return;
  if (auto* loader = n1->Get<Loader>()) loader->Load("ui://" + package + "/" + levelName);
  // One tap action per item, whichever key the item shows now.
  if (hooked_) return;
  if (auto* item = n1->Get<TouchItem>()) {
    // Set only once a touch item was found, so a later call can still hook an item that had none.
    hooked_ = true;
    item->clicked.Add([this](const Finger&) { Click_Btn(); }, this);
  }
}

void ZizizEZA_NewMapBtn::Click_Btn() {
  ZizizEZA_NewMap* map = map_.Get();
  Object* btn = _btn.Get();
  if (!map || !btn) return;
  // Stored at the tap, while the list still exists; the next map scene scrolls back to it.
  ZizizEZA_GlobalVariable::Map_HomePageOffetX = map->PanePosition();
  log::Trace("posX1:" + std::to_string(ZizizEZA_GlobalVariable::Map_HomePageOffetX));
  PlayEffect(GetEngine(), kClickIconSound, 0.5f);
  // A copy, because the item may be given another key during the 0.2 s of animation; the tap still
  // leads where the player saw it lead.
  std::string key = _levelName;
  Ref<ZizizEZA_NewMapBtn> self(this);
  Ref<Object> target = btn;
  GetEngine().Tweening().Scale(*btn, 1.1f, 0.1f).OnComplete([self, target, key] {
    // Item and target may both be gone when a tween ends, so each callback tests its Refs before
    // going on.
    if (!self || !target) return;
    self->GetEngine().Tweening().Scale(*target, 1.0f, 0.1f).OnComplete([self, key] {
      if (!self) return;
      MapDestination d = MapDestinationOf(key);
      if (d.group >= 0) ZizizEZA_GlobalVariable::groupId = d.group;
      // The hop needs both flags: with isNet off, scenes such as "ZizizEZA_Store" are entered by
      // the plain change too.
      self->GoToNextScene(d.scene, d.hop && ZizizEZA_GlobalVariable::isNet);
    });
  });
}

void ZizizEZA_NewMapBtn::GoToNextScene(const std::string& nextScene, bool isNet) {
  Engine& engine = GetEngine();
  // Stands before both ways out, so time that is up stops the hop as well as the plain change. The
  // chosen group and offset are stored by then and remain.
  if (GlobalVariable::CheckTimeUpForEyeMode(engine, GetScene().Name(), true)) return;
  if (isNet)
    HopTo(engine, "ZizizEZA_Map", nextScene);
  else
    GameUtility::GoToSceneName_NotAddSuffix(engine, nextScene, true);
}

}  // namespace wg::alphabet
