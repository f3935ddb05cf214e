/*
 * Turns opened bundles into named assets in memory and hands them to the objects of a scene. A
 * loader gathers a bundle into its lists, raises its load-complete event and then shrinks the
 * white cover, so subscribers set their pictures and animations while the cover still hides the
 * scene. SetNetSprite and SetNetAnimation subscribe in Awake and read the loader's lists when the
 * event comes, which is why gathering has to precede Complete. The loaders of a single bundle
 * receive it through BundleReady; the zip loaders open their files in a routine of their own.
 */
#include "content/net_asset.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/game_manager.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/scene_components.h"
#include "core/sprite_tools.h"
#include "engine/assets/bundle_cache.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace wg::content {
namespace fs = std::filesystem;
using core::GameUtility;
using core::GlobalVariable;
using core::GlobalVariable_Flashcard;

namespace {

// The cover waits 0.8 s and then shrinks for 0.5 s, so it is gone about 1.3 s after Uncover is
// called.
constexpr float kCoverDelaySeconds = 0.8f;
constexpr float kCoverShrinkSeconds = 0.5f;
// The zip loader opens its first bundle after two of these waits, 0.6 s, and each later one 1.0 +
// 0.3 s after the one before.
constexpr float kBeforeBundleSeconds = 0.3f;
constexpr float kAfterBundleSeconds = 1.0f;

// A linear search that returns a pointer into the list itself, valid only until the list changes.
// The front() in the return type is never evaluated, so an empty list simply gives null.
template <class List, class Name>
auto FirstNamed(const List& list, const std::string& name, Name nameOf) -> decltype(&list.front()) {
  for (const auto& item : list)
    if (nameOf(item) == name) return &item;
  return nullptr;
}

// Cuts at each bar and keeps empty parts: "a|b" gives "a" and "b", "a|" gives "a" and an empty
// part. An empty text gives one empty part, so the zip routine still runs its loop once and fails
// there on the name.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1)
    parts.push_back(text.substr(start, bar - start));
  parts.push_back(text.substr(start));
  return parts;
}

}  // namespace

// ---- shared loader

template <class T>
void NetAssetLoader::DescribeLoader(Schema<T>& s) {
  // Each loader's Describe calls this, so the inherited fields and handlers carry the same names
  // in all of them.
  s.Field("whiteBg", &T::whiteBg);
  s.Field("loadingText", &T::loadingText);
  s.Field("backBtnNeedMiss", &T::backBtnNeedMiss);
  s.Field("iVersion", &T::iVersion);
  s.Field("OnNetLoadComplete", &T::OnNetLoadComplete);
  s.Handler("Back", &T::Back);
  s.Handler("ForParentsClick_OpenAppSetting", &T::ForParentsClick_OpenAppSetting);
}

void NetAssetLoader::Awake() {
  if (whiteBg) core::ChangeSpriteAlphaColor(*whiteBg, 1);
}

Picture NetAssetLoader::GetNetData_Sprite(const std::string& name) const {
  const Picture* found = FirstNamed(spriteGroup1, name, [](const Picture& p) { return p->name; });
  return found ? *found : nullptr;
}

audio::Clip NetAssetLoader::GetNetData_AudioClip(const std::string& name) const {
  const audio::Clip* found = FirstNamed(audioClipList, name, [](const audio::Clip& c) { return c.Name(); });
  return found ? *found : audio::Clip();
}

// The pointer leads into animationClipList, which a further Gather can reallocate; use it at once,
// as LoadedNetAnimation does, and do not store it.
const TextAsset* NetAssetLoader::GetNetData_AnimationClip(const std::string& name) const {
  return FirstNamed(animationClipList, name, [](const TextAsset& t) { return t.name; });
}

const TextAsset* NetAssetLoader::GetNetData_TextAsset(const std::string& name) const {
  return FirstNamed(textAssetList, name, [](const TextAsset& t) { return t.name; });
}

nlohmann::ordered_json* NetAssetLoader::GetNetData_PrefabObject(const std::string& name) const {
  // prefabList holds only names and acts as the gate: a template the scene has from elsewhere is
  // not handed out unless a gathered bundle named it too.
  if (!FirstNamed(prefabList, name, [](const std::string& n) { return n; })) return nullptr;
  return GetScene().Template(name);
}

