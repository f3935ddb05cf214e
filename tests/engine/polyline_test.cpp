// Polylines: the triangles cover the line to half its width, round at the ends and where it turns, and no
// further; a line grown point by point is the same as one set at once.
#include <glm/geometric.hpp>

#include "engine/render/polyline.h"
#include "fixture.h"

namespace wg::test {
namespace {

float DistanceToLine(glm::vec2 p, const std::vector<glm::vec2>& line) {
  float best = glm::distance(p, line.front());
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    glm::vec2 a = line[i], ab = line[i + 1] - a;
    float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    best = std::min(best, glm::distance(p, a + ab * t));
  }
  return best;
}

// Whether any triangle holds a point (edges included), and how many hold it strictly inside.
struct Cover {
  bool any = false;
  int inside = 0;
};
Cover Covering(glm::vec2 p, const std::vector<glm::vec2>& mesh) {
  auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  };
  Cover cover;
  const float e = 1e-7f;
  for (size_t i = 0; i + 2 < mesh.size(); i += 3) {
    float d[3] = {side(mesh[i], mesh[i + 1], p), side(mesh[i + 1], mesh[i + 2], p),
                  side(mesh[i + 2], mesh[i], p)};
    bool negative = d[0] < -e || d[1] < -e || d[2]<-e, positive = d[0]> e || d[1] > e || d[2] > e;
    if (!(negative && positive)) cover.any = true;
    if ((d[0] > e && d[1] > e && d[2] > e) || (d[0] < -e && d[1] < -e && d[2] < -e)) ++cover.inside;
  }
  return cover;
}

class PolylineTest : public EngineFixture {
 protected:
  Polyline& Make() {
    WriteScene("S", R"({"objects": [{"name": "Cam", "components": [{"type": "Camera"}]},
        {"name": "Trace", "components": [{"type": "Polyline", "width": 0.4, "points": [0, 0, 1, 0]}]}]})");
    MakeEngine();
    return *Open("S").FindPath("Trace")->Get<Polyline>();
  }
};

TEST_F(PolylineTest, TheTrianglesCoverHalfTheWidthRoundAtEndsAndTurnsAndNoFurther) {
  Polyline& line = Make();
  const float r = 0.2f;
  struct Shape {
    std::vector<glm::vec2> points;
    bool once;  // the line does not come back over itself, so nothing may be covered twice
  };
  // A dot, a straight stroke, a self-crossing zigzag with a sharp reversal and a repeated point, a gentle
  // bend, an L, and short segments turning sharply.
  const std::vector<Shape> shapes = {
      {{{0, 0}}, true},
      {{{0, 0}, {2, 1}}, true},
      {{{0, 0}, {1, 0}, {1, 1}, {0, 1.1f}, {2, 1.2f}, {2, 1.2f}, {1.5f, 0.3f}}, false},
      {{{0, 0}, {1, 0.05f}, {2, 0.15f}, {3, 0.3f}}, true},
      {{{0, 1}, {0, 0}, {1.5f, 0}, {1.6f, 0.8f}}, true},
      {{{0, 0}, {0.1f, 0}, {0.1f, 0.1f}, {0, 0.12f}}, false},
  };
  for (const auto& [shape, once] : shapes) {
    line.SetPoints(shape);
    glm::vec2 min, max;
    ASSERT_TRUE(line.LocalBounds(min, max, 100));
    const std::vector<glm::vec2>& mesh = line.Mesh();
    ASSERT_EQ(mesh.size() % 3, 0u);
    for (glm::vec2 v : mesh) {
      EXPECT_LE(DistanceToLine(v, shape), r + 1e-4f);
      EXPECT_TRUE(v.x >= min.x - 1e-4f && v.y >= min.y - 1e-4f && v.x <= max.x + 1e-4f &&
                  v.y <= max.y + 1e-4f);
    }
    // Arcs are drawn with chords, so a point just inside the round edge may fall outside.
    int missed = 0, spilled = 0, twice = 0;
    for (int i = 0; i <= 60; ++i)
      for (int j = 0; j <= 60; ++j) {
        glm::vec2 p = min + (max - min) * glm::vec2(float(i) / 60, float(j) / 60);
        float d = DistanceToLine(p, shape);
        Cover cover = Covering(p, mesh);
        bool in = cover.any;
        if (cover.inside > 1) ++twice;
        if (d < 0.98f * r && !in) ++missed;
        if (d > r * 1.001f && in) ++spilled;
      }
    EXPECT_EQ(missed, 0) << shape.size() << " points";
    EXPECT_EQ(spilled, 0) << shape.size() << " points";
    if (once) {
      EXPECT_EQ(twice, 0) << shape.size() << " points";
    }
  }
  line.Clear();
  glm::vec2 min, max;
  EXPECT_FALSE(line.LocalBounds(min, max, 100));
  EXPECT_TRUE(line.Mesh().empty());
}

TEST_F(PolylineTest, ALineGrownPointByPointIsTheLineSetAtOnce) {
  Polyline& line = Make();
  EXPECT_EQ(line.Points().size(), 2u);  // the authored points
  std::vector<glm::vec2> path;
  for (int i = 0; i < 40; ++i) path.push_back({std::cos(i * 0.4f) * (1 + i * 0.05f), std::sin(i * 0.4f)});
  line.Clear();
  for (glm::vec2 p : path) EXPECT_TRUE(line.AddPoint(p));
  std::vector<glm::vec2> grown = line.Mesh();
  float length = line.Length();
  line.SetPoints(path);
  EXPECT_EQ(line.Mesh(), grown);
  EXPECT_NEAR(line.Length(), length, 1e-4f);
  // Near points are dropped; a new width is taken at the next draw.
  line.minDistance = 0.1f;
  EXPECT_FALSE(line.AddPoint(path.back() + glm::vec2(0.05f, 0)));
  EXPECT_EQ(line.Points().size(), path.size());
  line.width = 0.8f;
  engine_->PrepareFrame();
  ASSERT_EQ(engine_->DrawList().size(), 1u);
  EXPECT_EQ(engine_->DrawList()[0].vertices.size(), line.Mesh().size());
  glm::vec2 min, max;
  line.LocalBounds(min, max, 100);
  EXPECT_NEAR(max.y, 1.4f, 0.02f);
}

}  // namespace
}  // namespace wg::test
