/*
 * Turns Sprite and Rect components into triangles appended to a shared list of draw commands.
 * AddTo works out a rectangle around the pivot in local units, picks the part of the picture to
 * show and hands quads to AddQuad, which applies the object's pose and then the view, so vertices
 * reach the list in window pixels. The radial fill and the full-screen cover build their commands
 * themselves. A sprite loads its picture only when GetPicture finds that the wanted name differs
 * from the loaded one.
 */
#include "engine/render/sprite.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace wg {

// uvMin lands on the corner seen as top left in both spaces, so callers mirror a picture by
// swapping uv values and keep min below max. A null picture gives a flat quad, and neighbouring
// flat quads join as well because colour is stored per vertex.
void AddQuad(std::vector<DrawCommand>& out, const Picture& picture, const Pose& pose, const View& view,
             glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color) {
  DrawCommand command;
  command.picture = picture;
  // UI space is y down, so the first corner is the top left in both spaces.
  glm::vec2 corners[4] = {{min.x, max.y}, {max.x, max.y}, {max.x, min.y}, {min.x, min.y}};
  glm::vec2 uvs[4] = {{uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
  if (view.ui) {
    corners[0] = {min.x, min.y}, corners[1] = {max.x, min.y}, corners[2] = {max.x, max.y},
    corners[3] = {min.x, max.y};
  }
  for (int i = 0; i < 4; ++i)
    command.vertices.push_back(Vertex{view.ToScreen(pose.Apply(corners[i])), color, uvs[i]});
  command.indices = {0, 1, 2, 0, 2, 3};
  // Join with the previous command when it draws the same picture (nine patches, fills).
  if (!out.empty() && out.back().picture == picture && out.back().vertices.size() < 4096) {
    // Indices count from the start of their own command, so they shift by the vertices already
    // there: with 4 present, 0 1 2 0 2 3 becomes 4 5 6 4 6 7. Only the last command is tried,
    // which keeps the drawing order.
    int base = int(out.back().vertices.size());
    for (Vertex& v : command.vertices) out.back().vertices.push_back(v);
    for (int i : command.indices) out.back().indices.push_back(base + i);
    return;
  }
  out.push_back(std::move(command));
}

// loaded_ and loadedName_ are left out because GetPicture derives them from the picture name.
void Sprite::Describe(Schema<Sprite>& s) {
  s.Field("picture", &Sprite::picture);
  s.Field("color", &Sprite::color);
  s.Field("order", &Sprite::order);
  s.Field("size", &Sprite::size);
  s.Field("pivot", &Sprite::pivot);
  s.Field("flipX", &Sprite::flipX);
  s.Field("flipY", &Sprite::flipY);
  s.Field("mode", &Sprite::mode);
  s.Field("fillMethod", &Sprite::fillMethod);
  s.Field("fillAmount", &Sprite::fillAmount);
  s.Field("grey", &Sprite::grey);
  s.Field("silhouette", &Sprite::silhouette);
}

void Sprite::SetPicture(const std::string& name) {
  picture = name;
  GetObject().SetLocalScale(GetObject().LocalScale());  // marks the frame as changed
}

void Sprite::SetPicture(Picture p) {
  loaded_ = std::move(p);
  // Both names are set together so that GetPicture sees a match and keeps this picture instead of
  // loading by name. A null picture empties both.
  loadedName_ = picture = loaded_ ? loaded_->name : "";
  GetObject().SetLocalScale(GetObject().LocalScale());
}

const Picture& Sprite::GetPicture() {
  if (loadedName_ != picture) {
    // The name is recorded whatever the load returns, so a null result is kept and not asked for
    // again until the name changes.
    loadedName_ = picture;
    loaded_ = picture.empty() ? nullptr : GetEngine().Assets().LoadPicture(picture);
  }
  return loaded_;
}

void Sprite::SetColor(glm::vec4 c) {
  if (c == color) return;
  color = c;
  GetObject().SetLocalScale(GetObject().LocalScale());
}

void Sprite::SetOrder(int o) {
  order = std::min(o, 10000);
  GetObject().SetLocalScale(GetObject().LocalScale());
}

glm::vec2 Sprite::DrawSize(float pixelsPerUnit) {
  // Both sides must be positive, otherwise the design size is used: 200 x 100 pixels at 100 per
  // unit gives 2 x 1 units. That path may load the picture.
  if (size.x > 0 && size.y > 0) return size;
  const Picture& p = GetPicture();
  if (!p) return {0, 0};
  return glm::vec2(p->designWidth, p->designHeight) / pixelsPerUnit;
}

bool Sprite::LocalBounds(glm::vec2& min, glm::vec2& max, float pixelsPerUnit) const {
  glm::vec2 s = const_cast<Sprite*>(this)->DrawSize(pixelsPerUnit);
  if (s.x <= 0 || s.y <= 0) return false;
  min = -pivot * s;
  max = min + s;
  return true;
}

bool Sprite::RoughBounds(glm::vec2& min, glm::vec2& max, float pixelsPerUnit) const {
  glm::vec2 s = size;
  if (s.x <= 0 || s.y <= 0) {
    // A picture not loaded yet is measured from the index, so that one off screen is never read.
    std::optional<glm::vec2> design = loadedName_ == picture && loaded_
                                          ? glm::vec2(loaded_->designWidth, loaded_->designHeight)
                                          : GetEngine().Assets().DesignSize(picture);
    if (!design) return false;
    s = *design / pixelsPerUnit;
  }
  if (s.x <= 0 || s.y <= 0) return false;
  min = -pivot * s;
  max = min + s;
  return true;
}

void Sprite::AddTo(std::vector<DrawCommand>& out, const View& view, float pixelsPerUnit) {
  Picture p = GetPicture();
  if (!p || color.a <= 0) return;
  if (grey) p = GreyOf(p);
  if (silhouette) p = SilhouetteOf(p);
  glm::vec2 s = DrawSize(pixelsPerUnit);
  glm::vec2 min = -pivot * s;
  // With pivot.y 0.25 and height 4, world space runs from -1 to 3, and UI space from -3 to 1,
  // which still leaves a quarter below the pivot.
  if (view.ui) min.y = -(1 - pivot.y) * s.y;  // pivot y counts from the bottom in both spaces
  glm::vec2 max = min + s;
  glm::vec2 uv0{flipX ? 1.f : 0.f, flipY ? 1.f : 0.f}, uv1{flipX ? 0.f : 1.f, flipY ? 0.f : 1.f};
  Pose pose = GetObject().WorldPose();

  // Insets are ordered left, top, right, bottom. Without exactly four of them the sprite is drawn
  // as a plain quad.
  if (mode == "sliced" && p->slices.size() == 4) {
    // Insets in design pixels, drawn at the same size whatever the stretch.
    float l = p->slices[0] / pixelsPerUnit, t = p->slices[1] / pixelsPerUnit;
    float r = p->slices[2] / pixelsPerUnit, b = p->slices[3] / pixelsPerUnit;
    float ul = p->slices[0] / p->designWidth, ut = p->slices[1] / p->designHeight;
    float ur = 1 - p->slices[2] / p->designWidth, ub = 1 - p->slices[3] / p->designHeight;
    float xs[4] = {min.x, min.x + l, max.x - r, max.x};
    float us[4] = {0, ul, ur, 1};
    // Rows from the top edge down; in world space the top is max.y.
    float ys[4], vs[4] = {0, ut, ub, 1};
    if (view.ui) {
      ys[0] = min.y, ys[1] = min.y + t, ys[2] = max.y - b, ys[3] = max.y;
    } else {
      ys[0] = max.y, ys[1] = max.y - t, ys[2] = min.y + b, ys[3] = min.y;
    }
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        // In world space the rows descend in y, so each pair is sorted to give AddQuad a true min
        // and max, while v keeps running from the top down.
        glm::vec2 a{xs[col], std::min(ys[row], ys[row + 1])}, c{xs[col + 1], std::max(ys[row], ys[row + 1])};
        glm::vec2 uva{us[col], vs[row]}, uvc{us[col + 1], vs[row + 1]};
        AddQuad(out, p, pose, view, a, c, uva, uvc, color);
      }
    return;
  }
  // A full sprite skips this and takes the plain quad below. An unknown fill method ends up as
  // horizontal.
  if (mode == "filled" && fillAmount < 1) {
    float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0) return;
    if (fillMethod == "vertical") {
      // Keeps the lower part: the end that moves is max.y in world space and min.y in UI space. At
      // 0.25, v starts from 0.75.
      glm::vec2 top = view.ui ? glm::vec2{max.x, max.y} : glm::vec2{max.x, min.y + (max.y - min.y) * f};
      glm::vec2 bottom = view.ui ? glm::vec2{min.x, max.y - (max.y - min.y) * f} : min;
      AddQuad(out, p, pose, view, bottom, top, {uv0.x, 1 - f}, uv1, color);
      return;
    }
    if (fillMethod == "radial") {
      // A fan from the centre, clockwise from the top.
      DrawCommand command;
      command.picture = p;
      glm::vec2 c = (min + max) / 2.0f, half = (max - min) / 2.0f;
      command.vertices.push_back(Vertex{view.ToScreen(pose.Apply(c)), color, {0.5f, 0.5f}});
      // Half a turn takes 24 steps; the minimum of 2 keeps the divisor below above zero for tiny
      // amounts.
      int steps = std::max(2, int(48 * f));
      for (int i = 0; i <= steps; ++i) {
        float a = glm::half_pi<float>() - glm::two_pi<float>() * f * float(i) / float(steps);
        glm::vec2 d{std::cos(a), std::sin(a)};
        float k = 1 / std::max(std::abs(d.x), std::abs(d.y));  // out to the square's edge
        glm::vec2 local = c + d * k * half;
        glm::vec2 uv{0.5f + d.x * k / 2, 0.5f - d.y * k / 2};
        command.vertices.push_back(Vertex{view.ToScreen(pose.Apply(local)), color, uv});
        // Vertex 0 is the centre and rim point i is vertex i + 1, so a triangle needs the rim
        // point before it and the first one adds none.
        if (i > 0) command.indices.insert(command.indices.end(), {0, i, i + 1});
      }
      out.push_back(std::move(command));
      return;
    }
    glm::vec2 right{min.x + (max.x - min.x) * f, max.y};
    AddQuad(out, p, pose, view, min, right, uv0, {uv0.x + (uv1.x - uv0.x) * f, uv1.y}, color);
    return;
  }
  AddQuad(out, p, pose, view, min, max, uv0, uv1, color);
}