// Appends and never clears, so the bundles of a package add up and an earlier bundle wins over a
// later one with the same asset name. Releasing the bundle is left to the caller.
void NetAssetLoader::Gather(Bundle& bundle, bool templatesOnly) {
  for (const std::string& name : bundle.Names("template")) {
    std::optional<std::string> text = bundle.LoadText(name, "template");
    std::string why = "missing";
    // Missing text becomes a discarded value, so it is handled like text that does not parse, with
    // "missing" kept as the reason.
    nlohmann::ordered_json authored =
        text ? ParseJson(*text, {}, &why)
             : nlohmann::ordered_json(nlohmann::ordered_json::value_t::discarded);
    // One unreadable template is logged and skipped; the rest of the bundle still loads.
    if (authored.is_discarded() || !TemplateShapeOk(authored, why)) {
      log::Warn("a template of " + bundle.Name() + " cannot be read: " + name + ": " + why);
      continue;
    }
    if (!GetScene().HasTemplate(name)) GetScene().AddTemplate(name, authored);  // the first of a name wins
    // Recorded even when the scene already had a template of this name; the look-up then returns
    // the one that was there first.
    prefabList.push_back(name);
  }
  // The keeping zip loader stops here: its pictures, sounds and texts stay in the bundle, which it
  // leaves open.
  if (templatesOnly) return;
  bundle.DecodeAll(bundle.Names("sprite"), bundle.Names("audio"));
  // An asset that does not load is left out of its list, so a later look-up by its name finds
  // nothing.
  for (const std::string& name : bundle.Names("sprite"))
    if (Picture picture = bundle.LoadPicture(name)) spriteGroup1.push_back(picture);
  for (const std::string& name : bundle.Names("audio"))
    if (audio::Clip clip = bundle.LoadClip(name)) audioClipList.push_back(clip);
  for (const std::string& name : bundle.Names("anim"))
    if (std::optional<std::string> text = bundle.LoadText(name, "anim"))
      animationClipList.push_back({name, *text});
  for (const std::string& name : bundle.Names("text"))
    if (std::optional<std::string> text = bundle.LoadText(name, "text")) {
      log::Trace("text asset " + name);
      textAssetList.push_back({name, *text});
    }
}

bool NetAssetLoader::Complete() {
  // Set before the event goes out, so a handler that reads the flag already sees true.
  loaded = true;
  OnNetLoadComplete.Raise();
  log::Trace("OnSucessLoadComplete");
  return true;
}

void NetAssetLoader::Uncover(std::function<void()> done) {
  // Without a cover, done runs inside this call and not after the tween, so callers must be ready
  // for it at once.
  if (!whiteBg) {
    if (done) done();
    return;
  }
  auto tween = GetEngine().Tweening().Scale(*whiteBg, glm::vec2(0, 0), kCoverShrinkSeconds);
  tween.Delay(kCoverDelaySeconds).Ease(Ease::Linear);
  if (done) tween.OnComplete(std::move(done));
}

void NetAssetLoader::CatAndWhiteBg_FadeOut() {
  // The tween can outlast the loader, so the callback holds a Ref and tests it before use.
  Ref<NetAssetLoader> self(this);
  Uncover([self] {
    if (self) self->LoadingTextMiss();
  });
}

void NetAssetLoader::LoadingTextMiss() {
  if (loadingText) loadingText->SetActive(false);
}

void NetAssetLoader::HideBackButton() {
  if (!backBtnNeedMiss) return;
  if (Object* back = GetScene().Find("BtnNetBack")) back->SetActive(false);
}

// ---- LoadNetAsset

void LoadNetAsset::Describe(Schema<LoadNetAsset>& s) {
  DescribeLoader(s);
}

void LoadNetAsset::Start() {
  // Remembers the hand-over under this scene's name, so that NetLoading_BackBtn can put it back
  // when a later loading screen returns here.
  HandOverMemory::Remember(GetScene().Name());
  if (GlobalVariable::needCleanNetCache) GetEngine().Bundles().ClearAll();
  // Both members are overwritten from the hand-over before the routine starts; what they held
  // before is not used.
  DownloadHandedOver(downloadDataUrl, crc, {.errorBox = false, .askCellular = false});
}

