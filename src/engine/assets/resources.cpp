/*
 * Maps resource paths to files and hands out pictures, clips, JSON and text from them. The
 * constructor fills the entry table once, from index.json or from a walk of the root, and after
 * that each request resolves through Lookup. Pictures whose size the index gives are returned at
 * once while their pixels decode on a background thread; CollectDecoded later takes those pixels
 * in. The picture and clip maps have no lock, so one thread must own a Resources, and only
 * decoding runs elsewhere.
 */
#include "engine/assets/resources.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/base/log.h"
#include "engine/base/parallel.h"

namespace wg {
namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

std::string ToLower(std::string text) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // plain char can give for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// A design size of zero or less falls back to the pixel size: 0 x 0 with 64 x 32 pixels is drawn
// at 64 x 32. Serials start at 1, and the counter is a plain static, so pictures must not be made
// on two threads at once.
Picture MakePicture(std::string name, PixelData pixels, float designWidth, float designHeight) {
  static uint64_t serial = 0;
  auto picture = std::make_shared<PictureData>();
  picture->name = std::move(name);
  picture->pixels = std::make_shared<PixelData>(std::move(pixels));
  picture->designWidth = designWidth > 0 ? designWidth : float(picture->pixels->width);
  picture->designHeight = designHeight > 0 ? designHeight : float(picture->pixels->height);
  picture->serial = ++serial;
  return picture;
}

// Tries three sources in order: pixels already held, a decode in flight (this blocks until it
// ends), then reload on the calling thread. A failed read leaves a 0 x 0 picture, which counts as
// held and is not tried again while it stays. The reference lasts only as long as the pixels are
// held.
const PixelData& PictureData::Pixels() {
  if (!pixels && decoding.valid()) {
    pixels = std::make_shared<PixelData>(decoding.get());
    decoding = {};
  }
  if (!pixels) pixels = std::make_shared<PixelData>(reload ? reload() : PixelData{});
  return *pixels;
}

bool PictureData::Ready() const {
  // A wait of zero seconds only polls the future, so this never blocks.
  return pixels ||
         (decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready);
}

void PictureData::DecodeAhead() {
  // Does nothing when pixels are held, a decode is running or there is nothing to reload from, so
  // repeated calls start one decode at most.
  if (pixels || decoding.valid() || !reload) return;
  decoding = InBackground(reload);
}

namespace {
// Works on a copy, so the source keeps its own pixels, and may wait in Pixels(). The result has a
// new serial but no reload: its pixels have to be kept, as Pixels() could not fetch them again.
Picture Derived(const Picture& source, const std::string& suffix, uint32_t (*convert)(uint32_t)) {
  PixelData pixels = source->Pixels();
  for (uint32_t& p : pixels.rgba) p = convert(p);
  Picture picture =
      MakePicture(source->name + suffix, std::move(pixels), source->designWidth, source->designHeight);
  picture->slices = source->slices;
  return picture;
}
}  // namespace

Picture GreyOf(const Picture& picture) {
  if (!picture) return nullptr;
  // The grey form hangs on its source and holds no pointer back, so the two cannot keep each other
  // alive.
  if (!picture->grey)
    picture->grey = Derived(picture, "#grey", [](uint32_t p) {
      auto* c = reinterpret_cast<uint8_t*>(&p);
      // Weighted brightness, cut to a whole number: pure red gives 0.299 * 255 = 76.2, stored as
      // 76. The min stops rounding from passing 255. The fourth byte, alpha, is left as it is.
      auto l = uint8_t(std::min(255.0, 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]));
      c[0] = c[1] = c[2] = l;
      return p;
    });
  return picture->grey;
}

Picture SilhouetteOf(const Picture& picture) {
  if (!picture) return nullptr;
  if (!picture->silhouette)
    picture->silhouette = Derived(picture, "#silhouette", [](uint32_t p) {
      auto* c = reinterpret_cast<uint8_t*>(&p);
      // Only the colour bytes turn white; alpha stays, so soft edges keep their shape under a
      // tint.
      c[0] = c[1] = c[2] = 255;
      return p;
    });
  return picture->silhouette;
}

