/*
 * Moves a content object under a clipped view by finger, by coasting or by tween, and lays out
 * recycled items on it. Down, Move and Up follow one finger, and Update carries on with its last
 * velocity. Changes of position go through SetScroll, which moves the content, lets a list lay
 * itself out through Scrolled, and then tells listeners. Lists count in slots, places along the
 * content, which IndexOf turns into item indices; in a looping list many slots share one index.
 */
#include "engine/ui/scroll_pane.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/ui/clip.h"

namespace wg {
namespace {
constexpr float kCoastDecay = 4;      // velocity falls by e each quarter second
constexpr float kCoastStop = 8;       // design pixels a second below which coasting ends
constexpr float kMaxVelocity = 6000;  // design pixels a second, so that a jerk does not fling the list away
constexpr float kSnapTime = 0.25f;    // seconds a snapping list takes to settle on its nearest item

int FloorDiv(float value, float step) {
  return int(std::floor(value / step));
}
}  // namespace

void ScrollPane::Describe(Schema<ScrollPane>& s) {
  DescribePane(s);
}

Object& ScrollPane::Content() {
  if (Object* c = content_.Get()) return *c;
  Object* found = GetObject().Find("Content");
  if (!found) {
    found = &GetScene().CreateObject("Content", &GetObject());
    found->SetLayer(GetObject().Layer());
  }
  content_ = found;
  return *found;
}

void ScrollPane::Awake() {
  Object& self = GetObject();
  if (!self.Get<Clip>()) self.Add<Clip>().size = size;
  Content();
  Input& input = GetEngine().Touch();
  input.touchDown.Add([this](const Finger& f) { Down(f); }, this);
  input.touchMove.Add([this](const Finger& f) { Move(f); }, this);
  input.touchUp.Add([this](const Finger& f) { Up(f); }, this);
  Place();
}

float ScrollPane::MaxScroll() const {
  return std::max(0.0f, contentLength - ViewLength());
}

void ScrollPane::SetScroll(float position) {
  // A looping position is left unbounded, also below 0, and IndexOf wraps the slots instead.
  if (!Looping()) position = std::clamp(position, 0.0f, MaxScroll());
  if (position == scroll_) return;
  scroll_ = position;
  Place();
  Scrolled();
  scrolled.Raise(scroll_);
}

void ScrollPane::ScrollTo(float position, float duration) {
  coasting_ = false;
  Tweens& tweens = GetEngine().Tweening();
  tweens.Kill(tween_);
  if (!Looping()) position = std::clamp(position, 0.0f, MaxScroll());
  // The callbacks hold a Ref and look the pane up each time, so they do nothing once it is gone.
  Ref<ScrollPane> self(this);
  tween_ = tweens
               .Value(GetObject(), scroll_, position, duration,
                      [self](float v) {
                        if (ScrollPane* pane = self.Get()) pane->SetScroll(v);
                      })
               .OnComplete([self] {
                 if (ScrollPane* pane = self.Get()) pane->scrollEnded.Raise(pane->scroll_);
               })
               .Handle();
}

void ScrollPane::Place() {
  // The content's origin is the view's top left corner.
  glm::vec2 origin = -size / 2.0f;
  // Scrolling on moves the content back: a vertical 600 by 400 view scrolled by 150 puts it at
  // (-300, -350).
  Content().SetLocalPosition(vertical ? origin - glm::vec2(0, scroll_) : origin - glm::vec2(scroll_, 0));
}

void ScrollPane::Down(const Finger& finger) {
  // One finger at a time: while it is held, others are ignored.
  if (!ActiveAndEnabled() || finger_ >= 0) return;
  Input& input = GetEngine().Touch();
  if (!Input::Reachable(GetObject(), &finger.position)) return;
  // Only when the finger lands on this view or something in it, not on a window above it.
  TouchItem* under = input.ItemAt(finger.position);
  bool mine = !under;
  for (Object* o = under ? &under->GetObject() : nullptr; o && !mine; o = o->Parent())
    mine = o == &GetObject();
  if (!mine) return;
  // Touching the view stops a running ScrollTo, which would otherwise go on writing the position
  // against the finger.
  GetEngine().Tweening().Kill(tween_);
  finger_ = finger.id;
  dragging_ = coasting_ = false;
  velocity_ = 0;
  pressScroll_ = scroll_;
  lastMove_ = GetEngine().Now();
}

void ScrollPane::Move(const Finger& finger) {
  if (finger.id != finger_) return;
  Engine& engine = GetEngine();
  float perUnit = engine.ViewFor(GetObject().Layer()).scale;  // window pixels a design pixel
  float along = Along(finger.position - finger.start) / perUnit;
  if (!dragging_) {
    // The dead zone is in window pixels, so the distance is scaled back for the test.
    if (std::abs(along) * perUnit <= Input::kDeadZone) return;
    dragging_ = true;
    // With scroll 200 and the finger at -12, this becomes 188, and the last line gives 188 + 12 =
    // 200 again.
    pressScroll_ = scroll_ + along;  // from here on the content follows the finger, without a jump
    engine.Touch().Cancel(finger.id);
  }
  double now = engine.Now();
  // At least one step long, so that two moves close together do not divide by almost nothing.
  float dt = float(std::max(1.0 / Scheduler::kStepsPerSecond, now - lastMove_));
  lastMove_ = now;
  float v = std::clamp(-Along(finger.delta) / perUnit / dt, -kMaxVelocity, kMaxVelocity);
  // Averaging evens out jitter: from rest, a steady 1000 gives 500, then 750, then 875.
  velocity_ = velocity_ * 0.5f + v * 0.5f;
  SetScroll(pressScroll_ - along);
}

void ScrollPane::Up(const Finger& finger) {
  if (finger.id != finger_) return;
  finger_ = -1;
  // A finger that rested before lifting does not throw the content.
  if (GetEngine().Now() - lastMove_ > 0.1) velocity_ = 0;
  bool dragged = dragging_;
  coasting_ = dragging_ && inertia && std::abs(velocity_) > kCoastStop;
  dragging_ = false;
  // A throw reports its end from Update, once it has slowed down; a drag without one ends here.
  if (dragged && !coasting_) {
    Settled();
    scrollEnded.Raise(scroll_);
  }
}

void ScrollPane::OnDisable() {
  // Down refuses new fingers while one is held, so a pane disabled in mid-drag has to forget its
  // own.
  finger_ = -1;
  dragging_ = coasting_ = false;
}

void ScrollPane::Update(float dt) {
  if (!coasting_) return;
  float before = scroll_;
  SetScroll(scroll_ + velocity_ * dt);
  velocity_ *= std::exp(-kCoastDecay * dt);
  // An unchanged position means that the clamp holds it at an end, so coasting stops there without
  // waiting for the velocity to fade.
  if (std::abs(velocity_) < kCoastStop || scroll_ == before) {
    coasting_ = false;
    Settled();
    scrollEnded.Raise(scroll_);
  }
}

// ---- lists

void List::Describe(Schema<List>& s) {
  DescribeList(s);
}

void LoopingList::Describe(Schema<LoopingList>& s) {
  DescribeList(s);
}

void List::Start() {
  SetCount(count);
}

void List::SetCount(int items) {
  count = std::max(0, items);
  contentLength = float(count) * itemLength;
  // Fewer items may leave the position past the new end. SetScroll does nothing when the position
  // stays the same, so Layout is called in any case to refill the items.
  if (!Looping()) SetScroll(std::min(Scroll(), MaxScroll()));
  Layout(true);
}

void List::Refresh() {
  Layout(true);
}

int List::IndexOf(int slot) const {
  if (!Looping()) return slot >= 0 && slot < count ? slot : -1;
  // The remainder of a negative slot is negative, hence the second step: with 5 items slot -1
  // gives 4, and slot 7 gives 2. Looping is true only with count above 0, so the divisor is never
  // 0.
  return ((slot % count) + count) % count;
}

Object* List::ItemFor(int index) const {
  for (const auto& [slot, item] : live_)
    if (IndexOf(slot) == index) return item.Get();
  return nullptr;
}

// Brings the live items in line with the slots in view: first retires those outside, then fills
// the gaps from the pool or the template. With items of 100 and a view of 400, scroll 250 shows
// slots 2 to 6, and scroll 200 slots 2 to 5. Items that stay are placed again, but filled again
// only on refill.
void List::Layout(bool refill) {
  if (itemLength <= 0) return;
  int first = FloorDiv(Scroll(), itemLength);
  // The last slot that shows at least a sliver of itself.
  int last = int(std::ceil((Scroll() + ViewLength()) / itemLength)) - 1;
  if (!Looping()) first = std::max(first, 0), last = std::min(last, count - 1);
  // Items scrolled out wait, hidden, to be reused.
  for (auto it = live_.begin(); it != live_.end();) {
    // An item destroyed elsewhere leaves an empty Ref; its slot is dropped, and nothing goes to
    // the pool.
    if (it->first < first || it->first > last || !it->second) {
      if (Object* o = it->second.Get()) o->SetActive(false), pool_.push_back(it->second);
      it = live_.erase(it);
    } else {
      ++it;
    }
  }
  Object& content = Content();
  float across = (vertical ? size.x : size.y) / 2;
  for (int slot = first; slot <= last && count > 0; ++slot) {
    bool fresh = false;
    Object* item = nullptr;
    if (auto it = live_.find(slot); it != live_.end()) {
      item = it->second.Get();
    } else {
      // Pooled items may have been destroyed while they waited, so empty entries are skipped.
      while (!pool_.empty() && !item) {
        item = pool_.back().Get();
        pool_.pop_back();
      }
      if (!item) {
        item = GetScene().Instantiate(itemTemplate, &content);
        if (!item) return;  // logged by the scene
        ++made_;
      }
      live_[slot] = Ref<Object>(item);
      fresh = true;
    }
    // The middle of the slot: slot 2 with length 100 lies at 250.
    float at = (float(slot) + 0.5f) * itemLength;
    item->SetLocalPosition(vertical ? glm::vec2(across, at) : glm::vec2(at, across));
    if (fresh || refill) {
      // An exception is reported and the loop goes on, so one bad item does not leave the rest of
      // the list blank.
      if (itemRenderer) try {
          itemRenderer(IndexOf(slot), *item);
        } catch (const std::exception& e) {
          ReportHandlerException("list item renderer", e);
        }
      if (!item->ActiveSelf()) item->SetActive(true);
    }
  }
}

void List::Settled() {
  // Rounds to the nearest item: 237 with items of 100 goes to 200.
  if (snap && itemLength > 0) ScrollToIndex(int(std::lround(Scroll() / itemLength)), kSnapTime);
}

void List::ScrollToIndex(int index, float duration) {
  ScrollTo(float(index) * itemLength, duration);
}

int List::ItemsPerPage() const {
  // The small addition lets a quotient of 2.9995 count as 3. The result is at least 1, because
  // PageCount divides by it.
  return std::max(1, int(std::floor(ViewLength() / itemLength + 0.001f)));
}

int List::PageCount() const {
  // Rounds up, so a part-filled page counts: 7 items at 3 a page make 3 pages.
  return count <= 0 ? 0 : (count + ItemsPerPage() - 1) / ItemsPerPage();
}

int List::CurrentPage() const {
  float page = float(ItemsPerPage()) * itemLength;
  int p = int(std::lround(Scroll() / page));
  if (Looping()) return ((p % PageCount()) + PageCount()) % PageCount();
  // A short last page cannot scroll to its own start. With 7 items of 100 in a view of 300 the end
  // is 400, which rounds to page 1, yet page 2 is the one reached.
  if (Scroll() >= MaxScroll() - 0.5f && count > 0) return PageCount() - 1;
  return std::clamp(p, 0, std::max(0, PageCount() - 1));
}

void List::ScrollToPage(int page, float duration) {
  int pages = PageCount();
  if (pages == 0) return;
  float length = float(ItemsPerPage()) * itemLength;
  if (!Looping()) {
    ScrollTo(float(std::clamp(page, 0, pages - 1)) * length, duration);
    return;
  }
  // Round the loop the short way: the nearest place that shows that page.
  int here = int(std::lround(Scroll() / length));
  // From page 0 to page 4 of 5 the step is 4, more than half the loop, so it becomes -1. Adding it
  // to the unwrapped page keeps the turns already made.
  int step = ((page - CurrentPage()) % pages + pages) % pages;
  if (step > pages / 2) step -= pages;
  ScrollTo(float(here + step) * length, duration);
}

}  // namespace wg
