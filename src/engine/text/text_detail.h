#pragma once
// What the text module shares with the page view and its own tests: the markup parser, the font lookup and
// the pixel conversion. The Pango and Cairo types are only declared here.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier): Pango's own name for its context type.
struct _PangoContext;
struct _cairo_surface;
struct _cairo;
using PangoContext = _PangoContext;
using cairo_surface_t = _cairo_surface;
using cairo_t = _cairo;

namespace wg::text {

// Our markup taken apart: the text to show, and spans as byte ranges of it.
struct MarkedText {
  std::string text;
  template <typename T>
  struct Span {
    size_t start, end;
    T value;
  };
  struct Range {
    size_t start, end;
  };
  std::vector<Span<uint32_t>> colors;  // RGBA
  std::vector<Span<float>> sizes;      // pixels
  std::vector<Range> bold, underline;
  std::vector<Span<std::string>> links;
};

MarkedText ParseMarkup(std::string_view source);
// "#rgb", "#rrggbb" or "#rrggbbaa" as RGBA.
std::optional<uint32_t> ParseColor(std::string_view value);

// Labels and pages each have a font map of their own, so that a page drawn on a background thread never holds
// up a label; a map is shared by its users: hold its lock while any Pango object made from it is in use.
enum class FontUser { Labels, Pages };
std::unique_lock<std::mutex> LockFonts(FontUser user = FontUser::Labels);
struct ContextUnref {
  void operator()(PangoContext* context) const;
};
using ContextPtr = std::unique_ptr<PangoContext, ContextUnref>;
// A new context on our fonts, with unhinted metrics and the script's language.
ContextPtr NewContext(Script script, FontUser user = FontUser::Labels);
const char* FamilyFor(Script script);
// Copies a Cairo ARGB32 surface of image.width x image.height into image.pixels.
void ConvertPixels(cairo_surface_t* surface, Image& image);
// Draws image.pixels (image.width x image.height): `draw` gets a context on a clear surface, already scaled
// by `scale`. False, logged as `who`'s, when Cairo cannot make the surface.
bool Paint(Image& image, double scale, const char* who, const std::function<void(cairo_t*)>& draw);

}  // namespace wg::text
