// The start-up road played through the headless player's protocol, in process, with the real content.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/app.h"
#include "app/driver.h"
#include "engine/storage/preferences.h"

namespace wg::test {
namespace {
using Json = nlohmann::json;

class Road : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = std::filesystem::temp_directory_path() /
            ("wg-road-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(data_);
  }
  void TearDown() override {
    driver_.reset();
    app_.reset();
    std::filesystem::remove_all(data_);
  }
  void Launch(std::string scene = "") {
    driver_.reset();
    app_.reset();
    app::Options options;
    options.contentDir = WG_CONTENT_DIR;
    options.dataDir = data_;
    options.scene = std::move(scene);
    app_ = std::make_unique<app::App>(options, app::App::Mode::InProcess);
    app_->Start();
    driver_ = std::make_unique<app::Driver>(*app_);
  }
  Json Do(const std::string& command) {
    Json answer = Json::parse(driver_->Execute(command));
    EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer.dump();
    EXPECT_TRUE(answer["errors"].empty()) << command << ": " << answer["errors"].dump();
    return answer;
  }
  std::filesystem::path data_;
  std::unique_ptr<app::App> app_;
  std::unique_ptr<app::Driver> driver_;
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
  Json answer = Json::parse(driver_->Execute("tap btnNo"));
  for (int i = 0; i < 20 && !answer.contains("quit"); ++i) answer = Json::parse(driver_->Execute("wait 0.1"));
  EXPECT_TRUE(answer.value("quit", false));
  EXPECT_TRUE(Json::parse(driver_->Execute("pref AgreeUserPrivate"))["value"].is_null());
}

TEST_F(Road, ADamagedSettingsFileIsSetAsideAndTheAppStarts) {
  std::filesystem::create_directories(data_);
  std::ofstream(data_ / "preferences.sqlite") << "this is not a database";
  Launch();
  Do("until PrivateTip 10");
  bool setAside = false;
  for (const auto& entry : std::filesystem::directory_iterator(data_))
    if (entry.path().filename().string().find("damaged") != std::string::npos) setAside = true;
  EXPECT_TRUE(setAside);
}

TEST_F(Road, TheRateButtonSlidesInOnTheTwelfthVisitAndOpensOnlyPastTheGate) {
  Launch("Home");
  Do("until Home 10");
  EXPECT_EQ(Do("pref RateMeCount14")["value"], 1);
  app_->GetEngine().Prefs().SetInt("RateMeCount14", 10);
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