namespace {
// Takes ownership of the surface and frees it on every path. Null, which is what a failed load
// gives, becomes nullopt.
std::optional<PixelData> FromSurface(SDL_Surface* surface) {
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(surface, SDL_FreeSurface);
  if (!loaded) return std::nullopt;
  // Most pictures decode as RGBA already, and are copied once.
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> converted(
      loaded->format->format == SDL_PIXELFORMAT_ABGR8888
          ? nullptr
          : SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0),
      SDL_FreeSurface);
  SDL_Surface* rgba = converted ? converted.get() : loaded.get();
  // After a failed conversion `rgba` still points at the loaded surface in its old format, and
  // this check turns that into nullopt.
  if (rgba->format->format != SDL_PIXELFORMAT_ABGR8888) return std::nullopt;
  PixelData pixels;
  pixels.width = rgba->w;
  pixels.height = rgba->h;
  pixels.rgba.resize(size_t(rgba->w) * size_t(rgba->h));
  // Copied row by row because SDL may pad rows: at 3 pixels wide a row holds 12 bytes, while the
  // pitch may be 16.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(pixels.rgba.data() + size_t(y) * size_t(rgba->w),
                static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, size_t(rgba->w) * 4);
  return pixels;
}
}  // namespace

namespace {
// SDL keeps its error text in storage of the thread's own, which only SDL's threads give back by themselves;
// a thread of ours that decodes gives it back when it ends.
void GiveBackSdlStorageAtThreadEnd() {
  struct GiveBack {
    ~GiveBack() { SDL_TLSCleanup(); }
  };
  // Built the first time each thread passes here and destroyed when that thread ends; further
  // calls on the same thread cost nothing.
  thread_local GiveBack giveBack;
  (void)giveBack;
}
}  // namespace

std::optional<PixelData> DecodePicture(const std::filesystem::path& file) {
  GiveBackSdlStorageAtThreadEnd();
  return FromSurface(IMG_Load(file.c_str()));
}

bool PngFits(const std::string& bytes, uint64_t maxPixels) {
  constexpr size_t kMaxChunksBeforeData = 64;
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  // 33 bytes are the 8 of the signature plus a whole IHDR chunk: length 4, type 4, data 13,
  // checksum 4. The reads at 16 and 20 below rely on this.
  if (bytes.size() < 33 || bytes.compare(0, 8, kSignature, 8) != 0 || bytes.compare(12, 4, "IHDR") != 0)
    return false;
  auto be32 = [&](size_t at) {
    // Each byte goes through uint8_t first; a negative char would otherwise widen with its upper
    // bits set and spoil the result.
    return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
           uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3]));
  };
  // Held in 64 bits so that the product of two 32-bit sides cannot wrap around and pass the limit.
  uint64_t width = be32(16), height = be32(20);
  if (width == 0 || height == 0 || width * height > maxPixels) return false;
  // A picture whose data comes after a long run of other chunks is refused rather than walked.
  size_t at = 8;
  // The bound leaves room for the length and type read in each round. IHDR is walked as the first
  // chunk: from 8, with 13 bytes of data, `at` moves to 8 + 12 + 13 = 33.
  for (size_t chunk = 0; chunk < kMaxChunksBeforeData && at + 8 <= bytes.size(); ++chunk) {
    if (bytes.compare(at + 4, 4, "IDAT") == 0) return true;
    at += 12 + size_t(be32(at));
  }
  return false;
}

std::optional<PixelData> DecodePictureBytes(const std::string& bytes, bool pngOnly) {
  if (pngOnly && !PngFits(bytes)) return std::nullopt;
  GiveBackSdlStorageAtThreadEnd();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return std::nullopt;
  // Neither loader closes `rw` here, so the one close below serves both. FromSurface copies the
  // pixels, so the result does not depend on `bytes`.
  std::optional<PixelData> pixels = FromSurface(pngOnly ? IMG_LoadPNG_RW(rw) : IMG_Load_RW(rw, 0));
  SDL_RWclose(rw);
  return pixels;
}

// Judges the text alone and never touches the disk. Parts are compared whole: "a/../b" is refused,
// "a..b" is allowed.
bool Resources::SafePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
  if (path.find('\0') != std::string::npos || path.find(':') != std::string::npos) return false;
  std::stringstream parts(path);
  std::string part;
  while (std::getline(parts, part, '/'))
    if (part == ".." || part == ".") return false;
  return true;
}

