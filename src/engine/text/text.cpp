/*
 * Turns UTF-8 text, optionally with simple HTML-like tags, into an RGBA image with clickable link
 * rectangles, using Pango and Cairo on fonts from a chosen list of folders. Render drives the
 * path: repair the bytes, parse tags into plain text plus byte spans, lay it out, retry on the
 * default folders when glyphs are missing, measure, paint, then collect link boxes. Font maps are
 * cached per user and per folder list, and a user's lock from LockFonts has to be held before a
 * context is made and while it is in use. The folder list itself has its own short-lived lock.
 * Markup and colour parsing, link lookup and UTF-16 counting touch none of that shared state.
 */
#include "engine/text/text.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "engine/base/log.h"
#include "engine/text/text_detail.h"

namespace wg::text {
namespace {

// Deleters for the C libraries' objects, so that an early return still releases them. unique_ptr
// skips the deleter when it holds null.
struct GObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};
struct ConfigDestroy {
  void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
struct AttrListUnref {
  void operator()(PangoAttrList* list) const { pango_attr_list_unref(list); }
};
struct FontDescriptionFree {
  void operator()(PangoFontDescription* description) const { pango_font_description_free(description); }
};
struct FontOptionsDestroy {
  void operator()(cairo_font_options_t* options) const { cairo_font_options_destroy(options); }
};
struct SurfaceDestroy {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoDestroy {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
struct GFree {
  void operator()(char* text) const { g_free(text); }
};

// The one font map of the app, on a fontconfig configuration that knows only our folders.
struct Fonts {
  // Declared before the map: members are destroyed in reverse order, so the map goes before the
  // configuration it was set to use.
  std::unique_ptr<FcConfig, ConfigDestroy> config;
  std::unique_ptr<PangoFontMap, GObjectUnref> map;
  std::vector<std::filesystem::path> folders;
};

// The sets of each user, by their folders, with one lock per user; all users are on the same folders. A set
// made is kept for the process: a map that goes leaves fonts behind that still hold it, and switching back is
// then free.
std::mutex fontsMutex[2];
// Indexed by int(user), like fontsMutex, and touched only under the mutex of the same index. The
// key is the ordered list, so the same folders in another order make a second set.
std::map<std::vector<std::filesystem::path>, Fonts> fonts[2];
// Guards the list behind Folders(). FontMap takes it while a user's font lock is held, so never
// wait for a font lock while holding this one.
std::mutex foldersMutex;

const std::filesystem::path latinFolder = "/usr/share/fonts/truetype/andika";
const std::vector<std::filesystem::path> defaultFolders = {latinFolder, "/usr/share/fonts/opentype/noto"};
// Red, green, blue, alpha from the top byte down, as in every colour here.
constexpr uint32_t linkColor = 0x1f6fb8ff;
constexpr float basePadding = 2;  // design pixels around the ink, so antialiased edges are never cut

// A folder that is missing or cannot be added is logged and passed over, so the caller still gets
// a usable map object, on whatever fonts the other folders gave.
Fonts MakeFonts(const std::vector<std::filesystem::path>& folders) {
  Fonts made;
  made.folders = folders;
  made.config.reset(FcConfigCreate());
  // Only a cache folder from the usual configuration: scanning the CJK collections takes a while.
  static constexpr char cacheOnly[] =
      "<fontconfig><cachedir prefix=\"xdg\">fontconfig</cachedir></fontconfig>";
  FcConfigParseAndLoadFromMemory(made.config.get(), reinterpret_cast<const FcChar8*>(cacheOnly), FcFalse);
  for (const auto& folder : folders) {
    // The error_code form of is_directory reports a failed lookup as false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error) ||
        !FcConfigAppFontAddDir(made.config.get(), reinterpret_cast<const FcChar8*>(folder.c_str())))
      log::Error(fmt::format("text: no font folder {}", folder.string()));
  }
  FcConfigBuildFonts(made.config.get());
  // Made current, so that Pango's own start-up finds it and never loads the system's fonts.
  FcConfigSetCurrent(made.config.get());
  made.map.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
  // Ties this map to its own configuration, so it keeps its fonts when another set is made current
  // later.
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(made.map.get()), made.config.get());
  return made;
}

// Returns the shared list itself, so callers must hold foldersMutex. It starts as a copy of the
// default folders, made on the first call.
std::vector<std::filesystem::path>& Folders() {
  static std::vector<std::filesystem::path> folders = defaultFolders;
  return folders;
}

// Returns a copy, so the mutex is free again before the slow work of making a font map starts.
std::vector<std::filesystem::path> CurrentFolders() {
  std::lock_guard lock(foldersMutex);
  return Folders();
}

// The user's map on these folders, made on first use; its lock is held.
PangoFontMap* FontMapOn(FontUser user, const std::vector<std::filesystem::path>& folders) {
  // Inserts an empty set for a list not seen before; its null map is what marks it as still to be
  // made. A set made earlier is reused, and its configuration is made current again if another set
  // took that place.
  Fonts& set = fonts[int(user)][folders];
  if (!set.map)
    set = MakeFonts(folders);
  else if (FcConfigGetCurrent() != set.config.get())
    FcConfigSetCurrent(set.config.get());
  return set.map.get();
}

// The user's map, made again when the folders changed; its lock is held.
PangoFontMap* FontMap(FontUser user) {
  return FontMapOn(user, CurrentFolders());
}

// Start and end are byte offsets into the UTF-8 text, end exclusive. The list takes ownership of
// the attribute, so it must not be freed or inserted again.
void InsertAttribute(PangoAttrList* list, PangoAttribute* attribute, size_t start, size_t end) {
  attribute->start_index = static_cast<guint>(start);
  attribute->end_index = static_cast<guint>(end);
  pango_attr_list_insert(list, attribute);
}

void InsertColor(PangoAttrList* list, uint32_t rgba, size_t start, size_t end) {
  // Widens 8 bits to Pango's 16: times 257 maps 0 to 0 and 255 to 65535, the full range. Alpha
  // needs an attribute of its own because the foreground colour carries none.
  auto channel = [rgba](int shift) { return static_cast<guint16>(((rgba >> shift) & 0xff) * 257); };
  InsertAttribute(list, pango_attr_foreground_new(channel(24), channel(16), channel(8)), start, end);
  InsertAttribute(list, pango_attr_foreground_alpha_new(channel(0)), start, end);
}

}  // namespace

// Andika comes first, so Latin letters are drawn with it and characters it lacks go on to the CJK
// family. Latin script gets the Simplified list too.
const char* FamilyFor(Script script) {
  return script == Script::Traditional ? "Andika, Noto Sans CJK TC" : "Andika, Noto Sans CJK SC";
}

// The language tag lets Pango choose fonts and regional letter forms: the same Chinese code point
// may be drawn differently for zh-cn and zh-tw.
const char* LanguageFor(Script script) {
  switch (script) {
    case Script::Simplified:
      return "zh-cn";
    case Script::Traditional:
      return "zh-tw";
    case Script::Latin:
      break;
  }
  return "en";
}

// The caller owns the returned lock and must keep it for as long as it works with contexts or
// layouts of that user. The mutex is not recursive, so taking it twice on one thread deadlocks.
std::unique_lock<std::mutex> LockFonts(FontUser user) {
  return std::unique_lock(fontsMutex[int(user)]);
}

void ContextUnref::operator()(PangoContext* context) const {
  g_object_unref(context);
}

namespace {

ContextPtr ContextOn(PangoFontMap* map, Script script) {
  ContextPtr owned(pango_font_map_create_context(map));
  PangoContext* context = owned.get();
  // Unhinted metrics: one layout serves every scale, and nothing moves when the window is zoomed.
  std::unique_ptr<cairo_font_options_t, FontOptionsDestroy> options(cairo_font_options_create());
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context, options.get());
  // Goes with the unhinted metrics: rounding positions to whole units at layout time would show as
  // uneven gaps once the drawing is scaled.
  pango_context_set_round_glyph_positions(context, FALSE);
  pango_context_set_language(context, pango_language_from_string(LanguageFor(script)));
  return owned;
}

// A context on the system's full fonts for a text that the fonts in use cannot draw whole, or none when those
// are the fonts in use. Only such texts are laid out on it: with the full fonts always in reach, fontconfig
// would take them over the content's own for every text.
ContextPtr FallbackContext(Script script) {
  // Null tells Render that a second try would use the very same fonts. The comparison counts order
  // as well as content.
  if (CurrentFolders() == defaultFolders) return nullptr;
  // Uses the labels' cache whoever asks, so the Labels lock must be held here.
  return ContextOn(FontMapOn(FontUser::Labels, defaultFolders), script);
}

}  // namespace

