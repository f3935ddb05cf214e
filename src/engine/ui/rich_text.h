#pragma once
// Rich text that a finger can use: a Label with markup (its object's own) whose links raise `linkClicked`
// with their data when tapped. It sizes itself: with a width, lines wrap there and the height grows; with no
// width, both grow.
#include <glm/vec2.hpp>

#include <string>

#include "engine/input/input.h"

namespace wg {

class Label;

class RichText : public TouchItem {
 public:
  static constexpr const char* kTypeName = "RichText";
  static void Describe(Schema<RichText>& s);
  float width = 0;  // design pixels (units of the layer); 0: one line per paragraph, as wide as it needs
  Event<const std::string&> linkClicked;
  Signal onLink;  // raised with linkClicked, for data bindings
  std::string lastLink;

  void SetText(const std::string& markup);
  // The laid-out size in units of the layer.
  glm::vec2 Size() const;

  void Awake() override;
  void OnRelease(const Finger& finger, bool inside) override;

 private:
  Label& Text() const;
};

}  // namespace wg
