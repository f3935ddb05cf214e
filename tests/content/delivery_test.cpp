// The loading scenes played in process with the real content, against nginx and a server that misbehaves:
// what the child sees, where each failure leads and what is stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>

#include "archives.h"
#include "content/bulk_download.h"
#include "content/net_asset.h"
#include "content/net_content.h"
#include "content/zip_helper.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/scene_components.h"
#include "engine/assets/bundle_cache.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "home/cards/card_viewer.h"
#include "home/cards/net_card_loader.h"
#include "servers.h"
#include "support/app_run.h"

namespace wg::test {
namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;
using core::GlobalVariable_Flashcard;

// Puts bundles and archives where a local server or a file address offers them, steps a running
// app through its loading scenes, and checks dialogs, files, preferences and request counts. Most
// tests launch the app, set the hand-over (address, checksum, scene to return to, scene to open
// next) and then open a loading scene or attach a loader. The hand-over is static state, so it
// must be set before whatever reads it starts. The package name below serves as the archive's
// name, the folder inside it and the end of the preference key that marks it as loaded.
constexpr const char* kPackage = "AB_Zoo_P1_V1";

class Delivery : public ::testing::Test {
 protected:
  // The test's folder holds the content root, the servers' files and the app's data.
  void SetUp() override {
    // Nginx serves dir_/root, so a file put in root_ has the address nginx.Url() + "AND/V2/" + its
    // name.
    fs::create_directories(root_ = dir_ / "root" / "AND" / "V2");
    WriteAll(dir_ / "root" / "net.json", "{}");
    // This memory is static and would otherwise carry a hand-over from one test into the next.
    content::HandOverMemory::Clear();
  }
  // Can be called again within a test to start the app anew. The data folder is a subfolder of its
  // own and is kept between launches, so a second launch finds the cache of the first; a test that
  // wants a fresh app removes dir_/data beforehand and keeps the servers' files.
  void Launch(const std::string& url, const std::string& scene = "Card1") {
    app::Options options = run_.Options(scene);
    options.dataDir = dir_ / "data";
    options.contentUrl = url;
    run_.Start(options);
    core::GlobalVariable::needCleanNetCache = false;  // the cache is what these roads fill
    Do("until " + scene + " 10");
  }
  Engine& E() { return run_.GetEngine(); }
  Json Run(const std::string& command) { return run_.Execute(command); }
  Json Do(const std::string& command) { return run_.Do(command); }
  std::string Text(const std::string& key) { return core::GameUtility::LocalizedString(E(), key); }
  // Opens a scene with the fade; a loading scene that passes straight through never settles.
  void Go(const std::string& scene, bool settle = true) {
    core::GameUtility::GoToSceneName_NotAddSuffix(E(), scene, true);
    Do(settle ? "until " + scene + " 10" : "wait 0.1");
  }
  // The setter takes the checksum before the address, the reverse of this helper. Card1 is the
  // scene the back button returns to and Home the scene that opens after loading; the four empty
  // texts say that there is no zip package.
  void HandOverBundle(const std::string& url, const std::string& crc) {
    GlobalVariable_Flashcard::Setting_NetLoadingData(crc, url, "Card1", "Home", "", "", "", "");
  }
  // The counterpart for a package: the two bundle fields stay empty, and `bundles` lists the
  // bundles inside the package, separated by "|", in the order in which they are searched.
  void HandOverZip(const std::string& url, const std::string& crc, const std::string& bundles = "B1|B2") {
    GlobalVariable_Flashcard::Setting_NetLoadingData("", "", "Card1", "Home", kPackage, url, crc, bundles);
  }
  // The top dialog once one shows, or null after `seconds`.
  Json AwaitDialog(double seconds) {
    // Looks before it waits, so a dialog that is already open is answered without a step.
    // AwaitDialog(5) looks at most 20 times, a quarter of a second apart.
    for (double t = 0; t < seconds; t += 0.25) {
      Json state = Run("state");
      if (!state["dialog"].is_null()) return state["dialog"];
      Run("wait 0.25");
    }
    return nullptr;
  }
  // Makes the package's archive in the content root; answers its CRC text.
  std::string MakePackage(bool infoZip) {
    fs::path staging = dir_ / "staging";
    // A fresh staging folder keeps files of an earlier call out of the archive.
    fs::remove_all(staging);
    MakeBundle(staging / kPackage / "B1", "B1", "apple");
    MakeBundle(staging / kPackage / "B2", "B2", "pear");
    fs::path archive = root_ / (std::string(kPackage) + ".zip");
    // The zip command adds to an archive that exists, so the old one has to go first.
    fs::remove(archive);
    if (infoZip) {
      // Changing into the staging folder makes the entry names begin with the package name instead
      // of the full path.
      std::string command = "cd '" + staging.string() + "' && zip -qr '" + archive.string() + "' " + kPackage;
      EXPECT_EQ(std::system(command.c_str()), 0);
    } else {
      EXPECT_TRUE(content::ZipHelper::Zip({(staging / kPackage).string()}, archive.string(), "", nullptr, 6));
    }
    // The checksum covers the whole archive file and is written in decimal, the form the hand-over
    // carries.
    return std::to_string(*FileCrc32(archive));
  }
  template <class Loader>
  Loader& AttachLoader() {
    // The loader is given no address here: what it loads is settled by the hand-over in force when
    // it is attached.
    return E().Current()->CreateObject("Loader").Add<Loader>();
  }
  fs::path Assets() { return dir_ / "data" / "assets"; }

