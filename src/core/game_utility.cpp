/*
 * Gathers helpers that scenes share: covered scene changes, text tables, spoken prompts, the
 * network dialog, quiz choices, text cutting, map taps and handler calls by name. A covered change
 * is a small state machine in GameEnvironment: LoadScene starts the darkening, Update asks for the
 * load once the cover is opaque, and the sceneLoaded handler starts the clearing. Its object is
 * kept across scenes, so the cover outlives the scene that asked for it.
 */
#include "core/game_utility.h"

#include <cctype>

#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string_view>

#include "core/bridges.h"
#include "core/fades.h"
#include "core/global_variable.h"
#include "core/md5.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"

namespace wg::core {

namespace {
constexpr int kCoverOrder = 32000;                   // above everything a scene authors
const glm::vec4 kCoverColor{0.1f, 0.12f, 0.16f, 1};  // a deep dusk, softer than black

// Keeps empty parts, so "a||c" gives "a", "" and "c". Even an empty text yields one part, so the
// first element always exists.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t begin = 0;
  while (true) {
    size_t end = text.find(separator, begin);
    parts.push_back(text.substr(begin, end - begin));
    if (end == std::string::npos) break;
    begin = end + 1;
  }
  return parts;
}

std::string TableText(Engine& engine, const std::string& table, const std::string& key) {
  // A missing table, a missing key and a value that is not a string all come back as "", so
  // callers cannot tell them apart.
  std::optional<nlohmann::ordered_json> json = engine.Assets().LoadJson(table);
  if (!json || !json->is_object()) return "";
  auto it = json->find(key);
  return it != json->end() && it->is_string() ? it->get<std::string>() : "";
}
}  // namespace

// ---- GameEnvironment

void GameEnvironment::Describe(Schema<GameEnvironment>&) {}

GameEnvironment* GameEnvironment::Instance(Engine& engine) {
  // Looks among the kept objects first, so later calls find the one made earlier. With no current
  // scene to create it in, the answer is null and the caller has to load without a cover.
  for (const auto& kept : engine.Kept())
    if (auto* environment = kept->Get<GameEnvironment>()) return environment;
  Scene* scene = engine.Current();
  if (!scene) return nullptr;
  Object& object = scene->CreateObject(kTypeName);
  // Without this the object would go away with the old scene, halfway through the change.
  object.KeepAcrossScenes();
  Rect& cover = object.Add<Rect>();
  cover.fillScreen = true;
  cover.order = kCoverOrder;
  cover.color = glm::vec4(glm::vec3(kCoverColor), 0);
  return &object.Add<GameEnvironment>();
}

void GameEnvironment::Awake() {
  // A scene load forgets how unsettled the old scene was; the cover still covers the new one.
  GetEngine().sceneLoaded.Add(
      [this](const std::string&) {
        // Takes the count again after the load has cleared it, so that the -1 on reaching Idle has
        // its match.
        if (phase_ != Phase::Idle) GetEngine().Unsettle(1);
        if (phase_ == Phase::Loading) SetPhase(Phase::FadingIn);
      },
      this);
}

bool GameEnvironment::LoadScene(const std::string& sceneName) {
  // Refused while a change is darkening or loading. During the clearing a new change is accepted,
  // and the cover darkens again from its present alpha.
  if (phase_ == Phase::FadingOut || phase_ == Phase::Loading) return false;
  if (!GetEngine().HasScene(sceneName)) {
    GetEngine().LoadScene(sceneName);  // the engine reports the unknown name; the scene stays
    return false;
  }
  target_ = sceneName;
  SetPhase(Phase::FadingOut);
  return true;
}

void GameEnvironment::SetPhase(Phase phase) {
  Engine& engine = GetEngine();
  // Only entering and leaving Idle touch the count; steps between the other phases leave it alone.
  // Touches are blocked while darkening and loading, and come back as soon as the clearing begins.
  if (phase_ == Phase::Idle && phase != Phase::Idle) engine.Unsettle(1);
  if (phase_ != Phase::Idle && phase == Phase::Idle) engine.Unsettle(-1);
  phase_ = phase;
  BlockInput(phase == Phase::FadingOut || phase == Phase::Loading);
}

