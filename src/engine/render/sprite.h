#pragma once
// Pictures on screen. A sprite draws its picture at the picture's design size (or `size`), about its pivot,
// in one of four ways: simple, sliced (nine patches keep their corners), filled (a part shown, horizontal,
// vertical or radial) and tiled is not needed. Grey and silhouette forms are cached pictures, not shaders.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

#include "engine/assets/resources.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"
#include "engine/scene/registry.h"
#include "engine/scene/tinted.h"

namespace wg {

// Something that adds triangles to the draw list.
class Drawable {
 public:
  virtual int Order() const = 0;
  virtual void AddTo(std::vector<DrawCommand>& out, const View& view, float pixelsPerUnit) = 0;
  // Bounds in the object's local space (units), for touch and layout.
  virtual bool LocalBounds(glm::vec2& min, glm::vec2& max, float pixelsPerUnit) const = 0;
  // Bounds that may be larger than the truth but cost no layout or loading; used to skip what is off screen.
  virtual bool RoughBounds(glm::vec2& min, glm::vec2& max, float pixelsPerUnit) const {
    return LocalBounds(min, max, pixelsPerUnit);
  }

 protected:
  ~Drawable() = default;
};

class Sprite : public Component, public Tinted, public Drawable {
 public:
  static constexpr const char* kTypeName = "Sprite";
  static void Describe(Schema<Sprite>& s);

  std::string picture;
  glm::vec4 color{1, 1, 1, 1};
  int order = 0;
  glm::vec2 size{0, 0};  // units; 0: the picture's design size
  glm::vec2 pivot{0.5f, 0.5f};
  bool flipX = false, flipY = false;
  std::string mode = "simple";            // simple, sliced, filled
  std::string fillMethod = "horizontal";  // horizontal, vertical, radial
  float fillAmount = 1;
  bool grey = false;
  bool silhouette = false;

  void SetPicture(const std::string& name);
  void SetPicture(Picture picture);
  const Picture& GetPicture();
  bool PictureToRead() const { return !picture.empty() && loadedName_ != picture; }
  glm::vec2 DrawSize(float pixelsPerUnit);

  glm::vec4 GetColor() const override { return color; }
  void SetColor(glm::vec4 c) override;
  int Order() const override { return order; }
  void SetOrder(int o);
  void AddTo(std::vector<DrawCommand>& out, const View& view, float pixelsPerUnit) override;
  bool LocalBounds(glm::vec2& min, glm::vec2& max, float pixelsPerUnit) const override;
  bool RoughBounds(glm::vec2& min, glm::vec2& max, float pixelsPerUnit) const override;
  void CopyFrom(const Component& other) override;

 private:
  Picture loaded_;
  std::string loadedName_;
};

// A flat-coloured rectangle (covers, shades, bars).
class Rect : public Component, public Tinted, public Drawable {
 public:
  static constexpr const char* kTypeName = "Rect";
  static void Describe(Schema<Rect>& s);
  glm::vec2 size{1, 1};
  glm::vec4 color{0, 0, 0, 1};
  int order = 0;
  bool fillScreen = false;  // covers the whole window whatever its size
  glm::vec4 GetColor() const override { return color; }
  void SetColor(glm::vec4 c) override;
  int Order() const override { return order; }
  void AddTo(std::vector<DrawCommand>& out, const View& view, float pixelsPerUnit) override;
  bool LocalBounds(glm::vec2& min, glm::vec2& max, float pixelsPerUnit) const override;
};

// Adds a textured quad of the object's pose: corners in local units.
void AddQuad(std::vector<DrawCommand>& out, const Picture& picture, const Pose& pose, const View& view,
             glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color);

}  // namespace wg
