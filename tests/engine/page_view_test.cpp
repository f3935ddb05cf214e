#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/host/page_view.h"

namespace wg::host {
namespace {

constexpr int pageWidth = 600;

// Pixels that differ clearly from the page's background (the top left pixel).
int Drawn(const text::Image& image) {
  if (image.pixels.empty()) return 0;
  const uint32_t background = image.pixels[0];
  return static_cast<int>(std::count_if(image.pixels.begin(), image.pixels.end(), [background](uint32_t p) {
    for (int shift : {24, 16, 8})
      if (std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((background >> shift) & 0xff)) >
          60)
        return true;
    return false;
  }));
}

std::string Paragraphs(int count) {
  std::string html = "<html><body><h1>Privacy</h1>";
  for (int i = 0; i < count; ++i) html += "<p>Word Garden keeps your child's scores on this device only.</p>";
  return html + "</body></html>";
}

TEST(PageView, RendersAPageThatGrowsWithItsParagraphs) {
  PageView view;
  ASSERT_TRUE(view.LoadHtml(Paragraphs(1)));
  const int one = view.Layout(pageWidth);
  const text::Image image = view.Render(pageWidth);
  EXPECT_EQ(image.width, pageWidth);
  EXPECT_EQ(image.height, one);
  EXPECT_EQ(image.pixels.size(), static_cast<size_t>(image.width) * image.height);
  EXPECT_GT(Drawn(image), 300);
  EXPECT_EQ(image.pixels[0] & 0xff, 0xffu);  // the page has a background

  ASSERT_TRUE(view.LoadHtml(Paragraphs(8)));
  const int eight = view.Layout(pageWidth);
  EXPECT_GT(eight, one + 6 * 20);
  EXPECT_GT(view.Layout(pageWidth / 2), eight);  // narrower wraps into more lines

  // A band of the page at twice the scale.
  const text::Image band = view.Render(pageWidth, 2.0f, 50, 100);
  EXPECT_EQ(band.width, pageWidth * 2);
  EXPECT_EQ(band.height, 200);
  EXPECT_GT(Drawn(band), 300);
  EXPECT_TRUE(view.Render(pageWidth, 1.0f, view.ContentHeight() + 10).pixels.empty());
}

TEST(PageView, FindsLinksAndResolvesThem) {
  PageView view;
  ASSERT_TRUE(
      view.LoadHtml("<body style='margin:0'><p style='margin:0;font-size:20px;line-height:30px'>"
                    "Read <a href='terms.html'>the terms of use</a> first.</p>"
                    "<div style='margin:0 0 0 10px;line-height:30px'><b><a "
                    "href='https://example.org/kids'>Children</a></b></div>"
                    "</body>",
                    "https://example.org/policy/privacy.html"));
  view.Layout(pageWidth);
  std::string found;
  int hits = 0;
  for (int x = 0; x < pageWidth; x += 4) {
    const std::string link = view.LinkAt(x, 15);
    if (!link.empty()) {
      found = link;
      ++hits;
    }
  }
  EXPECT_EQ(found, "https://example.org/policy/terms.html");
  EXPECT_GT(hits, 20);                // the whole phrase, not one point
  EXPECT_EQ(view.LinkAt(5, 15), "");  // "Read"
  EXPECT_EQ(view.LinkAt(30, 45), "https://example.org/kids");
  EXPECT_EQ(view.LinkAt(5, 45), "");  // the margin
  EXPECT_EQ(view.LinkAt(pageWidth - 5, 45), "");

  // The image carries the same areas, for the screen to act on.
  const text::Image image = view.Render(pageWidth);
  ASSERT_GE(image.links.size(), 2u);
  for (const auto& area : image.links)
    EXPECT_EQ(view.LinkAt(area.x + area.w / 2, area.y + area.h / 2), area.data) << area.data;
  const text::Image lower = view.Render(pageWidth, 1.0f, 32);
  ASSERT_EQ(lower.links.size(), 1u);
  EXPECT_EQ(text::LinkAt(lower, 30, 15), "https://example.org/kids");
}

TEST(PageView, RendersChineseText) {
  PageView view;
  ASSERT_TRUE(view.LoadHtml("<p>我们只在这台设备上保存孩子的成绩。</p>"));
  const text::Image chinese = view.Render(pageWidth);
  ASSERT_TRUE(view.LoadHtml("<p>.</p>"));
  const text::Image dot = view.Render(pageWidth);
  EXPECT_GT(Drawn(chinese), Drawn(dot) + 500);
  // Chinese wraps between characters in a narrow page.
  ASSERT_TRUE(view.LoadHtml("<p>我们只在这台设备上保存孩子的成绩。</p>"));
  EXPECT_GT(view.Layout(120), view.Layout(pageWidth) + 40);
}

TEST(PageView, ShowsTheTextOfUnknownTagsAndRunsNoScript) {
  PageView plain, odd;
  ASSERT_TRUE(plain.LoadHtml("<title>Terms</title><p>Hello parents</p>"));
  ASSERT_TRUE(odd.LoadHtml(
      "<title>Terms</title><script>document.write('<p>injected</p><p>more</p>'); while(true){}</script>"
      "<p><blink>Hello</blink> <garden-word>parents</garden-word></p>"
      "<style>p { color: #ff0000 }</style><noscript><p>no script</p></noscript>"));
  EXPECT_EQ(odd.Title(), "Terms");
  EXPECT_EQ(odd.Layout(pageWidth), plain.Layout(pageWidth));
  const text::Image a = plain.Render(pageWidth), b = odd.Render(pageWidth);
  EXPECT_NEAR(Drawn(b), Drawn(a), Drawn(a) / 5);
  // The page's own style applies: the text turned red.
  const auto red = std::count_if(b.pixels.begin(), b.pixels.end(), [](uint32_t p) {
    return (p >> 24) > 200 && ((p >> 16) & 0xff) < 80 && ((p >> 8) & 0xff) < 80;
  });
  EXPECT_GT(red, 20);
}

TEST(PageView, EmptyAndBrokenPagesDrawSafely) {
  PageView view;
  EXPECT_TRUE(view.Render(pageWidth).pixels.empty());  // nothing loaded
  EXPECT_EQ(view.LinkAt(1, 1), "");
  for (const char* html : {"", "<", "<p>unclosed <b>bold <a href=x>link", "\xff\xfe<p>bad bytes</p>"}) {
    view.LoadHtml(html);
    view.Layout(pageWidth);
    const text::Image image = view.Render(pageWidth);
    EXPECT_EQ(image.pixels.size(), static_cast<size_t>(image.width) * image.height) << html;
  }
}

}  // namespace
}  // namespace wg::host
