#pragma once
// The app's process-wide state: chosen script and voices, sound switches, the markers scenes leave for the
// next scene, shared key names and the server bases. Scenes set these just before a scene change and read
// them when the next one starts; GameManager persists the ones that outlive the process. Reset() restores the
// defaults.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace wg {
class Engine;
}

namespace wg::core {

// What the play-time monitor offers the gate; the parents' family implements it on its monitor component.
class TimeLimitCheck {
 public:
  virtual bool CheckTimeUp() = 0;

 protected:
  ~TimeLimitCheck() = default;
};

class GlobalVariable {
 public:
  enum class OSLanguage { SimplifiedChinese, TraditionalChinese };
  enum class SoundMode { Ma_En, Ca_En };
  enum class FirstSound { En, Ma, Ca };
  enum class FirstSound_LearnEnglish { En, Ma, Ca };
  enum class FirstSound_Habits { En, Ma, Ca };
  enum class FirstSound_Zoo { En, Ma, Ca };
  enum class FirstSound_LearnMath { En, Ma, Ca };
  enum class ReadLanguageMode { en, cn, ca };
  enum class MoreApps_FromPage { Home, ParentZone };
  enum class Setting_FromPage { Flashcard, ParentZone };
  enum class FlashcardCategoryPageNo { p1, p2, p3, p4, p5 };
  enum class Flashcard_QNA_Test_FromPage { FC_Category, FC_Card, FC_CardNet };

  inline static bool mapOfButtonHasClick = false;
  inline static int current_cardId = 26;
  inline static int current_learnEnglish_id = 1;
  inline static int current_learnEnglish_countId = -1;
  inline static bool needCleanNetCache = true;
  inline static int canMusic = 1, canSound = 1, canSpeaker = 1;
  inline static std::string rVersion = "14";
  inline static bool swipe = false;
  inline static bool canCardMove = false;
  inline static Setting_FromPage setting_FromPage = Setting_FromPage::Flashcard;
  inline static Flashcard_QNA_Test_FromPage fc_QNA_Test_FromPage = Flashcard_QNA_Test_FromPage::FC_Category;
  inline static std::string AppleAppId;
  inline static bool timeLimitMode = false;
  inline static std::string timeLimitModeKey = "OpenTimeLimitMode";
  inline static std::string timeLimitSettingValue = "TimeLimitSettingValue";
  inline static std::string timeLimitSettingDefaultValue = "15";
  inline static std::string restTimeSettingValue = "RestTimeSettingValue";
  inline static std::string restTimeSettingDefaultValue = "5";
  inline static std::string timeLimit_ReadyGoToScene = "Home";
  inline static std::string AdsConfig_Name = "hw_alst_v1";
  inline static std::string AdsConfig_Content = "AdsConfig_Content";
  inline static std::string AdsConfig_Ver = "AdsConfig_Ver";
  inline static std::string AdsConfig_Refresh = "AdsConfig_Refresh";
  inline static std::string ParentZoneClickedNavName = "MyAccount";
  inline static std::string accountInfo_save_AccessToken_flag = "userAccount_AccessToken";
  inline static std::string accountInfo_save_AccessTokenId_flag = "userAccount_AccessTokenId";
  inline static std::string accountInfo_save_DisplayName_flag = "userAccount_DisplayName";
  inline static std::string accountInfo_save_UnionId_flag = "userAccount_UnionId";
  inline static std::string accountInfo_save_Email_flag = "userAccount_Email";
  inline static std::string accountInfo_randomGuid_flag = "userAccount_RandomGuid";
  inline static std::string accountInfo_firstRegister_flag = "userAccount_FirstRegister";
  inline static std::string ParentZone_dataConfig_flag = "Data_ParentZoneV1_Config";
  inline static std::string prex_SaveLearnMath1_flag = "L_LearnMath1_Process";
  inline static std::string carMoveLearnMath1_flag = "carMoveLearnMath1_flag";
  inline static std::string LevelUpFinish_flag = "L_LearnMath1_LevelUpFinish";
  inline static int current_LearnMath1_Level = 1;
  inline static int max_LearnMath1_Level = 13;
  inline static OSLanguage osLanguage = OSLanguage::SimplifiedChinese;
  inline static SoundMode soundMode = SoundMode::Ma_En;
  inline static FirstSound firstSound = FirstSound::Ma;
  inline static FirstSound_LearnEnglish firstSound_learnEnglish = FirstSound_LearnEnglish::En;
  inline static FirstSound_Habits firstSound_Habits = FirstSound_Habits::Ma;
  inline static FirstSound_Zoo firstSound_Zoo = FirstSound_Zoo::Ma;
  inline static FirstSound_LearnMath firstSound_LearnMath = FirstSound_LearnMath::Ma;
  inline static ReadLanguageMode readLanguageMode = ReadLanguageMode::cn;
  inline static MoreApps_FromPage moreApps_FromPage = MoreApps_FromPage::Home;
  inline static FlashcardCategoryPageNo fd_CategoryPageNo = FlashcardCategoryPageNo::p1;
  inline static std::string soundPathFolder;

