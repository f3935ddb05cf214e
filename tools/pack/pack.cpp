// The content build: turns the authored tree under resources/ into the built-in resources the app reads.
//   Jsonnet scenes and templates -> JSON, checked against the component registry;
//   SVG pictures and the picture set's icons -> PNG at 1.5x, with their design size and nine-slice insets;
//   clips, tables and texts are copied. The index lists every resource by its path without extension.
//   The Chinese fonts are cut down to the characters that the content and the program's own texts use.
// It is incremental (a picture is drawn again only when its source is newer), parallel, shows progress, and
// stops with file and name on an unknown component, field, handler, picture or clip.
#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>
extern "C" {
#include <libjsonnet.h>
}

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "app/registry.h"
#include "engine/assets/bundle.h"
#include "engine/assets/zip_archive.h"
#include "engine/engine.h"
#include "engine/text/text.h"
#include "font_cut.h"
#include "maths/level/level_check.h"
#include "picture_file.h"
#include "sound_package.h"
#include "word_check.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Pixels drawn for each unit of a picture's design size. The index keeps the design size, so
// layout does not depend on this scale. It does not enter the test for redrawing, which compares
// file times alone.
constexpr double kRasterScale = 1.5;    // pictures stay sharp at 1920 x 1080
constexpr double kBackdropScale = 1.0;  // backdrops are soft, wide shapes: their own size is enough
// A picture whose design is wider than this counts as a backdrop, whatever its name or folder.
constexpr double kBackdropWidth = 1500;
constexpr double kIconScale = 4.0;  // icons are drawn large on cards

// The resources and output folders are required. Without the icon set a build passes as long as no
// text names an icon, and without the program's sources the fonts are cut to the authored texts
// alone.
struct Options {
  fs::path resources, output, noto;
  fs::path programTexts;                                 // the program's sources, for the texts they hold
  fs::path cjkFonts = "/usr/share/fonts/opentype/noto";  // the full collections the fonts are cut from
  int jobs = 4;
};

struct Job {
  fs::path source;
  std::string path;  // resource path without extension
  // Collect also sets multi, bundlespec and picturespec. BuildAll and BuildOne choose the work by
  // these words, so a new kind must be known to both.
  std::string kind;  // scene, svg, icon, copy
};

// Guards the problems, the console and what the worker threads share in Pack: the built resources,
// the scenes, the slice tables and the icon set. It is not recursive, so Problem, Add, IconSet and
// SlicesFor must not be called while it is held.
std::mutex outputMutex;
std::vector<std::string> problems;

// Records a fault and lets the build go on, so that one run can report many. Run looks at the list
// after its early checks and again before the index is written.
void Problem(const std::string& text) {
  std::lock_guard lock(outputMutex);
  problems.push_back(text);
}

// A file that cannot be opened reads as empty text, which the non-throwing JSON parse then answers
// as a discarded value.
std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A missing target counts as out of date; equal times count as up to date. Only the one source
// file is compared, so what a Jsonnet file imports plays no part here, and the evaluated kinds do
// not use this test.
bool Newer(const fs::path& source, const fs::path& target) {
  std::error_code ec;
  if (!fs::exists(target, ec)) return true;
  return fs::last_write_time(source, ec) > fs::last_write_time(target, ec);
}

// Draws an SVG into a PNG; answers the design size (the SVG's own size in pixels).
bool Rasterise(RsvgHandle* handle, const fs::path& png, double scale, double& width, double& height,
               const std::string& name) {
  gdouble w = 0, h = 0;
  // An SVG whose width or height is missing or given in percent may have no size in pixels of its
  // own; the logical rectangle of the whole drawing stands in for it.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h)) {
    RsvgRectangle ink, logical;
    rsvg_handle_get_geometry_for_element(handle, nullptr, &ink, &logical, nullptr);
    w = logical.width, h = logical.height;
  }
  // The caller gets the unscaled design size, set before the drawing can fail.
  width = w, height = h;
  if (w <= 0 || h <= 0) {
    Problem(name + ": the picture has no size");
    return false;
  }
  // With a scale of 1.5, a picture 1000 wide becomes 1500 pixels wide, but one 1920 wide stays at
  // 1920. A scale already below the backdrop's is kept.
  if (w > kBackdropWidth) scale = std::min(scale, kBackdropScale);
  // Rounded up so that a fraction of a pixel at the edge is not cut off: a width of 33 at 1.5 is
  // 49.5 and gives 50. The viewport below takes these whole numbers, so the drawing fills the
  // surface.
  int pw = int(std::ceil(w * scale)), ph = int(std::ceil(h * scale));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  cairo_t* cr = cairo_create(surface);
  RsvgRectangle viewport{0, 0, double(pw), double(ph)};
  GError* error = nullptr;
  bool ok = rsvg_handle_render_document(handle, cr, &viewport, &error);
  if (!ok) {
    Problem(name + ": " + (error ? error->message : "cannot draw"));
    if (error) g_error_free(error);
  }
  // The context gives up its own reference to the surface here; the surface lives on until it has
  // been written and is destroyed below, on failure too.
  cairo_destroy(cr);
  fs::create_directories(png.parent_path());
  if (ok && !pack::WritePng(surface, png)) {
    Problem(name + ": cannot write " + png.string());
    ok = false;
  }
  cairo_surface_destroy(surface);
  return ok;
}

// A finished resource as the index lists it: `file` is relative to the output folder, and `path`
// keeps its authored case. The size stays zero for what is not a picture, and WriteIndex then
// leaves it out.
struct Built {
  std::string path, file;
  double w = 0, h = 0;
  std::vector<float> slices;
};

// Holds the state of one build. Collect sorts the sources into jobs and lists, the build steps
// turn them into files and note each finished resource in built_, and evaluated JSON is gathered
// in scenes_, which Icons searches for icon names and Check tests against the registry. The steps
// run one after another; within BuildAll and Icons the work is shared among threads.
class Pack {
 public:
  explicit Pack(Options options) : o_(std::move(options)) {}

  // The order matters. Pictures and copies come first, since picture and bundle descriptions name
  // them. Bundles come before scenes, which may hold their CRCs. Fonts scans the sources, so it
  // needs no earlier step, but Check needs the full list of built resources. The index is written
  // last and only without problems, so a refused build leaves an earlier index as it was.
  int Run() {
    Collect();
    // A faulty word or category table stops the build before the scenes derived from it fail less clearly.
    pack::WordSources words{
        [this](const std::string& path) { return seen_.count(ToLower(path)) > 0; },
        [this](const std::string& name) { return !IconSet() || !IconName(name).empty(); }};
    // Without a picture set the icon test above accepts every name, so the word tables can still
    // be checked; a missing set is reported by Icons once something needs it.
    for (const std::string& p : pack::CheckCategories(o_.resources)) Problem(p);
    for (const std::string& p : pack::CheckWordTables(o_.resources, words)) Problem(p);
    if (!problems.empty()) return Refuse();
    BuildAll(false);  // pictures and copies
    ReadBundleSpecs();
    ReadPictureSpecs();
    // Drawn now so that the picture and bundle descriptions can copy or pack icons by their built
    // path. Only the descriptions and the copied JSON files are known as users of icons at this
    // point.
    Icons();
    BuildPictureSpecs();
    BuildBundles();
    BuildSpecBundles();
    BuildAll(true);  // scenes and tables, which may name the bundles' CRCs
    BuildServerFiles();
    BuildSoundPackages();
    // A second pass for the icons named by templates and scenes that were evaluated since the
    // first. Icons already on disk are not drawn again, only noted again.
    Icons();
    Fonts();
    Check();
    if (!problems.empty()) return Refuse();
    WriteIndex();
    std::cout << fmt::format("pack: {} resources in {}\n", built_.size(), o_.output.string());
    return 0;
  }

