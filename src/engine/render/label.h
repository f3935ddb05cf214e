#pragma once
// Text on screen: laid out once by the text module and cached as a picture until its text, style or the
// window's zoom changes. Sizes are design pixels; Chinese uses the script's face.
#include <glm/vec4.hpp>

#include <string>

#include "engine/render/sprite.h"
#include "engine/text/text.h"

namespace wg {

// Text images hold 0xRRGGBBAA values; pictures hold bytes in the order R, G, B, A.
PixelData ToPixels(const text::Image& image);

class Label : public Component, public Tinted, public Drawable {
 public:
  static constexpr const char* kTypeName = "Label";
  static void Describe(Schema<Label>& s);

  std::string text;
  float fontSize = 32;
  glm::vec4 color{0.2f, 0.2f, 0.2f, 1};
  std::string script = "latin";  // latin, sc, tc
  std::string align = "center";  // left, center, right
  bool bold = false;
  bool rich = false;
  float wrapWidth = 0;  // design pixels; 0: no wrapping
  float fitWidth = 0;   // design pixels; a longer line is drawn smaller until it fits (0: never)
  // Design pixels; a longer unwrapped line is cut there and ends in "…" (0: never). For texts that come from
  // outside, such as names, whose length the layout cannot know.
  float ellipsizeWidth = 0;
  int order = 0;
  glm::vec2 pivot{0.5f, 0.5f};

  void SetText(const std::string& t);
  glm::vec4 GetColor() const override { return color; }
  void SetColor(glm::vec4 c) override;
  int Order() const override { return order; }
  void AddTo(std::vector<DrawCommand>& out, const View& view, float pixelsPerUnit) override;
  bool LocalBounds(glm::vec2& min, glm::vec2& max, float pixelsPerUnit) const override;
  bool RoughBounds(glm::vec2& min, glm::vec2& max, float pixelsPerUnit) const override;
  // The link under a world (or UI) point, or empty.
  std::string LinkAt(glm::vec2 localPoint, float pixelsPerUnit) const;

 private:
  void Layout(float zoom) const;
  mutable Picture picture_;
  mutable text::Image image_;
  // What the cached picture was laid out from; compared field by field, every frame, so kept cheap.
  struct LaidOut {
    std::string text, script, align;
    float fontSize = -1, wrapWidth = -1, zoom = -1, fitWidth = -1, ellipsizeWidth = -1;
    bool bold = false, rich = false;
    glm::vec4 base{-1};
    bool operator==(const LaidOut&) const = default;
  };
  mutable LaidOut laidOut_;
  mutable float laidZoom_ = 0;
};

}  // namespace wg
