#pragma once
// Letter tracing's strokes: the smoother that turns coarse points into a chain of cubic Bezier segments,
// the line the finger draws, and a letter's strokes with their points.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg {
class Polyline;
}

namespace wg::alphabet {

// A chain of cubic Bezier segments through a polyline, sampled adaptively.
class EW_Bezier {
 public:
  static constexpr int SEGMENTS_P_C = 10;
  static constexpr float MIN_SQR_D = 0.01f;
  static constexpr float DIVISION_V = -0.99f;

  std::vector<glm::vec3> kongzhiDian;  // control points: end, two handles, end, ...
  int curveCount = 0;

  // One segment between each pair of neighbouring points; the handles are `scale` of the neighbouring
  // segment long. Under two points: no segment.
  void Insert_ChaYu(const std::vector<glm::vec3>& segPoints, float scale);
  void SetKongZhiDian(const std::vector<glm::vec3>& points);
  const std::vector<glm::vec3>& GetKongZhiDian() const { return kongzhiDian; }
  glm::vec3 CalculateBezierPoint(int curveIndex, float t) const;
  static glm::vec3 CalculateBezierPoint(float t, glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, glm::vec3 p3);
  std::vector<glm::vec3> GetDrawingPoints2() const;
  std::vector<glm::vec3> FindDrawingPoints(int curveIndex) const;
  int FindDrawingPoints(int curveIndex, float t0, float t1, std::vector<glm::vec3>& pointList,
                        int insertionIndex) const;
  std::vector<glm::vec3> GetDrawingPoints0() const;
  std::vector<glm::vec3> GetDrawingPoints1() const;
  // Thins a dense polyline and rebuilds the chain from what is kept, first point first.
  void SamplePoints(const std::vector<glm::vec3>& sourcePoints, float minSqrDistance, float maxSqrDistance,
                    float scale);
};

// A name that the tracing game tells objects apart by: "Point", "Collider", "Fill".
class EW_Tag : public Component {
 public:
  static constexpr const char* kTypeName = "EW_Tag";
  static void Describe(Schema<EW_Tag>& s);
  std::string tag;
};
std::string TagOf(const Object& object);

struct EW_CommonUtil {
  // The first direct child, in child order, that carries the tag; none for an empty tag or parent.
  static Object* FindChildByTag(Object* theParent, const std::string& childTag);
};

// A stroke drawn partly: the first `fillAmount` of its own polyline shows.
class EW_FillImage : public Component {
 public:
  static constexpr const char* kTypeName = "EW_FillImage";
  static void Describe(Schema<EW_FillImage>& s);
  float fillAmount = 0;
  bool fillClockwise = false;
  void SetFill(float amount);
  void SetColor(glm::vec4 color);
  void Start() override;

 private:
  std::vector<glm::vec2> all_;
  bool read_ = false;
};

// The line the finger draws: touch points with a minimum spacing, shown smoothed.
class EW_Line : public Component {
 public:
  static constexpr const char* kTypeName = "EW_Line";
  static void Describe(Schema<EW_Line>& s);
  float width = 1;
  float offsetBetweenPoints = 6;
  float pointZPosition = 0;
  int sortingOrder = 0;
  glm::vec4 color{1, 1, 1, 1};
  std::vector<glm::vec3> points;
  std::vector<glm::vec3> bezierDrawingPots;

  void Awake() override;
  void AddPoint(glm::vec3 point);
  void BezierChaZhi(float somothness);
  void SetColor(glm::vec4 c);
  void SetWidth(float w);
  void SetSortingOrder(int order);
  int GetPotsCount() const { return int(points.size()); }
  void Reset();
  Polyline* Renderer() const;
  static EW_Bezier& Shared();
};

class EW_TracingPath;
class EW_Shape;

// A stroke's control points (its direct children) and the smoothed route through them.
class EW_Curve : public Component {
 public:
  static constexpr const char* kTypeName = "EW_Curve";
  static void Describe(Schema<EW_Curve>& s);
  std::vector<Ref<Object>> points;
  std::vector<glm::vec3> bezierPots;
  float smoothness = 0.3f;
  float pointColliderRadius = 1;
  glm::vec2 centroid{0, 0};
  bool initialized = false;

  void Awake() override;
  void Start() override;
  void InitPots();
  void DisablePots();
  void SetPointActiveValue(bool value, int pointIndex);
  void Init();
  void ReInit();
  bool IsIinitialized() const { return initialized; }
  void CountBezierPots();
  const std::vector<glm::vec3>& GetBezierPots() const { return bezierPots; }
  int GetBezierPotsCount() const { return int(bezierPots.size()); }
  Object* GetFirstPot() const;
  Object* GetLastPot() const;
  static EW_Bezier& Shared();
};

// One stroke of a letter.
class EW_TracingPath : public Component {
 public:
  static constexpr const char* kTypeName = "EW_TracingPath";
  static void Describe(Schema<EW_TracingPath>& s);
  enum class FillMethod { Radial = 0, Linear = 1, Point = 2 };
  bool completed = false;
  std::string fillMethodName = "Linear";
  FillMethod fillMethod = FillMethod::Linear;
  float completeOffset = 0.85f;
  Ref<Object> firstNumber, secondNumber;
  Ref<EW_Shape> shape;
  Ref<EW_Curve> curve;
  Ref<EW_FillImage> fillImage;
  int tracedPoints = 0;
  Ref<EW_Line> line;

  void Awake() override;
  void Start() override;
  void SetNumbersStatus(bool status);
  void SetNumbersVisibility(bool visible);
  void DisableCurrentPot();
  void EnableCurrentPot();
  void AutoFill();
  void AutoLineComplete();
  void Reset();
  void OnComplete();
  void CreateNewLine();
  float FillAmount() const;
  void SetFillAmount(float amount);
  int PointCount() const;
  Routine SetNumberStatusRoutine(bool status);
  Routine AutoFillRoutine();
  Routine ReleaseRoutine();
};

// A letter: its strokes in tracing order.
class EW_Shape : public Component {
 public:
  static constexpr const char* kTypeName = "EW_Shape";
  static void Describe(Schema<EW_Shape>& s);
  std::vector<std::string> tracingPathNames;  // the strokes' objects, children of the shape, in order
  std::vector<Ref<EW_TracingPath>> tracingPaths;
  bool completed = false;
  bool enablePriorityOrder = true;
  Ref<Object> content;
  std::string ShapeName;

  void Awake() override;
  int GetCurrentPathIndex() const;
  bool IsCurrentPath(const EW_TracingPath* path) const;
  void ShowRoadNumbers(int index);
  void PlayCompleted();
};

// Small conversions and look-ups shared by the tracing files.
inline glm::vec3 V3(glm::vec2 v) {
  return {v.x, v.y, 0};
}
inline glm::vec2 V2(glm::vec3 v) {
  return {v.x, v.y};
}
// The nearest component of type T on the object or above it.
template <class T>
T* Above(Object& from) {
  for (Object* o = &from; o; o = o->Parent())
    if (T* t = o->Get<T>()) return t;
  return nullptr;
}

}  // namespace wg::alphabet