  // The order of these members matters: dir_ is initialised from run_, so run_ has to be declared
  // first. root_ stays empty until SetUp fills it.
  AppRun run_{"wg-delivery"};
  fs::path dir_ = run_.DataDir(), root_;
};

TEST_F(Delivery, ABundleDownloadsOnceAndThenOpensWithTheServerStopped) {
  MakeBundle(root_ / "card26", "card26", "apple");
  std::string crc = std::to_string(*FileCrc32(root_ / "card26"));
  Nginx nginx(dir_ / "nginx", dir_ / "root");
  ASSERT_TRUE(nginx.Running());
  std::string url = nginx.Url() + "AND/V2/card26";
  Launch(nginx.Url());
  HandOverBundle(url, crc);
  Go("NetLoading", false);
  // The loading scene only fetches the bundle into the cache and passes on; opening its assets is
  // left to a loader attached later.
  Do("until Home 20");
  EXPECT_TRUE(E().Bundles().IsCached(url, 1));
  EXPECT_EQ(nginx.Requests("/AND/V2/card26"), 1);

  // With the server stopped, reaching Home again is possible only from the cache.
  nginx.Stop();
  Launch(nginx.Url());
  HandOverBundle(url, crc);
  Go("NetLoading", false);
  Do("until Home 10");
  auto& loader = AttachLoader<content::LoadNetAsset>();
  int raised = 0;
  // Added before the first step, so that the event cannot be missed; the count also shows that it
  // is raised once and not repeated.
  loader.OnNetLoadComplete.event.Add([&raised] { ++raised; });
  Do("wait 1");
  ASSERT_TRUE(loader.loaded);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(loader.GetNetData_Sprite("apple"));
  EXPECT_FALSE(loader.GetNetData_Sprite("Apple"));  // names are exact
  // MakeBundle packs a tone of 1.5 seconds as the clip; the tolerance leaves room for the codec's
  // padding.
  EXPECT_NEAR(loader.GetNetData_AudioClip("apple-ma").Length(), 1.5f, 0.05f);
  ASSERT_TRUE(loader.GetNetData_TextAsset("deck"));
  EXPECT_EQ(loader.GetNetData_TextAsset("deck")->text, "{\"word\": \"apple\"}");
  EXPECT_TRUE(loader.GetNetData_PrefabObject("CardOfapple"));
  EXPECT_TRUE(E().Current()->Instantiate("CardOfapple"));
  // Still the one request of the first launch.
  EXPECT_EQ(nginx.Requests("/AND/V2/card26"), 1);
}

TEST_F(Delivery, ACachedBundleThatFailsItsCheckIsFetchedAgain) {
  MakeBundle(root_ / "card26", "card26", "apple");
  std::string crc = std::to_string(*FileCrc32(root_ / "card26"));
  Nginx nginx(dir_ / "nginx", dir_ / "root");
  std::string url = nginx.Url() + "AND/V2/card26";
  Launch(nginx.Url());
  HandOverBundle(url, crc);
  Go("NetLoading", false);
  Do("until Home 20");
  // Spoils the stored bundle but leaves it under its name, so only comparing the content with the
  // checksum can reveal the damage.
  for (const auto& entry : fs::directory_iterator(E().Bundles().Folder()))
    if (entry.path().extension() == ".bundle") WriteAll(entry.path(), "spoilt on the disk");
  // Leaves Home first, so that the road through the loading scene is walked again from its start.
  Go("Card1");
  HandOverBundle(url, crc);
  Go("NetLoading", false);
  Do("until Home 20");
  // One request for the first download and one to replace the spoilt copy.
  EXPECT_EQ(nginx.Requests("/AND/V2/card26"), 2);
  auto& loader = AttachLoader<content::LoadNetAsset>();
  Do("wait 1");
  EXPECT_TRUE(loader.loaded);
  EXPECT_TRUE(loader.GetNetData_Sprite("apple"));
}

// Two loads of one bundle at once (two loaders of a scene, or a scene left and opened again while its
// download still runs) each get the whole bundle, and what a killed run left half-made is cleared at the
// start.
TEST_F(Delivery, TwoLoadsOfOneBundleAtOnceBothOpenIt) {
  MakeBundle(root_ / "card26", "card26", "apple");
  uint32_t crc = *FileCrc32(root_ / "card26");
  // A file address needs no server, and the load still goes through the cache.
  std::string url = "file://" + (root_ / "card26").string();
  Launch("file://" + (dir_ / "root").string() + "/");
  BundleCache& cache = E().Bundles();
  // Both loads are started before the app takes another step, so the second begins while the first
  // is unfinished. Each has its own id, by which its end, error and result are asked for.
  BundleCache::LoadId first = cache.Load(url, 1, crc), second = cache.Load(url, 1, crc);
  // Gives up after 100 steps of 0.05 seconds, 5 seconds in all; the checks below then report the
  // load that did not finish.
  for (int i = 0; i < 100 && !(cache.Done(first) && cache.Done(second)); ++i) Do("wait 0.05");
  for (BundleCache::LoadId id : {first, second}) {
    EXPECT_EQ(cache.Error(id), "");
    ASSERT_TRUE(cache.Result(id));
  }
  EXPECT_TRUE(cache.IsCached(url, 1));
  // Stands for a run killed in mid-download: such leftovers are cleared when the app is launched
  // again.
  WriteAll(cache.Folder() / "left-behind.bundle.7.download", "half");
  WriteAll(cache.Folder() / "left-behind.bundle.7.download.part", "half");
  Launch("file://" + (dir_ / "root").string() + "/");
  EXPECT_FALSE(fs::exists(E().Bundles().Folder() / "left-behind.bundle.7.download"));
  EXPECT_FALSE(fs::exists(E().Bundles().Folder() / "left-behind.bundle.7.download.part"));
  // The clearing must spare the finished bundle beside them.
  EXPECT_TRUE(E().Bundles().IsCached(url, 1));
}

TEST_F(Delivery, AZipPackageIsVerifiedUnpackedAndLoadedOnceItsCoverIsGone) {
  Nginx nginx(dir_ / "nginx", dir_ / "root");
  for (bool infoZip : {false, true}) {
    SCOPED_TRACE(infoZip ? "made by Info-ZIP" : "made by ours");
    std::string crc = MakePackage(infoZip);
    // Without this the second round would find the package of the first already unpacked and would
    // not download its own.
    fs::remove_all(dir_ / "data");
    Launch(nginx.Url());
    HandOverZip(nginx.Url() + "AND/V2/" + kPackage + ".zip", crc);
    Go("NetLoading_Zip", false);
    Do("until Home 20");
    EXPECT_TRUE(fs::exists(Assets() / "AB" / kPackage / "B1"));
    EXPECT_TRUE(fs::exists(Assets() / "AB" / kPackage / "B2"));
    // Once unpacked, the archive itself is deleted and only the package's folder stays.
    EXPECT_FALSE(fs::exists(Assets() / "AB" / (std::string(kPackage) + ".zip")));
    EXPECT_TRUE(Do("pref SaveZipSuccess_AB_Zoo_P1_V1")["value"].is_null());  // not before it has loaded

    auto& loader = AttachLoader<content::LoadNetAsset_ForZip>();
    Do("wait 3.5");
    ASSERT_TRUE(loader.loaded);
    EXPECT_TRUE(loader.GetNetData_Sprite("apple"));
    EXPECT_TRUE(loader.GetNetData_Sprite("pear"));
    // Both bundles hold a text named "deck". B1 comes first in "B1|B2", so its "apple" is found
    // and B2's "pear" is not.
    EXPECT_EQ(loader.GetNetData_TextAsset("deck")->text, "{\"word\": \"apple\"}");  // the earlier bundle's
    // The mark is written by the loader after the bundles have opened, not by the scene that
    // unpacked them.
    EXPECT_EQ(Do("pref SaveZipSuccess_AB_Zoo_P1_V1")["value"], 1);

    // Present now: the next hop opens the next scene without the network.
    Go("Card1");
    Go("NetLoading_Zip", false);
    Do("until Home 5");
  }
  // One download for each of the two rounds; the second hop in each round added none.
  EXPECT_EQ(nginx.Requests(std::string("/AND/V2/") + kPackage + ".zip"), 2);
}

// Each bad case ends in its dialog; the dialog's button leads out, and nothing false is stored.
TEST_F(Delivery, BadCasesEndInTheirDialogWithAWayOutAndStoreNothing) {
  Nginx nginx(dir_ / "nginx", dir_ / "root");
  BadServer bad;
  MakeBundle(root_ / "card26", "card26", "apple");
  std::string bundleCrc = std::to_string(*FileCrc32(root_ / "card26"));
  std::string good = MakePackage(false);
  // Kept aside because several cases overwrite the served archive and later ones need the good
  // bytes back.
  std::string goodBytes = ReadAll(root_ / (std::string(kPackage) + ".zip"));
  std::string zipUrl = nginx.Url() + "AND/V2/" + kPackage + ".zip";
  // Serves the given bytes and answers their own checksum. A damaged archive handed over with it
  // passes the download check, so the failure has to be found while unpacking.
  auto serveZip = [&](const std::string& bytes) {
    WriteAll(root_ / (std::string(kPackage) + ".zip"), bytes);
    return std::to_string(*FileCrc32(root_ / (std::string(kPackage) + ".zip")));
  };
  // `server` is the address the app is launched with. `setUp` runs after the launch, because it
  // steps the running app and may put things in its data folder.
  struct Case {
    std::string name, server;
    std::function<void()> setUp;  // hands over and opens the loading scene
    std::string title, button;    // localisation keys of the dialog, or texts shown as they stand
  };
  // A port on which nothing listens, so the connection is refused at once instead of timing out.
  std::string refused = "http://127.0.0.1:" + std::to_string(FreePort()) + "/";
  std::vector<Case> cases = {
      {"refused connection", refused,
       [&] { HandOverBundle(refused + "AND/V2/card26", bundleCrc), Go("NetLoading"); }, "NetWorkFailed",
       "OK1"},
      {"404", nginx.Url(),
       [&] { HandOverBundle(nginx.Url() + "AND/V2/nothing", bundleCrc), Go("NetLoading"); }, "PleaseTryAgain",
       "OK1"},
      {"wrong CRC", nginx.Url(),
       [&] {
         // Flipping the lowest bit gives a checksum that is a valid number but surely a different
         // one: 6 becomes 7, and 7 becomes 6.
         HandOverBundle(nginx.Url() + "AND/V2/card26", std::to_string(ParseCrc(bundleCrc) ^ 1)),
             Go("NetLoading");
       },
       "PleaseTryAgain", "OK1"},
      {"stall", bad.Url(), [&] { HandOverBundle(bad.Url() + "AND/V2/Stall", "1"), Go("NetLoading"); },
       "PleaseTryAgain", "OK1"},
      {"cut body", bad.Url(), [&] { HandOverBundle(bad.Url() + "AND/V2/Cut", "1"), Go("NetLoading"); },
       "PleaseTryAgain", "OK1"},
      {"zip 404", nginx.Url(),
       [&] { HandOverZip(nginx.Url() + "AND/V2/none.zip", good), Go("NetLoading_Zip"); }, "PleaseTryAgain",
       "OK1"},
      {"zip wrong CRC", nginx.Url(),
       [&] { serveZip(goodBytes), HandOverZip(zipUrl, good + "0"), Go("NetLoading_Zip"); }, "", "确定"},
      {"damaged archive", nginx.Url(),
       [&] {
         std::string bytes = goodBytes;
         // Inverts bytes 200 to 399. The checksum is taken afterwards, from the damaged bytes, so
         // the download itself counts as whole.
         for (size_t i = 200; i < 400 && i < bytes.size(); ++i) bytes[i] = char(~bytes[i]);
         HandOverZip(zipUrl, serveZip(bytes)), Go("NetLoading_Zip");
       },
       "PleaseTryAgain", "OK1"},
      {"absurd size", nginx.Url(),
       [&] {
         std::string bytes =
             RawZip(dir_ / "absurd.zip", {{"AB_Zoo_P1_V1/", ""}, {"AB_Zoo_P1_V1/B1", "tiny"}});
         // The entry holds the four bytes "tiny" but claims 4,294,967,280. The claim has to end in
         // the dialog, not in an attempt to provide that much room.
         HandOverZip(zipUrl, serveZip(WithStatedSize(bytes, 0xfffffff0u))), Go("NetLoading_Zip");
       },
       "PleaseTryAgain", "OK1"},
      {"failed write", nginx.Url(),
       [&] {
         fs::create_directories(Assets() / "AB" /
                                (std::string(kPackage) + ".zip"));  // a folder where the archive goes
         HandOverZip(zipUrl, serveZip(goodBytes)), Go("NetLoading_Zip");
       },
       "PleaseTryAgain", "OK1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared before the launch, while the next case has not yet put anything there; a bundle or
    // package left by an earlier case could hide a failure.
    fs::remove_all(dir_ / "data");
    Launch(c.server);
    c.setUp();
    Json dialog = AwaitDialog(30);
    ASSERT_FALSE(dialog.is_null());
    std::string title = c.title.empty() ? "" : Text(c.title);
    // The wrong checksum of a zip shows a box without a title whose button text is fixed, so
    // neither is looked up as a localisation key.
    std::string button = c.button == "确定" ? c.button : Text(c.button);
    EXPECT_EQ(dialog["title"], title);
    Do("press " + button);
    Do("until Home 5");
    // Asked after every case, but it bites in the one with the wrong checksum, where the whole
    // file did arrive from this address.
    EXPECT_FALSE(E().Bundles().IsCached(nginx.Url() + "AND/V2/card26", 1));
    EXPECT_FALSE(fs::exists(Assets() / "AB" / kPackage / "B1"));
    EXPECT_TRUE(Do("pref SaveZipSuccess_AB_Zoo_P1_V1")["value"].is_null());
  }
}

// A loader whose assets the test puts in its lists itself.
class StandInLoader : public content::NetAssetLoader {
 public:
  static constexpr const char* kTypeName = "StandInLoader";

 protected:
  void BundleReady(std::shared_ptr<Bundle>, bool) override {}
};

// Once the loader is done, an object takes its picture by name, or by the script when its picture follows
// the script; its grey-state picture is set even when it hides itself at once.
TEST_F(Delivery, ASingleObjectTakesItsPicturesFromTheLoaderOnceItIsDone) {
  Launch("http://127.0.0.1:9/");
  // Stored before the objects exist, so the language script finds Traditional Chinese when it
  // chooses a name.
  E().Prefs().SetString("OSLanguage", "TraditionalChinese");
  Scene& scene = *E().Current();
  auto& loader = scene.CreateObject("Loader").Add<StandInLoader>();
  auto picture = [](const std::string& name) {
    return MakePicture(name, PixelData{1, 1, {0xffffffffu}}, 1, 1);
  };
  // Four pictures that differ only by name, so the name of the chosen one tells which rule was
  // applied.
  loader.spriteGroup1 = {picture("Title-sc"), picture("Title-tc"), picture("Title"), picture("Pale")};
  Object& title = scene.CreateObject("Title");
  title.Add<Sprite>();
  // With this script on the object and no sprite_name set, the name is formed from "Title" and the
  // language, which gives "Title-tc".
  title.Add<core::ObjectLanguageControlForSprite>();
  title.Add<core::SetSpriteColorGray>();
  auto& net = title.Add<content::SetNetSprite>();
  net.changeSpriteNameForColorGray = "Pale";
  // The object switches itself off when the loader is done; both of its pictures must be set all
  // the same.
  net.needInitDisable = true;
  Object& plain = scene.CreateObject("Plain");
  plain.Add<Sprite>();
  // No language script here, so the given name is taken as it stands, although "Title-tc" is in
  // the list too.
  plain.Add<content::SetNetSprite>().sprite_name = "Title";
  // Gives the new objects a step to start before the event is raised.
  Do("wait 0.1");
  // Raised by hand, since no bundle is loaded in this test.
  loader.OnNetLoadComplete.Raise();
  EXPECT_EQ(title.Get<Sprite>()->GetPicture()->name, "Title-tc");
  EXPECT_FALSE(title.ActiveSelf());
  ASSERT_TRUE(title.Get<core::SetSpriteColorGray>()->changePicture);
  EXPECT_EQ(title.Get<core::SetSpriteColorGray>()->changePicture->name, "Pale");
  EXPECT_EQ(plain.Get<Sprite>()->GetPicture()->name, "Title");
  EXPECT_TRUE(plain.ActiveSelf());
}

// A category bundle of two cards whose second photo is missing.
void MakeCategoryBundle(const fs::path& file) {
  std::vector<BundleEntry> entries;
  auto text = [&](const std::string& name, const std::string& kind, const std::string& bytes) {
    BundleEntry e;
    e.name = name, e.kind = kind, e.extension = ".json", e.bytes = bytes;
    entries.push_back(e);
  };
  // The two decks differ only in the Chinese words for "pear", which lets a test tell whether each
  // text went into its own field.
  text("card8-ma", "text", R"({"apple": "Apple|苹果|蘋果", "pear": "Pear|梨|梨"})");
  text("card8-ca", "text", R"({"apple": "Apple|苹果|蘋果", "pear": "Pear|啤梨|啤梨"})");
  text("Card8", "template", R"({"name": "Card"})");
  text("VoiceController", "template", R"({"name": "VoiceController"})");
  // Only "apple" gets a picture; "pear" stays without one on purpose.
  BundleEntry picture;
  picture.name = "apple", picture.kind = "sprite", picture.extension = ".png";
  picture.source = fs::path(WG_CONTENT_DIR) / "builtin/Look/dot.png";
  picture.width = picture.height = 28;
  entries.push_back(picture);
  std::string error;
  if (!WriteBundle(file, "card8", entries, error)) throw std::runtime_error(error);
}

// The downloaded viewer's own loader on the viewer's object, as a scene would hold it.
home::Net_CardScene& AttachCardLoader(Engine& engine) {
  Object& object = engine.Current()->CreateObject("Viewer");
  // Kept inactive while it is put together, so that neither component starts before loadNetAsset
  // is set.
  object.SetActive(false);
  auto& viewer = object.Add<home::Net_CardScene>();
  object.Add<home::Net_Card_LoadNetData>();
  // Viewer and loader sit on the same object, so the viewer points at its own object.
  viewer.loadNetAsset = &object;
  // Card id and hand-over must be in place by now, because the loader starts its work from here.
  object.SetActive(true);
  return viewer;
}

TEST_F(Delivery, TheCardLoaderFillsTheViewerFromTheBundleOrTheCacheAndBuildsNoDeck) {
  MakeCategoryBundle(root_ / "card8");
  std::string crc = std::to_string(*FileCrc32(root_ / "card8"));
  Nginx nginx(dir_ / "nginx", dir_ / "root");
  ASSERT_TRUE(nginx.Running());
  std::string url = nginx.Url() + "AND/V2/card8";
  for (bool serverUp : {true, false}) {  // then from the cache, with the server gone
    SCOPED_TRACE(serverUp ? "downloaded" : "cached");
    // The data folder is kept between the rounds, so the second launch has the bundle in its cache
    // and must do without the server.
    if (!serverUp) nginx.Stop();
    Launch(nginx.Url());
    // The id matches the names in the bundle: 8 belongs to "card8-ma", "card8-ca" and the template
    // "Card8".
    core::GlobalVariable::current_cardId = 8;
    HandOverBundle(url, crc);
    home::Net_CardScene& viewer = AttachCardLoader(E());
    Do("wait 2");
    EXPECT_TRUE(Run("state")["dialog"].is_null());
    EXPECT_NE(viewer.configTxt_ma.find("Pear|梨|梨"), std::string::npos);
    EXPECT_NE(viewer.configTxt_ca.find("Pear|啤梨|啤梨"), std::string::npos);
    // One place for each word of the deck, not for each picture found: "apple" is place 0 and
    // "pear" is place 1, which stays empty.
    ASSERT_EQ(viewer.spriteGroup.size(), 2u);  // in the deck's key order, an empty place for the missing one
    ASSERT_TRUE(viewer.spriteGroup[0]);
    EXPECT_EQ(viewer.spriteGroup[0]->name, "apple");
    EXPECT_FALSE(viewer.spriteGroup[1]);
    EXPECT_EQ(viewer.card, "Card8");
    // The card is only registered as a template, whereas the voice controller is already an object
    // in the scene.
    EXPECT_TRUE(E().Current()->HasTemplate("Card8"));
    EXPECT_TRUE(E().Current()->Find("VoiceController"));
    EXPECT_FALSE(viewer.CardAt(1));  // the deck waits for the viewer's own loader
  }
  // Both rounds together made a single request.
  EXPECT_EQ(nginx.Requests("/AND/V2/card8"), 1);
}

TEST_F(Delivery, TheCardLoaderWithNoNetworkOffersOneButtonBackToWhereTheChildCameFrom) {
  std::string refused = "http://127.0.0.1:" + std::to_string(FreePort()) + "/";
  Launch(refused, "Home");
  core::GlobalVariable::current_cardId = 8;
  // The scene to return to and the scene to open next differ here, so arriving at Flashcard_Map
  // shows that the button leads back and not onward.
  GlobalVariable_Flashcard::Setting_NetLoadingData("123", refused + "AND/V2/card8", "Flashcard_Map", "Home",
                                                   "", "", "", "");
  home::Net_CardScene& viewer = AttachCardLoader(E());
  Json dialog = AwaitDialog(10);
  ASSERT_FALSE(dialog.is_null());
  EXPECT_EQ(dialog["title"], Text("NetWorkFailed"));
  EXPECT_EQ(dialog["buttons"].size(), 1u);
  // Nothing reached the viewer before the failure.
  EXPECT_TRUE(viewer.configTxt_ma.empty());
  Do("press " + Text("OK1"));
  Do("until Flashcard_Map 5");
}

TEST_F(Delivery, HostileEntryNamesStayInsideTheirFolder) {
  Nginx nginx(dir_ / "nginx", dir_ / "root");
  // The absolute path is itself used as an entry name. The climbing entry aims at the same file:
  // from data/assets/AB/AB_Zoo_P1_V1, four steps up lead through AB, assets and data to dir_, and
  // so to dir_/evil.txt.
  fs::path outside = dir_ / "evil.txt";
  // Two harmless entries surround the two hostile ones. B1 is made and read within the list: the
  // comma operator writes the bundle first and then yields its path.
  std::string bytes =
      RawZip(dir_ / "hostile.zip",
             {{"AB_Zoo_P1_V1/", ""},
              {"AB_Zoo_P1_V1/../../../../evil.txt", "x"},
              {outside.string(), "x"},
              {"AB_Zoo_P1_V1/B1", ReadAll((MakeBundle(dir_ / "B1", "B1", "fig"), dir_ / "B1"))}});
  WriteAll(root_ / (std::string(kPackage) + ".zip"), bytes);
  Launch(nginx.Url());
  // The checksum is that of the hostile archive, so it passes the download check and its names are
  // met while unpacking.
  HandOverZip(nginx.Url() + "AND/V2/" + kPackage + ".zip",
              std::to_string(*FileCrc32(root_ / (std::string(kPackage) + ".zip"))), "B1");
  Go("NetLoading_Zip", false);
  // The hostile entries do not fail the package: the loading scene goes on to Home without a
  // dialog.
  Do("until Home 10");
  EXPECT_FALSE(fs::exists(outside));
  // These two places would be hit if the name were followed for only some of its steps upward.
  EXPECT_FALSE(fs::exists(dir_ / "data" / "evil.txt"));
  EXPECT_FALSE(fs::exists(Assets() / "evil.txt"));
  // The ordinary entry that follows the hostile ones is still unpacked.
  EXPECT_TRUE(fs::exists(Assets() / "AB" / kPackage / "B1"));
}

TEST_F(Delivery, LeavingMidDownloadKeepsNothingAndBackRestoresThePreviousHandOver) {
  BadServer bad;
  Launch(bad.Url());
  // The previous scene was built from its own bundle.
  HandOverBundle(bad.Url() + "AND/V2/card07", "123");
  // Stores the hand-over in force, that of card07, under the name Card1. It has to happen before
  // the next line replaces it.
  content::HandOverMemory::Remember("Card1");
  HandOverBundle(bad.Url() + "AND/V2/Stall", "1");
  Go("NetLoading");
  // Time for the download to begin; this address stalls, so it is still unfinished when the back
  // button is tapped.
  Do("wait 1");
  Do("tap BtnBack");
  Do("until Card1 5");
  EXPECT_TRUE(Run("state")["dialog"].is_null());
  // The address is card07's again, so Card1 can be built from its own bundle as before.
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_DownloadDataUrl, bad.Url() + "AND/V2/card07");
  EXPECT_FALSE(E().Bundles().IsCached(bad.Url() + "AND/V2/Stall", 1));
  // The folder must be empty: partial files count as failures too, not only finished bundles.
  for (const auto& entry : fs::directory_iterator(E().Bundles().Folder())) ADD_FAILURE() << entry.path();
}

// Only the scene whose loader opened last gets its hand-over back: a scene of the same name remembered on an
// earlier visit showed another category.
TEST_F(Delivery, BackingOutRestoresOnlyTheLastScenesHandOver) {
  HandOverBundle("http://h/AND/V2/card10", "1");
  content::HandOverMemory::Remember("QNA_MatchGame");
  HandOverBundle("http://h/AND/V2/card28", "2");
  content::HandOverMemory::Remember("QNA_CardTest1");
  // Now two scenes have been remembered, and the hand-over in force belongs to neither of them.
  HandOverBundle("http://h/AND/V2/card28-next", "3");
  // QNA_MatchGame was remembered, but not last. The refusal must also leave the current hand-over
  // alone, which is why the address is still card28-next.
  EXPECT_FALSE(content::HandOverMemory::RestoreFor("QNA_MatchGame"));
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_DownloadDataUrl, "http://h/AND/V2/card28-next");
  // QNA_CardTest1 was remembered last, so the address goes from card28-next back to card28.
  EXPECT_TRUE(content::HandOverMemory::RestoreFor("QNA_CardTest1"));
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_DownloadDataUrl, "http://h/AND/V2/card28");
}

