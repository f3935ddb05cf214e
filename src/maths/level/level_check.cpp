/*
 * Collects the component types used in the level scene and the level numbers in the table's keys,
 * then tests the numbers in rising order against the packages and the registry. A level's tests
 * stop at a fault that leaves nothing for the later ones to work on, but the loop goes on to the
 * next level, so one run can list the faults of several. An empty answer means that no fault was
 * found.
 */
#include "maths/level/level_check.h"

#include <memory>
#include <regex>
#include <set>

#include "engine/scene/registry.h"
#include "maths/levels/button_levels.h"

namespace wg::maths {
namespace {
using Json = nlohmann::ordered_json;

// The component types that the level scene's objects carry.
void TypesIn(const Json& object, std::set<std::string>& types) {
  if (!object.is_object()) return;
  if (object.contains("components") && object["components"].is_array())
    for (const Json& c : object["components"])
      if (c.is_object() && c.contains("type") && c["type"].is_string())
        types.insert(c["type"].get<std::string>());
  for (const char* list : {"objects", "children"})
    if (object.contains(list) && object[list].is_array())
      for (const Json& child : object[list]) TypesIn(child, types);
}
}  // namespace

std::vector<std::string> CheckLevels(const Registry& registry, const Json& table, const Json& levelScene,
                                     const LevelSources& sources) {
  std::vector<std::string> faults;
  if (!table.is_object()) return {"the maths table is not an object"};
  std::set<std::string> played;
  TypesIn(levelScene, played);
  static const std::regex kLevelKey("LearnMath1_L([0-9]+)");
  // A set, so the levels are visited by number: 2 comes before 10, whatever the order of the keys.
  std::set<int> numbers;
  for (const auto& [key, entry] : table.items()) {
    std::smatch m;
    if (std::regex_match(key, m, kLevelKey)) numbers.insert(std::stoi(m[1]));
  }
  int expected = 1;
  for (int n : numbers) {
    std::string level = "LearnMath1_L" + std::to_string(n);
    std::string where = "maths table, " + level + ": ";
    if (n != expected) faults.push_back(where + "the levels must run from 1 without a gap");
    // Follows n, so a gap is reported once: with levels 1, 2 and 4 only 4 is a fault, and 5 is
    // expected next.
    expected = n + 1;
    const Json& entry = table[level];
    std::string zip = entry.is_object() ? entry.value("zip", "") : "";
    if (zip.empty() || !entry.is_object() || entry.value("ab", "") != level) {
      faults.push_back(where + "needs \"ab\": \"" + level + "\" and the \"zip\" package that holds it");
      continue;
    }
    if (!sources.tree(zip, level))
      faults.push_back(where + "the package " + zip + " has no tree of the level");
    std::optional<Json> data = sources.data(zip, level);
    if (!data) {
      faults.push_back(where + "the package " + zip + " has no readable " + level + "_data.json");
      continue;
    }
    if (n <= 2) continue;  // the scene's controller plays the first two levels itself
    std::string type = level + "_Logic";
    const TypeInfo* info = registry.Find(type);
    // Being registered is not enough: an object of the scene must carry the type.
    if (!info || !played.count(type)) {
      faults.push_back(where + "no level component " + type + " in the level scene plays it");
      continue;
    }
    // Made only to learn whether the type derives from ButtonLevelLogic, whose data has a check of
    // its own.
    std::unique_ptr<Component> component = info->make();
    if (dynamic_cast<ButtonLevelLogic*>(component.get()))
      if (std::string fault = CheckButtonLevelData(*data); !fault.empty())
        faults.push_back(where + level + "_data.json: " + fault);
  }
  return faults;
}

}  // namespace wg::maths
