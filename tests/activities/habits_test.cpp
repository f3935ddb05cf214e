// The habit games played by taps on the play button alone, with the real content.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "activities/habits/habits.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "support/play.h"

namespace wg::test {
namespace {

constexpr const char* kVoices = "Habits/Voices/";

// Taps the play button whenever it can be tapped, until the routine is back at its first scene and has
// spoken `until` there again (or time runs out). Returns the voice lines heard, without their folders.
std::vector<std::string> PlayThrough(Play& play, const std::string& first, const std::string& until,
                                     double limit = 120) {
  std::vector<std::string> heard;
  bool left = false;
  size_t seen = 0;
  for (double t = 0; t < limit; t += 0.25) {
    play.Wait(0.25);
    for (; seen < play.sounds.size(); ++seen) {
      const std::string& s = play.sounds[seen];
      if (s.find(kVoices) == std::string::npos) continue;
      heard.push_back(s.substr(s.rfind('/') + 1));
      if (left && heard.back() == until) return heard;
      if (heard.size() > 1 && heard.back() == until) left = true;  // the last line of a one-scene routine
    }
    if (play.scene != first) left = true;
    if (!play.Find("BtnPlay").is_null()) play.Tap("BtnPlay");
  }
  return heard;
}

struct Routine {
  const char* first;
  std::vector<std::string> lines;  // in order; "a|b" is either
};

class HabitRoutine : public ::testing::TestWithParam<Routine> {};

TEST_P(HabitRoutine, RunsThroughAndStartsOver) {
  const Routine& r = GetParam();
  Play play(r.first);
  ASSERT_TRUE(play.AwaitScene(r.first));
  std::vector<std::string> heard = PlayThrough(play, r.first, r.lines.front());
  // The lines come in order (the first again at the end: the routine started over).
  size_t at = 0;
  for (const std::string& line : heard) {
    if (at >= r.lines.size()) break;
    const std::string& want = r.lines[at];
    if (want == line || want.find(line + "|") == 0 ||
        (want.find('|') != std::string::npos && want.ends_with("|" + line)))
      ++at;
  }
  std::string all;
  for (const std::string& s : heard) all += s + " ";
  EXPECT_EQ(at, r.lines.size()) << "heard: " << all;
  EXPECT_EQ(heard.back(), r.lines.front()) << "heard: " << all;
  EXPECT_TRUE(play.errors.empty()) << (play.errors.empty() ? "" : play.errors.front());
}

INSTANTIATE_TEST_SUITE_P(
    All, HabitRoutine,
    ::testing::Values(Routine{"Ha_Eat",
                              {"rice", "iwanttoeatrice", "pickupscoop", "goahead", "only", "yummy|delicious",
                               "vegetable", "iwanttoeatVegetables", "pickupscoop", "goahead", "only",
                               "yummy|delicious", "apple", "yummy|delicious", "biscuit", "yummy|delicious",
                               "bread", "yummy|delicious", "rice"}},
                      Routine{"Ha_Bathe", {"a1", "a2", "a3", "a4", "a5", "a1"}},
                      Routine{"Ha_Bathroom1",
                              {"a0", "a1", "a2", "a3", "a5", "a4", "ButtonClick", "a6", "a7", "a8", "a9",
                               "a10", "a11", "a12", "soClean", "a0"}},
                      Routine{"Ha_BrushTeeth1",
                              {"needBrushTeeth", "beginBrushTeeth", "more", "up", "down", "left", "right",
                               "putOut", "waterOut", "soClean|white", "needBrushTeeth"}}),
    [](const ::testing::TestParamInfo<Routine>& info) { return std::string(info.param.first); });

// Every line of the last brushing scene is heard whole: "left" comes at the clip's last pause, just before
// its end, and the praise waits for it.
TEST(Habits, TheLastBrushingLineIsHeardBeforeThePraise) {
  Play play("Ha_BrushTeeth3");
  ASSERT_TRUE(play.AwaitScene("Ha_BrushTeeth3"));
  std::string left;
  double leftAt = -1, praiseAt = -1;
  for (int i = 0; i < 1200 && praiseAt < 0; ++i) {
    size_t seen = play.sounds.size();
    double now = play.Do("wait 0.05")["time"].get<double>();
    for (size_t k = seen; k < play.sounds.size(); ++k) {
      const std::string& s = play.sounds[k];
      if (s.find(kVoices) == std::string::npos) continue;
      if (s.ends_with("/left")) left = s, leftAt = now;
      if (s.ends_with("/soClean") || s.ends_with("/white")) praiseAt = now;
    }
    if (!play.Find("BtnPlay").is_null()) play.Tap("BtnPlay");
  }
  ASSERT_GE(leftAt, 0) << "no \"left\"";
  ASSERT_GE(praiseAt, 0) << "no praise";
  float length = play.GetEngine().Assets().LoadClip(left).Length();
  ASSERT_GT(length, 1);
  EXPECT_GE(praiseAt - leftAt, length - 0.05) << "\"left\" is cut off after " << praiseAt - leftAt << " s";
}

// A second tap while a step is under way changes nothing: one line a step, not two.
TEST(Habits, ImpatientTapIsDropped) {
  Play play("Ha_Bathe");
  ASSERT_TRUE(play.AwaitScene("Ha_Bathe"));
  play.Wait(4);
  ASSERT_FALSE(play.Find("BtnPlay").is_null());
  auto* bathe = play.GetEngine().Current()->FindComponent<activities::Habits_Bathe>();
  ASSERT_NE(bathe, nullptr);
  bathe->OnClick();
  bathe->OnClick();  // the button is already going
  EXPECT_EQ(bathe->click_num, 1);
  EXPECT_TRUE(play.Find("BtnPlay").is_null());
}

// Choosing a voice swaps every caption at once, and the choice is kept for the next scene.
TEST(Habits, VoiceChangeSwapsCaptions) {
  Play play("Ha_Eat");
  ASSERT_TRUE(play.AwaitScene("Ha_Eat"));
  play.Wait(1);
  auto caption = [&] {
    auto tree = play.Do("tree");
    for (const auto& o : tree["objects"])
      if (o["path"] == "rice_text" && o["sprite"].is_string()) return o["sprite"].get<std::string>();
    return std::string();
  };
  EXPECT_EQ(caption(), "Habits/Captions/rice_text-sc");
  ASSERT_TRUE(play.Tap("En"));
  EXPECT_EQ(caption(), "Habits/Captions/rice_text-en");
  EXPECT_TRUE(play.Find("En").is_null());  // the chosen bubble takes no tap
  ASSERT_TRUE(play.Tap("Ca"));
  EXPECT_EQ(caption(), "Habits/Captions/rice_text-sc");
  EXPECT_EQ(play.Do("pref FirstSound_Habits")["value"], "Ca");
}

// Once the play button has come, it hides no picture of the scene: at most a third of any picture smaller
// than a fifth of the window lies under it (the backdrops and the rooms' walls are larger).
TEST(Habits, ThePlayButtonHidesNoPicture) {
  Play probe("Ha_Home");
  std::vector<std::string> scenes;
  for (const std::string& name : probe.GetEngine().SceneNames())
    if (name.starts_with("Ha_") && name != "Ha_Home") scenes.push_back(name);
  ASSERT_GE(scenes.size(), 10u);
  size_t checked = 0;
  for (const std::string& name : scenes) {
    Play play(name);
    ASSERT_TRUE(play.AwaitScene(name)) << name;
    for (double t = 0; t < 15 && play.Find("BtnPlay").is_null(); t += 0.25) play.Wait(0.25);
    const nlohmann::json tree = play.Do("tree");
    const nlohmann::json button = ObjectByPath(tree, "BtnPlay");
    if (button.is_null()) continue;  // a scene that plays on by itself
    ++checked;
    const Box b = Box::Of(button);
    for (const nlohmann::json& o : tree["objects"]) {
      const std::string path = o.value("path", "");
      const float w = o["w"], h = o["h"];
      if (o["sprite"].is_null() || w <= 0 || h <= 0 || w * h > 0.2f * 1280 * 720 ||
          path.find("BtnPlay") != std::string::npos)
        continue;
      const Box p = Box::Of(o);
      const float under = std::max(0.0f, std::min(b.right, p.right) - std::max(b.left, p.left)) *
                          std::max(0.0f, std::min(b.bottom, p.bottom) - std::max(b.top, p.top));
      EXPECT_LE(under, w * h / 3) << name << " " << path;
    }
  }
  EXPECT_GE(checked, scenes.size() - 2) << "scenes whose play button came";
}

// The back button meets no picture of a habits scene but the room's walls and floor, at rest and once the
// play button has come.
TEST(Habits, TheBackButtonMeetsNoPictureButTheRoom) {
  Play probe("Ha_Home");
  for (const std::string& name : probe.GetEngine().SceneNames()) {
    if (!name.starts_with("Ha_")) continue;
    Play play(name);
    ASSERT_TRUE(play.AwaitScene(name)) << name;
    play.Wait(6);
    EXPECT_TRUE(MeetsNoPicture(play.Do("tree"), "BtnBack", 4)) << name;
  }
}

// A voice that is missing has no length: the button still comes back.
TEST(Habits, MissingVoiceStillBringsTheButton) {
  Play play("Ha_Bathe");
  ASSERT_TRUE(play.AwaitScene("Ha_Bathe"));
  auto* bathe = play.GetEngine().Current()->FindComponent<activities::Habits_Bathe>();
  ASSERT_NE(bathe, nullptr);
  bathe->path_speak = "Habits/Voices/Nowhere";
  play.Wait(1);
  EXPECT_FALSE(play.Find("BtnPlay").is_null());
}

// Leaving half-way stops the looped effects: the gargle of the last teeth scene does not follow to the map.
TEST(Habits, LeavingStopsEverySound) {
  Play play("Ha_BrushTeeth3");
  ASSERT_TRUE(play.AwaitScene("Ha_BrushTeeth3"));
  auto* teeth = play.GetEngine().Current()->FindComponent<activities::Habits_BrushTeeth>();
  ASSERT_NE(teeth, nullptr);
  for (int i = 0; i < 40 && play.Find("BtnPlay").is_null(); ++i) play.Wait(0.25);
  ASSERT_TRUE(play.Tap("BtnPlay"));
  play.Wait(1.5);  // past the "drinking" moment
  audio::Voice gargle = teeth->ac_effect;
  ASSERT_TRUE(play.GetEngine().Sound().IsPlaying(gargle));
  ASSERT_TRUE(play.Tap("BtnBack"));
  ASSERT_TRUE(play.AwaitScene("Ha_Home"));
  EXPECT_FALSE(play.GetEngine().Sound().IsPlaying(gargle));
}

// The map opens one game at most, however many buttons are tapped.
TEST(Habits, MapOpensOneGame) {
  Play play("Ha_Home");
  ASSERT_TRUE(play.AwaitScene("Ha_Home"));
  play.Wait(1.5);
  ASSERT_TRUE(play.Tap("BtnEat"));
  play.Tap("BtnBathe");
  ASSERT_TRUE(play.AwaitScene("Ha_Eat"));
  play.Wait(1);
  EXPECT_EQ(play.scene, "Ha_Eat");
}

}  // namespace
}  // namespace wg::test
