/*
 * Keeps the tree of objects and components, and the id table through which a Ref reaches them.
 * Constructors enter an id and destructors take it out, so a Ref to a gone target finds nothing.
 * Changes of the tree's shape advance the counter behind live::Shape, while Touch only marks the
 * engine's drawing as dirty. Switching or reparenting an object compares its activity in the tree
 * before and after, and tells the engine only when that flips in a loaded scene. World poses are
 * worked out up the parent chain on demand.
 */
#include "engine/scene/object.h"

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/engine.h"

namespace wg {

namespace live {
namespace {
std::unordered_map<Id, void*>& Table() {
  // Local to the function, so the table exists before the first object is entered, even one made
  // during static start-up.
  static std::unordered_map<Id, void*> table;
  return table;
}
}  // namespace
void Add(Id id, void* thing) {
  Table()[id] = thing;
  Reshaped();
}
void Remove(Id id) {
  Table().erase(id);
  Reshaped();
}
uint64_t& Shape() {
  static uint64_t shape = 0;
  return shape;
}
void* Find(Id id) {
  auto it = Table().find(id);
  return it == Table().end() ? nullptr : it->second;
}
Id NextId() {
  static Id next = 0;
  // Counting starts at 1, which leaves 0 free to mean "no target" in a Ref.
  return ++next;
}
}  // namespace live

void ReportHandlerException(const std::string& where, const std::exception& e) {
  log::Error("exception in " + where + ": " + e.what());
}

// ---- Pose

Pose Pose::Then(const Pose& child) const {
  // The result takes a point from the child's space straight to the space this pose maps into.
  // With this at origin (10, 0) and scale 2, a child origin of (3, 0) lands on (16, 0).
  return Pose{Apply(child.origin), ApplyVector(child.xAxis), ApplyVector(child.yAxis)};
}

Pose Pose::Inverse() const {
  float det = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  // A flattened pose has no inverse, and dividing by its determinant would spread infinities or
  // NaN into transforms. The zero pose sends every point to (0, 0) instead.
  if (std::abs(det) < 1e-12f) return Pose{{0, 0}, {0, 0}, {0, 0}};
  glm::vec2 ix{yAxis.y / det, -xAxis.y / det};
  glm::vec2 iy{-yAxis.x / det, xAxis.x / det};
  Pose inv{{0, 0}, ix, iy};
  // Uses the axes just inverted. For origin (10, 0) and scale 2 they are halved and the origin
  // becomes (-5, 0), so the world point (16, 0) goes back to (3, 0).
  inv.origin = -inv.ApplyVector(origin);
  return inv;
}

float Pose::Rotation() const {
  return glm::degrees(std::atan2(xAxis.y, xAxis.x));
}

glm::vec2 Pose::Scale() const {
  float sx = glm::length(xAxis);
  float det = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
  float sy = glm::length(yAxis);
  // Lengths lose the sign, so a mirrored pose is always reported as a negative y. A scale of (-1,
  // 1) reads back as (1, -1) with a rotation of 180 degrees, which is the same pose.
  return {sx, det < 0 ? -sy : sy};
}

// ---- Component

Component::Component() : id_(live::NextId()) {
  live::Add(id_, this);
}
Component::~Component() {
  live::Remove(id_);
}

Engine& Component::GetEngine() const {
  return object_->GetScene()->GetEngine();
}
Scene& Component::GetScene() const {
  return *object_->GetScene();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  live::Reshaped();
  enabled_ = enabled;
  // While an object is being built it has no scene yet, so the flag is merely stored and the
  // engine hears of the component later, through Activated.
  if (object_ && object_->GetScene() && object_->GetScene()->Loaded())
    object_->GetScene()->GetEngine().ComponentSwitched(*this);
}

bool Component::ActiveAndEnabled() const {
  return enabled_ && object_ && object_->Active();
}

// ---- Object

Object::Object(std::string name) : id_(live::NextId()), name_(std::move(name)) {
  live::Add(id_, this);
}

Object::~Object() {
  // Children and components go first, deepest first.
  children_.clear();
  components_.clear();
  // The id is taken out last, so destructors in the subtree can still find this object through a
  // Ref.
  live::Remove(id_);
}

std::string Object::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

bool Object::Active() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (active_ == active) return;
  live::Reshaped();
  // Activity also depends on the parents. Switching an object under an inactive parent changes its
  // own flag, but both readings are false and the engine is not told.
  bool wasActive = Active();
  active_ = active;
  bool nowActive = Active();
  Touch();
  if (wasActive != nowActive && scene_ && scene_->Loaded()) {
    if (nowActive)
      scene_->GetEngine().Activated(*this);
    else
      scene_->GetEngine().Deactivated(*this);
  }
}

