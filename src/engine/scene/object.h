#pragma once
// The object tree. Every sprite, text, button and game piece is an Object with components; one tree serves
// world and UI. Objects are owned by their parent (or the scene); everything else holds weak Refs that test
// false once the target is gone. Destruction is queued to the frame's end and takes the subtree.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/scene/event.h"

namespace wg {

class Engine;
class Scene;
class Object;
class Component;

using Id = uint64_t;

// Looks up live objects and components by id; ids are never reused.
namespace live {
void Add(Id id, void* thing);
void Remove(Id id);
void* Find(Id id);
Id NextId();
// Counts changes of the tree's shape (objects and components made, removed, switched, moved); caches of what
// is drawn or updated are rebuilt when it moves.
uint64_t& Shape();
inline void Reshaped() {
  ++Shape();
}
}  // namespace live

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : id_(target ? target->GetId() : 0) {}  // NOLINT: a Ref is made from a pointer freely
  T* Get() const { return id_ ? static_cast<T*>(live::Find(id_)) : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  Id GetId() const { return id_; }
  bool operator==(const Ref& other) const { return id_ == other.id_; }

 private:
  Id id_ = 0;
};

struct Transform {
  glm::vec2 position{0, 0};  // local
  float z = 0;               // depth, only for ray order
  float rotation = 0;        // degrees, anticlockwise in world space
  glm::vec2 scale{1, 1};
};

// 2D affine pose: world = origin + x axis * local.x + y axis * local.y
struct Pose {
  glm::vec2 origin{0, 0};
  glm::vec2 xAxis{1, 0};
  glm::vec2 yAxis{0, 1};
  glm::vec2 Apply(glm::vec2 p) const { return origin + xAxis * p.x + yAxis * p.y; }
  glm::vec2 ApplyVector(glm::vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Pose Then(const Pose& child) const;
  Pose Inverse() const;    // identity-safe: a zero scale inverts to zero, never NaN
  float Rotation() const;  // degrees
  glm::vec2 Scale() const;
};

class Component : public Lifetime {
 public:
  Component();
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Id GetId() const { return id_; }
  Object& GetObject() const { return *object_; }
  Engine& GetEngine() const;
  Scene& GetScene() const;
  const std::string& TypeName() const { return typeName_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool ActiveAndEnabled() const;

  // Life cycle, in the order the engine calls them. Awake once when the object is first active (or at once
  // for a copy), Start once before the first Update, OnEnable/OnDisable with every switch of object or
  // component.
  virtual void Awake() {}
  virtual void Start() {}
  // The base runs only for components that do not override it; they are then left out of later steps.
  virtual void Update(float /*dt*/) { needsUpdate_ = false; }
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Copies the state of another component of the same type that its schema's fields do not hold: an object
  // copy has copied the fields already (CopyFields).
  virtual void CopyFrom(const Component& /*other*/) {}

  template <class T>
  T* GetComponent() const;

 private:
  friend class Object;
  friend class Scene;
  friend class Engine;
  Id id_;
  Object* object_ = nullptr;
  std::string typeName_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledNotified_ = false;  // OnEnable has been sent and not undone
  bool needsUpdate_ = true;
};

class Object : public Lifetime {
 public:
  explicit Object(std::string name = "Object");
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Id GetId() const { return id_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene* GetScene() const { return scene_; }
  std::string Path() const;

  // Activity: an object is active in the tree when it and all its parents are active.
  bool ActiveSelf() const { return active_; }
  bool Active() const;
  void SetActive(bool active);

  // Tree
  Object* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  size_t ChildCount() const { return children_.size(); }
  Object* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  // Finds a child by name, or a path "a/b"; sees inactive children too, oldest first.
  Object* Find(std::string_view path) const;
  Object* FindDeep(std::string_view name) const;  // depth first, self excluded
  // Moves under a new parent (nullptr: the scene root), keeping the world pose.
  void SetParent(Object* parent, bool keepWorldPose = true);
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  Object& AddChild(std::unique_ptr<Object> child);
  Object& CreateChild(std::string name);

  // Components
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component), T::kTypeName);
    return ref;
  }
  Component& Attach(std::unique_ptr<Component> component, std::string_view typeName);
  template <class T>
  T* Get() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    return found;
  }
  template <class T>
  T* GetInChildren(bool includeInactive = false) const;
  Component* GetByTypeName(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  void RemoveComponent(Component* component);  // at the frame's end

  // Transform
  Transform& Local() {
    Touch();
    return transform_;
  }
  const Transform& Local() const { return transform_; }
  glm::vec2 Position() const { return WorldPose().origin; }  // world
  void SetPosition(glm::vec2 world);
  glm::vec2 LocalPosition() const { return transform_.position; }
  void SetLocalPosition(glm::vec2 p) {
    Touch();
    transform_.position = p;
  }
  glm::vec2 LocalScale() const { return transform_.scale; }
  void SetLocalScale(glm::vec2 s) {
    Touch();
    transform_.scale = s;
  }
  void SetLocalScale(float s) { SetLocalScale({s, s}); }
  float Rotation() const { return transform_.rotation; }
  void SetRotation(float degrees) {
    Touch();
    transform_.rotation = degrees;
  }
  Pose LocalPose() const;
  Pose WorldPose() const;

  // Drawing layer (world 0, UI 1, ...); order lives on each renderer.
  int Layer() const { return layer_; }
  void SetLayer(int layer, bool recursive = true);

  // Kept across scene loads (only objects at the root).
  void KeepAcrossScenes();
  bool KeptAcrossScenes() const { return kept_; }

  void Destroy(float delay = 0);  // queued to the frame's end, or after a delay
  bool Destroying() const { return destroying_; }

  // Authored data that travels with the object (tags, free values).
  std::string tag;

 private:
  friend class Scene;
  friend class SceneBuilder;
  friend class Engine;
  friend class Component;
  void Touch();
  void SetSceneRecursive(Scene* scene);
  void PropagateActive(bool nowActive);
  Id id_;
  std::string name_;
  Scene* scene_ = nullptr;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform transform_;
  int layer_ = 0;
  bool active_ = true;
  bool kept_ = false;
  bool destroying_ = false;
};

template <class T>
T* Component::GetComponent() const {
  return object_->Get<T>();
}

template <class T>
T* Object::GetInChildren(bool includeInactive) const {
  if (!includeInactive && !Active()) return nullptr;
  if (T* t = Get<T>()) return t;
  for (const auto& child : children_)
    if (T* t = child->GetInChildren<T>(includeInactive)) return t;
  return nullptr;
}

}  // namespace wg