Resources::Resources(fs::path root) : root_(std::move(root)) {
  std::error_code ec;
  fs::path indexFile = root_ / "index.json";
  if (fs::exists(indexFile, ec)) {
    // Read whole, then parsed: parsing from the stream goes a character at a time.
    std::ifstream in(indexFile, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With exceptions off, bad JSON gives a discarded value, which fails the object test below and
    // leads to the folder walk.
    Json index = Json::parse(text, nullptr, false);
    if (index.is_object() && index.contains("entries")) {
      for (const Json& e : index["entries"]) {
        Entry entry;
        entry.path = e.value("path", "");
        entry.file = root_ / e.value("file", "");
        // Without both sizes in the index the picture cannot be laid out early, and LoadPicture
        // reads it on the spot.
        entry.width = e.value("w", 0.0f);
        entry.height = e.value("h", 0.0f);
        if (e.contains("slices")) entry.slices = e["slices"].get<std::vector<float>>();
        // Of two entries with one lower-case path the later wins. The key is computed before the
        // move assignment empties `entry`.
        entries_[ToLower(entry.path)] = std::move(entry);
      }
      return;
    }
    log::Error("resource index is damaged: " + indexFile.string());
  }
  // No index: every file below the root, by its path without extension.
  if (!fs::is_directory(root_, ec)) return;
  for (auto it = fs::recursive_directory_iterator(root_, ec); it != fs::recursive_directory_iterator();
       ++it) {
    if (!it->is_regular_file()) continue;
    fs::path rel = fs::relative(it->path(), root_);
    Entry entry;
    // "Sounds/Common/good1.ogg" becomes "Sounds/Common/good1", with forward slashes on every
    // platform. Only the last extension goes.
    entry.path = (rel.parent_path() / rel.stem()).generic_string();
    entry.file = it->path();
    // Files that differ only in extension or case share a key; emplace keeps the first one met,
    // and the walk has no set order.
    entries_.emplace(ToLower(entry.path), std::move(entry));
  }
}

// The table does not change after construction, so the returned pointer stays good as long as this
// object; PrefetchPictures holds on to such pointers.
const Resources::Entry* Resources::Lookup(const std::string& path) const {
  if (!SafePath(path)) return nullptr;
  auto it = entries_.find(ToLower(path));
  return it == entries_.end() ? nullptr : &it->second;
}

std::optional<fs::path> Resources::File(const std::string& path) const {
  const Entry* entry = Lookup(path);
  if (!entry) return std::nullopt;
  return entry->file;
}

// Quiet mutes only the message for an unknown path. A picture that fails to decode right here is
// not cached, so the next call tries again.
Picture Resources::LoadPicture(const std::string& path) {
  std::string key = ToLower(path);
  if (auto it = pictures_.find(key); it != pictures_.end()) return it->second;
  const Entry* entry = Lookup(path);
  if (!entry) {
    if (!quiet_) log::Error("picture not found: " + path);
    return nullptr;
  }
  // With its size in the index, the picture can be laid out at once and read meanwhile.
  if (entry->width > 0 && entry->height > 0) return StartReading(key, *entry);
  std::optional<PixelData> pixels = DecodePicture(entry->file);
  if (!pixels) {
    log::Error("picture cannot be read: " + path + ": " + IMG_GetError());
    return nullptr;
  }
  return Cache(key, *entry, std::move(*pixels));
}

Picture Resources::StartReading(const std::string& key, const Entry& entry) {
  // The decoders are set up once, here, before any thread uses them.
  static const bool decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP) != 0;
  (void)decoders;
  Picture picture = Cache(key, entry, PixelData{});
  // DecodeAhead returns early while pixels are set, so the empty ones from Cache must go first.
  picture->pixels.reset();
  picture->DecodeAhead();
  reading_.push_back(picture);
  return picture;
}

void Resources::CollectDecoded() {
  std::erase_if(reading_, [](const std::weak_ptr<PictureData>& weak) {
    Picture picture = weak.lock();
    // Drops pictures nobody holds any more and those whose result Pixels() has already taken.
    if (!picture || !picture->decoding.valid()) return true;
    if (!picture->Ready()) return false;
    // Pixels() does not wait here, since Ready() was true. Zero width marks a failed read, because
    // reload turns a failure into an empty PixelData.
    if (picture->Pixels().width <= 0) log::Error("picture cannot be read: " + picture->name);
    return true;
  });
}

std::optional<glm::vec2> Resources::DesignSize(const std::string& path) const {
  // The cache comes first because a picture without a size in the index has one only once it was
  // read.
  if (auto it = pictures_.find(ToLower(path)); it != pictures_.end() && it->second)
    return glm::vec2(it->second->designWidth, it->second->designHeight);
  const Entry* entry = Lookup(path);
  if (!entry || entry->width <= 0 || entry->height <= 0) return std::nullopt;
  return glm::vec2(entry->width, entry->height);
}