// The order matters: the lists are filled before Complete lets the subscribers read them, and the
// cover starts to go after that.
void LoadNetAsset::CreateScenesObjects(Bundle& bundle) {
  Gather(bundle);
  Complete();
  CatAndWhiteBg_FadeOut();
  HideBackButton();
}

void LoadNetAsset::BundleReady(std::shared_ptr<Bundle> bundle, bool) {
  CreateScenesObjects(*bundle);
  bundle->Unload();
}

// ---- LoadNetAsset_GetBundle

void LoadNetAsset_GetBundle::Describe(Schema<LoadNetAsset_GetBundle>& s) {
  DescribeLoader(s);
  s.Handler("WhiteBg_FadeOut", &LoadNetAsset_GetBundle::WhiteBg_FadeOut);
}

void LoadNetAsset_GetBundle::Awake() {
  // Fields left empty fall back to the child order: child 0 is the loading text, child 1 the
  // cover. This comes before the base Awake, which needs the cover.
  if (!loadingText) loadingText = GetObject().Child(0);
  if (!whiteBg) whiteBg = GetObject().Child(1);
  NetAssetLoader::Awake();
}

void LoadNetAsset_GetBundle::Start() {
  HandOverMemory::Remember(GetScene().Name());
  if (GlobalVariable::needCleanNetCache) GetEngine().Bundles().ClearAll();
  // With probe off, only ConnectedToNetwork is asked; with localExtension off, the app's own copy
  // is looked for without ".bundle" at its end.
  DownloadHandedOver(downloadDataUrl, crc,
                     {.probe = false, .errorBox = false, .askCellular = false, .localExtension = false});
}

void LoadNetAsset_GetBundle::BundleReady(std::shared_ptr<Bundle> bundle, bool) {
  // Stored before WhiteBg_FadeOut raises the event, so a handler can already get it from
  // GetAssetBundle. Nothing is gathered here, so this loader's lists stay empty.
  _bundle = std::move(bundle);
  WhiteBg_FadeOut();
}

void LoadNetAsset_GetBundle::WhiteBg_FadeOut() {
  Complete();
  Uncover(nullptr);
  HideBackButton();
}

// ---- zip packages

void LoadNetAsset_ForZip::Describe(Schema<LoadNetAsset_ForZip>& s) {
  DescribeLoader(s);
  s.Handler("Error_GoBackToHome", &LoadNetAsset_ForZip::Error_GoBackToHome);
}

void LoadNetAsset_GetBundleForZip::Describe(Schema<LoadNetAsset_GetBundleForZip>& s) {
  DescribeLoader(s);
  s.Handler("Error_GoBackToHome", &LoadNetAsset_GetBundleForZip::Error_GoBackToHome);
}

void LoadNetAsset_GetBundleForZip::Awake() {
  // The same fallback by child order as in LoadNetAsset_GetBundle, again ahead of the base Awake.
  if (!loadingText) loadingText = GetObject().Child(0);
  if (!whiteBg) whiteBg = GetObject().Child(1);
  NetAssetLoader::Awake();
}

std::shared_ptr<Bundle> LoadNetAsset_ForZip::GetNetData_AssetBundle(const std::string& name) const {
  // Holds only the bundles opened so far, in load order. When keepBundles is off, a listed bundle
  // has been unloaded once it was gathered.
  for (const std::shared_ptr<Bundle>& bundle : bundleList)
    if (bundle->Name() == name) return bundle;
  return nullptr;
}

void LoadNetAsset_ForZip::Start() {
  HandOverMemory::Remember(GetScene().Name());
  if (GlobalVariable::needCleanNetCache) GetEngine().Bundles().ClearAll();
  localDataBundles = Split(GlobalVariable_Flashcard::NetLoading_Bundles);
  GetEngine().StartRoutine(*this, GetAssetBundleForZip());
}

