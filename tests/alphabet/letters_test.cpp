// The letter table and the groups that every alphabet scene takes its letters from.
#include <gtest/gtest.h>

#include "alphabet/alphabet.h"
#include "support/play.h"

namespace wg::test {
namespace {

using namespace wg::alphabet;

TEST(AlphabetLetters, GroupsCoverTheAlphabetInOrder) {
  std::string all;
  for (int g = 0; g < 7; ++g) {
    std::vector<int> letters = GroupLetters(g);
    EXPECT_EQ(letters.size(), g == 6 ? 2u : 4u) << g;
    std::string name;
    for (int i : letters) name += Letters()[size_t(i)];
    EXPECT_EQ(name, GroupNames()[size_t(g)]);
    EXPECT_EQ(GroupIndex(name), g);
    all += name;
  }
  EXPECT_EQ(all, "abcdefghijklmnopqrstuvwxyz");
  EXPECT_TRUE(GroupLetters(7).empty());
  EXPECT_TRUE(GroupLetters(-1).empty());
  EXPECT_EQ(GroupIndex("Alphabet"), -1);
  for (size_t i = 0; i < 26; ++i) EXPECT_EQ(Words()[i][0], Letters()[i][0]) << Words()[i];
}

// A clip that is not there is silent and 0 s long, so the steps that wait for a voice go on at once.
TEST(AlphabetLetters, EveryVoiceIsThereAndAMissingOneLastsNothing) {
  Play play("ZizizEZA_Home");
  for (size_t i = 0; i < 26; ++i) {
    EXPECT_GT(ClipLength(play.GetEngine(), LetterVoice(Letters()[i])), 0.2f) << Letters()[i];
    EXPECT_GT(ClipLength(play.GetEngine(), WordVoice(Words()[i])), 0.2f) << Words()[i];
  }
  EXPECT_EQ(ClipLength(play.GetEngine(), "ZizizEZA_Sounds/nothing-here"), 0);
  EXPECT_EQ(ClipLength(play.GetEngine(), "../ZizizEZA_Sounds/A"), 0);
  audio::Voice last;
  EXPECT_FALSE(SpeakByRule(play.GetEngine(), "ZizizEZA_Sounds/nothing-here", last));
}

}  // namespace
}  // namespace wg::test
