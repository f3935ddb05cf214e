/*
 * Opens a zip of assets held in memory, serves its assets by name, and writes such zips. Open
 * reads the file and hands the bytes to FromMemory, which checks every entry's name and size
 * before it reads the manifest into the asset list. LoadPicture, LoadClip and LoadText look an
 * asset up in that list and unpack it through Impl::Read, the one place where entry data is read;
 * pictures and clips are then kept by name, texts are not. Unload closes the archive but leaves
 * the list and the kept assets. WriteBundle builds the same layout, and the free functions at the
 * end check templates and checksums.
 */
#include "engine/assets/bundle.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <zip.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/json_text.h"
#include "engine/base/log.h"

namespace wg {
using Json = nlohmann::ordered_json;

namespace {

// Closes by discarding, which writes nothing back; the reader makes no changes to the archive.
struct ZipCloser {
  void operator()(zip_t* z) const { zip_discard(z); }
};
struct SourceFree {
  void operator()(zip_source_t* s) const { zip_source_free(s); }
};

// A name inside a bundle: plain segments only, never leaving the archive.
bool SafeEntryName(const std::string& name, const BundleLimits& limits) {
  if (name.empty() || name.size() > limits.maxNameLength || name.front() == '/') return false;
  // Backslash and colon are separators or drive marks on Windows. A NUL can come from an escape in
  // the manifest's JSON, and c_str() in Read would cut the name there, so the name looked up would
  // not be the one checked.
  if (name.find('\\') != std::string::npos || name.find('\0') != std::string::npos ||
      name.find(':') != std::string::npos)
    return false;
  int depth = 0;
  std::stringstream parts(name);
  // Doubled slashes give an empty part and fail, but getline yields nothing after a final slash,
  // so a folder entry such as "sprites/" passes. The file name counts towards the depth: with a
  // limit of 6, "a/b/c/d/e/f" passes and one more segment fails.
  for (std::string part; std::getline(parts, part, '/');) {
    if (part.empty() || part == "." || part == "..") return false;
    if (++depth > limits.maxDepth) return false;
  }
  return true;
}

// Width and height from the header of a PNG that PngFits.
glm::vec2 PngSize(const std::string& bytes) {
  // PNG numbers are big-endian: bytes 0, 0, 1, 0 give 256. The cast to uint8_t comes first because
  // a signed char of 0x80 or more would spread its sign over the higher bits.
  auto be32 = [&](size_t at) {
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
  };
  // Width and height follow the 8-byte signature and the length and type of the first chunk. This
  // reads up to byte 23 with no check of the length, hence the need for PngFits beforehand.
  return {float(be32(16)), float(be32(20))};
}

}  // namespace

// The order of members matters: they are destroyed from last to first, so the archive is closed
// before the bytes it reads from are freed.
struct Bundle::Impl {
  std::string bytes;  // the archive, kept while it is open
  std::unique_ptr<zip_t, ZipCloser> zip;
  BundleLimits limits;
  // Filled on the first successful look-up and not emptied by Unload, so what was loaded is still
  // found by name afterwards.
  std::map<std::string, Picture> pictures;
  std::map<std::string, audio::Clip> clips;

  // Sprites in a bundle are PNG files (the content build writes no other kind), checked by their header.
  // A picture that keeps its compressed bytes and decodes them when it is first drawn, and again whenever
  // its texture was let go. Null when the bytes are not a sane PNG; one that fails to decode later draws
  // nothing.
  Picture Adopt(const Asset& asset, std::string png) {
    if (!PngFits(png, limits.maxPixels)) return nullptr;
    // The reload closure shares ownership of the compressed bytes and copies the limit, so it
    // refers to neither the archive nor this object and still works after Unload.
    auto kept = std::make_shared<const std::string>(std::move(png));
    uint64_t maxPixels = limits.maxPixels;
    glm::vec2 size = PngSize(*kept);
    // The manifest's size wins over the header's, each side on its own: "w" 256 without "h" on a
    // 512 by 300 PNG gives 256 by 300.
    Picture picture = MakePicture(asset.name, PixelData{}, asset.width > 0 ? asset.width : size.x,
                                  asset.height > 0 ? asset.height : size.y);
    picture->pixels.reset();
    picture->reload = [kept, maxPixels] {
      std::optional<PixelData> pixels = DecodePictureBytes(*kept, true);
      // The limit is applied again to the size that was really decoded; the product is taken in 64
      // bits so that it cannot wrap in 32.
      if (!pixels || uint64_t(pixels->width) * uint64_t(pixels->height) > maxPixels) return PixelData{};
      return std::move(*pixels);
    };
    picture->slices = asset.slices;
    pictures[asset.name] = picture;
    return picture;
  }

