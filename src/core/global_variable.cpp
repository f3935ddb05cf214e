/*
 * Holds the app's shared static state and the steps that carry a child from one scene to the next.
 * A scene writes these statics and then asks GameUtility for a scene change, so the values must be
 * in place before that call. Settings that outlast the process go through GameManager or the
 * engine's preferences; the Reset methods touch memory alone. The quiz part picks a level's game
 * list, advances an index through it, and records progress under a key built from level, script
 * and card. That record is an int array stored as Base64 text, which is why the encoder and
 * decoder sit beside it.
 */
#include "core/global_variable.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstring>

#include "core/bridges.h"
#include "core/game_manager.h"
#include "core/game_utility.h"
#include "engine/assets/resources.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"

namespace wg::core {

namespace {
// Looks a name up by the enum's numeric value, so every array handed in must list its names in
// declaration order. A value beyond the array, including a negative one that wraps to a huge
// size_t, gives an empty string.
template <class E, size_t N>
std::string NameIn(E value, const std::array<const char*, N>& names) {
  size_t i = size_t(value);
  return i < N ? names[i] : "";
}
// Shared by the five voice enums, which all declare En, Ma, Ca in that order. An enum that gains
// or reorders a member needs an array of its own.
constexpr std::array<const char*, 3> kVoices{"En", "Ma", "Ca"};
}  // namespace

// These spellings are data, not just labels: they form part of the quiz progress key, and
// CheckUserOSLanguage compares the stored script with "SimplifiedChinese". Changing one orphans
// what devices already hold.
std::string NameOf(GlobalVariable::OSLanguage v) {
  return NameIn(v, std::array{"SimplifiedChinese", "TraditionalChinese"});
}
std::string NameOf(GlobalVariable::SoundMode v) {
  return NameIn(v, std::array{"Ma_En", "Ca_En"});
}
std::string NameOf(GlobalVariable::FirstSound v) {
  return NameIn(v, kVoices);
}
std::string NameOf(GlobalVariable::FirstSound_LearnEnglish v) {
  return NameIn(v, kVoices);
}
std::string NameOf(GlobalVariable::FirstSound_Habits v) {
  return NameIn(v, kVoices);
}
std::string NameOf(GlobalVariable::FirstSound_Zoo v) {
  return NameIn(v, kVoices);
}
std::string NameOf(GlobalVariable::FirstSound_LearnMath v) {
  return NameIn(v, kVoices);
}
std::string NameOf(GlobalVariable::ReadLanguageMode v) {
  return NameIn(v, std::array{"en", "cn", "ca"});
}
// Must stay parallel to the AppChannel enum and to the list in AppChannelName, which repeats the
// same names.
std::string NameOf(GlobalVariable_Android::AppChannel v) {
  return NameIn(v, std::array{"AppStore", "Mall360", "XiaoMi", "Baidu", "QQ", "GooglePlay", "Amazon",
                              "lenovo", "uc", "flyme", "mm", "xiaomistore", "play", "Huawei"});
}
std::string NameOf(GlobalVariable_Flashcard::FC_CardInMode v) {
  return NameIn(v, std::array{"Swipe", "Button"});
}
std::string NameOf(GlobalVariable_Flashcard::FC_CardPinyinShow v) {
  return NameIn(v, std::array{"On", "Off"});
}
// The level name is part of the quiz progress key, so renaming one hides the progress saved under
// it.
std::string NameOf(GlobalVariable_Flashcard::FC_QNA_Level v) {
  return NameIn(v, std::array{"L1", "L2", "L3"});
}

// ---- GlobalVariable

void GlobalVariable::Reset() {
  // These defaults repeat the initialisers in the header; a field added or changed there needs the
  // same change here, or a reset process differs from a fresh one. Stored preferences stay as they
  // are.
  mapOfButtonHasClick = false;
  current_cardId = 26;
  current_learnEnglish_id = 1;
  current_learnEnglish_countId = -1;
  needCleanNetCache = true;
  canMusic = canSound = canSpeaker = 1;
  rVersion = "14";
  swipe = false;
  canCardMove = false;
  setting_FromPage = Setting_FromPage::Flashcard;
  fc_QNA_Test_FromPage = Flashcard_QNA_Test_FromPage::FC_Category;
  AppleAppId.clear();
  timeLimitMode = false;
  timeLimitModeKey = "OpenTimeLimitMode";
  timeLimitSettingValue = "TimeLimitSettingValue";
  timeLimitSettingDefaultValue = "15";
  restTimeSettingValue = "RestTimeSettingValue";
  restTimeSettingDefaultValue = "5";
  timeLimit_ReadyGoToScene = "Home";
  AdsConfig_Name = "hw_alst_v1";
  AdsConfig_Content = "AdsConfig_Content";
  AdsConfig_Ver = "AdsConfig_Ver";
  AdsConfig_Refresh = "AdsConfig_Refresh";
  ParentZoneClickedNavName = "MyAccount";
  accountInfo_save_AccessToken_flag = "userAccount_AccessToken";
  accountInfo_save_AccessTokenId_flag = "userAccount_AccessTokenId";
  accountInfo_save_DisplayName_flag = "userAccount_DisplayName";
  accountInfo_save_UnionId_flag = "userAccount_UnionId";
  accountInfo_save_Email_flag = "userAccount_Email";
  accountInfo_randomGuid_flag = "userAccount_RandomGuid";
  accountInfo_firstRegister_flag = "userAccount_FirstRegister";
  ParentZone_dataConfig_flag = "Data_ParentZoneV1_Config";
  prex_SaveLearnMath1_flag = "L_LearnMath1_Process";
  carMoveLearnMath1_flag = "carMoveLearnMath1_flag";
  LevelUpFinish_flag = "L_LearnMath1_LevelUpFinish";
  current_LearnMath1_Level = 1;
  max_LearnMath1_Level = 13;
  osLanguage = OSLanguage::SimplifiedChinese;
  soundMode = SoundMode::Ma_En;
  firstSound = FirstSound::Ma;
  firstSound_learnEnglish = FirstSound_LearnEnglish::En;
  firstSound_Habits = FirstSound_Habits::Ma;
  firstSound_Zoo = FirstSound_Zoo::Ma;
  firstSound_LearnMath = FirstSound_LearnMath::Ma;
  readLanguageMode = ReadLanguageMode::cn;
  moreApps_FromPage = MoreApps_FromPage::Home;
  fd_CategoryPageNo = FlashcardCategoryPageNo::p1;
  soundPathFolder.clear();
  // The server roots fall back to their defaults too, so options given at start have to be applied
  // again after a reset.
  contentServerRoot = adsServerRoot = parentsZoneWebRoot = "http://localhost/";
  accountServerRoot.clear();
  test_network_url = "http://localhost/net.json";
  SharePhoto_SC = "http://localhost/share/share-sc.png";
  SharePhoto_TC = "http://localhost/share/share-tc.png";
  SharePhoto_EN = "http://localhost/share/share-en.png";
}

std::string GlobalVariable::GetOSLanguageSuffix() {
  return osLanguage == OSLanguage::TraditionalChinese ? "-tc" : "-sc";
}

// The field changes before the save because SaveOsLanguage is passed no value.
void GlobalVariable::SwitchOSLanguage(Engine& engine) {
  osLanguage = osLanguage == OSLanguage::SimplifiedChinese ? OSLanguage::TraditionalChinese
                                                           : OSLanguage::SimplifiedChinese;
  GameManager::Of(engine).SaveOsLanguage();
}

// Toggles from the stored setting, not from canMusic, so a field that has drifted from storage is
// brought back in line. A stored 1 becomes 0; anything else becomes 1. The field is set before the
// save, which is passed no value.
void GlobalVariable::SettingMusicOnOff(Engine& engine) {
  GameManager store = GameManager::Of(engine);
  canMusic = store.GetMusicOnOff() == 1 ? 0 : 1;
  store.SaveMusicOnOff();
}

// Same toggle as for music: the stored value decides, and the field is updated before it is saved.
void GlobalVariable::SettingSoundOnOffToSaveDisk(Engine& engine) {
  GameManager store = GameManager::Of(engine);
  canSound = store.GetSoundOnOff() == 1 ? 0 : 1;
  store.SaveSoundOnOff();
}

void GlobalVariable::SaveSoundOnOff(Engine& engine) {
  GameManager::Of(engine).SaveSoundOnOff();
}
int GlobalVariable::GetSoundOnOff(Engine& engine) {
  return GameManager::Of(engine).GetSoundOnOff();
}

std::string GlobalVariable::GetGoodSoundPath(Engine& engine) {
  return "Sounds/Common/good" + std::to_string(engine.RandomInt(1, 9));
}
std::string GlobalVariable::GetGoodClothingSoundPath(Engine& engine) {
  return "Sounds/Common/clothing" + std::to_string(engine.RandomInt(1, 5));
}

// Loads a replacement for each clip by name, keeping order and count, so callers may go on
// indexing the result like the original list. With soundPathFolder "F", a clip named "a" comes
// from "F/CA/a"; the folder must therefore be set beforehand. In the Cantonese case
// readLanguageMode changes as well; otherwise it is left as it was.
std::vector<audio::Clip> GlobalVariable::SwitchVoiceSettingForCA(Engine& engine,
                                                                 std::vector<audio::Clip> origin_voiceAudio) {
  if (GameManager::Of(engine).GetReadLanguage() != "ca") return origin_voiceAudio;
  readLanguageMode = ReadLanguageMode::ca;
  std::vector<audio::Clip> cantonese;
  cantonese.reserve(origin_voiceAudio.size());
  for (const audio::Clip& clip : origin_voiceAudio)
    cantonese.push_back(engine.Assets().LoadClip(soundPathFolder + "/CA/" + clip.Name()));
  return cantonese;
}

// Configuration saved in the preferences wins over the one shipped as a resource, even when the
// saved text is empty. The answer is false for the string "0" alone: missing text, a missing "dev"
// or "ic", or a value that is not a string all throw and end in the catch, which answers true.
bool GlobalVariable::GetICP_NO_Link(Engine& engine) {
  storage::Preferences& prefs = engine.Prefs();
  std::optional<std::string> text;
  if (prefs.HasKey(AdsConfig_Content))
    text = prefs.GetString(AdsConfig_Content, "");
  else
    text = engine.Assets().LoadText(AdsConfig_Name);
  try {
    // Thrown so that a missing resource takes the same path as damaged JSON.
    if (!text) throw std::runtime_error("no promotion configuration");
    nlohmann::ordered_json config = ParseJson(*text);
    return config.at("dev").at("ic").get<std::string>() != "0";
  } catch (const std::exception&) {
    log::Warn("GetIntFromConfig has error from key : ic_n");
    return true;
  }
}

bool GlobalVariable::CheckIsIphone5(Engine& engine) {
  glm::vec2 size = engine.WindowSize();
  bool small = (size.x == 960 && size.y == 640) || (size.x == 480 && size.y == 320);
  return !small;
}

std::string GlobalVariable::GetNormalBannerType() {
  log::Trace("NormalBanner:");
  return "admob";
}

// ---- device language and the time-limit gate

void GlobalVariable::CheckUserOSLanguage(Engine& engine) {
  // A stored choice outranks the device. Without one, the script is derived from the host's locale
  // and kept in memory only, so it is derived afresh on the next call.
  std::string stored = engine.Prefs().GetString("OSLanguage", "");
  if (stored.empty()) {
    std::string host = TovanixIOSUntil::CheckUserOSLanguage();
    log::Trace("ANDROID return osl:" + host);
    osLanguage = host == "zh_CN_#Hans" || host == "zh_CF_#Hans" ? OSLanguage::SimplifiedChinese
                                                                : OSLanguage::TraditionalChinese;
    // The store channel overrides the locale, but not a script already stored, since this branch
    // runs only when nothing is stored.
    if (GlobalVariable_Android::IsHuawei()) osLanguage = OSLanguage::SimplifiedChinese;
    return;
  }
  // Any stored text other than the exact name "SimplifiedChinese" selects the traditional script.
  osLanguage = stored == "SimplifiedChinese" ? OSLanguage::SimplifiedChinese : OSLanguage::TraditionalChinese;
}

std::string GlobalVariable::GetDeviceOSLanguage(Engine& engine) {
  std::string locale = TovanixUntil::CheckUserOSLanguage(engine);
  log::Trace("ANDROID return osl:" + locale);
  // Exact comparisons: "zh_CN_#Hans" is not "zh_CN".
  if (locale == "zh_CN" || locale == "zh_CF_#Hans") return "sc";
  // Stands before the "zh_TW" test on purpose of order: in this channel a "zh_TW" device gets
  // "sc", not "tc".
  if (GlobalVariable_Android::IsHuawei()) return "sc";
  if (locale == "zh_TW") return "tc";
  return "en";
}

std::string GlobalVariable::GetDeviceOSLanguageSuffix(Engine& engine) {
  // Gives the same suffix the general path would for this channel, without asking for the locale.
  if (GlobalVariable_Android::IsHuawei()) return "-sc";
  return "-" + GetDeviceOSLanguage(engine);
}

// Follows the device's dialog language rather than osLanguage, so switching the card script does
// not change the picture.
std::string GlobalVariable::GetSharePhotoLink(Engine& engine) {
  std::string language = GetDeviceOSLanguage(engine);
  if (language == "sc") return SharePhoto_SC;
  if (language == "tc") return SharePhoto_TC;
  return SharePhoto_EN;
}

// On true the scene change has already been requested, so the caller must not start its own. On
// false nothing has changed and the caller carries on.
bool GlobalVariable::CheckTimeUpForEyeMode(Engine& engine, const std::string& prevScene, bool needFadeIn) {
  if (!timeLimitMode) return false;
  TimeLimitCheck* monitor = nullptr;
  // The monitor is found by casting each component to the TimeLimitCheck interface, so this code
  // needs no knowledge of the class behind it. The first enabled one met in the walk is used;
  // disabled ones are skipped.
  if (Scene* scene = engine.Current())
    scene->ForEach([&](Object& o) {
      for (const auto& c : o.Components())
        if (auto* check = dynamic_cast<TimeLimitCheck*>(c.get()); check && !monitor && c->Enabled())
          monitor = check;
    });
  // A scene without a monitor cannot tell the time: the game opens.
  if (!monitor || !monitor->CheckTimeUp()) return false;
  // Remembered before the change, so the break scene can find where to return.
  timeLimit_ReadyGoToScene = prevScene;
  GameUtility::GoToSceneName_NotAddSuffix(engine, "TimeLimitTakeABreak", needFadeIn);
  return true;
}

// ---- GlobalVariable_Android

void GlobalVariable_Android::Reset() {
  appChannel = AppChannel::Huawei;
  iAppVersion = 4;
  saveNewAppVersion_flag = "AndroidNewVersion";
  skipUpdateVersion = false;
  DevUniqueIDKey = "devUUID";
  policyType = PolicyType::Privacy;
  viewPolicyFromPage = ViewPolicyFromPage::FisrtStart;
  viewPolicyFromScene.clear();
}

// ---- GlobalVariable_Flashcard

void GlobalVariable_Flashcard::Reset() {
  // Restores all eight hand-over fields in one call, with the same previous and next scenes as the
  // header's initialisers.
  Setting_NetLoadingData("", "", "Flashcard_Map", "Card_Net", "", "", "", "");
  NetLoading_iVersion = 1;
  versionFolder = "V2";
  versionSoundsFolder = "V2";
  AB_Zip_Scenes_data = "AB_Zip_Scenes_data";
  Zoo_scenes_data = "ZooScenes";
  LearnMath1_scenes_data = "LearnMath1Scenes";
  dataFile_PinYin = "FlashCards_PinYin";
  LearnEnglish_HomePageOffetX = 0;
  Zoo_puzzle1_type = "Farm";
  Zoo_puzzle2_animal = "Bear";
  finishPuzzle1 = false;
  fc_CardInMode = FC_CardInMode::Button;
  fc_CardPinyinShow = FC_CardPinyinShow::On;
  fc_QNA_Level = FC_QNA_Level::L1;
  fc_QNA_CurrentGameIdx = 0;
  fc_QNA_MatchGame_RoundCount = 6;
  fc_QNA_Basket_RoundCount = 10;
  fc_QNA_Spaceship_RoundCount = 10;
  fc_QNA_GameOpenKey = "V2_QNA_GameOpen";
  // May stay empty until a quiz starts: the methods that move between games refill it through
  // SetCurrent_QNA_GameScenes first.
  fc_QNA_GameScenes.clear();
  // Zero matches no real scene, so the next advance is accepted even from the scene that made the
  // last one.
  qnaAdvancedIn_ = 0;
}

// Writes every hand-over field at once, so nothing from an earlier download lingers; pass "" for
// what does not apply. All eight parameters are strings, so the compiler will not notice two that
// are swapped.
void GlobalVariable_Flashcard::Setting_NetLoadingData(std::string crc, std::string downloadDataUrl,
                                                      std::string prevScene, std::string nextScene,
                                                      std::string zipName, std::string downloadZipUrl,
                                                      std::string zip_crc, std::string bundleNames) {
  NetLoading_Crc = std::move(crc);
  NetLoading_DownloadDataUrl = std::move(downloadDataUrl);
  NetLoading_PrevScene = std::move(prevScene);
  NetLoading_NextScene = std::move(nextScene);
  NetLoading_ZipName = std::move(zipName);
  NetLoading_DownloadZipUrl = std::move(downloadZipUrl);
  NetLoading_ZipCrc = std::move(zip_crc);
  NetLoading_Bundles = std::move(bundleNames);
}

// The bundle name is appended as it stands, whereas ZipUrl adds ".zip" itself. With the default
// folder the path after the content root is "AND/V2/" and the name.
std::string GlobalVariable_Flashcard::BundleUrl(const std::string& bundle) {
  return GlobalVariable::GetWebAddr() + versionFolder + "/" + bundle;
}
std::string GlobalVariable_Flashcard::ZipUrl(const std::string& zipName) {
  return GlobalVariable::GetWebAddr() + versionFolder + "/" + zipName + ".zip";
}

// ---- quiz levels

namespace {
using Json = nlohmann::ordered_json;
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into 24 bits and emits four characters of six bits each. A last group of one
// byte ends in "==", one of two bytes in "=".
std::string ToBase64(const std::string& bytes) {
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
    if (i + 1 < bytes.size()) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    if (i + 2 < bytes.size()) n |= uint8_t(bytes[i + 2]);
    out += kBase64[(n >> 18) & 63];
    out += kBase64[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kBase64[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kBase64[n & 63] : '=';
  }
  return out;
}

// Strict decoder: the length must be a multiple of four, and "=" may fill only the last one or two
// places of the final group. Empty text succeeds with no bytes. On failure, bytes can still hold
// groups decoded earlier, so check the result before using them.
bool FromBase64(const std::string& text, std::string& bytes) {
  bytes.clear();
  if (text.size() % 4 != 0) return false;
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t n = 0;
    int pad = 0;
    for (size_t k = 0; k < 4; ++k) {
      char c = text[i + k];
      // strchr also matches the terminating zero of the alphabet, hence the separate test for c ==
      // 0 below. The pad test rejects a letter that follows "=".
      const char* at = c == '=' ? nullptr : std::strchr(kBase64, c);
      if (c == '=') {
        if (i + 4 != text.size() || k < 2) return false;
        ++pad;
      } else if (!at || c == 0 || pad > 0) {
        return false;
      }
      // Padding shifts in six zero bits, so the real bytes keep their places in the 24-bit group.
      n = (n << 6) | (at ? uint32_t(at - kBase64) : 0);
    }
    bytes += char((n >> 16) & 255);
    if (pad < 2) bytes += char((n >> 8) & 255);
    if (pad < 1) bytes += char(n & 255);
  }
  return true;
}

// Ids are never reused, so the first root's id tells one scene load from the next.
uint64_t SceneStamp(Engine& engine) {
  // Zero stands for no scene or a scene without roots; callers must treat it as unknown, not as an
  // identity.
  Scene* scene = engine.Current();
  return scene && !scene->Roots().empty() ? scene->Roots().front()->GetId() : 0;
}
}  // namespace

// Example: {1} becomes the bytes 01 01 00 00 00 and then "AQEAAAA=". An empty array still carries
// its kind byte and gives "AQ==", which keeps it distinct from an absent preference. Going through
// uint32_t lets negative values survive the round trip.
std::string EncodeIntArray(const std::vector<int>& values) {
  std::string bytes(1, char(1));
  for (int v : values) {
    auto u = uint32_t(v);
    for (int b = 0; b < 4; ++b) bytes += char((u >> (8 * b)) & 255);
  }
  return ToBase64(bytes);
}

// Empty output has two meanings, so look at ok: "AQ==" is a valid empty array, while bad Base64, a
// wrong kind byte or a partial element sets ok to false.
std::vector<int> DecodeIntArray(const std::string& text, bool& ok) {
  std::string bytes;
  ok = FromBase64(text, bytes) && !bytes.empty() && bytes[0] == 1 && (bytes.size() - 1) % 4 == 0;
  std::vector<int> out;
  if (!ok) return out;
  // Starts at 1 to step over the kind byte.
  for (size_t i = 1; i + 4 <= bytes.size(); i += 4) {
    uint32_t u = 0;
    for (int b = 0; b < 4; ++b) u |= uint32_t(uint8_t(bytes[i + size_t(b)])) << (8 * b);
    out.push_back(int32_t(u));
  }
  return out;
}

// Copies the list, so fc_QNA_Level and current_cardId must be set before the call and a later
// change to either needs another one. On L3, card 16 ends with a second QNA_MatchGame where other
// cards have QNA_Spaceship.
void GlobalVariable_Flashcard::SetCurrent_QNA_GameScenes() {
  switch (fc_QNA_Level) {
    case FC_QNA_Level::L1:
      fc_QNA_GameScenes = fc_QNA_GameScenes1;
      break;
    case FC_QNA_Level::L2:
      fc_QNA_GameScenes = fc_QNA_GameScenes2;
      break;
    case FC_QNA_Level::L3:
      fc_QNA_GameScenes =
          GlobalVariable::current_cardId == 16 ? fc_QNA_GameScenes3ForC16 : fc_QNA_GameScenes3;
      break;
  }
}

// With the defaults this gives "V2_QNA_GameOpen_L1_SimplifiedChinese_26". Reads and writes both
// use the current level, script and card, so changing any of them between a read and a write moves
// to another record.
std::string GlobalVariable_Flashcard::fc_QNA_gameOpenKey() {
  return fc_QNA_GameOpenKey + "_" + NameOf(fc_QNA_Level) + "_" + NameOf(GlobalVariable::osLanguage) + "_" +
         std::to_string(GlobalVariable::current_cardId);
}

std::vector<int> GlobalVariable_Flashcard::Get_QNA_GameOpen(Engine& engine) {
  std::string key = fc_QNA_gameOpenKey();
  std::string text = engine.Prefs().GetString(key, "");
  if (text.empty()) return {};
  bool ok = false;
  std::vector<int> open = DecodeIntArray(text, ok);
  // A damaged record is logged and left in storage; the caller sees it as no progress.
  if (!ok) log::Error("damaged game-open array under " + key);
  return open;
}

void GlobalVariable_Flashcard::Set_QNA_GameOpen(Engine& engine, const std::vector<int>& open) {
  engine.Prefs().SetString(fc_QNA_gameOpenKey(), EncodeIntArray(open));
}

// Length alone measures progress. On L1 a stored {1,1} gives way to {1,1,1}, but a finished
// {1,1,1,2} stays, even when the new array has the same length and other contents. A damaged
// record reads as empty, so any non-empty array replaces it.
void GlobalVariable_Flashcard::Raise_QNA_GameOpen(Engine& engine, const std::vector<int>& open) {
  if (Get_QNA_GameOpen(engine).size() < open.size()) Set_QNA_GameOpen(engine, open);
}

void GlobalVariable_Flashcard::fc_QNA_Open(Engine& engine, bool isUseTk2d, const std::string& prevScene,
                                           const std::string& nextScene) {
  std::string scene = nextScene;
  if (!isUseTk2d) {
    // A missing table acts as an empty one, and a missing entry yields "" for the bundle or its
    // crc.
    Json table = engine.Assets().LoadJson("FlashcardsCategory").value_or(Json::object());
    std::string id = std::to_string(GlobalVariable::current_cardId);
    std::string bundle = table.value("bundle_card" + id, "");
    std::string crc = table.value("crc_card" + id, "");
    // The hand-over must be filled before "NetLoading" is requested, and the real destination
    // travels in it as nextScene. prevScene is used on this path alone.
    Setting_NetLoadingData(crc, BundleUrl(bundle), prevScene, nextScene, "", "", "", "");
    scene = "NetLoading";
  }
  GameUtility::GoToSceneName_NotAddSuffix(engine, scene, true);
}

void GlobalVariable_Flashcard::fc_QNA_GoToNextScene(Engine& engine, bool isUseTk2d) {
  uint64_t stamp = SceneStamp(engine);
  // A stamp of 0 identifies no scene, so the guard does not apply then.
  if (stamp != 0 && stamp == qnaAdvancedIn_) return;  // this game has handed over already
  // Recorded before the range check, so falling back to the report also counts as this scene's one
  // advance.
  qnaAdvancedIn_ = stamp;
  // Rebuilt before the index is checked, so the bounds are those of the current level and card.
  SetCurrent_QNA_GameScenes();
  int i = fc_QNA_CurrentGameIdx;
  int count = int(fc_QNA_GameScenes.size());
  if (i < 0 || i >= count) {
    log::Warn("quiz game index " + std::to_string(i) + " is outside the level; opening the report");
    GameUtility::GoToSceneName_NotAddSuffix(engine, "QNA_Report", true);
    return;
  }
  std::string finished = fc_QNA_GameScenes[size_t(i)];
  // Moves on even after the last game, leaving the index equal to count; an advance from a later
  // scene then opens the report through the range check above.
  fc_QNA_CurrentGameIdx = i + 1;
  std::string next;
  if (i + 1 == count) {
    // One 1 for each game and a closing 2: L1 with three games stores {1,1,1,2}. It is written
    // without comparing lengths, since it is the complete record.
    std::vector<int> done(size_t(count), 1);
    done.push_back(2);
    Set_QNA_GameOpen(engine, done);
    next = "QNA_Report";
  } else {
    next = fc_QNA_GameScenes[size_t(i) + 1];
  }
  fc_QNA_Open(engine, isUseTk2d, finished, next);
}

// Jumps straight to a chosen game with the map as the scene to return to. An index outside the
// level is ignored and leaves the current index alone. Stored progress is not consulted here, so
// whether a game is open is for the caller to decide.
void GlobalVariable_Flashcard::fc_QNA_GoToScene(Engine& engine, bool isUseTk2d, int gameIdx) {
  SetCurrent_QNA_GameScenes();
  if (gameIdx < 0 || gameIdx >= int(fc_QNA_GameScenes.size())) {
    log::Trace("no game " + std::to_string(gameIdx) + " in this level");
    return;
  }
  fc_QNA_CurrentGameIdx = gameIdx;
  fc_QNA_Open(engine, isUseTk2d, "QNA_Map", fc_QNA_GameScenes[size_t(gameIdx)]);
}

void GlobalVariable_Flashcard::fc_QNA_GoToReport(Engine& engine, bool isUseTk2d) {
  fc_QNA_Open(engine, isUseTk2d, "QNA_Map", "QNA_Report");
}

std::string GlobalVariable_Android::AppChannelName() {
  static const char* const names[] = {"AppStore",   "Mall360",     "XiaoMi", "Baidu", "QQ",
                                      "GooglePlay", "Amazon",      "lenovo", "uc",    "flyme",
                                      "mm",         "xiaomistore", "play",   "Huawei"};
  size_t index = size_t(appChannel);
  // Out-of-range values fall back to "Huawei", the default channel, where NameOf would return an
  // empty string.
  return index < std::size(names) ? names[index] : "Huawei";
}

}  // namespace wg::core
