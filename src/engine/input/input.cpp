/*
 * Queues finger, key and text events as they arrive and handles them later, in order, in Dispatch.
 * Each event is first offered to the newest modal handler, then goes to the focused text field, or
 * to the listeners and the touch item under the finger. The maps of fingers and pressed items,
 * keyed by finger id, tie a press to its later moves and release, and the item's own pressedBy_
 * has to change along with them. Hit tests turn a window point into world space through the view
 * of the object's layer, then try the collider's polygon or, without a collider, the bounds of the
 * picture. Where hits overlap, the draw rank decides, so RankDrawn runs before DrawRank is read.
 */
#include "engine/input/input.h"

#include <box2d/box2d.h>
#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/render/sprite.h"

namespace wg {

void Collider::Describe(Schema<Collider>& s) {
  s.Field("shape", &Collider::shape);
  s.Field("size", &Collider::size);
  s.Field("offset", &Collider::offset);
  s.Field("radius", &Collider::radius);
  s.Field("points", &Collider::points);
}

// Builds the corners in local space by shape, then moves them through the object's world pose, so
// that touches and overlap tests share one outline. An unknown shape name, or a polygon with fewer
// than three corners, is treated as a box.
std::vector<glm::vec2> Collider::WorldPolygon() const {
  std::vector<glm::vec2> local;
  if (shape == "circle") {
    // Corners lie on the circle 45 degrees apart. With radius 0.5 and no offset the first two are
    // (0.5, 0) and about (0.354, 0.354).
    for (int i = 0; i < 8; ++i) {
      float a = float(i) * 3.14159265f / 4;
      local.push_back(offset + glm::vec2{std::cos(a), std::sin(a)} * radius);
    }
  } else if (shape == "polygon" && points.size() >= 6) {
    // Stops at 8 corners, the most a Box2D polygon takes by default; an unpaired last number is
    // ignored.
    for (size_t i = 0; i + 1 < points.size() && local.size() < 8; i += 2)
      local.push_back({points[i], points[i + 1]});
  } else {
    glm::vec2 min{-0.5f, -0.5f}, max{0.5f, 0.5f};
    // Both sides must be positive for the given size to count; otherwise the first drawable that
    // reports bounds sets the box, and the unit box is the starting value.
    if (size.x > 0 && size.y > 0) {
      min = offset - size / 2.0f, max = offset + size / 2.0f;
    } else {
      Engine& engine = GetEngine();
      float ppu = engine.PixelsPerUnit(GetObject().Layer());
      for (const auto& c : GetObject().Components())
        if (auto* d = dynamic_cast<Drawable*>(c.get()); d && d->LocalBounds(min, max, ppu)) break;
      // On a UI layer the bounds are mirrored in y. The swap keeps min below max: 2 to 10 becomes
      // -10 to -2.
      if (engine.IsUiLayer(GetObject().Layer())) std::swap(min.y, max.y), min.y = -min.y, max.y = -max.y;
    }
    local = {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}};
  }
  Pose pose = GetObject().WorldPose();
  for (glm::vec2& p : local) p = pose.Apply(p);
  return local;
}

namespace {
// A convex polygon that Box2D accepts, or false for a degenerate one (zero scale: a point or a line).
bool ToShape(const std::vector<glm::vec2>& corners, b2PolygonShape& shape) {
  if (corners.size() < 3) return false;
  std::vector<b2Vec2> v;
  v.reserve(corners.size());
  for (glm::vec2 p : corners) v.push_back({p.x, p.y});
  float area = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    glm::vec2 a = corners[i], b = corners[(i + 1) % corners.size()];
    area += a.x * b.y - b.x * a.y;
  }
  // The sum is twice the signed area, so its sign depends on the winding; the absolute value lets
  // mirrored objects through. Box2D cannot build a polygon from corners on one line, so those stop
  // here.
  if (std::abs(area) < 1e-8f) return false;
  shape.Set(v.data(), int(v.size()));
  return true;
}

