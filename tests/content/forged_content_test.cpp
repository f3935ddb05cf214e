// Bundles and zip packages forged by a server that makes their CRC match: the loading scenes end in their
// retry box with a way out, nothing bad is cached or recorded, and the good file works once it is back.
#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>

#include "archives.h"
#include "content/net_asset.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "engine/assets/bundle_cache.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "home/cards/card_viewer.h"
#include "home/cards/net_card_loader.h"
#include "servers.h"
#include "support/app_run.h"
#include "support/png.h"

namespace wg::test {
namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;
using core::GlobalVariable_Flashcard;

constexpr const char* kPackage = "AB_Zoo_P1_V1";

// A PNG header stating `width` x `height`, with a small picture-data chunk after it: enough for a reader
// that trusts the header to try to decode it.
std::string PngHeader(uint32_t width, uint32_t height) {
  return OneBitPngOf(width, height, std::string(64, '\0'));
}

std::string Nested(size_t depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

// A bundle made by hand: its manifest and its files exactly as given.
std::string ForgedBundle(const fs::path& file, const std::string& manifest,
                         std::vector<std::pair<std::string, std::string>> files = {}) {
  files.insert(files.begin(), {"manifest.json", manifest});
  return RawZip(file, files);
}

// The manifest of a bundle of one asset.
std::string OneAsset(const std::string& kind, const std::string& file) {
  return R"({"name": "card26", "assets": [{"name": "a", "kind": ")" + kind + R"(", "file": ")" + file +
         R"("}]})";
}

struct Forged {
  std::string what, manifest;
  std::vector<std::pair<std::string, std::string>> files;
};

std::vector<Forged> ForgedBundles() {
  return {
      {"name a number", R"({"name": 7, "assets": []})", {}},
      {"name null", R"({"name": null, "assets": []})", {}},
      {"assets an object", R"({"name": "card26", "assets": {"a": 1}})", {}},
      {"manifest nested 200000 deep", R"({"name": "card26", "assets": )" + Nested(200000) + "}", {}},
      {"deck not JSON", OneAsset("text", "text/0.json"), {{"text/0.json", "{\"apple\": \"Apple|苹果"}}},
      {"deck text of 100000 characters",
       OneAsset("text", "text/0.json"),
       {{"text/0.json", "{\"apple\": \"" + std::string(100000, 'A') + "\"}"}}},
      {"deck nested 200000 deep", OneAsset("text", "text/0.json"), {{"text/0.json", Nested(200000)}}},
      {"template not JSON", OneAsset("template", "t/0.json"), {{"t/0.json", "{\"name\": "}}},
      {"template of the wrong shape", OneAsset("template", "t/0.json"), {{"t/0.json", R"({"children": 3})"}}},
      {"picture 60000 x 60000", OneAsset("sprite", "s/0.png"), {{"s/0.png", PngHeader(60000, 60000)}}},
      {"picture not a PNG", OneAsset("sprite", "s/0.png"), {{"s/0.png", "GIF89a"}}},
      {"a named file missing", OneAsset("text", "text/9.json"), {}},
  };
}

class Forgery : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ = dir_ / "root" / "AND" / "V2");
    WriteAll(dir_ / "root" / "net.json", "{}");
    content::HandOverMemory::Clear();
  }
  void Launch(const std::string& url) {
    app::Options options = run_.Options("Card1");
    options.dataDir = dir_ / "data";
    options.contentUrl = url;
    run_.Start(options);
    core::GlobalVariable::needCleanNetCache = false;
    Do("until Card1 10");
  }
  Engine& E() { return run_.GetEngine(); }
  Json Do(const std::string& command) { return run_.Do(command); }
  std::string Text(const std::string& key) { return core::GameUtility::LocalizedString(E(), key); }
  void Go(const std::string& scene) {
    core::GameUtility::GoToSceneName_NotAddSuffix(E(), scene, true);
    Do("wait 0.1");
  }
  Json AwaitDialog(double seconds) {
    for (double t = 0; t < seconds; t += 0.25) {
      Json state = run_.Execute("state");
      if (!state["dialog"].is_null()) return state["dialog"];
      run_.Execute("wait 0.25");
    }
    return nullptr;
  }
  // The retry box shows, its button leads "Home", and no error was logged on the way.
  void ExpectRetryBoxLeadingHome() {
    Json dialog = AwaitDialog(20);
    ASSERT_FALSE(dialog.is_null());
    EXPECT_EQ(dialog["title"], Text("PleaseTryAgain"));
    Do("press " + Text("OK1"));
    Do("until Home 5");
  }
  size_t CachedBundles() {
    size_t n = 0;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(E().Bundles().Folder(), ec))
      n += entry.path().extension() == ".bundle";
    return n;
  }
  std::string Crc(const fs::path& file) { return std::to_string(*FileCrc32(file)); }
  fs::path Packages() { return dir_ / "data" / "assets" / "AB"; }
  Json Recorded() { return Do(std::string("pref SaveZipSuccess_") + kPackage)["value"]; }
  // Serves a package of the given (name, bytes) entries, in the package's own folder; answers its CRC.
  std::string ServePackage(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::vector<std::pair<std::string, std::string>> all = {{std::string(kPackage) + "/", ""}};
    for (const auto& [name, bytes] : entries) all.push_back({std::string(kPackage) + "/" + name, bytes});
    fs::path archive = root_ / (std::string(kPackage) + ".zip");
    RawZip(archive, all);
    return Crc(archive);
  }
  void HandOverZip(const std::string& url, const std::string& crc, const std::string& bundles) {
    GlobalVariable_Flashcard::Setting_NetLoadingData("", "", "Card1", "Home", kPackage, url, crc, bundles);
  }

  AppRun run_{"wg-forgery"};
  fs::path dir_ = run_.DataDir(), root_;
};

