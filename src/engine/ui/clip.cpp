/*
 * Turns a rectangle in an object's own space into window pixels, afresh on each call.
 * ContainsTouch tests a finger against it, and Of intersects it with those of the enabled clips
 * further up the parents.
 */
#include "engine/ui/clip.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/engine.h"

namespace wg {

void Clip::Describe(Schema<Clip>& s) {
  s.Field("size", &Clip::size);
  s.Field("offset", &Clip::offset);
}

glm::vec4 Clip::WindowRect() const {
  const Engine& engine = GetEngine();
  View view = engine.ViewFor(GetObject().Layer());
  Pose pose = GetObject().WorldPose();
  glm::vec2 half = size / 2.0f;
  glm::vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  // A rotated object has no fixed lowest corner, so all four are converted and the box around them
  // is taken.
  for (glm::vec2 corner : {glm::vec2{-half.x, -half.y}, glm::vec2{half.x, -half.y}, glm::vec2{half.x, half.y},
                           glm::vec2{-half.x, half.y}}) {
    glm::vec2 p = view.ToScreen(pose.Apply(offset + corner));
    lo = glm::min(lo, p), hi = glm::max(hi, p);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool Clip::ContainsTouch(glm::vec2 screen) const {
  glm::vec4 r = WindowRect();
  return screen.x >= r.x && screen.y >= r.y && screen.x <= r.x + r.z && screen.y <= r.y + r.w;
}

glm::vec4 Clip::Of(const Object& object) {
  glm::vec4 clip{0, 0, -1, -1};
  for (const Object* o = &object; o; o = o->Parent())
    for (const auto& c : o->Components()) {
      auto* mine = dynamic_cast<const Clip*>(c.get());
      if (!mine || !mine->Enabled()) continue;
      glm::vec4 r = mine->WindowRect();
      // A negative width means that no clip was found yet. Disjoint clips, say x 0 to 100 and 150
      // to 250, give width 0, which still counts as a clip.
      if (clip.z < 0) {
        clip = r;
        continue;
      }
      float x0 = std::max(clip.x, r.x), y0 = std::max(clip.y, r.y);
      float x1 = std::min(clip.x + clip.z, r.x + r.z), y1 = std::min(clip.y + clip.w, r.y + r.w);
      clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
  return clip;
}

}  // namespace wg
