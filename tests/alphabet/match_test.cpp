// The match game played by touches for every odd group: a wrong card comes home and the basket shakes, the
// right card goes into the basket, every letter is asked once, and the end stores the group's flag.
#include <gtest/gtest.h>

#include <set>

#include "alphabet/match.h"
#include "alphabet_play.h"
#include "core/global_variable.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"

namespace wg::test {
namespace {

using alphabet::ZizizEZA_GlobalVariable;

TEST(AlphabetMatch, EveryOddGroupAsksEachLetterOnce) {
  for (int group : {1, 3, 5}) {
    // The group is a static, so it is set before the play that opens the scene is built.
    ZizizEZA_GlobalVariable::groupId = group;
    AlphabetPlay play("ZizizEZA_MatchGame");
    ASSERT_TRUE(play.AwaitScene("ZizizEZA_MatchGame", 30)) << group;
    std::set<std::string> asked;
    for (int round = 0; round < 4; ++round) {
      ASSERT_FALSE(play.AwaitPiece("card_", 10).is_null()) << group << " round " << round;
      play.Wait(1.8);
      std::string answer;
      nlohmann::json basket;
      nlohmann::json tree = play.Do("tree");
      for (const nlohmann::json& o : tree["objects"]) {
        std::string path = o.value("path", "");
        size_t at = path.find("Basket/basket_");
        // "Basket/basket_" has 14 characters, so a path ending at `at + 15` carries exactly one
        // letter after it: ".../Basket/basket_e" gives "e". Children of the basket have longer
        // paths and are passed over.
        if (at != std::string::npos && path.size() == at + 15) answer = path.substr(at + 14), basket = o;
      }
      ASSERT_FALSE(answer.empty()) << round;
      asked.insert(answer);
      nlohmann::json right, wrong;
      nlohmann::json state = play.Do("state");
      for (const nlohmann::json& t : state["touchables"]) {
        std::string name = t.value("name", "");
        if (name == "card_" + answer)
          right = t;
        else if (name.starts_with("card_"))
          wrong = t;
      }
      ASSERT_FALSE(right.is_null() || wrong.is_null()) << answer;
      // Marks where the sounds of this drop begin; without it the wrong sound of an earlier round
      // would satisfy the search below.
      size_t heard = play.sounds.size();
      ASSERT_TRUE(play.DragTo(wrong, basket));
      play.Wait(0.8);
      EXPECT_FALSE(play.Piece(wrong["name"].get<std::string>()).is_null()) << "the wrong card is back";
      EXPECT_TRUE(std::find(play.sounds.begin() + long(heard), play.sounds.end(), "EffectSounds/_wrong") !=
                  play.sounds.end());
      // `right` and `basket` are the records read at the start of the round; they are not read
      // again after the miss.
      ASSERT_TRUE(play.DragTo(right, basket));
      play.Wait(0.4);
      EXPECT_TRUE(play.Piece("card_").is_null()) << "no card can be touched once the right one is in";
      play.Wait(2);
    }
    // Four rounds fill a set, so a size of 4 means no letter came twice; one repeat would leave 3.
    EXPECT_EQ(asked.size(), 4u);
    // The fallback "0" makes a flag that was never stored fail here.
    EXPECT_EQ(
        play.GetEngine().Prefs().GetString("ZizizEZA_WriteLetter_AfterGame" + std::to_string(group), "0"),
        "1");
    EXPECT_TRUE(play.AwaitScene("ZizizEZA_Map", 20)) << group;
    EXPECT_TRUE(play.errors.empty()) << play.errors.front();
  }
}

}  // namespace
}  // namespace wg::test
