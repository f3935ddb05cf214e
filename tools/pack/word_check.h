#pragma once
// The word tables and the category table checked before anything is built: a word the app cannot show or
// speak, or a category it cannot place, stops the content build with the table and the word or category, not
// with a trace from a scene that derives from the table.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pack {

struct WordSources {
  std::function<bool(const std::string&)> hasResource;  // a built-in resource path, any case
  std::function<bool(const std::string&)> hasIcon;      // an icon of the picture set, by its name
};

// Checks resources/words/categories.json against what `words.libsonnet` says a category needs (its members
// and their values). Answers one line a fault.
std::vector<std::string> CheckCategories(const std::filesystem::path& resources);

// Checks each table resources/words/cardNN.json against what `words.libsonnet` says a word needs (its fields,
// its picture and its three voice clips). Answers one line a fault.
std::vector<std::string> CheckWordTables(const std::filesystem::path& resources, const WordSources& sources);

}  // namespace pack