// The user's lock must already be held, since this may create the font map.
ContextPtr NewContext(Script script, FontUser user) {
  return ContextOn(FontMap(user), script);
}

// Converts Cairo's native-endian premultiplied ARGB to straight RGBA with red in the top byte. The
// image's width and height must already match the surface.
void ConvertPixels(cairo_surface_t* surface, Image& image) {
  // Cairo may still hold pending drawing; the flush has to come before the pixels are read
  // directly.
  cairo_surface_flush(surface);
  const auto* data = cairo_image_surface_get_data(surface);
  // Rows are stepped by stride, in bytes, as Cairo may pad them beyond width times four.
  const int stride = cairo_image_surface_get_stride(surface);
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < image.width; ++x) {
      const uint32_t argb = row[x];
      const uint32_t a = argb >> 24;
      uint32_t out = 0;
      // Fully transparent pixels become 0, which also avoids dividing by zero below.
      if (a != 0) {
        // Divides alpha back out, with a / 2 added to round to nearest: at a = 128 a stored 64
        // gives (16320 + 64) / 128 = 128. The cap at 255 covers a channel that is slightly above
        // its alpha.
        auto unpremultiply = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
        out = unpremultiply((argb >> 16) & 0xff) << 24 | unpremultiply((argb >> 8) & 0xff) << 16 |
              unpremultiply(argb & 0xff) << 8 | a;
      }
      image.pixels[static_cast<size_t>(y) * image.width + x] = out;
    }
  }
}

