#pragma once
// Text laid out by Pango and drawn by Cairo into an image that the renderer caches as a texture.
// Only our own fonts are used: Andika for Latin and pinyin (ligatures off), Noto Sans CJK SC or TC for
// Chinese. A text with a character that the Chinese fonts in use lack (a name typed elsewhere) is laid out
// on the system's full Noto Sans CJK instead. Rich text takes a small markup: <font color=#rrggbb size=N>
// (quotes and spaces around '=' optional), <b>, <u>, <br/> and </br>, <a href="data">; anything else is shown
// as written. Sizes are pixels.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wg::text {

enum class Script { Latin, Simplified, Traditional };
enum class Align { Left, Center, Right };

struct Style {
  Script script = Script::Latin;
  float size = 32;              // pixels at the design size
  uint32_t color = 0x333333ff;  // RGBA
  bool bold = false;
  Align align = Align::Center;
  int wrapWidth = 0;  // pixels; 0 = one line per paragraph
  // Pixels; an unwrapped line that is longer is cut to this width and ends in "…" (0: never).
  int ellipsizeWidth = 0;
  bool rich = false;  // parse the markup above
  float lineSpacing = 1.0f;
};

struct LinkArea {
  std::string data;
  float x, y, w, h;  // pixels in the image, at scale 1
};

struct Image {
  int width = 0, height = 0;     // pixels
  std::vector<uint32_t> pixels;  // 0xRRGGBBAA, straight alpha, row-major
  // The image's size at scale 1, for layout. It holds a small margin round the text, the same on opposite
  // sides, so that accents and descenders are never cut and a centred image centres its text.
  float logicalWidth = 0, logicalHeight = 0;
  std::vector<LinkArea> links;
  int unknownGlyphs = 0;  // characters that no font in reach draws, shown as boxes
};

// Fonts are looked up only in these folders (fontconfig is told of no others).
void UseFontFolders(const std::vector<std::filesystem::path>& folders);
// The system's Latin font with the Chinese fonts of `folder` in place of the system's: the content carries
// them, cut down to its own texts.
void UseChineseFontsFrom(const std::filesystem::path& folder);
// scale: pixels of the image per design pixel (the window's zoom), for sharp text.
Image Render(std::string_view utf8, const Style& style, float scale = 1.0f);
// The link under a point of the image at scale 1, or empty.
std::string LinkAt(const Image& image, float x, float y);
// Counts UTF-16 units, as text lengths do everywhere in the app.
size_t Utf16Length(std::string_view utf8);

}  // namespace wg::text