// Counts the edges crossed by a ray from the point towards larger x; an odd count means inside.
// For the unit square and (0.5, 0.5), only the edge at x = 1 lies to the right, so the flag flips
// once. An empty polygon skips the loop and gives false.
bool InPolygon(const std::vector<glm::vec2>& poly, glm::vec2 p) {
  // Even-odd test; works for any winding and for the edges of a zero-width shape too.
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    // The ends must lie on different sides of p.y, which also rules out a division by zero on
    // level edges.
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < (poly[j].x - poly[i].x) * (p.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      inside = !inside;
  }
  return inside;
}
}  // namespace

bool Collider::ContainsWorld(glm::vec2 world) const {
  return InPolygon(WorldPolygon(), world);
}

// The corners are already in world space, so both shapes are compared under identity transforms. A
// collider scaled to nothing overlaps nothing.
bool Collider::Overlaps(const Collider& other) const {
  b2PolygonShape a, b;
  if (!ToShape(WorldPolygon(), a) || !ToShape(other.WorldPolygon(), b)) return false;
  b2Transform identity;
  identity.SetIdentity();
  return b2TestOverlap(&a, 0, &b, 0, identity, identity);
}

void TouchItem::Describe(Schema<TouchItem>& s) {
  s.Field("draggable", &TouchItem::draggable);
  s.Field("onClick", &TouchItem::onClick);
  s.Field("onDown", &TouchItem::onDown);
  s.Field("onUp", &TouchItem::onUp);
}

void TouchItem::OnPress(const Finger& finger) {
  pressed.Raise(finger);
  onDown.Raise();
}
void TouchItem::OnDrag(const Finger& finger) {
  dragged.Raise(finger);
}
// The release is announced before the click, and a click needs the finger to lift inside the item.
// Cancel passes false to end a press without one.
void TouchItem::OnRelease(const Finger& finger, bool inside) {
  released.Raise(finger);
  onUp.Raise();
  if (inside) {
    clicked.Raise(finger);
    onClick.Raise();
  }
}

// The point is tested against the collider if there is one, otherwise against the first drawable
// that reports bounds, edges included.
bool TouchItem::Contains(glm::vec2 screen) const {
  Engine& engine = GetEngine();
  glm::vec2 world = engine.ViewFor(GetObject().Layer()).ToWorld(screen);
  // A switched-off collider makes the item untouchable; only an item without one is hit by its picture.
  if (auto* collider = GetObject().Get<Collider>())
    return collider->Enabled() && collider->ContainsWorld(world);
  float ppu = engine.PixelsPerUnit(GetObject().Layer());
  glm::vec2 min, max;
  for (const auto& c : GetObject().Components())
    if (auto* d = dynamic_cast<Drawable*>(c.get()); d && d->LocalBounds(min, max, ppu)) {
      if (engine.IsUiLayer(GetObject().Layer())) std::swap(min.y, max.y), min.y = -min.y, max.y = -max.y;
      // Taking the point back into local space lets a rotated or scaled item be tested against an
      // upright box.
      glm::vec2 local = GetObject().WorldPose().Inverse().Apply(world);
      return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
    }
  return false;
}

void Input::Down(int id, glm::vec2 s) {
  queue_.push_back({0, id, s});
}
void Input::Move(int id, glm::vec2 s) {
  queue_.push_back({1, id, s});
}
void Input::Up(int id, glm::vec2 s) {
  queue_.push_back({2, id, s});
}
void Input::Back() {
  queue_.push_back({3, 0, {0, 0}});
}

// Keys count up from 1, so 0 is never handed out.
uint64_t Input::PushModal(ModalHandler handler) {
  modals_.emplace_back(++nextModal_, std::move(handler));
  return nextModal_;
}

// Removes the handler wherever it sits in the stack, so owners may pop in any order; an unknown
// key changes nothing.
void Input::PopModal(uint64_t key) {
  std::erase_if(modals_, [key](const auto& m) { return m.first == key; });
}

void Input::Text(std::string utf8) {
  queue_.push_back({4, 0, {0, 0}, std::move(utf8)});
}
void Input::Editing(std::string utf8) {
  queue_.push_back({5, 0, {0, 0}, std::move(utf8)});
}
// The key travels in the id field, and Dispatch casts it back.
void Input::KeyDown(Key key) {
  queue_.push_back({6, int(key), {0, 0}, {}});
}

// Forgets without telling anyone: no release and no FocusLost is sent. Queued events and modal
// handlers stay.
void Input::Clear() {
  fingers_.clear();
  pressed_.clear();
  focus_ = {};
}

