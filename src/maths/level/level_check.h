#pragma once
// The counting levels checked when the content is built: every level of the maths table must be one the app
// can play, so that a level added as data and left unfinished stops the build, naming the level and what it
// lacks, instead of opening empty.
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wg {
class Registry;
}

namespace wg::maths {

struct LevelSources {
  // The level's data ("LearnMath1_L" + n + "_data") as packed in the named zip package; none when absent or
  // unreadable.
  std::function<std::optional<nlohmann::ordered_json>(const std::string& zip, const std::string& level)> data;
  // Whether the package holds the level's tree.
  std::function<bool(const std::string& zip, const std::string& level)> tree;
};

// Checks the maths scene table against the packages and the level scene, whose components play the levels.
// Answers one line a fault.
std::vector<std::string> CheckLevels(const Registry& registry, const nlohmann::ordered_json& table,
                                     const nlohmann::ordered_json& levelScene, const LevelSources& sources);

}  // namespace wg::maths
