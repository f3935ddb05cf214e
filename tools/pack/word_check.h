#pragma once
// The word tables checked before anything is built: a word the app cannot show or speak stops the content
// build with the table and the word, not with a trace from a scene that derives from the table.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pack {

struct WordSources {
  std::function<bool(const std::string&)> hasResource;  // a built-in resource path, any case
  std::function<bool(const std::string&)> hasIcon;      // an icon of the picture set, by its name
};

// Checks each table resources/words/cardNN.json against what `words.libsonnet` says a word needs (its fields,
// its picture and its three voice clips). Answers one line a fault.
std::vector<std::string> CheckWordTables(const std::filesystem::path& resources, const WordSources& sources);

}  // namespace pack