  // Unpacks one entry completely or returns nothing: when the archive is closed, the entry is
  // missing, its size is unknown or over the limit, or the data does not have the stated length.
  // The limit is tested before the buffer is allocated.
  std::optional<std::string> Read(const std::string& file) {
    if (!zip) return std::nullopt;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat(zip.get(), file.c_str(), ZIP_FL_ENC_GUESS, &st) != 0) return std::nullopt;
    if (!(st.valid & ZIP_STAT_SIZE) || st.size > limits.maxEntryBytes) return std::nullopt;
    zip_file_t* f = zip_fopen(zip.get(), file.c_str(), 0);
    if (!f) return std::nullopt;
    std::string out;
    out.resize(size_t(st.size));
    zip_int64_t n = zip_fread(f, out.data(), st.size);
    // One byte more must not come: the stated size is not trusted.
    char extra;
    zip_int64_t more = zip_fread(f, &extra, 1);
    zip_fclose(f);
    if (n < 0 || zip_uint64_t(n) != st.size || more > 0) return std::nullopt;
    return out;
  }
};

// The constructor and destructor are defined here because unique_ptr needs the complete Impl,
// which the header only declares.
Bundle::Bundle() : impl_(std::make_unique<Impl>()) {}
Bundle::~Bundle() = default;

std::shared_ptr<Bundle> Bundle::Open(const std::filesystem::path& file, std::string& error,
                                     const BundleLimits& limits) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = "cannot read " + file.filename().string();
    return nullptr;
  }
  // The size is tested before reading, so an oversized file is never taken into memory.
  if (size > limits.maxTotalBytes) {
    error = "bundle too large";
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return FromMemory(buffer.str(), error, limits);
}