  // Server roots are deployment settings: the app puts its options here at start. Each ends in "/".
  inline static std::string contentServerRoot = "http://localhost/";
  inline static std::string adsServerRoot = "http://localhost/";
  inline static std::string parentsZoneWebRoot = "http://localhost/";
  // The member-account service when given at start (https, no trailing "/"); empty: the zone's configuration.
  inline static std::string accountServerRoot;
  inline static std::string test_network_url = "http://localhost/net.json";
  inline static std::string SharePhoto_SC = "http://localhost/share/share-sc.png";
  inline static std::string SharePhoto_TC = "http://localhost/share/share-tc.png";
  inline static std::string SharePhoto_EN = "http://localhost/share/share-en.png";

  static void Reset();

  static std::string GetWebAddr() { return contentServerRoot + "AND/"; }
  static std::string GetWebAddr_Ads() { return adsServerRoot; }
  static std::string GetParentsZoneWebLink() { return parentsZoneWebRoot; }

  // Script of cards and pictures: "-tc" or "-sc".
  static std::string GetOSLanguageSuffix();
  static void SwitchOSLanguage(Engine& engine);

  static bool CanMusicAction() { return canMusic == 1; }
  static bool CanSoundAction() { return canSound == 1; }
  static bool CanSpeakerAction() { return canSpeaker == 1; }
  // Toggle from the stored value and store the result.
  static void SettingMusicOnOff(Engine& engine);
  static void SettingSoundOnOffToSaveDisk(Engine& engine);
  static void SaveSoundOnOff(Engine& engine);
  static int GetSoundOnOff(Engine& engine);

  static std::string GetGoodSoundPath(Engine& engine);
  static std::string GetGoodClothingSoundPath(Engine& engine);
  // The Cantonese recordings of the clips when the reading voice is Cantonese, else the clips as given.
  static std::vector<audio::Clip> SwitchVoiceSettingForCA(Engine& engine,
                                                          std::vector<audio::Clip> origin_voiceAudio);
  // Whether the parent zone shows the web-filing link; false only when the promotion configuration says "0".
  static bool GetICP_NO_Link(Engine& engine);

  static bool CheckIsIphone5(Engine& engine);
  static std::string GetNormalBannerType();
  static std::string GetInterstitialAdTypeForSC() { return "admob"; }
  static std::string GetInterstitialAdTypeForEN() { return "admob"; }
  static bool GetInterstitialOpen() { return true; }
  static bool GetNormalAdOpen() { return true; }
  static bool GetOpenWeChatFlag() { return false; }

