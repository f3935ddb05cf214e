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

namespace {
glm::vec3 V3(glm::vec2 v) {
  return {v.x, v.y, 0};
}
glm::vec2 V2(glm::vec3 v) {
  return {v.x, v.y};
}
template <class T>
T* Above(Object& from) {
  for (Object* o = &from; o; o = o->Parent())
    if (T* t = o->Get<T>()) return t;
  return nullptr;
}
// The alpha of an object and everything below it.
void SetAlpha(Object& object, float alpha) {
  for (const auto& c : object.Components())
    if (auto* tinted = dynamic_cast<Tinted*>(c.get())) {
      glm::vec4 colour = tinted->GetColor();
      colour.a = alpha;
      tinted->SetColor(colour);
    }
  for (const auto& child : object.Children()) SetAlpha(*child, alpha);
}
}  // namespace

// ---- tags and fills

void EW_Tag::Describe(Schema<EW_Tag>& s) {
  s.Field("tag", &EW_Tag::tag);
}

Object* EW_CommonUtil::FindChildByTag(Object* theParent, const std::string& childTag) {
  if (!theParent || childTag.empty()) return nullptr;
  for (const auto& child : theParent->Children())
    if (TagOf(*child) == childTag) return child.get();
  return nullptr;
}

std::string TagOf(const Object& object) {
  auto* tag = object.Get<EW_Tag>();
  return tag ? tag->tag : "";
}

void EW_FillImage::Describe(Schema<EW_FillImage>& s) {
  s.Field("fillAmount", &EW_FillImage::fillAmount);
  s.Field("fillClockwise", &EW_FillImage::fillClockwise);
}

void EW_FillImage::Start() {
  SetFill(fillAmount);
}

void EW_FillImage::SetFill(float amount) {
  fillAmount = std::clamp(amount, 0.0f, 1.0f);
  auto* line = GetObject().Get<Polyline>();
  if (!line) return;
  // The whole stroke is read once the line holds it: a stroke that wakes before its line sees no points yet.
  if (!read_) {
    all_ = line->Points();
    read_ = !all_.empty();
    if (!read_) return;
  }
  size_t n = all_.size();
  size_t shown = n == 0 ? 0 : size_t(std::lround(fillAmount * float(n - 1))) + 1;
  if (fillAmount <= 0) shown = 0;
  line->SetPoints(std::vector<glm::vec2>(all_.begin(), all_.begin() + long(std::min(shown, n))));
}

void EW_FillImage::SetColor(glm::vec4 color) {
  if (auto* line = GetObject().Get<Polyline>()) line->SetColor(color);
}

// ---- the drawn line

void EW_Line::Describe(Schema<EW_Line>& s) {
  s.Field("width", &EW_Line::width);
  s.Field("offsetBetweenPoints", &EW_Line::offsetBetweenPoints);
  s.Field("pointZPosition", &EW_Line::pointZPosition);
}

EW_Bezier& EW_Line::Shared() {
  static EW_Bezier bezier;
  return bezier;
}

EW_Bezier& EW_Curve::Shared() {
  static EW_Bezier bezier;
  return bezier;
}

Polyline* EW_Line::Renderer() const {
  return GetObject().Get<Polyline>();
}

void EW_Line::Awake() {
  Shared();
  points.clear();
  if (Polyline* r = Renderer()) r->width = width;
}

void EW_Line::AddPoint(glm::vec3 point) {
  Polyline* r = Renderer();
  if (!r) return;
  point.z = pointZPosition;
  if (points.size() >= 2 && glm::length(point - points.back()) < offsetBetweenPoints) return;
  points.push_back(point);
  std::vector<glm::vec2> shown;
  shown.reserve(points.size());
  for (const glm::vec3& p : points) shown.push_back(V2(p));
  r->SetPoints(shown);
}

void EW_Line::BezierChaZhi(float somothness) {
  Polyline* r = Renderer();
  if (!r || points.size() < 2) return;
  EW_Bezier& bezier = Shared();
  bezier.Insert_ChaYu(points, somothness);
  bezierDrawingPots = bezier.GetDrawingPoints2();
  std::vector<glm::vec2> shown;
  shown.reserve(bezierDrawingPots.size());
  for (const glm::vec3& p : bezierDrawingPots) shown.push_back(V2(p));
  r->SetPoints(shown);
}

