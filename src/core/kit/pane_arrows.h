#pragma once
// The left and right arrows of a horizontal list that glides a fixed distance a press. A press pages with its
// click and shrinks the arrow; at that end of the list the arrow stays small, otherwise it grows back and the
// list glides on from where its last scroll came to rest. An arrow with nowhere to go is dimmed.
#include <string>

#include "engine/scene/registry.h"

namespace wg {
class List;
}

namespace wg::core {

class PaneArrows : public Component {
 public:
  static constexpr const char* kTypeName = "PaneArrows";
  static void Describe(Schema<PaneArrows>& s);
  Ref<Object> leftArrow, rightArrow;
  float moveCardOffset = 620;  // design pixels a press glides
  float leftNudge = 25;        // a left press first moves the list this far at once, then glides
  float glideSeconds = 0.3f;
  std::string sound = "ZizizEZA_EffectSounds/Common/Letters_Page";
  float volume = 0.2f;
  float pressedScale = 0.9f;
  float pressSeconds = 0.1f;
  float dimmedAlpha = 0.4f;
  float current_scrollPane_posX = 0;  // where the last scroll came to rest
  bool canArrowBtn = true;            // a step is under way

  // Binds the arrows to the list on this object; call once both are there.
  void Bind(Object& left, Object& right);
  void LeftStep();
  void RightStep();
  bool AtLeftEnd() const;
  bool AtRightEnd() const;

 private:
  List* Pane() const;
  void Press(Object& arrow, bool left);
  void Dim();
};

}  // namespace wg::core
