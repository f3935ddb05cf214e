/*
 * Answers two lookups on the category table: Of goes from a category id to its facts, and ListedAt
 * goes from a map icon's number back to the id. Both scan through Find, which asks for the JSON on
 * every call and returns the first match in table order, or nothing when the table is absent or
 * malformed.
 */
#include "home/cards/category_facts.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/resources.h"
#include "engine/engine.h"

namespace wg::home {
namespace {

CategoryFacts Read(const nlohmann::ordered_json& c) {
  CategoryFacts facts;
  facts.id = c.value("id", 0);
  facts.quiz = c.value("quiz", true);
  // The id has to be read first because it is the default here: an entry with id 9 and no listedAs
  // is listed as 9.
  facts.listedAs = c.value("listedAs", facts.id);
  facts.voices = c.value("voices", facts.voices);
  return facts;
}

template <class Match>
std::optional<CategoryFacts> Find(Engine& engine, Match match) {
  std::optional<nlohmann::ordered_json> table = engine.Assets().LoadJson("Flashcards/CategoryFacts");
  if (!table || !table->contains("categories") || !(*table)["categories"].is_array()) return std::nullopt;
  for (const auto& c : (*table)["categories"])
    if (c.is_object())
      if (CategoryFacts facts = Read(c); match(facts)) return facts;
  return std::nullopt;
}

}  // namespace

CategoryFacts CategoryFacts::Of(Engine& engine, int id) {
  std::optional<CategoryFacts> found = Find(engine, [id](const CategoryFacts& f) { return f.id == id; });
  if (found) return *found;
  CategoryFacts facts;
  facts.id = facts.listedAs = id;
  return facts;
}

int CategoryFacts::ListedAt(Engine& engine, int listed) {
  std::optional<CategoryFacts> found =
      Find(engine, [listed](const CategoryFacts& f) { return f.listedAs == listed; });
  return found ? found->id : listed;
}

}  // namespace wg::home
