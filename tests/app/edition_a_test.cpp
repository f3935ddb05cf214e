// The second edition's home: its three pages by swipe, its category buttons into their viewers and back, the
// share view, the rate dialog and its settings, all by touch.
#include <gtest/gtest.h>

#include "core/global_variable.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "home/cards/edition_a.h"
#include "support/play.h"

namespace wg::test {
namespace {
using Json = nlohmann::json;

float ContainerX(Play& play) {
  Object* page = play.GetEngine().Current()->Find("IconsPage");
  return page ? page->Position().x : 1e9f;
}

void Swipe(Play& play, bool left) {
  ASSERT_TRUE(play.Do(left ? "drag 1000 400 300 400" : "drag 300 400 1000 400")["ok"].get<bool>());
  play.Wait(0.6);
}

TEST(EditionA, PagesMoveOneAtATimeAndStopAtBothEnds) {
  Play play("A-HomeScene");
  ASSERT_TRUE(play.AwaitScene("A-HomeScene"));
  play.Wait(0.5);
  EXPECT_FLOAT_EQ(ContainerX(play), 568);
  Swipe(play, false);  // right on the first page: back to its place
  EXPECT_FLOAT_EQ(ContainerX(play), 568);
  const float places[] = {-568, -1704, -1704};  // the last swipe left changes nothing
  for (float place : places) {
    Swipe(play, true);
    EXPECT_FLOAT_EQ(ContainerX(play), place);
  }
  auto* home = play.GetEngine().Current()->FindComponent<home::HomeSceneForA>();
  ASSERT_TRUE(home);
  EXPECT_EQ(home->pageNo, 3);
  EXPECT_EQ(play.scene, "A-HomeScene");  // no swipe opened a category
  Swipe(play, false);
  EXPECT_FLOAT_EQ(ContainerX(play), -568);
  EXPECT_EQ(home->pageNo, 2);
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

TEST(EditionA, ACategoryOpensItsViewerWhoseBackAndSettingsLeadToThisEditionsScenes) {
  Play play("A-HomeScene");
  ASSERT_TRUE(play.AwaitScene("A-HomeScene"));
  play.Wait(0.5);
  Swipe(play, true);
  ASSERT_TRUE(play.Tap("Icon9"));
  ASSERT_TRUE(play.AwaitScene("A-Card9", 5));
  EXPECT_EQ(core::GlobalVariable::current_cardId, 9);
  play.Wait(1.5);
  EXPECT_TRUE(play.Find("TextEN").is_object());  // a card stands in the centre, built from the app's own deck
  EXPECT_FALSE(play.Find("QNA_Btn").is_object());
  ASSERT_TRUE(play.Tap("BtnSetting"));
  ASSERT_TRUE(play.AwaitScene("A-SettingScene", 5));
  ASSERT_TRUE(play.Tap("BtnBack"));
  ASSERT_TRUE(play.AwaitScene("A-HomeScene", 5));
  ASSERT_TRUE(play.Tap("Icon1"));
  ASSERT_TRUE(play.AwaitScene("A-Card1", 5));
  play.Wait(1.5);
  ASSERT_TRUE(play.Tap("BtnBack"));
  ASSERT_TRUE(play.AwaitScene("A-HomeScene", 5));
  // One share control in the run, however often the home opens.
  int controls = 0;
  Json tree = play.Do("tree");
  for (const Json& o : tree["objects"])
    if (o.value("path", "") == "ShareControl") ++controls;
  EXPECT_EQ(controls, 1);
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

TEST(EditionA, TheShareViewStandsInForTheButtonsAndTheRateDialogStoresTwoOfItsThreeAnswers) {
  Play play("A-HomeScene");
  ASSERT_TRUE(play.AwaitScene("A-HomeScene"));
  play.Wait(0.5);
  ASSERT_TRUE(play.Tap("BtnShare"));
  play.Wait(0.3);
  EXPECT_FALSE(play.Find("Icon1").is_object());
  EXPECT_FALSE(play.Find("BtnSetting").is_object());
  ASSERT_TRUE(play.Tap("BtnClose"));
  play.Wait(0.3);
  EXPECT_TRUE(play.Find("Icon1").is_object());

  struct Case {
    int button;
    bool stored, opensReview;
  };
  for (Case c : {Case{1, false, false}, Case{2, true, false}, Case{0, true, true}}) {
    SCOPED_TRACE(c.button);
    storage::Preferences& prefs = play.GetEngine().Prefs();
    prefs.DeleteKey("UserHasRate");
    ASSERT_TRUE(play.Tap("BtnRate"));
    Json dialog = play.Do("state")["dialog"];
    ASSERT_EQ(dialog["buttons"].size(), 3u);
    Json pressed = play.Do("press " + dialog["buttons"][c.button].get<std::string>());
    EXPECT_EQ(prefs.HasKey("UserHasRate"), c.stored);
    EXPECT_EQ(pressed["opened"].size(), c.opensReview ? 1u : 0u);
  }
}

}  // namespace
}  // namespace wg::test