std::shared_ptr<Bundle> Bundle::FromMemory(std::string bytes, std::string& error,
                                           const BundleLimits& limits) {
  // The constructor is private, so make_shared could not call it.
  std::shared_ptr<Bundle> bundle(new Bundle());
  Impl& impl = *bundle->impl_;
  impl.limits = limits;
  // The bytes must reach their final place before libzip gets a pointer to them: the source below
  // borrows the buffer (the 0 says not to free it), and it must not change while the archive is
  // open.
  impl.bytes = std::move(bytes);
  zip_error_t zerr;
  zip_error_init(&zerr);
  zip_source_t* source = zip_source_buffer_create(impl.bytes.data(), impl.bytes.size(), 0, &zerr);
  if (!source) {
    error = "not a bundle";
    zip_error_fini(&zerr);
    return nullptr;
  }
  zip_t* zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
  if (!zip) {
    // The archive takes over the source only when opening succeeds; after a failure it still has
    // to be freed here.
    zip_source_free(source);
    error = std::string("not a bundle: ") + zip_error_strerror(&zerr);
    zip_error_fini(&zerr);
    return nullptr;
  }
  zip_error_fini(&zerr);
  // From here on the bundle owns the archive, so the early returns below close it without further
  // work.
  impl.zip.reset(zip);
  zip_int64_t count = zip_get_num_entries(zip, 0);
  if (count < 0 || size_t(count) > limits.maxEntries) {
    error = "too many entries";
    return nullptr;
  }
  // Adds up the stated sizes of all entries, also those the manifest does not name. With the
  // default limits two entries of 16 MiB just fit, and one byte more fails. Testing after each
  // addition keeps the sum from growing far past the limit. Read later holds an entry to its
  // stated size.
  uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    if (zip_stat_index(zip, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
      error = "damaged entry";
      return nullptr;
    }
    if (!SafeEntryName(st.name, limits)) {
      error = std::string("unsafe entry name ") + st.name;
      return nullptr;
    }
    if (!(st.valid & ZIP_STAT_SIZE) || st.size > limits.maxEntryBytes) {
      error = std::string("entry too large: ") + st.name;
      return nullptr;
    }
    total += st.size;
    if (total > limits.maxTotalBytes) {
      error = "bundle unpacks too large";
      return nullptr;
    }
  }
  std::optional<std::string> manifest = impl.Read("manifest.json");
  if (!manifest) {
    error = "no manifest";
    return nullptr;
  }
  Json json = ParseJson(*manifest, limits.json);
  // A value discarded by the parser is not an object, so text that is not JSON ends here too.
  if (!json.is_object() || !json.contains("assets") || !json["assets"].is_array() ||
      (json.contains("name") && !json["name"].is_string())) {
    error = "damaged manifest";
    return nullptr;
  }
  bundle->name_ = json.contains("name") ? json["name"].get<std::string>() : "";
  // Needs its own limit, since several assets may name the same file and the entry count does not
  // bound them.
  if (json["assets"].size() > limits.maxEntries) {
    error = "too many assets";
    return nullptr;
  }
  for (const Json& a : json["assets"]) {
    // The contains tests must come first: on a const JSON value, operator[] with a missing key is
    // undefined.
    if (!a.is_object() || !a.contains("name") || !a["name"].is_string() || !a.contains("kind") ||
        !a["kind"].is_string() || !a.contains("file") || !a["file"].is_string()) {
      error = "damaged manifest entry";
      return nullptr;
    }
    Asset asset;
    asset.name = a["name"].get<std::string>();
    asset.kind = a["kind"].get<std::string>();
    asset.file = a["file"].get<std::string>();
    // The asset's name is a look-up key and needs only a length; the file is a path in the archive
    // and gets the full check. Whether that file exists shows only when it is read.
    if (asset.name.empty() || asset.name.size() > limits.maxNameLength ||
        !SafeEntryName(asset.file, limits)) {
      error = "unsafe asset name";
      return nullptr;
    }
    // A size that is missing or not a number stays 0, which makes Adopt use the one in the PNG
    // header.
    if (a.contains("w") && a["w"].is_number()) asset.width = a["w"].get<float>();
    if (a.contains("h") && a["h"].is_number()) asset.height = a["h"].get<float>();
    if (a.contains("slices") && a["slices"].is_array() && a["slices"].size() == 4)
      for (const Json& v : a["slices"])
        if (v.is_number()) asset.slices.push_back(v.get<float>());
    bundle->assets_.push_back(std::move(asset));
  }
  return bundle;
}

// Unpacks each asset afresh and keeps none of it, so a later load reads the archive again.
bool Bundle::CheckWhole(std::string& error) {
  for (const Asset& asset : assets_) {
    std::optional<std::string> bytes = impl_->Read(asset.file);
    auto fail = [&](const std::string& why) {
      error = asset.kind + " " + asset.name + ": " + why;
      return false;
    };
    if (!bytes) return fail("missing or too large");
    if (asset.kind == "sprite" && !PngFits(*bytes, impl_->limits.maxPixels))
      return fail("not a picture within the limits");
    // Audio and unknown kinds need only be readable. Clip data must be JSON, but its tracks and
    // keys are not looked at here.
    if (asset.kind != "text" && asset.kind != "template" && asset.kind != "anim") continue;
    // A text of another extension is plain text, as short as a string of a JSON text.
    if (asset.kind == "text" && !asset.file.ends_with(".json")) {
      if (bytes->size() > impl_->limits.json.maxStringBytes) return fail("a text longer than its limit");
      continue;
    }
    std::string why;
    Json json = ParseJson(*bytes, impl_->limits.json, &why);
    if (json.is_discarded()) return fail(why);
    if (asset.kind == "template" && !TemplateShapeOk(json, why)) return fail(why);
  }
  return true;
}

std::vector<std::string> Bundle::Names(const std::string& kind) const {
  std::vector<std::string> names;
  for (const Asset& a : assets_)
    if (a.kind == kind) names.push_back(a.name);
  return names;
}

// Names are unique per kind at most by custom: of two equal ones the first in the manifest wins.
// The pointer leads into the asset list, so it lasts no longer than the bundle.
const Bundle::Asset* Bundle::Find(const std::string& name, const std::string& kind) const {
  for (const Asset& a : assets_)
    if (a.name == name && a.kind == kind) return &a;
  return nullptr;
}

