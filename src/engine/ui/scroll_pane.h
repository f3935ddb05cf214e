#pragma once
// Scrolled views in the UI layer (design pixels, y down). A ScrollPane clips its child "Content" to a box
// about its origin and lets a finger drag it along one axis, optionally coasting on after the finger lifts.
// A drag that starts on a button inside cancels that button's press. A List makes its items from a template,
// and only those in view exist, recycled as they scroll out; a LoopingList follows its last item with the
// first.
#include <glm/vec2.hpp>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/time/tween.h"

namespace wg {

class ScrollPane : public TouchItem {
 public:
  static constexpr const char* kTypeName = "ScrollPane";
  static void Describe(Schema<ScrollPane>& s);
  template <class T>
  static void DescribePane(Schema<T>& s) {
    s.Field("size", &T::size);
    s.Field("vertical", &T::vertical);
    s.Field("inertia", &T::inertia);
    s.Field("contentLength", &T::contentLength);
  }
  glm::vec2 size{600, 400};  // the view, design pixels about the object's origin
  bool vertical = true;
  bool inertia = true;
  float contentLength = 0;  // along the axis, design pixels
  Event<float> scrolled;
  Event<float> scrollEnded;  // a drag, a throw or a ScrollTo has come to rest, with the position

  float Scroll() const { return scroll_; }
  void SetScroll(float position);  // clamped to the content, unless looping
  void ScrollTo(float position, float duration = 0.3f);
  float ViewLength() const { return vertical ? size.y : size.x; }
  float MaxScroll() const;
  Object& Content();
  bool Dragging() const { return dragging_; }

  void Awake() override;
  void Update(float dt) override;
  void OnDisable() override;

 protected:
  virtual bool Looping() const { return false; }
  virtual void Scrolled() {}
  virtual void Settled() {}  // a drag or a throw has ended

 private:
  void Down(const Finger& finger);
  void Move(const Finger& finger);
  void Up(const Finger& finger);
  void Place();
  float Along(glm::vec2 v) const { return vertical ? v.y : v.x; }
  float scroll_ = 0;
  int finger_ = -1;
  bool dragging_ = false, coasting_ = false;
  float pressScroll_ = 0, velocity_ = 0;
  double lastMove_ = 0;
  TweenHandle tween_ = 0;
  Ref<Object> content_;
};

class List : public ScrollPane {
 public:
  static constexpr const char* kTypeName = "List";
  static void Describe(Schema<List>& s);
  template <class T>
  static void DescribeList(Schema<T>& s) {
    DescribePane(s);
    s.Field("itemTemplate", &T::itemTemplate);
    s.Field("itemLength", &T::itemLength);
    s.Field("count", &T::count);
    s.Field("snap", &T::snap);
    s.Handler("NextPage", &T::NextPage);
    s.Handler("PreviousPage", &T::PreviousPage);
  }
  std::string itemTemplate;
  float itemLength = 100;  // one item and its gap, along the axis
  int count = 0;
  bool snap = false;  // comes to rest on a whole item once a drag or a throw ends
  // Fills an item made from the template for an index; called again whenever the item is reused.
  std::function<void(int index, Object& item)> itemRenderer;

  void SetCount(int items);
  void Refresh();  // fills every item in view again
  void ScrollToIndex(int index, float duration = 0.3f);
  int ItemsPerPage() const;
  int PageCount() const;
  int CurrentPage() const;
  void ScrollToPage(int page, float duration = 0.3f);
  void NextPage() { ScrollToPage(CurrentPage() + 1); }
  void PreviousPage() { ScrollToPage(CurrentPage() - 1); }
  // Items that exist (in view or waiting to be reused), and the one showing an index now, if any.
  size_t MadeItems() const { return made_; }
  size_t ItemsInView() const { return live_.size(); }
  Object* ItemFor(int index) const;

  void Start() override;

 protected:
  void Scrolled() override { Layout(false); }
  void Settled() override;

 private:
  void Layout(bool refill);
  int IndexOf(int slot) const;
  std::map<int, Ref<Object>> live_;  // by slot: slot * itemLength is the item's place in the content
  std::vector<Ref<Object>> pool_;
  size_t made_ = 0;
};

class LoopingList : public List {
 public:
  static constexpr const char* kTypeName = "LoopingList";
  static void Describe(Schema<LoopingList>& s);

 protected:
  bool Looping() const override { return count > 0; }
};

}  // namespace wg