// The caller sets width and height in real pixels first; draw then works in design pixels, as the
// scale is already applied. On failure the pixels are left untouched and who names the caller in
// the log.
bool Paint(Image& image, double scale, const char* who, const std::function<void(cairo_t*)>& draw) {
  std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    log::Error(fmt::format("{}: no image of {}x{}", who, image.width, image.height));
    return false;
  }
  {
    // The inner block destroys the drawing context before the surface's pixels are converted.
    std::unique_ptr<cairo_t, CairoDestroy> cr(cairo_create(surface.get()));
    cairo_scale(cr.get(), scale, scale);
    draw(cr.get());
  }
  ConvertPixels(surface.get(), image);
  return true;
}

// Strips known tags and records what they covered as byte ranges in the output text, not in the
// source: "a<b>c</b>" gives "ac" with bold from 1 to 2. Anything not understood stays visible as
// typed, so no input is an error.
MarkedText ParseMarkup(std::string_view source) {
  MarkedText out;
  struct FontSpan {
    size_t start;
    std::optional<uint32_t> color;
    std::optional<float> size;
  };
  std::vector<FontSpan> fontStack;
  // One stack per kind of tag, so spans may overlap freely, as in <b><u></b></u>. Links do not
  // nest: a second <a> inside an open one is shown as text.
  std::vector<size_t> boldStack, underlineStack;
  std::optional<std::pair<size_t, std::string>> openLink;

  auto lower = [](std::string_view s) {
    std::string result(s);
    for (auto& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
  };
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };

  size_t i = 0;
  while (i < source.size()) {
    if (source[i] != '<') {
      out.text += source[i++];
      continue;
    }
    const size_t close = source.find('>', i + 1);
    // Without a closing bracket ahead the '<' is an ordinary character.
    if (close == std::string_view::npos) {
      out.text += source[i++];
      continue;
    }
    // Inside the brackets: [/]name [attr = value ...] [/]
    std::string_view inner = source.substr(i + 1, close - i - 1);
    bool closing = false, selfClosing = false;
    if (!inner.empty() && inner.front() == '/') {
      closing = true;
      inner.remove_prefix(1);
    }
    while (!inner.empty() && isSpace(inner.back())) inner.remove_suffix(1);
    // Trailing spaces are gone by now, so "br/", "br /" and "br / " are all seen as self-closing.
    if (!inner.empty() && inner.back() == '/') {
      selfClosing = true;
      inner.remove_suffix(1);
    }
    size_t nameEnd = 0;
    while (nameEnd < inner.size() && std::isalpha(static_cast<unsigned char>(inner[nameEnd]))) ++nameEnd;
    const std::string name = lower(inner.substr(0, nameEnd));
    std::vector<std::pair<std::string, std::string>> attributes;
    // The name must be letters only, followed by a space or the end. "b2" is therefore no tag, and
    // neither is "< b>", whose name is empty.
    bool wellFormed = nameEnd > 0 && (nameEnd == inner.size() || isSpace(inner[nameEnd]));
    size_t p = nameEnd;
    while (wellFormed) {
      while (p < inner.size() && isSpace(inner[p])) ++p;
      if (p >= inner.size()) break;
      const size_t keyStart = p;
      while (p < inner.size() && std::isalpha(static_cast<unsigned char>(inner[p]))) ++p;
      std::string key = lower(inner.substr(keyStart, p - keyStart));
      while (p < inner.size() && isSpace(inner[p])) ++p;
      // Every attribute needs a key of letters and an '='; one bare word makes the whole tag plain
      // text.
      if (key.empty() || p >= inner.size() || inner[p] != '=') {
        wellFormed = false;
        break;
      }
      ++p;
      while (p < inner.size() && isSpace(inner[p])) ++p;
      std::string value;
      if (p < inner.size() && (inner[p] == '"' || inner[p] == '\'')) {
        // Looks for the same quote that opened the value, so the other kind may appear inside it.
        const size_t end = inner.find(inner[p], p + 1);
        if (end == std::string_view::npos) {
          wellFormed = false;
          break;
        }
        value = inner.substr(p + 1, end - p - 1);
        p = end + 1;
      } else {
        const size_t start = p;
        while (p < inner.size() && !isSpace(inner[p])) ++p;
        value = inner.substr(start, p - start);
      }
      attributes.emplace_back(std::move(key), std::move(value));
    }
    // Keys were lowercased when stored, so look them up in lower case. The first of two equal keys
    // wins.
    auto attribute = [&](std::string_view key) -> const std::string* {
      for (const auto& [k, v] : attributes)
        if (k == key) return &v;
      return nullptr;
    };

    bool known = wellFormed;
    const size_t here = out.text.size();
    // Accepts <br>, <br/> and </br> alike, but not one with attributes.
    if (known && name == "br" && attributes.empty()) {
      out.text += '\n';
    } else if (known && closing && !selfClosing && attributes.empty() && name != "br") {
      // A closing tag ends the latest open span of its kind. With none open it falls through to
      // known = false and is shown as text.
      if (name == "font" && !fontStack.empty()) {
        const FontSpan span = fontStack.back();
        fontStack.pop_back();
        if (span.color) out.colors.push_back({span.start, here, *span.color});
        if (span.size) out.sizes.push_back({span.start, here, *span.size});
      } else if (name == "b" && !boldStack.empty()) {
        out.bold.push_back({boldStack.back(), here});
        boldStack.pop_back();
      } else if (name == "u" && !underlineStack.empty()) {
        out.underline.push_back({underlineStack.back(), here});
        underlineStack.pop_back();
      } else if (name == "a" && openLink) {
        out.links.push_back({openLink->first, here, std::move(openLink->second)});
        openLink.reset();
      } else {
        known = false;
      }
    } else if (known && !closing && !selfClosing && name == "font") {
      // Pushed even when it has no usable colour or size, so that its </font> pops this entry and
      // not an outer one.
      FontSpan span{here, {}, {}};
      if (const auto* color = attribute("color")) span.color = ParseColor(*color);
      if (const auto* size = attribute("size")) {
        char* end = nullptr;
        const float value = std::strtof(size->c_str(), &end);
        // Takes the leading number and ignores what follows: "24px" gives 24. Text without a
        // number, zero, negatives, NaN and 1000 or more leave the size unset.
        if (end != size->c_str() && value > 0 && value < 1000) span.size = value;
      }
      fontStack.push_back(span);
    } else if (known && !closing && !selfClosing && attributes.empty() && (name == "b" || name == "u")) {
      (name == "b" ? boldStack : underlineStack).push_back(here);
    } else if (known && !closing && !selfClosing && name == "a" && !openLink) {
      const auto* href = attribute("href");
      openLink.emplace(here, href ? *href : std::string());
    } else {
      known = false;
    }
    if (known) {
      i = close + 1;
    } else {
      // Only the '<' is copied, and scanning goes on right behind it. In "1 < 2 > 0" the bracket
      // pair has no name, so the text comes out whole, and a real tag further on is still found.
      out.text += source[i++];
    }
  }
  // Tags left open run to the end of the text.
  const size_t end = out.text.size();
  for (const auto& span : fontStack) {
    if (span.color) out.colors.push_back({span.start, end, *span.color});
    if (span.size) out.sizes.push_back({span.start, end, *span.size});
  }
  for (size_t start : boldStack) out.bold.push_back({start, end});
  for (size_t start : underlineStack) out.underline.push_back({start, end});
  if (openLink) out.links.push_back({openLink->first, end, openLink->second});
  return out;
}

