/*
 * Holds the strokes of a letter: their control points, fill pictures, drawn lines and number
 * markers, and the order in which they are traced. A letter collects its strokes by name, and
 * their completed flags decide which one is current. Awake finds the parts of a stroke; Start then
 * relies on them to place the markers and to create the line when the game traces in line mode.
 * The curve turns its control points into the route that the demonstration hand follows, while the
 * line turns collected points into what is shown. Resetting a stroke clears its line, its progress
 * and its completed flag, and drains the fill over time.
 */
#include "alphabet/tracing_strokes.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

#include "alphabet/alphabet.h"
#include "alphabet/tracing.h"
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
// The alpha of an object and everything below it.
void SetAlpha(Object& object, float alpha) {
  // Only the alpha changes; each component keeps its own red, green and blue.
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

// Looks at direct children only and returns the first match in child order; a null parent or an
// empty tag finds nothing.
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
  // Applies the stored amount again, because an earlier SetFill may have found no points to cut.
  SetFill(fillAmount);
}

void EW_FillImage::SetFill(float amount) {
  fillAmount = std::clamp(amount, 0.0f, 1.0f);
  auto* line = GetObject().Get<Polyline>();
  if (!line) return;
  // The whole stroke is read once the line holds it: a stroke that wakes before its line sees no points yet.
  if (!read_) {
    // The full stroke is kept apart because SetPoints below shortens the line itself; reading it
    // again later would take the cut stroke for the whole one.
    all_ = line->Points();
    read_ = !all_.empty();
    if (!read_) return;
  }
  size_t n = all_.size();
  // Shows the points up to the rounded position: of 11 points, an amount of 0.5 gives 5 + 1 = 6
  // and an amount of 1 gives all 11. The next line handles zero separately, as the formula would
  // still leave one point.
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
  // One object serves every line, so a caller must insert its points and take the result without
  // another use in between.
  static EW_Bezier bezier;
  return bezier;
}

EW_Bezier& EW_Curve::Shared() {
  // Separate from the object that the lines share, so counting a route does not disturb a line's
  // smoothing.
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
  // Points closer than the offset to the last one are dropped, but the first two are let in at any
  // distance. AutoLineComplete needs this when it adds the point of a dot twice. The depth is set
  // beforehand, so the depth passed in plays no part in the distance.
  if (points.size() >= 2 && glm::length(point - points.back()) < offsetBetweenPoints) return;
  points.push_back(point);
  std::vector<glm::vec2> shown;
  shown.reserve(points.size());
  for (const glm::vec3& p : points) shown.push_back(V2(p));
  r->SetPoints(shown);
}

// Replaces only what is shown with the smoothed points. The collected points stay as they were, so
// smoothing again starts from them and not from an earlier result. With fewer than two points the
// line is left alone.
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
  // The comma keeps both actions under the null check; the points are handed over again after the
  // new width is in place.
  if (Polyline* r = Renderer()) r->width = w, r->SetPoints(r->Points());
}

void EW_Line::SetSortingOrder(int order) {
  sortingOrder = order;
  if (Polyline* r = Renderer()) r->order = order;
}

// Both lists must go: if the collected points stayed, the next AddPoint would bring the old line
// back, as it hands the whole list to the renderer.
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

// The order of the children is the order of the control points, so rearranging them changes the
// direction and route of the stroke.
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

// Leaves only the first control point active and puts the number markers on the two ends of the
// stroke. A stroke with a single point leaves the second marker where it is. The markers come from
// the stroke's Awake, which must have run before.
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

// Counts again even when the route exists. It is needed after the letter has moved or changed
// scale, because the route stores positions and does not follow the control points.
void EW_Curve::ReInit() {
  initialized = true;
  CountBezierPots();
}

void EW_Curve::CountBezierPots() {
  bezierPots.clear();
  // References to objects that are gone are removed first, which moves later points to lower
  // indices.
  std::erase_if(points, [](const Ref<Object>& p) { return !p; });
  for (const Ref<Object>& p : points) bezierPots.push_back(V3(p->Position()));
  // One or two points are used as they are, giving a dot or a straight line; smoothing starts at
  // three.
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
  // Any name other than Radial or Point, an unknown one included, ends up as Linear.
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
  // Has to come after the search for the fill picture, since without it the call does nothing.
  SetFillAmount(0);
  tracedPoints = 0;
}

void EW_TracingPath::Start() {
  CreateNewLine();
  Object* parent = GetObject().Parent();
  if (!parent) return;
  // The markers become the last children of the stroke's parent, the second one after the first.
  // Awake must have found them before this, because afterwards they no longer lie beneath the
  // stroke; the stored references stay in use.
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
  // In line mode the fill picture is hidden even if no line can be created below.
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
  // The local scale of 1 must already be set when this is read. Example: a content scale of (1, 1)
  // and a factor of 1.31 give a world width of about 2.27; under a world scale of 0.5 the line
  // gets about 4.54. The lower bound prevents division by zero.
  float lineScale = std::max(1e-6f, std::abs(copy->WorldPose().Scale().x));
  l->SetWidth(worldWidth / lineScale);
}

