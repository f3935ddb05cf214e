// The two carousels played by touches: the letter map's row and its remembered place, the word cards' row
// built once, the arrows at both ends, a tap during a step, and the cards' voices.
#include <gtest/gtest.h>

#include <algorithm>

#include "alphabet/carousel.h"
#include "alphabet_play.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace wg::test {
namespace {

using alphabet::ZizizEZA_GlobalVariable;
using Json = nlohmann::json;

template <class T>
T* Control(AlphabetPlay& play) {
  Scene* scene = play.GetEngine().Current();
  return scene ? scene->FindComponent<T>() : nullptr;
}

bool Touchable(AlphabetPlay& play, const std::string& name) {
  return !play.Find(name).is_null();
}

TEST(AlphabetCarouselMap, ArrowsStepTheRowAndTheMapReopensWhereItWasLeft) {
  ZizizEZA_GlobalVariable::SetInit();
  ZizizEZA_GlobalVariable::groupId = 5;
  {
    AlphabetPlay play("ZizizEZA_CarouselMap");
    ASSERT_TRUE(play.AwaitScene("ZizizEZA_CarouselMap", 30));
    EXPECT_EQ(ZizizEZA_GlobalVariable::groupId, 0) << "the map clears the group when it wakes";
    play.Wait(1.5);
    auto* map = Control<alphabet::ZizizEZA_MapControl>(play);
    ASSERT_TRUE(map);
    ASSERT_EQ(map->buttonsRoot->ChildCount(), 12u) << "the place and eleven buttons";
    EXPECT_FALSE(Touchable(play, "LeftBtn"));
    EXPECT_TRUE(Touchable(play, "RightBtn"));
    // A second tap while the row moves only clicks.
    ASSERT_TRUE(play.Tap("RightBtn"));
    size_t heard = play.sounds.size();
    ASSERT_TRUE(play.Tap("RightBtn"));
    EXPECT_EQ(std::count(play.sounds.begin() + long(heard), play.sounds.end(), alphabet::kPageSound), 1);
    play.Wait(0.5);
    EXPECT_EQ(map->current_cardId, 2);
    EXPECT_TRUE(Touchable(play, "LeftBtn"));
    for (int i = 2; i < 10; ++i) {
      ASSERT_TRUE(play.Tap("RightBtn")) << i;
      play.Wait(0.4);
    }
    EXPECT_EQ(map->current_cardId, 10);
    EXPECT_FALSE(Touchable(play, "RightBtn")) << "hidden two before the end";
    EXPECT_TRUE(Touchable(play, "LeftBtn"));
    for (int i = 10; i > 3; --i) {
      ASSERT_TRUE(play.Tap("LeftBtn")) << i;
      play.Wait(0.4);
    }
    EXPECT_EQ(map->current_cardId, 3);
    // The third button, "efgh", is first in view now, and "ijkl" beside it; a group's lesson opens plainly.
    ASSERT_TRUE(play.Tap("ijkl"));
    ASSERT_TRUE(play.AwaitScene("ZizizEZA_LearnAToZ", 20));
    EXPECT_EQ(ZizizEZA_GlobalVariable::groupId, 2);
    EXPECT_EQ(ZizizEZA_GlobalVariable::map_current_cardId, 3);
  }
  AlphabetPlay again("ZizizEZA_CarouselMap");
  ASSERT_TRUE(again.AwaitScene("ZizizEZA_CarouselMap", 30));
  again.Wait(1.5);
  auto* map = Control<alphabet::ZizizEZA_MapControl>(again);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->current_cardId, 3);
  Object* place = map->buttonsRoot->Child(0);
  Object* efgh = map->buttonsRoot->Find("efgh");
  ASSERT_TRUE(place && efgh);
  EXPECT_NEAR(place->Position().x, -4.1f - 2 * 4.1f, 1e-3) << "the row and its place shifted by two";
  EXPECT_NEAR(efgh->Position().x, -4.1f, 1e-3) << "the third button in the first place";
  EXPECT_TRUE(Touchable(again, "LeftBtn"));
  ASSERT_TRUE(again.Tap("BtnBack"));
  EXPECT_TRUE(again.AwaitScene("ZizizEZA_Home", 20));
  EXPECT_TRUE(again.errors.empty()) << again.errors.front();
}

TEST(AlphabetWordCardCarousel, TheRowIsBuiltOnceAndItsCardsSpeak) {
  AlphabetPlay play("ZizizEZA_WordCard");
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_WordCard", 20));
  play.Wait(2);
  auto* control = Control<alphabet::ZizizEZA_WordCardControl>(play);
  ASSERT_TRUE(control);
  EXPECT_EQ(control->Built(), 1);
  ASSERT_EQ(control->wordCardPos->ChildCount(), 26u);
  EXPECT_EQ(control->wordCardPos->Child(25)->Name(), "Card_Z");
  EXPECT_FALSE(Touchable(play, "LeftBtn"));
  // The first card's letters and word; a second tap while the voice plays is silent.
  Json letter;  // the card in view's, left of the next card's that peeks in
  Json state = play.Do("state");
  for (const Json& t : state["touchables"])
    if (t.value("name", "") == "UpperLetter" &&
        (letter.is_null() || t["x"].get<double>() < letter["x"].get<double>()))
      letter = t;
  ASSERT_FALSE(letter.is_null());
  ASSERT_TRUE(play.Do("tap " + AlphabetPlay::At(letter))["ok"].get<bool>());
  ASSERT_TRUE(play.Do("tap " + AlphabetPlay::At(letter))["ok"].get<bool>());
  EXPECT_EQ(std::count(play.sounds.begin(), play.sounds.end(), "ZizizEZA_Sounds/A"), 1);
  play.Wait(1.5);
  ASSERT_TRUE(play.Tap("Icon"));
  EXPECT_TRUE(play.Heard("ZizizEZA_Sounds/apple"));
  // To the last card: each step is one tap, and taps during a step only click.
  ASSERT_TRUE(play.Tap("RightBtn"));
  ASSERT_TRUE(play.Tap("RightBtn"));
  play.Wait(0.3);
  EXPECT_EQ(control->current_cardId, 2);
  for (int i = 2; i < 26; ++i) {
    ASSERT_TRUE(play.Tap("RightBtn")) << i;
    play.Wait(0.2);
  }
  EXPECT_EQ(control->current_cardId, 26);
  EXPECT_FALSE(Touchable(play, "RightBtn"));
  EXPECT_TRUE(Touchable(play, "LeftBtn"));
  play.sounds.clear();
  ASSERT_TRUE(play.Tap("LowerWord"));
  EXPECT_TRUE(play.Heard("ZizizEZA_Sounds/zebra"));
  ASSERT_TRUE(play.Tap("BtnBack"));
  EXPECT_TRUE(play.AwaitScene("ZizizEZA_WordCardMap", 30));
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

}  // namespace
}  // namespace wg::test
