#pragma once
// Touch: fingers and the mouse take one path, tracked by finger id. Each step the queued events are
// dispatched: gestures go to every listener (a swipe's end before the finger's up; a small dead zone keeps a
// wobbly tap a tap), and a touch item gets the finger when it is the topmost enabled one under it. The
// pressed item hears the release wherever the finger lifts. A bare collider swallows nothing; a ray returns
// all hits.
#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/view.h"
#include "engine/scene/registry.h"

namespace wg {

struct Finger {
  int id = 0;
  glm::vec2 start{0, 0};     // window pixels
  glm::vec2 position{0, 0};  // window pixels
  glm::vec2 delta{0, 0};     // since the last event
  double downTime = 0;
  bool moved = false;  // left the dead zone
};

struct Swipe {
  Finger finger;
  glm::vec2 vector{0, 0};  // window pixels, y down
  float length = 0;
  int fingers = 1;
};

// A shape for touches and overlap tests, in the object's local space (units).
class Collider : public Component {
 public:
  static constexpr const char* kTypeName = "Collider";
  static void Describe(Schema<Collider>& s);
  std::string shape = "box";  // box, circle, polygon
  glm::vec2 size{0, 0};       // box; 0: the bounds of the object's picture or text
  glm::vec2 offset{0, 0};
  float radius = 0.5f;
  std::vector<float> points;  // polygon: x0, y0, x1, y1, ... at most 8 corners
  bool ContainsWorld(glm::vec2 world) const;
  bool Overlaps(const Collider& other) const;
  // Corners in world space (a circle as 8 corners).
  std::vector<glm::vec2> WorldPolygon() const;
};

// Keys that text fields act on.
enum class Key { Backspace, Enter };

// What typed text goes to while it holds the focus (a text field).
class TextTarget {
 public:
  virtual void TypeText(const std::string& utf8) = 0;
  virtual void EditText(const std::string& composing) = 0;  // not yet committed by an input method
  virtual void PressKey(Key key) = 0;
  virtual void FocusLost() = 0;

 protected:
  ~TextTarget() = default;
};

// A component that limits where the touch items of its object and everything below it can be touched
// (clipped views, switched-off groups).
class TouchFilter {
 public:
  virtual bool Touchable() const { return true; }
  virtual bool ContainsTouch(glm::vec2 /*screen*/) const { return true; }

 protected:
  ~TouchFilter() = default;
};

// Something a finger can act on. Derived controls override the hooks; scenes bind `onClick`.
class TouchItem : public Component {
 public:
  static constexpr const char* kTypeName = "TouchItem";
  static void Describe(Schema<TouchItem>& s);
  bool draggable = false;
  Signal onClick;
  Signal onDown;
  Signal onUp;
  Event<const Finger&> pressed, dragged, released, clicked;

  virtual void OnPress(const Finger& finger);
  virtual void OnDrag(const Finger& finger);
  virtual void OnRelease(const Finger& finger, bool inside);
  bool IsPressed() const { return pressedBy_ >= 0; }
  bool Contains(glm::vec2 screen) const;

 private:
  friend class Input;
  int pressedBy_ = -1;
};

class Input {
 public:
  explicit Input(Engine& engine) : engine_(engine) {}

  void Down(int id, glm::vec2 screen);
  void Move(int id, glm::vec2 screen);
  void Up(int id, glm::vec2 screen);
  void Back();  // the back key (Escape)
  // Keyboard text from the window: committed text, text being composed, and the keys fields act on.
  void Text(std::string utf8);
  void Editing(std::string utf8);
  void KeyDown(Key key);
  void Dispatch();
  void Clear();  // scene changes forget fingers and pressed items

  static constexpr float kDeadZone = 12;  // window pixels a tap may wobble

  Event<const Finger&> touchDown, touchMove, touchUp;
  Event<const Swipe&> swipeEnd;
  Event<> backKey;
  int FingerCount() const { return int(fingers_.size()); }
  const std::map<int, Finger>& Fingers() const { return fingers_; }

  // Modal handlers stack: while any is pushed, events go to the top one alone (dialogs, a fading loader); it
  // answers true when it consumed them. Each owner pops its own handler by the key it got.
  using ModalHandler = std::function<bool(int kind, int id, glm::vec2 screen)>;
  uint64_t PushModal(ModalHandler handler);
  void PopModal(uint64_t key);
  bool Blocked() const { return !modals_.empty(); }

  // The text field that typed text goes to. It loses the focus before the next press elsewhere runs.
  void Focus(Component* target);  // a TextTarget; nullptr: none
  void Blur();
  Component* Focused() const { return focus_.Get(); }
  bool TypeNow(const std::string& utf8);  // at once (the headless player); false with no focus
  // Ends a finger's press: its item hears a release outside, and the finger presses nothing more.
  void Cancel(int fingerId);
  // False when a touch filter on the object or a parent turns touches away (at the point, when given).
  static bool Reachable(const Object& object, const glm::vec2* screen);

  // All colliders under a window point, nearest drawn first.
  std::vector<Collider*> RaycastAll(glm::vec2 screen) const;
  std::vector<Collider*> OverlapPoint(glm::vec2 world, int layer) const;
  // The topmost enabled touch item under a window point.
  TouchItem* ItemAt(glm::vec2 screen) const;
  // Touch items a finger can act on now.
  std::vector<TouchItem*> Touchables() const;

 private:
  struct Queued {
    int kind;  // 0 down, 1 move, 2 up, 3 back, 4 text, 5 editing, 6 key (id: the Key)
    int id;
    glm::vec2 screen;
    std::string text;
  };
  Engine& engine_;
  std::vector<Queued> queue_;
  std::map<int, Finger> fingers_;
  std::map<int, Ref<TouchItem>> pressed_;
  std::vector<std::pair<uint64_t, ModalHandler>> modals_;
  uint64_t nextModal_ = 0;
  Ref<Component> focus_;
};

}  // namespace wg