Routine EW_TracingPath::SetNumberStatusRoutine(bool status) {
  // The markers and the order flag are read after this wait, so the values at that moment count,
  // not those at the call.
  co_await Seconds(0);
  EW_Shape* s = shape.Get();
  bool priority = s ? s->enablePriorityOrder : true;
  float alpha = 1;
  for (Ref<Object> marker : {firstNumber, secondNumber}) {
    Object* m = marker.Get();
    if (!m) continue;
    // A stroke that is not current fades to 0.3 only when the letter has a fixed order; without
    // one every marker stays at full alpha.
    if (status) {
      alpha = 1;
    } else if (priority) {
      alpha = 0.3f;
    }
    SetAlpha(*m, alpha);
    // The start of the stroke to trace now breathes; its picture is the marker's first child.
    if (Object* disc = m->Child(0); disc && marker == firstNumber) {
      // The endless tween is stopped and the scale put back to 1 first; otherwise a disc halted in
      // mid-pulse would keep its enlarged size and the new pulse would start from there.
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
  // A dot starts and ends in one place, so its second marker stays hidden even when the numbers
  // are shown.
  if (Object* second = secondNumber.Get()) second->SetActive(visible && fillMethod != FillMethod::Point);
}

void EW_TracingPath::DisableCurrentPot() {
  if (EW_Curve* c = curve.Get()) c->SetPointActiveValue(false, tracedPoints);
}

void EW_TracingPath::EnableCurrentPot() {
  if (EW_Curve* c = curve.Get()) c->SetPointActiveValue(true, tracedPoints);
}

Routine EW_TracingPath::AutoFillRoutine() {
  // Steps of 0.02 take about fifty rounds from empty to full. SetFill clamps the amount, so the
  // last step lands on exactly 1 and ends the loop.
  while (FillAmount() < 1) {
    SetFillAmount(FillAmount() + 0.02f);
    co_await Seconds(0.001);
  }
}

Routine EW_TracingPath::ReleaseRoutine() {
  while (FillAmount() > 0) {
    // The clamp in SetFill stops the last step at exactly 0, which ends the loop.
    SetFillAmount(FillAmount() - 0.02f);
    co_await Seconds(0.005);
  }
}

void EW_TracingPath::AutoFill() {
  if (std::abs(FillAmount() - 1) < 1e-6f) return;
  GetEngine().StartRoutine(*this, AutoFillRoutine());
}

// Replaces whatever the finger drew with the ideal stroke, built from the control points in order
// and then smoothed.
void EW_TracingPath::AutoLineComplete() {
  EW_Line* l = line.Get();
  EW_Curve* c = curve.Get();
  if (!l || !c) return;
  l->Reset();
  // Control points are in world positions while the line holds its points in its own space, hence
  // the inverse pose.
  Pose toLocal = l->GetObject().WorldPose().Inverse();
  std::vector<glm::vec3> collected;
  for (const Ref<Object>& p : c->points)
    if (p) collected.push_back(V3(toLocal.Apply(p->Position())));
  // The smoothing needs at least two points, so the single point of a dot is added twice.
  if (fillMethod == FillMethod::Point && c->points.size() == 1 && !collected.empty())
    collected.push_back(collected.front());
  for (const glm::vec3& p : collected) l->AddPoint(p);
  l->BezierChaZhi(c->smoothness);
}

void EW_TracingPath::Reset() {
  if (EW_Line* l = line.Get()) l->Reset();
  tracedPoints = 0;
  if (EW_Curve* c = curve.Get()) {
    // All points are hidden before the first is shown; the other way round the first would end up
    // hidden too.
    c->DisablePots();
    c->SetPointActiveValue(true, 0);
  }
  SetNumbersVisibility(true);
  completed = false;
  // In a letter with a fixed order the highlight is left to ShowRoadNumbers; without one each
  // stroke may be started, so its markers light up at once.
  if (EW_Shape* s = shape.Get(); s && !s->enablePriorityOrder) SetNumbersStatus(true);
  // The fill drains over several steps, so it is not yet empty when this method returns.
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
  // The list of names sets the tracing order. A missing stroke is left out, which shifts the rest:
  // of three names with the second missing, the third gets index 1.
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

// Gives the first stroke not yet completed: with flags true, false, false the answer is 1. When
// all are completed, or there are none, it is -1.
int EW_Shape::GetCurrentPathIndex() const {
  for (size_t i = 0; i < tracingPaths.size(); ++i)
    if (tracingPaths[i] && !tracingPaths[i]->completed) return int(i);
  return -1;
}

// In a letter with a fixed order a stroke may be traced once all strokes before it are completed;
// its own flag is not looked at. Without a fixed order the answer is true before the path is even
// checked, so null passes as well.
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

// Highlights the stroke at the given index and dims the others. An index of -1, as
// GetCurrentPathIndex returns for a finished letter, matches no stroke and highlights none.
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
      // Without a fixed order, the curves of unfinished strokes are left as they are, so these can
      // still be traced.
      if (curve && (enablePriorityOrder || path->completed)) curve->GetObject().SetActive(false);
    }
  }
}

void EW_Shape::PlayCompleted() {
  // Two yoyo loops grow the letter by 8 percent and bring it back to the scale it had at the call.
  GetEngine().Tweening().Scale(GetObject(), GetObject().LocalScale() * 1.08f, 0.25f).Loops(2, LoopType::Yoyo);
}

}  // namespace wg::alphabet
