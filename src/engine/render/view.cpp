/*
 * Maps between world or UI units and window pixels, and keeps anchored objects at the edges of
 * what is visible. Camera builds a View for a given window size, and Anchor reads the visible
 * rectangle back through ToWorld to place its object.
 */
#include "engine/render/view.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/renderer.h"

namespace wg {

glm::vec2 View::ToScreen(glm::vec2 p) const {
  glm::vec2 d = (p - center) * scale;
  return ui ? window / 2.0f + d : glm::vec2(window.x / 2 + d.x, window.y / 2 - d.y);
}

glm::vec2 View::ToWorld(glm::vec2 screen) const {
  glm::vec2 d = screen - window / 2.0f;
  // Undoes the y flip of ToScreen before dividing by the scale, which must not be zero.
  if (!ui) d.y = -d.y;
  return center + d / scale;
}

glm::vec2 View::Min() const {
  // World y points up, so the window's top left holds the largest y; taking the minimum per axis
  // gives the true corner either way.
  glm::vec2 a = ToWorld({0, 0}), b = ToWorld(window);
  return glm::min(a, b);
}
glm::vec2 View::Max() const {
  glm::vec2 a = ToWorld({0, 0}), b = ToWorld(window);
  return glm::max(a, b);
}

void Camera::Describe(Schema<Camera>& s) {
  s.Field("layers", &Camera::layers);
  s.Field("depth", &Camera::depth);
  s.Field("ui", &Camera::ui);
  s.Field("safeArea", &Camera::safeArea);
  s.Field("background", &Camera::background);
  s.Field("pixelsPerUnit", &Camera::pixelsPerUnit);
}

View Camera::MakeView(glm::vec2 window) const {
  View view;
  view.ui = ui;
  view.window = window;
  // The smaller ratio fits the whole safe area: a 2732 x 768 window with 13.66 x 7.68 units gives
  // min(200, 100) = 100, showing 27.32 units across.
  view.scale = std::min(window.x / safeArea.x, window.y / safeArea.y);
  view.center = GetObject().Position();
  if (ui)
    view.center = GetObject().Position() + safeArea / 2.0f;  // the UI origin is the safe area's top left
  return view;
}

bool Camera::DrawsLayer(int layer) const {
  return std::find(layers.begin(), layers.end(), float(layer)) != layers.end();
}

void Anchor::Describe(Schema<Anchor>& s) {
  s.Field("at", &Anchor::at);
  s.Field("offset", &Anchor::offset);
}

void Anchor::Place() {
  // The view is fetched on each call, so the object follows changes of window or camera.
  View view = GetEngine().ViewFor(GetObject().Layer());
  glm::vec2 lo = view.Min(), hi = view.Max();
  glm::vec2 mid = (lo + hi) / 2.0f;
  bool yDown = view.ui;
  float top = yDown ? lo.y : hi.y, bottom = yDown ? hi.y : lo.y;
  float inward = yDown ? 1.0f : -1.0f;  // from the top edge towards the middle
  glm::vec2 p = mid;
  if (at.find("Left") != std::string::npos) p.x = lo.x + offset.x;
  // Subtracting moves inwards from the right edge: hi.x 6.83 with offset 0.5 gives 6.33.
  if (at.find("Right") != std::string::npos) p.x = hi.x - offset.x;
  if (at.find("Center") != std::string::npos && (at.starts_with("Upper") || at.starts_with("Lower")))
    p.x = mid.x + offset.x;
  if (at.starts_with("Upper")) p.y = top + inward * offset.y;
  if (at.starts_with("Lower")) p.y = bottom - inward * offset.y;
  if (at.starts_with("Middle") || at == "Center") p.y = mid.y + offset.y;
  if (GetObject().Position() != p) GetObject().SetPosition(p);
}

}  // namespace wg
