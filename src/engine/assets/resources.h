#pragma once
// The built-in resources: pictures, clips, JSON and text under paths with no extension
// ("Sounds/Common/good1"). Paths ignore case and cannot leave their root: "..", an absolute path or a
// backslash counts as missing. Pictures keep their design size (pixels on a 1366 x 768 screen, 100 a world
// unit) beside their pixels.
#include <glm/vec2.hpp>
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace wg {

struct PixelData {
  int width = 0, height = 0;
  std::vector<uint32_t> rgba;  // RGBA8888 bytes in memory order R, G, B, A; straight alpha
};

// A picture: shared pixels plus the size it is drawn at. Grey and silhouette forms are made once, on demand.
struct PictureData {
  std::string name;
  std::shared_ptr<PixelData> pixels;
  float designWidth = 0, designHeight = 0;  // pixels at the design size
  std::vector<float> slices;                // left, top, right, bottom insets in design pixels, or empty
  uint64_t serial = 0;                      // identifies the pixels for texture caches
  std::shared_ptr<PictureData> grey, silhouette;
  // Pictures read from a file let go of their pixels once drawn, and read them again when needed.
  std::function<PixelData()> reload;
  // Pixels on their way from a background thread (see DecodeAhead).
  std::future<PixelData> decoding;
  // The pixels: waits for them when they are on their way, reads them again when they were let go.
  const PixelData& Pixels();
  // Whether Pixels() answers at once.
  bool Ready() const;
  // Starts reading pixels that were let go on a background thread, so that Pixels() need not wait long.
  void DecodeAhead();
};
using Picture = std::shared_ptr<PictureData>;

Picture MakePicture(std::string name, PixelData pixels, float designWidth, float designHeight);

// The most pixels a picture from outside may have: the largest the content holds is far below.
constexpr uint64_t kMaxPicturePixels = 4096ull * 4096;
// Whether bytes from outside are a PNG whose header states a size within `maxPixels` and whose picture data
// comes soon after; read from the header alone, so that nothing is decoded to find out.
bool PngFits(const std::string& bytes, uint64_t maxPixels = kMaxPicturePixels);

// Pictures from a file or from bytes in memory (PNG, WebP, JPEG). `pngOnly` for untrusted bytes: only a PNG
// that PngFits is decoded.
std::optional<PixelData> DecodePicture(const std::filesystem::path& file);
std::optional<PixelData> DecodePictureBytes(const std::string& bytes, bool pngOnly = false);
Picture GreyOf(const Picture& picture);
Picture SilhouetteOf(const Picture& picture);  // white where opaque, to be tinted

class Resources {
 public:
  explicit Resources(std::filesystem::path root);

  // Resolution; empty when missing or outside the root.
  std::optional<std::filesystem::path> File(const std::string& path) const;
  bool Exists(const std::string& path) const { return File(path).has_value(); }
  static bool SafePath(const std::string& path);

  Picture LoadPicture(const std::string& path);  // cached; null when missing (logged)
  // The size a picture is drawn at, in design pixels, from the cache or the index: nothing is read.
  std::optional<glm::vec2> DesignSize(const std::string& path) const;
  // Starts reading the pictures that are not cached yet on background threads, side by side, so that a
  // scene's first frame does not decode them one by one. Missing ones are left for LoadPicture to report.
  void PrefetchPictures(const std::vector<std::string>& paths);
  // Takes in the pictures whose reading has ended, and reports those that could not be read. Called once a
  // step, on the thread that draws.
  void CollectDecoded();
  // Cached; invalid when missing (silent). Its length is known at once, its sound is decoded in the
  // background.
  audio::Clip LoadClip(const std::string& path);
  // Starts decoding a folder's clips ahead of their first use (long music would stall a scene's start).
  void PreloadClips(const std::string& folder);
  // Forgets the pictures and clips that nothing but this cache holds, so that what a scene used goes with it;
  // they are read again when next asked for.
  void LetGoUnused();
  std::optional<nlohmann::ordered_json> LoadJson(const std::string& path) const;
  std::optional<std::string> LoadText(const std::string& path) const;
  std::vector<std::string> List(const std::string& folder) const;  // paths directly below a folder
  const std::filesystem::path& Root() const { return root_; }
  bool Quiet() const { return quiet_; }
  void SetQuiet(bool quiet) { quiet_ = quiet; }

 private:
  struct Entry {
    std::string path;  // as authored
    std::filesystem::path file;
    float width = 0, height = 0;
    std::vector<float> slices;
  };
  const Entry* Lookup(const std::string& path) const;
  Picture Cache(const std::string& key, const Entry& entry, PixelData pixels);
  // A picture of the index, its design size known, read on a background thread.
  Picture StartReading(const std::string& key, const Entry& entry);
  std::filesystem::path root_;
  std::map<std::string, Entry> entries_;  // by lower-case path
  std::map<std::string, Picture> pictures_;
  std::vector<std::weak_ptr<PictureData>> reading_;  // started by StartReading, not yet taken in
  std::map<std::string, audio::Clip> clips_;
  bool quiet_ = false;
};

std::string ToLower(std::string text);

}  // namespace wg
