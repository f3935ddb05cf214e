// The Chinese fonts that travel with the content are cut to the characters of its texts: every one of them,
// in both scripts and both weights, must draw exactly as the full system fonts draw it, and a text from
// outside with characters beyond them is drawn whole by the full fonts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/base/log.h"
#include "engine/text/text.h"

namespace fs = std::filesystem;

namespace {

const fs::path kCut = fs::path(WG_CONTENT_DIR) / "builtin" / "Fonts";
const std::vector<fs::path> kFull = {"/usr/share/fonts/truetype/andika", "/usr/share/fonts/opentype/noto"};

std::string Utf8(uint32_t c) {
  std::string s;
  if (c < 0x800) {
    s += char(0xc0 | (c >> 6));
  } else if (c < 0x10000) {
    s += char(0xe0 | (c >> 12));
    s += char(0x80 | ((c >> 6) & 0x3f));
  } else {
    s += char(0xf0 | (c >> 18));
    s += char(0x80 | ((c >> 12) & 0x3f));
    s += char(0x80 | ((c >> 6) & 0x3f));
  }
  s += char(0x80 | (c & 0x3f));
  return s;
}

TEST(CutFonts, DrawEveryCharacterOfTheContentAsTheFullFontsDo) {
  std::ifstream list(kCut / "characters.txt");
  ASSERT_TRUE(list) << "the content build wrote no list of the fonts' characters";
  std::string all;
  int count = 0;
  for (std::string hex; std::getline(list, hex);)
    if (uint32_t c = uint32_t(std::stoul(hex, nullptr, 16)); c >= 0x3000) {
      all += Utf8(c);
      ++count;
    }
  ASSERT_GT(count, 500);
  // A few the app is sure to show: its name and the two scripts' words for "apple".
  const std::string sure = "字词花园苹果蘋果";
  for (size_t i = 0; i < sure.size(); i += 3) EXPECT_NE(all.find(sure.substr(i, 3)), std::string::npos);
  for (auto script : {wg::text::Script::Simplified, wg::text::Script::Traditional})
    for (bool bold : {false, true}) {
      wg::text::Style style;
      style.size = 24;
      style.script = script;
      style.bold = bold;
      style.wrapWidth = 1200;
      wg::text::UseFontFolders(kFull);
      const wg::text::Image full = wg::text::Render(all, style);
      wg::text::UseChineseFontsFrom(kCut);
      const wg::text::Image cut = wg::text::Render(all, style);
      ASSERT_EQ(full.width, cut.width);
      ASSERT_EQ(full.height, cut.height);
      size_t differing = 0;
      for (size_t i = 0; i < full.pixels.size(); ++i) differing += full.pixels[i] != cut.pixels[i];
      EXPECT_EQ(differing, 0u) << (script == wg::text::Script::Simplified ? "SC" : "TC")
                               << (bold ? " bold" : "");
    }
  EXPECT_TRUE(wg::log::TakeErrors().empty());
}

// A name from the store sign-in, with two characters that no text of the content holds.
TEST(CutFonts, ANameWithCharactersBeyondThemIsDrawnByTheFullFonts) {
  std::ifstream list(kCut / "characters.txt");
  ASSERT_TRUE(list);
  std::set<std::string> cut;
  for (std::string hex; std::getline(list, hex);) cut.insert(hex);
  const std::string name = "张鑫璇 Zhang";
  for (const char* beyond : {"946b", "7487"})  // 鑫, 璇
    ASSERT_EQ(cut.count(beyond), 0u) << beyond;
  for (auto script : {wg::text::Script::Simplified, wg::text::Script::Traditional})
    for (bool bold : {false, true}) {
      wg::text::Style style;
      style.size = 26;
      style.script = script;
      style.bold = bold;
      wg::text::UseFontFolders(kFull);
      const wg::text::Image full = wg::text::Render(name, style);
      wg::text::UseChineseFontsFrom(kCut);
      const wg::text::Image shown = wg::text::Render(name, style);
      EXPECT_EQ(shown.unknownGlyphs, 0);
      EXPECT_EQ(full.unknownGlyphs, 0);
      ASSERT_EQ(shown.pixels.size(), full.pixels.size());
      EXPECT_TRUE(shown.pixels == full.pixels) << (bold ? "bold" : "regular");
    }
  EXPECT_TRUE(wg::log::TakeErrors().empty());
}

}  // namespace