// Focusing the same target again does nothing, so it hears no FocusLost. A component that is no
// TextTarget takes the focus from the old one and leaves it empty.
void Input::Focus(Component* target) {
  if (target == focus_.Get()) return;
  Blur();
  if (dynamic_cast<TextTarget*>(target)) focus_ = Ref<Component>(target);
}

void Input::Blur() {
  Component* was = focus_.Get();
  // Cleared before FocusLost runs, so a nested Blur finds nothing to do.
  focus_ = {};
  if (auto* target = dynamic_cast<TextTarget*>(was)) try {
      target->FocusLost();
    } catch (const std::exception& e) {
      ReportHandlerException("text field", e);
    }
}

// Goes past the queue and the modal handlers, and an exception from the field reaches the caller,
// whereas Dispatch reports it.
bool Input::TypeNow(const std::string& utf8) {
  auto* target = dynamic_cast<TextTarget*>(focus_.Get());
  if (!target) return false;
  target->TypeText(utf8);
  return true;
}

void Input::Cancel(int fingerId) {
  auto it = pressed_.find(fingerId);
  if (it == pressed_.end()) return;
  TouchItem* item = it->second.Get();
  // Erased before OnRelease, so the later lift finds no item to release a second time. The finger
  // itself stays tracked, and listeners still get its moves and its up.
  pressed_.erase(it);
  auto finger = fingers_.find(fingerId);
  if (!item || finger == fingers_.end()) return;
  item->pressedBy_ = -1;
  if (item->ActiveAndEnabled()) item->OnRelease(finger->second, false);
}

bool Input::Reachable(const Object& object, const glm::vec2* screen) {
  // One enabled filter anywhere up the parent chain is enough to refuse; without a point only
  // Touchable is asked.
  for (const Object* o = &object; o; o = o->Parent())
    for (const auto& c : o->Components())
      if (auto* filter = dynamic_cast<const TouchFilter*>(c.get()); filter && c->Enabled()) {
        if (!filter->Touchable()) return false;
        if (screen && !filter->ContainsTouch(*screen)) return false;
      }
  return true;
}

std::vector<TouchItem*> Input::Touchables() const {
  std::vector<TouchItem*> items;
  if (Scene* scene = engine_.Current())
    scene->ForEach([&](Object& o) {
      const Collider* collider = o.Get<Collider>();
      if (collider && !collider->Enabled()) return;
      for (TouchItem* t : o.GetAll<TouchItem>())
        if (t->Enabled() && Reachable(o, nullptr)) items.push_back(t);
    });
  return items;
}

TouchItem* Input::ItemAt(glm::vec2 screen) const {
  engine_.RankDrawn();
  TouchItem* best = nullptr;
  int64_t bestRank = INT64_MIN;
  for (TouchItem* item : Touchables()) {
    // Touchables asked the filters without a point; asking again with it drops items that are
    // clipped away here.
    if (!item->Contains(screen) || !Reachable(item->GetObject(), &screen)) continue;
    int64_t rank = engine_.DrawRank(item->GetObject());
    // On equal ranks the item visited later wins.
    if (!best || rank >= bestRank) best = item, bestRank = rank;
  }
  return best;
}

// World points of different layers are not comparable, as each layer has its own view, so the
// caller names the layer. Hits come in the scene's visiting order.
std::vector<Collider*> Input::OverlapPoint(glm::vec2 world, int layer) const {
  std::vector<Collider*> hits;
  if (Scene* scene = engine_.Current())
    scene->ForEach([&](Object& o) {
      if (o.Layer() != layer) return;
      for (Collider* c : o.GetAll<Collider>())
        if (c->Enabled() && c->ContainsWorld(world)) hits.push_back(c);
    });
  return hits;
}

std::vector<Collider*> Input::RaycastAll(glm::vec2 screen) const {
  std::vector<Collider*> hits;
  if (Scene* scene = engine_.Current())
    scene->ForEach([&](Object& o) {
      glm::vec2 world = engine_.ViewFor(o.Layer()).ToWorld(screen);
      for (Collider* c : o.GetAll<Collider>())
        if (c->Enabled() && c->ContainsWorld(world)) hits.push_back(c);
    });
  engine_.RankDrawn();
  // Highest draw rank first; equal ranks keep the visiting order.
  std::stable_sort(hits.begin(), hits.end(), [&](Collider* a, Collider* b) {
    return engine_.DrawRank(a->GetObject()) > engine_.DrawRank(b->GetObject());
  });
  return hits;
}