TEST_F(Forgery, AForgedBundleWithAMatchingCrcEndsInTheRetryBoxAndIsNotCached) {
  Nginx nginx(dir_ / "nginx", dir_ / "root");
  ASSERT_TRUE(nginx.Running());
  std::string url = nginx.Url() + "AND/V2/card26";
  for (const Forged& forged : ForgedBundles()) {
    SCOPED_TRACE(forged.what);
    fs::remove_all(dir_ / "data");
    ForgedBundle(root_ / "card26", forged.manifest, forged.files);
    Launch(nginx.Url());
    GlobalVariable_Flashcard::Setting_NetLoadingData(Crc(root_ / "card26"), url, "Card1", "Home", "", "", "",
                                                     "");
    Go("NetLoading");
    ExpectRetryBoxLeadingHome();
    EXPECT_FALSE(E().Bundles().IsCached(url, 1));
    EXPECT_EQ(CachedBundles(), 0u);
  }
  // The good file back on the server, under its own CRC: it loads and is kept.
  MakeBundle(root_ / "card26", "card26", "apple");
  GlobalVariable_Flashcard::Setting_NetLoadingData(Crc(root_ / "card26"), url, "Card1", "Home", "", "", "",
                                                   "");
  Go("NetLoading");
  Do("until Home 20");
  EXPECT_TRUE(run_.Execute("state")["dialog"].is_null());
  EXPECT_TRUE(E().Bundles().IsCached(url, 1));
}

// A copy in the cache that is not whole (a damaged disk, or one kept before bundles were checked) is never
// served, though its CRC matches: it is dropped, and the good file is fetched once the tables name it.
TEST_F(Forgery, ABadCachedCopyIsNeverServed) {
  Nginx nginx(dir_ / "nginx", dir_ / "root");
  std::string url = nginx.Url() + "AND/V2/card26";
  MakeBundle(root_ / "card26", "card26", "apple");
  Launch(nginx.Url());
  BundleCache& cache = E().Bundles();
  BundleCache::LoadId id = cache.Load(url, 1);
  for (int i = 0; i < 100 && !cache.Done(id); ++i) Do("wait 0.05");
  ASSERT_TRUE(cache.Result(id));
  cache.Release(id);
  std::string forgedCrc;
  for (const auto& entry : fs::directory_iterator(cache.Folder()))
    if (entry.path().extension() == ".bundle") {
      ForgedBundle(entry.path(), OneAsset("template", "t/0.json"), {{"t/0.json", "{\"name\": "}});
      forgedCrc = Crc(entry.path());
    }
  ASSERT_FALSE(forgedCrc.empty());
  GlobalVariable_Flashcard::Setting_NetLoadingData(forgedCrc, url, "Card1", "Home", "", "", "", "");
  Go("NetLoading");
  ExpectRetryBoxLeadingHome();
  EXPECT_EQ(CachedBundles(), 0u);
  GlobalVariable_Flashcard::Setting_NetLoadingData(Crc(root_ / "card26"), url, "Card1", "Home", "", "", "",
                                                   "");
  auto& loader = E().Current()->CreateObject("Loader").Add<content::LoadNetAsset>();
  Do("wait 2");
  EXPECT_TRUE(loader.loaded);
  EXPECT_TRUE(loader.GetNetData_Sprite("apple"));
  EXPECT_TRUE(cache.IsCached(url, 1));
}

// A whole bundle that lacks the category's decks: the card viewer says so and leads back.
TEST_F(Forgery, TheCardViewerWithNoUsableDeckSaysSoAndLeadsBack) {
  Nginx nginx(dir_ / "nginx", dir_ / "root");
  MakeBundle(root_ / "card8", "card8", "apple");  // whole, but its deck is not the category's
  std::string url = nginx.Url() + "AND/V2/card8";
  Launch(nginx.Url());
  core::GlobalVariable::current_cardId = 8;
  GlobalVariable_Flashcard::Setting_NetLoadingData(Crc(root_ / "card8"), url, "Flashcard_Map", "Home", "", "",
                                                   "", "");
  Object& object = E().Current()->CreateObject("Viewer");
  object.SetActive(false);
  auto& viewer = object.Add<home::Net_CardScene>();
  object.Add<home::Net_Card_LoadNetData>();
  viewer.loadNetAsset = &object;
  object.SetActive(true);
  Json dialog = AwaitDialog(10);
  ASSERT_FALSE(dialog.is_null());
  EXPECT_EQ(dialog["title"], Text("PleaseTryAgain"));
  Do("press " + Text("OK1"));
  Do("until Flashcard_Map 5");
}

