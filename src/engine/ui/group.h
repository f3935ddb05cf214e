#pragma once
// A group of controls with three separate switches: visible (its children shown or hidden together),
// touchable (its touch items take fingers or not, looking the same) and controls enabled (off: untouchable
// and grey). The last is not the component's own switch, which turns the group off altogether.
#include <vector>

#include "engine/input/input.h"

namespace wg {

class Sprite;

class Group : public Component, public TouchFilter {
 public:
  static constexpr const char* kTypeName = "Group";
  static void Describe(Schema<Group>& s);
  bool visible = true;
  bool touchable = true;
  bool controlsEnabled = true;

  void SetVisible(bool on);
  void SetTouchable(bool on) { touchable = on; }
  void SetControlsEnabled(bool on);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }

  bool Touchable() const override { return touchable && controlsEnabled; }
  void Start() override;

 private:
  std::vector<Ref<Object>> hidden_;  // children this group hid, shown again with it
  std::vector<Ref<Sprite>> greyed_;  // sprites this group made grey
};

}  // namespace wg
