// The part-scene configuration as the engines read it: leaves as text, steps split at the bar, and the
// faults that make a configuration unreadable.
#include <gtest/gtest.h>

#include "english/parts.h"

namespace wg::english {
namespace {

TEST(PartSceneConfig, ReadsLeavesAsText) {
  auto config = PartSceneConfig::Parse(R"({
    "group1": ["bg1", "cat|dog", "", "bg2"],
    "parts": {
      "bg1": {"isBg": 1, "target": "bg1", "Disable_Parts": "a|b"},
      "cat": {"isBg": "0", "target": "cat", "textOffset": [100.0, 0], "initScale": "0.5", "text-en": "cat",
              "Rotate": {"angle": -4, "loopCount": 0}},
      "dog": {"isBg": "0", "target": "dog", "textOffset": [0.25, -1], "initScale": 0.5}
    },
    "Face": {"FaceRoot": "Faces"},
    "other": 1
  })");
  ASSERT_TRUE(config);
  ASSERT_EQ(config->steps.size(), 4u);
  EXPECT_EQ(config->steps[1], (std::vector<std::string>{"cat", "dog"}));
  EXPECT_TRUE(config->steps[2].empty());  // an empty step stays, for the sequencer to skip
  const PartEntry* bg = config->Find("bg1");
  ASSERT_TRUE(bg);
  EXPECT_TRUE(bg->Scenery());  // the number 1 reads as "1"
  const PartEntry* cat = config->Find("cat");
  ASSERT_TRUE(cat);
  EXPECT_EQ(cat->Text("textOffset.0"), "100");  // 100.0 reads as "100": the automatic label
  EXPECT_FLOAT_EQ(cat->Number("initScale"), 0.5f);
  EXPECT_FLOAT_EQ(config->Find("dog")->Number("textOffset.0"), 0.25f);
  EXPECT_FALSE(cat->Object("Rotate").empty());
  EXPECT_EQ(cat->Text("ca-text-sc"), "");
  EXPECT_FLOAT_EQ(cat->Number("missing", 7), 7);
  EXPECT_FALSE(config->faceJson.empty());
  EXPECT_EQ(config->Find("nobody"), nullptr);
}

TEST(PartSceneConfig, RefusesWhatNoEngineCanPlay) {
  for (const char* text : {"", "[1]", R"({"parts": {}})", R"({"group1": []})",
                           R"({"group1": "a", "parts": {}})", R"({"group1": [], "parts": []})"}) {
    std::string why;
    EXPECT_FALSE(PartSceneConfig::Parse(text, &why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
}

TEST(PartWords, FollowTheVoice) {
  EXPECT_EQ(WordFor(0, "apple", "苹果", "蘋果"), "apple");
  EXPECT_EQ(WordFor(1, "apple", "苹果", "蘋果"), "苹果");
  EXPECT_EQ(WordFor(2, "apple", "苹果", "蘋果"), "蘋果");
  EXPECT_EQ(WordFor(2, "apple", "苹果", ""), "苹果");  // no Cantonese wording: the Chinese word
}

}  // namespace
}  // namespace wg::english
