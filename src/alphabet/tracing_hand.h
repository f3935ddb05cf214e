#pragma once
// Letter tracing's demonstration hand: the pulse of a point and the hand that moves along a stroke.
#include <glm/vec2.hpp>

#include "alphabet/tracing_strokes.h"
#include "engine/scene/registry.h"

namespace wg::alphabet {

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

}  // namespace wg::alphabet