// Reads #rgb, #rrggbb and #rrggbbaa; the first two become opaque. A colour name, or four digits,
// say, gives nothing, and the text then keeps the colour it had.
std::optional<uint32_t> ParseColor(std::string_view value) {
  if (value.empty() || value.front() != '#') return std::nullopt;
  value.remove_prefix(1);
  if (value.empty() || !std::all_of(value.begin(), value.end(), [](char c) { return std::isxdigit(c); }))
    return std::nullopt;
  const uint32_t n = static_cast<uint32_t>(std::stoul(std::string(value), nullptr, 16));
  switch (value.size()) {
    case 3: {
      const uint32_t r = (n >> 8) & 0xf, g = (n >> 4) & 0xf, b = n & 0xf;
      // Times 17 doubles a hex digit, 0x8 to 0x88, so "#18f" becomes 0x1188ffff.
      return (r * 17) << 24 | (g * 17) << 16 | (b * 17) << 8 | 0xff;
    }
    case 6:
      return n << 8 | 0xff;
    case 8:
      return n;
    default:
      return std::nullopt;
  }
}

void UseFontFolders(const std::vector<std::filesystem::path>& folders) {
  {
    // This lock must end with its block: FontMap below takes foldersMutex again through
    // CurrentFolders, and would deadlock if it were still held.
    std::lock_guard lock(foldersMutex);
    Folders() = folders;
  }
  auto lock = LockFonts(FontUser::Labels);  // the labels' map is made now; a page's when it is first drawn
  FontMap(FontUser::Labels);
}

