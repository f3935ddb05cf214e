// A mutation fuzzer over what a content server and the account service control, run in the app itself under
// the sanitizers: fuzz_content TARGET SECONDS SEED... (files or folders of seeds). Each input is a seed
// changed by a few random edits (bits, bytes, runs of brackets, slices repeated, cut or spliced); it runs
// through the app's own reader for that target, and a crash, a sanitizer report or a hang (an input that
// takes longer than kHangSeconds) ends the run with the input written to fuzz-crash-TARGET beside it. Prints
// the number of executions at the end.
#include <sanitizer/common_interface_defs.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "app/app.h"
#include "content/archives.h"
#include "content/remote_config.h"
#include "core/global_variable.h"
#include "core/register.h"
#include "engine/assets/resources.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "fuzz/readers.h"
#include "parents/account.h"
#include "promo/lists.h"

namespace {
namespace fs = std::filesystem;
using namespace wg;

constexpr unsigned kHangSeconds = 10;

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// The input under way, kept so that a crash or a hang can leave it behind.
std::string current, crashFile;

void SaveCurrent() {
  if (FILE* f = std::fopen(crashFile.c_str(), "wb")) {
    std::fwrite(current.data(), 1, current.size(), f);
    std::fclose(f);
  }
}

void OnHang(int) {
  SaveCurrent();
  const char message[] = "fuzz: an input took too long (a hang)\n";
  (void)!write(2, message, sizeof message - 1);
  _exit(3);
}

// The app on a hand-cranked clock whose content root is a scratch folder, read by file:// as from a server.
class AppUnderTest {
 public:
  explicit AppUnderTest(const fs::path& scratch) : root_(scratch / "root") {
    fs::create_directories(root_);
    WriteFile(root_ / "net.json", "{}");
    app::Options options;
    options.contentDir = WG_CONTENT_DIR;
    options.dataDir = scratch / "data";
    options.contentUrl = "file://" + root_.string() + "/";
    ResetCoreState();
    app_ = std::make_unique<app::App>(options, app::App::Mode::InProcess);
    app_->Start();
    app_->Advance(0.5);
  }
  Engine& E() { return app_->GetEngine(); }
  // Serves `bytes` at `path` under the content root.
  void Serve(const std::string& path, const std::string& bytes) { WriteFile(root_ / path, bytes); }
  const fs::path& Root() const { return root_; }
  // Steps until `done` or the step limit; the object made for the run goes at its end.
  void RunUntil(const std::function<bool()>& done, int steps = 120) {
    for (int i = 0; i < steps && !done(); ++i) app_->Advance(1.0 / 60);
  }
  template <class T>
  T& Make() {
    Object& object = E().Current()->CreateObject("Fuzz");
    object_ = &object;
    return object.Add<T>();
  }
  void Clear() {
    if (Object* o = object_.Get()) o->Destroy();
    app_->Advance(1.0 / 60);
    log::TakeErrors();
  }

