#pragma once
// A scene: the objects of one screen, built from data, plus its templates. Scene-wide finds see active
// objects, the survivors of earlier scenes included; child finds (Object::Find) see inactive ones too.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace wg {

class Scene {
 public:
  Scene(Engine& engine, std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  Engine& GetEngine() const { return engine_; }

  Object& CreateObject(std::string name, Object* parent = nullptr);
  const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }
  // Visits every object of this scene and the survivors, depth first in child order.
  void ForEach(const std::function<void(Object&)>& visit, bool includeInactive = false) const;

  Object* Find(std::string_view name) const;      // active objects by name (or "a/b" from a root)
  Object* FindPath(std::string_view path) const;  // from the roots, inactive too
  template <class T>
  T* FindComponent() const {
    T* found = nullptr;
    ForEach([&](Object& o) {
      if (!found)
        if (T* t = o.Get<T>(); t && dynamic_cast<Component*>(t)->Enabled()) found = t;
    });
    return found;
  }
  template <class T>
  std::vector<T*> FindComponents() const {
    std::vector<T*> found;
    ForEach([&](Object& o) {
      for (T* t : o.GetAll<T>()) found.push_back(t);
    });
    return found;
  }
  Component* FindComponentByType(const std::string& typeName) const;

  // Templates live outside the scene: never drawn or found, and can be changed before copying.
  void AddTemplate(const std::string& name, const nlohmann::ordered_json& spec);
  bool HasTemplate(const std::string& name) const;
  nlohmann::ordered_json* Template(const std::string& name);
  // Makes an object from a template (or a resource "Prefabs/..." when no scene template has the name).
  Object* Instantiate(const std::string& templateName, Object* parent = nullptr);
  // Copies a live object: authored state and inner references are copied; subscribers, timers, tweens and
  // routines are not. The copy wakes inside this call and starts before its first update.
  Object* Copy(const Object& source, Object* parent = nullptr);

  bool Loaded() const { return loaded_; }

 private:
  void BuildFrom(const nlohmann::ordered_json& spec);
  friend class Engine;
  friend class SceneBuilder;
  friend class Object;
  Engine& engine_;
  std::string name_;
  std::vector<std::unique_ptr<Object>> roots_;
  std::map<std::string, std::unique_ptr<nlohmann::ordered_json>> templates_;
  bool loaded_ = false;
};

}  // namespace wg
