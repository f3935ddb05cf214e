#include "core/global_variable.h"

#include <nlohmann/json.hpp>

#include <array>

#include "core/bridges.h"
#include "core/game_manager.h"
#include "core/game_utility.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"

namespace wg::core {

namespace {
template <class E, size_t N>
std::string NameIn(E value, const std::array<const char*, N>& names) {
  size_t i = size_t(value);
  return i < N ? names[i] : "";
}
constexpr std::array<const char*, 3> kVoices{"En", "Ma", "Ca"};
}  // namespace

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
std::string NameOf(GlobalVariable_Flashcard::FC_QNA_Level v) {
  return NameIn(v, std::array{"L1", "L2", "L3"});
}

// ---- GlobalVariable

void GlobalVariable::Reset() {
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
  contentServerRoot = adsServerRoot = parentsZoneWebRoot = "http://localhost/";
  test_network_url = "http://localhost/net.json";
  SharePhoto_SC = "http://localhost/share/share-sc.png";
  SharePhoto_TC = "http://localhost/share/share-tc.png";
  SharePhoto_EN = "http://localhost/share/share-en.png";
}

std::string GlobalVariable::GetOSLanguageSuffix() {
  return osLanguage == OSLanguage::TraditionalChinese ? "-tc" : "-sc";
}

void GlobalVariable::SwitchOSLanguage(Engine& engine) {
  osLanguage = osLanguage == OSLanguage::SimplifiedChinese ? OSLanguage::TraditionalChinese
                                                           : OSLanguage::SimplifiedChinese;
  GameManager::Of(engine).SaveOsLanguage();
}

void GlobalVariable::SettingMusicOnOff(Engine& engine) {
  GameManager store = GameManager::Of(engine);
  canMusic = store.GetMusicOnOff() == 1 ? 0 : 1;
  store.SaveMusicOnOff();
}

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

bool GlobalVariable::GetICP_NO_Link(Engine& engine) {
  storage::Preferences& prefs = engine.Prefs();
  std::optional<std::string> text;
  if (prefs.HasKey(AdsConfig_Content))
    text = prefs.GetString(AdsConfig_Content, "");
  else
    text = engine.Assets().LoadText(AdsConfig_Name);
  try {
    if (!text) throw std::runtime_error("no promotion configuration");
    auto config = nlohmann::ordered_json::parse(*text);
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
  std::string stored = engine.Prefs().GetString("OSLanguage", "");
  if (stored.empty()) {
    std::string host = TovanixIOSUntil::CheckUserOSLanguage();
    log::Trace("ANDROID return osl:" + host);
    osLanguage = host == "zh_CN_#Hans" || host == "zh_CF_#Hans" ? OSLanguage::SimplifiedChinese
                                                                : OSLanguage::TraditionalChinese;
    if (GlobalVariable_Android::IsHuawei()) osLanguage = OSLanguage::SimplifiedChinese;
    return;
  }
  osLanguage = stored == "SimplifiedChinese" ? OSLanguage::SimplifiedChinese : OSLanguage::TraditionalChinese;
}

std::string GlobalVariable::GetDeviceOSLanguage(Engine& engine) {
  std::string locale = TovanixUntil::CheckUserOSLanguage(engine);
  log::Trace("ANDROID return osl:" + locale);
  // Exact comparisons: "zh_CN_#Hans" is not "zh_CN".
  if (locale == "zh_CN" || locale == "zh_CF_#Hans") return "sc";
  if (GlobalVariable_Android::IsHuawei()) return "sc";
  if (locale == "zh_TW") return "tc";
  return "en";
}

std::string GlobalVariable::GetDeviceOSLanguageSuffix(Engine& engine) {
  if (GlobalVariable_Android::IsHuawei()) return "-sc";
  return "-" + GetDeviceOSLanguage(engine);
}

std::string GlobalVariable::GetSharePhotoLink(Engine& engine) {
  std::string language = GetDeviceOSLanguage(engine);
  if (language == "sc") return SharePhoto_SC;
  if (language == "tc") return SharePhoto_TC;
  return SharePhoto_EN;
}

bool GlobalVariable::CheckTimeUpForEyeMode(Engine& engine, const std::string& prevScene, bool needFadeIn) {
  if (!timeLimitMode) return false;
  TimeLimitCheck* monitor = nullptr;
  if (Scene* scene = engine.Current())
    scene->ForEach([&](Object& o) {
      for (const auto& c : o.Components())
        if (auto* check = dynamic_cast<TimeLimitCheck*>(c.get()); check && !monitor && c->Enabled())
          monitor = check;
    });
  // A scene without a monitor cannot tell the time: the game opens.
  if (!monitor || !monitor->CheckTimeUp()) return false;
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
}

// ---- GlobalVariable_Flashcard

void GlobalVariable_Flashcard::Reset() {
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
  fc_QNA_GameScenes.clear();
}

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

std::string GlobalVariable_Flashcard::BundleUrl(const std::string& bundle) {
  return GlobalVariable::GetWebAddr() + versionFolder + "/" + bundle;
}
std::string GlobalVariable_Flashcard::ZipUrl(const std::string& zipName) {
  return GlobalVariable::GetWebAddr() + versionFolder + "/" + zipName + ".zip";
}

}  // namespace wg::core
