// The tween toolbox over one object, the particle helper of the game kit and its hash set.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/kit/drag_and_snap.h"
#include "core/kit/game_maker.h"
#include "core/sprite_tools.h"
#include "core_fixture.h"
#include "engine/audio/audio.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"
#include "engine/time/tween.h"

namespace wg::test {
namespace {

using core::GameObjectBaseBehavior;

// Every test starts from one object at (1, 2), and the expected positions below are worked out
// from that place. The two pointers do not own anything; they refer into the scene opened by
// SetUp.
class KitToolboxTest : public CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    WriteCameraScene("Box", R"({"name": "Box", "pos": [1, 2], "components": [{"type": "Sprite"},
                                 {"type": "GameObjectBaseBehavior"}]})");
    WriteFile("Prefabs/Spark.json", R"({"name": "Spark", "components": [{"type": "Sprite"}]})");
    std::filesystem::create_directories(root_ / "builtin" / "EffectSounds");
    std::filesystem::copy_file(std::string(WG_TEST_DATA) + "/audio/tone_1500ms.opus",
                               root_ / "builtin" / "EffectSounds" / "pop.opus");
    MakeCoreEngine();
    box = Open("Box").Find("Box");
    toolbox = box->Get<GameObjectBaseBehavior>();
  }
  void Wait(float seconds) { engine_->Run(seconds); }
  Object* box = nullptr;
  GameObjectBaseBehavior* toolbox = nullptr;
};

TEST_F(KitToolboxTest, MoveInOutGoesThereAndBackWithoutEndStartingAtOnce) {
  // The last argument makes the target an offset, so the object swings between x = 1 and x = 1 + 2
  // = 3, one second each way. Half a second in, it is at 2.
  toolbox->MoveInOut("inout", 2, 0, 5, 1, true);  // the delay is not waited
  Wait(0.5f);
  EXPECT_NEAR(box->Position().x, 2, 0.05);
  Wait(0.5f);
  EXPECT_NEAR(box->Position().x, 3, 0.05);
  Wait(1);
  EXPECT_NEAR(box->Position().x, 1, 0.05);
  Wait(1);
  EXPECT_NEAR(box->Position().x, 3, 0.05);  // and on
  // The swing repeats without end and has to be stopped by its id, or it would go on setting the
  // position during the next move.
  engine_->Tweening().KillById("inout");
  // Without the offset flag the numbers are a place in the world, so the object ends at (-4, -2)
  // wherever it started.
  toolbox->MoveInOut("world", -4, -2, 0, 1, false);
  Wait(1);
  EXPECT_NEAR(box->Position().x, -4, 0.05);
  EXPECT_NEAR(box->Position().y, -2, 0.05);
}

TEST_F(KitToolboxTest, MoveFromStartsAtThePointOrOffsetAndEndsWhereTheObjectWas) {
  int done = 0;
  toolbox->MoveFrom("from", -3, 0, 0, 1, false, [&done] { ++done; });
  EXPECT_NEAR(box->Position().x, -3, 1e-4);  // at once
  // The way from -3 back to 1 is 4 units in one second, so half the time gives -3 + 2 = -1.
  Wait(0.5f);
  EXPECT_NEAR(box->Position().x, -1, 0.05);  // linear
  Wait(0.6f);
  EXPECT_NEAR(box->Position().x, 1, 1e-4);
  EXPECT_NEAR(box->Position().y, 2, 1e-4);
  EXPECT_EQ(done, 1);
  // As an offset, (0, 3) puts the start at y = 2 + 3 = 5. The object jumps there at once and waits
  // out the delay in that place; delay and move take 1.5 seconds, which the wait of 1.6 covers.
  toolbox->MoveFrom("offset", 0, 3, 0.5f, 1, true, {}, Ease::OutQuad);
  EXPECT_NEAR(box->Position().y, 5, 1e-4);
  Wait(1.6f);
  EXPECT_NEAR(box->Position().y, 2, 1e-4);
}