  // Device language: the script of cards at start, and the language of the app's own dialogs.
  static void CheckUserOSLanguage(Engine& engine);
  static std::string GetDeviceOSLanguage(Engine& engine);  // "sc", "tc" or "en"
  static std::string GetDeviceOSLanguageSuffix(Engine& engine);
  static std::string GetSharePhotoLink(Engine& engine);
  // True when play time is used up: the break scene opens instead and prevScene is remembered for afterwards.
  static bool CheckTimeUpForEyeMode(Engine& engine, const std::string& prevScene, bool needFadeIn);
};

class GlobalVariable_Android {
 public:
  enum class AppChannel {
    AppStore,
    Mall360,
    XiaoMi,
    Baidu,
    QQ,
    GooglePlay,
    Amazon,
    lenovo,
    uc,
    flyme,
    mm,
    xiaomistore,
    play,
    Huawei
  };
  enum class PolicyType { Privacy, Children, UserTerms };
  enum class ViewPolicyFromPage { FisrtStart, Home, ParentZone };

  inline static AppChannel appChannel = AppChannel::Huawei;
  inline static int iAppVersion = 4;
  inline static std::string saveNewAppVersion_flag = "AndroidNewVersion";
  inline static bool skipUpdateVersion = false;
  inline static std::string DevUniqueIDKey = "devUUID";
  inline static PolicyType policyType = PolicyType::Privacy;
  inline static ViewPolicyFromPage viewPolicyFromPage = ViewPolicyFromPage::FisrtStart;
  // The parents' page that opened the policy page, which its close returns to (empty: the parent zone).
  inline static std::string viewPolicyFromScene;

  static void Reset();
  static bool IsHuawei() { return appChannel == AppChannel::Huawei; }
  // The member name of the store channel ("Huawei", "GooglePlay", ...).
  static std::string AppChannelName();
};

class GlobalVariable_Flashcard {
 public:
  enum class FC_CardInMode { Swipe, Button };
  enum class FC_CardPinyinShow { On, Off };
  enum class FC_QNA_Level { L1, L2, L3 };

  // The hand-over to the loading scenes, written together by Setting_NetLoadingData.
  inline static std::string NetLoading_Crc;
  inline static std::string NetLoading_DownloadDataUrl;
  inline static std::string NetLoading_PrevScene = "Flashcard_Map";
  inline static std::string NetLoading_NextScene = "Card_Net";
  inline static std::string NetLoading_ZipName;
  inline static std::string NetLoading_DownloadZipUrl;
  inline static std::string NetLoading_ZipCrc;
  inline static std::string NetLoading_Bundles;

  inline static int NetLoading_iVersion = 1;
  inline static std::string versionFolder = "V2";
  inline static std::string versionSoundsFolder = "V2";
  inline static std::string AB_Zip_Scenes_data = "AB_Zip_Scenes_data";
  inline static std::string Zoo_scenes_data = "ZooScenes";
  inline static std::string LearnMath1_scenes_data = "LearnMath1Scenes";
  inline static std::string dataFile_PinYin = "FlashCards_PinYin";
  inline static float LearnEnglish_HomePageOffetX = 0;
  inline static std::string Zoo_puzzle1_type = "Farm";
  inline static std::string Zoo_puzzle2_animal = "Bear";
  inline static bool finishPuzzle1 = false;
  inline static FC_CardInMode fc_CardInMode = FC_CardInMode::Button;
  inline static FC_CardPinyinShow fc_CardPinyinShow = FC_CardPinyinShow::On;
  inline static FC_QNA_Level fc_QNA_Level = FC_QNA_Level::L1;
  inline static int fc_QNA_CurrentGameIdx = 0;
  inline static int fc_QNA_MatchGame_RoundCount = 6;
  inline static int fc_QNA_Basket_RoundCount = 10;
  inline static int fc_QNA_Spaceship_RoundCount = 10;
  inline static std::string fc_QNA_GameOpenKey = "V2_QNA_GameOpen";
  inline static std::vector<std::string> fc_QNA_GameScenes;

