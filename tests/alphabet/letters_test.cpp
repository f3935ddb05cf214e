// The letter table and the groups that every alphabet scene takes its letters from.
#include <gtest/gtest.h>

#include "alphabet/alphabet.h"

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

}  // namespace
}  // namespace wg::test
