// The shared reward, burst and hand templates of the real content, and the play-through helper on them.
#include <gtest/gtest.h>

#include "core/kit/guide_hand.h"
#include "core/kit/rewards.h"
#include "support/play.h"

namespace wg::test {
namespace {

TEST(KitPrefabs, SharedTemplatesBuildAndTheRewardCheersWithoutErrors) {
  Play play("Home");
  ASSERT_TRUE(play.AwaitScene("Home", 10));
  Scene& scene = *play.GetEngine().Current();
  for (const char* name : {"Prefabs/StarBurst", "Prefabs/GuideHand", "Prefabs/GameEndAward",
                           "Prefabs/GameEndGiftsZoo", "Prefabs/SayEncourage"})
    EXPECT_NE(scene.Instantiate(name), nullptr) << name;
  Object* gifts = scene.Instantiate("Prefabs/GameEndGifts");
  ASSERT_NE(gifts, nullptr);
  play.Wait(2.5);
  EXPECT_TRUE(play.Heard("awardStar"));
  auto* reward = gifts->Get<core::GameEndGiftsControl>();
  ASSERT_NE(reward, nullptr);
  Object* shown = gifts->Find("Animal/" + reward->shownAnimal);
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->ActiveSelf());
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

}  // namespace
}  // namespace wg::test
