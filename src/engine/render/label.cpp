#include "engine/render/label.h"

#include <fmt/format.h>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/engine.h"

namespace wg {

PixelData ToPixels(const text::Image& image) {
  PixelData pixels;
  pixels.width = image.width;
  pixels.height = image.height;
  pixels.rgba.resize(image.pixels.size());
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    uint32_t v = image.pixels[i];
    uint8_t bytes[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    std::memcpy(&pixels.rgba[i], bytes, 4);
  }
  return pixels;
}

void Label::Describe(Schema<Label>& s) {
  s.Field("text", &Label::text);
  s.Field("fontSize", &Label::fontSize);
  s.Field("color", &Label::color);
  s.Field("script", &Label::script);
  s.Field("align", &Label::align);
  s.Field("bold", &Label::bold);
  s.Field("rich", &Label::rich);
  s.Field("wrapWidth", &Label::wrapWidth);
  s.Field("fitWidth", &Label::fitWidth);
  s.Field("ellipsizeWidth", &Label::ellipsizeWidth);
  s.Field("order", &Label::order);
  s.Field("pivot", &Label::pivot);
}

void Label::SetText(const std::string& t) {
  if (t == text) return;
  text = t;
  GetObject().SetLocalScale(GetObject().LocalScale());
}

void Label::SetColor(glm::vec4 c) {
  if (c == color) return;
  color = c;
  GetObject().SetLocalScale(GetObject().LocalScale());
}

void Label::Layout(float zoom) const {
  // Plain text is laid out in white and tinted; rich text keeps its own colours, so its colour is laid out
  // too.
  glm::vec4 base = rich ? glm::vec4(glm::vec3(color), 1) : glm::vec4(1);
  LaidOut key{text, script, align, fontSize, wrapWidth, zoom, fitWidth, ellipsizeWidth, bold, rich, base};
  if (key == laidOut_) return;
  laidOut_ = std::move(key);
  text::Style style;
  style.script = script == "sc"   ? text::Script::Simplified
                 : script == "tc" ? text::Script::Traditional
                                  : text::Script::Latin;
  style.size = fontSize;
  auto channel = [](float c) { return uint32_t(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
  style.color = (channel(base.r) << 24) | (channel(base.g) << 16) | (channel(base.b) << 8) | 0xff;
  style.bold = bold;
  style.rich = rich;
  style.align = align == "left"    ? text::Align::Left
                : align == "right" ? text::Align::Right
                                   : text::Align::Center;
  style.wrapWidth = int(wrapWidth);
  style.ellipsizeWidth = int(ellipsizeWidth);
  image_ = text::Render(text, style, zoom);
  if (fitWidth > 0 && image_.logicalWidth > fitWidth) {
    style.size *= fitWidth / image_.logicalWidth;
    image_ = text::Render(text, style, zoom);
  }
  picture_ = nullptr;
  if (image_.width > 0 && image_.height > 0) {
    PixelData pixels = ToPixels(image_);
    picture_ = MakePicture("text:" + text.substr(0, 24), std::move(pixels), image_.logicalWidth,
                           image_.logicalHeight);
  }
}

bool Label::LocalBounds(glm::vec2& min, glm::vec2& max, float pixelsPerUnit) const {
  Layout(laidZoom_ > 0 ? laidZoom_ : 1);
  if (!picture_) return false;
  glm::vec2 s = glm::vec2(image_.logicalWidth, image_.logicalHeight) / pixelsPerUnit;
  min = -pivot * s;
  max = min + s;
  return true;
}

bool Label::RoughBounds(glm::vec2& min, glm::vec2& max, float pixelsPerUnit) const {
  if (picture_) return LocalBounds(min, max, pixelsPerUnit);
  // Not laid out yet: a generous box, so that nothing visible is taken for hidden.
  float lines = 1 + float(std::count(text.begin(), text.end(), '\n'));
  float width = wrapWidth > 0 ? wrapWidth : fontSize * float(text.size());
  glm::vec2 s = glm::vec2(width, fontSize * 2 * lines) / pixelsPerUnit;
  min = -pivot * s - s, max = min + 3.0f * s;
  return true;
}

void Label::AddTo(std::vector<DrawCommand>& out, const View& view, float pixelsPerUnit) {
  if (text.empty() || color.a <= 0) return;
  // Lay out at the zoom of the window so text stays sharp: window pixels per design pixel.
  Pose pose = GetObject().WorldPose();
  // A text that grows or shrinks in a tween keeps its layout: shrunk text is drawn from the full-size
  // picture, and only a text scaled up is laid out again, in half steps.
  float grown = std::max(1.0f, std::ceil(std::abs(pose.Scale().x) * 2) / 2);
  float zoom = std::round(view.scale / pixelsPerUnit * grown * 8) / 8;
  laidZoom_ = std::clamp(zoom, 0.25f, 4.0f);
  Layout(laidZoom_);
  if (!picture_) return;
  glm::vec2 s = glm::vec2(image_.logicalWidth, image_.logicalHeight) / pixelsPerUnit;
  glm::vec2 min = -pivot * s;
  if (view.ui) min.y = -(1 - pivot.y) * s.y;
  glm::vec4 tint = rich ? glm::vec4(1, 1, 1, color.a) : color;
  AddQuad(out, picture_, pose, view, min, min + s, {0, 0}, {1, 1}, tint);
}

std::string Label::LinkAt(glm::vec2 local, float pixelsPerUnit) const {
  glm::vec2 min, max;
  if (!LocalBounds(min, max, pixelsPerUnit)) return "";
  // Image coordinates: from the top left, in design pixels.
  float x = (local.x - min.x) * pixelsPerUnit;
  float y = (max.y - local.y) * pixelsPerUnit;
  return text::LinkAt(image_, x, y);
}

}  // namespace wg