void EW_Line::SetColor(glm::vec4 c) {
  color = c;
  if (Polyline* r = Renderer()) r->SetColor(c);
}

void EW_Line::SetWidth(float w) {
  width = w;
  if (Polyline* r = Renderer()) r->width = w, r->SetPoints(r->Points());
}

void EW_Line::SetSortingOrder(int order) {
  sortingOrder = order;
  if (Polyline* r = Renderer()) r->order = order;
}

void EW_Line::Reset() {
  if (Polyline* r = Renderer()) r->Clear();
  points.clear();
}

// ---- the curve of a stroke

void EW_Curve::Describe(Schema<EW_Curve>& s) {
  s.Field("smoothness", &EW_Curve::smoothness);
  s.Field("pointColliderRadius", &EW_Curve::pointColliderRadius);
  s.Field("centroid", &EW_Curve::centroid);
}

void EW_Curve::Awake() {
  Shared();
  points.clear();
  for (const auto& child : GetObject().Children()) points.push_back(child.get());
  for (const Ref<Object>& p : points)
    if (p) p->SetActive(false);
}

void EW_Curve::Start() {
  InitPots();
}

void EW_Curve::InitPots() {
  EW_TracingPath* path = Above<EW_TracingPath>(GetObject());
  for (size_t i = 0; i < points.size(); ++i)
    if (points[i]) points[i]->SetActive(i == 0);
  if (points.empty() || !path) return;
  if (Object* first = path->firstNumber.Get(); first && points.front())
    first->SetPosition(points.front()->Position());
  if (points.size() > 1)
    if (Object* second = path->secondNumber.Get(); second && points.back())
      second->SetPosition(points.back()->Position());
}

void EW_Curve::DisablePots() {
  for (const Ref<Object>& p : points)
    if (p) p->SetActive(false);
}

void EW_Curve::SetPointActiveValue(bool value, int pointIndex) {
  if (pointIndex < 0 || pointIndex >= int(points.size()) || !points[size_t(pointIndex)]) return;
  points[size_t(pointIndex)]->SetActive(value);
}

void EW_Curve::Init() {
  if (initialized) return;
  initialized = true;
  CountBezierPots();
}

void EW_Curve::ReInit() {
  initialized = true;
  CountBezierPots();
}

void EW_Curve::CountBezierPots() {
  bezierPots.clear();
  std::erase_if(points, [](const Ref<Object>& p) { return !p; });
  for (const Ref<Object>& p : points) bezierPots.push_back(V3(p->Position()));
  if (bezierPots.size() >= 3) {
    EW_Bezier& bezier = Shared();
    bezier.Insert_ChaYu(bezierPots, smoothness);
    bezierPots = bezier.GetDrawingPoints2();
  }
}

Object* EW_Curve::GetFirstPot() const {
  return points.empty() ? nullptr : points.front().Get();
}

Object* EW_Curve::GetLastPot() const {
  return points.empty() ? nullptr : points.back().Get();
}

// ---- a stroke

void EW_TracingPath::Describe(Schema<EW_TracingPath>& s) {
  s.Field("fillMethod", &EW_TracingPath::fillMethodName);
  s.Field("completeOffset", &EW_TracingPath::completeOffset);
}

void EW_TracingPath::Awake() {
  fillMethod = fillMethodName == "Radial"  ? FillMethod::Radial
               : fillMethodName == "Point" ? FillMethod::Point
                                           : FillMethod::Linear;
  shape = Above<EW_Shape>(GetObject());
  curve = GetObject().GetInChildren<EW_Curve>(true);
  if (Object* fill = EW_CommonUtil::FindChildByTag(&GetObject(), "Fill"))
    fillImage = fill->Get<EW_FillImage>();
  firstNumber = GetObject().Find("FirstNumber");
  secondNumber = GetObject().Find("SecondNumber");
  if (!firstNumber) log::Warn("Not Found FirstNumber !!");
  if (!secondNumber) log::Warn("Not Found SecondNumber !!");
  SetFillAmount(0);
  tracedPoints = 0;
}

void EW_TracingPath::Start() {
  CreateNewLine();
  Object* parent = GetObject().Parent();
  if (!parent) return;
  for (Object* marker : {firstNumber.Get(), secondNumber.Get()})
    if (marker) {
      marker->SetParent(parent, true);
      marker->SetSiblingIndex(parent->ChildCount() - 1);
    }
}

