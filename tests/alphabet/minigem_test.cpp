// The mini gem game played by touches: eight ships, the group's words in small letters and then in capitals,
// only the word's first letter takes a button, and one right drop ends the round.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "alphabet/minigem.h"
#include "alphabet_play.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace wg::test {
namespace {

using alphabet::ZizizEZA_MiniGem;
using Json = nlohmann::json;

ZizizEZA_MiniGem* Game(AlphabetPlay& play) {
  Scene* scene = play.GetEngine().Current();
  return scene ? scene->FindComponent<ZizizEZA_MiniGem>() : nullptr;
}

// The spots of the ship's letters, in the order of the word.
std::vector<Json> ShipLetters(AlphabetPlay& play) {
  std::vector<std::pair<double, Json>> found;
  Json tree = play.Do("tree");
  for (const Json& o : tree["objects"])
    if (std::string path = o.value("path", ""); path.substr(path.rfind('/') + 1).starts_with("spaceship_"))
      found.push_back({o["x"].get<double>(), o});
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Json> spots;
  for (auto& f : found) spots.push_back(f.second);
  return spots;
}

TEST(AlphabetMiniGem, EightShipsByTouchesAndOnlyTheFirstLetterTakesAButton) {
  alphabet::ZizizEZA_GlobalVariable::groupId = 3;  // a start always plays the first group
  AlphabetPlay play("ZizizEZA_MiniGem");
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_MiniGem", 20));
  std::vector<std::string> played;
  for (int round = 1; round <= 8; ++round) {
    play.Wait(1.8);  // the ship flies in, the buttons drop
    ZizizEZA_MiniGem* game = Game(play);
    ASSERT_TRUE(game);
    std::string word = game->currentWord;
    played.push_back(word);
    EXPECT_EQ(alphabet::IsUpper(word), round > 4) << word;
    EXPECT_EQ(game->letterSelectBtns.size(), 4u);
    std::vector<Json> letters = ShipLetters(play);
    ASSERT_EQ(letters.size(), word.size()) << word;
    // A button of a letter that stands later in the word ("d" in "bird", "a" in "cat") is not taken there.
    for (size_t j = 1; j < word.size(); ++j) {
      Json button = play.Piece("btn_" + word.substr(j, 1));
      if (button.is_null()) continue;
      ASSERT_TRUE(play.DragTo(button, letters[j]));
      play.Wait(0.8);
      EXPECT_FALSE(play.Piece("btn_" + word.substr(j, 1)).is_null()) << word << ": home again";
      EXPECT_FALSE(game->RoundOver()) << word;
    }
    // A wrong letter on the first letter comes home too.
    Json wrong;
    for (const Ref<Object>& b : game->letterSelectBtns)
      if (b && b->Name() != "btn_" + word.substr(0, 1)) wrong = play.Piece(b->Name());
    ASSERT_FALSE(wrong.is_null());
    ASSERT_TRUE(play.DragTo(wrong, letters[0]));
    play.Wait(0.8);
    EXPECT_FALSE(game->RoundOver()) << word;
    ASSERT_TRUE(play.DragTo(play.Piece("btn_" + word.substr(0, 1)), letters[0]));
    play.Wait(0.5);
    EXPECT_TRUE(game->RoundOver()) << word;
    EXPECT_TRUE(play.Piece("btn_").is_null()) << "no button can be touched once the round is won";
    EXPECT_TRUE(play.Heard(alphabet::LetterVoice(word.substr(0, 1))));
    play.Wait(3);  // the ship flies off
  }
  std::set<std::string> lower(played.begin(), played.begin() + 4), upper(played.begin() + 4, played.end());
  EXPECT_EQ(lower, (std::set<std::string>{"apple", "bird", "cat", "dog"}));
  EXPECT_EQ(upper, (std::set<std::string>{"APPLE", "BIRD", "CAT", "DOG"}));
  EXPECT_TRUE(play.AwaitScene("ZizizEZA_Map", 30)) << "the reward leads to the letter map";
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

TEST(AlphabetMiniGem, LettersStandAboutTheMiddleAndTheShipFitsTheWord) {
  using alphabet::ship::LetterPlaces;
  glm::vec2 single{0, 1}, d0{-0.5f, 1}, d1{0.5f, 1.2f};
  std::vector<glm::vec2> cat = LetterPlaces(3, single, d0, d1);
  EXPECT_EQ(cat, (std::vector<glm::vec2>{{-1, 1}, {0, 1}, {1, 1}}));
  std::vector<glm::vec2> bird = LetterPlaces(4, single, d0, d1);
  EXPECT_EQ(bird, (std::vector<glm::vec2>{{-1.5f, 1}, {-0.5f, 1}, {0.5f, 1.2f}, {1.5f, 1.2f}}));
  EXPECT_EQ(alphabet::ship::LetterOrder(4), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(alphabet::ship::LetterOrder(5), (std::vector<int>{1, 0, 2, 3, 4}));
  struct Fit {
    const char* word;
    const char* ship;
    float scale;
  };
  for (const Fit& f : {Fit{"xylophone", "longSpaceship", 0.77f}, Fit{"umbrella", "longSpaceship", 0.77f},
                       Fit{"giraffe", "longSpaceship", 0.9f}, Fit{"violin", "longSpaceship", 1},
                       Fit{"zebra", "shortSpaceship", 1}, Fit{"cat", "shortSpaceship", 1}}) {
    alphabet::ship::Look look = alphabet::ship::LookFor(int(std::string(f.word).size()));
    EXPECT_EQ(look.picture, f.ship) << f.word;
    EXPECT_FLOAT_EQ(look.lettersScale, f.scale) << f.word;
  }
}

}  // namespace
}  // namespace wg::test
