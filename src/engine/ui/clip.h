#pragma once
// A clip: its object and everything below it are drawn, and touched, only inside a rectangle of the object's
// own space. Clips on several parents intersect.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/input/input.h"

namespace wg {

class Clip : public Component, public TouchFilter {
 public:
  static constexpr const char* kTypeName = "Clip";
  static void Describe(Schema<Clip>& s);
  glm::vec2 size{100, 100};  // units of the object's layer (UI: design pixels), about the object's origin
  glm::vec2 offset{0, 0};

  // The rectangle in window pixels: x, y, width, height.
  glm::vec4 WindowRect() const;
  bool ContainsTouch(glm::vec2 screen) const override;

  // The clip of everything that clips an object, or a negative size when none does.
  static glm::vec4 Of(const Object& object);
};

}  // namespace wg
