/*
 * Renders short strings and checks the resulting images by measuring sizes, counting pixels and
 * looking at link areas, so no stored pictures are needed for comparison. A typical test builds a
 * Style with Plain, changes a field or two, calls Render and hands the image to one of the small
 * counting helpers. The helpers read a pixel as 0xRRGGBBAA with straight alpha and depend on that
 * layout. One test swaps the font folders, which are shared by the whole process, and sets a
 * working pair again at its end because later tests draw with them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>

#include "engine/base/log.h"
#include "engine/text/text.h"
#include "engine/text/text_detail.h"

namespace wg::text {
namespace {

// The baseline for comparisons: a test changes one field and puts any difference down to it. Size
// 32 is also what rich text keeps when a font tag names no size, as the uppercase FONT case
// expects.
Style Plain(float size = 32) {
  Style style;
  style.size = size;
  style.align = Align::Left;
  return style;
}

// Compares the three colour bytes and ignores the low byte of rgb, so callers pass a colour
// already shifted into place, such as 0x2080c000. Each channel may be off by up to 6: 0x26 matches
// 0x20, 0x27 does not.
bool Near(uint32_t pixel, uint32_t rgb) {
  if ((pixel & 0xff) < 250) return false;  // only fully covered pixels show the pure colour
  for (int shift : {24, 16, 8}) {
    const int a = static_cast<int>((pixel >> shift) & 0xff), b = static_cast<int>((rgb >> shift) & 0xff);
    if (std::abs(a - b) > 6) return false;
  }
  return true;
}

int CountColor(const Image& image, uint32_t rgb) {
  return static_cast<int>(
      std::count_if(image.pixels.begin(), image.pixels.end(), [rgb](uint32_t p) { return Near(p, rgb); }));
}

// Adds up alpha as a share of a whole pixel, so two pixels at alpha 51 count as 0.4. It measures
// the area of the ink whatever its colour.
double Coverage(const Image& image) {
  double sum = 0;
  for (uint32_t p : image.pixels) sum += (p & 0xff) / 255.0;
  return sum;
}

// Counts the faintest pixel as much as a solid one, so it tells whether something was drawn, not
// how heavily.
int Inked(const Image& image) {
  return static_cast<int>(
      std::count_if(image.pixels.begin(), image.pixels.end(), [](uint32_t p) { return (p & 0xff) > 0; }));
}

TEST(Text, EmptyTextGivesAnEmptyImage) {
  for (bool rich : {false, true}) {
    Style style = Plain();
    style.rich = rich;
    for (const char* text : {"", "<b></b>"}) {
      // Without rich markup the tag pair is seven characters to draw, so it is empty text only in
      // the rich pass.
      if (!rich && text[0] != '\0') continue;
      const Image image = Render(text, style);
      EXPECT_EQ(image.width, 0) << text;
      EXPECT_TRUE(image.pixels.empty());
      EXPECT_TRUE(image.links.empty());
    }
  }
}

TEST(Text, SizeGrowsWithTextAndFontSizeAndScale) {
  const Image a = Render("a", Plain()), abc = Render("abc", Plain()), big = Render("a", Plain(64));
  EXPECT_GT(abc.width, a.width);
  // Doubling the font size need not double the image exactly, so half as much again is enough: a
  // height of 40 must be beaten by more than 60.
  EXPECT_GT(big.height, a.height * 3 / 2);
  EXPECT_GT(big.width, a.width);
  EXPECT_GT(Inked(abc), 0);
  EXPECT_EQ(a.pixels.size(), static_cast<size_t>(a.width) * a.height);

  // The third argument scales the pixels but not the logical size, so layout stays the same while
  // the image gets sharper. The pixel width may be one off twice the old one through rounding.
  const Image sharp = Render("abc", Plain(), 2.0f);
  EXPECT_EQ(sharp.logicalWidth, abc.logicalWidth);
  EXPECT_EQ(sharp.logicalHeight, abc.logicalHeight);
  EXPECT_NEAR(sharp.width, abc.width * 2, 1);
  // Twice the scale is four times the area. The tolerance of 0.4 is a tenth of that, for edges
  // that smooth differently.
  EXPECT_NEAR(Coverage(sharp), Coverage(abc) * 4, Coverage(abc) * 0.4);
}

TEST(Text, WrappingMakesTextTallerAndNoWiderThanTheWrapWidth) {
  struct Case {
    const char* text;
    Script script;
  };
  for (const Case& c : {Case{"The little garden grows a word for every flower in it", Script::Latin},
                        Case{"小朋友们一起到花园里看美丽的花朵和蝴蝶", Script::Simplified},
                        Case{"小朋友們一起到花園裡看美麗的花朵和蝴蝶", Script::Traditional}}) {
    Style style = Plain();
    style.script = c.script;
    const Image line = Render(c.text, style);
    style.wrapWidth = 200;
    const Image wrapped = Render(c.text, style);
    EXPECT_GT(wrapped.height, line.height * 2)
        << c.text;  // Chinese breaks between characters, with no spaces
    // The 16 is slack on top of the wrap width, since an image may be a little wider than its
    // text.
    EXPECT_LE(wrapped.logicalWidth, 200 + 16) << c.text;
    // The lower bound catches breaking too early, such as one word or character to a line, which
    // the height check alone would accept.
    EXPECT_GT(wrapped.logicalWidth, 120) << c.text;
  }
}

TEST(Text, BoldIsWider) {
  Style bold = Plain();
  bold.bold = true;
  EXPECT_GT(Render("Garden flowers", bold).width, Render("Garden flowers", Plain()).width);
}

TEST(Text, ColourIsStraightAlpha) {
  Style style = Plain(48);
  style.color = 0x2080c0ff;
  const Image image = Render("I", style);
  EXPECT_GT(CountColor(image, 0x2080c000), 20);
  // Edge pixels keep the colour and lose only alpha.
  for (uint32_t p : image.pixels) {
    // Fainter pixels are skipped. For the rest, setting alpha to full gets them past Near's
    // coverage check, so the colour alone is compared: 0x2080c050 becomes 0x2080c0ff and matches.
    if ((p & 0xff) > 60) {
      EXPECT_TRUE(Near(p | 0xff, 0x2080c000)) << std::hex << p;
    }
  }
}

TEST(Text, RichFontTagsSetColourAndSize) {
  struct Case {
    const char* markup;
    float size;
    uint32_t color;
  };
  // The attribute forms that must be accepted: spaces around the equals sign, no quotes, either
  // kind of quote, a missing closing tag, and upper case. A three-digit colour doubles each digit,
  // so #0a0 is 0x00aa00. A case without a colour expects the default 0x333333.
  const Case cases[] = {
      {"<font color=#330033 size=27>Hello</font>", 27, 0x330033},
      {"<font size =27 >Hello</font>", 27, 0x333333},
      {"<font size = 18>Hello</font>", 18, 0x333333},
      {"<font color=\"#ff0000\" size=\"40\">Hello</font>", 40, 0xff0000},
      {"<font color='#0a0' size='40'>Hello", 40, 0x00aa00},
      {"<FONT COLOR=#0000ff>Hello</FONT>", 32, 0x0000ff},
  };
  for (const Case& c : cases) {
    Style style = Plain();
    style.rich = true;
    const Image rich = Render(c.markup, style);
    const Image plain = Render("Hello", Plain(c.size));
    EXPECT_NEAR(rich.logicalWidth, plain.logicalWidth, 1) << c.markup;
    EXPECT_NEAR(rich.logicalHeight, plain.logicalHeight, 1) << c.markup;
    // Moves the colour up past the alpha byte for Near, so 0x330033 becomes 0x33003300.
    EXPECT_GT(CountColor(rich, c.color << 8), 10) << c.markup;
  }
}

TEST(Text, MarkupShowsWhatItDoesNotKnow) {
  struct Case {
    const char* markup;
    const char* shown;
  };
  // Unknown tags stay as text, and so does a closing tag that has nothing to close. Known tags
  // vanish even without attributes, and each spelling of br becomes one newline. An attribute
  // whose quote is never closed leaves its whole tag as text.
  const Case cases[] = {
      {"a < b & c", "a < b & c"},
      {"1<2 and 3>2", "1<2 and 3>2"},
      {"one<br/>two</br>three<br>four<br />five", "one\ntwo\nthree\nfour\nfive"},
      {"<i>x</i> <font>y</b>", "<i>x</i> y</b>"},
      {"<b>bold</b> <u>under</u>", "bold under"},
      {"&amp; <a href=\"x\">link</a> <", "&amp; link <"},
      {"<font color=\"#fff>z", "<font color=\"#fff>z"},
      {"◇ 花 <", "◇ 花 <"},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseMarkup(c.markup).text, c.shown) << c.markup;

  // A stray '<' or '&' is drawn, not swallowed.
  Style rich = Plain();
  rich.rich = true;
  EXPECT_NEAR(Render("a < b & c", rich).logicalWidth, Render("a < b & c", Plain()).logicalWidth, 0.5);
  // The second string is the first with its two symbols taken out, so equal widths would mean they
  // had been swallowed.
  EXPECT_GT(Render("a < b & c", rich).logicalWidth, Render("a  b  c", Plain()).logicalWidth);
  EXPECT_GT(Inked(Render("◇", Plain())), 30);
}

TEST(Text, LinkAreasCoverTheirTextAndAreHit) {
  Style style = Plain();
  style.rich = true;
  // Black gives the ordinary text zero in its colour bytes, which is how the pixel loop below
  // tells it from the link.
  style.color = 0x000000ff;
  const Image image = Render("Read <a href=\"privacy\">the privacy page</a> first", style);
  ASSERT_EQ(image.links.size(), 1u);
  const LinkArea& link = image.links[0];
  EXPECT_EQ(link.data, "privacy");
  EXPECT_GT(link.x, 40);
  EXPECT_GT(link.w, 150);
  EXPECT_LE(link.x + link.w, image.logicalWidth);
  // Every pixel in the link colour lies inside its area.
  int inside = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const uint32_t p = image.pixels[static_cast<size_t>(y) * image.width + x];
      // Faint edge pixels are left out, and the area is tested with one pixel of slack on each
      // side.
      if ((p & 0xff) < 200 || (p >> 8) == 0) continue;  // black text is not the link
      EXPECT_TRUE(x >= link.x - 1 && x <= link.x + link.w + 1 && y >= link.y - 1 && y <= link.y + link.h + 1)
          << x << "," << y;
      ++inside;
    }
  // Guards against the loop passing because it met no link pixels.
  EXPECT_GT(inside, 50);
  EXPECT_EQ(LinkAt(image, link.x + link.w / 2, link.y + link.h / 2), "privacy");
  // Three units from the left is within the word Read, before the link starts.
  EXPECT_EQ(LinkAt(image, 3, link.y + link.h / 2), "");

  // A link broken over lines has an area on each.
  style.wrapWidth = 150;
  const Image wrapped = Render("<a href=\"terms\">the terms of use for parents</a>", style);
  EXPECT_GE(wrapped.links.size(), 2u);
  for (const auto& area : wrapped.links) EXPECT_EQ(LinkAt(wrapped, area.x + 1, area.y + area.h / 2), "terms");
}

// Counts pixels whose alpha differs by more than half, so smoothing noise and colour do not
// matter. Images with different pixel totals count as wholly different, which keeps the loop
// within both arrays.
int Differing(const Image& a, const Image& b) {
  if (a.pixels.size() != b.pixels.size()) return static_cast<int>(std::max(a.pixels.size(), b.pixels.size()));
  int differing = 0;
  for (size_t i = 0; i < a.pixels.size(); ++i)
    differing += std::abs(static_cast<int>(a.pixels[i] & 0xff) - static_cast<int>(b.pixels[i] & 0xff)) > 128;
  return differing;
}

TEST(Text, EachScriptPicksItsFace) {
  Style latin = Plain(64), simplified = Plain(64), traditional = Plain(64);
  simplified.script = Script::Simplified;
  traditional.script = Script::Traditional;
  // These characters have one code point but are drawn differently in Simplified and Traditional
  // type, so the pixels reveal which face was picked.
  for (const char* glyph : {"骨", "令", "角"}) {
    EXPECT_GT(Differing(Render(glyph, simplified), Render(glyph, traditional)), 20) << glyph;
    EXPECT_EQ(Differing(Render(glyph, simplified), Render(glyph, latin)), 0)
        << glyph;  // Chinese in Latin text is SC
  }
  // Latin letters in Chinese text stay in Andika.
  EXPECT_EQ(Differing(Render("Hello", latin), Render("Hello", traditional)), 0);
}

TEST(Text, OnlyTheGivenFoldersAndTheSystemsChineseFontsAreSearched) {
  Style simplified = Plain(64);
  simplified.script = Script::Simplified;
  const Image withCjk = Render("骨", simplified);
  // Empties the error log, so that the count taken after the switch covers the missing folder
  // alone.
  log::TakeErrors();
  // The machine's other fonts never stand in for ours: only DejaVu draws Hebrew here.
  EXPECT_GT(Render("א", Plain()).unknownGlyphs, 0);
  // Fonts are made once for each set of folders in a process, so each run of the test names a new missing
  // one.
  static int run = 0;
  UseFontFolders({"/usr/share/fonts/truetype/andika", "/no/such/folder/" + std::to_string(++run)});
  EXPECT_EQ(log::TakeErrors().size(), 1u);
  EXPECT_GT(Render("א", Plain()).unknownGlyphs, 0);
  // Chinese that the given folders lack comes from the system's full Noto Sans CJK.
  const Image fallen = Render("骨", simplified);
  EXPECT_EQ(fallen.unknownGlyphs, 0);
  // The system's font must draw the same glyph as the one found through the folders in use before.
  EXPECT_EQ(Differing(withCjk, fallen), 0);
  EXPECT_EQ(Differing(Render("Hello", Plain()), Render("Hello", Plain())), 0);
  // Sets a pair of folders that draws Chinese again, since the choice outlives this test.
  UseFontFolders({"/usr/share/fonts/truetype/andika", "/usr/share/fonts/opentype/noto"});
  EXPECT_EQ(Differing(withCjk, Render("骨", simplified)), 0);
}

// A name longer than its room ends in an ellipsis there; one that fits is drawn as without a limit.
TEST(Text, ALongLineIsCutToItsWidthWithAnEllipsis) {
  for (Script script : {Script::Latin, Script::Simplified}) {
    for (Align align : {Align::Left, Align::Center}) {
      Style style = Plain(26);
      style.script = script, style.align = align, style.bold = true;
      const char* name = script == Script::Latin ? "Maximiliana Wolkenstein-Oberhausen"
                                                 : "欧阳鑫璇小朋友的妈妈和爸爸还有爷爷奶奶";
      const Image whole = Render(name, style);
      style.ellipsizeWidth = 200;
      const Image cut = Render(name, style);
      // The uncut name must be well over the 200 limit, or the checks on the cut one would prove
      // nothing.
      ASSERT_GT(whole.logicalWidth, 300) << name;
      EXPECT_LE(cut.logicalWidth, 200 + 2 * 4) << name;  // the width and the image's margins
      EXPECT_GT(cut.logicalWidth, 150) << name;
      EXPECT_LT(cut.logicalHeight, 1.5f * whole.logicalHeight) << name;  // one line
      // The image's width includes its margins, so as a limit for the text it leaves room even
      // after int drops a fraction.
      style.ellipsizeWidth = int(whole.logicalWidth);
      const Image fits = Render(name, style);
      ASSERT_EQ(fits.pixels.size(), whole.pixels.size()) << name;
      EXPECT_TRUE(fits.pixels == whole.pixels) << name;
    }
  }
}

TEST(Text, RendersFromSeveralThreads) {
  Style style = Plain();
  style.rich = true;
  style.wrapWidth = 300;
  const char* text = "<b>Word</b> Garden 字词花园 <a href=\"x\">link</a>";
  const Image expected = Render(text, style);
  std::vector<std::thread> threads;
  // Each thread writes its own element, so no lock is needed. Starting at -1 makes a thread that
  // never stored its sum fail the final check.
  std::vector<int> differing(4, -1);
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&, t] {
      int sum = 0;
      for (int i = 0; i < 10; ++i) sum += Differing(Render(text, style), expected);
      differing[t] = sum;
    });
  // Joining comes before reading the results, and also keeps the locals that the threads captured
  // by reference alive long enough.
  for (auto& thread : threads) thread.join();
  for (int d : differing) EXPECT_EQ(d, 0);
}

TEST(Text, Utf16LengthCountsSurrogatePairsTwice) {
  EXPECT_EQ(Utf16Length(""), 0u);
  EXPECT_EQ(Utf16Length("abc"), 3u);
  // One unit each for the letter and the Chinese character and two for the emoji make 4, though
  // the string is 8 bytes of UTF-8.
  EXPECT_EQ(Utf16Length("a中😀"), 4u);
  EXPECT_EQ(Utf16Length("ǎ花"), 2u);
}

}  // namespace
}  // namespace wg::text