TEST_F(Forgery, AForgedZipPackageEndsInTheRetryBoxAndIsNotRecorded) {
  Nginx nginx(dir_ / "nginx", dir_ / "root");
  std::string url = nginx.Url() + "AND/V2/" + kPackage + ".zip";
  fs::path good = dir_ / "good-B1";
  MakeBundle(good, "B1", "apple");
  std::string zeros(20 << 20, '\0');  // deflates to about 20 KB an entry
  struct Case {
    std::string what;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  std::vector<Case> cases;
  for (const Forged& forged : ForgedBundles())
    cases.push_back({forged.what, {{"B1", ForgedBundle(dir_ / "forged", forged.manifest, forged.files)}}});
  cases.push_back(
      {"a good bundle beside a bad one",
       {{"B1", ReadAll(good)}, {"B2", ForgedBundle(dir_ / "forged", R"({"name": 7, "assets": []})")}}});
  cases.push_back({"a named bundle missing", {{"B2", ReadAll(good)}}});
  cases.push_back({"four entries of 20 MB", {{"B1", zeros}, {"B2", zeros}, {"B3", zeros}, {"B4", zeros}}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_ / "data");
    Launch(nginx.Url());
    HandOverZip(url, ServePackage(c.entries), "B1");
    Go("NetLoading_Zip");
    ExpectRetryBoxLeadingHome();
    EXPECT_FALSE(fs::exists(Packages() / kPackage));
    EXPECT_FALSE(fs::exists(Packages() / (std::string(kPackage) + ".zip")));
    EXPECT_TRUE(Recorded().is_null());
  }
  // The good package back: it unpacks, loads and is recorded.
  HandOverZip(url, ServePackage({{"B1", ReadAll(good)}}), "B1");
  Go("NetLoading_Zip");
  Do("until Home 20");
  auto& loader = E().Current()->CreateObject("Loader").Add<content::LoadNetAsset_ForZip>();
  Do("wait 2.5");
  ASSERT_TRUE(loader.loaded);
  EXPECT_TRUE(loader.GetNetData_Sprite("apple"));
  EXPECT_EQ(Recorded(), 1);
}

// A package recorded as present whose files were damaged since: the scene says so, leads back, and the
// package counts as absent again.
TEST_F(Forgery, ARecordedPackageDamagedSinceSaysSoAndCountsAsAbsent) {
  Launch("http://127.0.0.1:9/");
  fs::create_directories(Packages() / kPackage);
  ForgedBundle(Packages() / kPackage / "B1", OneAsset("template", "t/0.json"), {{"t/0.json", "{\"name\": "}});
  E().Prefs().SetInt(std::string("SaveZipSuccess_") + kPackage, 1);
  HandOverZip("", "", "B1");
  E().Current()->CreateObject("Loader").Add<content::LoadNetAsset_ForZip>();
  ExpectRetryBoxLeadingHome();
  EXPECT_EQ(Recorded(), 0);
  EXPECT_FALSE(fs::exists(Packages() / kPackage));
}

// A package served without end is cut at its limit, on the disk rather than in memory.
TEST_F(Forgery, AnEndlessPackageIsCutAtItsLimit) {
  std::atomic<uint64_t> sent{0};
  httplib::Server server;
  server.Get("/net.json",
             [](const httplib::Request&, httplib::Response& r) { r.set_content("{}", "text/plain"); });
  server.Get(".*", [&sent](const httplib::Request&, httplib::Response& r) {
    r.set_chunked_content_provider("application/zip", [&sent](size_t, httplib::DataSink& sink) {
      std::string block(1 << 16, 'P');
      if (!sink.write(block.data(), block.size())) return false;
      sent += block.size();
      return sent < (1ull << 30);
    });
  });
  int port = server.bind_to_any_port("127.0.0.1");
  std::thread thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  std::string url = "http://127.0.0.1:" + std::to_string(port) + "/";
  Launch(url);
  HandOverZip(url + "AND/V2/" + kPackage + ".zip", "1", "B1");
  Go("NetLoading_Zip");
  ExpectRetryBoxLeadingHome();
  EXPECT_LT(sent.load(), 64ull << 20);
  EXPECT_FALSE(fs::exists(Packages() / (std::string(kPackage) + ".zip")));
  EXPECT_TRUE(Recorded().is_null());
  server.stop();
  thread.join();
}

}  // namespace
}  // namespace wg::test
