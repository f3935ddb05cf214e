// The stored form of the game-open arrays and the routing between the games of a level.
#include <gtest/gtest.h>

#include "core/global_variable.h"

namespace wg::test {
namespace {
using core::DecodeIntArray;
using core::EncodeIntArray;

TEST(GameOpenArray, StoresKindByteAndLittleEndianIntsAsBase64AndReadsThemBack) {
  // 01, then 1, 1, 1, 2 as little-endian int32.
  EXPECT_EQ(EncodeIntArray({1, 1, 1, 2}), "AQEAAAABAAAAAQAAAAIAAAA=");
  bool ok = false;
  EXPECT_EQ(DecodeIntArray("AQEAAAABAAAAAQAAAAIAAAA=", ok), (std::vector<int>{1, 1, 1, 2}));
  EXPECT_TRUE(ok);
  // An empty array and a damaged text both decode to an empty vector, so only `ok` tells them
  // apart.
  EXPECT_EQ(DecodeIntArray(EncodeIntArray({}), ok), std::vector<int>{});
  EXPECT_TRUE(ok);
  // A negative number and one above 65535 show that the sign and all four bytes of each int
  // survive.
  EXPECT_EQ(DecodeIntArray(EncodeIntArray({-5, 70000}), ok), (std::vector<int>{-5, 70000}));
}

TEST(GameOpenArray, DamagedTextsReadAsEmpty) {
  // In order: kind byte 02 instead of 01, an int cut to three bytes (01, then 01 00 00),
  // characters outside the alphabet, and missing padding.
  for (const char* text : {"AgEAAAA=", "AQEAAA==", "not base64!", "AQE"}) {
    // Starts true so that the decoder has to clear it itself.
    bool ok = true;
    EXPECT_TRUE(DecodeIntArray(text, ok).empty()) << text;
    EXPECT_FALSE(ok) << text;
  }
}

TEST(GameOpenArray, KeyHoldsLevelScriptAndCategory) {
  using F = core::GlobalVariable_Flashcard;
  core::GlobalVariable::current_cardId = 12;
  core::GlobalVariable::osLanguage = core::GlobalVariable::OSLanguage::TraditionalChinese;
  F::fc_QNA_Level = F::FC_QNA_Level::L2;
  EXPECT_EQ(F::fc_QNA_gameOpenKey(), "V2_QNA_GameOpen_L2_TraditionalChinese_12");
  core::GlobalVariable::current_cardId = 16;
  F::fc_QNA_Level = F::FC_QNA_Level::L3;
  // The list follows the level and category set at the time of the call, so it is rebuilt after
  // each change.
  F::SetCurrent_QNA_GameScenes();
  EXPECT_EQ(F::fc_QNA_GameScenes.back(), "QNA_MatchGame");
  core::GlobalVariable::current_cardId = 15;
  F::SetCurrent_QNA_GameScenes();
  EXPECT_EQ(F::fc_QNA_GameScenes.back(), "QNA_Spaceship");
  // These are statics that outlive the test; without the resets later tests would start on level
  // L3 of category 15.
  core::GlobalVariable::Reset();
  F::Reset();
}

}  // namespace
}  // namespace wg::test
