// The clips the app plays are the committed ones: the content build copies every voice clip unchanged into
// the built-in content, and the card bundles that carry their own voices carry the same bytes.
#include <gtest/gtest.h>

#include <regex>

#include "archives.h"

namespace wg::test {
namespace {
namespace fs = std::filesystem;

std::string EntryBytes(const fs::path& archive, const std::string& name) {
  int code = 0;
  zip_t* z = zip_open(archive.c_str(), ZIP_RDONLY, &code);
  if (!z) return {};
  std::string bytes;
  zip_stat_t st;
  if (zip_stat(z, name.c_str(), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
    if (zip_file_t* f = zip_fopen(z, name.c_str(), 0)) {
      bytes.resize(st.size);
      if (zip_fread(f, bytes.data(), st.size) != zip_int64_t(st.size)) bytes.clear();
      zip_fclose(f);
    }
  }
  zip_close(z);
  return bytes;
}

TEST(VoiceClips, TheBuiltInCopiesAndTheCardBundlesAreTheCommittedClips) {
  const fs::path voices = fs::path(WG_RESOURCES) / "voices";
  const fs::path content = WG_CONTENT_DIR;
  size_t clips = 0;
  for (const auto& e : fs::recursive_directory_iterator(voices)) {
    if (e.path().extension() != ".opus") continue;
    const fs::path rel = fs::relative(e.path(), voices);
    EXPECT_TRUE(ReadAll(content / "builtin" / rel) == ReadAll(e.path())) << "built-in copy differs: " << rel;
    ++clips;
  }
  EXPECT_GT(clips, 1900u);

  // A card bundle names its clips by word key: "apple" English, "apple-ma" Mandarin, "apple-ca" Cantonese.
  const std::regex card("card([0-9]+)");
  size_t bundled = 0;
  for (const auto& e : fs::recursive_directory_iterator(content / "root")) {
    std::smatch m;
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || !std::regex_match(name, m, card)) continue;
    std::string error;
    auto bundle = Bundle::Open(e.path(), error);
    ASSERT_TRUE(bundle) << e.path() << ": " << error;
    for (const Bundle::Asset& a : bundle->Assets()) {
      if (a.kind != "audio") continue;
      const bool ma = a.name.ends_with("-ma"), ca = a.name.ends_with("-ca");
      const fs::path committed = voices / "Flashcards" / ("Card" + m[1].str()) /
                                 (ma   ? "MA"
                                  : ca ? "CA"
                                       : "EN") /
                                 (a.name + ".opus");
      EXPECT_TRUE(fs::exists(committed)) << name << " carries " << a.name << ", which is no committed clip";
      EXPECT_TRUE(EntryBytes(e.path(), a.file) == ReadAll(committed)) << name << ": " << a.name << " differs";
      ++bundled;
    }
  }
  // Categories 22 to 30 carry their clips, three for each word.
  EXPECT_GT(bundled, 300u);
}

}  // namespace
}  // namespace wg::test
