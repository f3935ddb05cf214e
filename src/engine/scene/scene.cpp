/*
 * Builds object trees from JSON, makes further instances and copies of them, and searches them by
 * name, path or type. Building takes two passes: SceneBuilder::Build makes the objects and queues
 * their references, then Resolve fills those and binds the handlers, when targets in the new tree
 * can be found. Instantiate and Copy link the new subtree into the scene before binding and tell
 * the engine last, so components wake with everything connected. Searches go through the scene's
 * own roots first and then the objects the engine keeps across scenes.
 */
#include "engine/scene/scene.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/engine.h"

namespace wg {
using Json = nlohmann::ordered_json;

// Builds objects from their authored form: {"name", "active", "pos", "rot", "scale", "z", "layer", "tag",
// "components": [{"type": ..., fields}], "children": [...]}. Object references and handler bindings are
// resolved once the whole tree exists, looking first inside the tree being built.
class SceneBuilder {
 public:
  SceneBuilder(Scene& scene) : scene_(scene), engine_(scene.GetEngine()) {}

  // Fills refs_ and built_ as it recurses, so Resolve must follow once the subtree is linked in.
  // The spec has to be a JSON object, since value() throws on other kinds.
  std::unique_ptr<Object> Build(const Json& spec, int inheritedLayer) {
    auto object = std::make_unique<Object>(spec.value("name", "Object"));
    object->active_ = spec.value("active", true);
    object->layer_ = spec.value("layer", inheritedLayer);
    object->tag = spec.value("tag", "");
    Transform& t = object->transform_;
    if (spec.contains("pos") && spec["pos"].is_array() && spec["pos"].size() >= 2)
      t.position = {spec["pos"][0].get<float>(), spec["pos"][1].get<float>()};
    if (spec.contains("pos") && spec["pos"].size() >= 3) t.z = spec["pos"][2].get<float>();
    // An explicit "z" wins over the third number of "pos": {"pos": [1, 2, 5], "z": 7} gives 7.
    t.z = spec.value("z", t.z);
    t.rotation = spec.value("rot", 0.0f);
    if (spec.contains("scale")) {
      const Json& s = spec["scale"];
      // One number scales both axes alike.
      if (s.is_number())
        t.scale = {s.get<float>(), s.get<float>()};
      else if (s.is_array() && s.size() >= 2)
        t.scale = {s[0].get<float>(), s[1].get<float>()};
    }
    if (spec.contains("components"))
      for (const Json& c : spec["components"]) {
        std::string type = c.value("type", "");
        const TypeInfo* info = engine_.Types().Find(type);
        // An unknown type costs only that component; the object and its other parts are still
        // built.
        if (!info) {
          log::Error("unknown component " + type + " on " + object->Name());
          continue;
        }
        std::unique_ptr<Component> component = info->make();
        // The object has no scene yet, so attaching wakes nothing and the fields below are set in
        // time.
        Component& ref = object->Attach(std::move(component), type);
        std::string error;
        // After an error the component stays on the object with the fields set so far, and it is
        // still bound later.
        if (!ApplyFields(*info, ref, c, refs_, error)) log::Error(error + " on " + object->Name());
        built_.push_back(&ref);
      }
    if (spec.contains("children"))
      for (const Json& child : spec["children"]) {
        std::unique_ptr<Object> built = Build(child, object->layer_);
        built->parent_ = object.get();
        // Linked directly, not through AddChild, which would replace an authored layer 0 with the
        // parent's layer.
        object->children_.push_back(std::move(built));
      }
    // Only now is the object in the scene: a template copied into a running scene wakes once it is whole,
    // with its fields set and its children there, not component by component while it is being built.
    object->scene_ = &scene_;
    return object;
  }