// Repeated calls return the same picture. A failure is not remembered, so the next call tries
// again.
Picture Bundle::LoadPicture(const std::string& name) {
  if (auto it = impl_->pictures.find(name); it != impl_->pictures.end()) return it->second;
  const Asset* asset = Find(name, "sprite");
  if (!asset) return nullptr;
  std::optional<std::string> bytes = impl_->Read(asset->file);
  if (!bytes) return nullptr;
  return impl_->Adopt(*asset, std::move(*bytes));
}

void Bundle::DecodeAll(const std::vector<std::string>& pictures, const std::vector<std::string>& clips) {
  // Pictures are only checked here and decoded when first drawn, so that a bundle of large backgrounds costs
  // the ones in view; clips are decoded in the background, their lengths known from their headers.
  for (const std::string& name : pictures) LoadPicture(name);
  // The results can be dropped because both loaders keep what they loaded under its name.
  for (const std::string& name : clips) LoadClip(name);
}

audio::Clip Bundle::LoadClip(const std::string& name) {
  if (auto it = impl_->clips.find(name); it != impl_->clips.end()) return it->second;
  const Asset* asset = Find(name, "audio");
  if (!asset) return {};
  std::optional<std::string> bytes = impl_->Read(asset->file);
  if (!bytes) return {};
  audio::Clip clip = audio::Clip::FromMemoryInBackground(std::move(*bytes), name);
  impl_->clips[name] = clip;
  return clip;
}

// Unpacks the text on each call, so unlike a loaded picture or clip it is gone after Unload.
std::optional<std::string> Bundle::LoadText(const std::string& name, const std::string& kind) {
  const Asset* asset = Find(name, kind);
  if (!asset) return std::nullopt;
  return impl_->Read(asset->file);
}

void Bundle::Unload() {
  // Decode what was not decoded yet? No: later look-ups of undecoded assets answer nothing, as after an
  // unload.
  impl_->zip.reset();
  // Only after the archive is closed, which reads from this buffer. Clearing alone would keep the
  // capacity, so shrink_to_fit asks for the memory back.
  impl_->bytes.clear();
  impl_->bytes.shrink_to_fit();
}

bool WriteBundle(const std::filesystem::path& file, const std::string& name,
                 const std::vector<BundleEntry>& entries, std::string& error) {
  std::filesystem::create_directories(file.parent_path());
  // Written beside the target and renamed at the end, so a failed write leaves an existing bundle
  // as it was.
  std::filesystem::path temporary = file.string() + ".part";
  std::filesystem::remove(temporary);
  int zerr = 0;
  zip_t* zip = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zerr);
  if (!zip) {
    error = "cannot create " + temporary.string();
    return false;
  }
  Json manifest = {{"name", name}, {"assets", Json::array()}};
  std::vector<std::string> keep;  // buffers live until the archive is closed
  // The reserve is needed for correctness: libzip holds pointers into these strings, and a
  // reallocation would move short ones, whose characters lie inside the string object. The extra
  // place is for the manifest.
  keep.reserve(entries.size() + 1);
  int index = 0;
  for (const BundleEntry& e : entries) {
    // The running number makes each path unique, so an asset's own name stands only in the
    // manifest: a first sprite becomes "sprite/0.png", a second entry of audio "audio/1.opus".
    // Entries are added in this order to an empty archive, so index - 1 below is also the entry's
    // position in it.
    std::string inner = e.kind + "/" + std::to_string(index++) + e.extension;
    std::string bytes = e.bytes;
    if (!e.source.empty()) {
      std::ifstream in(e.source, std::ios::binary);
      std::stringstream b;
      b << in.rdbuf();
      bytes = b.str();
    }
    keep.push_back(std::move(bytes));
    zip_source_t* src = zip_source_buffer(zip, keep.back().data(), keep.back().size(), 0);
    if (!src || zip_file_add(zip, inner.c_str(), src, ZIP_FL_ENC_UTF_8) < 0) {
      // Adding passes the source to the archive only on success; otherwise it is freed here,
      // before the archive is discarded.
      if (src) zip_source_free(src);
      error = "cannot add " + e.name;
      zip_discard(zip);
      return false;
    }
    // A fixed time keeps the archive the same for the same content, so its CRC is stable.
    zip_file_set_mtime(zip, zip_uint64_t(index - 1), 315532800, 0);
    Json asset = {{"name", e.name}, {"kind", e.kind}, {"file", inner}};
    // The width decides for both: without it neither is written, and a reader falls back to the
    // picture's own size.
    if (e.width > 0) asset["w"] = e.width, asset["h"] = e.height;
    if (!e.slices.empty()) asset["slices"] = e.slices;
    manifest["assets"].push_back(asset);
  }
  keep.push_back(manifest.dump());
  zip_source_t* src = zip_source_buffer(zip, keep.back().data(), keep.back().size(), 0);
  zip_int64_t at = src ? zip_file_add(zip, "manifest.json", src, ZIP_FL_ENC_UTF_8) : -1;
  if (at < 0) {
    if (src) zip_source_free(src);
    zip_discard(zip);
    error = "cannot add the manifest";
    return false;
  }
  zip_file_set_mtime(zip, zip_uint64_t(at), 315532800, 0);
  // Closing is what reads the borrowed buffers and writes the file. When it fails the archive
  // stays open, so the message is copied out of it first and then it is discarded.
  if (zip_close(zip) != 0) {
    error = std::string("cannot write the bundle: ") + zip_strerror(zip);
    zip_discard(zip);
    return false;
  }
  std::filesystem::rename(temporary, file);
  return true;
}

