// A voice a parent picks on a family's bar is that family's voice again after a restart: the bar lights it,
// and the family's games read it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "core/kit/voices.h"
#include "support/play.h"

namespace wg::test {
namespace {
using Json = nlohmann::json;

struct FamilyVoiceCase {
  const char* family;
  const char* key;    // where the choice is stored
  const char* start;  // the scene the app is opened in
  const char* icon;   // tapped there to reach the bar, or ""
  const char* scene;  // the scene with the bar
  const char* voice;  // the bubble chosen
};

class FamilyVoice : public ::testing::TestWithParam<FamilyVoiceCase> {};

void OpenBar(Play& play, const FamilyVoiceCase& c) {
  ASSERT_TRUE(play.AwaitScene(c.start, 10));
  if (*c.icon) {
    ASSERT_TRUE(play.Tap(c.icon));
  }
  ASSERT_TRUE(play.AwaitScene(c.scene, 30));
  play.Wait(6);  // a zip package is unpacked and its map built
}

TEST_P(FamilyVoice, TheStoredChoiceIsChosenAgainAfterARestart) {
  const FamilyVoiceCase& c = GetParam();
  std::filesystem::path data;
  {
    Play first(c.start);
    OpenBar(first, c);
    ASSERT_TRUE(first.Tap(c.voice));
    first.Wait(0.5);
    ASSERT_EQ(first.Do(std::string("pref ") + c.key)["value"], c.voice);
    data = first.DataDir();
    first.KeepData();
  }
  Play play(c.start, data);  // a restart: the process-wide voices are back at their defaults
  OpenBar(play, c);
  EXPECT_EQ(core::FamilyVoice(c.family), core::VoiceFromName(c.voice));
  Json bubble = play.Where(c.voice);
  ASSERT_FALSE(bubble.is_null());
  EXPECT_EQ(bubble["sprite"], "Look/bubble_voice_on");
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
  std::filesystem::remove_all(data);
}

INSTANTIATE_TEST_SUITE_P(
    Families, FamilyVoice,
    ::testing::Values(FamilyVoiceCase{"Zoo", "FirstSound_Zoo", "Zoo_Home", "", "Zoo_Home", "Ca"},
                      FamilyVoiceCase{"Zoo", "FirstSound_Zoo", "Zoo_Home", "", "Zoo_Home", "En"},
                      FamilyVoiceCase{"LearnMath", "FirstSound_LearnMath", "EarlyEdu_Home", "Icon_LearnMath1",
                                      "LearnMath1_Map", "Ca"},
                      FamilyVoiceCase{"LearnEnglish", "FirstSound_LearnEnglish", "E_Home", "", "E_Home",
                                      "Ca"},
                      FamilyVoiceCase{"Habits", "FirstSound_Habits", "Ha_Eat", "", "Ha_Eat", "En"}),
    [](const ::testing::TestParamInfo<FamilyVoiceCase>& info) {
      return std::string(info.param.family) + "_" + info.param.voice;
    });

}  // namespace
}  // namespace wg::test
