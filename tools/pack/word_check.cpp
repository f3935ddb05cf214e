/*
 * Checks the word and category tables by evaluating Jsonnet expressions and turning the answers
 * into lines of text. The rules live in `words.libsonnet`; the code here reads its JSON answers
 * and, for words, asks WordSources whether the named pictures and clips exist. Faults in
 * categories arrive already worded, while words arrive as facts that CheckWordTables judges. An
 * empty list means nothing to report, which is also the answer when the library or the tables are
 * absent.
 */
#include "word_check.h"

#include <fmt/format.h>
extern "C" {
#include <libjsonnet.h>
}

#include <algorithm>
#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace pack {
namespace {

// `code` evaluated beside `words.libsonnet`; the error text of Jsonnet when it cannot.
std::string Evaluate(const fs::path& resources, const std::string& code, int& error) {
  JsonnetVm* vm = jsonnet_make();
  // Lets `import 'words.libsonnet'` resolve to the copy in resources/lib.
  jsonnet_jpath_add(vm, (resources / "lib").c_str());
  char* result = jsonnet_evaluate_snippet(vm, "check", code.c_str(), &error);
  // On failure the buffer holds the error message instead of JSON, and `error` is nonzero. The
  // text is copied first because the buffer belongs to the VM and is released through it, before
  // the VM goes.
  std::string text = result;
  jsonnet_realloc(vm, result, 0);
  jsonnet_destroy(vm);
  return text;
}

std::string Joined(const std::vector<std::string>& items) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ", ") + item;
  return out;
}

// What `words.libsonnet` says the words of one table need.
std::string Needs(const fs::path& resources, const fs::path& table, int& error) {
  // Jsonnet imports take only a literal path, so the path is written into the code; dump() adds
  // the quotes and escapes any quote or backslash in it.
  return Evaluate(resources, "(import 'words.libsonnet').needs(import " + Json(table.string()).dump() + ")",
                  error);
}

}  // namespace

std::vector<std::string> CheckCategories(const fs::path& resources) {
  std::vector<std::string> problems;
  fs::path table = resources / "words/categories.json";
  if (!fs::exists(resources / "lib/words.libsonnet") || !fs::exists(table)) return problems;
  int error = 0;
  std::string text = Evaluate(resources, "(import 'words.libsonnet').categoryFaults", error);
  // With exceptions off, unreadable text parses to a discarded value, which is not an array, so
  // the one test below covers a failed evaluation, bad JSON and a wrong shape.
  Json faults = error ? Json() : Json::parse(text, nullptr, false);
  if (!faults.is_array()) return {table.string() + ": " + (error ? text : "not a list of categories")};
  for (const Json& fault : faults) problems.push_back(table.string() + ": " + fault.get<std::string>());
  return problems;
}

std::vector<std::string> CheckWordTables(const fs::path& resources, const WordSources& sources) {
  std::vector<std::string> problems;
  fs::path folder = resources / "words";
  if (!fs::exists(resources / "lib/words.libsonnet") || !fs::is_directory(folder)) return problems;
  std::vector<fs::path> tables;
  for (const auto& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name.starts_with("card") && name.ends_with(".json"))
      tables.push_back(entry.path());
  }
  // Directory order is unspecified; sorting keeps the report the same from run to run.
  std::sort(tables.begin(), tables.end());
  for (const fs::path& table : tables) {
    int error = 0;
    std::string text = Needs(resources, table, error);
    // A table that fails costs one line and the loop goes on, so one run reports on all the
    // tables.
    if (error) {
      problems.push_back(table.string() + ": " + text);
      continue;
    }
    Json words = Json::parse(text, nullptr, false);
    if (!words.is_array()) {
      problems.push_back(table.string() + ": not a list of words");
      continue;
    }
    for (size_t k = 0; k < words.size(); ++k) {
      const Json& w = words[k];
      // A word without a key is named by its place counted from 1: k = 2 gives "word 3".
      std::string key = w.value("key", "");
      std::string where =
          table.string() + ": " + (key.empty() ? fmt::format("word {}", k + 1) : "word " + key);
      std::vector<std::string> missing = w.value("missing", std::vector<std::string>{});
      if (!missing.empty()) problems.push_back(where + ": no field " + Joined(missing));
      // At most one picture line per word. A picture without a path has an unknown form;
      // "Noto/cat" is looked up as the icon "cat", since substr(5) drops "Noto/"; any other path
      // must be a built-in resource. With both empty, nothing is reported here.
      std::string picture = w.value("picture", "");
      std::string path = w.value("picturePath", "");
      if (!picture.empty() && path.empty())
        problems.push_back(where + ": the picture " + picture + " is neither noto:NAME nor draw:NAME");
      else if (path.starts_with("Noto/") && !sources.hasIcon(path.substr(5)))
        problems.push_back(where + ": the picture set has no icon " + picture);
      else if (!path.empty() && !path.starts_with("Noto/") && !sources.hasResource(path))
        problems.push_back(where + ": no drawing words/" + path + ".svg for the picture " + picture);
      // Absent clips are gathered first so that a word gets one line naming them all.
      std::vector<std::string> absent;
      for (const std::string& clip : w.value("clips", std::vector<std::string>{}))
        if (!sources.hasResource(clip)) absent.push_back(clip);
      if (!absent.empty())
        problems.push_back(where + ": no voice clips " + Joined(absent) +
                           " (tools/voices/make-voices speaks them)");
    }
  }
  return problems;
}

}  // namespace pack
