#pragma once
// Archives and bundles made for the tests: good ones by our writers, hostile ones by hand.
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/bundle.h"

namespace wg::test {

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// A bundle with one asset of each kind the loaders gather.
inline void MakeBundle(const std::filesystem::path& file, const std::string& name, const std::string& word) {
  std::vector<BundleEntry> entries;
  BundleEntry picture;
  picture.name = word, picture.kind = "sprite", picture.extension = ".png";
  picture.source = std::filesystem::path(WG_CONTENT_DIR) / "builtin/Look/dot.png";
  picture.width = picture.height = 28;
  entries.push_back(picture);
  BundleEntry clip;
  clip.name = word + "-ma", clip.kind = "audio", clip.extension = ".opus";
  clip.source = std::filesystem::path(WG_TEST_DATA) / "audio/tone_1500ms.opus";
  entries.push_back(clip);
  BundleEntry text;
  text.name = "deck", text.kind = "text", text.extension = ".json",
  text.bytes = "{\"word\": \"" + word + "\"}";
  entries.push_back(text);
  BundleEntry card;
  card.name = "CardOf" + word, card.kind = "template", card.extension = ".json",
  card.bytes = "{\"name\": \"Card\"}";
  entries.push_back(card);
  std::string error;
  if (!WriteBundle(file, name, entries, error)) throw std::runtime_error(error);
}

// An archive of the given (name, bytes) entries exactly as named; names ending in "/" are folders.
inline std::string RawZip(const std::filesystem::path& file,
                          const std::vector<std::pair<std::string, std::string>>& entries) {
  int code = 0;
  zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  for (const auto& [name, bytes] : entries) {
    if (name.ends_with("/")) {
      zip_dir_add(z, name.c_str(), 0);
      continue;
    }
    zip_source_t* s = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
    zip_file_add(z, name.c_str(), s, 0);
  }
  zip_close(z);
  return ReadAll(file);
}

// Rewrites the uncompressed size of every entry, in local and central headers, so that the archive says it
// unpacks to `size` bytes an entry.
inline std::string WithStatedSize(std::string bytes, uint32_t size) {
  auto put = [&](size_t at) {
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = char((size >> (8 * i)) & 0xff);
  };
  for (size_t at = 0; (at = bytes.find("PK\x03\x04", at)) != std::string::npos; at += 4) put(at + 22);
  for (size_t at = 0; (at = bytes.find("PK\x01\x02", at)) != std::string::npos; at += 4) put(at + 24);
  return bytes;
}

}  // namespace wg::test