TEST_F(KitToolboxTest, ShakeSwingsAboutThePlaceWithinItsStrengthDiesOutAndComesBack) {
  int done = 0;
  toolbox->Shake("shake", 0.5f, 0.25f, 0.2f, 1, 1, [&done] { ++done; });
  Wait(0.2f);
  EXPECT_EQ(box->Position(), glm::vec2(1, 2));  // after its delay
  float farthest = 0, late = 0;
  int turns = 0;
  float lastDx = 0;
  // Sixty steps of a sixtieth of a second sample the one second of shaking; from step 45 on is its
  // last quarter.
  for (int i = 0; i < 60; ++i) {
    Wait(1.0f / 60);
    glm::vec2 off = box->Position() - glm::vec2(1, 2);
    EXPECT_LE(std::abs(off.x), 0.5f + 1e-4);
    EXPECT_LE(std::abs(off.y), 0.25f + 1e-4);
    farthest = std::max(farthest, std::abs(off.x));
    if (i >= 45) late = std::max(late, std::abs(off.x));
    // A negative product means that the object has crossed to the other side. Zero offsets are not
    // remembered, so a crossing that lands exactly on the centre still counts, and counts once.
    if (off.x * lastDx < 0) ++turns;
    if (off.x != 0) lastDx = off.x;
  }
  EXPECT_GT(farthest, 0.2f);
  EXPECT_LT(late, farthest / 2);  // dying out
  EXPECT_GE(turns, 4);            // swings from side to side
  Wait(0.1f);
  // Compared exactly, not nearly: the shake must put back the very place it began from, or
  // repeated shakes would make the object drift.
  EXPECT_EQ(box->Position(), glm::vec2(1, 2));
  EXPECT_EQ(done, 1);
}

TEST_F(KitToolboxTest, CreateParticlePlaysItsSoundAndPlacesTheTemplateTurnedAsTheObject) {
  box->SetRotation(30);
  box->SetLayer(1);
  // Taking the names also empties the list, so the check further down sees only what
  // CreateParticle starts.
  engine_->Sound().TakeStartedNames();
  Object* spark =
      core::GameUtility_GameMaker::CreateParticle("Prefabs/Spark", -2, 3, "EffectSounds/pop", *box);
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->Name(), "Spark");
  // The place comes from the arguments, while rotation and layer are copied from the object passed
  // last.
  EXPECT_EQ(spark->Position(), glm::vec2(-2, 3));
  EXPECT_FLOAT_EQ(spark->Rotation(), 30);
  EXPECT_EQ(spark->Layer(), 1);
  EXPECT_EQ(engine_->Sound().TakeStartedNames(), std::vector<std::string>{"EffectSounds/pop"});
  // An unknown template gives null, so the result has to be checked before use.
  EXPECT_EQ(core::GameUtility_GameMaker::CreateParticle("Prefabs/None", 0, 0, "", *box), nullptr);
}

TEST_F(KitToolboxTest, UiAndWorldPositionsConvertBothWaysAndPicturesChangeByPackage) {
  glm::vec2 ui = core::ConvertToUIPosition(*engine_, {1, 2}, 0, 1);
  glm::vec2 back = core::ConvertToWorldPosition(*engine_, ui, 1, 0);
  EXPECT_NEAR(back.x, 1, 1e-3);
  EXPECT_NEAR(back.y, 2, 1e-3);
  // The conversion goes through the screen: view 0 turns the world point into a screen point, and
  // view 1 turns that into its own world.
  EXPECT_EQ(ui, engine_->ViewFor(1).ToWorld(engine_->ViewFor(0).ToScreen({1, 2})));
  // Half the size is added to the corner: 10 + 100 / 2 = 60 and 20 + 40 / 2 = 40.
  EXPECT_EQ(core::ConvertToCenterPoint({10, 20}, 100, 40), glm::vec2(60, 40));
  core::ChangeSprite(*box, "Prefabs", "Spark");
  EXPECT_EQ(box->Get<Sprite>()->picture, "Prefabs/Spark");
}

TEST(KitHashSet, HoldsEachValueOnce) {
  core::HashSet_Flash<std::string> set;
  for (const char* word : {"cat", "dog", "cat"}) set.insert(word);
  EXPECT_EQ(set.size(), 2u);
  EXPECT_TRUE(set.contains("dog"));
}

}  // namespace
}  // namespace wg::test