Picture Resources::Cache(const std::string& key, const Entry& entry, PixelData pixels) {
  Picture picture = MakePicture(entry.path, std::move(pixels), entry.width, entry.height);
  picture->slices = entry.slices;
  std::filesystem::path file = entry.file;
  // Captures a copy of the path and nothing of this object, so a picture may reload on another
  // thread or outlive the Resources.
  picture->reload = [file] { return DecodePicture(file).value_or(PixelData{}); };
  pictures_[key] = picture;
  return picture;
}

void Resources::PrefetchPictures(const std::vector<std::string>& paths) {
  // Pictures of the index start reading in the background; those whose size only their pixels tell (no
  // index) are read here, side by side.
  struct Job {
    std::string key;
    const Entry* entry;
    std::optional<PixelData> pixels;
  };
  std::vector<Job> jobs;
  for (const std::string& path : paths) {
    std::string key = ToLower(path);
    if (pictures_.count(key)) continue;
    const Entry* entry = Lookup(path);
    if (!entry) continue;
    // StartReading caches at once, so a repeated path is caught by the count above. Jobs are
    // cached only at the end and need their own duplicate check.
    if (entry->width > 0 && entry->height > 0)
      StartReading(key, *entry);
    else if (std::none_of(jobs.begin(), jobs.end(), [&](const Job& j) { return j.key == key; }))
      jobs.push_back({key, entry, std::nullopt});
  }
  if (jobs.size() < 2) return;  // one picture gains nothing from a thread of its own
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_WEBP);
  // Each call writes to its own job and the vector keeps its size, so no lock is needed.
  ForEachOnCores(jobs.size(), [&](size_t i) { jobs[i].pixels = DecodePicture(jobs[i].entry->file); });
  // Caching waits until the decoding is over, as it changes the picture map and the serial
  // counter.
  for (Job& job : jobs)
    if (job.pixels) Cache(job.key, *job.entry, std::move(*job.pixels));
}

void Resources::PreloadClips(const std::string& folder) {
  for (const std::string& path : List(folder)) LoadClip(path);
}

audio::Clip Resources::LoadClip(const std::string& path) {
  std::string key = ToLower(path);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  audio::Clip clip;
  if (const Entry* entry = Lookup(path)) clip = audio::Clip::LoadInBackground(entry->file, entry->path);
  // Caching the empty clip too spares later calls the lookup.
  clips_[key] = clip;  // a missing clip stays missing: silent, length 0
  return clip;
}

void Resources::LetGoUnused() {
  // A count of 1 means only this map holds the picture; the weak pointers in `reading_` do not
  // count.
  std::erase_if(pictures_, [](const auto& item) { return item.second.use_count() <= 1; });
  std::erase_if(clips_, [](const auto& item) { return !item.second.HeldElsewhere(); });
}

std::optional<Json> Resources::LoadJson(const std::string& path) const {
  std::optional<std::string> text = LoadText(path);
  if (!text) return std::nullopt;
  Json json = Json::parse(*text, nullptr, false);
  // Malformed text is logged, while a missing resource returns empty without a word.
  if (json.is_discarded()) {
    log::Error("resource is not JSON: " + path);
    return std::nullopt;
  }
  return json;
}

std::optional<std::string> Resources::LoadText(const std::string& path) const {
  const Entry* entry = Lookup(path);
  if (!entry) return std::nullopt;
  std::ifstream in(entry->file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream buffer;
  // An empty file gives an empty string, not nullopt, so callers can tell it from a missing one.
  buffer << in.rdbuf();
  return buffer.str();
}

std::vector<std::string> Resources::List(const std::string& folder) const {
  std::string prefix = ToLower(folder);
  // The slash keeps "Sounds/Com" from matching "sounds/common/good1". An empty folder stays empty
  // and lists the paths at the root.
  if (!prefix.empty() && prefix.back() != '/') prefix += '/';
  std::vector<std::string> found;
  // For "Sounds" the prefix is "sounds/": "sounds/click" is listed, "sounds/common/good1" has a
  // further slash and is not. The order is that of the lower-case keys.
  for (const auto& [key, entry] : entries_)
    if (key.starts_with(prefix) && key.find('/', prefix.size()) == std::string::npos)
      found.push_back(entry.path);
  return found;
}

}  // namespace wg
