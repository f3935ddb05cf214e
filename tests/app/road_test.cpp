// The start-up road played through the headless player's protocol, in process, with the real content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/global_variable.h"
#include "engine/storage/preferences.h"
#include "support/app_run.h"
#include "support/log_lines.h"
#include "support/unwritable.h"

namespace wg::test {
namespace {
using Json = nlohmann::json;

class Road : public ::testing::Test {
 protected:
  void Launch(const std::string& scene = "") { run_.Start(scene); }
  Json Do(const std::string& command) { return run_.Do(command); }
  AppRun run_{"wg-road"};
};

TEST_F(Road, ConsentPolicyPageAgreeSplashHomeAndASecondStartSkipsConsent) {
  Launch();
  Do("until PrivateTip 10");
  EXPECT_TRUE(Do("pref devUUID")["value"].is_null());  // no device id before consent
  Do("tap T3");
  Do("until PrivatePage 10");
  Do("wait 1");
  Do("tap btnClose");
  Do("until PrivateTip 10");
  Json state = Do("state");
  ASSERT_FALSE(state["touchables"].empty());
  Do("tap btnYes");
  Do("until SplashScreen 5");
  EXPECT_EQ(Do("pref AgreeUserPrivate")["value"], 1);
  Do("until Home 5");
  EXPECT_TRUE(Do("pref devUUID")["value"].is_string());
  Launch();
  Json next = Do("wait 0.1");
  EXPECT_EQ(next["scene"], "SplashScreen");  // straight through
  Do("until Home 5");
}

TEST_F(Road, RefusingQuitsAndStoresNothing) {
  Launch();
  Do("until PrivateTip 10");
  Json answer = run_.Execute("tap btnNo");
  for (int i = 0; i < 20 && !answer.contains("quit"); ++i) answer = run_.Execute("wait 0.1");
  EXPECT_TRUE(answer.value("quit", false));
  EXPECT_TRUE(run_.Execute("pref AgreeUserPrivate")["value"].is_null());
}

TEST_F(Road, ADamagedSettingsFileIsSetAsideAndTheAppStarts) {
  std::filesystem::create_directories(run_.DataDir());
  std::ofstream(run_.DataDir() / "preferences.sqlite") << "this is not a database";
  Launch();
  Do("until PrivateTip 10");
  bool setAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(run_.DataDir()))
    if (entry.path().filename().string().find("damaged") != std::string::npos) setAside = true;
  EXPECT_TRUE(setAside);
}

// A read-only data folder or a full disk: what was stored is still honoured (no consent screen again, the
// settings and the packages as they were), and the app says once, in one line, that changes will not be kept.
TEST_F(Road, AnUnwritableDataFolderStillHonoursWhatWasStored) {
  using test::Unwritable;
  // Whether the card home's music is heard (it plays muted when the setting is off).
  auto musicOnTheCardHome = [&] {
    Do("until Home 10");
    Do("tap BtnPlay");
    Do("until FlashcardHome 10");
    return core::GlobalVariable::CanMusicAction();
  };
  Launch();
  Do("until PrivateTip 10");
  Do("tap btnYes");
  EXPECT_TRUE(musicOnTheCardHome());
  run_.GetEngine().Prefs().SetInt("canMusic", 0);
  run_.GetEngine().Prefs().SetInt("SaveZipSuccess_AB_Zoo_P1_V1", 1);
  run_.Stop();
  for (Unwritable::Kind kind : {Unwritable::Kind::ReadOnly, Unwritable::Kind::Full}) {
    SCOPED_TRACE(Unwritable::Name(kind));
    Unwritable unwritable(run_.DataDir(), kind);
    if (!unwritable.Works()) GTEST_SKIP() << "no way here to make a folder unwritable";
    LogLines said;
    Launch();
    EXPECT_EQ(Do("wait 0.1")["scene"], "SplashScreen");  // no consent screen again
    EXPECT_FALSE(musicOnTheCardHome());
    EXPECT_EQ(Do("pref AgreeUserPrivate")["value"], 1);
    EXPECT_EQ(Do("pref SaveZipSuccess_AB_Zoo_P1_V1")["value"], 1);
    run_.Stop();
    EXPECT_EQ(said.Count("will not be kept"), 1) << said.Text();
  }
}

TEST_F(Road, TheRateButtonSlidesInOnTheTwelfthVisitAndOpensOnlyPastTheGate) {
  Launch("Home");
  Do("until Home 10");
  EXPECT_EQ(Do("pref RateMeCount14")["value"], 1);
  run_.GetEngine().Prefs().SetInt("RateMeCount14", 10);
  Launch("Home");
  Do("until Home 10");
  Do("wait 2");
  Json hidden = Do("state");
  for (const Json& t : hidden["touchables"]) EXPECT_NE(t["name"], "BtnRate");  // eleventh visit: hidden
  Launch("Home");
  Do("until Home 10");
  Do("wait 2");
  EXPECT_EQ(Do("pref RateMeCount14")["value"], 13);
  Do("tap BtnRate");
  auto question = [&] {
    Json dialog = Do("state")["dialog"];
    EXPECT_TRUE(dialog.is_object());
    std::string message = dialog["message"];
    return 100 * (message[message.find(" X ") + 3] - '0');
  };
  Json dialog = Do("state")["dialog"];
  Do("type " + std::to_string(question() + 1));
  Json wrong = Do("press " + dialog["buttons"][1].get<std::string>());
  EXPECT_TRUE(wrong["opened"].empty());
  Do("tap BtnRate");
  Do("type " + std::to_string(question()));
  Json right = Do("press " + dialog["buttons"][1].get<std::string>());
  ASSERT_EQ(right["opened"].size(), 1u);
  EXPECT_NE(right["opened"][0].get<std::string>().find("write-review"), std::string::npos);
}

}  // namespace
}  // namespace wg::test
