#pragma once
// Components are named in the data and made by the registry. A component declares its authored fields and its
// handlers once, next to the class:
//   static constexpr const char* kTypeName = "NewHome_Button";
//   static void Describe(Schema<NewHome_Button>& s) {
//     s.Field("nextSceneName", &NewHome_Button::nextSceneName);
//     s.Handler("LoadScene", &NewHome_Button::LoadScene);
//   }
// Scenes bind events to handlers by name: "onClick": "NewHomeScene.PlayGame" (optionally ":argument").
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/time/routine.h"

namespace wg {

// An authored event: the handlers named in the data, bound when the scene is built, plus any added in code.
class Signal {
 public:
  void Raise() { event.Raise(); }
  Event<> event;
  std::vector<std::string> bindings;  // "Type.Method[:argument]" as authored
};

enum class FieldKind { Int, Float, Bool, String, Vec2, Color, Strings, Floats, ObjectRef, Signal };

struct FieldInfo {
  std::string name;
  FieldKind kind;
  std::function<void*(Component&)> address;
};

using MethodCall = std::function<void(Component&, const std::string& argument)>;

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> make;
  std::vector<FieldInfo> fields;
  std::map<std::string, MethodCall> methods;
  std::vector<std::string> bases;  // types this one is a kind of: handlers bound to them reach it too
  const FieldInfo* FindField(const std::string& field) const;
};

void StartRoutineOn(Component& owner, Routine routine);

template <class T>
class Schema {
 public:
  explicit Schema(TypeInfo& info) : info_(info) {}
  void Field(const char* name, int T::*m) { Add(name, FieldKind::Int, m); }
  void Field(const char* name, float T::*m) { Add(name, FieldKind::Float, m); }
  void Field(const char* name, bool T::*m) { Add(name, FieldKind::Bool, m); }
  void Field(const char* name, std::string T::*m) { Add(name, FieldKind::String, m); }
  void Field(const char* name, glm::vec2 T::*m) { Add(name, FieldKind::Vec2, m); }
  void Field(const char* name, glm::vec4 T::*m) { Add(name, FieldKind::Color, m); }
  void Field(const char* name, std::vector<std::string> T::*m) { Add(name, FieldKind::Strings, m); }
  void Field(const char* name, std::vector<float> T::*m) { Add(name, FieldKind::Floats, m); }
  void Field(const char* name, Ref<Object> T::*m) { Add(name, FieldKind::ObjectRef, m); }
  void Field(const char* name, Signal T::*m) { Add(name, FieldKind::Signal, m); }

  // This type is a kind of `base`: a scene's "Base.Method" finds it.
  void Base(const char* base) { info_.bases.push_back(base); }
  void Handler(const char* name, void (T::*method)()) {
    info_.methods[name] = [method](Component& c, const std::string&) { (static_cast<T&>(c).*method)(); };
  }
  void Handler(const char* name, void (T::*method)(std::string)) {
    info_.methods[name] = [method](Component& c, const std::string& a) { (static_cast<T&>(c).*method)(a); };
  }
  void Handler(const char* name, void (T::*method)(const std::string&)) {
    info_.methods[name] = [method](Component& c, const std::string& a) { (static_cast<T&>(c).*method)(a); };
  }
  void Handler(const char* name, Routine (T::*method)()) {
    info_.methods[name] = [method](Component& c, const std::string&) {
      StartRoutineOn(c, (static_cast<T&>(c).*method)());
    };
  }

 private:
  template <class M>
  void Add(const char* name, FieldKind kind, M T::*m) {
    info_.fields.push_back(
        FieldInfo{name, kind, [m](Component& c) -> void* { return &(static_cast<T&>(c).*m); }});
  }
  TypeInfo& info_;
};

class Registry {
 public:
  template <class T>
  void Register() {
    TypeInfo& info = types_[T::kTypeName];
    info = TypeInfo{};  // registering again replaces, never doubles, the fields
    info.name = T::kTypeName;
    info.make = [] { return std::make_unique<T>(); };
    Schema<T> schema(info);
    T::Describe(schema);
  }
  const TypeInfo* Find(const std::string& name) const;
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, TypeInfo> types_;
};

// Sets fields of a component from its authored JSON object. Unknown fields and wrong types are errors.
// Object references are collected to be resolved once the whole tree exists.
struct PendingRef {
  Ref<Component> component;
  void* address;
  std::string path;
};
bool ApplyFields(const TypeInfo& info, Component& component, const nlohmann::ordered_json& spec,
                 std::vector<PendingRef>& refs, std::string& error);
// Copies the value fields of the schema from one component to another of the same type; references and
// signals are left to the object copy, which points inner references at the copies.
void CopyFields(const TypeInfo& info, const Component& from, Component& to);

}  // namespace wg