TEST_F(Delivery, AnEmptyHandOverWaitsWithTheDotsAndOnlyTheBackButtonLeaves) {
  Nginx nginx(dir_ / "nginx", dir_ / "root");
  Launch(nginx.Url());
  HandOverBundle("", "");
  Go("NetLoading");
  // Long enough for a dialog to appear if the empty address were treated as a failed download.
  Do("wait 3");
  Json state = Do("state");
  EXPECT_TRUE(state["dialog"].is_null());
  // With no dialog open, the back button is the only thing left to tap.
  ASSERT_EQ(state["touchables"].size(), 1u);
  EXPECT_EQ(state["touchables"][0]["name"], "BtnBack");
  Do("tap BtnBack");
  Do("until Card1 5");
}

// The Android host always reports Wi-Fi and version 4.3; hosts that answer otherwise see the other dialogs.
TEST_F(Delivery, HostsOffWiFiAreAskedFirstAndNewerHostsOfferTheParentGate) {
  MakeBundle(root_ / "card26", "card26", "apple");
  std::string crc = std::to_string(*FileCrc32(root_ / "card26"));
  Nginx nginx(dir_ / "nginx", dir_ / "root");
  std::string url = nginx.Url() + "AND/V2/card26";
  // "No" has to come first: the data folder is not cleared between the rounds, and after a "yes"
  // the bundle would be in the cache whatever is answered.
  for (bool yes : {false, true}) {
    Launch(nginx.Url());
    // Each launch starts the app anew, so the host's answers are set after it and before the
    // loading scene asks for them.
    E().Platform().answers.wifi = false;
    HandOverBundle(url, crc);
    Go("NetLoading");
    Json question = AwaitDialog(5);
    ASSERT_FALSE(question.is_null());
    EXPECT_EQ(question["message"], Text("AskViaCellular"));
    Do("press " + Text(yes ? "AskViaCellular_Yes" : "AskViaCellular_No"));
    Do("until Home 10");
    // Either answer leads to Home, so only the cache shows whether the download took place.
    EXPECT_EQ(E().Bundles().IsCached(url, 1), yes);
  }
  // A zip package is asked for the same way.
  std::string zipCrc = MakePackage(false);
  for (bool yes : {false, true}) {
    // Cleared in each round, so an unpacked B1 can come only from the answer just given.
    fs::remove_all(dir_ / "data");
    Launch(nginx.Url());
    E().Platform().answers.wifi = false;
    HandOverZip(nginx.Url() + "AND/V2/" + kPackage + ".zip", zipCrc);
    Go("NetLoading_Zip");
    Json question = AwaitDialog(5);
    ASSERT_FALSE(question.is_null());
    EXPECT_EQ(question["message"], Text("AskViaCellular"));
    Do("press " + Text(yes ? "AskViaCellular_Yes" : "AskViaCellular_No"));
    Do("until Home 20");
    EXPECT_EQ(fs::exists(Assets() / "AB" / kPackage / "B1"), yes);
  }

  std::string refused = "http://127.0.0.1:" + std::to_string(FreePort()) + "/";
  Launch(refused);
  // The newer version adds the button for the network settings beside OK; the refused port
  // supplies the failure.
  E().Platform().answers.systemVersion = 11;
  HandOverBundle(refused + "AND/V2/card26", crc);
  Go("NetLoading");
  Json failure = AwaitDialog(5);
  ASSERT_FALSE(failure.is_null());
  EXPECT_EQ(failure["buttons"], Json::array({Text("OK1"), Text("NetWorkSettings")}));
  // The settings are not opened directly: the button brings up the question for parents first.
  Do("press " + Text("NetWorkSettings"));
  Json gate = Run("state")["dialog"];
  EXPECT_TRUE(gate["prompt"].is_string());  // a prompt, with what has been typed
  EXPECT_NE(gate["message"].get<std::string>().find(Text("ForParents")), std::string::npos);
  Do("press " + Text("Cancel"));
  Do("wait 0.5");
  EXPECT_EQ(Run("state")["scene"], "NetLoading");  // the gate leads nowhere else; the boxes and back remain

  Launch(nginx.Url());
  // Nginx is running and could answer; it is the host's report of no connection that brings up the
  // dialog.
  E().Platform().answers.connected = false;
  HandOverZip(nginx.Url() + "AND/V2/" + kPackage + ".zip", "1");
  Go("NetLoading_Zip");
  Json offline = AwaitDialog(5);
  ASSERT_FALSE(offline.is_null());
  EXPECT_EQ(offline["title"], Text("NetWorkFailed"));
  Do("press " + Text("OK1"));
  Do("until Home 5");

  // The zip scene's box with the settings button leads "Home" from its other button too; it does not retry.
  Launch(nginx.Url());
  E().Platform().answers.connected = false;
  E().Platform().answers.systemVersion = 11;
  HandOverZip(nginx.Url() + "AND/V2/" + kPackage + ".zip", "1");
  Go("NetLoading_Zip");
  Json settings = AwaitDialog(5);
  ASSERT_FALSE(settings.is_null());
  EXPECT_EQ(settings["buttons"], Json::array({Text("OK1"), Text("NetWorkSettings")}));
  Do("press " + Text("OK1"));
  Do("until Home 5");
  EXPECT_EQ(Run("state")["scene"], "Home");
}

