/*
 * Lays out an HTML page with litehtml, paints any horizontal band of it into an image and tells
 * which link lies where. Container answers litehtml's questions about fonts, text widths and
 * clips, and does its drawing through Pango and Cairo. PageView holds the container, the styles
 * and the document in Impl, and takes the font lock wherever it may reach Pango. LoadHtml comes
 * first; Layout then fixes the width and height, and Render lays out by itself when its width is
 * new. Page measures are design pixels, and the scale enters only when Render paints.
 */
#include "engine/host/page_view.h"

#include <litehtml/litehtml.h>
#include <litehtml/url.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/base/log.h"
#include "engine/text/text_detail.h"

namespace wg::host {
namespace {

// The master stylesheet: what every element is, and the look of a page that brings no styles of its own.
constexpr char defaultStyles[] = R"css(
html, address, blockquote, body, dd, div, dl, dt, fieldset, form, frame, frameset, h1, h2, h3, h4, h5, h6,
noframes, ol, p, ul, center, dir, hr, menu, pre, article, aside, footer, header, hgroup, main, nav, section,
figure, figcaption, details, summary { display: block; }
head, script, style, title, meta, link, template, noscript, iframe, object, embed, canvas, svg, video, audio,
input, button, select, textarea, [hidden] { display: none; }
li { display: list-item; }
table { display: table; border-collapse: collapse; border-spacing: 0; margin: 0.6em 0; }
tr { display: table-row; }
thead { display: table-header-group; }
tbody { display: table-row-group; }
tfoot { display: table-footer-group; }
td, th { display: table-cell; padding: 6px 10px; border: 1px solid #e0d8cc; vertical-align: top; text-align: left; }
th { font-weight: bold; background-color: #f3efe4; }
col { display: table-column; }
colgroup { display: table-column-group; }
caption { display: table-caption; text-align: center; }
img { display: inline-block; }
br { display: block; }

html { background-color: #fffdf7; color: #3b3340; }
body { margin: 24px 28px; font-family: Andika, "Noto Sans CJK SC"; font-size: 18px; line-height: 1.5; }
h1, h2, h3, h4, h5, h6 { font-weight: bold; color: #2f5d50; line-height: 1.3; }
h1 { font-size: 28px; margin: 0.4em 0 0.6em 0; }
h2 { font-size: 23px; margin: 1.1em 0 0.4em 0; }
h3 { font-size: 20px; margin: 1em 0 0.3em 0; }
h4, h5, h6 { font-size: 18px; margin: 1em 0 0.3em 0; }
p { margin: 0 0 0.8em 0; }
ul, ol, dir, menu { margin: 0 0 0.8em 0; padding-left: 1.6em; }
ul { list-style-type: disc; }
ol { list-style-type: decimal; }
ul ul { list-style-type: circle; }
li { margin: 0.2em 0; }
dd { margin-left: 1.6em; }
dt, b, strong, th { font-weight: bold; }
i, em, cite, var, dfn, address { font-style: italic; }
u, ins { text-decoration: underline; }
s, strike, del { text-decoration: line-through; }
a { color: #1f6fb8; text-decoration: underline; }
blockquote { margin: 0.8em 0; padding: 0.2em 1em; border-left: 4px solid #cfe3d6; color: #4e4852; }
pre { white-space: pre; margin: 0 0 0.8em 0; }
hr { border-top: 1px solid #e0d8cc; margin: 1em 0; height: 0; }
small { font-size: 15px; }
big { font-size: 22px; }
sub { vertical-align: sub; font-size: 14px; }
sup { vertical-align: super; font-size: 14px; }
center { text-align: center; }
)css";

constexpr int viewportHeight = 720;  // design pixels: what "100vh" and fixed boxes measure against

// This and the next four types let unique_ptr own GLib and Pango objects, each released by its
// library's own function, also on an early return.
struct GObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};
struct FontDescriptionFree {
  void operator()(PangoFontDescription* description) const { pango_font_description_free(description); }
};
struct FontMetricsUnref {
  void operator()(PangoFontMetrics* metrics) const { pango_font_metrics_unref(metrics); }
};
struct AttrListUnref {
  void operator()(PangoAttrList* list) const { pango_attr_list_unref(list); }
};
struct GFree {
  void operator()(char* text) const { g_free(text); }
};

// Turns a CSS font list into a Pango one, with our Latin family always last. The list "Open Sans",
// serif becomes Open Sans, followed by that family; an empty list gives that family alone.
std::string FamilyList(std::string_view faceName) {
  std::string families;
  size_t start = 0;
  // The start moves past the end after the last name, so an empty list or a trailing comma takes
  // one more harmless turn.
  while (start <= faceName.size()) {
    size_t end = faceName.find(',', start);
    if (end == std::string_view::npos) end = faceName.size();
    std::string_view family = faceName.substr(start, end - start);
    auto strip = [](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\''; };
    while (!family.empty() && strip(family.front())) family.remove_prefix(1);
    while (!family.empty() && strip(family.back())) family.remove_suffix(1);
    // Generic names mean nothing to a font set of our own; our faces follow anyway.
    static constexpr std::string_view generic[] = {"serif",   "sans-serif", "monospace",
                                                   "cursive", "fantasy",    "system-ui"};
    if (!family.empty() && std::find(std::begin(generic), std::end(generic), family) == std::end(generic)) {
      families += family;
      families += ',';
    }
    start = end + 1;
  }
  return families + text::FamilyFor(text::Script::Latin);
}

// Cairo wants channels from 0 to 1: a value of 51 becomes 0.2.
void SetSource(cairo_t* cr, const litehtml::web_color& color) {
  cairo_set_source_rgba(cr, color.red / 255.0, color.green / 255.0, color.blue / 255.0, color.alpha / 255.0);
}

// litehtml's callbacks, answered with Pango and Cairo. The hdc it hands around is our cairo_t.
class Container final : public litehtml::document_container {
 public:
  Container() : context(text::NewContext(text::Script::Latin, text::FontUser::Pages)) {}

  std::string baseUrl, title;
  int width = 0;

  // Builds the Pango description, loads the font once to read its measures, and files both under a
  // new id that litehtml passes back for measuring and drawing.
  litehtml::uint_ptr create_font(const char* faceName, int size, int weight, litehtml::font_style italic,
                                 unsigned int decoration, litehtml::font_metrics* fm) override {
    Font font;
    font.description.reset(pango_font_description_new());
    const std::string families = FamilyList(faceName ? faceName : "");
    pango_font_description_set_family(font.description.get(), families.c_str());
    // Absolute size means pixels, free of any screen resolution. Pango counts 1024 units to the
    // pixel, so 18 becomes 18432; a size of zero or less is raised to 1.
    pango_font_description_set_absolute_size(font.description.get(), std::max(1, size) * PANGO_SCALE);
    // CSS and Pango use the same weight numbers, 400 for normal and 700 for bold, so the value
    // needs only to be held in Pango's range.
    pango_font_description_set_weight(font.description.get(),
                                      static_cast<PangoWeight>(std::clamp(weight, 100, 1000)));
    pango_font_description_set_style(font.description.get(), italic == litehtml::fontStyleItalic
                                                                 ? PANGO_STYLE_ITALIC
                                                                 : PANGO_STYLE_NORMAL);
    font.decoration = decoration;
    std::unique_ptr<PangoFont, GObjectUnref> loaded(
        pango_context_load_font(context.get(), font.description.get()));
    if (loaded) {
      std::unique_ptr<PangoFontMetrics, FontMetricsUnref> metrics(
          pango_font_get_metrics(loaded.get(), nullptr));
      font.ascent =
          static_cast<int>(std::lround(pango_font_metrics_get_ascent(metrics.get()) / double(PANGO_SCALE)));
      font.descent =
          static_cast<int>(std::lround(pango_font_metrics_get_descent(metrics.get()) / double(PANGO_SCALE)));
    } else {
      log::Error("page view: no font for " + families);
      // Without a font the page still gets usable lines: size 20 gives 16 above the baseline and 4
      // below.
      font.ascent = size * 4 / 5;
      font.descent = size / 5;
    }
    if (fm) {
      fm->ascent = font.ascent;
      fm->descent = font.descent;
      fm->height = font.ascent + font.descent;
      PangoRectangle ink;
      auto x = Layout("x", font);
      pango_layout_get_pixel_extents(x.get(), &ink, nullptr);
      // The height of a drawn "x" is what CSS "ex" lengths are based on; half the size stands in
      // if it has no ink.
      fm->x_height = ink.height > 0 ? ink.height : size / 2;
      // Decorated text needs its spaces drawn as well, or the underline would break between words.
      fm->draw_spaces = decoration != litehtml::font_decoration_none;
    }
    // Ids start at 1 and are not reused, so an old id cannot come to mean a newer font.
    const litehtml::uint_ptr id = nextFont++;
    fonts.emplace(id, std::move(font));
    return id;
  }

  void delete_font(litehtml::uint_ptr id) override { fonts.erase(id); }

  // Measures with the same Layout that draw_text uses, so the room litehtml reserves matches what
  // is painted. The width is rounded to a whole pixel: 10752 units are 10.5 pixels and give 11.
  int text_width(const char* text, litehtml::uint_ptr id) override {
    const Font* font = Find(id);
    if (!font || !text) return 0;
    PangoRectangle logical;
    pango_layout_get_extents(Layout(text, *font).get(), nullptr, &logical);
    return static_cast<int>(std::lround(logical.width / double(PANGO_SCALE)));
  }

  void draw_text(litehtml::uint_ptr hdc, const char* text, litehtml::uint_ptr id, litehtml::web_color color,
                 const litehtml::position& pos) override {
    const Font* font = Find(id);
    if (!font || !text) return;
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    auto layout = Layout(text, *font);
    cairo_save(cr);
    ApplyClips(cr);
    SetSource(cr, color);
    // Pango places a layout by its top, so the baseline is worked out first. A fallback face, say
    // for Chinese, can make the layout taller than the main font. With pos.y 100, ascent 19 and a
    // layout baseline of 23, the layout starts at 96 and the baseline stays at 119, in line with
    // its neighbours.
    const double baseline = pos.y + font->ascent;
    cairo_move_to(cr, pos.x, baseline - pango_layout_get_baseline(layout.get()) / double(PANGO_SCALE));
    pango_cairo_show_layout(cr, layout.get());
    cairo_restore(cr);
  }

  // 96 pixels and 72 points to the inch, rounded down: 12 points are 16 pixels, 10 points are 13.
  int pt_to_px(int pt) const override { return pt * 96 / 72; }
  // The size and the name below agree with the body rule in defaultStyles; change them together.
  int get_default_font_size() const override { return 18; }
  const char* get_default_font_name() const override { return "Andika"; }

  // Squares are filled and circles outlined; any other kind that arrives here becomes a filled
  // disc.
  void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override {
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    cairo_save(cr);
    ApplyClips(cr);
    SetSource(cr, marker.color);
    const auto& p = marker.pos;
    if (marker.marker_type == litehtml::list_style_type_square) {
      cairo_rectangle(cr, p.x, p.y, p.width, p.height);
      cairo_fill(cr);
    } else {
      const double r = std::min(p.width, p.height) / 2.0;
      cairo_arc(cr, p.x + p.width / 2.0, p.y + p.height / 2.0, r, 0, 2 * M_PI);
      if (marker.marker_type == litehtml::list_style_type_circle) {
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      } else {
        cairo_fill(cr);
      }
    }
    cairo_restore(cr);
  }

  // Pictures are left out: they take no room.
  void load_image(const char*, const char*, bool) override {}
  void get_image_size(const char*, const char*, litehtml::size& size) override { size = {}; }

  // Paints the colour only, within the rounded border box and cut to the clip box. The save and
  // restore keep that cut from reaching later drawing.
  void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override {
    if (bg.color.alpha == 0) return;
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    cairo_save(cr);
    ApplyClips(cr);
    cairo_rectangle(cr, bg.clip_box.x, bg.clip_box.y, bg.clip_box.width, bg.clip_box.height);
    cairo_clip(cr);
    RoundedRectangle(cr, bg.border_box, bg.border_radius);
    SetSource(cr, bg.color);
    cairo_fill(cr);
    cairo_restore(cr);
  }

  // Each side is a plain filled strip inside the box, so dotted or double styles come out solid.
  // The sides overlap at the corners, where left and right are painted last.
  void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& box,
                    bool) override {
    auto* cr = reinterpret_cast<cairo_t*>(hdc);
    cairo_save(cr);
    ApplyClips(cr);
    auto side = [cr](const litehtml::border& border, double x, double y, double w, double h) {
      // None and hidden are the lowest values of the style enum, so one comparison skips both.
      if (border.width <= 0 || border.style <= litehtml::border_style_hidden || border.color.alpha == 0)
        return;
      SetSource(cr, border.color);
      cairo_rectangle(cr, x, y, w, h);
      cairo_fill(cr);
    };
    side(borders.top, box.x, box.y, box.width, borders.top.width);
    side(borders.bottom, box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width);
    side(borders.left, box.x, box.y, borders.left.width, box.height);
    side(borders.right, box.right() - borders.right.width, box.y, borders.right.width, box.height);
    cairo_restore(cr);
  }

  void set_caption(const char* caption) override { title = caption ? caption : ""; }
  void set_base_url(const char* url) override {
    // A relative base is joined to the address given to LoadHtml; an empty one leaves that address
    // in force.
    if (url && *url) baseUrl = Resolve(url);
  }
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
  void set_cursor(const char*) override {}

  // Upper and lower case go through GLib, which knows all of Unicode and may change the length in
  // bytes. Capitalize touches only a first letter from a to z: "bear" becomes "Bear", and "élan"
  // stays as it is.
  void transform_text(std::string& text, litehtml::text_transform tt) override {
    if (tt == litehtml::text_transform_uppercase || tt == litehtml::text_transform_lowercase) {
      std::unique_ptr<char, GFree> changed(
          tt == litehtml::text_transform_uppercase
              ? g_utf8_strup(text.c_str(), static_cast<gssize>(text.size()))
              : g_utf8_strdown(text.c_str(), static_cast<gssize>(text.size())));
      text = changed.get();
    } else if (tt == litehtml::text_transform_capitalize && !text.empty() && text[0] >= 'a' &&
               text[0] <= 'z') {
      text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
  }

  // Linked stylesheets are not fetched: the page comes as one text.
  void import_css(std::string& text, const std::string& url, std::string&) override {
    log::Trace("page view: skipped the stylesheet " + url);
    text.clear();
  }

  // Only notes the rectangle, without its rounded corners. Each drawing callback applies the whole
  // list itself through ApplyClips.
  void set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool, bool) override {
    clips.push_back(pos);
  }
  void del_clip() override {
    if (!clips.empty()) clips.pop_back();
  }

  // The width is the one LayoutLocked sets before it renders; the height is fixed, whatever the
  // length of the page.
  void get_client_rect(litehtml::position& client) const override { client = {0, 0, width, viewportHeight}; }

  std::shared_ptr<litehtml::element> create_element(const char*, const litehtml::string_map&,
                                                    const std::shared_ptr<litehtml::document>&) override {
    // Null makes litehtml build its own element for the tag.
    return nullptr;
  }

  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    // Media rules on width follow the width of the layout, which is why LayoutLocked sets it
    // before calling media_changed.
    media.width = media.device_width = width;
    media.height = media.device_height = viewportHeight;
    // Eight bits per colour channel; the two zeros below say that there is no palette and that the
    // screen is not monochrome.
    media.color = 8;
    media.color_index = 0;
    media.monochrome = 0;
    media.resolution = 96;
  }

  void get_language(std::string& language, std::string& culture) const override {
    language = "en";
    culture.clear();
  }

  // Makes a link absolute. With no base address the link is returned as written.
  std::string Resolve(const std::string& href) const {
    if (baseUrl.empty()) return href;
    return litehtml::resolve(litehtml::url(baseUrl), litehtml::url(href)).string();
  }

 private:
  // Owns its Pango description, so it can be moved but not copied. Ascent and descent are whole
  // pixels, as litehtml was told.
  struct Font {
    std::unique_ptr<PangoFontDescription, FontDescriptionFree> description;
    unsigned decoration = 0;
    int ascent = 0, descent = 0;
  };

  // Null for an unknown id; callers then measure zero or draw nothing. The pointer holds until
  // that font is deleted, even when other fonts are added.
  const Font* Find(litehtml::uint_ptr id) const {
    const auto found = fonts.find(id);
    return found == fonts.end() ? nullptr : &found->second;
  }

  // Makes a fresh layout per call for text that ends with a zero byte.
  std::unique_ptr<PangoLayout, GObjectUnref> Layout(const char* text, const Font& font) {
    std::unique_ptr<PangoLayout, GObjectUnref> layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), font.description.get());
    pango_layout_set_text(layout.get(), text, -1);
    std::unique_ptr<PangoAttrList, AttrListUnref> attributes(pango_attr_list_new());
    // The same letter shapes as in the games: no ligatures.
    pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("liga=0, clig=0"));
    // Decoration is a set of bits, so underline and strike-through can both apply.
    if (font.decoration & litehtml::font_decoration_underline)
      pango_attr_list_insert(attributes.get(), pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.decoration & litehtml::font_decoration_linethrough)
      pango_attr_list_insert(attributes.get(), pango_attr_strikethrough_new(TRUE));
    // The layout keeps its own reference to the list, so ours may be released on return.
    pango_layout_set_attributes(layout.get(), attributes.get());
    return layout;
  }

  // Each cairo_clip narrows the one before: 0 to 100 and then 50 to 200 leaves 50 to 100. Only a
  // restore widens the clip again, so callers must wrap this in cairo_save and cairo_restore.
  void ApplyClips(cairo_t* cr) const {
    for (const auto& clip : clips) {
      cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
      cairo_clip(cr);
    }
  }

  static void RoundedRectangle(cairo_t* cr, const litehtml::position& box,
                               const litehtml::border_radiuses& r) {
    const double x = box.x, y = box.y, w = box.width, h = box.height;
    // No radius may pass half the shorter side, or neighbouring corners would cross. A 40 x 20 box
    // with radius 15 gets 10.
    const double limit = std::min(w, h) / 2;
    const double tl = std::min<double>(r.top_left_x, limit), tr = std::min<double>(r.top_right_x, limit),
                 br = std::min<double>(r.bottom_right_x, limit),
                 bl = std::min<double>(r.bottom_left_x, limit);
    // Starts a new subpath, so that no line is drawn from an earlier point. Cairo then joins the
    // four arcs with the straight edges, clockwise from the top right.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - tr, y + tr, tr, -M_PI / 2, 0);
    cairo_arc(cr, x + w - br, y + h - br, br, 0, M_PI / 2);
    cairo_arc(cr, x + bl, y + h - bl, bl, M_PI / 2, M_PI);
    cairo_arc(cr, x + tl, y + tl, tl, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
  }

  text::ContextPtr context;
  std::unordered_map<litehtml::uint_ptr, Font> fonts;
  litehtml::uint_ptr nextFont = 1;
  std::vector<litehtml::position> clips;
};

}  // namespace

// Lives on the heap, so the addresses of container and styles that the document was given stay
// valid when a PageView is moved.
struct PageView::Impl {
  // Declared before the document, which calls back into them until it is gone.
  Container container;
  litehtml::context styles;
  litehtml::document::ptr document;
  // -1 means not laid out since the last load. Real widths are at least 1, so it never matches
  // one.
  int laidOutWidth = -1;
  int height = 0;

