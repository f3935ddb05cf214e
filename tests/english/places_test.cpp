// The English places played by touches from their home: every part dragged onto its grey place, a wrong drop
// that comes home, the idle hint, the voice changed half-way, the award and the way back to the home.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <glm/common.hpp>
#include <string>
#include <utility>
#include <vector>

#include "core/global_variable.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"
#include "engine/scene/scene.h"
#include "english/parts.h"
#include "support/app_run.h"
#include "support/play.h"

namespace wg::test {
namespace {

using core::GlobalVariable;

struct Place : Play {
  using Play::Play;
  // Drags every part onto its place until the scene is left; answers the parts placed.
  int PlayToTheEnd(const std::string& home = "E_Home", double limit = 120) {
    int placed = 0;
    std::string start = scene;
    for (double t = 0; t < limit && scene == start; t += 1) {
      for (const Json& part : Parts()) {
        Json target = Where(part["name"].get<std::string>() + "-b");
        if (target.is_null()) continue;
        Do("drag " + At(part) + " " + At(target));
        Wait(0.6);
        placed += 1;
      }
      Wait(1);
    }
    AwaitScene(home, 30);
    return placed;
  }
};

// The pictures of the place (under "Place" or "E-...") whose bounds reach onto the parts panel's board; the
// backdrop and the ground run the window's width and are left out.
std::vector<std::string> PicturesOnThePanel(Scene& scene) {
  auto worldBox = [](const Object& o, glm::vec2& lo, glm::vec2& hi) {
    auto* sprite = o.Get<Sprite>();
    glm::vec2 a, b;
    if (!sprite || !sprite->LocalBounds(a, b, 100)) return false;
    Pose pose = o.WorldPose();
    glm::vec2 corners[] = {pose.Apply(a), pose.Apply(b), pose.Apply({a.x, b.y}), pose.Apply({b.x, a.y})};
    lo = hi = corners[0];
    for (glm::vec2 c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
    return true;
  };
  std::vector<std::string> found;
  Object* board = scene.Find("Board");
  glm::vec2 boardLo, boardHi;
  if (!board || !worldBox(*board, boardLo, boardHi)) return {"no board"};
  scene.ForEach([&](Object& o) {
    bool inPlace = false;  // a downloaded place hangs under the anchor of its panel
    for (const Object* up = &o; up && !inPlace; up = up->Parent())
      inPlace = up->Name() == "Place" || up->Name().starts_with("E-");
    glm::vec2 lo, hi;
    if (!inPlace || o.Name() == "PlaceBackdrop" || o.Name() == "Ground" || !worldBox(o, lo, hi)) return;
    if (hi.x > boardLo.x + 0.05f && lo.x < boardHi.x && hi.y > boardLo.y && lo.y < boardHi.y)
      found.push_back(o.Name());
  });
  return found;
}

struct Level {
  const char* name;
  const char* scene;
  int parts;
  const char* opening;  // the opening voice's clip
};

class BuiltInPlaces : public ::testing::TestWithParam<Level> {};

// From the English home, brings the level's button into view with the right arrow and taps it; true when its
// scene opened.
bool OpenFromTheHome(Place& play, const Level& level) {
  if (!play.AwaitScene("E_Home")) return false;
  auto inView = [&] {
    nlohmann::json b = play.Find(std::string("Level_") + level.name);
    return !b.is_null() && b["x"].get<double>() > 200 && b["x"].get<double>() < 1080;
  };
  for (int i = 0; i < 14 && !inView(); ++i) {
    play.Tap("RightBtn");
    play.Wait(0.8);
  }
  if (!play.Tap(std::string("Level_") + level.name)) return false;
  play.Wait(0.2);
  EXPECT_TRUE(play.Heard(std::string("HomeIconEn/") + level.name));
  return play.AwaitScene(level.scene, 30);
}

TEST_P(BuiltInPlaces, ArePlayedFromTheHomeToTheAward) {
  const Level& level = GetParam();
  Place play("E_Home");
  ASSERT_TRUE(OpenFromTheHome(play, level)) << level.name;
  play.Wait(3);
  EXPECT_TRUE(play.Heard(level.opening)) << level.name;
  EXPECT_EQ(PicturesOnThePanel(*play.GetEngine().Current()), std::vector<std::string>{}) << level.name;
  EXPECT_EQ(play.PlayToTheEnd(), level.parts) << level.name;
  EXPECT_EQ(play.scene, "E_Home");
  EXPECT_TRUE(play.Heard("TargetIn"));
  EXPECT_TRUE(play.Heard("awardStar"));
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    English, BuiltInPlaces,
    ::testing::Values(Level{"Street", "E1", 6, "Start/E1"}, Level{"Shop", "E2", 6, "Start/E2"},
                      Level{"Farm", "E3", 6, "Start/E3"}, Level{"LivingRoom", "E4", 6, "Start/E4"},
                      Level{"Bathroom", "E5", 6, "Start/E5"}, Level{"Bedroom", "E6", 6, "Start/E6"},
                      Level{"HairSalon", "E_Net", 6, "start"}, Level{"BirthdayParty", "E_Net", 6, "start"},
                      Level{"Hospital", "E_Net_Configs", 6, "start"},
                      Level{"Park", "E_Net_Configs", 6, "start"},
                      Level{"WeatherHot", "E_Net_Configs", 6, "start"},
                      Level{"Kitchen", "E_Net_Configs", 6, "start"}),
    [](const auto& info) { return std::string(info.param.name); });

void PlayUntilTheAward(Place& play);

// Not a check: writes every place at its start and complete to $WG_SHOTS, to look at by eye (at the window
// size of $WG_SHOTS_SIZE, as 1024x768, if set).
//   WG_SHOTS=/tmp/shots build/release/bin/english_tests --gtest_also_run_disabled_tests
//   --gtest_filter='*Shots*'
TEST_P(BuiltInPlaces, DISABLED_Shots) {
  const char* dir = std::getenv("WG_SHOTS");
  if (!dir) GTEST_SKIP() << "WG_SHOTS is not set";
  const Level& level = GetParam();
  Place play("E_Home");
  ASSERT_TRUE(OpenFromTheHome(play, level)) << level.name;
  play.Wait(3);
  play.Do("shot " + std::string(dir) + "/" + level.name + "_start.png");
  PlayUntilTheAward(play);
  play.Wait(1);
  play.Do("shot " + std::string(dir) + "/" + level.name + "_complete.png");
}

TEST(EnglishPlace, AWrongDropComesHomeAndTheHintWaitsForTheChild) {
  Place play("E4");
  ASSERT_TRUE(play.AwaitScene("E4"));
  play.Wait(1.5);
  std::vector<nlohmann::json> parts = play.Parts();
  ASSERT_EQ(parts.size(), 2u);  // the window shows itself first, then the sofa and the television
  nlohmann::json sofa = parts[0];
  play.Do("drag " + Place::At(sofa) + " 300 120");  // the empty wall
  play.Wait(1);
  std::vector<nlohmann::json> again = play.Parts();
  ASSERT_EQ(again.size(), 2u);
  EXPECT_NEAR(again[0]["x"].get<double>(), sofa["x"].get<double>(), 1);  // home again, still draggable
  EXPECT_TRUE(play.Where("LearnEnglish_Finger").is_null());
  play.Wait(6.5);  // six seconds left alone: a finger carries the part to its place
  EXPECT_FALSE(play.Where("LearnEnglish_Finger").is_null());
  // The voice changed half-way: the words under the parts follow at once.
  ASSERT_TRUE(play.Tap("Ma"));
  play.Wait(0.2);
  nlohmann::json texts = play.Do("state")["texts"];
  EXPECT_NE(std::find(texts.begin(), texts.end(), "沙发"), texts.end()) << texts.dump();
  EXPECT_EQ(GlobalVariable::firstSound_learnEnglish, GlobalVariable::FirstSound_LearnEnglish::Ma);
  play.Do("drag " + Place::At(play.Parts()[0]) + " " + Place::At(play.Where("sofa-b")));
  play.Wait(0.1);
  EXPECT_TRUE(play.Heard("LearnEnglish_Sounds/MA/sofa-ma"));
}

TEST(EnglishPlace, TheStoredVoiceComesBackWithTheBar) {
  {
    Place play("E_Home");
    ASSERT_TRUE(play.AwaitScene("E_Home"));
    ASSERT_TRUE(play.Tap("Ca"));
    play.KeepData();
    GlobalVariable::firstSound_learnEnglish = GlobalVariable::FirstSound_LearnEnglish::En;
    Place again("E2", play.DataDir());
    ASSERT_TRUE(again.AwaitScene("E2"));
    again.Wait(1.5);
    EXPECT_EQ(GlobalVariable::firstSound_learnEnglish, GlobalVariable::FirstSound_LearnEnglish::Ca);
    nlohmann::json texts = again.Do("state")["texts"];
    EXPECT_NE(std::find(texts.begin(), texts.end(), "苹果"), texts.end()) << texts.dump();
    std::filesystem::remove_all(play.DataDir());
  }
}

// The home's second cloud stands clear of the voice bar's bubbles, in a wide window, a square one and a long
// one.
TEST(EnglishHome, TheCloudBesideTheVoiceBarStandsClearOfIt) {
  for (auto [width, height] : {std::pair{1280, 720}, std::pair{1024, 768}, std::pair{1600, 720}}) {
    AppRun run("wg-home-cloud");
    app::Options options = run.Options("E_Home");
    options.width = width, options.height = height;
    run.Start(options);
    run.Do("until E_Home 10");
    run.Do("wait 2");
    EXPECT_TRUE(MeetsNoPicture(run.Do("tree"), "Cloud2", 4, float(width), float(height)))
        << width << "x" << height;
  }
}

TEST(EnglishPlace, TheBackButtonLeavesForTheHome) {
  Place play("E5");
  ASSERT_TRUE(play.AwaitScene("E5"));
  play.Wait(1);
  ASSERT_TRUE(play.Tap("BtnBack"));
  EXPECT_TRUE(play.AwaitScene("E_Home", 10));
}

}  // namespace
}  // namespace wg::test

namespace wg::test {
namespace {

TEST(EnglishCounting, TheDogsLeadToTheDucksAndTheStarsAndThenHome) {
  Place play("E_Home");
  ASSERT_TRUE(play.AwaitScene("E_Home"));
  for (int i = 0; i < 14; ++i) {
    nlohmann::json b = play.Find("Level_CountDog");
    if (!b.is_null() && b["x"].get<double>() > 200 && b["x"].get<double>() < 1080) break;
    play.Tap("RightBtn");
    play.Wait(0.8);
  }
  ASSERT_TRUE(play.Tap("Level_CountDog"));
  for (const char* animal : {"dog", "duck", "star"}) {
    ASSERT_TRUE(play.AwaitScene("E_Net_Count", 30)) << animal;
    play.Wait(2.5);
    std::vector<nlohmann::json> parts = play.Parts();
    ASSERT_EQ(parts.size(), 1u) << animal;
    EXPECT_EQ(PicturesOnThePanel(*play.GetEngine().Current()), std::vector<std::string>{}) << animal;
    EXPECT_EQ(parts[0]["name"], std::string(animal) + "1");
    if (std::string(animal) == "dog") {
      // The ninth place of the home stands on green.
      EXPECT_EQ(GlobalVariable::current_learnEnglish_id, 8);
      for (Camera* camera : play.GetEngine().Cameras()) {
        if (camera->GetObject().Name() == "Main Camera") {
          EXPECT_NEAR(camera->background.g, 172 / 255.0f, 0.01);
        }
      }
    }
    play.sounds.clear();
    EXPECT_EQ(play.PlayToTheEnd(std::string(animal) == "star" ? "E_Home" : "E_Net_Count"), 6) << animal;
    // The numbers are spoken from the number cards.
    EXPECT_TRUE(play.Heard("Flashcards/Card12/EN/six")) << animal;
  }
  EXPECT_EQ(play.scene, "E_Home");
  EXPECT_EQ(GlobalVariable::current_learnEnglish_countId, 0);
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

}  // namespace
}  // namespace wg::test

namespace wg::test {
namespace {

TEST(OlderEnglishHome, PagesItsTrucksAndOpensAPlaceOrTheCountingChain) {
  {
    Place play("LearnEnglish_Home");
    ASSERT_TRUE(play.AwaitScene("LearnEnglish_Home"));
    nlohmann::json street = play.Find("Street");
    ASSERT_FALSE(street.is_null());
    ASSERT_TRUE(play.Tap("RightBtn"));
    play.Wait(0.5);
    EXPECT_NEAR(play.Find("Shop")["x"].get<double>(), street["x"].get<double>(), 2);  // one truck along
    ASSERT_TRUE(play.Tap("Shop"));
    EXPECT_TRUE(play.AwaitScene("E2", 5));
    EXPECT_EQ(GlobalVariable::current_learnEnglish_id, 2);
  }
  {
    // A swipe moves the strip and chooses nothing; the strip stops at its end.
    Place play("LearnEnglish_Home");
    ASSERT_TRUE(play.AwaitScene("LearnEnglish_Home"));
    for (int i = 0; i < 6; ++i) play.Do("drag 1000 420 100 420");
    play.Wait(0.5);
    EXPECT_EQ(play.scene, "LearnEnglish_Home");
    Object* strip = play.GetEngine().Current()->Find("Strip");
    ASSERT_TRUE(strip);
    EXPECT_GE(strip->Position().x, -3.5f * 9 - 0.01f);
    EXPECT_LT(strip->Position().x, -5.0f);
    nlohmann::json count = play.Find("Count");
    ASSERT_FALSE(count.is_null());
    ASSERT_TRUE(play.Tap("Count"));
    EXPECT_TRUE(play.AwaitScene("E_Net_Count", 30));
    EXPECT_EQ(GlobalVariable::current_learnEnglish_countId, 0);
  }
}

}  // namespace
}  // namespace wg::test

namespace wg::test {
namespace {

// Plays a place until its award shows, without leaving it.
void PlayUntilTheAward(Place& play) {
  for (int round = 0; round < 60; ++round) {
    Object* award = play.GetEngine().Current()->Find("Award");
    if (award) return;
    for (const nlohmann::json& part : play.Parts()) {
      nlohmann::json target = play.Where(part["name"].get<std::string>() + "-b");
      if (target.is_null()) continue;
      play.Do("drag " + Place::At(part) + " " + Place::At(target));
      play.Wait(0.6);
    }
    play.Wait(0.5);
  }
}

struct Effect {
  const char* scene;
  std::function<void(Scene&)> check;
};

class FinishEffects : public ::testing::TestWithParam<Effect> {};

TEST_P(FinishEffects, ShowWhenTheirPartLands) {
  Place play(GetParam().scene);
  ASSERT_TRUE(play.AwaitScene(GetParam().scene));
  play.Wait(2.5);
  PlayUntilTheAward(play);
  ASSERT_TRUE(play.GetEngine().Current()->Find("Award")) << GetParam().scene;
  GetParam().check(*play.GetEngine().Current());
  // Complete, the place still leaves the panel clear.
  EXPECT_EQ(PicturesOnThePanel(*play.GetEngine().Current()), std::vector<std::string>{}) << GetParam().scene;
}

INSTANTIATE_TEST_SUITE_P(
    English, FinishEffects,
    ::testing::Values(Effect{"E2",
                             [](Scene& s) {
                               Object* boy = s.Find("xiaonanhai");
                               ASSERT_TRUE(boy);
                               EXPECT_TRUE(boy->Child(1)->ActiveSelf());   // the apple in his hand
                               EXPECT_FALSE(boy->Child(2)->ActiveSelf());  // no more wish
                               EXPECT_TRUE(s.FindPath("Place/maiyimama") &&
                                           !s.FindPath("Place/maiyimama")->ActiveSelf());
                               EXPECT_TRUE(s.Find("maiyimama"));  // her new look
                               EXPECT_TRUE(s.Find("maiyiayi")->Child(1)->ActiveSelf());
                               EXPECT_FALSE(s.Find("maiyiayi")->Child(0)->ActiveSelf());
                               EXPECT_TRUE(s.Find("chuanxienvhai")->Child(1)->ActiveSelf());
                             }},
                      Effect{"E4", [](Scene& s) { EXPECT_TRUE(s.Find("tv_on")); }},
                      Effect{"E5",
                             [](Scene& s) {
                               EXPECT_FALSE(s.FindPath("Place/nanhai")->ActiveSelf());
                               EXPECT_TRUE(s.Find("tummy"));
                               EXPECT_FALSE(s.FindPath("Place/mama")->ActiveSelf());
                               EXPECT_TRUE(s.Find("mama"));
                             }},
                      Effect{"E6",
                             [](Scene& s) {
                               EXPECT_TRUE(s.Find("dog_e6"));
                               EXPECT_TRUE(s.Find("cat_e6"));
                             }}),
    [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace wg::test

namespace wg::test {
namespace {

// Opens a downloaded place from the home, through its bundle.
bool OpenFromHome(Place& play, const std::string& level, const std::string& scene) {
  if (!play.AwaitScene("E_Home")) return false;
  for (int i = 0; i < 14; ++i) {
    nlohmann::json b = play.Find("Level_" + level);
    if (!b.is_null() && b["x"].get<double>() > 200 && b["x"].get<double>() < 1080) break;
    play.Tap("RightBtn");
    play.Wait(0.8);
  }
  return play.Tap("Level_" + level) && play.AwaitScene(scene, 30);
}

TEST(ConfigsEffects, TheKitchenParkHospitalAndHotDayMoveTheirPeople) {
  struct Case {
    const char* level;
    std::function<void(Scene&)> check;
  };
  std::vector<Case> cases = {
      {"Kitchen",
       [](Scene& s) {
         Object* spatula = s.Find("chanzi");
         ASSERT_TRUE(spatula);
         EXPECT_EQ(spatula->Parent()->Name(), "mamleft");  // in the cook's hand, which stirs
       }},
      {"Hospital",
       [](Scene& s) {
         Object* thermometer = s.Find("thermometer-b");
         ASSERT_TRUE(thermometer);
         EXPECT_EQ(thermometer->Parent()->Name(), "nurseHand");
       }},
      {"Park",
       [](Scene& s) {
         Object* girl = s.Find("slide_girl");
         Object* bottom = s.Find("slide_girl_p3");
         ASSERT_TRUE(girl && bottom);
         EXPECT_NEAR(girl->Position().x, bottom->Position().x, 0.01);  // down the slide
         EXPECT_EQ(s.Find("bicycle_boy")->Parent()->Name(), "bicycle_boy_leg_anim");
       }},
      {"WeatherHot",
       [](Scene& s) {
         Object* clouds = s.Find("clouds");
         ASSERT_TRUE(clouds);
         EXPECT_GT(clouds->Position().y, 3.5f);  // blown away by the sun
       }},
  };
  for (const Case& c : cases) {
    Place play("E_Home");
    ASSERT_TRUE(OpenFromHome(play, c.level, "E_Net_Configs")) << c.level;
    play.Wait(3);
    PlayUntilTheAward(play);
    ASSERT_TRUE(play.GetEngine().Current()->Find("Award")) << c.level;
    c.check(*play.GetEngine().Current());
    EXPECT_EQ(PicturesOnThePanel(*play.GetEngine().Current()), std::vector<std::string>{}) << c.level;
  }
}

}  // namespace
}  // namespace wg::test