float EW_TracingPath::FillAmount() const {
  EW_FillImage* fill = fillImage.Get();
  return fill ? fill->fillAmount : 0;
}

void EW_TracingPath::SetFillAmount(float amount) {
  if (EW_FillImage* fill = fillImage.Get()) fill->SetFill(amount);
}

int EW_TracingPath::PointCount() const {
  EW_Curve* c = curve.Get();
  return c ? int(c->points.size()) : 0;
}

void EW_TracingPath::CreateNewLine() {
  auto* manager = Above<EW_GameManager>(GetObject());
  if (!manager || manager->tracingMode != EW_GameManager::TracingMode::LINE) return;
  if (EW_FillImage* fill = fillImage.Get()) fill->GetObject().SetActive(false);
  if (manager->lineTemplate.empty()) return;
  Object* copy = GetScene().Instantiate(manager->lineTemplate, &GetObject());
  if (!copy) return;
  copy->SetLocalPosition(copy->LocalPosition());
  copy->SetLocalScale(1);
  line = copy->Get<EW_Line>();
  EW_Line* l = line.Get();
  if (!l) return;
  // The width is the manager's factor of the letter picture's scale, in world units; a 2D object's depth
  // scale follows its x scale.
  glm::vec2 contentScale{1, 1};
  if (EW_Shape* s = shape.Get(); s && s->content) contentScale = s->content->LocalScale();
  float worldWidth = std::sqrt(2 * contentScale.x * contentScale.x + contentScale.y * contentScale.y) *
                     manager->GameShapeLineWidth;
  float lineScale = std::max(1e-6f, std::abs(copy->WorldPose().Scale().x));
  l->SetWidth(worldWidth / lineScale);
}

Routine EW_TracingPath::SetNumberStatusRoutine(bool status) {
  co_await Seconds(0);
  EW_Shape* s = shape.Get();
  bool priority = s ? s->enablePriorityOrder : true;
  float alpha = 1;
  for (Ref<Object> marker : {firstNumber, secondNumber}) {
    Object* m = marker.Get();
    if (!m) continue;
    if (status) {
      alpha = 1;
    } else if (priority) {
      alpha = 0.3f;
    }
    SetAlpha(*m, alpha);
    // The start of the stroke to trace now breathes; its picture is the marker's first child.
    if (Object* disc = m->Child(0); disc && marker == firstNumber) {
      GetEngine().Tweening().KillTarget(*disc);
      disc->SetLocalScale(1);
      // Starts that share a place: the one to trace now lies on top.
      core::SetSpriteSortingOrder(*disc, status ? 60 : 50);
      if (Object* number = disc->Child(0)) core::SetTextSortingOrder(*number, status ? 61 : 51);
      if (status) GetEngine().Tweening().Scale(*disc, 1.18f, 0.5f).Loops(-1, LoopType::Yoyo);
    }
  }
}

void EW_TracingPath::SetNumbersStatus(bool status) {
  GetEngine().StartRoutine(*this, SetNumberStatusRoutine(status));
}

void EW_TracingPath::SetNumbersVisibility(bool visible) {
  if (Object* first = firstNumber.Get()) first->SetActive(visible);
  if (Object* second = secondNumber.Get()) second->SetActive(visible && fillMethod != FillMethod::Point);
}

void EW_TracingPath::DisableCurrentPot() {
  if (EW_Curve* c = curve.Get()) c->SetPointActiveValue(false, tracedPoints);
}

void EW_TracingPath::EnableCurrentPot() {
  if (EW_Curve* c = curve.Get()) c->SetPointActiveValue(true, tracedPoints);
}

Routine EW_TracingPath::AutoFillRoutine() {
  while (FillAmount() < 1) {
    SetFillAmount(FillAmount() + 0.02f);
    co_await Seconds(0.001);
  }
}

Routine EW_TracingPath::ReleaseRoutine() {
  while (FillAmount() > 0) {
    SetFillAmount(FillAmount() - 0.02f);
    co_await Seconds(0.005);
  }
}

void EW_TracingPath::AutoFill() {
  if (std::abs(FillAmount() - 1) < 1e-6f) return;
  GetEngine().StartRoutine(*this, AutoFillRoutine());
}