  // The quiz levels: each a fixed sequence of games, then the report.
  inline static const std::vector<std::string> fc_QNA_GameScenes1{"QNA_CardTest1", "QNA_MatchGame",
                                                                  "QNA_CardTest1"};
  inline static const std::vector<std::string> fc_QNA_GameScenes2{"QNA_CardTest1", "QNA_MatchGame",
                                                                  "QNA_CardTest1", "QNA_Basket"};
  inline static const std::vector<std::string> fc_QNA_GameScenes3{"QNA_CardTest2", "QNA_MatchGame",
                                                                  "QNA_CardTest2", "QNA_Spaceship"};
  inline static const std::vector<std::string> fc_QNA_GameScenes3ForC16{"QNA_CardTest2", "QNA_MatchGame",
                                                                        "QNA_CardTest2", "QNA_MatchGame"};

  static void Reset();
  static void Setting_NetLoadingData(std::string crc, std::string downloadDataUrl, std::string prevScene,
                                     std::string nextScene, std::string zipName, std::string downloadZipUrl,
                                     std::string zip_crc, std::string bundleNames);
  // Addresses under the content base and version folder.
  static std::string BundleUrl(const std::string& bundle);
  static std::string ZipUrl(const std::string& zipName);

  // Chooses fc_QNA_GameScenes for the current level and category.
  static void SetCurrent_QNA_GameScenes();
  // "V2_QNA_GameOpen_<level>_<script>_<category>": how far the child has come in the current level.
  static std::string fc_QNA_gameOpenKey();
  // The game-open array under the current key: element i is 1 once game i is reached, 2 after the last game
  // once the level is complete. Absent or damaged reads as empty.
  static std::vector<int> Get_QNA_GameOpen(Engine& engine);
  static void Set_QNA_GameOpen(Engine& engine, const std::vector<int>& open);
  // Writes `open` only when the stored array is shorter, so replaying a game never loses progress.
  static void Raise_QNA_GameOpen(Engine& engine, const std::vector<int>& open);
  // The game that just ended (or was closed) hands over to the next one of the level, or completes the level
  // and opens the report. One advance per game scene: a second call from the same scene does nothing.
  static void fc_QNA_GoToNextScene(Engine& engine, bool isUseTk2d);
  static void fc_QNA_GoToScene(Engine& engine, bool isUseTk2d, int gameIdx);
  static void fc_QNA_GoToReport(Engine& engine, bool isUseTk2d);
  // The quizzes' own scene change: directly for a built-in category, through "NetLoading" with the category's
  // bundle for a downloaded one.
  static void fc_QNA_Open(Engine& engine, bool isUseTk2d, const std::string& prevScene,
                          const std::string& nextScene);

 private:
  inline static uint64_t qnaAdvancedIn_ = 0;  // the scene that last advanced the level
};

// The stored form of an int array: Base64 of one kind byte (1) and each element as little-endian int32.
std::string EncodeIntArray(const std::vector<int>& values);
// Empty when the text is not such an array.
std::vector<int> DecodeIntArray(const std::string& text, bool& ok);

// Member names, as stored and compared.
std::string NameOf(GlobalVariable::OSLanguage v);
std::string NameOf(GlobalVariable::SoundMode v);
std::string NameOf(GlobalVariable::FirstSound v);
std::string NameOf(GlobalVariable::FirstSound_LearnEnglish v);
std::string NameOf(GlobalVariable::FirstSound_Habits v);
std::string NameOf(GlobalVariable::FirstSound_Zoo v);
std::string NameOf(GlobalVariable::FirstSound_LearnMath v);
std::string NameOf(GlobalVariable::ReadLanguageMode v);
std::string NameOf(GlobalVariable_Android::AppChannel v);
std::string NameOf(GlobalVariable_Flashcard::FC_CardInMode v);
std::string NameOf(GlobalVariable_Flashcard::FC_CardPinyinShow v);
std::string NameOf(GlobalVariable_Flashcard::FC_QNA_Level v);

}  // namespace wg::core