 private:
  fs::path root_;
  std::unique_ptr<app::App> app_;
  Ref<Object> object_;
};

using Target = std::function<void(const std::string&)>;

std::map<std::string, Target> Targets(const fs::path& scratch, std::unique_ptr<AppUnderTest>& app) {
  auto theApp = [&app, scratch]() -> AppUnderTest& {
    if (!app) app = std::make_unique<AppUnderTest>(scratch);
    return *app;
  };
  std::map<std::string, Target> targets;
  targets["bundle"] = [](const std::string& in) { fuzz::ReadBundle(in); };
  targets["package"] = [scratch](const std::string& in) {
    if (!fuzz::ReadPackage(in, scratch / "package")) __builtin_trap();  // it wrote outside its folder
  };
  targets["template"] = [theApp](const std::string& in) { fuzz::ReadTemplate(in, theApp().E()); };
  targets["picture"] = [](const std::string& in) { DecodePictureBytes(in, true); };
  // Every walk a caller may make over a value read from outside: a copy, a dump, a comparison.
  targets["json"] = [](const std::string& in) {
    nlohmann::ordered_json value = ParseJson(in);
    if (value.is_discarded()) return;
    nlohmann::ordered_json copy = value;
    if (copy != value || copy.dump().empty()) __builtin_trap();
  };
  targets["promotion"] = [theApp](const std::string& in) {
    AppUnderTest& a = theApp();
    a.Serve("AND/hw_alst_v1.json", in);
    auto& loader = a.Make<content::LoadAdsAppConfigs>();
    loader.WebDataInit();
    a.RunUntil([&loader] { return !loader.isLoading; });
    core::GlobalVariable::GetICP_NO_Link(a.E());  // reads what was stored
    a.Clear();
  };
  targets["apps-map"] = [theApp](const std::string& in) {
    AppUnderTest& a = theApp();
    a.Serve("AND/app" + core::GlobalVariable::AppleAppId + "/appsmapconf.json", in);
    auto& config = a.Make<content::LoadAppConfig>();
    config.WebDataInit();
    a.RunUntil([] { return false; }, 6);  // its flag stays set: one fetch a run
    a.Clear();
  };
  targets["version"] = [theApp](const std::string& in) {
    AppUnderTest& a = theApp();
    a.Serve("AND/HW_CV2.json", in);
    auto& config = a.Make<content::LoadAppConfigs>();
    config.WebDataInit();
    a.RunUntil([&config] { return !config.isLoading; });
    a.Clear();
  };
  targets["apps-list"] = [theApp](const std::string& in) {
    AppUnderTest& a = theApp();
    a.Serve("applist_v1/a/hw_applist_v1.json", in);
    auto& list = a.Make<promo::AppList_V1_Control>();
    list.app_init_config_data = "{}";
    std::string uri = "file://" + (a.Root() / "applist_v1/a/hw_applist_v1.json").string();
    a.E().StartRoutine(list, list.Get_App_Config_Data(uri, "2"));
    a.RunUntil([&list] { return !list.downloading; });
    a.Clear();
  };
  // The account service's answer to the e-mail check, served as its file.
  targets["account"] = [theApp](const std::string& in) {
    AppUnderTest& a = theApp();
    a.Serve("api/store/auth/a", in);
    auto& api = a.Make<parents::Member_BackEnd_Api>();
    api.host_server = "file://" + (a.Root() / "api").string();
    bool answered = false;
    a.E().StartRoutine(api, api.CheckEmailExists("a", [&answered](bool) { answered = true; }));
    a.RunUntil([&answered] { return answered; });
    a.Clear();
  };
  return targets;
}

// That a target still reaches what it means to test: a good answer is taken as the app takes it.
bool SelfCheck(const std::string& name, std::map<std::string, Target>& targets,
               std::unique_ptr<AppUnderTest>& app) {
  auto pref = [&app](const std::string& key) { return app->E().Prefs().GetString(key, ""); };
  if (name == "promotion") {
    targets[name](R"({"ver": "77", "get": {"t": "5"}})");
    return pref(core::GlobalVariable::AdsConfig_Ver) == "77";
  }
  if (name == "version") {
    targets[name]("77");
    return app->E().Prefs().GetInt(core::GlobalVariable_Android::saveNewAppVersion_flag, 0) == 77;
  }
  if (name == "apps-list") {
    targets[name](ReadFile(fs::path(WG_CONTENT_DIR) / "root/applist_v1/a/hw_applist_v1.json"));
    return !pref(std::string(promo::AppList_V1_Control::kSavePrefix) + "2").empty();
  }
  if (name == "account") {
    targets[name]("{}");  // makes the app
    AppUnderTest& a = *app;
    bool exists = true;
    a.Serve("api/store/auth/a", R"({"exists": false})");
    auto& api = a.Make<parents::Member_BackEnd_Api>();
    api.host_server = "file://" + (a.Root() / "api").string();
    bool answered = false;
    a.E().StartRoutine(api, api.CheckEmailExists("a", [&](bool taken) { exists = taken, answered = true; }));
    a.RunUntil([&answered] { return answered; });
    a.Clear();
    return answered && !exists;
  }
  return true;
}

// A few random edits of a seed, or of two seeds spliced.
std::string Mutate(const std::vector<std::string>& seeds, std::mt19937_64& rng) {
  auto below = [&rng](size_t n) { return n == 0 ? 0 : size_t(rng() % n); };
  std::string s = seeds[below(seeds.size())];
  static const char kTokens[] = "[]{}\",:0-e\\\x00\xff";
  int edits = 1 + int(below(6));
  for (int e = 0; e < edits; ++e) {
    size_t at = below(s.size() + 1);
    switch (below(7)) {
      case 0:
        if (!s.empty()) s[below(s.size())] ^= char(1 << below(8));
        break;
      case 1:
        if (!s.empty()) s[below(s.size())] = kTokens[below(sizeof kTokens - 1)];
        break;
      case 2:
        s.insert(at, std::string(1 + below(64), kTokens[below(2) * 2]));  // a run of [ or {
        break;
      case 3: {  // a slice repeated
        size_t from = below(s.size()), length = std::min<size_t>(1 + below(32), s.size() - from);
        std::string slice = s.substr(from, length);
        for (size_t n = 1 + below(16); n > 0 && s.size() < (1u << 20); --n) s.insert(at, slice);
        break;
      }
      case 4:
        s.erase(at, below(64));
        break;
      case 5: {  // spliced with another seed
        const std::string& other = seeds[below(seeds.size())];
        size_t from = below(other.size());
        s = s.substr(0, at) + other.substr(from);
        break;
      }
      default: {  // a 32-bit field set to a boundary value (sizes, counts, widths)
        static const uint32_t kValues[] = {0, 1, 0x7fffffff, 0xffffffff, 4097, 60000, 1u << 20};
        uint32_t v = kValues[below(std::size(kValues))];
        if (s.size() >= 4) {
          size_t p = below(s.size() - 3);
          for (int i = 0; i < 4; ++i) s[p + size_t(i)] = char(v >> (8 * (3 - i)));
        }
      }
    }
  }
  return s;
}

std::string Nested(size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

// A PNG header stating its size, with a little picture data after it.
std::string PngHeader(uint32_t width, uint32_t height) {
  auto be32 = [](uint32_t v) {
    return std::string{char(v >> 24), char(v >> 16 & 0xff), char(v >> 8 & 0xff), char(v & 0xff)};
  };
  std::string ihdr = "IHDR" + be32(width) + be32(height) + std::string("\x08\x06\x00\x00\x00", 5);
  return std::string("\x89PNG\r\n\x1a\n", 8) + be32(13) + ihdr + be32(0) + be32(8) + "IDAT" +
         std::string(8, '\0') + be32(0);
}

// The faults found by playing the app against forged files, as seeds of the targets they reach.
std::vector<std::string> FoundCases(const std::string& name, const fs::path& scratch) {
  fs::path zip = scratch / "seed.zip";
  auto bundle = [&](const std::string& manifest,
                    std::vector<std::pair<std::string, std::string>> files = {}) {
    files.insert(files.begin(), {"manifest.json", manifest});
    return test::RawZip(zip, files);
  };
  auto one = [](const std::string& kind, const std::string& file) {
    return R"({"name": "b", "assets": [{"name": "a", "kind": ")" + kind + R"(", "file": ")" + file +
           R"("}]})";
  };
  std::vector<std::string> bundles = {
      bundle(R"({"name": 7, "assets": []})"),
      bundle(R"({"name": null, "assets": []})"),
      bundle(R"({"name": "b", "assets": {"a": 1}})"),
      bundle(R"({"name": "b", "assets": )" + Nested(200000) + "}"),
      bundle(one("text", "t.json"), {{"t.json", "{\"apple\": \"" + std::string(100000, 'A') + "\"}"}}),
      bundle(one("template", "t.json"), {{"t.json", "{\"name\": "}}),
      bundle(one("sprite", "s.png"), {{"s.png", PngHeader(60000, 60000)}}),
      bundle(one("sprite", "s.png"), {{"s.png", PngHeader(20000, 20000)}}),
  };
  if (name == "bundle") return bundles;
  if (name == "package") {
    std::vector<std::string> packages;
    for (const std::string& b : bundles) packages.push_back(test::RawZip(zip, {{"P/", ""}, {"P/B1", b}}));
    std::string zeros(16 << 20, '\0');
    packages.push_back(
        test::RawZip(zip, {{"P/", ""}, {"P/1", zeros}, {"P/2", zeros}, {"P/3", zeros}, {"P/4", zeros}}));
    return packages;
  }
  if (name == "picture") return {PngHeader(60000, 60000), PngHeader(20000, 20000), PngHeader(4097, 4096)};
  if (name == "template") return {Nested(200000), "{\"children\": [" + std::string(5000, '{') + "]}"};
  std::string deep = R"({"ver": "9", "get": {"t": "30"}, "x": )" + Nested(200000) + "}";
  std::string large = R"({"ver": "9", "pad": [)";
  while (large.size() < (2u << 20)) large += "\"padding\",";
  large += "0]}";
  return {deep, large, Nested(200000), R"({"ver": 7, "get": null, "exists": "yes", "Ver": []})"};
}

