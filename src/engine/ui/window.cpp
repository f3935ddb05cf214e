/*
 * Builds a modal window out of child objects: Awake makes the shade, adopts the authored children
 * and hides everything. Show and Hide then switch only the children on and off, so the window's
 * own object is not touched and Update goes on working. SetContent swaps everything but the shade.
 * showing_ decides whether new content appears at once, and raised_ remembers which components
 * already had their draw order lifted above the shade.
 */
#include "engine/ui/window.h"

#include <functional>

#include "engine/engine.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"

namespace wg {
namespace {
constexpr float kShadeReach = 100000;  // design pixels: more than any window
constexpr float kSpinSeconds = 1.2f;   // one turn of the spinner
}  // namespace

void Window::Describe(Schema<Window>& s) {
  s.Field("content", &Window::content);
  s.Field("shade", &Window::shade);
  s.Field("order", &Window::order);
  s.Handler("Show", &Window::Show);
  s.Handler("Hide", &Window::Hide);
  s.Handler("SetContent", &Window::Replace);
}

// The shade goes in as the first child. Authored children are adopted next, and a template named
// in content then replaces them.
void Window::Awake() {
  Object& self = GetObject();
  Object& shadeObject = GetScene().CreateObject("Shade", &self);
  shadeObject.SetLayer(self.Layer());
  auto& rect = shadeObject.Add<Rect>();
  rect.fillScreen = true;
  rect.color = {0, 0, 0, shade};
  rect.order = order;
  shadeObject.Add<Collider>().size = {kShadeReach, kShadeReach};
  shadeObject.Add<TouchItem>();  // swallows touches meant for what lies below
  shadeObject.SetSiblingIndex(0);
  shadeObject_ = &shadeObject;
  raised_.insert(rect.GetId());
  for (const auto& child : self.Children())
    if (child.get() != &shadeObject) Adopt(*child);
  if (!content.empty()) SetContent(content);
  for (const auto& child : self.Children()) child->SetActive(false);
}

void Window::Adopt(Object& made) {
  // The first object adopted is what Content() returns; later authored children are still raised
  // and searched for a close button.
  if (!content_) content_ = &made;
  RaiseOrders(made);
  if (Object* close = made.Name() == "closeButton" ? &made : made.FindDeep("closeButton"))
    if (auto* button = close->Get<TouchItem>()) button->clicked.Add([this](const Finger&) { Hide(); }, this);
}

void Window::RaiseOrders(Object& object) {
  int by = order + 1;
  for (const auto& c : object.Components()) {
    // Update walks the same content again every frame, so without this check the orders would
    // climb without end. With the shade at 3000, a sprite of order 2 goes to 3003 once and stays
    // there.
    if (!raised_.insert(c->GetId()).second) continue;
    if (auto* sprite = dynamic_cast<Sprite*>(c.get())) sprite->SetOrder(sprite->order + by);
    if (auto* label = dynamic_cast<Label*>(c.get())) label->order += by;
    if (auto* rect = dynamic_cast<Rect*>(c.get())) rect->order += by;
  }
  for (const auto& child : object.Children()) RaiseOrders(*child);
}

Object* Window::SetContent(const std::string& templateName) {
  Object& self = GetObject();
  for (const auto& child : self.Children())
    if (child.get() != shadeObject_.Get() && !child->Destroying()) {
      // Destroyed children stay in the list until the frame's end, so they are hidden here to
      // vanish at once.
      child->SetActive(false);
      child->Destroy();
    }
  content_ = {};
  content = templateName;
  Object* made = GetScene().Instantiate(templateName, &self);
  // With a missing template the old content is gone all the same, and Content() is null.
  if (!made) return nullptr;
  made->SetName("Content");
  Adopt(*made);
  content_ = made;
  made->SetActive(showing_);
  return made;
}

void Window::Show() {
  Object& self = GetObject();
  // Centred in the view of its layer.
  self.SetPosition(GetEngine().ViewFor(self.Layer()).center);
  showing_ = true;
  for (const auto& child : self.Children())
    if (!child->Destroying()) child->SetActive(true);
  OnShow();
  shown.Raise();
}

void Window::Hide() {
  if (!showing_) return;
  // Cleared before the event, so a handler of hidden that calls Hide again stops at the check
  // above.
  showing_ = false;
  for (const auto& child : GetObject().Children()) child->SetActive(false);
  OnHide();
  hidden.Raise();
}

void Window::Update(float) {
  // Content that made more of itself (list items, fields) draws above the shade too.
  if (!showing_) return;
  for (const auto& child : GetObject().Children())
    if (child.get() != shadeObject_.Get()) RaiseOrders(*child);
}

void ModalWait::Describe(Schema<ModalWait>& s) {
  s.Field("shade", &ModalWait::shade);
  s.Field("order", &ModalWait::order);
  s.Field("spinner", &ModalWait::spinner);
  s.Handler("Show", &ModalWait::Show);
  s.Handler("Close", &ModalWait::Close);
}

void ModalWait::Awake() {
  Object& self = GetObject();
  if (!self.Find("Spinner")) {
    Object& turning = GetScene().CreateObject("Spinner", &self);
    turning.SetLayer(self.Layer());
    turning.Add<Sprite>().picture = spinner;
  }
  // Runs after the spinner is made, so that the base adopts it, lifts it above the shade and hides
  // it.
  Window::Awake();
}

void ModalWait::OnShow() {
  if (Object* turning = GetObject().Find("Spinner")) {
    turning->SetRotation(0);
    GetEngine().Tweening().Rotate(*turning, -360, kSpinSeconds).Loops(-1).Ease(Ease::Linear).Relative();
  }
}

void ModalWait::OnHide() {
  // The turn loops without end, so it has to be stopped by hand.
  if (Object* turning = GetObject().Find("Spinner")) GetEngine().Tweening().KillTarget(*turning);
}

}  // namespace wg