// Replaces the whole list, not just the Chinese part; the Latin folder is put back in front.
void UseChineseFontsFrom(const std::filesystem::path& folder) {
  UseFontFolders({latinFolder, folder});
}

namespace {

using LayoutPtr = std::unique_ptr<PangoLayout, GObjectUnref>;

// The text laid out on a context in the style, before any cut.
LayoutPtr Lay(PangoContext* context, const MarkedText& marked, const Style& style) {
  LayoutPtr layout(pango_layout_new(context));
  std::unique_ptr<PangoFontDescription, FontDescriptionFree> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), FamilyFor(style.script));
  // An absolute size is in device units, not points, so the result does not depend on a screen
  // resolution. Pango counts in 1/PANGO_SCALE of a unit throughout.
  pango_font_description_set_absolute_size(font.get(), style.size * PANGO_SCALE);
  pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_text(layout.get(), marked.text.data(), static_cast<int>(marked.text.size()));
  // With no wrap width, lines break only at newlines. WORD_CHAR breaks between words where it can
  // and inside a word that is wider than the line.
  if (style.wrapWidth > 0) {
    pango_layout_set_width(layout.get(), style.wrapWidth * PANGO_SCALE);
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  pango_layout_set_alignment(layout.get(), style.align == Align::Left    ? PANGO_ALIGN_LEFT
                                           : style.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                                         : PANGO_ALIGN_CENTER);
  if (style.lineSpacing > 0 && style.lineSpacing != 1.0f)
    pango_layout_set_line_spacing(layout.get(), style.lineSpacing);

  std::unique_ptr<PangoAttrList, AttrListUnref> attributes(pango_attr_list_new());
  const size_t all = marked.text.size();
  // Children learn letter shapes: "fi" stays two letters.
  InsertAttribute(attributes.get(), pango_attr_font_features_new("liga=0, clig=0"), 0, all);
  for (const auto& span : marked.colors) InsertColor(attributes.get(), span.value, span.start, span.end);
  for (const auto& span : marked.sizes)
    InsertAttribute(attributes.get(),
                    pango_attr_size_new_absolute(static_cast<int>(span.value * PANGO_SCALE)), span.start,
                    span.end);
  for (const auto& span : marked.bold)
    InsertAttribute(attributes.get(), pango_attr_weight_new(PANGO_WEIGHT_BOLD), span.start, span.end);
  for (const auto& span : marked.underline)
    InsertAttribute(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), span.start, span.end);
  for (const auto& link : marked.links) {
    InsertColor(attributes.get(), linkColor, link.start, link.end);
    InsertAttribute(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), link.start, link.end);
  }
  // The layout keeps its own reference to the list, so ours can be released on return.
  pango_layout_set_attributes(layout.get(), attributes.get());
  return layout;
}

}  // namespace