// Loads strictly in the order of the hand-over's list. A bundle that fails ends the whole load
// before Finish, so the event is not raised and the cover stays until the child is led back.
Routine LoadNetAsset_ForZip::GetAssetBundleForZip() {
  Engine& engine = GetEngine();
  std::string package = GlobalVariable_Flashcard::NetLoading_ZipName;
  std::string root = GameUtility::GetSaveFilePath(engine);
  for (char& c : root)
    if (c == '\\') c = '/';
  co_await Seconds(kBeforeBundleSeconds);
  for (size_t i = 0; i < localDataBundles.size(); ++i) {
    co_await Seconds(kBeforeBundleSeconds);
    const std::string& name = localDataBundles[i];
    // The reason logged when the name check fails and Open is not reached.
    std::string error = "not a plain name";
    std::shared_ptr<Bundle> bundle;
    // The names come from the tables and the hand-over; each names one file in the package's folder.
    if (PlainFileName(package) && PlainFileName(name)) {
      fs::path file = fs::path(root) / "AB" / package / name;
      // This block only logs; whether the file is usable is decided by Open and CheckWhole below.
      if (keepBundles) {
        std::error_code ec;
        log::Trace("bundleUrl_One : " + file.string());
        if (fs::is_regular_file(file, ec))
          log::Trace("File exists: " + file.string());
        else
          log::Warn("File not found: " + file.string());
      }
      bundle = Bundle::Open(file, error);
      if (bundle && !bundle->CheckWhole(error)) bundle.reset();
    }
    if (!bundle) {
      // Damaged since it was recorded: it counts as absent again, and the child is told and led back.
      log::Warn("bundle " + name + " of " + package + " cannot be loaded: " + error);
      // Only a plain name may reach remove_all: an empty one would make the path the AB folder
      // itself and delete every package in it.
      if (PlainFileName(package)) {
        // With the record reset, NetLoading_Zip downloads the package again and no longer goes
        // straight on to the scene.
        core::GameManager::Of(engine).ResetDownloadZipSuccess(package);
        std::error_code ec;
        fs::remove_all(fs::path(root) / "AB" / package, ec);
      }
      ShowRetry();
      co_return;
    }
    bundleList.push_back(bundle);
    Gather(*bundle, keepBundles);
    bool last = i + 1 == localDataBundles.size();
    // Finish raises the event while the last bundle is still open; the unload below comes after
    // the handlers.
    if (last) Finish();
    // Released once gathered: the objects made from it stay usable. The keeping variant keeps its bundles
    // for its caller.
    if (!keepBundles) bundle->Unload();
    co_await Seconds(kAfterBundleSeconds);
  }
}

void LoadNetAsset_ForZip::Finish() {
  std::string package = GlobalVariable_Flashcard::NetLoading_ZipName;
  Complete();
  HideBackButton();
  Ref<LoadNetAsset_ForZip> self(this);
  auto present = [self, package] {
    if (self) core::GameManager::Of(self->GetEngine()).SaveDownloadZipSuccess(package);
  };
  if (keepBundles) {
    // The loading words go with the cover, as they do for the loader that lets its bundles go.
    Uncover([self] {
      if (self) self->LoadingTextMiss();
    });
    // Recorded at once here, so leaving while the cover shrinks does not undo it.
    present();
    return;
  }
  // The package counts as present once its cover is gone: leaving before that fetches it again next time.
  Uncover([self, present] {
    if (self) self->LoadingTextMiss();
    present();
  });
}

// ---- single objects

void SetNetSprite::Describe(Schema<SetNetSprite>& s) {
  s.Field("sprite_name", &SetNetSprite::sprite_name);
  s.Field("changeSpriteNameForColorGray", &SetNetSprite::changeSpriteNameForColorGray);
  s.Field("needInitDisable", &SetNetSprite::needInitDisable);
  s.Field("tiled_width", &SetNetSprite::tiled_width);
  s.Field("tiled_height", &SetNetSprite::tiled_height);
  s.Handler("LoadedNetSprite", &SetNetSprite::LoadedNetSprite);
}

void SetNetSprite::Awake() {
  // Found by the base type, so any of the loaders serves. Subscribing in Awake comes ahead of the
  // loader's work, which begins in Start; a subscriber added after the event would miss it.
  NetAssetLoader* loader = GetScene().FindComponent<NetAssetLoader>();
  loadNetAsset = loader;
  if (loader) subscription_ = loader->OnNetLoadComplete.event.Add([this] { LoadedNetSprite(); }, this);
}

