// The tracing menu: the first letter not yet traced pulses, then the play button until the group's game has
// been played; a letter opens tracing in its case and the play button opens the group's game.
#include <gtest/gtest.h>

#include "alphabet_play.h"
#include "core/global_variable.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"

namespace wg::test {
namespace {

using alphabet::ZizizEZA_GlobalVariable;

struct Menu : AlphabetPlay {
  explicit Menu(int group, const std::vector<std::string>& traced = {}, bool played = false)
      : AlphabetPlay(Open(group)) {
    for (const std::string& l : traced) GetEngine().Prefs().SetString("ZizizEZA_WriteLetter_" + l, "1");
    if (played) GetEngine().Prefs().SetString("ZizizEZA_WriteLetter_AfterGame" + std::to_string(group), "1");
    EXPECT_TRUE(AwaitScene("ZizizEZA_WriteMap", 30));
    Wait(2);
  }
  static std::string Open(int group) {
    ZizizEZA_GlobalVariable::groupId = group;
    return "ZizizEZA_WriteMap";
  }
  bool Pulsing(const std::string& name) {
    Object* o = GetEngine().Current()->Find(name);
    return o && GetEngine().Tweening().IsTweening(*o);
  }
};

TEST(AlphabetWriteMap, ThePulseLeadsThroughTheLettersToTheGame) {
  struct Case {
    int group;
    std::vector<std::string> traced;
    bool played;
    std::string pulsing;  // empty: nothing
  };
  const Case cases[] = {
      {0, {}, false, "btnA"},
      {0, {"A"}, false, "btna"},
      {6, {"Y", "y"}, false, "btnZ"},
      {6, {"Y", "y", "Z", "z"}, false, "BtnPlay"},
      {6, {"Y", "y", "Z", "z"}, true, ""},
      {3, {"M", "m", "N"}, true, "btnn"},
  };
  for (const Case& c : cases) {
    Menu play(c.group, c.traced, c.played);
    int letters = 0;
    for (const std::string& l : alphabet::Letters())
      if (play.GetEngine().Current()->Find("btn" + alphabet::Upper(l)) &&
          play.GetEngine().Current()->Find("btn" + l))
        ++letters;
    EXPECT_EQ(letters, c.group == 6 ? 2 : 4) << c.group;
    int pulsing = 0;
    nlohmann::json state = play.Do("state");
    for (const nlohmann::json& t : state["touchables"])
      if (play.Pulsing(t.value("name", ""))) {
        ++pulsing;
        EXPECT_EQ(t.value("name", ""), c.pulsing) << c.group;
      }
    EXPECT_EQ(pulsing, c.pulsing.empty() ? 0 : 1) << c.group << " " << c.pulsing;
  }
}

TEST(AlphabetWriteMap, ALetterOpensTracingAndPlayOpensTheGame) {
  {
    Menu play(1);
    ASSERT_TRUE(play.Tap("btnf"));
    EXPECT_TRUE(play.AwaitScene("ZizizEZA_WriteABC", 20));
    EXPECT_EQ(ZizizEZA_GlobalVariable::currentLearnLetterId, 5);
    EXPECT_FALSE(ZizizEZA_GlobalVariable::isWriteUppercase);
  }
  {
    Menu play(2);
    ASSERT_TRUE(play.Tap("BtnPlay"));
    EXPECT_TRUE(play.AwaitScene("ZizizEZA_Car", 30));
    EXPECT_EQ(core::GlobalVariable_Flashcard::NetLoading_PrevScene, "ZizizEZA_WriteMap");
  }
  {
    Menu play(4);
    ASSERT_TRUE(play.Tap("BtnBack"));
    EXPECT_TRUE(play.AwaitScene("ZizizEZA_LearnAToZ", 20));
  }
}

// Each letter button lies on the board, inside its edge and clear of what stands beside it, in a group of
// four letters and in the group of two. Every letter is traced and the game played, so that none pulses.
TEST(AlphabetWriteMap, TheLettersLieOnTheBoardClearOfWhatStandsBesideIt) {
  std::vector<std::string> traced;
  for (const std::string& l : alphabet::Letters()) traced.insert(traced.end(), {alphabet::Upper(l), l});
  for (int group : {0, 6}) {
    Menu play(group, traced, true);
    const nlohmann::json tree = play.Do("tree");
    const Box board = Box::Of(ObjectByPath(tree, "BG/RightBG"));
    int letters = 0;
    for (const nlohmann::json& o : tree["objects"]) {
      const std::string path = o.value("path", "");
      if (!path.starts_with("btn") || path.find('/') != std::string::npos) continue;
      ++letters;
      EXPECT_TRUE(Box::Of(o).Inside(board)) << group << " " << path;
      for (const char* beside : {"BtnBack", "Raccon", "BG/BtnPlay"})
        EXPECT_FALSE(Box::Of(o).Overlaps(Box::Of(ObjectByPath(tree, beside))))
            << group << " " << path << " " << beside;
    }
    EXPECT_EQ(letters, group == 6 ? 4 : 8);
  }
}

}  // namespace
}  // namespace wg::test
