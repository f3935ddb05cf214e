#pragma once
// The guide hand: a hand that carries a ghost copy of a piece from where it lies to where it belongs, or
// pulses over a thing to tap, and the idle timer that shows it when the child has waited too long. Each
// family's hint is a thin class over GuideHand with its own end of the drag hint. The hand template carries
// a FadeChangeControlForSprite. Also the wheel whose speed ramps between a floor and a ceiling.
#include <glm/vec2.hpp>

#include <string>

#include "engine/scene/registry.h"

namespace wg::core {

class GuideHand : public Component {
 public:
  static constexpr float kCarrySeconds = 2;  // the hand's glide from source to target
  static constexpr float kShrinkDelay = 1;   // after arrival, before the hand shrinks
  static constexpr float kShrinkSeconds = 0.4f;

  std::string fingerPrefab = "Prefabs/GuideHand";
  Ref<Object> helper_sourceObj, helper_targetObj;
  Ref<Object> fingerObject, sourceCopyObject;
  bool showing = false;
  bool sourceCopyObjectScaleToOne = true;
  bool removeAfterHint = false;  // the hand goes by itself once it has shrunk
  float idleSeconds = 6;         // the idle timer's wait before a hint

  void InitData(Object& sourceObject, Object& targetObject);
  void Show();
  void FingerMoveEnd();
  void ShowClickTip(Object& targetObject);
  virtual void Kill();
  void SetUI_Layer(Object&) {}

  // The idle timer. Arm for each new answer: the hint shows now, or after idleSeconds without a touch.
  void Arm(Object& sourceObject, Object& targetObject, bool showNow);
  void ChildTouched();  // stops the timer and removes the hand
  void PieceBack();     // a wrong drop came home: wait again

  template <class T>
  static void DescribeHand(Schema<T>& s);

 protected:
  Object* MakeHand(glm::vec2 at);
  virtual void SwitchOffCopy(Object& copy);
};

template <class T>
void GuideHand::DescribeHand(Schema<T>& s) {
  s.Field("fingerPrefab", &T::fingerPrefab);
  s.Field("sourceCopyObjectScaleToOne", &T::sourceCopyObjectScaleToOne);
  s.Field("idleSeconds", &T::idleSeconds);
  s.Field("helper_sourceObj", &T::helper_sourceObj);
  s.Field("helper_targetObj", &T::helper_targetObj);
  s.Handler("Show", &T::Show);
  s.Handler("Kill", &T::Kill);
}

// The zoo puzzles' hint: the shrunk hand stays until the game kills it.
class Zoo_GuiderHelper : public GuideHand {
 public:
  static constexpr const char* kTypeName = "Zoo_GuiderHelper";
  static void Describe(Schema<Zoo_GuiderHelper>& s) { DescribeHand(s); }
};

// The maths levels' hint: as the zoo's.
class Learn_GuiderHelper : public GuideHand {
 public:
  static constexpr const char* kTypeName = "Learn_GuiderHelper";
  static void Describe(Schema<Learn_GuiderHelper>& s) { DescribeHand(s); }
};

// The part games' hint: hidden while the child touches, gone by itself after the hint, and it also copes
// with pieces whose colliders sit on their children.
class Game_GuiderHelper : public GuideHand {
 public:
  static constexpr const char* kTypeName = "Game_GuiderHelper";
  static void Describe(Schema<Game_GuiderHelper>& s) { DescribeHand(s); }
  enum class ClickStatus { ClikedDown = 0, NotClikedDown = 1 };
  ClickStatus clickStatus = ClickStatus::NotClikedDown;
  Game_GuiderHelper() { removeAfterHint = true; }
  void Kill() override;
  void Update(float dt) override;

 protected:
  void SwitchOffCopy(Object& copy) override;
};

class Wheel_Control : public Component {
 public:
  static constexpr const char* kTypeName = "Wheel_Control";
  static void Describe(Schema<Wheel_Control>& s);
  enum class WheelState { Rotate = 0, Stop = 1 };
  float speed = 0.01f;  // x 100 degrees a second
  float maxSpeed = 25;
  float minSpeed = 1;
  float speedStep = 0.05f;  // a frame
  int tagId = 1;
  bool addSpeed = false;
  bool isLeftRotate = true;
  WheelState wheelState = WheelState::Stop;

  void WheelLeftRotate();
  void WheelRightRotate();
  void WheelStopRotate();
  void AddSpeed() { addSpeed = true; }
  void DownSpeed() { addSpeed = false; }
  void Update(float dt) override;
};

}  // namespace wg::core
