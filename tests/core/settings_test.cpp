// The settings store and the shared state: defaults of a first start, stored forms, and the rules that decide
// the script of the cards and the language of the dialogs.
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core_fixture.h"
#include "engine/storage/preferences.h"

namespace wg::test {
namespace {

using core::GameManager;
using core::GlobalVariable;
using core::GlobalVariable_Android;
using core::GlobalVariable_Flashcard;

using SettingsTest = CoreFixture;

// Two kinds of default meet here. Some readers fall back to a fixed text, such as "Swipe" although
// the static says Button, or "cn" although the static was just set to en. Others fall back to
// whatever the static holds at the time of the call.
TEST_F(SettingsTest, FirstStartReadsTheStoredDefaultsNotTheStatics) {
  Engine& engine = MakeCoreEngine();
  GameManager store = GameManager::Of(engine);
  GlobalVariable::readLanguageMode = GlobalVariable::ReadLanguageMode::en;
  EXPECT_EQ(GlobalVariable_Flashcard::fc_CardInMode, GlobalVariable_Flashcard::FC_CardInMode::Button);
  EXPECT_EQ(store.GetMoveCardMode(), "Swipe");
  EXPECT_EQ(store.GetPinyinShow(), "On");
  EXPECT_EQ(store.GetReadLanguage(), "cn");
  // Enumeration reads default to the static's present member name.
  EXPECT_EQ(store.GetSoundMode(), "Ma_En");
  // Nothing has been stored, so changing the static changes what the reader returns.
  GlobalVariable::soundMode = GlobalVariable::SoundMode::Ca_En;
  EXPECT_EQ(store.GetSoundMode(), "Ca_En");
  EXPECT_EQ(store.GetFirstSound_LearnEnglish(), "En");
  EXPECT_EQ(store.GetMusicOnOff(), 1);
  // Reading must not write its default. A stored value would freeze the first answer and the
  // static would no longer count.
  EXPECT_FALSE(engine.Prefs().HasKey("SoundMode"));
}

// The save methods take no value; they store what the statics hold at that moment, so the static
// has to be set first. Enumerations are stored by member name, not by number.
TEST_F(SettingsTest, SavesStoreMemberNamesAndCurrentSwitches) {
  Engine& engine = MakeCoreEngine();
  GameManager store = GameManager::Of(engine);
  GlobalVariable::osLanguage = GlobalVariable::OSLanguage::TraditionalChinese;
  GlobalVariable::firstSound_Zoo = GlobalVariable::FirstSound_Zoo::Ca;
  GlobalVariable_Flashcard::fc_CardPinyinShow = GlobalVariable_Flashcard::FC_CardPinyinShow::Off;
  GlobalVariable::canMusic = 0;
  store.SaveOsLanguage();
  store.SaveFirstSound_Zoo();
  store.SavePinyinShow();
  store.SaveMusicOnOff();
  EXPECT_EQ(engine.Prefs().GetString("OSLanguage", ""), "TraditionalChinese");
  EXPECT_EQ(engine.Prefs().GetString("FirstSound_Zoo", ""), "Ca");
  EXPECT_EQ(engine.Prefs().GetString("FC_PinyinShow", ""), "Off");
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(engine.Prefs().GetInt("canMusic", -1), 0);
  // Toggling reads the stored switch, not the static.
  GlobalVariable::canMusic = 0;
  engine.Prefs().SetInt("canMusic", 0);
  // Toggling from 0 writes 1 to both the static and the store, which keeps the two in step.
  GlobalVariable::SettingMusicOnOff(engine);
  EXPECT_EQ(GlobalVariable::canMusic, 1);
  EXPECT_EQ(engine.Prefs().GetInt("canMusic", -1), 1);
}

TEST_F(SettingsTest, CountersGiftsScoresAndFlags) {
  Engine& engine = MakeCoreEngine();
  GameManager store = GameManager::Of(engine);
  store.SaveRateMeCount();
  store.SaveRateMeCount();
  EXPECT_EQ(engine.Prefs().GetInt("RateMeCount14", 0), 2);
  store.SaveTrophyCount();
  EXPECT_EQ(store.GetTrophyCount(), 1);

  // Gifts are kept as one text with a bar after each name, and a name already present is not added
  // again. The comparison is of whole names: "st" is stored although "star" begins with it.
  store.SaveGift("star", "A");
  store.SaveGift("star", "A");
  EXPECT_EQ(store.GetGifts("A"), "star|");
  store.SaveGift("moon", "A");
  store.SaveGift("st", "A");  // a prefix of a stored gift is another gift
  EXPECT_EQ(store.GetGifts("A"), "star|moon|st|");
  store.ClearGift("A");
  EXPECT_EQ(store.GetGifts("A"), "");

  // A lower level score is the better one here: 15 does not replace 12.5, but 9 does. The first
  // save has to be taken as it is, because an unset score must not count as an unbeatable zero.
  store.SaveBestScoreLevel(3, 12.5f);
  store.SaveBestScoreLevel(3, 15);
  EXPECT_FLOAT_EQ(store.GetBestScoreLevel(3), 12.5f);
  store.SaveBestScoreLevel(3, 9);
  EXPECT_FLOAT_EQ(engine.Prefs().GetFloat("BestScoreLevel3", 0), 9);
  // In the time-limit mode the higher score wins: 15 leaves 20 in place and 25 replaces it. The
  // stars of a level below follow the same direction.
  store.SaveBestScoreForTimeLimit150s(20);
  store.SaveBestScoreForTimeLimit150s(15);
  EXPECT_FLOAT_EQ(store.GetBestScoreForTimeLimit150s(), 20);
  store.SaveBestScoreForTimeLimit150s(25);
  // The key is part of the stored form. Changing its spelling would lose the scores already saved
  // on a device.
  EXPECT_FLOAT_EQ(engine.Prefs().GetFloat("BestScoreimeLimit150s", 0), 25);
  store.SaveBestStarLevel(2, 3);
  store.SaveBestStarLevel(2, 1);
  EXPECT_EQ(store.GetBestStarLevel(2), 3);

  // Unlike the settings readers, this one writes: the first look stores 0 under its key and
  // reports the message as unread.
  EXPECT_FALSE(store.GetParentsZoneNewMsgHasRead());
  EXPECT_TRUE(engine.Prefs().HasKey("ParentsZoneNewMsgFlag1"));
  EXPECT_EQ(engine.Prefs().GetInt("ParentsZoneNewMsgFlag1", -1), 0);
  store.SaveParentsZoneNewMsgFlag();
  EXPECT_TRUE(store.GetParentsZoneNewMsgHasRead());

  store.SaveDownloadZipSuccess("zoo");
  store.SaveDownloadZipSuccess("maths");
  // The mark is kept for each name separately, so resetting zoo leaves maths at 1.
  store.ResetDownloadZipSuccess("zoo");
  EXPECT_EQ(store.GetDownloadZipSuccess("zoo"), 0);
  EXPECT_EQ(store.GetDownloadZipSuccess("maths"), 1);
  store.SaveWriteABC_Letter("B");
  // The state of a letter is text, "1" or "0", and a letter that was never written reads as "0".
  EXPECT_EQ(store.GetWriteABC_Letter("B"), "1");
  EXPECT_EQ(store.GetWriteABC_Letter("C"), "0");
}

// The first three checks rely on the statics still holding their starting values, before any route
// has been handed over.
TEST_F(SettingsTest, HandOverKeepsTheLastRoute) {
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_PrevScene, "Flashcard_Map");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_NextScene, "Card_Net");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_DownloadDataUrl, "");
  // The root has to be set before the address helpers run, since they build the full text when
  // called. It brings its own closing slash: root, then AND/V2/, then the name.
  GlobalVariable::contentServerRoot = "http://content.test/";
  GlobalVariable_Flashcard::Setting_NetLoadingData("123", GlobalVariable_Flashcard::BundleUrl("card9"),
                                                   "Home", "Card_Net", "", "", "", "");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_DownloadDataUrl, "http://content.test/AND/V2/card9");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_Crc, "123");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_ZipName, "");
  // Every hand-over replaces the whole set, empty values included. The empty second argument
  // clears the card9 address, so nothing of the previous route can leak into the next download.
  GlobalVariable_Flashcard::Setting_NetLoadingData("55", "", "EarlyEdu_Home", "Zoo_Home", "zoo",
                                                   GlobalVariable_Flashcard::ZipUrl("zoo"), "987", "a|b");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_DownloadDataUrl, "");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_DownloadZipUrl, "http://content.test/AND/V2/zoo.zip");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_ZipCrc, "987");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_Bundles, "a|b");
}