 private:
  // Prints the gathered problems and answers the exit code for Run.
  static int Refuse() {
    for (const std::string& p : problems) std::cerr << "pack: " << p << "\n";
    std::cerr << "pack: " << problems.size() << " problem(s); the content was not built\n";
    return 1;
  }

  // The picture set, read once; null when it is missing.
  const Json* IconSet() {
    // The lock makes the first caller read the file while other threads wait. The flag is set
    // before the attempt, so a missing or faulty file is not tried again. After that the set does
    // not change, and callers may read through the pointer without the lock.
    std::lock_guard lock(outputMutex);
    if (!iconSetRead_) {
      iconSetRead_ = true;
      if (!o_.noto.empty() && fs::exists(o_.noto)) iconSet_ = Json::parse(ReadFile(o_.noto), nullptr, false);
    }
    return iconSet_.is_object() ? &iconSet_ : nullptr;
  }

  // The icon that `name` stands for, through the set's aliases; empty when the set has none.
  std::string IconName(const std::string& name) {
    const Json* set = IconSet();
    if (!set) return "";
    const Json& icons = (*set)["icons"];
    const Json aliases = set->value("aliases", Json::object());
    std::string real = name;
    // An icon of that name wins over an alias. Otherwise up to four aliases are followed, so a
    // name that leads to an alias of a real icon takes two hops, and aliases that point at each
    // other in a ring come to an end.
    for (int hop = 0; hop < 4 && !icons.contains(real) && aliases.contains(real); ++hop)
      real = aliases[real].value("parent", "");
    return icons.contains(real) ? real : "";
  }

  // The folders directly under the resources are families, and a family's name is no part of the
  // resource path: maths/Scenes/A.jsonnet becomes Scenes/A. Two families may therefore claim the
  // same path, which is reported below.
  void Collect() {
    for (const auto& family : fs::directory_iterator(o_.resources)) {
      if (!family.is_directory()) continue;
      std::string name = family.path().filename().string();
      // Library files are imported through the search path that Evaluate sets, not built by
      // themselves.
      if (name == "lib") continue;
      if (name == "server") {
        CopyServerFiles(family.path());
        continue;
      }
      for (auto it = fs::recursive_directory_iterator(family.path());
           it != fs::recursive_directory_iterator(); ++it) {
        if (!it->is_regular_file()) continue;
        fs::path rel = fs::relative(it->path(), family.path());
        // Bundles/<Name>/... and Zips/<ZipName>/<Bundle>/... are the content root's bundles and zip packages.
        std::vector<std::string> parts;
        for (const fs::path& p : rel) parts.push_back(p.string());
        // Three parts mean a file inside a bundle's folder, as in Bundles/Name/file. The folder is
        // noted once however many files it holds, and BuildBundle walks it later.
        if (parts.size() >= 3 && parts[0] == "Bundles") {
          bundleDirs_.insert(family.path() / parts[0] / parts[1]);
          continue;
        }
        // One level deeper than a plain bundle: Zips/Package/Bundle/file puts the bundle's folder
        // under its package.
        if (parts.size() >= 4 && parts[0] == "Zips") {
          zipDirs_[parts[1]].insert(family.path() / parts[0] / parts[1] / parts[2]);
          continue;
        }
        std::string ext = rel.extension().string();
        std::string stem = rel.filename().string();
        if (ext == ".md" || stem == "stamps.json" || stem == "marks.json" || stem == "scores.json" ||
            stem == "lines.json" || stem == "measured.json" || stem.ends_with(".libsonnet"))
          continue;
        // Only the last extension is dropped, so a.multi.jsonnet has the path a.multi. For such a
        // file the path serves to tell sources apart; the resources it makes carry their own
        // names.
        std::string path = (rel.parent_path() / rel.stem()).generic_string();
        // The special suffixes are tested after this because those files also end in .jsonnet and
        // would otherwise be taken for scenes.
        std::string kind = ext == ".jsonnet" ? "scene" : ext == ".svg" ? "svg" : "copy";
        // A ".multi.jsonnet" file makes several resources (an object of path to value); a ".bundles.jsonnet"
        // file describes bundles made of built resources (an object of bundle name to a list of assets).
        if (stem.ends_with(".multi.jsonnet")) kind = "multi";
        if (stem.ends_with(".bundles.jsonnet")) kind = "bundlespec";
        // A ".pictures.jsonnet" file makes pictures: words drawn from text, or another picture under a new
        // name.
        if (stem.ends_with(".pictures.jsonnet")) kind = "picturespec";
        if (ext == ".py" || ext == ".sh" || ext == ".mjs") continue;
        // The word tables are sources: the decks, pinyin and voices made from them are what the app reads.
        if (name == "words" && ext == ".json") continue;
        // Paths are compared in lower case and without extension, so Look/A.svg and look/a.png
        // collide. The first one found stays, and the message names both files.
        if (seen_.count(ToLower(path))) {
          Problem("two resources share the path " + path + ": " + it->path().string() + " and " +
                  seen_[ToLower(path)]);
          continue;
        }
        // The source file is kept as the value for that message, and BuildSoundPackages finds its
        // clips through it.
        seen_[ToLower(path)] = it->path().string();
        jobs_.push_back({it->path(), path, kind});
      }
    }
  }