void GameEnvironment::BlockInput(bool block) {
  Input& input = GetEngine().Touch();
  // The blocking_ flag makes repeated calls harmless: a second push would overwrite blockKey_, and
  // the first modal could no longer be removed.
  if (block && !blocking_) {
    blockKey_ = input.PushModal([](int, int, glm::vec2) { return true; });
    blocking_ = true;
  } else if (!block && blocking_) {
    input.PopModal(blockKey_);
    blocking_ = false;
  }
}

void GameEnvironment::Update(float dt) {
  switch (phase_) {
    case Phase::Idle:
      break;
    case Phase::FadingOut:
      BlockInput(true);
      alpha_ = std::min(1.0f, alpha_ + dt / kFadeOutSeconds);
      if (alpha_ >= 1) {
        // The phase changes before the load is requested, because the sceneLoaded handler moves on
        // only from Loading.
        SetPhase(Phase::Loading);
        GetEngine().LoadScene(target_);
      }
      break;
    case Phase::Loading:
      BlockInput(true);
      // Still loading with nothing pending: the scene could not be read and stays, so uncover it.
      if (GetEngine().PendingScene().empty()) SetPhase(Phase::FadingIn);
      break;
    case Phase::FadingIn:
      alpha_ = std::max(0.0f, alpha_ - dt / kFadeInSeconds);
      if (alpha_ <= 0) SetPhase(Phase::Idle);
      break;
  }
  // Runs in Idle too, so the cover's layer keeps following the top camera.
  Draw();
}

void GameEnvironment::Draw() {
  Rect* cover = GetObject().Get<Rect>();
  if (!cover) return;
  int layer = TopDrawnLayer(GetEngine());
  if (GetObject().Layer() != layer) GetObject().SetLayer(layer);
  cover->SetColor(glm::vec4(glm::vec3(cover->color), alpha_));
}

void GameEnvironment::OnDestroy() {
  // Gives back what a change in progress still holds; a modal left behind would go on taking
  // touches.
  if (phase_ != Phase::Idle) GetEngine().Unsettle(-1);
  BlockInput(false);
  phase_ = Phase::Idle;
}

// ---- scene change

void GameUtility::GoToSceneName(Engine& engine, const std::string& sceneName) {
  engine.LoadScene(sceneName);
}

void GameUtility::GoToSceneName_NotAddSuffix(Engine& engine, const std::string& sceneName, bool needFadeIn) {
  // Without needFadeIn, or when no environment can be made, the load goes straight to the engine.
  // A refusal by the covered path is not passed on to the caller.
  GameEnvironment* environment = needFadeIn ? GameEnvironment::Instance(engine) : nullptr;
  if (environment)
    environment->LoadScene(sceneName);
  else
    GoToSceneName(engine, sceneName);
}

// ---- localisation

std::string GameUtility::LocalizedString(Engine& engine, const std::string& skey) {
  std::string value = TableText(engine, "languageText", skey);
  if (value.empty()) return "";
  // The parts are ordered English, "sc", "tc". For "A|B|C", "tc" picks C and an unlisted language
  // picks A; a lone "A" serves all three.
  std::vector<std::string> parts = Split(value, '|');
  std::string language = GlobalVariable::GetDeviceOSLanguage(engine);
  size_t index = language == "sc" ? 1 : language == "tc" ? 2 : 0;
  // A value without the wanted part falls back to the English one.
  return index < parts.size() ? parts[index] : parts[0];
}

std::string GameUtility::LocalizedStringForApp(Engine& engine, const std::string& skey) {
  return TableText(engine, "Strings" + GlobalVariable::GetDeviceOSLanguageSuffix(engine), skey);
}

std::string GameUtility::LocalizedStringForNew(Engine& engine, const std::string& skey,
                                               const std::string& folder) {
  // This suffix comes from GetOSLanguageSuffix, which takes no engine, and not from the device
  // language lookup used by the two functions above.
  return TableText(engine, folder + "/Strings" + GlobalVariable::GetOSLanguageSuffix(), skey);
}

// ---- files and device

std::string GameUtility::GetSaveFilePath(Engine& engine) {
  // Ends in a slash, so a file name can be appended directly.
  return engine.Config().dataDir.string() + "/assets/";
}

std::optional<std::string> GameUtility::BuildFileMd5(const std::string& filename) {
  std::string error;
  std::optional<std::vector<unsigned char>> digest = FileMd5(filename, error);
  if (!digest) {
    log::Warn("BuildFileMd5: " + error);
    return std::nullopt;
  }
  return FormatMD5(*digest);
}

