#pragma once
// A line through points in the object's local space, with a width and round caps and joins, for letter
// tracing: the finger's trace and the guide strokes. The triangles are kept in local space and an added
// point finishes the last segment and its join and redraws only the new tail, so a growing trace stays cheap.
// Segments meet without covering anything twice, except at turns too sharp for their length: there a
// see-through line shows darker.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

#include "engine/render/sprite.h"

namespace wg {

class Polyline : public Component, public Tinted, public Drawable {
 public:
  static constexpr const char* kTypeName = "Polyline";
  static void Describe(Schema<Polyline>& s);

  std::vector<float> points;  // as authored: x0, y0, x1, y1, ... (read at Awake and by SetPoints)
  float width = 0.2f;         // units (UI: pixels)
  glm::vec4 color{0.2f, 0.2f, 0.2f, 1};
  int order = 0;
  float minDistance = 0;  // an added point nearer than this to the last one is dropped

  void SetPoints(const std::vector<glm::vec2>& points);
  // Appends a point; false when it was dropped as too near the last one.
  bool AddPoint(glm::vec2 local);
  void Clear();
  const std::vector<glm::vec2>& Points() const { return points_; }
  float Length() const { return length_; }
  // The triangles in local space, three corners a triangle.
  const std::vector<glm::vec2>& Mesh() const { return mesh_; }

  void Awake() override;
  void CopyFrom(const Component& other) override;
  glm::vec4 GetColor() const override { return color; }
  void SetColor(glm::vec4 c) override;
  int Order() const override { return order; }
  void AddTo(std::vector<DrawCommand>& out, const View& view, float pixelsPerUnit) override;
  bool LocalBounds(glm::vec2& min, glm::vec2& max, float pixelsPerUnit) const override;

 private:
  void Changed();
  // A fan from `fanFrom` to the arc about `centre` from angle `from` (radians) through `sweep`.
  void AddArc(glm::vec2 centre, glm::vec2 fanFrom, float from, float sweep);
  void AddTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c);
  void AddQuad(glm::vec2 startLeft, glm::vec2 startRight, glm::vec2 endLeft, glm::vec2 endRight);
  void AddTail();  // the last segment and the end cap
  void Rebuild();
  std::vector<glm::vec2> points_;
  std::vector<glm::vec2> mesh_;  // triangle corners, three at a time
  size_t bodyEnd_ = 0;           // mesh_ up to here is final; the rest is the last segment and the end cap
  glm::vec2 tailLeft_{0, 0}, tailRight_{0, 0};  // where the last segment starts
  glm::vec2 min_{0, 0}, max_{0, 0};
  float length_ = 0;
  float builtWidth_ = -1;
};

}  // namespace wg