void Sprite::CopyFrom(const Component& other) {
  // The other component must be a Sprite. Picture and name travel together, as GetPicture relies
  // on the pair matching.
  const auto& o = static_cast<const Sprite&>(other);
  loaded_ = o.loaded_, loadedName_ = o.loadedName_;
}

void Rect::Describe(Schema<Rect>& s) {
  s.Field("size", &Rect::size);
  s.Field("color", &Rect::color);
  s.Field("order", &Rect::order);
  s.Field("fillScreen", &Rect::fillScreen);
}

void Rect::SetColor(glm::vec4 c) {
  if (c == color) return;
  color = c;
  GetObject().SetLocalScale(GetObject().LocalScale());
}

bool Rect::LocalBounds(glm::vec2& min, glm::vec2& max, float) const {
  if (fillScreen) {
    // Huge but finite, and RoughBounds falls back to this too, so a cover counts as visible
    // wherever its object stands.
    min = glm::vec2(-1e6f), max = glm::vec2(1e6f);
    return true;
  }
  min = -size / 2.0f;
  max = size / 2.0f;
  return true;
}

void Rect::AddTo(std::vector<DrawCommand>& out, const View& view, float) {
  if (color.a <= 0) return;
  if (fillScreen) {
    DrawCommand command;
    // These corners are already window pixels, so neither the pose nor the view is applied.
    glm::vec2 w = view.window;
    for (glm::vec2 p : {glm::vec2{0, 0}, glm::vec2{w.x, 0}, w, glm::vec2{0, w.y}})
      command.vertices.push_back(Vertex{p, color, {0, 0}});
    command.indices = {0, 1, 2, 0, 2, 3};
    out.push_back(std::move(command));
    return;
  }
  AddQuad(out, nullptr, GetObject().WorldPose(), view, -size / 2.0f, size / 2.0f, {0, 0}, {1, 1}, color);
}

}  // namespace wg
