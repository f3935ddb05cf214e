/*
 * Gathers the characters that texts use and cuts a font face down to them with HarfBuzz.
 * CollectWideCharacters adds to a set that the caller keeps over many texts; CutFont then takes
 * that set, finds the face by its name, subsets it and writes the result. HarfBuzz objects are
 * held in smart pointers, so an early return with an error text releases them.
 */
#include "font_cut.h"

#include <fmt/format.h>
#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

#include <fstream>
#include <memory>

namespace pack {
namespace {

struct BlobFree {
  void operator()(hb_blob_t* b) const { hb_blob_destroy(b); }
};
struct FaceFree {
  void operator()(hb_face_t* f) const { hb_face_destroy(f); }
};
struct InputFree {
  void operator()(hb_subset_input_t* i) const { hb_subset_input_destroy(i); }
};

// The first call, without a buffer, answers only the length; the second fills a buffer with room
// for the terminator, which the last resize drops again.
std::string NameOf(hb_face_t* face, hb_ot_name_id_t id) {
  hb_language_t english = hb_language_from_string("en", -1);
  unsigned size = hb_ot_name_get_utf8(face, id, english, nullptr, nullptr);
  if (size == 0) return {};
  std::string name(size + 1, '\0');
  ++size;
  hb_ot_name_get_utf8(face, id, english, &size, name.data());
  name.resize(size);
  return name;
}

}  // namespace

void CollectWideCharacters(const std::string& text, std::set<uint32_t>& out) {
  for (size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many bytes follow, -1 meaning that it cannot start a character. E4
    // B8 AD: E4 >> 4 is 14, so two follow; the mask 0x3f >> 2 leaves 4, and six bits from each of
    // the others make U+4E2D.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + size_t(extra) >= text.size()) {
      ++i;  // not UTF-8: skipped
      continue;
    }
    uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + size_t(k)]);
      ok = ok && (next >> 6) == 2;
      cp = (cp << 6) | (next & 0x3f);
    }
    // After a broken sequence only one byte is skipped, so a character that starts inside it is
    // still found.
    i += ok ? size_t(extra) + 1 : 1;
    if (ok && cp >= 0x2000) out.insert(cp);
  }
}

std::string CutFont(const std::filesystem::path& source, const std::string& family,
                    const std::set<uint32_t>& characters, const std::filesystem::path& out) {
  std::unique_ptr<hb_blob_t, BlobFree> blob(hb_blob_create_from_file_or_fail(source.c_str()));
  if (!blob) return fmt::format("cannot read {}", source.string());
  std::unique_ptr<hb_face_t, FaceFree> face;
  for (unsigned i = 0, n = hb_face_count(blob.get()); i < n && !face; ++i) {
    std::unique_ptr<hb_face_t, FaceFree> candidate(hb_face_create(blob.get(), i));
    std::string typographic = NameOf(candidate.get(), HB_OT_NAME_ID_TYPOGRAPHIC_FAMILY);
    // The typographic family goes first, as a bold face may carry its weight in the plain family
    // name.
    if ((typographic.empty() ? NameOf(candidate.get(), HB_OT_NAME_ID_FONT_FAMILY) : typographic) == family)
      face = std::move(candidate);
  }
  if (!face) return fmt::format("{} has no face named {}", source.string(), family);
  std::unique_ptr<hb_subset_input_t, InputFree> input(hb_subset_input_create_or_fail());
  if (!input) return "out of memory";
  hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
  for (uint32_t c = 0x20; c < 0x7f; ++c) hb_set_add(unicodes, c);
  for (uint32_t c : characters) hb_set_add(unicodes, c);
  // The typographic names too, so that fontconfig files a bold face under its family.
  hb_set_t* names = hb_subset_input_set(input.get(), HB_SUBSET_SETS_NAME_ID);
  hb_set_add(names, HB_OT_NAME_ID_TYPOGRAPHIC_FAMILY);
  hb_set_add(names, HB_OT_NAME_ID_TYPOGRAPHIC_SUBFAMILY);
  std::unique_ptr<hb_face_t, FaceFree> cut(hb_subset_or_fail(face.get(), input.get()));
  if (!cut) return fmt::format("cannot cut {} from {}", family, source.string());
  std::unique_ptr<hb_blob_t, BlobFree> bytes(hb_face_reference_blob(cut.get()));
  unsigned length = 0;
  const char* data = hb_blob_get_data(bytes.get(), &length);
  std::filesystem::create_directories(out.parent_path());
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file.write(data, std::streamsize(length));
  file.close();
  // Checked after close, which flushes, so a late write error is seen too.
  if (!file || length == 0) return fmt::format("cannot write {}", out.string());
  return {};
}

}  // namespace pack
