/*
 * Hides and greys the objects below a group and remembers which ones it changed, so that switching
 * back touches those alone. Children already inactive and sprites already grey are left out of the
 * lists and keep their state.
 */
#include "engine/ui/group.h"

#include <functional>

#include "engine/render/sprite.h"

namespace wg {

void Group::Describe(Schema<Group>& s) {
  s.Field("visible", &Group::visible);
  s.Field("touchable", &Group::touchable);
  s.Field("controlsEnabled", &Group::controlsEnabled);
  s.Handler("Show", &Group::Show);
  s.Handler("Hide", &Group::Hide);
}

void Group::Start() {
  // Authored switches take effect once the children exist.
  bool show = visible, on = controlsEnabled;
  // Both setters return early when nothing changes. Starting from true lets an authored false go
  // through them and fill the lists.
  visible = true, controlsEnabled = true;
  SetVisible(show);
  SetControlsEnabled(on);
}

void Group::SetVisible(bool on) {
  if (on == visible) return;
  visible = on;
  if (!on) {
    for (const auto& child : GetObject().Children())
      if (child->ActiveSelf()) {
        hidden_.push_back(Ref<Object>(child.get()));
        child->SetActive(false);
      }
    return;
  }
  // The list is emptied before any child wakes, so a hide that happens during the loop would
  // record into a fresh one.
  std::vector<Ref<Object>> again = std::move(hidden_);
  hidden_.clear();
  for (const Ref<Object>& child : again)
    if (child) child->SetActive(true);
}

void Group::SetControlsEnabled(bool on) {
  if (on == controlsEnabled) return;
  controlsEnabled = on;
  if (on) {
    for (const Ref<Sprite>& sprite : greyed_)
      if (sprite) sprite->grey = false;
    greyed_.clear();
    GetObject().SetLocalScale(GetObject().LocalScale());  // redraw
    return;
  }
  std::function<void(Object&)> grey = [&](Object& o) {
    for (Sprite* sprite : o.GetAll<Sprite>())
      if (!sprite->grey) sprite->grey = true, greyed_.push_back(Ref<Sprite>(sprite));
    for (const auto& child : o.Children()) grey(*child);
  };
  grey(GetObject());
  GetObject().SetLocalScale(GetObject().LocalScale());
}

}  // namespace wg