void EW_TracingPath::AutoLineComplete() {
  EW_Line* l = line.Get();
  EW_Curve* c = curve.Get();
  if (!l || !c) return;
  l->Reset();
  Pose toLocal = l->GetObject().WorldPose().Inverse();
  std::vector<glm::vec3> collected;
  for (const Ref<Object>& p : c->points)
    if (p) collected.push_back(V3(toLocal.Apply(p->Position())));
  if (fillMethod == FillMethod::Point && c->points.size() == 1 && !collected.empty())
    collected.push_back(collected.front());
  for (const glm::vec3& p : collected) l->AddPoint(p);
  l->BezierChaZhi(c->smoothness);
}

void EW_TracingPath::Reset() {
  if (EW_Line* l = line.Get()) l->Reset();
  tracedPoints = 0;
  if (EW_Curve* c = curve.Get()) {
    c->DisablePots();
    c->SetPointActiveValue(true, 0);
  }
  SetNumbersVisibility(true);
  completed = false;
  if (EW_Shape* s = shape.Get(); s && !s->enablePriorityOrder) SetNumbersStatus(true);
  GetEngine().StartRoutine(*this, ReleaseRoutine());
}

void EW_TracingPath::OnComplete() {
  SetNumbersVisibility(false);
}

// ---- a letter

void EW_Shape::Describe(Schema<EW_Shape>& s) {
  s.Field("tracingPaths", &EW_Shape::tracingPathNames);
  s.Field("enablePriorityOrder", &EW_Shape::enablePriorityOrder);
  s.Field("ShapeName", &EW_Shape::ShapeName);
}

void EW_Shape::Awake() {
  tracingPaths.clear();
  for (const std::string& name : tracingPathNames) {
    Object* stroke = GetObject().Find(name);
    auto* path = stroke ? stroke->Get<EW_TracingPath>() : nullptr;
    if (path)
      tracingPaths.push_back(path);
    else
      log::Warn("the letter " + ShapeName + " has no stroke " + name);
  }
  if (!content) content = GetObject().Find("Content");
}

int EW_Shape::GetCurrentPathIndex() const {
  for (size_t i = 0; i < tracingPaths.size(); ++i)
    if (tracingPaths[i] && !tracingPaths[i]->completed) return int(i);
  return -1;
}

bool EW_Shape::IsCurrentPath(const EW_TracingPath* path) const {
  if (!enablePriorityOrder) return true;
  if (!path) return false;
  for (size_t i = 0; i < tracingPaths.size(); ++i) {
    if (tracingPaths[i].Get() != path) continue;
    for (size_t j = 0; j < i; ++j)
      if (tracingPaths[j] && !tracingPaths[j]->completed) return false;
    return true;
  }
  return true;
}

void EW_Shape::ShowRoadNumbers(int index) {
  for (size_t i = 0; i < tracingPaths.size(); ++i) {
    EW_TracingPath* path = tracingPaths[i].Get();
    if (!path) continue;
    EW_Curve* curve = path->curve.Get();
    if (int(i) == index) {
      path->SetNumbersStatus(true);
      if (curve) curve->GetObject().SetActive(true);
    } else {
      path->SetNumbersStatus(false);
      if (curve && (enablePriorityOrder || path->completed)) curve->GetObject().SetActive(false);
    }
  }
}

void EW_Shape::PlayCompleted() {
  GetEngine().Tweening().Scale(GetObject(), GetObject().LocalScale() * 1.08f, 0.25f).Loops(2, LoopType::Yoyo);
}

// ---- the pulse

void EW_TransformScale::Describe(Schema<EW_TransformScale>& s) {
  s.Field("runOnStart", &EW_TransformScale::runOnStart);
  s.Field("speed", &EW_TransformScale::speed);
  s.Field("scaleX", &EW_TransformScale::scaleX);
  s.Field("scaleY", &EW_TransformScale::scaleY);
  s.Field("targetScale", &EW_TransformScale::targetScale);
  s.Field("loop", &EW_TransformScale::loop);
}

void EW_TransformScale::Start() {
  initalScale = GetObject().LocalScale();
  Stop();
  if (runOnStart) isRunning = true;
}

void EW_TransformScale::Stop() {
  isRunning = false;
  tepmTarget = targetScale;
  GetObject().SetLocalScale(initalScale);
}

