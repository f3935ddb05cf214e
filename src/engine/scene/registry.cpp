/*
 * Finds component types by name and moves field values through their schemas: ApplyFields from
 * JSON into a component, CopyFields from one component to another. Both get an untyped pointer
 * from FieldInfo::address and cast it by the field's kind, so kind and member type must agree.
 * Links to the rest of the tree are not made here: object references are queued as PendingRef and
 * signals receive only their binding names, both to be finished by the scene's builder.
 */
#include "engine/scene/registry.h"

#include <nlohmann/json.hpp>

#include "engine/engine.h"

namespace wg {
using Json = nlohmann::ordered_json;

// Defined here because the Schema templates in the header call it where Engine is only declared.
void StartRoutineOn(Component& owner, Routine routine) {
  owner.GetEngine().StartRoutine(owner, std::move(routine));
}

// The pointer leads into the type's field list and goes stale when that type is registered again.
const FieldInfo* TypeInfo::FindField(const std::string& field) const {
  for (const FieldInfo& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

const TypeInfo* Registry::Find(const std::string& name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : &it->second;
}

// The names come out sorted, as the map keeps its keys in order.
std::vector<std::string> Registry::Names() const {
  std::vector<std::string> names;
  names.reserve(types_.size());
  for (const auto& [name, info] : types_) names.push_back(name);
  return names;
}

namespace {
// Whole numbers pass as well as fractions; on anything else out keeps its value, so a caller may
// hand in the field itself.
bool Number(const Json& v, float& out) {
  if (v.is_number()) return out = v.get<float>(), true;
  return false;
}
// Accepts from minimum to count entries. Those left out keep what out already held, which is how a
// colour without alpha gets its default.
bool Vector(const Json& v, float* out, size_t count, size_t minimum) {
  if (!v.is_array() || v.size() < minimum || v.size() > count) return false;
  for (size_t i = 0; i < v.size(); ++i)
    if (!Number(v[i], out[i])) return false;
  return true;
}
// Takes "#rrggbb" or "#rrggbbaa" in either case; the short three-digit form is refused. "#ff8000"
// gives about (1, 0.5, 0, 1).
bool HexColor(const std::string& text, glm::vec4& out) {
  if (text.size() != 7 && text.size() != 9) return false;
  if (text[0] != '#') return false;
  unsigned value = 0;
  for (size_t i = 1; i < text.size(); ++i) {
    char c = text[i];
    int d = c >= '0' && c <= '9'   ? c - '0'
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                   : -1;
    if (d < 0) return false;
    // At most eight digits get here, which just fill 32 bits.
    value = value * 16 + unsigned(d);
  }
  // Without alpha the digits move up one byte and full opacity fills the gap: ff8000 becomes
  // ff8000ff, so one unpacking serves both lengths.
  if (text.size() == 7) value = (value << 8) | 0xff;
  out = {float((value >> 24) & 255) / 255, float((value >> 16) & 255) / 255, float((value >> 8) & 255) / 255,
         float(value & 255) / 255};
  return true;
}
}  // namespace

// Both components must be of the type info describes, because each address function casts to that
// class unchecked.
void CopyFields(const TypeInfo& info, const Component& from, Component& to) {
  auto& source = const_cast<Component&>(from);  // the addresses are read only
  for (const FieldInfo& field : info.fields) {
    void* s = field.address(source);
    void* d = field.address(to);
    switch (field.kind) {
      case FieldKind::Int:
        *static_cast<int*>(d) = *static_cast<const int*>(s);
        break;
      case FieldKind::Float:
        *static_cast<float*>(d) = *static_cast<const float*>(s);
        break;
      case FieldKind::Bool:
        *static_cast<bool*>(d) = *static_cast<const bool*>(s);
        break;
      case FieldKind::String:
        *static_cast<std::string*>(d) = *static_cast<const std::string*>(s);
        break;
      case FieldKind::Vec2:
        *static_cast<glm::vec2*>(d) = *static_cast<const glm::vec2*>(s);
        break;
      case FieldKind::Color:
        *static_cast<glm::vec4*>(d) = *static_cast<const glm::vec4*>(s);
        break;
      case FieldKind::Strings:
        *static_cast<std::vector<std::string>*>(d) = *static_cast<const std::vector<std::string>*>(s);
        break;
      case FieldKind::Floats:
        *static_cast<std::vector<float>*>(d) = *static_cast<const std::vector<float>*>(s);
        break;
      // A plain copy would leave the new component pointing into the source tree. Scene::Copy
      // fills both kinds once all the copies exist.
      case FieldKind::ObjectRef:
      case FieldKind::Signal:
        break;
    }
  }
}

// Works in authored order and stops at the first error. Fields set before it keep their new
// values, and "enabled" is then not applied.
bool ApplyFields(const TypeInfo& info, Component& component, const Json& spec, std::vector<PendingRef>& refs,
                 std::string& error) {
  for (auto it = spec.begin(); it != spec.end(); ++it) {
    const std::string& key = it.key();
    // The builder has already used "type", and "enabled" is applied after the loop, so neither is
    // looked up as a field.
    if (key == "type" || key == "enabled") continue;
    const FieldInfo* field = info.FindField(key);
    if (!field) {
      error = "unknown field " + info.name + "." + key;
      return false;
    }
    const Json& v = it.value();
    void* address = field->address(component);
    bool ok = true;
    switch (field->kind) {
      case FieldKind::Int:
        ok = v.is_number();
        // A fraction is accepted and cut towards zero: 2.7 becomes 2.
        if (ok) *static_cast<int*>(address) = v.get<int>();
        break;
      case FieldKind::Float:
        ok = Number(v, *static_cast<float*>(address));
        break;
      case FieldKind::Bool:
        ok = v.is_boolean();
        if (ok) *static_cast<bool*>(address) = v.get<bool>();
        break;
      case FieldKind::String:
        ok = v.is_string();
        if (ok) *static_cast<std::string*>(address) = v.get<std::string>();
        break;
      case FieldKind::Vec2:
        ok = Vector(v, &static_cast<glm::vec2*>(address)->x, 2, 2);
        break;
      case FieldKind::Color: {
        auto* c = static_cast<glm::vec4*>(address);
        if (v.is_string()) {
          ok = HexColor(v.get<std::string>(), *c);
        } else {
          // Starts opaque, so [1, 0, 0] gives alpha 1. Reading into a local also keeps the old
          // colour when an entry is not a number.
          glm::vec4 value{1, 1, 1, 1};
          ok = Vector(v, &value.x, 4, 3);
          if (ok) *c = value;
        }
        break;
      }
      case FieldKind::Strings:
        ok = v.is_array();
        if (ok) {
          auto* list = static_cast<std::vector<std::string>*>(address);
          // The authored list replaces the defaults from the constructor instead of extending
          // them.
          list->clear();
          for (const Json& e : v) {
            if (!e.is_string())
              ok = false;
            else
              list->push_back(e.get<std::string>());
          }
        }
        break;
      case FieldKind::Floats:
        ok = v.is_array();
        if (ok) {
          auto* list = static_cast<std::vector<float>*>(address);
          list->clear();
          for (const Json& e : v) {
            float f = 0;
            if (!Number(e, f)) ok = false;
            list->push_back(f);
          }
        }
        break;
      case FieldKind::ObjectRef:
        ok = v.is_string() || v.is_null();
        // Null leaves the reference as the constructor made it. A path waits with the field's
        // address, which is only good while the component lives; the Ref beside it lets the
        // resolver check that.
        if (ok && v.is_string())
          refs.push_back(PendingRef{Ref<Component>(&component), address, v.get<std::string>()});
        break;
      case FieldKind::Signal: {
        auto* signal = static_cast<Signal*>(address);
        if (v.is_string()) {
          // A lone string is short for a list of one.
          signal->bindings = {v.get<std::string>()};
        } else if (v.is_array()) {
          signal->bindings.clear();
          for (const Json& e : v) {
            if (!e.is_string())
              ok = false;
            else
              signal->bindings.push_back(e.get<std::string>());
          }
        } else {
          ok = false;
        }
        break;
      }
    }
    if (!ok) {
      error = "wrong value for " + info.name + "." + key + ": " + v.dump();
      return false;
    }
  }
  // Comes last, so the component has its authored fields before it is switched.
  if (spec.contains("enabled") && spec["enabled"].is_boolean())
    component.SetEnabled(spec["enabled"].get<bool>());
  return true;
}

}  // namespace wg