void SetNetSprite::OnDisable() {
  // An id of 0 means not subscribed, so a second disable removes nothing. Only Awake subscribes.
  if (loadNetAsset && subscription_) loadNetAsset->OnNetLoadComplete.event.Remove(subscription_);
  subscription_ = 0;
}

void SetNetSprite::LoadedNetSprite() {
  if (!loadNetAsset) return;
  if (sprite_name.empty()) sprite_name = GetObject().Name();
  Sprite* sprite = GetObject().Get<Sprite>();
  // A picture that follows the script is chosen by its own component, from the bundle's pictures.
  if (auto* language = GetObject().Get<core::ObjectLanguageControlForSprite>()) {
    // The pictures are handed over before the switch that chooses among them.
    language->pictures = loadNetAsset->spriteGroup1;
    language->SwitchLanguageForObjects();
  } else if (Picture picture = loadNetAsset->GetNetData_Sprite(sprite_name); picture && sprite) {
    sprite->SetPicture(picture);
  }
  // Warns only when the sprite ends up with no picture at all; one authored with a picture keeps
  // it silently if the name is not found.
  if (sprite && !sprite->GetPicture()) log::Warn("== Not Load Net_Sprite Data == " + sprite_name);
  if (needInitDisable) GetObject().SetActive(false);
  if (auto* gray = GetObject().Get<core::SetSpriteColorGray>(); gray && !changeSpriteNameForColorGray.empty())
    gray->changePicture = loadNetAsset->GetNetData_Sprite(changeSpriteNameForColorGray);
  // The sizes default to 0 and are applied as they stand, so a tiled object needs both set in its
  // scene data.
  if (sprite && sprite->mode == "tiled") {
    log::Trace("draw mode: tiled");
    sprite->size = {tiled_width, tiled_height};
  }
}

void SetNetAnimation::Describe(Schema<SetNetAnimation>& s) {
  s.Field("animationClipName", &SetNetAnimation::animationClipName);
  s.Field("needInitDisable", &SetNetAnimation::needInitDisable);
  s.Handler("LoadedNetAnimation", &SetNetAnimation::LoadedNetAnimation);
}

void SetNetAnimation::Awake() {
  NetAssetLoader* loader = GetScene().FindComponent<NetAssetLoader>();
  loadNetAsset = loader;
  if (loader) subscription_ = loader->OnNetLoadComplete.event.Add([this] { LoadedNetAnimation(); }, this);
}

void SetNetAnimation::OnDisable() {
  if (loadNetAsset && subscription_) loadNetAsset->OnNetLoadComplete.event.Remove(subscription_);
  subscription_ = 0;
}

void SetNetAnimation::LoadedNetAnimation() {
  if (!loadNetAsset) return;
  if (animationClipName.empty()) animationClipName = GetObject().Name();
  // NetAnimationPlayer is a plain interface and not a Component, so the components are tried one
  // by one and the first that implements it is used.
  NetAnimationPlayer* player = nullptr;
  for (const auto& c : GetObject().Components()) {
    player = dynamic_cast<NetAnimationPlayer*>(c.get());
    if (player) break;
  }
  const TextAsset* clip = loadNetAsset->GetNetData_AnimationClip(animationClipName);
  if (player && clip)
    player->PlayNetClip(*clip, 1);
  else
    log::Warn("== Not Load Net_Animation Data == " + animationClipName);
  // Done last, so the clip has already been passed to the player when the object is hidden.
  if (needInitDisable) GetObject().SetActive(false);
}

// The base NetAssetLoader is not registered; a scene names one of the concrete loaders.
void RegisterAssetLoaders(Registry& registry) {
  registry.Register<LoadNetAsset>();
  registry.Register<LoadNetAsset_GetBundle>();
  registry.Register<LoadNetAsset_ForZip>();
  registry.Register<LoadNetAsset_GetBundleForZip>();
  registry.Register<SetNetSprite>();
  registry.Register<SetNetAnimation>();
  registry.Register<SetNetAudio>();
}

}  // namespace wg::content
