#pragma once
// A component whose colour can be faded or tinted (sprites, texts, polylines). Alpha is not inherited.
#include <glm/vec4.hpp>

namespace wg {

class Tinted {
 public:
  virtual glm::vec4 GetColor() const = 0;
  virtual void SetColor(glm::vec4 color) = 0;

 protected:
  ~Tinted() = default;
};

}  // namespace wg