void EW_TransformScale::Update(float dt) {
  if (isRunning) Scale(dt);
}

void EW_TransformScale::Scale(float dt) {
  glm::vec2 scale = GetObject().LocalScale();
  float step = speed * dt;
  auto toward = [step](float from, float to) {
    return std::abs(to - from) <= step ? to : from + (to > from ? step : -step);
  };
  if (scaleX)
    scale.x = toward(scale.x, tepmTarget.x);
  else
    tepmTarget.x = scale.x;
  if (scaleY)
    scale.y = toward(scale.y, tepmTarget.y);
  else
    tepmTarget.y = scale.y;
  GetObject().SetLocalScale(scale);
  float a = glm::length(scale), b = glm::length(tepmTarget);
  if (std::abs(a - b) <= 1e-6f * std::max(1.0f, std::max(a, b))) {
    GetObject().SetLocalScale(tepmTarget);
    if (!loop) {
      isRunning = false;
      return;
    }
    tepmTarget =
        std::abs(glm::length(tepmTarget) - glm::length(initalScale)) > 1e-6f ? initalScale : targetScale;
  }
}

// ---- the demonstration hand

void EW_PathObjectMove::Describe(Schema<EW_PathObjectMove>& s) {
  s.Field("image", &EW_PathObjectMove::image);
  s.Field("dotImage", &EW_PathObjectMove::dotImage);
  s.Field("moveOnStart", &EW_PathObjectMove::moveOnStart);
  s.Field("allowLook", &EW_PathObjectMove::allowLook);
  s.Field("speed", &EW_PathObjectMove::speed);
  s.Field("lookSpeed", &EW_PathObjectMove::lookSpeed);
  s.Field("minReachOffset", &EW_PathObjectMove::minReachOffset);
  s.Field("followOffset", &EW_PathObjectMove::followOffset);
  s.Field("loop", &EW_PathObjectMove::loop);
}

void EW_PathObjectMove::Start() {
  if (started_) return;
  started_ = true;
  if (!curve) curve = GetObject().Get<EW_Curve>();
  if (!transformScale) transformScale = GetObject().Get<EW_TransformScale>();
  ShowImage(false);
  reachedTarget = false;
  minReachOffset = std::abs(minReachOffset);
  onReachNewPotEvent.Add([this] { NextPot(); }, this);
  current = 0;
  if (moveOnStart)
    Move();
  else
    Stop();
}

void EW_PathObjectMove::ShowImage(bool shown) {
  if (Object* i = image.Get()) i->SetActive(shown);
}

void EW_PathObjectMove::Update(float dt) {
  EW_Curve* c = curve.Get();
  if (!isRunning || reachedTarget || !c) return;
  glm::vec2 at = GetObject().Position();
  glm::vec2 to = target - at;
  float length = glm::length(to), step = speed * dt;
  GetObject().SetPosition(length <= step ? target : at + to / length * step);
  if (allowLook && length > 0) {
    float facing = std::atan2(at.y - target.y, at.x - target.x) * 57.29578f + 90;
    float now = GetObject().Rotation();
    float delta = std::remainder(facing - now, 360.0f);
    GetObject().SetRotation(now + delta * std::clamp(lookSpeed * dt, 0.0f, 1.0f));
  }
  if (NearByTarget()) {
    reachedTarget = true;
    onReachNewPotEvent.Raise();
  }
}

void EW_PathObjectMove::MoveToStart() {
  EW_Curve* c = curve.Get();
  if (!c) return;
  if (Object* first = c->GetFirstPot()) GetObject().SetPosition(first->Position());
  bool dot = c->points.size() == 1;
  if (EW_TransformScale* pulse = transformScale.Get()) {
    if (dot)
      pulse->isRunning = true;
    else
      pulse->Stop();
  }
  if (Object* d = dotImage.Get()) d->SetActive(dot);
  MoveTo(0);
}

void EW_PathObjectMove::MoveTo(int index) {
  EW_Curve* c = curve.Get();
  if (index < 0 || !c || index >= c->GetBezierPotsCount()) return;
  ShowImage(false);
  if (index == 0) log::Trace("End Point");
  isRunning = false;
  reachedTarget = false;
  SetTarget(current);
  Move();
}

void EW_PathObjectMove::Move() {
  ShowImage(current != 0);
  isRunning = true;
}