  // Resolves references and bindings; `root` is the subtree just built (or null for a whole scene).
  void Resolve(Object* root) {
    for (PendingRef& ref : refs_) {
      Component* owner = ref.component.Get();
      // The component may be gone by now, and the stored address with it.
      if (!owner) continue;
      Object* target = nullptr;
      std::string path = ref.path;
      if (path.starts_with("./")) target = owner->GetObject().Find(path.substr(2));
      // The new subtree comes before the scene, so each instance of a template finds its own
      // "Panel/Title" and not that of an earlier one.
      if (!target && root) target = path == root->Name() ? root : root->Find(path);
      if (!target) target = scene_.FindPath(path);
      // The reference is then set to empty, and a test of it gives false.
      if (!target) log::Error("reference not found: " + path + " (from " + owner->GetObject().Path() + ")");
      *static_cast<Ref<Object>*>(ref.address) = Ref<Object>(target);
    }
    refs_.clear();
    for (Component* component : built_) BindOne(*component, root);
    built_.clear();
  }

  // Binds the authored handlers of one component.
  void BindOne(Component& component, Object* root) {
    const TypeInfo* info = engine_.Types().Find(component.TypeName());
    if (!info) return;
    for (const FieldInfo& field : info->fields) {
      if (field.kind != FieldKind::Signal) continue;
      auto* signal = static_cast<Signal*>(field.address(component));
      for (const std::string& binding : signal->bindings) BindBinding(component, *signal, binding, root);
    }
  }

 private:
  void BindBinding(Component& component, Signal& signal, const std::string& binding, Object* root) {
    // Cuts at the first dot, then at the first colon after it, so the argument may hold both:
    // "A.B:1.5:x" gives type A, method B and argument "1.5:x".
    size_t dot = binding.find('.');
    if (dot == std::string::npos) {
      log::Error("handler binding needs Type.Method: " + binding);
      return;
    }
    std::string type = binding.substr(0, dot);
    std::string rest = binding.substr(dot + 1);
    std::string argument;
    if (size_t colon = rest.find(':'); colon != std::string::npos)
      argument = rest.substr(colon + 1), rest.resize(colon);
    const TypeInfo* info = engine_.Types().Find(type);
    // The empty iterator only gives both branches one type; the test below never compares it when
    // info is null.
    auto method = info ? info->methods.find(rest) : decltype(info->methods.end()){};
    if (!info || method == info->methods.end()) {
      log::Error("unknown handler " + binding + " on " + component.GetObject().Path());
      return;
    }
    // The nearest first: the object itself, the tree being built, then the objects it hangs from, then the
    // scene. A component of a kind of the named type (its schema names it as a base) answers too.
    auto kindOf = [&](const Object& o) -> Component* {
      for (const auto& c : o.Components()) {
        if (c->TypeName() == type) return c.get();
        // Only bases named by the component's own schema count, not the bases of those. The
        // handler casts its target to the named type, so a schema may name as base only a class it
        // really derives from.
        const TypeInfo* t = engine_.Types().Find(c->TypeName());
        if (t && std::find(t->bases.begin(), t->bases.end(), type) != t->bases.end()) return c.get();
      }
      return nullptr;
    };
    // A std::function because the lambda has to call itself by name.
    std::function<Component*(const Object&)> inTree = [&](const Object& o) -> Component* {
      if (Component* c = kindOf(o)) return c;
      for (const auto& child : o.Children())
        if (Component* c = inTree(*child)) return c;
      return nullptr;
    };
    Component* target = kindOf(component.GetObject());
    if (!target && root) target = inTree(*root);
    for (Object* up = component.GetObject().Parent(); !target && up; up = up->Parent()) target = kindOf(*up);
    if (!target) target = scene_.FindComponentByType(type);
    if (!target) {
      log::Error("no " + type + " in the scene for " + binding);
      return;
    }
    // The handler holds a Ref, not a pointer: if the target is destroyed before the signal is
    // raised, the call is skipped.
    Ref<Component> ref(target);
    MethodCall call = method->second;
    signal.event.Add(
        [ref, call, argument]() {
          if (Component* c = ref.Get()) call(*c, argument);
        },
        &component);
  }

  static Component* FindIn(Object& object, const std::string& type) {
    if (Component* c = object.GetByTypeName(type)) return c;
    for (const auto& child : object.Children())
      if (Component* c = FindIn(*child, type)) return c;
    return nullptr;
  }

  Scene& scene_;
  Engine& engine_;
  std::vector<PendingRef> refs_;
  std::vector<Component*> built_;
};

Scene::Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}
Scene::~Scene() {
  // Emptied while the scene's other members still exist, since objects hold a pointer to the scene
  // and may use it as they go.
  roots_.clear();
}