std::string GameUtility::FormatMD5(const std::vector<unsigned char>& data) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  text.reserve(data.size() * 2);
  for (unsigned char byte : data) {
    // High half first, and always two digits: 0x0A becomes "0a". A 16-byte digest therefore gives
    // 32 characters.
    text += kHex[byte >> 4];
    text += kHex[byte & 0xF];
  }
  return text;
}

void GameUtility::PlayGuidance(Engine& engine, const std::string& clipPath) {
  audio::Clip clip = engine.Assets().LoadClip(clipPath);
  // A clip that cannot be loaded is skipped silently. While an earlier prompt is still playing the
  // new one is dropped, not queued.
  if (!clip) return;
  if (ac && engine.Sound().IsPlaying(ac)) return;
  ac = engine.Sound().Play(clip, {.bus = audio::Bus::Voice});
}

void GameUtility::CheckHasConnectedToNetwork(Engine& engine) {
  // The dialog appears only when there is no connection and the reported system version is at
  // least 10.
  if (TovanixIOSUntil::ConnectedToNetwork(engine) || TovanixIOSUntil::IOSSystemVersion(engine) < 10) return;
  PlayGuidance(engine, "Sounds/NetworkSettings");
  Dialog dialog;
  dialog.title = LocalizedString(engine, "NetWorkFailed");
  dialog.buttons = {LocalizedString(engine, "OK1"), LocalizedString(engine, "NetWorkSettings")};
  // The answer arrives after this function has returned, so the callback keeps a pointer to the
  // engine, which must still be alive by then.
  Engine* owner = &engine;
  dialog.done = [owner](int button, const std::string&) {
    // Button 1 is the second entry, the settings one. The check runs first, so if the connection
    // is still missing a new dialog is already up when the settings open.
    if (button == 1) {
      CheckHasConnectedToNetwork(*owner);
      TovanixIOSUntil::OpenAppSetting();
      return;
    }
    if (TovanixIOSUntil::ConnectedToNetwork(*owner)) return;
    // The check that follows asks for the same clip, and PlayGuidance drops it if this one is
    // still sounding.
    PlayGuidance(*owner, "Sounds/NetworkSettings");
    CheckHasConnectedToNetwork(*owner);
  };
  engine.Platform().Show(std::move(dialog));
}

// ---- parent gate

std::string GameUtility::GetParentQuestion(Engine& engine, int& answer) {
  // For n = 7 the text is "100 X 7 =" and answer is set to 700.
  int n = engine.RandomInt(1, 8);
  answer = 100 * n;
  return "100 X " + std::to_string(n) + " =";
}

void GameUtility::SpeakNeedToHelpForParent(Engine& engine) {
  PlayGuidance(engine, "Sounds/NeedToHelp");
}

// ---- lists and texts

std::vector<std::string> GameUtility::CreateQuestionList(const std::string& answer,
                                                         const std::vector<std::string>& question_array,
                                                         int needQuestionCount, std::mt19937& random) {
  // The answer goes in first, so it is present however small the pool or the count. Answer "a"
  // with the pool a, b, b, c and a count of 3 gives a, b and c in random order. A pool with too
  // few distinct entries gives a shorter list and a warning.
  std::vector<std::string> result{answer};
  for (const std::string& entry : RandomSort(question_array, random)) {
    if (int(result.size()) >= needQuestionCount) break;
    if (std::find(result.begin(), result.end(), entry) == result.end()) result.push_back(entry);
  }
  if (int(result.size()) < needQuestionCount)
    log::Warn("CreateQuestionList: only " + std::to_string(result.size()) + " distinct choices for " +
              answer);
  // Shuffled once more, or the answer would always stand first.
  return RandomSort(result, random);
}

namespace {
// Bytes of the UTF-8 sequence that starts with this byte, and the UTF-16 units it takes.
void Measure(unsigned char lead, size_t& bytes, int& units) {
  // Expects the first byte of a sequence. 0xE4 gives 3 bytes and one unit; 0xF0 gives 4 bytes and
  // two units, as a surrogate pair does in UTF-16.
  bytes = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  units = bytes == 4 ? 2 : 1;
}
}  // namespace

