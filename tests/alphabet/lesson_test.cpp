// The letter-group lesson played by touches: every group's cards, capital letter then small letter into their
// slots, a wrong drop that comes home, and the reward that leads on to the tracing menu.
#include <gtest/gtest.h>

#include "alphabet_play.h"
#include "core/global_variable.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace wg::test {
namespace {

using alphabet::ZizizEZA_GlobalVariable;
using core::GlobalVariable_Flashcard;

TEST(AlphabetLesson, EveryGroupIsPlayedToTheTracingMenu) {
  for (int group = 0; group < 7; ++group) {
    ZizizEZA_GlobalVariable::groupId = group;
    AlphabetPlay play("ZizizEZA_LearnAToZ");
    ASSERT_TRUE(play.AwaitScene("ZizizEZA_LearnAToZ"));
    std::vector<int> letters = alphabet::GroupLetters(group);
    play.Wait(2.5);
    // Built once: one card per letter of the group.
    int cards = 0;
    play.GetEngine().Current()->ForEach([&](Object& o) { cards += o.Name().starts_with("Card_") ? 1 : 0; },
                                        true);
    EXPECT_EQ(cards, int(letters.size())) << group;
    for (size_t card = 0; card < letters.size(); ++card) {
      std::string l = alphabet::Letters()[size_t(letters[card])];
      std::string upper = alphabet::Upper(l);
      nlohmann::json piece = play.AwaitPiece("LetterBtn_" + upper);
      ASSERT_FALSE(piece.is_null()) << "group " << group << " card " << l;
      if (card == 0) {
        // The capital letter dropped on the small letter's slot is no match: it glides home and waits.
        ASSERT_TRUE(play.DragTo(piece, play.Where("Card_" + l + "/Lower/Lowercase_" + l)));
        play.Wait(1);
        piece = play.Piece("LetterBtn_" + upper);
        ASSERT_FALSE(piece.is_null()) << l;
        EXPECT_TRUE(play.Where("Raccoon/Normal").is_object());
      }
      ASSERT_TRUE(play.DragTo(piece, play.Where("Card_" + l + "/Upper/" + upper)));
      play.Wait(0.6);
      EXPECT_TRUE(play.Where("Card_" + l + "/Upper/" + upper + "/LetterBtn_" + upper).is_object()) << upper;
      nlohmann::json small = play.AwaitPiece("LetterBtn_" + l);
      ASSERT_FALSE(small.is_null()) << l;
      ASSERT_TRUE(play.DragTo(small, play.Where("Card_" + l + "/Lower/Lowercase_" + l)));
      play.Wait(1.5);
      EXPECT_TRUE(play.Heard("ZizizEZA_Sounds/" + alphabet::Words()[size_t(letters[card])])) << l;
      play.Wait(2.5);
    }
    EXPECT_TRUE(play.Where("GiftAward").is_object()) << group;
    EXPECT_TRUE(play.AwaitScene("ZizizEZA_WriteMap", 20) ||
                GlobalVariable_Flashcard::NetLoading_NextScene == "ZizizEZA_WriteMap")
        << group;
    EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_PrevScene, "ZizizEZA_LearnAToZ");
    EXPECT_TRUE(play.errors.empty()) << play.errors.front();
  }
}

TEST(AlphabetLesson, BackLeadsToTheLetterMap) {
  ZizizEZA_GlobalVariable::groupId = 2;
  AlphabetPlay play("ZizizEZA_LearnAToZ");
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_LearnAToZ"));
  play.Wait(2);
  ASSERT_TRUE(play.Tap("BtnBack"));
  EXPECT_TRUE(play.AwaitScene("ZizizEZA_Map", 20));
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_PrevScene, "ZizizEZA_LearnAToZ");
}

}  // namespace
}  // namespace wg::test