void EW_PathObjectMove::Stop() {
  ShowImage(false);
  if (Object* d = dotImage.Get()) d->SetActive(false);
  isRunning = false;
  reachedTarget = false;
  current = 0;
}

void EW_PathObjectMove::SetTarget(int index) {
  EW_Curve* c = curve.Get();
  if (!c || index < 0 || index >= c->GetBezierPotsCount()) return;
  target = V2(c->bezierPots[size_t(index)]);
}

void EW_PathObjectMove::NextPot() {
  EW_Curve* c = curve.Get();
  int count = c ? c->GetBezierPotsCount() : 0;
  if (!reverse) {
    current += 1;
    if (loop && current == count) current = 0;
  } else {
    if (loop && current == 0)
      current = count - 1;
    else
      current -= 1;
  }
  MoveTo(current);
}

void EW_PathObjectMove::Reverse() {
  reverse = !reverse;
  NextPot();
}

void EW_PathObjectMove::Reset() {
  isRunning = false;
  reachedTarget = false;
}

float EW_PathObjectMove::TotalOffset() const {
  return minReachOffset + glm::length(followOffset);
}

bool EW_PathObjectMove::NearByTarget() const {
  return glm::length(GetObject().Position() - target) <= TotalOffset();
}

// ---- progress keys

std::string EW_DataManager::GetStarsStrKey(const std::string& shapeName) {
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
  tracingMode = tracingModeName == "FILL" ? TracingMode::FILL : TracingMode::LINE;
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
  record.letterTemplate = GetScene().HasTemplate(path) || GetEngine().Assets().Exists(path) ? path : "";
  if (record.letterTemplate.empty()) log::Error("no letter template " + path);
  record.letterSound = LetterVoice(letter);
  Shapes.push_back(record);
  BuildShapeList.push_back(needWriteLetter);
}

void EW_GameManager::Start() {
  Scene& scene = GetScene();
  if (Object* camera = scene.Find("Stage Camera")) camera->SetActive(false);
  stageCamera = scene.FindPath("Stage Camera");
  btnBack = scene.Find("BtnBack");
  if (hand) cursorClickSize = hand->LocalScale() / 1.2f;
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
  GetEngine().Time().Invoke(*this, "SayLetter", ClipLength(GetEngine(), prompt) + 0.2, [self, letter] {
    if (self) PlayEffect(self->GetEngine(), letter);
  });
}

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
  glm::vec2 screen = fingers.empty() ? glm::vec2(0, 0) : fingers.begin()->second.position;
  return engine.ViewFor(0).ToWorld(screen);
}

