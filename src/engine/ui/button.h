#pragma once
// A button: a touch item that dips when pressed, plays its click and raises onClick when released over
// itself. Its picture and label are the object's own Sprite and Label (or its children's).
#include <string>

#include "engine/input/input.h"

namespace wg {

class Button : public TouchItem {
 public:
  static constexpr const char* kTypeName = "Button";
  static void Describe(Schema<Button>& s);
  std::string sound = "EffectSounds/btnClick";
  float pressScale = 0.9f;

  void OnPress(const Finger& finger) override;
  void OnRelease(const Finger& finger, bool inside) override;

 private:
  glm::vec2 restScale_{1, 1};
  bool dipped_ = false;
};

}  // namespace wg