// Returns an empty image for empty text, a scale that is not positive, or a failed surface. Layout
// and link boxes are in design pixels; only width, height and the pixels depend on scale.
Image Render(std::string_view utf8, const Style& style, float scale) {
  Image image;
  // Written as !(scale > 0) so that NaN is turned away too.
  if (utf8.empty() || !(scale > 0)) return image;
  // Invalid bytes are replaced before parsing, as Pango expects valid UTF-8. The spans count bytes
  // of the text derived from this copy, not of the caller's.
  std::unique_ptr<char, GFree> valid(g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size())));
  MarkedText marked = style.rich ? ParseMarkup(valid.get()) : MarkedText{valid.get()};
  // Checked again, since markup such as "<b></b>" leaves no text.
  if (marked.text.empty()) return image;

  // Held until return. Being declared before the context and layout, it is released only after
  // they are destroyed.
  auto lock = LockFonts();
  ContextPtr context = NewContext(style.script);
  LayoutPtr layout = Lay(context.get(), marked, style);
  int unknown = pango_layout_get_unknown_glyphs_count(layout.get());
  if (unknown > 0)
    if (ContextPtr full = FallbackContext(style.script)) {
      LayoutPtr again = Lay(full.get(), marked, style);
      // The second layout must be strictly better: with 3 missing glyphs in both, the content's
      // own fonts are kept.
      if (const int left = pango_layout_get_unknown_glyphs_count(again.get()); left < unknown) {
        // The layout holds its own reference to its context, so it stays valid after full goes out
        // of scope.
        layout = std::move(again);
        unknown = left;
      }
    }
  image.unknownGlyphs = unknown;
  // A character that no font in reach draws shows as a box: say so, once per text.
  if (unknown > 0) {
    // Shared by all calls and guarded by the font lock taken above.
    static std::set<std::string> told;
    if (told.insert(marked.text).second) log::Warn("text has characters that no font draws: " + marked.text);
  }

  PangoRectangle ink, logical;
  pango_layout_get_extents(layout.get(), &ink, &logical);
  // A text that fits is laid out as it always is; only a longer one is cut.
  if (style.ellipsizeWidth > 0 && style.wrapWidth <= 0 &&
      logical.width > style.ellipsizeWidth * PANGO_SCALE) {
    // A width must be set for the ellipsis to take effect. The extents are then measured again,
    // because the padding and image size below are worked out from them.
    pango_layout_set_width(layout.get(), style.ellipsizeWidth * PANGO_SCALE);
    pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_END);
    pango_layout_get_extents(layout.get(), &ink, &logical);
  }
  // Pango units to design pixels.
  auto units = [](int v) { return static_cast<float>(v) / PANGO_SCALE; };
  // Equal padding on opposite sides keeps the text's logical centre at the image's centre.
  const float padX = basePadding + std::max({0.f, units(logical.x - ink.x),
                                             units((ink.x + ink.width) - (logical.x + logical.width))});
  const float padY = basePadding + std::max({0.f, units(logical.y - ink.y),
                                             units((ink.y + ink.height) - (logical.y + logical.height))});
  // Ink may stick out of the logical box, as slanted letters do. If it does so by 3 on the left
  // and 2 on the right of a box 100 wide, padX is 2 + 3 = 5 and the image is 110 wide; at scale
  // 1.5 that makes 165 real pixels.
  image.logicalWidth = std::ceil(units(logical.width) + 2 * padX);
  image.logicalHeight = std::ceil(units(logical.height) + 2 * padY);
  image.width = static_cast<int>(std::ceil(image.logicalWidth * scale));
  image.height = static_cast<int>(std::ceil(image.logicalHeight * scale));
  // Puts the logical box's corner at (padX, padY). The link boxes add the same origin, which keeps
  // them on the drawn text.
  const float originX = padX - units(logical.x), originY = padY - units(logical.y);

  const bool painted = Paint(image, scale, "text", [&](cairo_t* cr) {
    cairo_translate(cr, originX, originY);
    // The base colour; spans with a colour attribute of their own override it.
    const uint32_t c = style.color;
    cairo_set_source_rgba(cr, (c >> 24) / 255.0, ((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0,
                          (c & 0xff) / 255.0);
    pango_cairo_show_layout(cr, layout.get());
  });
  if (!painted) return {};

  // Each link is a rectangle per line it covers.
  for (const auto& link : marked.links) {
    // A link around no text has nothing to click.
    if (link.start >= link.end) continue;
    // The iterator only moves forward, so each link starts with a new one.
    std::unique_ptr<PangoLayoutIter, decltype(&pango_layout_iter_free)> iter(
        pango_layout_get_iter(layout.get()), &pango_layout_iter_free);
    do {
      PangoLayoutLine* line = pango_layout_iter_get_line_readonly(iter.get());
      const size_t lineStart = static_cast<size_t>(line->start_index);
      const size_t lineEnd = lineStart + static_cast<size_t>(line->length);
      const size_t start = std::max(link.start, lineStart), end = std::min(link.end, lineEnd);
      // In a do-while, continue jumps to the condition, so this still steps to the next line.
      if (start >= end) continue;
      PangoRectangle lineRect;
      pango_layout_iter_get_line_extents(iter.get(), nullptr, &lineRect);
      int* ranges = nullptr;
      int count = 0;
      // Gives start and end pairs, relative to the layout's left edge; one link can have several
      // on a line where text directions mix. The array is ours to free.
      pango_layout_line_get_x_ranges(line, static_cast<int>(start), static_cast<int>(end), &ranges, &count);
      for (int r = 0; r < count; ++r) {
        image.links.push_back({link.value, originX + units(ranges[2 * r]), originY + units(lineRect.y),
                               units(ranges[2 * r + 1] - ranges[2 * r]), units(lineRect.height)});
      }
      g_free(ranges);
    } while (pango_layout_iter_next_line(iter.get()));
  }
  return image;
}

// x and y are in design pixels, like the boxes, so a caller with zoomed coordinates must divide by
// the scale first. Right and bottom edges are exclusive, and the first matching box wins.
std::string LinkAt(const Image& image, float x, float y) {
  for (const auto& link : image.links)
    if (x >= link.x && x < link.x + link.w && y >= link.y && y < link.y + link.h) return link.data;
  return {};
}

// Counts from lead bytes alone, so it relies on valid UTF-8. A one-, two- or three-byte character
// adds 1 and a four-byte one adds 2, its surrogate pair: "a", "é", "中" and an emoji together give
// 5.
size_t Utf16Length(std::string_view utf8) {
  size_t units = 0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xc0) == 0x80) continue;  // continuation byte
    units += byte >= 0xf0 ? 2 : 1;        // four-byte sequences lie outside the basic plane
  }
  return units;
}

}  // namespace wg::text