Object* EW_GameManager::HitAt(glm::vec2 world, std::string* tag) const {
  Object* band = nullptr;
  for (Collider* hit : GetEngine().Touch().OverlapPoint(world, 0)) {
    Object& object = hit->GetObject();
    std::string t = TagOf(object);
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
  DrawHand(p);
  EW_Shape* shape = CurrentShape.Get();
  if (!shape || shape->completed) return;
  bool down = GetEngine().Touch().FingerCount() > 0;
  bool began = down && !wasDown_;
  bool released = !down && wasDown_;
  wasDown_ = down;
  if (down) {
    std::string tag;
    Object* hit = HitAt(p, &tag);
    if (hit && tag == "Point") {
      OnPointHitCollider(*hit);
      if (began) DisableHandTracing(), ShowUserTouchHand();
    } else if (hit && tag == "Collider" && began) {
      DisableHandTracing();
      ShowUserTouchHand();
    }
  } else if (released) {
    HideUserTouchHand();
    StartAutoTracing(shape, 1);
    ResetRoad();
  }
  EW_TracingPath* selected = selectedTracingPath.Get();
  if (!selected || selected->completed) return;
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
  if (curve) curve->SetPointActiveValue(false, path->tracedPoints);
  path->tracedPoints += 1;
  if (curve) curve->SetPointActiveValue(true, path->tracedPoints);
  EW_Shape* shape = CurrentShape.Get();
  if (path->completed || (shape && !shape->IsCurrentPath(path))) {
    ClearSelection();
    return;
  }
  GetEngine().Time().StopRoutines(*path);
  if (EW_FillImage* fill = path->fillImage.Get()) fill->SetColor(PenColor);
  if (curve && !curve->initialized) {
    curve->initialized = true;
    curve->CountBezierPots();
  }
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
  CheckPathComplete();
}

void EW_GameManager::DrawLine() {
  EW_TracingPath* path = selectedTracingPath.Get();
  EW_Line* line = path ? path->line.Get() : nullptr;
  if (!line) return;
  line->SetColor(PenColor);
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
  float a = std::atan2(-clockWiseSign * direction.x, -direction.y) * 57.29578f + angleOffset;
  if (a < 0) a += 360;
  a = std::min(a, 360.0f);
  angle = a;
  if (!quarterRestriction) {
    fillAmount = a / 360;
    fill->SetFill(fillAmount);
    return;
  }
  if (a > targetQuarter) {
    fillAmount = 0;
    fill->SetFill(0);
    return;
  }
  if (a >= targetQuarter / 2)
    targetQuarter += 90;
  else if (a < 45)
    targetQuarter = 90;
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
  p = glm::clamp(p, glm::min(a, b), glm::max(a, b));
  clickPostion = V3(p);
  float whole = glm::length(b - a);
  // First and last point at one place: nothing to cross, the stroke is full.
  fillAmount = whole <= 1e-6f ? 1 : glm::length(p - a) / whole;
  fill->SetFill(fillAmount);
}

void EW_GameManager::PointFill() {
  EW_TracingPath* path = selectedTracingPath.Get();
  fillAmount = 1;
  if (EW_FillImage* fill = path ? path->fillImage.Get() : nullptr) fill->SetFill(1);
}

void EW_GameManager::CheckPathComplete() {
  EW_TracingPath* path = selectedTracingPath.Get();
  if (!path || path->tracedPoints != path->PointCount()) return;
  EW_Curve* curve = path->curve.Get();
  if (!curve || !curve->GetLastPot()) return;
  if (tracingMode == TracingMode::LINE) {
    glm::vec2 p = GetCurrentPlatformClickPosition();
    if (glm::length(p - curve->GetLastPot()->Position()) < 0.5f) path->completed = true;
  } else if (fillAmount >= path->completeOffset) {
    path->completed = true;
    path->AutoFill();
  }
  if (!path->completed) return;
  if (tracingMode == TracingMode::LINE) path->AutoLineComplete();
  path->SetNumbersVisibility(false);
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
  if (leaving_) return;
  if (awardObject) awardObject->SetActive(true);
  PlayEffect(GetEngine(), LineVoice(praiseVoice));
  core::GameManager::Of(GetEngine()).SaveWriteABC_Letter(needWriteLetter);
}

void EW_GameManager::StartAutoTracing(EW_Shape* s, float traceDelay) {
  if (!s) return;
  DisableHandTracing();
  int i = s->GetCurrentPathIndex();
  if (i < 0 || i >= int(s->tracingPaths.size())) return;
  EW_TracingPath* path = s->tracingPaths[size_t(i)].Get();
  log::Trace("auto tracing stroke " + std::to_string(i));
  if (EW_PathObjectMove* mover = hand_PathObjectMove.Get(); mover && path && path->curve) {
    mover->curve = path->curve;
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
  GetEngine().Time().Cancel(*this, "EnableHandTracing");
  if (EW_PathObjectMove* mover = hand_PathObjectMove.Get()) mover->Stop();
}

void EW_GameManager::ShowUserTouchHand() {
  if (Sprite* sprite = hand ? hand->Get<Sprite>() : nullptr) sprite->SetEnabled(true);
}

void EW_GameManager::HideUserTouchHand() {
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
  targetQuarter = 90;
}

void EW_GameManager::ResetRoad() {
  if (EW_TracingPath* path = selectedTracingPath.Get()) path->Reset();
  ClearSelection();
}

void EW_GameManager::ReleaseRoad() {
  ClearSelection();
}

void EW_GameManager::ReInitTracingRoadCurve() {
  EW_PathObjectMove* mover = hand_PathObjectMove.Get();
  EW_Curve* curve = mover ? mover->curve.Get() : nullptr;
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
  leaving_ = true;
  PlayEffect(GetEngine(), sound_btn);
  if (btnBack) core::ButtonDoScale(*btnBack, 0.75f);
  core::GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), "ZizizEZA_WriteMap", true);
}

}  // namespace wg::alphabet