// One row of the table: the channel, locale and stored choice go in, and the script of the cards,
// the dialog language and the suffix for that language are expected out.
struct LanguageCase {
  GlobalVariable_Android::AppChannel channel;
  const char* locale;
  const char* stored;  // "OSLanguage", or null
  GlobalVariable::OSLanguage script;
  const char* dialogs;
  const char* suffix;
};

// The body is empty because the class only joins the helpers of CoreFixture with the access to the
// row of the table.
class LanguageRules : public CoreFixture, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageRules, ScriptAndDialogLanguage) {
  const LanguageCase& c = GetParam();
  SetLocale(c.locale);
  Engine& engine = MakeCoreEngine();
  // The stored choice and the channel must be in place before CheckUserOSLanguage runs, as it
  // decides the script from them.
  if (c.stored) engine.Prefs().SetString("OSLanguage", c.stored);
  GlobalVariable_Android::appChannel = c.channel;
  GlobalVariable::CheckUserOSLanguage(engine);
  EXPECT_EQ(GlobalVariable::osLanguage, c.script);
  EXPECT_EQ(GlobalVariable::GetDeviceOSLanguage(engine), c.dialogs);
  EXPECT_EQ(GlobalVariable::GetDeviceOSLanguageSuffix(engine), c.suffix);
  EXPECT_FALSE(c.stored == nullptr && engine.Prefs().HasKey("OSLanguage"));  // a first choice is not stored
}

