// The alphabet board, the word-card branch's home and the word-card list, played by touches.
#include <gtest/gtest.h>

#include <map>

#include "alphabet_play.h"
#include "core/global_variable.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/scroll_pane.h"

namespace wg::test {
namespace {

bool Shown(AlphabetPlay& play, const std::string& name) {
  return play.Where(name).is_object();
}

TEST(AlphabetBoard, APressedLetterIsSaidOnceAndTheRaccoonListens) {
  AlphabetPlay play("ZizizEZA_Alphabet");
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_Alphabet", 30));
  play.Wait(2);
  int letters = 0;
  nlohmann::json state = play.Do("state");
  for (const nlohmann::json& t : state["touchables"])
    if (t.value("name", "").starts_with("Letter_")) ++letters;
  EXPECT_EQ(letters, 26);
  EXPECT_TRUE(Shown(play, "Raccoon1"));
  ASSERT_TRUE(play.Tap("Letter_m"));
  ASSERT_TRUE(play.Tap("Letter_m"));  // again while the voice plays: silent
  EXPECT_EQ(std::count(play.sounds.begin(), play.sounds.end(), "ZizizEZA_Sounds/M"), 1);
  EXPECT_TRUE(Shown(play, "Raccoon2"));
  EXPECT_FALSE(Shown(play, "Raccoon1"));
  play.Wait(1.7);
  EXPECT_TRUE(Shown(play, "Raccoon1"));
  ASSERT_TRUE(play.Tap("BtnBack"));
  EXPECT_TRUE(play.AwaitScene("ZizizEZA_Map", 20));
}

// The pictures drawn over a letter button, not part of it, whose rectangles meet it: "letter under picture".
std::vector<std::string> Covering(AlphabetPlay& play) {
  struct Drawn {
    std::string path;
    int layer = 0, order = 0;
  };
  std::map<std::string, Drawn> drawn;
  play.GetEngine().Current()->ForEach([&](Object& o) {
    auto* sprite = o.Get<Sprite>();
    if (o.Active() && sprite && sprite->Enabled() && sprite->color.a > 0)
      drawn[o.Path()] = {o.Path(), o.Layer(), sprite->order};
  });
  std::map<std::string, nlohmann::json> box;
  nlohmann::json tree = play.Do("tree");
  for (const nlohmann::json& o : tree["objects"]) box[o.value("path", "")] = o;
  auto meet = [](const nlohmann::json& a, const nlohmann::json& b) {
    if (b["w"].get<double>() <= 0 || b["h"].get<double>() <= 0) return false;  // shrunk away
    return Box::Of(a).Overlaps(Box::Of(b));
  };
  std::vector<std::string> found;
  for (const auto& [path, letter] : drawn) {
    if (!path.starts_with("Letter_") || path.find('/') != std::string::npos) continue;
    for (const auto& [other, d] : drawn) {
      if (other.starts_with("Letter_")) continue;  // a letter button and its own letter
      bool above = std::pair(d.layer, d.order) > std::pair(letter.layer, letter.order);
      if (above && meet(box[path], box[other])) found.push_back(path + " under " + other);
    }
  }
  return found;
}

// Nothing is drawn over a letter, with the raccoon at rest or listening.
TEST(AlphabetBoard, NoPictureCoversALetter) {
  AlphabetPlay play("ZizizEZA_Alphabet");
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_Alphabet", 30));
  play.Wait(2);
  ASSERT_TRUE(Shown(play, "Raccoon1"));
  EXPECT_EQ(Covering(play), std::vector<std::string>{});
  ASSERT_TRUE(play.Tap("Letter_u"));
  ASSERT_TRUE(Shown(play, "Raccoon2/Note"));
  EXPECT_EQ(Covering(play), std::vector<std::string>{});
}

// The back button meets no picture of the scene but its backdrop, in the scenes whose boards, shelves, stall
// and sky stand near the top left corner.
TEST(AlphabetScenes, TheBackButtonMeetsNoPictureButTheBackdrop) {
  for (const char* scene : {"ZizizEZA_Home", "ZizizEZA_Alphabet", "ZizizEZA_AlphabetForSpell",
                            "ZizizEZA_MatchGame", "ZizizEZA_Cart"}) {
    AlphabetPlay play(scene);
    ASSERT_TRUE(play.AwaitScene(scene, 30)) << scene;
    play.Wait(2);
    EXPECT_TRUE(MeetsNoPicture(play.Do("tree"), "BtnBack", 4)) << scene;
  }
}

TEST(AlphabetWordCards, TheMapLeadsToTheListWhoseCardsSpeak) {
  AlphabetPlay play("ZizizEZA_Home");
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_Home"));
  ASSERT_TRUE(play.Tap("btn_WordCard"));
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_WordCardMap", 30));
  play.Wait(2);
  ASSERT_TRUE(play.Tap("Btn1"));
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_WordCardList", 20));
  play.Wait(1);
  ASSERT_TRUE(play.Tap("UpperLetter"));
  EXPECT_TRUE(play.Heard("ZizizEZA_Sounds/A"));
  ASSERT_TRUE(play.Tap("Icon"));  // the word stops the letter and speaks
  EXPECT_TRUE(play.Heard("ZizizEZA_Sounds/apple"));
  ASSERT_TRUE(play.Tap("RightBtn"));
  play.Wait(1);
  play.sounds.clear();
  ASSERT_TRUE(play.Tap("LowerWord"));
  EXPECT_TRUE(play.Heard("ZizizEZA_Sounds/bird"));
  ASSERT_TRUE(play.Tap("BtnBack"));
  EXPECT_TRUE(play.AwaitScene("ZizizEZA_WordCardMap", 30));
  play.Wait(2);
  ASSERT_TRUE(play.Tap("BtnBack"));
  EXPECT_TRUE(play.AwaitScene("ZizizEZA_Home", 20));
}

// A second tap on an arrow while the list still scrolls goes one whole card further, not from where the list
// happened to be.
TEST(AlphabetWordCards, QuickArrowTapsPageWholeCards) {
  AlphabetPlay play("ZizizEZA_WordCardList");
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_WordCardList", 20));
  play.Wait(1);
  Object* found = play.GetEngine().Current()->Find("MainView/list");
  auto* list = found ? found->Get<List>() : nullptr;
  ASSERT_TRUE(list);
  ASSERT_TRUE(play.Tap("RightBtn"));
  play.Wait(0.12);  // the first step is under way
  ASSERT_TRUE(play.Tap("RightBtn"));
  play.Wait(1);
  EXPECT_FLOAT_EQ(list->Scroll(), 2 * 885.0f);
  ASSERT_TRUE(play.Tap("LeftBtn"));
  play.Wait(0.12);
  ASSERT_TRUE(play.Tap("LeftBtn"));
  play.Wait(1);
  EXPECT_FLOAT_EQ(list->Scroll(), 0);
}

TEST(AlphabetMap, ItemsLeadToTheirScenesAndTheMapKeepsItsPlace) {
  AlphabetPlay play("ZizizEZA_Home");
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_Home"));
  ASSERT_TRUE(play.Tap("btn_26Letter"));
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_Map", 20));
  play.Wait(1);
  ASSERT_TRUE(play.Tap("RightBtn"));
  play.Wait(1);
  ASSERT_TRUE(play.Tap("RightBtn"));
  play.Wait(1);
  // The fourth item is the group "ijkl".
  nlohmann::json state = play.Do("state");
  nlohmann::json item;
  for (const nlohmann::json& t : state["touchables"])
    if (t.value("name", "") == "n1" && (item.is_null() || t["x"].get<double>() < item["x"].get<double>()))
      item = t;
  ASSERT_FALSE(item.is_null());
  ASSERT_TRUE(play.Do("tap " + AlphabetPlay::At(item))["ok"].get<bool>());
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_LearnAToZ", 20));
  EXPECT_GT(alphabet::ZizizEZA_GlobalVariable::Map_HomePageOffetX, 0);
  EXPECT_GE(alphabet::ZizizEZA_GlobalVariable::groupId, 1);
  float offset = alphabet::ZizizEZA_GlobalVariable::Map_HomePageOffetX;
  play.Wait(2);
  ASSERT_TRUE(play.Tap("BtnBack"));
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_Map", 30));
  play.Wait(1);
  auto* list = play.GetEngine().Current()->Find("MainView/list");
  ASSERT_TRUE(list);
  EXPECT_EQ(alphabet::ZizizEZA_GlobalVariable::Map_HomePageOffetX, offset);
  ASSERT_TRUE(play.Tap("BtnBack"));
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_Home", 20));
  EXPECT_EQ(alphabet::ZizizEZA_GlobalVariable::Map_HomePageOffetX, 0);
}

}  // namespace
}  // namespace wg::test