Object& Scene::CreateObject(std::string name, Object* parent) {
  auto object = std::make_unique<Object>(std::move(name));
  // Needed for a root, which AddChild never sees; under a parent, AddChild sets the scene again
  // from the parent.
  object->scene_ = this;
  Object& ref = *object;
  if (parent) {
    parent->AddChild(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
  if (loaded_ && ref.Active()) engine_.Activated(ref);
  return ref;
}

void Scene::ForEach(const std::function<void(Object&)>& visit, bool includeInactive) const {
  std::function<void(Object&)> walk = [&](Object& o) {
    // Stopping here leaves out the whole subtree, so testing the object's own flag is enough: its
    // parents were tested on the way down.
    if (o.Destroying() || (!includeInactive && !o.ActiveSelf())) return;
    visit(o);
    // Goes by index and reads the size at every step, because visit may add children and so
    // invalidate iterators. Children appended meanwhile are visited too.
    for (size_t i = 0; i < o.Children().size(); ++i) walk(*o.Children()[i]);
  };
  for (size_t i = 0; i < roots_.size(); ++i) walk(*roots_[i]);
  for (size_t i = 0; i < engine_.Kept().size(); ++i) walk(*engine_.Kept()[i]);
}

Object* Scene::Find(std::string_view name) const {
  if (name.find('/') != std::string_view::npos) {
    Object* o = FindPath(name);
    return o && o->Active() ? o : nullptr;
  }
  Object* found = nullptr;
  // The walk cannot be stopped early, so the test of found keeps the first match from being
  // overwritten.
  ForEach([&](Object& o) {
    if (!found && o.Name() == name) found = &o;
  });
  return found;
}

// Sees inactive objects too. When several roots share the first name, each is tried until one
// holds the rest of the path.
Object* Scene::FindPath(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  auto search = [&](const std::vector<std::unique_ptr<Object>>& list) -> Object* {
    for (const auto& root : list) {
      if (root->Name() != head || root->Destroying()) continue;
      if (slash == std::string_view::npos) return root.get();
      if (Object* o = root->Find(path.substr(slash + 1))) return o;
    }
    return nullptr;
  };
  if (Object* o = search(roots_)) return o;
  return search(engine_.Kept());
}

// Matches the exact type name and looks into inactive objects as well.
Component* Scene::FindComponentByType(const std::string& typeName) const {
  Component* found = nullptr;
  ForEach(
      [&](Object& o) {
        if (!found) found = o.GetByTypeName(typeName);
      },
      true);
  return found;
}

void Scene::AddTemplate(const std::string& name, const Json& spec) {
  // Keeps its own copy. Adding a name again replaces the template, and pointers got from Template
  // for the old one go stale.
  templates_[name] = std::make_unique<Json>(spec);
}
bool Scene::HasTemplate(const std::string& name) const {
  return templates_.count(name) > 0;
}
// The scene keeps ownership; changes made through the pointer show in later instances.
Json* Scene::Template(const std::string& name) {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second.get();
}

Object* Scene::Instantiate(const std::string& templateName, Object* parent) {
  const Json* spec = Template(templateName);
  // Holds a loaded template for the whole call, as spec points into it. The scene's own templates
  // are tried first, then the assets under the same name.
  std::optional<Json> loaded;
  if (!spec) {
    loaded = engine_.Assets().LoadJson(templateName);
    if (loaded) spec = &*loaded;
  }
  if (!spec) {
    log::Error("template not found: " + templateName);
    return nullptr;
  }
  SceneBuilder builder(*this);
  std::unique_ptr<Object> built = builder.Build(*spec, parent ? parent->Layer() : 0);
  Object& ref = *built;
  if (parent) {
    built->parent_ = parent;
    parent->children_.push_back(std::move(built));
  } else {
    roots_.push_back(std::move(built));
  }
  // Runs after linking, so bindings can climb to the new parents and paths can reach the rest of
  // the scene.
  builder.Resolve(&ref);
  if (loaded_ && ref.Active()) engine_.Activated(ref);
  return &ref;
}

namespace {
// Copies authored state, recursively; returns the map from source to copy so inner references follow.
std::unique_ptr<Object> CopyTree(const Object& source, Scene& scene, Engine& engine,
                                 std::vector<std::pair<const Object*, Object*>>& map,
                                 std::vector<std::pair<const Component*, Component*>>& components) {
  // The copy has no scene until the whole tree is made, so the setters and Attach below never
  // reach the engine.
  auto copy = std::make_unique<Object>(source.Name());
  copy->SetLocalPosition(source.LocalPosition());
  copy->SetLocalScale(source.LocalScale());
  copy->SetRotation(source.Rotation());
  copy->Local().z = source.Local().z;
  copy->tag = source.tag;
  copy->SetActive(source.ActiveSelf());
  // Not recursive: each child copy brings its own layer.
  copy->SetLayer(source.Layer(), false);
  map.emplace_back(&source, copy.get());
  for (const auto& c : source.Components()) {
    const TypeInfo* info = engine.Types().Find(c->TypeName());
    // A component whose type is not registered cannot be made again and is left out of the copy.
    if (!info) continue;
    Component& made = copy->Attach(info->make(), c->TypeName());
    CopyFields(*info, *c, made);
    // Follows CopyFields, so an override can rely on the schema's value fields being in place.
    made.CopyFrom(*c);
    made.SetEnabled(c->Enabled());
    components.emplace_back(c.get(), &made);
  }
  for (const auto& child : source.Children()) {
    if (child->Destroying()) continue;
    copy->AddChild(CopyTree(*child, scene, engine, map, components));
  }
  return copy;
}
}  // namespace

Object* Scene::Copy(const Object& source, Object* parent) {
  std::vector<std::pair<const Object*, Object*>> map;
  std::vector<std::pair<const Component*, Component*>> components;
  std::unique_ptr<Object> copy = CopyTree(source, *this, engine_, map, components);
  Object& ref = *copy;
  // Covers the root case, where no AddChild passes the scene on. Nothing wakes here; Activated is
  // sent once at the end.
  copy->SetSceneRecursive(this);
  if (parent) {
    parent->AddChild(std::move(copy));
  } else {
    roots_.push_back(std::move(copy));
  }
  // Inner references point at the copies; outer ones stay.
  for (auto& [from, to] : components) {
    const TypeInfo* info = engine_.Types().Find(to->TypeName());
    for (const FieldInfo& field : info->fields) {
      if (field.kind == FieldKind::ObjectRef) {
        // The cast only serves the address function, which takes a mutable component; the source
        // is read, not written.
        auto* src = static_cast<Ref<Object>*>(field.address(const_cast<Component&>(*from)));
        auto* dst = static_cast<Ref<Object>*>(field.address(*to));
        *dst = *src;
        // A button's reference to a label inside the source moves to the copied label, while one
        // to an object outside has no entry in the map and stays. An empty reference matches
        // nothing and stays empty.
        for (auto& [s, d] : map)
          if (src->Get() == s) *dst = Ref<Object>(d);
      } else if (field.kind == FieldKind::Signal) {
        auto* src = static_cast<Signal*>(field.address(const_cast<Component&>(*from)));
        // Only the authored names are carried over; handlers added to the source's event in code
        // are not.
        static_cast<Signal*>(field.address(*to))->bindings = src->bindings;
      }
    }
  }
  // Bindings of the copy are made again, looking first inside the copy.
  SceneBuilder builder(*this);
  for (auto& [from, to] : components) builder.BindOne(*to, &ref);
  if (loaded_ && ref.Active()) engine_.Activated(ref);
  return &ref;
}

void Scene::BuildFrom(const Json& spec) {
  SceneBuilder builder(*this);
  if (spec.contains("templates"))
    for (auto it = spec["templates"].begin(); it != spec["templates"].end(); ++it)
      AddTemplate(it.key(), it.value());
  // All roots are in place before anything is resolved, so an object may refer to one authored
  // after it.
  if (spec.contains("objects"))
    for (const Json& o : spec["objects"]) roots_.push_back(builder.Build(o, 0));
  // With no single root, paths are looked up from the scene's roots. The engine is not told of the
  // new objects here.
  builder.Resolve(nullptr);
}

}  // namespace wg