void AddSeeds(const fs::path& from, std::vector<std::string>& seeds) {
  std::error_code ec;
  if (fs::is_directory(from, ec)) {
    for (const auto& entry : fs::recursive_directory_iterator(from, ec))
      if (entry.is_regular_file() && entry.file_size() <= (4u << 20)) seeds.push_back(ReadFile(entry.path()));
  } else if (fs::is_regular_file(from, ec)) {
    seeds.push_back(ReadFile(from));
  }
}

// Seeds that are bundles give way to the templates and texts inside them, as the readers of those see them.
void TakeTextsOfBundles(std::vector<std::string>& seeds) {
  std::vector<std::string> texts;
  for (const std::string& seed : seeds) {
    std::string error;
    std::shared_ptr<Bundle> bundle = seed.starts_with("PK") ? Bundle::FromMemory(seed, error) : nullptr;
    if (!bundle) {
      texts.push_back(seed);
      continue;
    }
    for (const Bundle::Asset& asset : bundle->Assets())
      if (asset.kind == "template" || asset.kind == "text" || asset.kind == "anim")
        if (std::optional<std::string> text = bundle->LoadText(asset.name, asset.kind))
          texts.push_back(*text);
  }
  seeds = std::move(texts);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: fuzz_content TARGET SECONDS SEED...\n");
    return 2;
  }
  std::string name = argv[1];
  double seconds = std::atof(argv[2]);
  fs::path scratch = fs::temp_directory_path() / ("wg-fuzz-" + name + "-" + std::to_string(getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch);
  std::unique_ptr<AppUnderTest> app;
  std::map<std::string, Target> targets = Targets(scratch, app);
  auto target = targets.find(name);
  if (target == targets.end()) {
    std::fprintf(stderr, "fuzz: no target %s\n", name.c_str());
    return 2;
  }
  std::vector<std::string> seeds = FoundCases(name, scratch);
  for (int i = 3; i < argc; ++i) AddSeeds(argv[i], seeds);
  if (name == "template" || name == "json") TakeTextsOfBundles(seeds);
  if (seeds.empty()) {
    std::fprintf(stderr, "fuzz: no seeds\n");
    return 2;
  }
  if (!SelfCheck(name, targets, app)) {
    std::fprintf(stderr, "fuzz: the %s target no longer reaches the app's reader\n", name.c_str());
    return 1;
  }
  crashFile = "fuzz-crash-" + name;
  __sanitizer_set_death_callback(SaveCurrent);
  signal(SIGALRM, OnHang);
  log::SetVerbose(false);
  std::mt19937_64 rng(std::random_device{}());
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  uint64_t executions = 0;
  // Every seed as it is first, then mutations until the time is up.
  for (size_t i = 0; i < seeds.size() || std::chrono::steady_clock::now() < end; ++i, ++executions) {
    current = i < seeds.size() ? seeds[i] : Mutate(seeds, rng);
    alarm(kHangSeconds);
    target->second(current);
    alarm(0);
  }
  app.reset();
  ResetCoreState();
  std::error_code ec;
  fs::remove_all(scratch, ec);
  std::printf("fuzz %s: %llu executions in %.0f s from %zu seeds, nothing found\n", name.c_str(),
              static_cast<unsigned long long>(executions), seconds, seeds.size());
  return 0;
}
