// The car game played by touches for every even group: a wrong wheel on the question mark comes home, the
// right one joins the car, every letter of the group gets its car, and the end stores the group's flag.
#include <gtest/gtest.h>

#include <set>

#include "alphabet/car.h"
#include "alphabet_play.h"
#include "core/global_variable.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"

namespace wg::test {
namespace {

using alphabet::ZizizEZA_GlobalVariable;

TEST(AlphabetCar, EveryEvenGroupGetsACarPerLetter) {
  for (int group : {0, 2, 4, 6}) {
    // Set before the play is built, so the scene opens with this group already chosen; the static
    // value would otherwise carry over from the previous pass.
    ZizizEZA_GlobalVariable::groupId = group;
    AlphabetPlay play("ZizizEZA_Car");
    ASSERT_TRUE(play.AwaitScene("ZizizEZA_Car", 30)) << group;
    size_t letters = alphabet::GroupLetters(group).size();
    // Collects the distinct answers: a letter asked twice would leave the set smaller than the
    // number of rounds.
    std::set<std::string> asked;
    for (size_t round = 0; round < letters; ++round) {
      nlohmann::json first = play.AwaitPiece("WheelBtn_", 10);
      ASSERT_FALSE(first.is_null()) << group << " round " << round;
      play.Wait(0.6);
      auto* game = play.GetEngine().Current()->FindComponent<alphabet::ZizizEZA_CarGame>();
      ASSERT_TRUE(game);
      // A copy, so the checks after the drop still name this round's letter even if the game has
      // moved on to the next one.
      std::string answer = game->answerLetter;
      asked.insert(answer);
      nlohmann::json mark = play.Where("car" + std::to_string(round) + "/QuestionMask");
      ASSERT_TRUE(mark.is_object()) << round;
      // Both stay null until a wheel matches, so the assertion below demands the right wheel and
      // at least one other; among several wrong ones the last listed is used.
      nlohmann::json right, wrong;
      nlohmann::json state = play.Do("state");
      for (const nlohmann::json& t : state["touchables"]) {
        std::string name = t.value("name", "");
        if (name == "WheelBtn_" + answer)
          right = t;
        else if (name.starts_with("WheelBtn_"))
          wrong = t;
      }
      ASSERT_FALSE(right.is_null() || wrong.is_null()) << answer;
      ASSERT_TRUE(play.DragTo(wrong, mark));
      play.Wait(0.8);
      // Nine characters are the length of "WheelBtn_", so "WheelBtn_b" gives "b" and the same
      // wheel is looked up again.
      EXPECT_FALSE(play.Piece("WheelBtn_" + wrong["name"].get<std::string>().substr(9)).is_null())
          << "the wrong wheel is back and can be dragged again";
      EXPECT_TRUE(play.Where("car" + std::to_string(round) + "/QuestionMask").is_object());
      ASSERT_TRUE(play.DragTo(right, mark));
      play.Wait(0.6);
      // The path shows the wheel is now a child of this round's car, not merely lying over it.
      EXPECT_TRUE(play.Where("car" + std::to_string(round) + "/WheelBtn_" + answer).is_object()) << answer;
      EXPECT_TRUE(play.Heard("ZizizEZA_Sounds/" + alphabet::Upper(answer)));
      play.Wait(4);
    }
    EXPECT_EQ(asked.size(), letters);
    // The fallback "0" makes a flag that was never stored fail here.
    EXPECT_EQ(
        play.GetEngine().Prefs().GetString("ZizizEZA_WriteLetter_AfterGame" + std::to_string(group), "0"),
        "1");
    EXPECT_TRUE(play.AwaitScene("ZizizEZA_Map", 20)) << group;
    EXPECT_EQ(core::GlobalVariable_Flashcard::NetLoading_PrevScene, "ZizizEZA_Car");
    EXPECT_TRUE(play.errors.empty()) << play.errors.front();
  }
}

}  // namespace
}  // namespace wg::test
