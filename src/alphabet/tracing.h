#pragma once
// Letter tracing ("ZizizEZA_WriteABC"): the game that follows the finger along a letter's strokes, with
// the letters' stars and locks.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <vector>

#include "alphabet/tracing_hand.h"
#include "alphabet/tracing_strokes.h"
#include "engine/audio/audio.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg::alphabet {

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