  // The small files of the content root are served as they are, beside the built-in resources; Jsonnet
  // becomes JSON once the bundles are built (it may name their CRCs), and SVG pictures are drawn as PNG.
  void CopyServerFiles(const fs::path& from) {
    // The served tree lies beside the output folder, not in it, so its files do not enter the
    // index.
    fs::path root = o_.output.parent_path() / "root";
    for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator(); ++it) {
      if (!it->is_regular_file() || it->path().extension() == ".md") continue;
      fs::path out = root / it->path().lexically_relative(from);  // links are served where they stand
      fs::create_directories(out.parent_path());
      // Must be tested before the plain .jsonnet case, which would match as well. Dropping the
      // last extension turns NAME.zip.jsonnet into NAME.zip, the archive to make.
      if (it->path().filename().string().ends_with(".zip.jsonnet")) {
        soundPackages_.push_back({it->path(), fs::path(out).replace_extension()});
        continue;
      }
      if (it->path().extension() == ".jsonnet" || it->path().extension() == ".svg") {
        // The output path still has the source's extension here; BuildServerFiles replaces it.
        serverFiles_.push_back({it->path(), out});
        continue;
      }
      if (Newer(it->path(), out)) fs::copy_file(it->path(), out, fs::copy_options::overwrite_existing);
    }
  }

  // Runs after both bundle steps, so that the Jsonnet files see the final CRCs.
  void BuildServerFiles() {
    for (const auto& [source, out] : serverFiles_) {
      if (source.extension() == ".jsonnet") {
        std::optional<std::string> text = Evaluate(source);
        if (!text) continue;
        fs::path json = fs::path(out).replace_extension(".json");
        // The text is compared, not the file times, because it can change with a CRC or an
        // imported file while its source does not. An unchanged file is left alone and keeps its
        // time.
        if (!fs::exists(json) || ReadFile(json) != *text) std::ofstream(json) << *text;
        continue;
      }
      fs::path png = fs::path(out).replace_extension(".png");
      if (!Newer(source, png)) continue;
      GError* err = nullptr;
      RsvgHandle* handle = rsvg_handle_new_from_file(source.c_str(), &err);
      if (!handle) {
        Problem(source.string() + ": " + (err ? err->message : "not an SVG"));
        if (err) g_error_free(err);
        continue;
      }
      double w = 0, h = 0;
      // Served pictures are drawn at their own size; the size answered is not needed, as they are
      // not in the index.
      Rasterise(handle, png, 1.0, w, h, source.string());
      g_object_unref(handle);
    }
  }

  // A "NAME.zip.jsonnet" file makes the sound package NAME.zip beside it: one folder NAME of clips named by
  // their resource paths, `copy` (clips, or folders of clips, as they are) and `mp3` (file name -> clip).
  void BuildSoundPackages() {
    for (const auto& [source, archive] : soundPackages_) {
      std::optional<std::string> text = Evaluate(source);
      if (!text) continue;
      Json spec = Json::parse(*text, nullptr, false);
      if (!spec.is_object()) {
        Problem(source.string() + ": a sound package is an object of `copy` and `mp3`");
        continue;
      }
      pack::SoundPackage package;
      package.folder = archive.stem().string();
      // Finds the clips for a path, without regard to case: either the resource itself or those
      // directly in the folder. For Sounds/Animals, sounds/animals/cat is taken and
      // sounds/animals/farm/cow is not, as a slash follows the folder's part. Files that are not
      // sound are passed over.
      auto clips = [&](const std::string& path) {
        std::vector<fs::path> found;
        std::string key = ToLower(path), folder = key + "/";
        for (const auto& [resource, file] : seen_) {
          bool listed = resource == key || (resource.starts_with(folder) &&
                                            resource.find('/', folder.size()) == std::string::npos);
          std::string ext = fs::path(file).extension().string();
          if (listed && (ext == ".opus" || ext == ".ogg" || ext == ".wav" || ext == ".mp3"))
            found.push_back(file);
        }
        // Sorted by file so that the order does not depend on how the keys were compared.
        std::sort(found.begin(), found.end());
        if (found.empty()) Problem(source.string() + ": no clip " + path);
        return found;
      };
      const Json copies = spec.value("copy", Json::array()), mp3s = spec.value("mp3", Json::object());
      for (const Json& path : copies)
        for (const fs::path& clip : clips(path.get<std::string>())) package.copies.push_back(clip);
      for (const auto& [name, path] : mp3s.items())
        for (const fs::path& clip : clips(path.get<std::string>())) package.mp3s[name] = clip;
      // The package is made again when its description or one of its clips is newer than the
      // archive; otherwise nothing is written.
      bool stale = Newer(source, archive);
      for (const fs::path& clip : package.copies) stale = stale || Newer(clip, archive);
      for (const auto& [name, clip] : package.mp3s) stale = stale || Newer(clip, archive);
      if (!stale) continue;
      std::string error;
      if (!pack::WriteSoundPackage(package, o_.output.parent_path() / "sound-staging", archive, error)) {
        Problem(source.string() + ": " + error);
        continue;
      }
      std::cout << fmt::format("sound package {} ({} clips)\n", archive.filename().string(),
                               package.copies.size() + package.mp3s.size());
    }
  }

  static std::string ToLower(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
  }

  // The nine-slice insets come from a slices.json in the picture's folder, under the picture's
  // file name without extension. Each table is parsed once and kept, under the lock because worker
  // threads ask for it. A missing or unreadable table is kept as an empty object, so its pictures
  // simply have no insets.
  std::vector<float> SlicesFor(const fs::path& svg) {
    fs::path table = svg.parent_path() / "slices.json";
    std::lock_guard lock(outputMutex);
    if (!sliceTables_.count(table.string())) {
      Json parsed = fs::exists(table) ? Json::parse(ReadFile(table), nullptr, false) : Json::object();
      sliceTables_[table.string()] = parsed.is_discarded() ? Json::object() : parsed;
    }
    const Json& t = sliceTables_[table.string()];
    std::string key = svg.stem().string();
    if (t.contains(key) && t[key].is_array()) return t[key].get<std::vector<float>>();
    return {};
  }

  // Evaluates a Jsonnet file; the CRCs of the bundles are there as std.extVar('bundles').
  std::optional<std::string> Evaluate(const fs::path& source) {
    // Each call makes its own Jsonnet machine, so worker threads can evaluate at once. They read
    // the two CRC tables without a lock, which holds only while no step that fills them runs
    // beside them. While the bundle and picture descriptions are read, both tables are still
    // empty.
    JsonnetVm* vm = jsonnet_make();
    jsonnet_jpath_add(vm, (o_.resources / "lib").c_str());
    jsonnet_ext_code(vm, "bundles", bundleCrcs_.dump().c_str());
    jsonnet_ext_code(vm, "zips", zipCrcs_.dump().c_str());
    int error = 0;
    char* result = jsonnet_evaluate_file(vm, source.c_str(), &error);
    // On failure the result is the error message instead of the JSON. Either way it belongs to the
    // machine, so it is copied before it is freed and the machine destroyed.
    std::string text = result;
    jsonnet_realloc(vm, result, 0);
    jsonnet_destroy(vm);
    if (error) {
      Problem(source.string() + ": " + text);
      return std::nullopt;
    }
    return text;
  }

  // Each folder under a family's Bundles/ becomes a bundle of the content root, named like the folder. Files
  // are assets named by their file name without extension; JSON under templates/ or anims/ is of that kind.
  void BuildBundles() {
    fs::path out = o_.output.parent_path() / "root" / "AND" / "V2";
    for (const fs::path& dir : bundleDirs_) {
      std::string name = dir.filename().string();
      if (std::optional<size_t> count = BuildBundle(dir, out / name)) {
        std::optional<uint32_t> crc = wg::FileCrc32(out / name);
        if (!crc) {
          Problem((out / name).string() + ": written but cannot be read back");
          continue;
        }
        // Kept as decimal text, so Jsonnet files receive a string and not a number.
        bundleCrcs_[name] = std::to_string(*crc);
        std::cout << fmt::format("bundle {} ({} assets)\n", name, *count);
      }
    }
    // Comes after the loop, so the files of a zipped bundle can name the CRCs of the plain
    // bundles.
    BuildZips(out);
  }

  // A zip package: one top folder named like the package holding its bundle files, folder entry first, with
  // fixed time stamps so that the same content gives the same CRC.
  void BuildZips(const fs::path& out) {
    fs::path staging = o_.output.parent_path() / "zip-staging";
    for (const auto& [zipName, dirs] : zipDirs_) {
      fs::path folder = staging / zipName;
      // Emptied first, so that a bundle no longer in the sources does not stay in the package.
      fs::remove_all(folder);
      fs::create_directories(folder);
      bool ok = true;
      // BuildBundle stands before the && so that it still runs after an earlier bundle has failed
      // and the faults of all of them are reported. One failure is enough to leave the package
      // out.
      for (const fs::path& dir : dirs) ok = BuildBundle(dir, folder / dir.filename()) && ok;
      if (!ok) continue;
      wg::zip::PackOptions options;
      options.mtime = 315532800;
      std::string error;
      fs::path archive = out / (zipName + ".zip");
      fs::create_directories(out);
      if (!wg::zip::Pack({folder}, archive, {}, error, options)) {
        Problem(folder.string() + ": " + error);
        continue;
      }
      zipCrcs_[zipName] = std::to_string(*wg::FileCrc32(archive));
      std::cout << fmt::format("zip package {} ({} bundles)\n", zipName, dirs.size());
    }
  }

  // Each file of the folder is an asset named by its file name without extension; JSON under templates/ or
  // anims/ is of that kind. Answers the number of assets.
  std::optional<size_t> BuildBundle(const fs::path& dir, const fs::path& file) {
    std::string name = dir.filename().string();
    std::vector<wg::BundleEntry> entries;
    std::vector<fs::path> files;
    for (const auto& f : fs::recursive_directory_iterator(dir))
      if (f.is_regular_file()) files.push_back(f.path());
    // The order in which a folder is walked is not fixed; sorting keeps the order of the entries,
    // and with it the CRC, the same from build to build.
    std::sort(files.begin(), files.end());
    // Drawn pictures are kept here between builds, apart from the output, so that only newer SVGs
    // are drawn again.
    fs::path scratch = o_.output.parent_path() / "bundle-pictures" / name;
    for (const fs::path& f : files) {
      std::string ext = f.extension().string();
      std::string folder = fs::relative(f.parent_path(), dir).generic_string();
      wg::BundleEntry e;
      e.name = f.stem().string();
      if (ext == ".svg") {
        fs::path png = scratch / (e.name + ".png");
        double w = 0, h = 0;
        GError* err = nullptr;
        RsvgHandle* handle = rsvg_handle_new_from_file(f.c_str(), &err);
        if (!handle) {
          Problem(f.string() + ": not an SVG");
          if (err) g_error_free(err);
          continue;
        }
        bool ok = Newer(f, png) ? Rasterise(handle, png, kRasterScale, w, h, f.string()) : true;
        // When the drawing was skipped, w and h are still zero, so the size is asked of the SVG
        // itself in both cases.
        gdouble iw = 0, ih = 0;
        rsvg_handle_get_intrinsic_size_in_pixels(handle, &iw, &ih);
        g_object_unref(handle);
        if (!ok) continue;
        e.kind = "sprite", e.source = png, e.extension = ".png", e.width = float(iw), e.height = float(ih);
        e.slices = SlicesFor(f);
      } else if (ext == ".png") {
        e.kind = "sprite", e.source = f, e.extension = ".png";
      } else if (ext == ".opus" || ext == ".ogg" || ext == ".wav" || ext == ".mp3") {
        e.kind = "audio", e.source = f, e.extension = ext;
      } else if (ext == ".jsonnet" || ext == ".json" || ext == ".txt") {
        std::optional<std::string> text =
            ext == ".jsonnet" ? Evaluate(f) : std::optional<std::string>(ReadFile(f));
        if (!text) continue;
        // The first folder inside the bundle decides: templates/cards/a.json is a template,
        // anims/a.json an animation, and the rest plain text assets.
        e.kind = folder.starts_with("templates") ? "template" : folder.starts_with("anims") ? "anim" : "text";
        e.bytes = *text, e.extension = ext == ".txt" ? ".txt" : ".json";
        // Templates join the scenes so that Icons draws what they name and Check tests their
        // components.
        if (e.kind == "template") scenes_.push_back({f.string(), Json::parse(*text, nullptr, false)});
      } else if (ext == ".md") {
        continue;
      } else {
        Problem(f.string() + ": no kind of asset for this file");
        continue;
      }
      entries.push_back(std::move(e));
    }
    std::string error;
    if (!wg::WriteBundle(file, name, entries, error)) {
      Problem(dir.string() + ": " + error);
      return std::nullopt;
    }
    return entries.size();
  }

  // Jsonnet sorts the members of its objects; {"$ordered": [[name, value], ...]} makes an object whose
  // members keep the order written, for tables whose order is what the app shows.
  static Json Ordered(const Json& value) {
    // Rebuilds the value from the inside out: {"$ordered": [["b", 1], ["a", 2]]} becomes {"b": 1,
    // "a": 2}, as this JSON type keeps the order of insertion. The mark counts only as the sole
    // member of an object; next to others it is an ordinary member.
    if (value.is_array()) {
      Json out = Json::array();
      for (const Json& v : value) out.push_back(Ordered(v));
      return out;
    }
    if (!value.is_object()) return value;
    if (value.size() == 1 && value.contains("$ordered") && value["$ordered"].is_array()) {
      Json out = Json::object();
      // An element that is not a pair starting with a string is left out. When a name comes twice,
      // it keeps its first place and takes the later value.
      for (const Json& pair : value["$ordered"])
        if (pair.is_array() && pair.size() == 2 && pair[0].is_string())
          out[pair[0].get<std::string>()] = Ordered(pair[1]);
      return out;
    }
    Json out = Json::object();
    for (auto it = value.begin(); it != value.end(); ++it) out[it.key()] = Ordered(it.value());
    return out;
  }

  void BuildMulti(const Job& job) {
    std::optional<std::string> evaluated = Evaluate(job.source);
    if (!evaluated) return;
    Json outputs = Json::parse(*evaluated, nullptr, false);
    if (!outputs.is_object()) return Problem(job.source.string() + ": must make an object of resources");
    for (auto it = outputs.begin(); it != outputs.end(); ++it) {
      const std::string& path = it.key();
      // The keys come out of evaluated code and become file names, so they are tested before a
      // path is made of them.
      if (!wg::Resources::SafePath(path)) {
        Problem(job.source.string() + ": unsafe resource path " + path);
        continue;
      }
      fs::path out = o_.output / (path + ".json");
      fs::create_directories(out.parent_path());
      std::string text = Ordered(it.value()).dump(1);
      // Written only when the text differs, so an unchanged resource keeps its file time.
      if (!fs::exists(out) || ReadFile(out) != text) std::ofstream(out) << text;
      Add({path, fs::relative(out, o_.output).generic_string()});
      // Taken only after Add, which locks the same mutex; taken earlier, the thread would wait for
      // itself.
      std::lock_guard lock(outputMutex);
      // Only what looks like a scene or a template is kept for Icons and Check; other tables are
      // just written out.
      if (it.value().is_object() && (it.value().contains("objects") || it.value().contains("components")))
        scenes_.push_back({job.source.string() + ":" + path, it.value()});
    }
  }

  // Bundles described by ".bundles.jsonnet" files: {"Bundle": [{"name", "kind", and one of "json", "text",
  // "picture" (a built picture's path), "clip" (a clip's path)}]}.
  void ReadBundleSpecs() {
    // Reading is apart from building because the icons named in these descriptions must be drawn
    // before BuildSpecBundles can pack them.
    for (const Job& j : jobs_) {
      if (j.kind != "bundlespec") continue;
      std::optional<std::string> evaluated = Evaluate(j.source);
      if (!evaluated) continue;
      Json spec = Json::parse(*evaluated, nullptr, false);
      if (!spec.is_object()) {
        Problem(j.source.string() + ": must make an object of bundles");
        continue;
      }
      specs_.push_back({j.source.string(), spec});
      scenes_.push_back({j.source.string(), spec});  // so that its icons are drawn
    }
  }

  // Split from BuildPictureSpecs for the same reason: Icons runs between the two.
  void ReadPictureSpecs() {
    for (const Job& j : jobs_) {
      if (j.kind != "picturespec") continue;
      std::optional<std::string> evaluated = Evaluate(j.source);
      if (!evaluated) continue;
      Json spec = Json::parse(*evaluated, nullptr, false);
      if (!spec.is_object()) {
        Problem(j.source.string() + ": must make an object of pictures");
        continue;
      }
      pictureSpecs_.push_back({j.source.string(), spec});
      scenes_.push_back({j.source.string(), spec});  // so that the icons it names are drawn
    }
  }

  // {"path": {"text": ..., "size": 34, "script": "sc", "color": "#rrggbb", "bold": true, "width": 300}} draws
  // a word; {"path": {"copy": "Noto/red-apple"}} gives a built picture a second name.
  void BuildPictureSpecs() {
    // Runs on the main thread with no workers beside it, so built_ is searched without the lock.
    // The descriptions are taken in turn, and a copy may name a picture made earlier in this loop
    // but not one that comes later.
    for (const auto& [file, spec] : pictureSpecs_)
      for (auto it = spec.begin(); it != spec.end(); ++it) {
        const std::string& path = it.key();
        const Json& p = it.value();
        if (!wg::Resources::SafePath(path)) {
          Problem(file + ": unsafe picture path " + path);
          continue;
        }
        fs::path out = o_.output / (path + ".png");
        fs::create_directories(out.parent_path());
        if (p.contains("copy")) {
          auto found = built_.find(ToLower(p["copy"].get<std::string>()));
          if (found == built_.end()) {
            Problem(file + ": " + path + " copies a missing picture " + p["copy"].get<std::string>());
            continue;
          }
          fs::copy_file(o_.output / found->second.file, out, fs::copy_options::overwrite_existing);
          // The new entry keeps the original's design size and insets; only its path and file
          // change.
          Built b = found->second;
          b.path = path, b.file = fs::relative(out, o_.output).generic_string();
          Add(b);
          continue;
        }
        wg::text::Style style;
        style.size = p.value("size", 34.0f);
        std::string script = p.value("script", "latin");
        style.script = script == "sc"   ? wg::text::Script::Simplified
                       : script == "tc" ? wg::text::Script::Traditional
                                        : wg::text::Script::Latin;
        style.bold = p.value("bold", false);
        style.wrapWidth = p.value("width", 0);
        std::string colour = p.value("color", "#3E2F25");
        // Seven characters, as in #3E2F25, are read as hexadecimal after the sign and give
        // 0x3e2f25; text of another length gives the default colour. Digits that cannot be read at
        // all throw, and main ends the build.
        unsigned rgb = colour.size() == 7 ? unsigned(std::stoul(colour.substr(1), nullptr, 16)) : 0x3e2f25;
        // The style wants the alpha in the lowest byte, here fully opaque: 0x3e2f25 becomes
        // 0x3e2f25ff.
        style.color = (rgb << 8) | 0xff;
        wg::text::Image image = wg::text::Render(p.value("text", ""), style, float(kRasterScale));
        // Empty or blank results are reported here, before a surface without width is made.
        if (image.width <= 0) {
          Problem(file + ": " + path + " draws nothing");
          continue;
        }
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
        unsigned char* data = cairo_image_surface_get_data(surface);
        int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < image.height; ++y)
          for (int x = 0; x < image.width; ++x) {
            uint32_t v = image.pixels[size_t(y) * size_t(image.width) + size_t(x)];
            // The rendered text has red in the top byte and alpha in the lowest, while cairo wants
            // alpha on top and the colours multiplied by it. Red 200 with alpha 128 is stored as
            // 200 * 128 / 255 = 100.
            uint32_t a = v & 0xff, r = (v >> 24) & 0xff, g = (v >> 16) & 0xff, b = (v >> 8) & 0xff;
            auto* d = reinterpret_cast<uint32_t*>(data + y * stride) + x;  // premultiplied ARGB
            *d = (a << 24) | ((r * a / 255) << 16) | ((g * a / 255) << 8) | (b * a / 255);
          }
        // The pixels were written past cairo, which has to be told before it uses the surface
        // again.
        cairo_surface_mark_dirty(surface);
        if (!pack::WritePng(surface, out)) Problem(file + ": cannot write " + out.string());
        cairo_surface_destroy(surface);
        // The logical size goes to the index, not that of the enlarged image, as with the drawn
        // SVGs.
        Add({path,
             fs::relative(out, o_.output).generic_string(),
             image.logicalWidth,
             image.logicalHeight,
             {}});
      }
  }

  // Runs after BuildBundles and adds to the same CRC table, so a described bundle named like a
  // folder bundle replaces its file and its CRC.
  void BuildSpecBundles() {
    fs::path out = o_.output.parent_path() / "root" / "AND" / "V2";
    for (const auto& [file, spec] : specs_)
      for (auto it = spec.begin(); it != spec.end(); ++it) {
        std::vector<wg::BundleEntry> entries;
        // A bundle is a list of assets, or {"builtIn": true, "assets": [...]} for one the app also carries.
        bool builtIn = it.value().is_object() && it.value().value("builtIn", false);
        const Json& assets = it.value().is_object() ? it.value()["assets"] : it.value();
        for (const Json& a : assets) {
          wg::BundleEntry e;
          e.name = a.value("name", "");
          e.kind = a.value("kind", "text");
          if (a.contains("json")) {
            e.bytes = a["json"].dump(), e.extension = ".json";
            // As in BuildBundle, templates are kept for the second Icons pass and for Check.
            if (e.kind == "template") scenes_.push_back({file + ":" + it.key() + "/" + e.name, a["json"]});
          } else if (a.contains("text")) {
            e.bytes = a["text"].get<std::string>(), e.extension = ".txt";
          } else if (a.contains("picture") || a.contains("clip")) {
            std::string path =
                a.contains("picture") ? a["picture"].get<std::string>() : a["clip"].get<std::string>();
            // Pictures and clips are taken from what is already built, by lower-case path. A clip
            // has no size, so its width and height stay zero.
            auto found = built_.find(ToLower(path));
            if (found == built_.end()) {
              Problem(file + ": bundle " + it.key() + " names a missing resource " + path);
              continue;
            }
            e.source = o_.output / found->second.file;
            e.extension = e.source.extension().string();
            e.width = float(found->second.w), e.height = float(found->second.h),
            e.slices = found->second.slices;
          } else {
            Problem(file + ": bundle " + it.key() + " has an asset with no content: " + e.name);
            continue;
          }
          entries.push_back(std::move(e));
        }
        std::string error;
        fs::path bundleFile = out / it.key();
        if (!wg::WriteBundle(bundleFile, it.key(), entries, error)) {
          Problem(file + ": " + error);
          continue;
        }
        std::optional<uint32_t> crc = wg::FileCrc32(bundleFile);
        if (!crc) {
          Problem(bundleFile.string() + ": written but cannot be read back");
          continue;
        }
        // The CRC is read from the finished file, so it is that of the bytes that are served.
        bundleCrcs_[it.key()] = std::to_string(*crc);
        // A bundle the app also carries is copied into the output as the same bytes. It is not
        // passed to Add, so the index does not list it.
        if (builtIn) {
          fs::path inside = o_.output / "Bundles" / it.key();
          fs::create_directories(inside.parent_path());
          fs::copy_file(bundleFile, inside, fs::copy_options::overwrite_existing);
        }
      }
    if (!specs_.empty()) std::cout << fmt::format("pack: {} bundles\n", bundleCrcs_.size());
  }

  // Runs on a worker thread. Each job writes to a path of its own, as Collect refused duplicates;
  // shared state is reached through Add, Problem, SlicesFor and the lock.
  void BuildOne(const Job& job) {
    fs::path base = o_.output / job.path;
    if (job.kind == "multi") return BuildMulti(job);
    if (job.kind == "scene") {
      std::optional<std::string> evaluated = Evaluate(job.source);
      if (!evaluated) return;
      std::string text = *evaluated;
      fs::path out = base.string() + ".json";
      fs::create_directories(out.parent_path());
      std::ofstream(out) << text;
      Add({job.path, fs::relative(out, o_.output).generic_string()});
      // Locked after Add has released the same mutex; other threads append to scenes_ too.
      std::lock_guard lock(outputMutex);
      scenes_.push_back({job.source.string(), Json::parse(text)});
    } else if (job.kind == "svg") {
      fs::path out = base.string() + ".png";
      double w = 0, h = 0;
      GError* err = nullptr;
      RsvgHandle* handle = rsvg_handle_new_from_file(job.source.c_str(), &err);
      if (!handle) {
        Problem(job.source.string() + ": " + (err ? err->message : "not an SVG"));
        if (err) g_error_free(err);
        return;
      }
      // The SVG is loaded even when its PNG is current, because the index needs its design size in
      // each build.
      bool redraw = Newer(job.source, out);
      if (redraw) {
        if (!Rasterise(handle, out, kRasterScale, w, h, job.source.string())) {
          g_object_unref(handle);
          return;
        }
      } else {
        gdouble iw = 0, ih = 0;
        rsvg_handle_get_intrinsic_size_in_pixels(handle, &iw, &ih);
        w = iw, h = ih;
      }
      g_object_unref(handle);
      Built b{job.path, fs::relative(out, o_.output).generic_string(), w, h, SlicesFor(job.source)};
      Add(b);
      Progress(job.path, redraw);
    } else {
      // Anything else goes over as it is, with its own extension, when the source is newer. It is
      // listed either way.
      fs::path out = base.string() + job.source.extension().string();
      fs::create_directories(out.parent_path());
      if (Newer(job.source, out)) fs::copy_file(job.source, out, fs::copy_options::overwrite_existing);
      Add({job.path, fs::relative(out, o_.output).generic_string()});
    }
  }

  // Keyed in lower case so that look-ups ignore case. Adding a path again replaces its entry,
  // which lets the second Icons pass repeat the first without making duplicates.
  void Add(const Built& b) {
    std::lock_guard lock(outputMutex);
    built_[ToLower(b.path)] = b;
  }

  void Progress(const std::string& path, bool drawn) {
    // Pictures that were not redrawn are counted but not printed, so the numbers shown may jump,
    // say from 3 to 9 of 12, and still tell how far the build is.
    size_t n = ++done_;
    if (drawn) {
      std::lock_guard lock(outputMutex);
      std::cout << fmt::format("[{}/{}] {}\n", n, pictures_, path) << std::flush;
    }
  }

  // Called twice: with false for pictures and copies, with true for scenes and multi files. The
  // two kinds of description belong to neither pass and are read by their own steps.
  void BuildAll(bool evaluated) {
    fs::create_directories(o_.output);
    // The pointers stay good because jobs_ does not grow after Collect.
    std::vector<const Job*> todo;
    for (const Job& j : jobs_) {
      bool isEvaluated = j.kind == "scene" || j.kind == "multi";
      if (j.kind != "bundlespec" && j.kind != "picturespec" && isEvaluated == evaluated) todo.push_back(&j);
      // Counted in the first pass only, before the threads start, so Progress reads a settled
      // total.
      if (j.kind == "svg" && !evaluated) ++pictures_;
    }
    ForEach(todo.size(), [&](size_t k) { BuildOne(*todo[k]); });
  }

  // Runs work(0) .. work(n - 1) on the build's threads.
  void ForEach(size_t n, const std::function<void(size_t)>& work) const {
    // Each thread takes the next free number until the numbers run out, so a slow item holds up
    // only its own thread and none is done twice. With n of 0 the threads end at once. At least
    // one thread runs even when the jobs setting is zero or negative. The call returns once all
    // the threads have finished.
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (int i = 0; i < std::max(1, o_.jobs); ++i)
      workers.emplace_back([&] {
        for (size_t k; (k = next++) < n;) work(k);
      });
    for (auto& w : workers) w.join();
  }

  // Icons of the picture set, by the names that scenes and tables use ("Noto/red-apple").
  void Icons() {
    std::set<std::string> wanted;
    // Looks through the values at every depth, but not at the names of members. The string
    // Noto/red-apple asks for the icon red-apple; the prefix counts only at the start of a string.
    std::function<void(const Json&)> scan = [&](const Json& j) {
      if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.starts_with("Noto/")) wanted.insert(s.substr(5));
      } else if (j.is_structured()) {
        for (const Json& e : j) scan(e);
      }
    };
    for (const auto& [file, json] : scenes_) scan(json);
    // Copied JSON files are not in scenes_, so they are read from their sources here. One that
    // does not parse is passed over.
    for (const Job& j : jobs_)
      if (j.kind == "copy" && j.source.extension() == ".json") {
        Json parsed = Json::parse(ReadFile(j.source), nullptr, false);
        if (!parsed.is_discarded()) scan(parsed);
      }
    // Content that names no icons builds without the picture set.
    if (wanted.empty()) return;
    const Json* set = IconSet();
    if (!set) {
      Problem("the picture set is missing (" + o_.noto.string() + "): run ./run.sh once to fetch it");
      return;
    }
    const Json& icons = (*set)["icons"];
    int size = set->value("width", 128);
    // A set cannot be reached by number, which the threads need. Its names are distinct, so no two
    // threads write the same file.
    const std::vector<std::string> names(wanted.begin(), wanted.end());
    ForEach(names.size(), [&](size_t k) {
      const std::string& name = names[k];
      std::string real = IconName(name);
      if (real.empty()) {
        Problem("no icon named " + name + " in the picture set");
        return;
      }
      const Json& icon = icons[real];
      int w = icon.value("width", size), h = icon.value("height", size);
      // The picture set holds only the inside of each drawing, so a document with the size is put
      // around it.
      std::string svg = fmt::format(
          "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
          "width=\"{0}\" "
          "height=\"{1}\" viewBox=\"0 0 {0} {1}\">{2}</svg>",
          w, h, icon.value("body", ""));
      // Saved under the name that was asked for, not the one the alias leads to, so that the
      // content's own spelling finds it.
      fs::path out = o_.output / "Noto" / (name + ".png");
      double dw = w, dh = h;
      // An icon is drawn when its file is missing or the picture set is newer. At the icon scale
      // of 4, one 128 wide becomes 512 pixels wide.
      if (!fs::exists(out) || fs::last_write_time(o_.noto) > fs::last_write_time(out)) {
        GError* err = nullptr;
        RsvgHandle* handle =
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
        if (!handle) {
          Problem("icon " + name + " cannot be read");
          if (err) g_error_free(err);
          return;
        }
        Rasterise(handle, out, kIconScale, dw, dh, "icon " + name);
        g_object_unref(handle);
      }
      // The index gets the icon's own size, 128 in that example, whether or not it was drawn in
      // this run.
      Add({"Noto/" + name, fs::relative(out, o_.output).generic_string(), double(w), double(h), {}});
    });
  }

  // The Chinese fonts, cut to the characters of every authored text and of the program's own texts. They
  // are cut again only when that set of characters changes.
  void Fonts() {
    std::set<uint32_t> characters;
    auto scanTree = [&](const fs::path& root, const std::set<std::string>& extensions) {
      if (root.empty() || !fs::is_directory(root)) return;
      for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file() && extensions.count(e.path().extension().string()))
          pack::CollectWideCharacters(ReadFile(e.path()), characters);
    };
    scanTree(o_.resources, {".json", ".jsonnet", ".libsonnet", ".html", ".txt", ".md"});
    scanTree(o_.programTexts, {".cpp", ".h"});
    // One hexadecimal number a line, such as 4e2d, in ascending order since the set is sorted. The
    // same characters therefore give the same text, which can be compared with the stamp.
    std::string list;
    for (uint32_t c : characters) list += fmt::format("{:x}\n", c);
    const fs::path folder = o_.output / "Fonts";
    const fs::path stamp = folder / "characters.txt";
    static const std::vector<std::pair<std::string, std::string>> cuts = {
        {"NotoSansCJK-Regular.ttc", "Noto Sans CJK SC"},
        {"NotoSansCJK-Regular.ttc", "Noto Sans CJK TC"},
        {"NotoSansCJK-Bold.ttc", "Noto Sans CJK SC"},
        {"NotoSansCJK-Bold.ttc", "Noto Sans CJK TC"}};
    auto outFor = [&](const std::pair<std::string, std::string>& cut) {
      // The last two letters of the face's name, SC or TC, go into the file name: the bold
      // simplified face becomes NotoSansCJKSC-Bold.otf. A face added to the list must end the same
      // way and give a name of its own.
      std::string face = cut.second.substr(cut.second.size() - 2);
      std::string weight = cut.first.find("Bold") != std::string::npos ? "Bold" : "Regular";
      return folder / ("NotoSansCJK" + face + "-" + weight + ".otf");
    };
    // The cutting is skipped only if the characters match the stamp and every cut file is there.
    bool current = fs::exists(stamp) && ReadFile(stamp) == list;
    for (const auto& cut : cuts) current = current && fs::exists(outFor(cut));
    if (current) return;
    // The stamp is written only after every cut has worked. When one fails, the others are still
    // tried and the next build cuts them all again.
    bool cutAll = true;
    for (const auto& cut : cuts)
      if (std::string error = pack::CutFont(o_.cjkFonts / cut.first, cut.second, characters, outFor(cut));
          !error.empty()) {
        Problem("fonts: " + error);
        cutAll = false;
      }
    if (!cutAll) return;
    std::ofstream(stamp, std::ios::binary | std::ios::trunc) << list;
    std::cout << fmt::format("pack: the Chinese fonts cut to {} characters\n", characters.size());
  }

  // Scenes and templates against the registry and the built resources.
  void Check() {
    // Filled by the same call that knows the app's components, so content is tested against the
    // real types and fields.
    wg::Registry registry;
    wg::app::RegisterAll(registry);
    for (const auto& [file, json] : scenes_) {
      // Calls itself for the children, so a whole tree of objects is tested. Messages carry the
      // file and the name of the object at fault.
      std::function<void(const Json&)> object = [&](const Json& o) {
        std::string where = file + ": " + o.value("name", "?");
        if (o.contains("components"))
          for (const Json& c : o["components"]) CheckComponent(registry, c, where);
        if (o.contains("children"))
          for (const Json& child : o["children"]) object(child);
      };
      if (json.contains("objects"))
        for (const Json& o : json["objects"]) object(o);
      // The JSON comes in three shapes: a scene with objects, a set of named templates, and a file
      // that is itself one template. What has none of these members, such as a list of bundles,
      // goes through untested.
      if (json.contains("templates"))
        for (const auto& [name, t] : json["templates"].items()) object(t);
      if (json.contains("components")) object(json);  // a template file
    }
    CheckMathLevels(registry);
  }

  // Every level of the maths table must be playable: its tree and data in its package, and a component of
  // the level scene that plays it with what its data sets.
  void CheckMathLevels(const wg::Registry& registry) {
    // These point into scenes_, which no longer grows once Check runs.
    const Json* table = nullptr;
    const Json* levelScene = nullptr;
    for (const auto& [file, json] : scenes_) {
      if (file.ends_with("/LearnMath1Scenes.jsonnet")) table = &json;
      if (file.ends_with("/Scenes/LearnMath1_L1.jsonnet")) levelScene = &json;
    }
    if (!table || !levelScene) return;  // a content set without the maths family
    // Finds a level's folder among the sources of its zip package; no value means that the package
    // or the level is missing.
    auto folder = [this](const std::string& zip, const std::string& level) -> std::optional<fs::path> {
      auto it = zipDirs_.find(zip);
      if (it == zipDirs_.end()) return std::nullopt;
      for (const fs::path& dir : it->second)
        if (dir.filename() == level) return dir;
      return std::nullopt;
    };
    wg::maths::LevelSources sources{
        [&](const std::string& zip, const std::string& level) -> std::optional<Json> {
          std::optional<fs::path> dir = folder(zip, level);
          if (!dir) return std::nullopt;
          // A missing data file reads as empty text and does not parse, so it is answered as no
          // data, like a faulty one.
          Json data = Json::parse(ReadFile(*dir / (level + "_data.json")), nullptr, false);
          if (data.is_discarded()) return std::nullopt;
          return data;
        },
        [&](const std::string& zip, const std::string& level) {
          std::optional<fs::path> dir = folder(zip, level);
          return dir && fs::exists(*dir / "templates" / (level + ".jsonnet"));
        }};
    for (const std::string& fault : wg::maths::CheckLevels(registry, *table, *levelScene, sources))
      Problem(fault);
  }

  // Tests one component: its type, each member against the fields of that type, then the handlers
  // and resources that the values name. After an unknown type nothing else can be tested; after an
  // unknown field the next member is.
  void CheckComponent(const wg::Registry& registry, const Json& c, const std::string& where) {
    std::string type = c.value("type", "");
    const wg::TypeInfo* info = registry.Find(type);
    if (!info) return Problem(where + ": unknown component " + type);
    for (auto it = c.begin(); it != c.end(); ++it) {
      // These two belong to the entry itself and are not looked up as fields.
      if (it.key() == "type" || it.key() == "enabled") continue;
      const wg::FieldInfo* field = info->FindField(it.key());
      if (!field) {
        Problem(where + ": unknown field " + type + "." + it.key());
        continue;
      }
      // A signal is bound to one handler or a list of them, so both forms are brought into one
      // list.
      if (field->kind == wg::FieldKind::Signal) {
        std::vector<std::string> bindings;
        if (it->is_string()) bindings.push_back(it->get<std::string>());
        if (it->is_array())
          for (const Json& b : *it) bindings.push_back(b.get<std::string>());
        for (std::string b : bindings) {
          // What follows a colon is cut off before the look-up: Door.Open:2 becomes Door.Open,
          // then the type Door and its method Open. Without a dot there is no type, and the
          // binding is reported as unknown.
          b = b.substr(0, b.find(':'));
          size_t dot = b.find('.');
          const wg::TypeInfo* target = dot == std::string::npos ? nullptr : registry.Find(b.substr(0, dot));
          if (!target || !target->methods.count(b.substr(dot + 1))) Problem(where + ": unknown handler " + b);
        }
      }
      // Which fields name resources is told by their names alone, so a new field is tested only if
      // its name ends like these.
      bool picture = (type == "Sprite" && it.key() == "picture") || it.key().ends_with("Picture");
      bool clip = it.key() == "clip" || it.key().ends_with("Clip") || it.key().ends_with("Sound");
      // An empty string stands for no resource and is accepted.
      if ((picture || clip) && it->is_string() && !it->get<std::string>().empty()) {
        std::string name = ToLower(it->get<std::string>());
        // A known source is enough, even if its build failed, since that fault has been reported
        // already.
        if (!built_.count(name) && !seen_.count(name))
          Problem(where + ": no resource named " + it->get<std::string>());
      }
    }
    // A fresh component must take the values.
    std::unique_ptr<wg::Component> instance = info->make();
    std::vector<wg::PendingRef> refs;
    std::string error;
    if (!wg::ApplyFields(*info, *instance, c, refs, error)) Problem(where + ": " + error);
  }

  void WriteIndex() {
    Json entries = Json::array();
    // The map is sorted by lower-case path, so the index keeps the same order from build to build,
    // whichever thread finished first.
    for (const auto& [key, b] : built_) {
      Json e = {{"path", b.path}, {"file", b.file}};
      if (b.w > 0) e["w"] = b.w, e["h"] = b.h;
      if (!b.slices.empty()) e["slices"] = b.slices;
      entries.push_back(e);
    }
    std::ofstream(o_.output / "index.json") << Json{{"entries", entries}}.dump(1);
  }

  Options o_;
  std::vector<Job> jobs_;
  // Lower-case resource path to source file, filled by Collect and only read afterwards.
  std::map<std::string, std::string> seen_;
  // Lower-case resource path to finished resource, filled through Add under the lock.
  std::map<std::string, Built> built_;
  std::map<std::string, Json> sliceTables_;
  // Evaluated JSON, each with the label that messages show: a source file, sometimes with a
  // resource or bundle path after it.
  std::vector<std::pair<std::string, Json>> scenes_;
  std::set<fs::path> bundleDirs_;
  std::map<std::string, std::set<fs::path>> zipDirs_;
  Json zipCrcs_ = Json::object();
  std::vector<std::pair<std::string, Json>> specs_;
  std::vector<std::pair<std::string, Json>> pictureSpecs_;
  // Source and output path, the latter still with the source's extension.
  std::vector<std::pair<fs::path, fs::path>> serverFiles_;
  std::vector<std::pair<fs::path, fs::path>> soundPackages_;  // the package's description -> its archive
  Json bundleCrcs_ = Json::object();
  Json iconSet_;
  bool iconSetRead_ = false;
  // Atomic because the worker threads count their pictures without holding the lock.
  std::atomic<size_t> done_{0};
  size_t pictures_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  // Flags come in pairs with their values. An unknown flag is passed over with its value, and so
  // is a last flag that has none.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--resources")
      options.resources = argv[i + 1];
    else if (flag == "--output")
      options.output = argv[i + 1];
    else if (flag == "--noto")
      options.noto = argv[i + 1];
    else if (flag == "--program-texts")
      options.programTexts = argv[i + 1];
    else if (flag == "--cjk-fonts")
      options.cjkFonts = argv[i + 1];
    else if (flag == "--jobs")
      options.jobs = std::atoi(argv[i + 1]);
  }
  if (options.resources.empty() || options.output.empty()) {
    std::cerr
        << "usage: wordgarden-pack --resources DIR --output DIR [--noto icons.json] [--program-texts DIR] "
           "[--cjk-fonts DIR] [--jobs N]\n";
    // Wrong use answers 2, a build that failed 1 and a finished one 0.
    return 2;
  }
  try {
    return Pack(options).Run();
  } catch (const std::exception& e) {
    // A file that cannot be read or written midway, say: the content is not built.
    std::cerr << "pack: " << e.what() << "\n";
    return 1;
  }
}
