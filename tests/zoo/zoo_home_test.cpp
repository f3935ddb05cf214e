// The zoo map played by touches: reached through the zip loading scene, the arrows page through its cards,
// each card routes to the category's silhouettes, the voice bar chooses the zoo's voice, and a card without a
// road leaves the map up.
#include <gtest/gtest.h>

#include "activity.h"
#include "core/global_variable.h"
#include "core/kit/voices.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_pane.h"
#include "support/play.h"
#include "zoo/zoo.h"

namespace wg::test {
namespace {

using core::GlobalVariable_Flashcard;

struct ZooMap : Play {
  ZooMap() : Play("Zoo_Home") {
    GlobalVariable_Flashcard::finishPuzzle1 = true;
    EXPECT_TRUE(AwaitScene("Zoo_Home"));
    Wait(6);  // the package is unpacked and its one bundle loaded
  }
  zoo::Zoo_Home* Home() { return GetEngine().Current()->FindComponent<zoo::Zoo_Home>(); }
  float Scroll() { return Home()->list->Get<List>()->Scroll(); }
  Object& Arrow(const std::string& name) { return *Home()->mainView->Find(name); }
  bool Dimmed(const std::string& name) { return Arrow(name).Get<Sprite>()->color.a < 0.5f; }
  // Presses an arrow and lets the cards come to rest.
  void Press(const std::string& arrow) {
    EXPECT_TRUE(Tap(arrow)) << arrow;
    Wait(0.6);
  }
};

// The loading box keeps its words while it stands: they go with the cover, not before it, on both maps
// whose loader keeps its package.
TEST(ZooHome, TheLoadingWordsStayUntilTheCoverHasGone) {
  for (const char* scene : {"Zoo_Home", "LearnMath1_Map"}) {
    Play play(scene);
    ASSERT_TRUE(play.AwaitScene(scene)) << scene;
    bool covered = false, bare = false;
    for (double t = 0; t < 8; t += 0.1) {
      play.Wait(0.1);
      const nlohmann::json cover = play.Where("LoadNetAsset/WhiteBg");
      const bool whole = !cover.is_null() && cover["w"].get<float>() >= 1280;
      const bool words = !play.Where("LoadNetAsset/LoadingText").is_null();
      covered = covered || whole;
      bare = bare || (whole && !words);
    }
    EXPECT_TRUE(covered) << scene;
    EXPECT_FALSE(bare) << scene << ": the box stood without its words";
    EXPECT_TRUE(play.Where("LoadNetAsset/LoadingText").is_null()) << scene;
  }
}

TEST(ZooHome, EachCardRoutesToItsCategoryThroughTheZipLoader) {
  struct Case {
    std::string category, bundles, zip;
  } cases[] = {
      {"Farm", "Zoo_Puzzle1_Farm", "AB_Zoo_P1_V1"},
      {"Wild", "Zoo_Puzzle1_Wild", "AB_Zoo_P2_V1"},
      {"Pet", "Zoo_Puzzle1_Pet", "AB_Zoo_P2_V1"},
  };
  for (const Case& c : cases) {
    ZooMap play;
    ASSERT_TRUE(play.Home()) << c.category;
    EXPECT_FALSE(GlobalVariable_Flashcard::finishPuzzle1);  // a new zoo visit
    ASSERT_TRUE(zoo_play::ShowCard(play, c.category)) << c.category;
    play.sounds.clear();
    ASSERT_TRUE(play.Tap(c.category)) << c.category;
    play.Wait(0.05);
    ASSERT_TRUE(play.Tap(c.category));  // an impatient second tap changes nothing
    play.Wait(0.5);
    EXPECT_FLOAT_EQ(play.VolumeOf("ZizizEZA_EffectSounds/Common/Letters_BackBtn"), 1) << c.category;
    EXPECT_FALSE(play.Heard("EffectSounds/_BackBtn")) << c.category;
    EXPECT_EQ(GlobalVariable_Flashcard::Zoo_puzzle1_type, c.category);
    EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_PrevScene, "Zoo_Home");
    EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_NextScene, "Zoo_Puzzle1");
    EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_Bundles, c.bundles);
    EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_ZipName, c.zip);
    EXPECT_FALSE(GlobalVariable_Flashcard::NetLoading_ZipCrc.empty());
    EXPECT_TRUE(play.AwaitScene("Zoo_Puzzle1", 20)) << c.category;
  }
}