using Channel = GlobalVariable_Android::AppChannel;
using Script = GlobalVariable::OSLanguage;
// Script and dialogs are decided apart. A valid stored choice sets the script; without one, or
// with a damaged one, Huawei rows get Simplified and Google Play rows Traditional. The dialogs
// ignore the stored choice: the Huawei row with TraditionalChinese stored still speaks "sc", while
// Google Play rows go by the locale.
INSTANTIATE_TEST_SUITE_P(
    Core, LanguageRules,
    ::testing::Values(
        LanguageCase{Channel::Huawei, "zh_TW", nullptr, Script::SimplifiedChinese, "sc", "-sc"},
        LanguageCase{Channel::GooglePlay, "zh_TW", nullptr, Script::TraditionalChinese, "tc", "-tc"},
        LanguageCase{Channel::GooglePlay, "zh_CN_#Hans", nullptr, Script::TraditionalChinese, "en", "-en"},
        LanguageCase{Channel::GooglePlay, "zh_CF_#Hans", nullptr, Script::TraditionalChinese, "sc", "-sc"},
        LanguageCase{Channel::GooglePlay, "zh_CN", "SimplifiedChinese", Script::SimplifiedChinese, "sc",
                     "-sc"},
        LanguageCase{Channel::Huawei, "en_US", "TraditionalChinese", Script::TraditionalChinese, "sc", "-sc"},
        LanguageCase{Channel::GooglePlay, "en_US", "damaged", Script::TraditionalChinese, "en", "-en"}));

TEST_F(SettingsTest, OffAndroidTheLocaleIsEnglish) {
  SetLocale("zh_TW");
  Engine& engine = MakeCoreEngine();
  GlobalVariable_Android::appChannel = GlobalVariable_Android::AppChannel::GooglePlay;
  // The locale and channel set above would otherwise give Traditional Chinese; reporting another
  // platform is enough to turn the answer into English.
  engine.Platform().answers.platform = "Linux";
  EXPECT_EQ(core::TovanixUntil::CheckUserOSLanguage(engine), "en");
  EXPECT_EQ(GlobalVariable::GetDeviceOSLanguage(engine), "en");
}

// The stored configuration takes precedence over the file, which says "0" throughout. Of the
// contents tried here only that readable "0" hides the link; a missing section or unreadable text
// shows it, and does not fall back to the file.
TEST_F(SettingsTest, WebFilingLinkFollowsThePromotionConfiguration) {
  WriteFile("hw_alst_v1.json", R"({"dev": {"ic": "0"}})");
  Engine& engine = MakeCoreEngine();
  EXPECT_FALSE(GlobalVariable::GetICP_NO_Link(engine));
  engine.Prefs().SetString("AdsConfig_Content", R"({"dev": {"ic": "1"}})");
  EXPECT_TRUE(GlobalVariable::GetICP_NO_Link(engine));
  engine.Prefs().SetString("AdsConfig_Content", R"({"get": {}})");
  EXPECT_TRUE(GlobalVariable::GetICP_NO_Link(engine));
  engine.Prefs().SetString("AdsConfig_Content", "not json");
  EXPECT_TRUE(GlobalVariable::GetICP_NO_Link(engine));
}

TEST_F(SettingsTest, CantoneseVoicesOnlyWhenStored) {
  Engine& engine = MakeCoreEngine();
  // A silent clip of 480 samples at 48000 a second, which is 10 milliseconds. Only its name
  // matters to the test.
  std::vector<audio::Clip> clips{audio::Clip::FromSamples(std::vector<float>(480, 0.f), 48000, 1, "hello")};
  EXPECT_EQ(GlobalVariable::SwitchVoiceSettingForCA(engine, clips)[0].Name(), "hello");
  // The call also sets the static reading mode from the stored one, so it changes shared state
  // besides returning clips.
  EXPECT_EQ(GlobalVariable::readLanguageMode, GlobalVariable::ReadLanguageMode::cn);
  engine.Prefs().SetString("ReadLanguageMode", "ca");
  std::vector<audio::Clip> cantonese = GlobalVariable::SwitchVoiceSettingForCA(engine, clips);
  // The list keeps its length, so positions still match those of the clips passed in. A caller has
  // to expect an invalid clip at any of them.
  ASSERT_EQ(cantonese.size(), 1u);
  EXPECT_FALSE(cantonese[0].Valid());  // no recording: an empty element
  EXPECT_EQ(GlobalVariable::readLanguageMode, GlobalVariable::ReadLanguageMode::ca);
}

}  // namespace
}  // namespace wg::test