  // The caller must hold the font lock, as rendering measures text. A repeated width returns the
  // stored height at once; without a document the height is 0.
  int LayoutLocked(int width) {
    if (!document) return 0;
    width = std::max(width, 1);
    if (width != laidOutWidth) {
      // The order matters: media_changed and render both ask the container for its width, so it
      // has to be set first.
      container.width = width;
      document->media_changed();
      document->render(width);
      laidOutWidth = width;
      height = document->height();
    }
    return height;
  }
};

PageView::PageView() {
  // Taken before Impl is made, because the container creates its Pango context on construction.
  auto lock = text::LockFonts(text::FontUser::Pages);
  impl = std::make_unique<Impl>();
  impl->styles.load_master_stylesheet(defaultStyles);
}

PageView::~PageView() {
  if (!impl) return;
  auto lock = text::LockFonts(text::FontUser::Pages);
  // Released here by hand: members are destroyed only after this body ends, when the lock is
  // already gone. A moved-from view has no Impl and returns above.
  impl.reset();
}
// Only the pointer changes hands and no Pango object is touched, so this needs no lock.
PageView::PageView(PageView&&) noexcept = default;
PageView& PageView::operator=(PageView&& other) noexcept {
  if (this != &other) {
    // The assignment destroys the page held until now, fonts included, hence the lock.
    auto lock = text::LockFonts(text::FontUser::Pages);
    impl = std::move(other.impl);
  }
  return *this;
}

// Replaces the page and forgets the old layout. On false the view has no document, so Layout gives
// 0 and Render an empty image.
bool PageView::LoadHtml(std::string html, std::string baseUrl) {
  auto lock = text::LockFonts(text::FontUser::Pages);
  // The old document goes first, while the container it calls back into is still unchanged.
  impl->document.reset();
  impl->laidOutWidth = -1;
  impl->height = 0;
  // Title and base are set before parsing, since the page's own title and base tags change them
  // during createFromUTF8.
  impl->container.title.clear();
  impl->container.baseUrl = std::move(baseUrl);
  // Broken bytes are replaced with U+FFFD, so litehtml and Pango receive valid UTF-8.
  std::unique_ptr<char, GFree> valid(g_utf8_make_valid(html.data(), static_cast<gssize>(html.size())));
  impl->document = litehtml::document::createFromUTF8(valid.get(), &impl->container, &impl->styles);
  if (!impl->document || !impl->document->root()) {
    log::Error("page view: the page could not be read");
    impl->document.reset();
    return false;
  }
  return true;
}

int PageView::Layout(int width) {
  auto lock = text::LockFonts(text::FontUser::Pages);
  return impl->LayoutLocked(width);
}

// The height from the last layout, and 0 between a load and the next layout.
int PageView::ContentHeight() const {
  return impl->height;
}

std::string PageView::Title() const {
  return impl->container.title;
}

// Paints the rows from top, in page pixels, for the given height; a height of 0 or less means the
// rest of the page. No page, a scale that is not positive or an empty band returns an empty image.
text::Image PageView::Render(int width, float scale, int top, int height) {
  text::Image image;
  auto lock = text::LockFonts(text::FontUser::Pages);
  const int content = impl->LayoutLocked(width);
  if (!impl->document || !(scale > 0)) return image;
  top = std::clamp(top, 0, content);
  // On a page 1000 high, top 900 and height 300 leave a band of 100.
  const int band = height > 0 ? std::min(height, content - top) : content - top;
  if (band <= 0) return image;
  // LayoutLocked may have raised the width to 1, so the width really used is read back.
  width = impl->laidOutWidth;
  image.logicalWidth = static_cast<float>(width);
  image.logicalHeight = static_cast<float>(band);
  // Rounded up, so that a part pixel at the edge keeps its room: 375 at scale 1.5 is 562.5 and
  // gives 563.
  image.width = static_cast<int>(std::ceil(width * scale));
  image.height = static_cast<int>(std::ceil(band * scale));
  const bool painted = text::Paint(image, scale, "page view", [&](cairo_t* cr) {
    // Moves page row top to image row 0. The document still draws in page coordinates, so the clip
    // below is given in them too.
    cairo_translate(cr, 0, -top);
    const litehtml::position clip(0, top, width, band);
    impl->document->draw(reinterpret_cast<litehtml::uint_ptr>(cr), 0, 0, &clip);
  });
  if (!painted) return {};
  // Each box becomes its own entry, so a link broken over two lines has two rectangles with one
  // address.
  for (const auto& link : impl->document->root()->select_all("a[href]")) {
    litehtml::position::vector boxes;
    link->get_inline_boxes(boxes);
    const std::string address = impl->container.Resolve(link->get_attr("href"));
    // Inline boxes are placed within the block that holds their lines.
    litehtml::position origin;
    // Climbs to the nearest ancestor that is not inline and takes its place on the page as the
    // origin.
    for (auto block = link->parent(); block; block = block->parent()) {
      const auto display = block->get_display();
      if (display != litehtml::display_inline && display != litehtml::display_inline_text) {
        origin = block->get_placement();
        break;
      }
    }
    for (auto box : boxes) {
      box.x += origin.x;
      box.y += origin.y;
      // Boxes wholly outside the band are dropped. One that is cut by its top edge stays, with a
      // negative y: top 900 and a box at 890 with height 20 give -10.
      if (box.bottom() <= top || box.y >= top + band || box.width <= 0) continue;
      // Positions are logical pixels from the top of the band, not multiplied by the scale.
      image.links.push_back({address, static_cast<float>(box.x), static_cast<float>(box.y - top),
                             static_cast<float>(box.width), static_cast<float>(box.height)});
    }
  }
  return image;
}

// Takes a point in page pixels of the last layout, counted from the top of the page and not of a
// band. Empty when there is no link or no layout yet.
std::string PageView::LinkAt(int x, int y) const {
  if (!impl->document || impl->laidOutWidth < 0) return {};
  auto lock = text::LockFonts(text::FontUser::Pages);
  // The element found may lie deep inside the link, such as bold text, so its ancestors are tried
  // too. An anchor without an href does not end the climb.
  for (auto element = impl->document->root()->get_element_by_point(x, y, x, y); element;
       element = element->parent()) {
    const char* tag = element->get_tagName();
    const char* href = element->get_attr("href");
    if (tag && std::string_view(tag) == "a" && href) return impl->container.Resolve(href);
  }
  return {};
}

}  // namespace wg::host
