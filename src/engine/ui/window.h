#pragma once
// A modal window in the UI layer: a black shade at 0.4 alpha over the whole screen swallows touches, and the
// content sits centred above it. Making a window does not show it; hiding keeps its content; the content
// can be replaced at any time, also from inside one of its own handlers (the old content goes at the
// frame's end). A child named "closeButton" anywhere in the content hides the window.
#include <set>
#include <string>

#include "engine/input/input.h"

namespace wg {

class Window : public Component {
 public:
  static constexpr const char* kTypeName = "Window";
  static void Describe(Schema<Window>& s);
  std::string content;  // a template to show; authored children are content too
  float shade = 0.4f;
  int order = 3000;  // the shade's order; content draws above it
  Event<> shown, hidden;

  void Show();
  void Hide();
  bool Showing() const { return showing_; }
  // Replaces the content with one made from a template; returns it (null when the template is missing).
  Object* SetContent(const std::string& templateName);
  Object* Content() const { return content_.Get(); }
  void Replace(const std::string& templateName) { SetContent(templateName); }

  void Awake() override;
  void Update(float dt) override;

 protected:
  virtual void OnShow() {}
  virtual void OnHide() {}

 private:
  void Adopt(Object& made);
  void RaiseOrders(Object& object);
  Ref<Object> shadeObject_, content_;
  std::set<Id> raised_;
  bool showing_ = false;
};

// A wait that blocks every touch: the shade and a turning spinner, until closed.
class ModalWait : public Window {
 public:
  static constexpr const char* kTypeName = "ModalWait";
  static void Describe(Schema<ModalWait>& s);
  std::string spinner = "Look/star";
  void Close() { Hide(); }
  void Awake() override;

 protected:
  void OnShow() override;
  void OnHide() override;
};

}  // namespace wg