void Input::Dispatch() {
  // The queue is taken out whole, so events that handlers add wait for the next Dispatch.
  std::vector<Queued> events = std::move(queue_);
  queue_.clear();
  for (const Queued& e : events) {
    if (!modals_.empty()) {
      // Called through a copy, because the handler may pop itself or push another while it runs.
      // If it answers false, the event goes on to the normal handling below.
      ModalHandler top = modals_.back().second;
      if (top(e.kind, e.id, e.screen)) continue;
    }
    if (e.kind == 3) {
      backKey.Raise();
      continue;
    }
    if (e.kind >= 4) {
      auto* target = dynamic_cast<TextTarget*>(focus_.Get());
      if (!target) continue;
      try {
        if (e.kind == 4) target->TypeText(e.text);
        if (e.kind == 5) target->EditText(e.text);
        if (e.kind == 6) target->PressKey(Key(e.id));
      } catch (const std::exception& ex) {
        ReportHandlerException("text field", ex);
      }
      continue;
    }
    if (e.kind == 0) {
      // A field loses the focus before a press elsewhere runs anything.
      if (Component* focused = focus_.Get()) {
        TouchItem* under = ItemAt(e.screen);
        bool onField = false;
        // A touch item on the field's object or anywhere below it counts as the field, so pressing
        // it keeps the focus.
        for (Object* o = under ? &under->GetObject() : nullptr; o && !onField; o = o->Parent())
          onField = o == &focused->GetObject();
        if (!onField) Blur();
      }
      Finger finger{e.id, e.screen, e.screen, {0, 0}, engine_.Now(), false};
      fingers_[e.id] = finger;
      touchDown.Raise(finger);
      // Looked up after the touchDown listeners, so it reflects whatever they changed in the
      // scene.
      if (TouchItem* item = ItemAt(e.screen)) {
        pressed_[e.id] = Ref<TouchItem>(item);
        item->pressedBy_ = e.id;
        item->OnPress(finger);
      }
      continue;
    }
    auto it = fingers_.find(e.id);
    // Drops moves and ups of fingers that are not down, such as a hovering mouse or a finger
    // forgotten by Clear.
    if (it == fingers_.end()) continue;
    Finger& finger = it->second;
    finger.delta = e.screen - finger.position;
    finger.position = e.screen;
    // Measured from the start of the press and never taken back. From (100, 100), a move to (108,
    // 106) is 10 pixels and still a tap; (110, 108) is about 12.8 and counts as moved.
    if (glm::length(finger.position - finger.start) > kDeadZone) finger.moved = true;
    // The pressed item is looked up after the listeners, which may have cancelled the press.
    auto pressedItem = [&]() -> TouchItem* {
      auto p = pressed_.find(e.id);
      return p == pressed_.end() ? nullptr : p->second.Get();
    };
    if (e.kind == 1) {
      touchMove.Raise(finger);
      if (TouchItem* item = pressedItem(); item && item->ActiveAndEnabled()) item->OnDrag(finger);
      continue;
    }
    // Up: the swipe's end comes first, and the lifted finger still counts.
    Finger lifted = finger;
    int count = FingerCount();
    if (lifted.moved) {
      Swipe swipe{lifted, lifted.position - lifted.start, glm::length(lifted.position - lifted.start), count};
      swipeEnd.Raise(swipe);
    }
    touchUp.Raise(lifted);
    TouchItem* item = pressedItem();
    // Both entries go before OnRelease, so its handlers see the finger as gone and a Cancel from
    // them does nothing. An item that is inactive by now loses its pressed state but hears no
    // release.
    fingers_.erase(e.id);
    pressed_.erase(e.id);
    if (item) {
      item->pressedBy_ = -1;
      if (item->ActiveAndEnabled()) item->OnRelease(lifted, item->Contains(lifted.position));
    }
  }
}

}  // namespace wg
