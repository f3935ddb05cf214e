/*
 * Keeps a Label on the same object in step with this component's width and turns a tap on it into
 * a link event. Text finds the label, and adds one if there is none, so the other methods need no
 * null check.
 */
#include "engine/ui/rich_text.h"

#include <glm/glm.hpp>

#include "engine/engine.h"
#include "engine/render/label.h"

namespace wg {

void RichText::Describe(Schema<RichText>& s) {
  s.Field("width", &RichText::width);
  s.Field("onClick", &RichText::onClick);
  s.Field("onLink", &RichText::onLink);
}

Label& RichText::Text() const {
  if (auto* label = GetObject().Get<Label>()) return *label;
  return GetObject().Add<Label>();
}

void RichText::Awake() {
  Label& label = Text();
  label.rich = true;
  label.wrapWidth = width;
}

void RichText::SetText(const std::string& markup) {
  Label& label = Text();
  label.wrapWidth = width;
  label.SetText(markup);
}

glm::vec2 RichText::Size() const {
  glm::vec2 min, max;
  if (!Text().LocalBounds(min, max, GetEngine().PixelsPerUnit(GetObject().Layer()))) return {0, 0};
  return max - min;
}

void RichText::OnRelease(const Finger& finger, bool inside) {
  TouchItem::OnRelease(finger, inside);
  // A finger that moved was dragging, perhaps a list around the text, and follows no link.
  if (!inside || finger.moved) return;
  Engine& engine = GetEngine();
  int layer = GetObject().Layer();
  glm::vec2 local = GetObject().WorldPose().Inverse().Apply(engine.ViewFor(layer).ToWorld(finger.position));
  if (engine.IsUiLayer(layer)) local.y = -local.y;  // the label measures up from its pivot
  std::string link = Text().LinkAt(local, engine.PixelsPerUnit(layer));
  if (link.empty()) return;
  // Stored before either event is raised: onLink carries no argument, so its handlers can read the
  // link here.
  lastLink = link;
  linkClicked.Raise(link);
  onLink.Raise();
}

}  // namespace wg
