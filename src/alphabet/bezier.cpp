/*
 * Turns a row of points into a chain of cubic Bezier curves and samples that chain back into
 * points to draw. kongzhiDian holds the control points end to end, with neighbouring curves
 * sharing one, so curve c starts at index 3c. Insert_ChaYu or SetKongZhiDian has to fill it first;
 * SamplePoints does so through Insert_ChaYu after thinning its input. The GetDrawingPoints methods
 * then read it, either in fixed steps or by splitting where a curve bends.
 */
#include <glm/geometric.hpp>

#include <cmath>

#include "alphabet/tracing_strokes.h"

namespace wg::alphabet {

namespace {
// Points that coincide give a zero direction here instead of a division by zero.
glm::vec3 UnitOr0(glm::vec3 v) {
  float length = glm::length(v);
  return length <= 0.00001f ? glm::vec3(0) : v / length;
}
}  // namespace

void EW_Bezier::Insert_ChaYu(const std::vector<glm::vec3>& q, float s) {
  kongzhiDian.clear();
  curveCount = 0;
  size_t n = q.size();
  if (n < 2) return;
  // The two end points get one handle and inner points get two, so 3 points give 2 + 3 + 2 = 7
  // control points and 2 curves.
  for (size_t i = 0; i < n; ++i) {
    if (i == 0) {
      kongzhiDian.push_back(q[0]);
      kongzhiDian.push_back(q[0] + (q[1] - q[0]) * s);
    } else if (i < n - 1) {
      // Both handles lie along the chord between the two neighbours, so the curves on either side
      // meet at q[i] without a corner.
      glm::vec3 d = UnitOr0(q[i + 1] - q[i - 1]);
      kongzhiDian.push_back(q[i] - d * s * glm::length(q[i] - q[i - 1]));
      kongzhiDian.push_back(q[i]);
      kongzhiDian.push_back(q[i] + d * s * glm::length(q[i + 1] - q[i]));
    } else {
      kongzhiDian.push_back(q[i] - (q[i] - q[i - 1]) * s);
      kongzhiDian.push_back(q[i]);
    }
  }
  curveCount = int(kongzhiDian.size() - 1) / 3;
}

void EW_Bezier::SetKongZhiDian(const std::vector<glm::vec3>& points) {
  kongzhiDian = points;
  curveCount = points.empty() ? 0 : int(points.size() - 1) / 3;
}

glm::vec3 EW_Bezier::CalculateBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3) {
  float u = 1 - t;
  return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

glm::vec3 EW_Bezier::CalculateBezierPoint(int c, float t) const {
  if (c < 0) return glm::vec3(0);
  size_t i = size_t(c) * 3;
  if (i + 3 >= kongzhiDian.size()) return kongzhiDian.empty() ? glm::vec3(0) : kongzhiDian.back();
  return CalculateBezierPoint(t, kongzhiDian[i], kongzhiDian[i + 1], kongzhiDian[i + 2], kongzhiDian[i + 3]);
}

int EW_Bezier::FindDrawingPoints(int c, float t0, float t1, std::vector<glm::vec3>& list, int index) const {
  glm::vec3 left = CalculateBezierPoint(c, t0), right = CalculateBezierPoint(c, t1);
  glm::vec3 gap = left - right;
  if (glm::dot(gap, gap) < MIN_SQR_D) return 0;
  float tm = (t0 + t1) / 2;
  glm::vec3 mid = CalculateBezierPoint(c, tm);
  glm::vec3 a = UnitOr0(left - mid), b = UnitOr0(right - mid);
  // On a straight stretch a and b are opposite and their dot product is -1; a bend raises it. The
  // middle of the curve is split regardless, since an S shape can have its midpoint on the chord
  // and pass for straight.
  if (glm::dot(a, b) > DIVISION_V || std::abs(tm - 0.5f) < 0.0001f) {
    int e = FindDrawingPoints(c, t0, tm, list, index);
    // The left half has just added e points from index on: with index 1 and e 2, the midpoint goes
    // in at 3 and the right half starts at 4.
    list.insert(list.begin() + index + e, mid);
    int l = FindDrawingPoints(c, tm, t1, list, index + e + 1);
    return e + 1 + l;
  }
  return 0;
}

std::vector<glm::vec3> EW_Bezier::FindDrawingPoints(int c) const {
  std::vector<glm::vec3> list{CalculateBezierPoint(c, 0), CalculateBezierPoint(c, 1)};
  FindDrawingPoints(c, 0, 1, list, 1);
  return list;
}

std::vector<glm::vec3> EW_Bezier::GetDrawingPoints2() const {
  std::vector<glm::vec3> all;
  for (int c = 0; c < curveCount; ++c) {
    std::vector<glm::vec3> part = FindDrawingPoints(c);
    // Later curves drop their first point, which is the end of the curve before.
    all.insert(all.end(), part.begin() + (c == 0 ? 0 : 1), part.end());
  }
  return all;
}

std::vector<glm::vec3> EW_Bezier::GetDrawingPoints0() const {
  std::vector<glm::vec3> all;
  for (int c = 0; c < curveCount; ++c) {
    if (c == 0) all.push_back(CalculateBezierPoint(0, 0));
    for (int j = 1; j <= SEGMENTS_P_C; ++j) all.push_back(CalculateBezierPoint(c, float(j) / SEGMENTS_P_C));
  }
  return all;
}

std::vector<glm::vec3> EW_Bezier::GetDrawingPoints1() const {
  std::vector<glm::vec3> all;
  for (size_t i = 0; i + 3 < kongzhiDian.size(); i += 3) {
    const glm::vec3* p = &kongzhiDian[i];
    if (i == 0) all.push_back(CalculateBezierPoint(0, p[0], p[1], p[2], p[3]));
    for (int j = 1; j <= SEGMENTS_P_C; ++j)
      all.push_back(CalculateBezierPoint(float(j) / SEGMENTS_P_C, p[0], p[1], p[2], p[3]));
  }
  return all;
}

void EW_Bezier::SamplePoints(const std::vector<glm::vec3>& source, float minSqr, float maxSqr, float scale) {
  if (source.size() < 2) return;
  auto sqr = [](glm::vec3 v) { return glm::dot(v, v); };
  std::vector<glm::vec3> stack{source[0]};
  for (size_t i = 2; i < source.size(); ++i) {
    glm::vec3 candidate = source[i - 1];
    if (sqr(candidate - source[i]) > minSqr && sqr(stack.back() - source[i]) > maxSqr)
      stack.push_back(candidate);
  }
  glm::vec3 last = source.back();
  if (stack.size() < 2) {
    // Nothing was kept between the ends: the chain runs straight from the last point to the first.
    Insert_ChaYu({last, source[0]}, scale);
    return;
  }
  glm::vec3 p1 = stack.back();
  stack.pop_back();
  glm::vec3 p0 = stack.back();
  glm::vec3 t = UnitOr0(p0 - last);
  float d1 = glm::length(p1 - p0), d2 = glm::length(last - p1);
  // Evens out the last two gaps by sliding p1 along the line from last to p0. On a straight run
  // with d1 = 4 and d2 = 2 it moves 1 towards p0, leaving 3 on both sides.
  stack.push_back(p1 + t * ((d1 - d2) / 2));
  stack.push_back(last);
  std::vector<glm::vec3> ordered(stack.rbegin(), stack.rend());
  Insert_ChaYu(ordered, scale);
}

}  // namespace wg::alphabet