TEST_F(Delivery, TheBulkToolCopiesTheSoundPackageAndWritesEachBundlesSoundsWhereTheyBelong) {
  fs::path package = dir_ / "sounds" / "FD_SoundsTest";
  // The folder is made inside the argument, so it exists before the copy begins.
  fs::copy_file(fs::path(WG_TEST_DATA) / "audio/tone_1500ms.mp3",
                (fs::create_directories(package), package / "Backpack-ca.mp3"));
  // Lies one folder deeper than the sound above; only the files at the top of the package are
  // copied.
  WriteAll(package / "deep/inner.mp3", "not copied");
  ASSERT_TRUE(content::ZipHelper::Zip({package.string()}, (dir_ / "root/FD_SoundsTest.zip").string(), "",
                                      nullptr, 6));
  std::vector<BundleEntry> entries;
  // Four names, four rules: "apple-ma" gets ".wav" added, "Ok.WAV" keeps the ending it has,
  // "../escape" would land in the folder above, and "sub/inner" would need a subfolder. The last
  // two are not written.
  for (std::string name : {"apple-ma", "Ok.WAV", "../escape", "sub/inner"}) {
    BundleEntry e;
    e.name = name, e.kind = "audio", e.extension = ".opus";
    e.source = fs::path(WG_TEST_DATA) / "audio/tone_1500ms.opus";
    entries.push_back(e);
  }
  std::string error;
  ASSERT_TRUE(WriteBundle(root_ / "voices", "voices", entries, error));
  Nginx nginx(dir_ / "nginx", dir_ / "root");
  Launch(nginx.Url());
  Go("NetLoadingAll");
  fs::path sounds = Assets() / "Sounds" / "V2";
  Do("wait 2");
  EXPECT_TRUE(fs::exists(sounds / "Backpack-ca.mp3"));
  EXPECT_FALSE(fs::exists(sounds / "inner.mp3"));
  // The downloaded archive is only temporary and is gone once its sounds are copied.
  EXPECT_FALSE(fs::exists(dir_ / "data" / "cache" / "tempZip.zip"));
  EXPECT_TRUE(Run("state")["dialog"].is_null());

  auto* tool = E().Current()->FindComponent<content::NetLoading_Control_All>();
  ASSERT_TRUE(tool);
  // Replaces the tool's table of bundle names and checksums, so that only the bundle made here is
  // fetched.
  tool->bundle_Dict = {{"voices", std::to_string(*FileCrc32(root_ / "voices"))}};
  tool->DownLoadBundles();
  Json dialog = AwaitDialog(10);
  ASSERT_FALSE(dialog.is_null());
  EXPECT_EQ(dialog["message"], "下载完成");
  EXPECT_TRUE(fs::exists(sounds / "apple-ma.wav"));
  EXPECT_TRUE(fs::exists(sounds / "Ok.WAV"));
  // Where "../escape" would end up if it were joined to the sounds folder as it stands.
  EXPECT_FALSE(fs::exists(Assets() / "Sounds" / "escape.wav"));
  EXPECT_FALSE(fs::exists(sounds / "sub"));
  Do("press " + Text("OK1"));
  Do("until Home 5");
}