namespace wg::test {
namespace {

// A hop to a scene the content index does not name: the fault is logged, the map stays and its way back
// still works.
TEST(AlphabetMap, AHopWithoutABundleKeepsTheMap) {
  AlphabetPlay play("ZizizEZA_Map");
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_Map", 20));
  play.Wait(1.5);
  EXPECT_FALSE(alphabet::HopTo(play.GetEngine(), "ZizizEZA_Map", "ZizizEZA_Nowhere"));
  play.Wait(2);
  EXPECT_EQ(play.scene, "ZizizEZA_Map");
  ASSERT_FALSE(play.errors.empty());
  EXPECT_NE(play.errors.back().find("ZizizEZA_Nowhere"), std::string::npos) << play.errors.back();
  ASSERT_TRUE(play.Tap("BtnBack"));
  EXPECT_TRUE(play.AwaitScene("ZizizEZA_Home", 20));
}

}  // namespace
}  // namespace wg::test

namespace wg::test {
namespace {

TEST(AlphabetSpellPicker, SpelledWordsShineAndALetterIsSaidAndChosen) {
  AlphabetPlay play("ZizizEZA_WordCardMap");
  play.GetEngine().Prefs().SetString("ZizizEZA_AlphabetForSpell_2", "1");
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_WordCardMap", 30));
  play.Wait(2);
  ASSERT_TRUE(play.Tap("Btn2"));
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_AlphabetForSpell", 30));
  play.Wait(2);
  EXPECT_EQ(alphabet::ZizizEZA_GlobalVariable::currentLearnLetterId, 0);
  nlohmann::json c = play.Where("LetterBtn_C"), d = play.Where("LetterBtn_D");
  ASSERT_TRUE(c.is_object() && d.is_object());
  EXPECT_NE(c["sprite"], d["sprite"]) << "the spelled letter c shines";
  ASSERT_TRUE(play.Tap("LetterBtn_G"));
  play.Wait(0.5);
  EXPECT_TRUE(play.Heard("ZizizEZA_Sounds/G"));
  EXPECT_EQ(alphabet::ZizizEZA_GlobalVariable::currentLearnLetterId, 6);
  // The letter opens the gem game of its word, whose back button returns to the picker.
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_Gem", 30));
  play.Wait(1.5);
  EXPECT_FALSE(play.Piece("letterGemBtn_g").is_null()) << "the gems of giraffe";
  ASSERT_TRUE(play.Tap("BtnBack"));
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_AlphabetForSpell", 30));
  play.Wait(1.5);
  ASSERT_TRUE(play.Tap("BtnBack"));
  EXPECT_TRUE(play.AwaitScene("ZizizEZA_WordCardMap", 30));
}

// The board and its letters stand clear of the back button, every letter lies on the board, and the gem
// lies wholly on it or wholly off it, meeting no letter.
TEST(AlphabetSpellPicker, TheLettersLieOnTheBoardClearOfTheBackButtonAndTheGem) {
  AlphabetPlay play("ZizizEZA_AlphabetForSpell");
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_AlphabetForSpell", 30));
  play.Wait(2);
  const nlohmann::json tree = play.Do("tree");
  const Box board = Box::Of(ObjectByPath(tree, "Board")), back = Box::Of(ObjectByPath(tree, "BtnBack"));
  const Box gem = Box::Of(ObjectByPath(tree, "Gem"));
  EXPECT_FALSE(board.Overlaps(back));
  EXPECT_TRUE(gem.Inside(board) || !gem.Overlaps(board));
  int letters = 0;
  for (const nlohmann::json& o : tree["objects"]) {
    const std::string path = o.value("path", "");
    if (!path.starts_with("LetterBtn_") || path.find('/') != std::string::npos) continue;
    ++letters;
    EXPECT_TRUE(Box::Of(o).Inside(board)) << path;
    EXPECT_FALSE(Box::Of(o).Overlaps(gem)) << path;
  }
  EXPECT_EQ(letters, 26);
}

}  // namespace
}  // namespace wg::test
