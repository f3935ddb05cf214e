// The gem game played by touches: every word of the table spelled from the picker and back, a wrong drop that
// comes home, a letter that stands twice, the gauge and the box row.
#include <gtest/gtest.h>

#include <cmath>

#include "alphabet/gem.h"
#include "alphabet_play.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"

namespace wg::test {
namespace {

using alphabet::ZizizEZA_GemGame;
using alphabet::ZizizEZA_GlobalVariable;
using Json = nlohmann::json;

// The boxes on screen that still wait for a gem: name "gemBox_x" -> its spot.
std::vector<Json> OpenBoxes(AlphabetPlay& play, const std::string& letter) {
  std::vector<Json> boxes;
  Json tree = play.Do("tree");
  for (const Json& o : tree["objects"])
    if (o.value("path", "").ends_with("BoxesPos/gemBox_" + letter)) boxes.push_back(o);
  return boxes;
}

ZizizEZA_GemGame* Game(AlphabetPlay& play) {
  Scene* scene = play.GetEngine().Current();
  return scene ? scene->FindComponent<ZizizEZA_GemGame>() : nullptr;
}

// Drags every gem of the word into a box of its letter, as a child would, one after the other.
void Spell(AlphabetPlay& play, const std::string& word) {
  for (size_t i = 0; i < word.size(); ++i) {
    std::string c(1, word[i]);
    Json gem = play.AwaitPiece("letterGemBtn_" + c, 5);
    ASSERT_FALSE(gem.is_null()) << word << " " << c;
    std::vector<Json> boxes = OpenBoxes(play, c);
    ASSERT_FALSE(boxes.empty()) << word << " " << c;
    ASSERT_TRUE(play.DragTo(gem, boxes.front()));
    play.Wait(0.5);
  }
}

TEST(AlphabetGem, EveryWordIsSpelledFromThePickerByTouches) {
  ZizizEZA_GlobalVariable::currentLearnLetterId = 0;
  AlphabetPlay play("ZizizEZA_AlphabetForSpell");
  for (int id = 0; id < 26; ++id) {
    ASSERT_TRUE(play.AwaitScene("ZizizEZA_AlphabetForSpell", 30)) << id;
    play.Wait(1.5);
    std::string letter = alphabet::Upper(alphabet::Letters()[size_t(id)]);
    ASSERT_TRUE(play.Tap("LetterBtn_" + letter)) << letter;
    ASSERT_TRUE(play.AwaitScene("ZizizEZA_Gem", 30)) << letter;
    play.Wait(1.2);
    const std::string& word = alphabet::Words()[size_t(id)];
    ZizizEZA_GemGame* game = Game(play);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->currentWord, word);
    EXPECT_EQ(game->gems.size(), word.size()) << "one gem a letter and no other";
    Spell(play, word);
    play.Wait(1.5);
    game = Game(play);
    ASSERT_TRUE(game);
    EXPECT_FLOAT_EQ(game->Gauge(), 1.0f) << word;
    EXPECT_EQ(game->currentWordLetterId, int(word.size()));
    // The lock opens, the word comes up and is said, the reward leads back to the picker.
    ASSERT_TRUE(play.AwaitScene("ZizizEZA_AlphabetForSpell", 30)) << word;
    EXPECT_EQ(play.GetEngine().Prefs().GetString("ZizizEZA_AlphabetForSpell_" + std::to_string(id), "0"), "1")
        << word;
    EXPECT_TRUE(play.Heard("ZizizEZA_Sounds/" + word));
  }
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

TEST(AlphabetGem, AWrongDropComesHomeAndATwiceLetterFitsEitherBox) {
  ZizizEZA_GlobalVariable::currentLearnLetterId = 0;  // "apple"
  AlphabetPlay play("ZizizEZA_Gem");
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_Gem", 30));
  play.Wait(1.2);
  ZizizEZA_GemGame* game = Game(play);
  ASSERT_TRUE(game);
  EXPECT_FLOAT_EQ(game->Gauge(), 0);
  EXPECT_TRUE(play.Heard("ZizizEZA_Sounds/Lines/")) << "the game asks for the word";
  Json gem = play.AwaitPiece("letterGemBtn_e", 5);
  ASSERT_FALSE(gem.is_null());
  Object* e = play.GetEngine().Current()->Find("letterGemBtn_e");
  ASSERT_TRUE(e);
  int order = e->Get<Sprite>()->order, letterOrder = e->Child(0)->Get<Sprite>()->order;
  for (int i = 0; i < 2; ++i) {  // on the "a" box, twice
    ASSERT_TRUE(play.DragTo(gem, OpenBoxes(play, "a").front()));
    play.Wait(0.8);
    Json back = play.Piece("letterGemBtn_e");
    ASSERT_FALSE(back.is_null()) << "the gem is home and touchable";
    EXPECT_NEAR(back["x"].get<double>(), gem["x"].get<double>(), 1);
  }
  EXPECT_EQ(e->Get<Sprite>()->order, order);
  EXPECT_EQ(e->Child(0)->Get<Sprite>()->order, letterOrder);
  EXPECT_FLOAT_EQ(game->Gauge(), 0);
  // Both "p" gems into the second "p" box and then the first: the first fills it, the second finds the other.
  std::vector<Json> ps = OpenBoxes(play, "p");
  ASSERT_EQ(ps.size(), 2u);
  ASSERT_TRUE(play.DragTo(play.Piece("letterGemBtn_p"), ps.back()));
  play.Wait(0.6);
  ASSERT_EQ(OpenBoxes(play, "p").size(), 1u) << "the filled box is renamed";
  ASSERT_TRUE(play.DragTo(play.Piece("letterGemBtn_p"), ps.back()));
  play.Wait(0.8);
  EXPECT_FALSE(play.Piece("letterGemBtn_p").is_null()) << "a filled box takes no second gem";
  ASSERT_TRUE(play.DragTo(play.Piece("letterGemBtn_p"), OpenBoxes(play, "p").front()));
  play.Wait(2);
  EXPECT_FLOAT_EQ(game->Gauge(), 0.4f);
  EXPECT_TRUE(OpenBoxes(play, "p").empty());
  // Leaving before the end records nothing.
  ASSERT_TRUE(play.Tap("BtnBack"));
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_AlphabetForSpell", 30));
  EXPECT_EQ(play.GetEngine().Prefs().GetString("ZizizEZA_AlphabetForSpell_0", "0"), "0");
}

TEST(AlphabetGem, TheHandShowsTheFirstLetterAfterAPause) {
  ZizizEZA_GlobalVariable::currentLearnLetterId = 2;  // "cat"
  AlphabetPlay play("ZizizEZA_Gem");
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_Gem", 30));
  play.Wait(0.8 + 1.5 + 1);
  EXPECT_FALSE(play.Where("GuideHand").is_object()) << "the first letter's hand is gone with the next gems";
  play.Wait(6);
  Json hand = play.Where("GuideHand");
  EXPECT_TRUE(hand.is_object()) << "six seconds without a touch bring the hand";
}

TEST(AlphabetGem, GaugeStepsAndTheBoxRow) {
  struct Step {
    int n;
    std::vector<float> steps;
  };
  const Step table[] = {{3, {0.33f, 0.66f, 1}},
                        {5, {0.2f, 0.4f, 0.6f, 0.8f, 1}},
                        {6, {0.16f, 0.33f, 0.5f, 0.66f, 0.83f, 1}},
                        {7, {0.14f, 0.28f, 0.42f, 0.57f, 0.71f, 0.85f, 1}},
                        {8, {0.12f, 0.25f, 0.37f, 0.5f, 0.62f, 0.75f, 0.87f, 1}},
                        {9, {0.11f, 0.22f, 0.33f, 0.44f, 0.55f, 0.66f, 0.77f, 0.88f, 1}}};
  for (const Step& s : table)
    for (int k = 0; k < s.n; ++k)
      EXPECT_FLOAT_EQ(ZizizEZA_GemGame::GaugeStep(k, s.n), s.steps[size_t(k)]) << s.n;
  // "cat" and "xylophone" as laid out in the scene, relative to where the row root stood.
  for (int id : {2, 23}) {
    ZizizEZA_GlobalVariable::currentLearnLetterId = id;
    AlphabetPlay play("ZizizEZA_Gem");
    ASSERT_TRUE(play.AwaitScene("ZizizEZA_Gem", 30));
    play.Wait(1.2);
    Object* root = play.GetEngine().Current()->Find("BoxesPos");
    ASSERT_TRUE(root);
    const std::string& word = alphabet::Words()[size_t(id)];
    ASSERT_EQ(root->ChildCount(), word.size());
    float home = 0;  // the row root's x in the main template
    float scale = word.size() == 9 ? 0.8f : 1.0f;
    auto row = ZizizEZA_GemGame::RowFor(int(word.size()));
    for (size_t i = 0; i < word.size(); ++i) {
      float x = root->Child(i)->Position().x - root->Parent()->Position().x - home;
      float want = row.offset - (float(word.size()) * 0.5f + 1) + scale * row.spacing * float(i);
      EXPECT_NEAR(x, want, 1e-3) << word << " " << i;
      EXPECT_EQ(root->Child(i)->Name(), "gemBox_" + std::string(1, word[i]));
    }
    if (id == 2) {
      EXPECT_NEAR(root->Child(0)->Position().x - root->Parent()->Position().x, -2.14, 1e-3);
      EXPECT_NEAR(root->Child(2)->Position().x - root->Parent()->Position().x, 2.06, 1e-3);
    }
    EXPECT_FLOAT_EQ(root->LocalScale().x, scale);
    // A voice that is not there lasts nothing, so the end never waits on it.
    EXPECT_EQ(alphabet::ClipLength(play.GetEngine(), "ZizizEZA_Sounds/no-such-word"), 0);
  }
}

}  // namespace
}  // namespace wg::test