// The built content root as a server has it: the tool plays its check sound from the package, then makes
// every bundle of the tables present and ends in its finished box.
TEST_F(Delivery, TheBulkToolRunsToItsEndOnTheBuiltContent) {
  // Serves the built content itself, not the test's own folder.
  Nginx nginx(dir_ / "nginx", fs::path(WG_CONTENT_DIR) / "root");
  ASSERT_TRUE(nginx.Running());
  Launch(nginx.Url());
  // Opened without Go, which discards the answers of its waiting; the check sound could be listed
  // in one of them.
  core::GameUtility::GoToSceneName_NotAddSuffix(E(), "NetLoadingAll", true);
  fs::path sounds = Assets() / "Sounds" / "V2";
  bool checked = false;
  // Up to 40 steps of a quarter second, 10 seconds in all. Each answer lists sounds, so each one
  // has to be searched.
  for (int i = 0; i < 40 && !checked; ++i) {
    Json answer = Do("wait 0.25");
    checked =
        std::find(answer["sounds"].begin(), answer["sounds"].end(), "Backpack-ca") != answer["sounds"].end();
  }
  EXPECT_TRUE(checked) << "the check sound did not play";
  EXPECT_TRUE(Run("state")["dialog"].is_null());
  audio::Clip check = audio::Clip::Load(sounds / "Backpack-ca.mp3", "Backpack-ca");
  ASSERT_TRUE(check);
  EXPECT_GT(check.Length(), 0.3f);
  int16_t peak = 0;
  // Finds the loudest sample. A file of the right length could still hold silence, which the
  // length alone would not show.
  for (int16_t s : check.Data()->samples) peak = std::max<int16_t>(peak, int16_t(std::abs(s)));
  // Samples are 16-bit, with 32767 as the highest value, so 3000 is a little under a tenth of full
  // scale.
  EXPECT_GT(peak, 3000) << "the check sound is silent";
  EXPECT_FALSE(fs::exists(dir_ / "data" / "cache" / "tempZip.zip"));

  Do("tap BtnAllBundles");
  // The whole table is fetched here, hence the far longer limit than in the other tests.
  Json done = AwaitDialog(120);
  ASSERT_FALSE(done.is_null());
  EXPECT_EQ(done["message"], "下载完成");
  size_t written = 0;
  // Adds 1 for each file ending in ".wav"; the check sound is an mp3 and is not counted.
  for (const auto& file : fs::directory_iterator(sounds)) written += file.path().extension() == ".wav";
  EXPECT_GT(written, 100u);
  Do("press " + Text("OK1"));
  Do("until Home 5");
}

TEST_F(Delivery, TheBulkToolCopiesNothingFromADamagedSoundPackage) {
  // Begins with the signature of a zip entry but has no directory of entries, so the download
  // succeeds and opening the archive fails.
  WriteAll(dir_ / "root/FD_SoundsTest.zip", "PK\x03\x04 damaged");
  Nginx nginx(dir_ / "nginx", dir_ / "root");
  Launch(nginx.Url());
  Go("NetLoadingAll");
  Json dialog = AwaitDialog(5);
  ASSERT_FALSE(dialog.is_null());
  EXPECT_EQ(dialog["title"], Text("PleaseTryAgain"));
  // The folder for the sounds is not even created.
  EXPECT_FALSE(fs::exists(Assets() / "Sounds" / "V2"));
  // The temporary archive is removed after a failure as well.
  EXPECT_FALSE(fs::exists(dir_ / "data" / "cache" / "tempZip.zip"));
  Do("press " + Text("OK1"));
  Do("until Home 5");
}

}  // namespace
}  // namespace wg::test