// One card shows at a time; the arrows page through the three, and the one with nowhere to go is dimmed, and
// when pressed anyway it clicks and stays pressed.
TEST(ZooHome, TheArrowsPageThroughTheThreeCards) {
  ZooMap play;
  ASSERT_TRUE(play.Home() && play.Home()->mainView);
  ASSERT_TRUE(play.Home()->mainView->Find("LeftBtn") && play.Home()->mainView->Find("RightBtn"));
  EXPECT_FALSE(play.Find("Farm").is_null());
  EXPECT_TRUE(play.Find("Wild").is_null());
  EXPECT_TRUE(play.Dimmed("LeftBtn"));
  EXPECT_FALSE(play.Dimmed("RightBtn"));

  play.Press("LeftBtn");
  EXPECT_FLOAT_EQ(play.VolumeOf("ZizizEZA_EffectSounds/Common/Letters_Page"), 0.2f);
  EXPECT_FLOAT_EQ(play.Scroll(), 0);
  EXPECT_NEAR(play.Arrow("LeftBtn").LocalScale().x, 0.9f, 1e-3f);

  struct Step {
    const char* arrow;
    float scroll;
    const char* card;
    bool leftDimmed, rightDimmed;
  } steps[] = {
      {"RightBtn", 620, "Wild", false, false}, {"RightBtn", 1240, "Pet", false, true},
      {"RightBtn", 1240, "Pet", false, true},  // at the end: no move
      {"LeftBtn", 620, "Wild", false, false},  {"LeftBtn", 0, "Farm", true, false},
  };
  for (const Step& step : steps) {
    play.sounds.clear();
    play.Press(step.arrow);
    SCOPED_TRACE(std::string(step.arrow) + " to " + step.card);
    EXPECT_TRUE(play.Heard("Letters_Page"));
    EXPECT_FLOAT_EQ(play.Scroll(), step.scroll);
    EXPECT_FALSE(play.Find(step.card).is_null());
    EXPECT_EQ(play.Dimmed("LeftBtn"), step.leftDimmed);
    EXPECT_EQ(play.Dimmed("RightBtn"), step.rightDimmed);
  }
  // A press that moved the cards grows its arrow back; the one at the end stayed pressed until then.
  EXPECT_NEAR(play.Arrow("LeftBtn").LocalScale().x, 1, 1e-3f);
  EXPECT_NEAR(play.Arrow("RightBtn").LocalScale().x, 0.9f, 1e-3f);
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

TEST(ZooHome, ACategoryWithoutARoadLeavesTheMapUp) {
  ZooMap play;
  ASSERT_TRUE(play.Home());
  play.Home()->GoToScene("Zoo");  // no such entry
  play.Wait(1.5);
  EXPECT_EQ(play.scene, "Zoo_Home");
  EXPECT_FALSE(play.Find("Farm").is_null());  // the map is still there and still answers
  ASSERT_TRUE(play.Tap("Farm"));
  EXPECT_TRUE(play.AwaitScene("Zoo_Puzzle1", 20));
}

// A bubble turns the page quietly and nods; the voice is chosen once the nod is over.
TEST(ZooHome, TheVoiceBarChoosesAndStoresTheZooVoice) {
  ZooMap play;
  ASSERT_TRUE(play.Tap("Ca"));
  play.Wait(0.1);
  EXPECT_FLOAT_EQ(play.VolumeOf("ZizizEZA_EffectSounds/Common/Letters_Page"), 0.2f);
  EXPECT_FALSE(play.Heard("btnClick"));
  EXPECT_NE(core::FamilyVoice("Zoo"), core::VoiceLang::Ca);
  play.Wait(0.2);
  EXPECT_EQ(core::FamilyVoice("Zoo"), core::VoiceLang::Ca);
  EXPECT_EQ(play.Do("pref FirstSound_Zoo")["value"], "Ca");
  ASSERT_TRUE(play.Tap("En"));
  play.Wait(0.3);
  EXPECT_EQ(play.Do("pref FirstSound_Zoo")["value"], "En");
}

}  // namespace
}  // namespace wg::test