std::string GameUtility::LimitStringLength(const std::string& input, int maxLength, const std::string& flag) {
  size_t at = 0;
  int units = 0;
  size_t cut = std::string::npos;
  while (at < input.size()) {
    size_t bytes;
    int width;
    Measure(static_cast<unsigned char>(input[at]), bytes, width);
    // Remembers the start of the first character that does not fit, so a cut never splits a
    // sequence. With a limit of 3, two letters and a four-byte character make 4 units, and the cut
    // falls after the letters.
    if (cut == std::string::npos && units + width > maxLength) cut = at;
    units += width;
    at += bytes;
  }
  if (units <= maxLength) return input;
  // The flag is added on top of the limit: "abcd" with a limit of 3 becomes "abc" plus the flag,
  // while "abc" comes back unchanged.
  return input.substr(0, cut) + flag;
}

void GameUtility::PrintStringArray(const std::vector<std::string>& array) {
  for (const std::string& line : array) log::Info(line);
}

bool SafeResourcePath(const std::string& path) {
  // Accepts relative paths of at most 200 bytes, made of parts with letters, digits, '_', '-' and
  // '.'. "Sounds/a-1.ogg" passes; "/a", "a//b" and "../a" do not.
  if (path.empty() || path.size() > 200 || path.front() == '/') return false;
  size_t start = 0;
  // The <= matters for a closing slash: in "a/" the second round starts at 2, the size, finds an
  // empty part and refuses the path.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    for (char c : part)
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    start = end + 1;
  }
  return true;
}

audio::Voice PlaySceneMusic(Engine& engine, const std::string& clip) {
  if (clip.empty()) return {};
  audio::PlayOptions options;
  options.bus = audio::Bus::Music;
  options.loop = true;
  options.volume = 0.15f;
  // With music switched off the clip is still started, only muted.
  options.muted = !GlobalVariable::CanMusicAction();
  return engine.Sound().Play(engine.Assets().LoadClip(clip), options);
}

bool TakeMapButtonTap(Component& button, const Finger& finger, bool& hasClick, float swipeDistance,
                      const std::string& effectSound) {
  Engine& engine = button.GetEngine();
  // hasClick covers this button and mapOfButtonHasClick all map buttons. Both are set on success
  // and not cleared here, so whoever leaves or reopens the map must reset them.
  if (hasClick || engine.Touch().FingerCount() != 1) return false;
  bool hit = false;
  // Matches by object name, so a collider on another object of the same name counts as a hit too.
  for (Collider* c : engine.Touch().RaycastAll(finger.start))
    if (c->GetObject().Name() == button.GetObject().Name()) hit = true;
  if (!hit) return false;
  // A button drawn over the icon takes the tap for itself.
  if (TouchItem* top = engine.Touch().ItemAt(finger.start); top && &top->GetObject() != &button.GetObject())
    return false;
  log::Trace("swipeDistance:" + std::to_string(swipeDistance));
  // The distance has to be 0 or less; the slightest positive swipe is not a tap.
  if (swipeDistance > 0) {
    log::Trace("not Click");
    return false;
  }
  if (GlobalVariable::mapOfButtonHasClick) return false;
  GlobalVariable::mapOfButtonHasClick = true;
  hasClick = true;
  engine.Sound().Play(engine.Assets().LoadClip(effectSound));
  button.GetObject().SetLocalScale(0.9f);
  return true;
}

bool SendHandler(Object& target, const std::string& method) {
  bool sent = false;
  std::vector<Ref<Component>> components;
  // Works on a copied list of Refs, because a handler may add or destroy components and upset a
  // loop over the live list. Those gone by their turn are skipped.
  for (const auto& c : target.Components()) components.emplace_back(c.get());
  for (const Ref<Component>& ref : components) {
    Component* c = ref.Get();
    if (!c) continue;
    const TypeInfo* info = c->GetEngine().Types().Find(c->TypeName());
    auto found = info ? info->methods.find(method) : decltype(info->methods.end()){};
    // The info test must come first: for an unregistered type, found is an empty iterator that
    // belongs to no map and must not be compared.
    if (!info || found == info->methods.end()) continue;
    // The handler gets an empty argument. The loop goes on after a match, so several components
    // can answer one call, and the result is true if at least one did.
    found->second(*c, "");
    sent = true;
  }
  return sent;
}

}  // namespace wg::core
