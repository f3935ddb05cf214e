/*
 * Lets a child trace a letter stroke by stroke, while a demonstration hand shows the way. Awake
 * picks the letter and its template; Start builds the shape and schedules the demonstration. Then
 * each Update passes the finger to HandleInput, which selects a stroke when one of its points is
 * touched, fills it or draws a line through TracePath, and tests whether it is finished. The last
 * stroke leads to OnShapeComplete and, after the letter's sound, to ShowWinPanel, which saves the
 * letter. The methods share selectedTracingPath, fillAmount and targetQuarter, which
 * ClearSelection sets back together.
 */
#include "alphabet/tracing.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "alphabet/alphabet.h"
#include "core/game_manager.h"
#include "core/game_utility.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/polyline.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/tinted.h"
#include "engine/storage/preferences.h"

namespace wg::alphabet {

// ---- progress keys

std::string EW_DataManager::GetStarsStrKey(const std::string& shapeName) {
  // These strings are the names under which progress is looked up, so changing their form would
  // cut the game off from values already stored. The shape "A" gives the prefix followed by
  // "-Shape-A-Stars".
  return prefix + "-Shape-" + shapeName + "-Stars";
}

std::string EW_DataManager::GetLockedStrKey(const std::string& shapeName) {
  return prefix + "-Shape-" + shapeName + "-isLocked";
}

std::string EW_DataManager::GetPathStrKey(int shapeID, int compundID, int from, int to) {
  return prefix + "-Shape-" + std::to_string(shapeID) + "-Compound-" + std::to_string(compundID) + "-Path-" +
         std::to_string(from) + "-" + std::to_string(to);
}

bool EW_DataManager::IsShapeLocked(Engine& engine, const std::string& shapeName) {
  // The default is 1, so a shape with nothing stored counts as locked until a value of 0 or less
  // is saved.
  return engine.Prefs().GetInt(GetLockedStrKey(shapeName), 1) > 0;
}

// ---- the game

void EW_GameManager::Describe(Schema<EW_GameManager>& s) {
  s.Field("awardObject", &EW_GameManager::awardObject);
  s.Field("winPanel", &EW_GameManager::winPanel);
  s.Field("EnableTracingLimit", &EW_GameManager::EnableTracingLimit);
  s.Field("GameShapeLineWidth", &EW_GameManager::GameShapeLineWidth);
  s.Field("TracingMode", &EW_GameManager::tracingModeName);
  s.Field("PenColor", &EW_GameManager::PenColor);
  s.Field("hideImageWhenFinish", &EW_GameManager::hideImageWhenFinish);
  s.Field("quarterRestriction", &EW_GameManager::quarterRestriction);
  s.Field("lineTemplate", &EW_GameManager::lineTemplate);
  s.Field("handTracing", &EW_GameManager::handTracing);
  s.Field("shapeParent", &EW_GameManager::shapeParent);
  s.Field("hand", &EW_GameManager::hand);
  s.Field("sound_btn", &EW_GameManager::sound_btn);
  s.Field("promptVoice", &EW_GameManager::promptVoice);
  s.Field("praiseVoice", &EW_GameManager::praiseVoice);
  s.Handler("OnClick_BtnBack", &EW_GameManager::OnClick_BtnBack);
  s.Handler("ShowWinPanel", &EW_GameManager::ShowWinPanel);
  s.Handler("EnableHandTracing", &EW_GameManager::EnableHandTracing);
}

void EW_GameManager::Awake() {
  // Any name other than "FILL" selects line drawing.
  tracingMode = tracingModeName == "FILL" ? TracingMode::FILL : TracingMode::LINE;
  // The id comes from shared state set elsewhere, so it is limited to the 26 letters before it is
  // used as an index. Id 1 leads to "Lowercase/b-letter-shape" or, for capitals,
  // "Uppercase/B-letter-shape".
  int id = std::clamp(ZizizEZA_GlobalVariable::currentLearnLetterId, 0, 25);
  std::string letter = Letters()[size_t(id)];
  std::string path;
  if (ZizizEZA_GlobalVariable::isWriteUppercase) {
    letter = Upper(letter);
    path = "Uppercase/" + letter + "-letter-shape";
  } else {
    path = "Lowercase/" + letter + "-letter-shape";
  }
  needWriteLetter = letter;
  EW_ComplexShape record;
  // A template may be known to the scene or exist as an asset. An empty name marks a record that
  // GetFuZhaShape passes over, so CreateShape then builds nothing.
  record.letterTemplate = GetScene().HasTemplate(path) || GetEngine().Assets().Exists(path) ? path : "";
  if (record.letterTemplate.empty()) log::Error("no letter template " + path);
  record.letterSound = LetterVoice(letter);
  Shapes.push_back(record);
  // Start builds from this list, so it has to be filled here in Awake.
  BuildShapeList.push_back(needWriteLetter);
}

void EW_GameManager::Start() {
  Scene& scene = GetScene();
  if (Object* camera = scene.Find("Stage Camera")) camera->SetActive(false);
  stageCamera = scene.FindPath("Stage Camera");
  btnBack = scene.Find("BtnBack");
  if (hand) cursorClickSize = hand->LocalScale() / 1.2f;
  // A mover that is already set is kept; otherwise it is taken from handTracing or, failing that,
  // from the object named "TracingHand".
  if (!hand_PathObjectMove) {
    Object* tracingHand = handTracing ? handTracing.Get() : scene.Find("TracingHand");
    if (tracingHand) hand_PathObjectMove = tracingHand->Get<EW_PathObjectMove>();
  }
  targetQuarter = 90;
  // A letter left in the scene as a placeholder goes.
  for (EW_Shape* placeholder : scene.FindComponents<EW_Shape>()) {
    placeholder->GetObject().Destroy();
    break;
  }
  for (size_t i = 0; i < BuildShapeList.size(); ++i) {
    EW_Shape* made = CreateShape(BuildShapeList[i]);
    // Input is handled only once the first shape exists; if it could not be built, _isRunning is
    // not set here and Update does nothing.
    if (i == 0 && made) {
      CurrentShape = made;
      StartAutoTracing(made, 0.5f);
      _isRunning = true;
    }
  }
  HideUserTouchHand();
  // What to do comes first when the scene says it, then the letter.
  std::string letter = LetterVoice(needWriteLetter), prompt = LineVoice(promptVoice);
  if (prompt.empty()) {
    PlayEffect(GetEngine(), letter);
    return;
  }
  PlayEffect(GetEngine(), prompt);
  Ref<EW_GameManager> self(this);
  // The letter waits for the prompt's length plus 0.2 seconds, so the two voices do not overlap.
  GetEngine().Time().Invoke(*this, "SayLetter", ClipLength(GetEngine(), prompt) + 0.2, [self, letter] {
    if (self) PlayEffect(self->GetEngine(), letter);
  });
}

// The path is compared in small letters and the folder decides the case: "B" finds "/b-" in
// "uppercase/b-letter-shape" and also needs the "Uppercase/" start, so "b" does not match that
// record. The pointer returned leads into Shapes and must not be kept while records are added.
const EW_ComplexShape* EW_GameManager::GetFuZhaShape(const std::string& name) const {
  for (const EW_ComplexShape& shape : Shapes)
    if (!shape.letterTemplate.empty() &&
        Lower(shape.letterTemplate).find("/" + Lower(name) + "-") != std::string::npos &&
        (IsUpper(name) == shape.letterTemplate.starts_with("Uppercase/")))
      return &shape;
  return nullptr;
}

int EW_GameManager::GetShapeStars(const std::string& name) const {
  return GetEngine().Prefs().GetInt(EW_DataManager::GetStarsStrKey(name), 0);
}

EW_Shape* EW_GameManager::CreateShape(const std::string& name) {
  const EW_ComplexShape* record = GetFuZhaShape(name);
  if (!record) {
    log::Error("no letter to build: " + name);
    return nullptr;
  }
  // Without a shapeParent the letter is placed under the controller's own object.
  Object* parent = shapeParent ? shapeParent.Get() : &GetObject();
  Object* copy = GetScene().Instantiate(record->letterTemplate, parent);
  if (!copy) return nullptr;
  auto* shape = copy->Get<EW_Shape>();
  if (!shape) log::Error("the letter template has no shape: " + record->letterTemplate);
  return shape;
}

void EW_GameManager::Update(float) {
  if (_isRunning) HandleInput();
}

glm::vec2 EW_GameManager::GetCurrentPlatformClickPosition() const {
  Engine& engine = GetEngine();
  const auto& fingers = engine.Touch().Fingers();
  // With no finger down this is the screen's corner, not the last touch, so callers must not take
  // the result for a touch without checking.
  glm::vec2 screen = fingers.empty() ? glm::vec2(0, 0) : fingers.begin()->second.position;
  return engine.ViewFor(0).ToWorld(screen);
}

Object* EW_GameManager::HitAt(glm::vec2 world, std::string* tag) const {
  Object* band = nullptr;
  for (Collider* hit : GetEngine().Touch().OverlapPoint(world, 0)) {
    Object& object = hit->GetObject();
    std::string t = TagOf(object);
    // A point wins over a band wherever it comes in the list, so the search goes on after the
    // first band and ends at a point. With neither, the result is null and the tag is empty.
    if (t == "Point") {
      if (tag) *tag = t;
      return &object;
    }
    if (t == "Collider" && !band) band = &object;
  }
  if (tag) *tag = band ? "Collider" : "";
  return band;
}

void EW_GameManager::HandleInput() {
  glm::vec2 p = GetCurrentPlatformClickPosition();
  // The hand is moved before the check for a finished shape, so it keeps following the finger
  // afterwards.
  DrawHand(p);
  EW_Shape* shape = CurrentShape.Get();
  if (!shape || shape->completed) return;
  bool down = GetEngine().Touch().FingerCount() > 0;
  // Both edges must be worked out before wasDown_ is overwritten on the next lines.
  bool began = down && !wasDown_;
  bool released = !down && wasDown_;
  wasDown_ = down;
  if (down) {
    std::string tag;
    Object* hit = HitAt(p, &tag);
    // Points count during the whole drag, not just at its start, as this is how a stroke's
    // progress is recorded. The demonstration is stopped only when a touch begins on the letter.
    if (hit && tag == "Point") {
      OnPointHitCollider(*hit);
      if (began) DisableHandTracing(), ShowUserTouchHand();
    } else if (hit && tag == "Collider" && began) {
      DisableHandTracing();
      ShowUserTouchHand();
    }
  } else if (released) {
    // Lifting the finger throws away an unfinished stroke and shows the demonstration again after
    // a second. A finished stroke is no longer selected by then, so ResetRoad leaves it alone.
    HideUserTouchHand();
    StartAutoTracing(shape, 1);
    ResetRoad();
  }
  EW_TracingPath* selected = selectedTracingPath.Get();
  if (!selected || selected->completed) return;
  // With the limit on, leaving both the points and the band resets the stroke, even while the
  // finger is still down.
  if (EnableTracingLimit && !HitAt(p, nullptr)) {
    ResetRoad();
    return;
  }
  TracePath();
}

void EW_GameManager::OnPointHitCollider(Object& hit) {
  auto* path = Above<EW_TracingPath>(hit);
  selectedTracingPath = path;
  if (!path) return;
  EW_Curve* curve = path->curve.Get();
  // The point just reached is switched off and the next one on, so a finger resting in one place
  // does not count the same point in every frame.
  if (curve) curve->SetPointActiveValue(false, path->tracedPoints);
  path->tracedPoints += 1;
  if (curve) curve->SetPointActiveValue(true, path->tracedPoints);
  EW_Shape* shape = CurrentShape.Get();
  // A finished stroke, or one whose turn has not come, is dropped from the selection at once and
  // cannot be traced.
  if (path->completed || (shape && !shape->IsCurrentPath(path))) {
    ClearSelection();
    return;
  }
  GetEngine().Time().StopRoutines(*path);
  if (EW_FillImage* fill = path->fillImage.Get()) fill->SetColor(PenColor);
  // The curve's positions are computed at first use and then kept; EnableHandTracing follows the
  // same flag.
  if (curve && !curve->initialized) {
    curve->initialized = true;
    curve->CountBezierPots();
  }
  // When a shape has no fixed order, touching one of its strokes makes that shape the current one.
  if (EW_Shape* owner = path->shape.Get(); owner && !owner->enablePriorityOrder) CurrentShape = owner;
}

void EW_GameManager::TracePath() {
  EW_TracingPath* path = selectedTracingPath.Get();
  if (!path) return;
  if (tracingMode == TracingMode::LINE) {
    DrawLine();
  } else {
    switch (path->fillMethod) {
      case EW_TracingPath::FillMethod::Radial:
        RadialFill();
        break;
      case EW_TracingPath::FillMethod::Linear:
        LinearFill();
        break;
      case EW_TracingPath::FillMethod::Point:
        PointFill();
        break;
    }
  }
  // Tested in the same frame, while fillAmount still belongs to this stroke.
  CheckPathComplete();
}

void EW_GameManager::DrawLine() {
  EW_TracingPath* path = selectedTracingPath.Get();
  EW_Line* line = path ? path->line.Get() : nullptr;
  if (!line) return;
  line->SetColor(PenColor);
  // Line points are kept in the line's own space, so the finger's world position is converted
  // first.
  glm::vec2 local = line->GetObject().WorldPose().Inverse().Apply(GetCurrentPlatformClickPosition());
  line->AddPoint(V3(local));
  line->BezierChaZhi(0.3f);
}

void EW_GameManager::RadialFill() {
  EW_TracingPath* path = selectedTracingPath.Get();
  EW_Curve* curve = path ? path->curve.Get() : nullptr;
  EW_FillImage* fill = path ? path->fillImage.Get() : nullptr;
  if (!curve || !fill) return;
  glm::vec2 p = GetCurrentPlatformClickPosition();
  clickPostion = V3(p);
  glm::vec2 c = curve->centroid;
  direction = p - c;
  angleOffset = 0;
  clockWiseSign = fill->fillClockwise ? 1.0f : -1.0f;
  // The angle is 0 straight below the centre and grows in the fill's direction. For a clockwise
  // fill, a finger to the left of the centre gives 90 degrees, or a fill of 0.25; above gives 180
  // and to the right 270.
  float a = std::atan2(-clockWiseSign * direction.x, -direction.y) * 57.29578f + angleOffset;
  if (a < 0) a += 360;
  a = std::min(a, 360.0f);
  angle = a;
  if (!quarterRestriction) {
    fillAmount = a / 360;
    fill->SetFill(fillAmount);
    return;
  }
  // The fill may not run ahead of the allowed quarter, so the finger cannot jump to the end of a
  // ring. At first the limit is 90: touching at 100 empties the fill, while reaching 45 raises the
  // limit to 180, and 90 then raises it to 270. Going back below 45 after that returns it to 90.
  if (a > targetQuarter) {
    fillAmount = 0;
    fill->SetFill(0);
    return;
  }
  if (a >= targetQuarter / 2)
    targetQuarter += 90;
  else if (a < 45)
    targetQuarter = 90;
  // Near the end the step above would give 450, which is held at 360.
  targetQuarter = std::clamp(targetQuarter, 90.0f, 360.0f);
  fillAmount = a / 360;
  fill->SetFill(fillAmount);
}

void EW_GameManager::LinearFill() {
  EW_TracingPath* path = selectedTracingPath.Get();
  EW_Curve* curve = path ? path->curve.Get() : nullptr;
  EW_FillImage* fill = path ? path->fillImage.Get() : nullptr;
  if (!curve || !fill || !curve->GetFirstPot()) return;
  glm::vec2 a = curve->GetFirstPot()->Position(), b = curve->GetLastPot()->Position();
  glm::vec2 p = GetCurrentPlatformClickPosition();
  // The finger is limited to the box between both ends, so the fill stays from 0 to 1. From (0, 0)
  // to (0, 4), a finger at (1, 3) counts as (0, 3) and fills 0.75.
  p = glm::clamp(p, glm::min(a, b), glm::max(a, b));
  clickPostion = V3(p);
  float whole = glm::length(b - a);
  // First and last point at one place: nothing to cross, the stroke is full.
  fillAmount = whole <= 1e-6f ? 1 : glm::length(p - a) / whole;
  fill->SetFill(fillAmount);
}

void EW_GameManager::PointFill() {
  EW_TracingPath* path = selectedTracingPath.Get();
  // A dot has no length to follow, so touching it fills it at once.
  fillAmount = 1;
  if (EW_FillImage* fill = path ? path->fillImage.Get() : nullptr) fill->SetFill(1);
}

void EW_GameManager::CheckPathComplete() {
  EW_TracingPath* path = selectedTracingPath.Get();
  // Every point must have been passed as well; a full fill alone does not finish a stroke.
  if (!path || path->tracedPoints != path->PointCount()) return;
  EW_Curve* curve = path->curve.Get();
  if (!curve || !curve->GetLastPot()) return;
  if (tracingMode == TracingMode::LINE) {
    glm::vec2 p = GetCurrentPlatformClickPosition();
    // A line ends within half a unit of the last point, whereas a fill may stop short at
    // completeOffset and AutoFill does the rest.
    if (glm::length(p - curve->GetLastPot()->Position()) < 0.5f) path->completed = true;
  } else if (fillAmount >= path->completeOffset) {
    path->completed = true;
    path->AutoFill();
  }
  if (!path->completed) return;
  if (tracingMode == TracingMode::LINE) path->AutoLineComplete();
  path->SetNumbersVisibility(false);
  // The selection is dropped before the shape is tested, so the same drag cannot go on filling a
  // finished stroke or pass on its fill and quarter to the next.
  ClearSelection();
  if (CheckShapeComplete()) OnShapeComplete();
  if (EW_Shape* shape = CurrentShape.Get()) shape->ShowRoadNumbers(shape->GetCurrentPathIndex());
}

bool EW_GameManager::CheckShapeComplete() const {
  EW_Shape* shape = CurrentShape.Get();
  if (!shape) return false;
  for (const Ref<EW_TracingPath>& path : shape->tracingPaths)
    if (path && !path->completed) return false;
  return true;
}

void EW_GameManager::OnShapeComplete() {
  EW_Shape* shape = CurrentShape.Get();
  if (!shape) return;
  // From here HandleInput returns early, so the strokes can no longer be changed while the voice
  // plays.
  shape->completed = true;
  DisableHandTracing();
  HideUserTouchHand();
  if (hideImageWhenFinish && shape->content) shape->content->SetActive(false);
  shape->PlayCompleted();
  log::Info("Game End");
  std::string voice = LetterVoice(needWriteLetter);
  PlayEffect(GetEngine(), voice);
  Ref<EW_GameManager> self(this);
  GetEngine().Time().Invoke(*this, "ShowWinPanel", ClipLength(GetEngine(), voice) + 0.5, [self] {
    if (self) self->ShowWinPanel();
  });
}

void EW_GameManager::ShowWinPanel() {
  // Leaving during the wait after the last stroke cancels the award and the praise, and the letter
  // is not saved either, since saving happens only here.
  if (leaving_) return;
  if (awardObject) awardObject->SetActive(true);
  PlayEffect(GetEngine(), LineVoice(praiseVoice));
  core::GameManager::Of(GetEngine()).SaveWriteABC_Letter(needWriteLetter);
}

void EW_GameManager::StartAutoTracing(EW_Shape* s, float traceDelay) {
  if (!s) return;
  // Cancels a demonstration still waiting, so a quick second call does not leave two of them
  // pending.
  DisableHandTracing();
  int i = s->GetCurrentPathIndex();
  // The index may lie outside the list, in which case there is no stroke to show.
  if (i < 0 || i >= int(s->tracingPaths.size())) return;
  EW_TracingPath* path = s->tracingPaths[size_t(i)].Get();
  log::Trace("auto tracing stroke " + std::to_string(i));
  if (EW_PathObjectMove* mover = hand_PathObjectMove.Get(); mover && path && path->curve) {
    mover->curve = path->curve;
    // The hand is put at the stroke's start already now, so it does not jump there when the delay
    // ends.
    if (Object* first = path->curve->GetFirstPot()) mover->GetObject().SetPosition(first->Position());
  }
  s->ShowRoadNumbers(i);
  Ref<EW_GameManager> self(this);
  GetEngine().Time().Invoke(*this, "EnableHandTracing", traceDelay, [self] {
    if (self) self->EnableHandTracing();
  });
}

void EW_GameManager::EnableHandTracing() {
  EW_PathObjectMove* mover = hand_PathObjectMove.Get();
  if (!mover) return;
  // A stroke the child has selected takes precedence over the one StartAutoTracing chose.
  if (EW_TracingPath* selected = selectedTracingPath.Get(); selected && selected->curve)
    mover->curve = selected->curve;
  EW_Curve* curve = mover->curve.Get();
  if (!curve) return;
  if (curve->bezierPots.empty() || !curve->initialized) {
    curve->initialized = true;
    curve->CountBezierPots();
  }
  mover->MoveToStart();
}

void EW_GameManager::DisableHandTracing() {
  // The name must match the one used in StartAutoTracing, or a waiting demonstration would still
  // begin under the child's finger.
  GetEngine().Time().Cancel(*this, "EnableHandTracing");
  if (EW_PathObjectMove* mover = hand_PathObjectMove.Get()) mover->Stop();
}

void EW_GameManager::ShowUserTouchHand() {
  if (Sprite* sprite = hand ? hand->Get<Sprite>() : nullptr) sprite->SetEnabled(true);
}

void EW_GameManager::HideUserTouchHand() {
  // Only the picture is switched off; the object stays active and DrawHand keeps moving it.
  if (Sprite* sprite = hand ? hand->Get<Sprite>() : nullptr) sprite->SetEnabled(false);
}

void EW_GameManager::DrawHand(glm::vec2 clickPosition) {
  if (hand) hand->SetPosition(clickPosition);
}

void EW_GameManager::ClearSelection() {
  selectedTracingPath = Ref<EW_TracingPath>();
  angleOffset = 0;
  fillAmount = 0;
  angle = 0;
  // The next ring must begin in its first quarter again, whatever the last one reached.
  targetQuarter = 90;
}

void EW_GameManager::ResetRoad() {
  // The stroke is reset while it is still selected, as ClearSelection drops the reference.
  // ReleaseRoad differs in leaving the stroke's progress as it is.
  if (EW_TracingPath* path = selectedTracingPath.Get()) path->Reset();
  ClearSelection();
}

void EW_GameManager::ReleaseRoad() {
  ClearSelection();
}

void EW_GameManager::ReInitTracingRoadCurve() {
  EW_PathObjectMove* mover = hand_PathObjectMove.Get();
  EW_Curve* curve = mover ? mover->curve.Get() : nullptr;
  // A curve that was never computed is left to EnableHandTracing. Otherwise it is computed anew
  // and the hand starts over from target 0.
  if (!curve || curve->bezierPots.empty()) return;
  curve->CountBezierPots();
  mover->Stop();
  mover->SetTarget(0);
  mover->Move();
}

void EW_GameManager::SetHandClickSize() {
  if (hand) hand->SetLocalScale(cursorClickSize);
}

int EW_GameManager::GetCollectedStars() const {
  int stars = 0;
  for (const EW_ComplexShape& shape : Shapes)
    if (!shape.letterTemplate.empty()) stars += shape.starsNumber;
  return stars;
}

void EW_GameManager::OnClick_BtnBack() {
  if (leaving_) return;
  // Set before the scene changes, so a second tap does nothing and a pending ShowWinPanel returns
  // at once.
  leaving_ = true;
  PlayEffect(GetEngine(), sound_btn);
  if (btnBack) core::ButtonDoScale(*btnBack, 0.75f);
  core::GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), "ZizizEZA_WriteMap", true);
}

}  // namespace wg::alphabet