// Checks an object and, by recursion, its children, each with one level less to spend. With
// maxDepth 1, children pass and grandchildren fail. The returns use the comma operator to set the
// reason and yield false.
bool TemplateShapeOk(const Json& object, std::string& why, int maxDepth) {
  // Longer lists pass as long as all their items are numbers: [1, 2, 3] is a valid pos.
  auto numbers = [](const Json& v, size_t least) {
    if (!v.is_array() || v.size() < least) return false;
    for (const Json& n : v)
      if (!n.is_number()) return false;
    return true;
  };
  if (maxDepth < 0) return why = "nested too deeply", false;
  if (!object.is_object()) return why = "an object must be a JSON object", false;
  // An absent field is fine; a present one must satisfy the given JSON predicate. A layer of 2.0
  // fails, being a float, while rot and z take integers and floats.
  auto typed = [&](const char* key, bool (Json::*is)() const noexcept) {
    return !object.contains(key) || (object[key].*is)();
  };
  if (!typed("name", &Json::is_string) || !typed("tag", &Json::is_string) ||
      !typed("active", &Json::is_boolean) || !typed("layer", &Json::is_number_integer) ||
      !typed("rot", &Json::is_number) || !typed("z", &Json::is_number))
    return why = "a field of the wrong type", false;
  if (object.contains("pos") && !numbers(object["pos"], 2)) return why = "pos must be numbers", false;
  if (object.contains("scale") && !object["scale"].is_number() && !numbers(object["scale"], 2))
    return why = "scale must be a number or numbers", false;
  if (object.contains("components")) {
    if (!object["components"].is_array()) return why = "components must be a list", false;
    // Only the type of a component is checked, not its other fields.
    for (const Json& c : object["components"])
      if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        return why = "a component has no type", false;
  }
  if (object.contains("children")) {
    if (!object["children"].is_array()) return why = "children must be a list", false;
    for (const Json& child : object["children"])
      if (!TemplateShapeOk(child, why, maxDepth - 1)) return false;
  }
  return true;
}

std::optional<uint32_t> FileCrc32(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  uLong crc = crc32(0L, Z_NULL, 0);
  std::vector<char> buffer(1 << 16);
  while (in) {
    in.read(buffer.data(), std::streamsize(buffer.size()));
    // The last read usually comes up short and ends the stream, yet its bytes still count: a file
    // of 100000 bytes is taken as 65536 and then 34464. An empty file gives 0.
    std::streamsize n = in.gcount();
    if (n > 0) crc = crc32(crc, reinterpret_cast<const Bytef*>(buffer.data()), uInt(n));
  }
  return uint32_t(crc);
}

uint32_t ParseCrc(const std::string& text) {
  // Ten digits hold the largest 32-bit value, 4294967295, and cannot overflow the 64-bit sum.
  // Signs and spaces are refused below.
  if (text.empty() || text.size() > 10) return 0;
  uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + uint64_t(c - '0');
  }
  // Ten digits can still be too many: 4294967296 gives 0, not a wrapped value. A caller cannot
  // tell this 0 from a text of "0".
  return value > 0xffffffffull ? 0 : uint32_t(value);
}

}  // namespace wg
