#pragma once
// Letter tracing: the smoother that turns coarse points into a chain of cubic Bezier segments, the drawn
// line, the letter's strokes and their points, the demonstration hand and the game that follows the finger
// ("ZizizEZA_WriteABC").
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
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

// The pulse of an object's scale between its own scale and a target.
class EW_TransformScale : public Component {
 public:
  static constexpr const char* kTypeName = "EW_TransformScale";
  static void Describe(Schema<EW_TransformScale>& s);
  bool runOnStart = false;
  bool isRunning = false;
  float speed = 4;
  bool scaleX = false, scaleY = false;
  glm::vec2 targetScale{0, 0};
  glm::vec2 initalScale{1, 1};
  glm::vec2 tepmTarget{0, 0};
  bool loop = false;

  void Start() override;
  void Run() { isRunning = true; }
  void Stop();
  void Scale(float dt);
  void Update(float dt) override;
};

// Moves an object along a curve's route, point by point.
class EW_PathObjectMove : public Component {
 public:
  static constexpr const char* kTypeName = "EW_PathObjectMove";
  static void Describe(Schema<EW_PathObjectMove>& s);
  Ref<EW_Curve> curve;
  Ref<Object> image;     // shown while travelling
  Ref<Object> dotImage;  // shown while pulsing on a one-point stroke
  Ref<EW_TransformScale> transformScale;
  bool moveOnStart = false;
  bool allowLook = false;
  glm::vec2 target{0, 0};
  float speed = 3;
  float lookSpeed = 5;
  bool reachedTarget = false;
  float minReachOffset = 0.1f;
  glm::vec2 followOffset{0, 0};
  Event<> onReachNewPotEvent;
  int current = 0;
  bool loop = true;
  bool reverse = false;
  bool isRunning = false;

  void Start() override;
  void Update(float dt) override;
  void MoveToStart();
  void MoveTo(int index);
  void Move();
  void Stop();
  void SetTarget(int index);
  void NextPot();
  void Reverse();
  bool IsReversed() const { return reverse; }
  void Reset();
  bool NearByTarget() const;
  float TotalOffset() const;

 private:
  void ShowImage(bool shown);
  bool started_ = false;
};

// Stars and the locked flag of letters, read by the tracing game.
struct EW_DataManager {
  inline static std::string prefix = "PREFIX-";
  static std::string GetStarsStrKey(const std::string& shapeName);
  static std::string GetLockedStrKey(const std::string& shapeName);
  static std::string GetPathStrKey(int shapeID, int compundID, int from, int to);
  static bool IsShapeLocked(Engine& engine, const std::string& shapeName);
};

struct EW_ComplexShape {
  bool showContents = true;
  std::string letterTemplate;  // resource path of the letter's template; empty when it is missing
  std::string letterSound;
  int starsNumber = 0;
  bool isLocked = true;
};

// "ZizizEZA_WriteABC": one letter in one case, traced stroke by stroke.
class EW_GameManager : public Component {
 public:
  static constexpr const char* kTypeName = "EW_GameManager";
  static void Describe(Schema<EW_GameManager>& s);
  enum class TracingMode { FILL = 0, LINE = 1 };

  Ref<Object> winPanel, awardObject;
  std::string needWriteLetter = "a";
  bool EnableTracingLimit = true;
  float GameShapeLineWidth = 1.31f;
  TracingMode tracingMode = TracingMode::LINE;
  std::string tracingModeName = "LINE";
  glm::vec4 PenColor{0.26f, 0.65f, 0.96f, 1};
  bool _isRunning = false;
  bool hideImageWhenFinish = false;
  bool quarterRestriction = true;
  std::string lineTemplate;
  Ref<Object> handTracing;  // the demonstration hand's object; empty: "TracingHand"
  Ref<EW_PathObjectMove> hand_PathObjectMove;
  Ref<EW_TracingPath> selectedTracingPath;
  Ref<Object> shapeParent;
  glm::vec3 clickPostion{0, 0, 0};
  glm::vec2 direction{0, 0};
  float angle = 0, angleOffset = 0, fillAmount = 0, clockWiseSign = 1;
  Ref<Object> hand;  // the touch hand
  glm::vec2 cursorClickSize{1, 1};
  float targetQuarter = 90;
  Ref<EW_Shape> CurrentShape;
  std::vector<EW_ComplexShape> Shapes;
  std::vector<std::string> BuildShapeList;
  std::string sound_btn = "ZizizEZA_EffectSounds/Common/Letters_BackBtn";
  std::string promptVoice, praiseVoice;  // keys of the section's spoken lines; empty says nothing
  Ref<Object> btnBack, stageCamera;

  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void HandleInput();
  glm::vec2 GetCurrentPlatformClickPosition() const;
  void OnPointHitCollider(Object& hit);
  void TracePath();
  void DrawLine();
  void RadialFill();
  void LinearFill();
  void PointFill();
  void CheckPathComplete();
  bool CheckShapeComplete() const;
  void OnShapeComplete();
  void ShowWinPanel();
  void StartAutoTracing(EW_Shape* s, float traceDelay);
  void EnableHandTracing();
  void DisableHandTracing();
  void ShowUserTouchHand();
  void HideUserTouchHand();
  void DrawHand(glm::vec2 clickPosition);
  void ResetRoad();
  void ReleaseRoad();
  void ResetTargetQuarter() { targetQuarter = 90; }
  // The demonstration starts over on its route from the first point.
  void ReInitTracingRoadCurve();
  void SetHandClickSize();
  void DrawBrightEffect(glm::vec3) {}
  bool IsRunning() const { return _isRunning; }
  void SetIsRunning(bool running) { _isRunning = running; }
  // Stars of every letter that can be loaded.
  int GetCollectedStars() const;
  EW_Shape* CreateShape(const std::string& name);
  const EW_ComplexShape* GetFuZhaShape(const std::string& name) const;
  int GetShapeStars(const std::string& name) const;
  void OnClick_BtnBack();
  // What lies under a world point: a "Point" first, else a "Collider"; none when nothing is there.
  Object* HitAt(glm::vec2 world, std::string* tag) const;

 private:
  void ClearSelection();
  bool wasDown_ = false;
  bool leaving_ = false;
};

}  // namespace wg::alphabet
