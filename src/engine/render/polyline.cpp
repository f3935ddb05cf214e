/*
 * Turns a list of points into a triangle mesh for a thick line with round joins and caps, and adds
 * it to the draw list as one flat-coloured command. The mesh has two parts: a final body up to
 * bodyEnd_, and a tail of the last segment and end cap that is cut off and made again with each
 * further point. SetPoints and a changed width go through Rebuild, which replays the points
 * through AddPoint, so both routes share the same join code. AddPoint relies on the tail corners,
 * bodyEnd_ and bounds left by the call before it.
 */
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

// Unit vector a quarter turn from a-b towards its left side (+y for a line along +x). The points
// must differ, or normalize divides by zero; the kSame checks on stored points ensure that.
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

// Takes the other line's current points, not its authored ones, so that Awake builds this line
// from what the other had grown to.
void Polyline::CopyFrom(const Component& other) {
  const auto& o = static_cast<const Polyline&>(other);
  points.clear();
  for (glm::vec2 p : o.points_) points.insert(points.end(), {p.x, p.y});
}

void Polyline::Awake() {
  std::vector<glm::vec2> authored;
  // An odd value at the end is ignored: five numbers give two points.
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
    // Only coinciding points are dropped here; minDistance applies to AddPoint alone.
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
  // The mesh must have one width throughout before a piece is joined to it.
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
  glm::vec2 a = points_[n - 3], b = points_[n - 2];
  glm::vec2 n0 = Normal(a, b), n1 = Normal(b, p);
  glm::vec2 endLeft = b + n0 * r, endRight = b - n0 * r, nextLeft = b + n1 * r, nextRight = b - n1 * r;
  // Signed angle between the segments, positive for a left turn. From (0,0) over (1,0) to (1,1) it
  // is +90 degrees; with width 0.2 pull is 0.1 and the inner edges meet at (0.9, 0.1).
  float turn = std::atan2(n0.x * n1.y - n0.y * n1.x, glm::dot(n0, n1));
  glm::vec2 centre = b;
  if (std::abs(turn) > 1e-4f) {
    // On the inside of the turn both segments end where their edges cross, when that is near enough not
    // to fold them; then nothing is covered twice.
    float pull = r * std::tan(std::abs(turn) / 2);
    // Each segment gives up at most half its length here, since the join at its other end may
    // shorten it too.
    if (pull <= 0.5f * std::min(glm::distance(a, b), glm::distance(b, p))) {
      glm::vec2 along = glm::normalize(b - a);
      glm::vec2 meet = turn > 0 ? b + n0 * r - along * pull : b - n0 * r - along * pull;
      (turn > 0 ? endLeft : endRight) = meet;
      (turn > 0 ? nextLeft : nextRight) = meet;
      centre = meet;
    }
  }
  // The last segment becomes final with its join; the new segment and the end cap are the tail.
  mesh_.resize(bodyEnd_);
  AddQuad(tailLeft_, tailRight_, endLeft, endRight);
  if (std::abs(turn) > 1e-4f) {
    glm::vec2 outer = turn > 0 ? -n0 : n0;  // the outer side of a left turn is the right
    AddArc(b, centre, std::atan2(outer.y, outer.x), turn);
  }
  bodyEnd_ = mesh_.size();
  tailLeft_ = nextLeft, tailRight_ = nextRight;
  AddTail();
  Changed();
  return true;
}

void Polyline::AddTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  mesh_.insert(mesh_.end(), {a, b, c});
}

void Polyline::AddQuad(glm::vec2 startLeft, glm::vec2 startRight, glm::vec2 endLeft, glm::vec2 endRight) {
  AddTriangle(startLeft, endLeft, endRight);
  AddTriangle(startLeft, endRight, startRight);
}

void Polyline::AddArc(glm::vec2 centre, glm::vec2 fanFrom, float from, float sweep) {
  float r = width / 2;
  // Rounded up so that no step exceeds kArcStep: a sweep of 40 degrees takes 3 steps.
  int steps = std::max(1, int(std::ceil(std::abs(sweep) / kArcStep)));
  glm::vec2 last = centre + glm::vec2(std::cos(from), std::sin(from)) * r;
  for (int i = 1; i <= steps; ++i) {
    float a = from + sweep * float(i) / float(steps);
    glm::vec2 next = centre + glm::vec2(std::cos(a), std::sin(a)) * r;
    AddTriangle(fanFrom, last, next);
    last = next;
  }
}

void Polyline::AddTail() {
  size_t n = points_.size();
  glm::vec2 end = points_[n - 1], normal = Normal(points_[n - 2], end);
  float r = width / 2;
  AddQuad(tailLeft_, tailRight_, end + normal * r, end - normal * r);
  // Starts at the right edge and sweeps half a turn through the forward direction to the left
  // edge.
  AddArc(end, end, std::atan2(-normal.y, -normal.x), glm::pi<float>());
}

void Polyline::Rebuild() {
  // Set before the replay below, or AddPoint would see a stale width and call Rebuild again
  // without end.
  builtWidth_ = width;
  mesh_.clear();
  bodyEnd_ = 0;
  float r = width / 2;
  if (!points_.empty()) min_ = max_ = points_.front();
  for (glm::vec2 p : points_) min_ = glm::min(min_, p), max_ = glm::max(max_, p);
  min_ -= r, max_ += r;
  if (points_.size() == 1) {
    AddArc(points_[0], points_[0], 0, glm::two_pi<float>());  // a dot
  } else if (points_.size() >= 2) {
    glm::vec2 start = points_[0], normal = Normal(start, points_[1]);
    AddArc(start, start, std::atan2(normal.y, normal.x), glm::pi<float>());
    bodyEnd_ = mesh_.size();
    tailLeft_ = start + normal * r, tailRight_ = start - normal * r;
    // Replays the points so that a rebuilt line has exactly the triangles of one grown point by point.
    std::vector<glm::vec2> all = std::move(points_);
    // The replayed AddPoint calls add their distances again, so the length is put back afterwards.
    float length = length_;
    points_ = {all[0], all[1]};
    AddTail();
    float keep = minDistance;
    // Points already accepted must not be dropped now for being nearer than minDistance.
    minDistance = 0;
    for (size_t i = 2; i < all.size(); ++i) AddPoint(all[i]);
    minDistance = keep;
    length_ = length;
  }
  Changed();
}

void Polyline::AddTo(std::vector<DrawCommand>& out, const View& view, float /*pixelsPerUnit*/) {
  // Width is a public field that can be written directly, so a change is noticed only when it is
  // compared here or in AddPoint.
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
