#pragma once
// Content bundles: a zip of data files with a manifest, holding no code. The reader trusts no size, name,
// count or depth in it: a bundle that breaks a limit does not open. Names inside a bundle are exact.
//   manifest.json: {"name": "...", "assets": [{"name": "apple", "kind": "sprite", "file":
//   "sprites/apple.png",
//                   "w": 256, "h": 256, "slices": [...]}, ...]}
// Kinds: sprite, audio, anim (clip data), template (an object in the scene format), text (JSON tables,
// decks).
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/base/json_text.h"

namespace wg {

// Far past what the content holds (docs/content-limits.md gives the figures): its largest bundle is half a
// megabyte, packed and unpacked, with 77 entries.
struct BundleLimits {
  size_t maxEntries = 4096;
  uint64_t maxEntryBytes = 16ull << 20;
  uint64_t maxTotalBytes = 32ull << 20;  // the file and what it unpacks to
  size_t maxNameLength = 200;
  int maxDepth = 6;
  uint64_t maxPixels = kMaxPicturePixels;
  JsonLimits json;  // the manifest and every text
};

class Bundle {
 public:
  struct Asset {
    std::string name, kind, file;
    float width = 0, height = 0;
    std::vector<float> slices;
  };

  // Opens a bundle file; null with the reason in `error` when it is damaged or breaks a limit.
  static std::shared_ptr<Bundle> Open(const std::filesystem::path& file, std::string& error,
                                      const BundleLimits& limits = {});
  static std::shared_ptr<Bundle> FromMemory(std::string bytes, std::string& error,
                                            const BundleLimits& limits = {});
  ~Bundle();

  const std::string& Name() const { return name_; }
  const std::vector<Asset>& Assets() const { return assets_; }
  std::vector<std::string> Names(const std::string& kind) const;  // in manifest order
  const Asset* Find(const std::string& name, const std::string& kind) const;

  // Null when missing or not a sane PNG. The pixels are decoded when first needed (drawn), not here.
  Picture LoadPicture(const std::string& name);
  audio::Clip LoadClip(const std::string& name);  // invalid when missing
  // For a loader that takes them all: checks the named pictures and starts decoding the clips in the
  // background; later look-ups find them. What is missing or not decodable is passed over, as above.
  void DecodeAll(const std::vector<std::string>& pictures, const std::vector<std::string>& clips);
  std::optional<std::string> LoadText(const std::string& name, const std::string& kind = "text");
  // Reads every asset the manifest names: each must be there, each picture a PNG within the pixel limit,
  // each ".json" text, clip data and template JSON within the limits (another text no longer than a string
  // of one), each template of the scene format. A bundle
  // is checked whole before it is kept, so that a bad one never reaches a scene. False with the first fault.
  bool CheckWhole(std::string& error);
  // Frees the archive; assets already loaded stay valid.
  void Unload();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string name_;
  std::vector<Asset> assets_;
  Bundle();
};

// Writes a bundle (used by the content build and by tests). Files are read from disk; false on failure.
struct BundleEntry {
  std::string name, kind;
  std::filesystem::path source;  // or
  std::string bytes;             // when source is empty
  std::string extension;         // ".png", ".opus", ".json"
  float width = 0, height = 0;
  std::vector<float> slices;
};
bool WriteBundle(const std::filesystem::path& file, const std::string& name,
                 const std::vector<BundleEntry>& entries, std::string& error);

// Whether a template from a bundle has the shape of an object in the scene format, with every field of the
// type the scene builder reads and no deeper than `maxDepth`; `why` names the first fault.
bool TemplateShapeOk(const nlohmann::ordered_json& object, std::string& why, int maxDepth = 32);

// CRC-32 (zlib) of a file's bytes, the check the content tables name; nullopt when it cannot be read.
std::optional<uint32_t> FileCrc32(const std::filesystem::path& file);
// Parses an unsigned 32-bit decimal; text that does not parse counts as 0.
uint32_t ParseCrc(const std::string& text);

}  // namespace wg