// Matches one path step per level and backtracks: for "a/b" with two children named "a", the
// second is tried when the first has no "b".
Object* Object::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name_ != head || child->destroying_) continue;
    if (slash == std::string_view::npos) return child.get();
    if (Object* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Object* Object::FindDeep(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name && !child->destroying_) return child.get();
    if (Object* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

void Object::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

Object& Object::AddChild(std::unique_ptr<Object> child) {
  live::Reshaped();
  Object& ref = *child;
  child->parent_ = this;
  child->SetSceneRecursive(scene_);
  // Layer 0 counts as unset here and takes the parent's layer. Only the child itself is changed,
  // not what hangs below it.
  if (child->layer_ == 0) child->layer_ = layer_;
  children_.push_back(std::move(child));
  Touch();
  return ref;
}

Object& Object::CreateChild(std::string name) {
  return AddChild(std::make_unique<Object>(std::move(name)));
}

size_t Object::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

void Object::SetSiblingIndex(size_t index) {
  live::Reshaped();
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  size_t from = SiblingIndex();
  auto self = std::move(list[from]);
  list.erase(list.begin() + long(from));
  // The index counts the list without this object: moving a to 2 in [a, b, c] gives [b, c, a]. A
  // larger index puts it at the end.
  index = std::min(index, list.size());
  list.insert(list.begin() + long(index), std::move(self));
  Touch();
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  live::Reshaped();
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) return;  // never under its own subtree
  // Pose and activity must be read before the relinking below, since both are worked out through
  // the old parent.
  Pose world = WorldPose();
  bool wasActive = Active();
  // The owning pointer sits in one of three lists: the parent's children, the engine's kept
  // objects or the scene's roots.
  auto& from = parent_ ? parent_->children_ : (kept_ ? scene_->GetEngine().kept_ : scene_->roots_);
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
  if (it == from.end()) return;
  std::unique_ptr<Object> self = std::move(*it);
  from.erase(it);
  parent_ = parent;
  if (parent)
    parent->children_.push_back(std::move(self));
  else
    scene_->roots_.push_back(std::move(self));
  if (keepWorldPose) {
    Pose parentWorld = parent ? parent->WorldPose() : Pose{};
    // Solves parent * local = world for the new parent, so the object stays where it was on
    // screen.
    Pose local = parentWorld.Inverse().Then(world);
    transform_.position = local.origin;
    glm::vec2 s = local.Scale();
    // A zero scale on the parent leaves the child's own scale as it was.
    if (std::isfinite(s.x) && std::isfinite(s.y) &&
        (parent == nullptr || parentWorld.Scale() != glm::vec2(0))) {
      transform_.scale = s;
      transform_.rotation = local.Rotation();
    }
  }
  Touch();
  bool nowActive = Active();
  if (scene_ && scene_->Loaded() && wasActive != nowActive) {
    if (nowActive)
      scene_->GetEngine().Activated(*this);
    else
      scene_->GetEngine().Deactivated(*this);
  }
}

Component& Object::Attach(std::unique_ptr<Component> component, std::string_view typeName) {
  live::Reshaped();
  Component& ref = *component;
  component->object_ = this;
  component->typeName_ = std::string(typeName);
  components_.push_back(std::move(component));
  // The engine is told for each component attached to a live, active object, not once per object.
  // The owner and type name are set before this, as a waking component may ask for them.
  if (scene_ && scene_->Loaded() && Active()) scene_->GetEngine().Activated(*this);
  return ref;
}

Component* Object::GetByTypeName(std::string_view typeName) const {
  for (const auto& c : components_)
    if (c->typeName_ == typeName) return c.get();
  return nullptr;
}

void Object::RemoveComponent(Component* component) {
  if (scene_) scene_->GetEngine().QueueRemove(*component);
}

void Object::SetPosition(glm::vec2 world) {
  Pose parentWorld = parent_ ? parent_->WorldPose() : Pose{};
  if (parent_ && std::abs(parentWorld.xAxis.x * parentWorld.yAxis.y -
                          parentWorld.yAxis.x * parentWorld.xAxis.y) < 1e-12f)
    return;  // under a zero scale every world point is the parent's origin
  SetLocalPosition(parentWorld.Inverse().Apply(world));
}

Pose Object::LocalPose() const {
  float r = glm::radians(transform_.rotation);
  float c = std::cos(r), s = std::sin(r);
  // Scale applies first, then rotation, then position. With rotation 90 and scale (2, 1) the x
  // axis becomes (0, 2) and the y axis (-1, 0).
  return Pose{transform_.position, glm::vec2{c, s} * transform_.scale.x,
              glm::vec2{-s, c} * transform_.scale.y};
}

Pose Object::WorldPose() const {
  // Nothing is cached: each call climbs to the root, so the cost grows with depth.
  return parent_ ? parent_->WorldPose().Then(LocalPose()) : LocalPose();
}

void Object::SetLayer(int layer, bool recursive) {
  live::Reshaped();
  layer_ = layer;
  if (recursive)
    for (auto& child : children_) child->SetLayer(layer, true);
  Touch();
}

void Object::KeepAcrossScenes() {
  live::Reshaped();
  if (kept_ || parent_ || !scene_) return;
  auto& roots = scene_->roots_;
  auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == this; });
  if (it == roots.end()) return;
  kept_ = true;
  // Ownership moves to the engine before the emptied slot is erased. The kept_ flag tells
  // SetParent which list to search afterwards.
  scene_->GetEngine().kept_.push_back(std::move(*it));
  roots.erase(it);
}

void Object::Destroy(float delay) {
  if (scene_) scene_->GetEngine().QueueDestroy(*this, delay);
}

void Object::Touch() {
  if (scene_) scene_->GetEngine().drawDirty_ = true;
}

}  // namespace wg
