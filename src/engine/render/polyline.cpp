#include "engine/render/polyline.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace wg {

namespace {
constexpr float kArcStep = glm::pi<float>() / 12;  // radians a triangle in caps and joins
constexpr float kSame = 1e-6f;                     // points nearer than this are one point

glm::vec2 Normal(glm::vec2 a, glm::vec2 b) {
  glm::vec2 d = glm::normalize(b - a);
  return {-d.y, d.x};
}
}  // namespace

void Polyline::Describe(Schema<Polyline>& s) {
  s.Field("points", &Polyline::points);
  s.Field("width", &Polyline::width);
  s.Field("color", &Polyline::color);
  s.Field("order", &Polyline::order);
  s.Field("minDistance", &Polyline::minDistance);
  s.Handler("Clear", &Polyline::Clear);
}

void Polyline::CopyFrom(const Component& other) {
  const auto& o = static_cast<const Polyline&>(other);
  width = o.width, color = o.color, order = o.order, minDistance = o.minDistance;
  points.clear();
  for (glm::vec2 p : o.points_) points.insert(points.end(), {p.x, p.y});
}

void Polyline::Awake() {
  std::vector<glm::vec2> authored;
  for (size_t i = 0; i + 1 < points.size(); i += 2) authored.push_back({points[i], points[i + 1]});
  SetPoints(authored);
}

void Polyline::Changed() {
  GetObject().SetLocalScale(GetObject().LocalScale());  // marks the frame as changed
}

void Polyline::SetColor(glm::vec4 c) {
  if (c == color) return;
  color = c;
  Changed();
}

void Polyline::SetPoints(const std::vector<glm::vec2>& list) {
  points_.clear();
  length_ = 0;
  for (glm::vec2 p : list) {
    if (!points_.empty() && glm::distance(points_.back(), p) < kSame) continue;
    if (!points_.empty()) length_ += glm::distance(points_.back(), p);
    points_.push_back(p);
  }
  Rebuild();
}

void Polyline::Clear() {
  SetPoints({});
}

bool Polyline::AddPoint(glm::vec2 p) {
  if (builtWidth_ != width) Rebuild();
  if (!points_.empty()) {
    float d = glm::distance(points_.back(), p);
    if (d < std::max(kSame, minDistance)) return false;
    length_ += d;
  }
  points_.push_back(p);
  size_t n = points_.size();
  if (n <= 2) {
    Rebuild();
    return true;
  }
  float r = width / 2;
  min_ = glm::min(min_, p - r), max_ = glm::max(max_, p + r);
  mesh_.resize(bodyEnd_);  // the old end cap goes
  glm::vec2 a = points_[n - 3], b = points_[n - 2];
  // The join at b, then the new segment, then a new end cap.
  glm::vec2 n0 = Normal(a, b), n1 = Normal(b, p);
  float turn = std::atan2(n0.x * n1.y - n0.y * n1.x, glm::dot(n0, n1));
  if (std::abs(turn) > 1e-4f) {
    glm::vec2 outer = turn > 0 ? -n0 : n0;  // the outer side of a left turn is the right
    AddArc(b, std::atan2(outer.y, outer.x), turn);
  }
  AddTriangle(b + n1 * r, p + n1 * r, p - n1 * r);
  AddTriangle(b + n1 * r, p - n1 * r, b - n1 * r);
  bodyEnd_ = mesh_.size();
  CapEnd();
  Changed();
  return true;
}

void Polyline::AddTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  mesh_.insert(mesh_.end(), {a, b, c});
}

void Polyline::AddArc(glm::vec2 centre, float from, float sweep) {
  float r = width / 2;
  int steps = std::max(1, int(std::ceil(std::abs(sweep) / kArcStep)));
  glm::vec2 last = centre + glm::vec2(std::cos(from), std::sin(from)) * r;
  for (int i = 1; i <= steps; ++i) {
    float a = from + sweep * float(i) / float(steps);
    glm::vec2 next = centre + glm::vec2(std::cos(a), std::sin(a)) * r;
    AddTriangle(centre, last, next);
    last = next;
  }
}

void Polyline::CapEnd() {
  size_t n = points_.size();
  glm::vec2 normal = Normal(points_[n - 2], points_[n - 1]);
  AddArc(points_[n - 1], std::atan2(-normal.y, -normal.x), glm::pi<float>());
}

void Polyline::Rebuild() {
  builtWidth_ = width;
  mesh_.clear();
  bodyEnd_ = 0;
  float r = width / 2;
  if (!points_.empty()) min_ = max_ = points_.front();
  for (glm::vec2 p : points_) min_ = glm::min(min_, p), max_ = glm::max(max_, p);
  min_ -= r, max_ += r;
  if (points_.size() == 1) {
    AddArc(points_[0], 0, glm::two_pi<float>());  // a dot
  } else if (points_.size() >= 2) {
    glm::vec2 normal = Normal(points_[0], points_[1]);
    AddArc(points_[0], std::atan2(normal.y, normal.x), glm::pi<float>());
    // Replays the points so that a rebuilt line has exactly the triangles of one grown point by point.
    std::vector<glm::vec2> all = std::move(points_);
    float length = length_;
    points_ = {all[0], all[1]};
    AddTriangle(all[0] + normal * r, all[1] + normal * r, all[1] - normal * r);
    AddTriangle(all[0] + normal * r, all[1] - normal * r, all[0] - normal * r);
    bodyEnd_ = mesh_.size();
    CapEnd();
    float keep = minDistance;
    minDistance = 0;
    for (size_t i = 2; i < all.size(); ++i) AddPoint(all[i]);
    minDistance = keep;
    length_ = length;
  }
  Changed();
}

void Polyline::AddTo(std::vector<DrawCommand>& out, const View& view, float /*pixelsPerUnit*/) {
  if (builtWidth_ != width) Rebuild();
  if (mesh_.empty() || color.a <= 0) return;
  Pose pose = GetObject().WorldPose();
  DrawCommand command;
  command.vertices.reserve(mesh_.size());
  command.indices.reserve(mesh_.size());
  for (size_t i = 0; i < mesh_.size(); ++i) {
    command.vertices.push_back(Vertex{view.ToScreen(pose.Apply(mesh_[i])), color, {0, 0}});
    command.indices.push_back(int(i));
  }
  out.push_back(std::move(command));
}

bool Polyline::LocalBounds(glm::vec2& min, glm::vec2& max, float /*pixelsPerUnit*/) const {
  if (points_.empty()) return false;
  min = min_, max = max_;
  return true;
}

}  // namespace wg
