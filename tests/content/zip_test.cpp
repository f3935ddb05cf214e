// Zip packing and unpacking as the loading scenes and the bulk tool use it, against Info-ZIP's own tools, and
// the zip packages of the content build.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "archives.h"
#include "content/zip_helper.h"
#include "engine/assets/zip_archive.h"
#include "engine/audio/audio.h"

namespace wg::test {
namespace {
namespace fs = std::filesystem;

class Zips : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("wg-zips-" + std::to_string(getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    WriteAll(dir_ / "in/Pkg/a.txt", "alpha");
    WriteAll(dir_ / "in/Pkg/skip.meta", "meta");
    WriteAll(dir_ / "in/Pkg/sub/b.txt", std::string(100000, 'b'));
  }
  void TearDown() override { fs::remove_all(dir_); }
  int Shell(const std::string& command) { return std::system(command.c_str()); }
  fs::path dir_;
};

// Counts the reports of one run.
struct Recorder : content::ZipWrapper::UnzipCallback, content::ZipWrapper::ZipCallback {
  bool OnPreZip(const zip::Entry& e) override { return e.name != refuse; }
  bool OnPreUnzip(const zip::Entry& e) override { return e.name != refuse; }
  void OnPostUnzip(const zip::Entry& e) override { after.push_back(e.name); }
  void OnFinished(bool result) override { results.push_back(result); }
  std::string refuse;
  std::vector<std::string> after;
  std::vector<bool> results;
};

TEST(ZipNames, OnlyNamesThatStayInsideTheirFolderAreSafe) {
  for (std::string name : {"a", "a/b.txt", "Pkg/", "Pkg/sub/b", "..a/b", "a..b"})
    EXPECT_TRUE(zip::SafeName(name)) << name;
  for (std::string name :
       {"", "/etc/passwd", "../a", "a/../../b", "a/./b", "a//b", "C:/x", "a\\..\\b", "..", "/"})
    EXPECT_FALSE(zip::SafeName(name)) << name;
}

TEST_F(Zips, OurArchivesPassUnzipTestAndUnpackTheSameWithTheirFolderFirst) {
  fs::path archive = dir_ / "ours.zip";
  Recorder packing;
  packing.refuse = "Pkg/nothing/";
  ASSERT_TRUE(content::ZipWrapper::Zip({(dir_ / "in/Pkg").string()}, archive.string(), "", &packing));
  EXPECT_EQ(packing.results, std::vector<bool>{true});
  EXPECT_EQ(Shell("unzip -tq '" + archive.string() + "' > /dev/null"), 0);
  std::string listing = dir_.string() + "/list.txt";
  Shell("unzip -Z1 '" + archive.string() + "' > '" + listing + "'");
  EXPECT_EQ(ReadAll(listing), "Pkg/\nPkg/a.txt\nPkg/sub/\nPkg/sub/b.txt\n");  // .meta left out, folders first

  Recorder unpacking;
  ASSERT_TRUE(
      content::ZipWrapper::UnzipFile(archive.string(), (dir_ / "out").string() + "/", "", &unpacking));
  EXPECT_EQ(unpacking.results, std::vector<bool>{true});
  EXPECT_EQ(unpacking.after, (std::vector<std::string>{"Pkg/a.txt", "Pkg/sub/b.txt"}));
  EXPECT_EQ(ReadAll(dir_ / "out/Pkg/sub/b.txt"), std::string(100000, 'b'));
  // Without the trailing "/" the wrapper puts the entries beside the folder, prefixed with its name.
  ASSERT_TRUE(content::ZipWrapper::UnzipFile(archive.string(), (dir_ / "beside").string(), "", nullptr));
  EXPECT_TRUE(fs::exists(dir_ / "besidePkg/a.txt"));
  // A refused folder leaves out what it holds, and the run still succeeds.
  Recorder refusing;
  refusing.refuse = "Pkg/sub/";
  ASSERT_TRUE(
      content::ZipWrapper::Zip({(dir_ / "in/Pkg").string()}, (dir_ / "part.zip").string(), "", &refusing));
  Shell("unzip -Z1 '" + (dir_ / "part.zip").string() + "' > '" + listing + "'");
  EXPECT_EQ(ReadAll(listing), "Pkg/\nPkg/a.txt\n");
}

// The steps of Zip put a file or a folder under a parent path inside an archive being written: the wrapper
// takes the parent as a folder path, the helper as the prefix it already is below a folder.
TEST_F(Zips, ZipFileAndZipDirectoryPutAnItemUnderItsParentPath) {
  fs::path archive = dir_ / "steps.zip";
  std::string file = (dir_ / "in/Pkg/a.txt").string(), folder = (dir_ / "in/Pkg").string();
  zip::Writer writer(archive);
  Recorder refusing;
  refusing.refuse = "w/Pkg/sub/";
  EXPECT_TRUE(content::ZipWrapper::ZipFile(file, "", writer, nullptr));
  EXPECT_TRUE(content::ZipWrapper::ZipFile(file, "top/inner", writer, nullptr));
  EXPECT_TRUE(content::ZipHelper::ZipFile(file, "top/", writer, nullptr));
  EXPECT_TRUE(content::ZipWrapper::ZipDirectory(folder, "w", writer, &refusing));
  EXPECT_TRUE(content::ZipHelper::ZipDirectory(folder, "h/", writer, nullptr));
  EXPECT_FALSE(content::ZipHelper::ZipFile((dir_ / "none.txt").string(), "", writer, nullptr));
  EXPECT_FALSE(content::ZipWrapper::ZipDirectory((dir_ / "none").string(), "", writer, nullptr));
  std::string error;
  ASSERT_TRUE(writer.Finish(error)) << error;
  EXPECT_EQ(refusing.results, std::vector<bool>{});  // a step is no run: the end report is Zip's
  std::string listing = dir_.string() + "/list.txt";
  Shell("unzip -Z1 '" + archive.string() + "' > '" + listing + "'");
  EXPECT_EQ(ReadAll(listing),
            "a.txt\ntop/inner/a.txt\ntop/a.txt\nw/Pkg/\nw/Pkg/a.txt\nw/Pkg/skip.meta\n"
            "h/Pkg/\nh/Pkg/a.txt\nh/Pkg/skip.meta\nh/Pkg/sub/\nh/Pkg/sub/b.txt\n");
  EXPECT_FALSE(writer.Open(error));  // a finished archive takes no more
}

TEST_F(Zips, InfoZipArchivesUnpackWithEitherFacade) {
  ASSERT_EQ(Shell("cd '" + (dir_ / "in").string() + "' && zip -qr ../info.zip Pkg"), 0);
  ASSERT_TRUE(
      content::ZipWrapper::UnzipFile((dir_ / "info.zip").string(), (dir_ / "w").string() + "/", "", nullptr));
  ASSERT_TRUE(
      content::ZipHelper::UnzipFile((dir_ / "info.zip").string(), (dir_ / "h").string(), "", nullptr));
  for (const char* folder : {"w", "h"}) {
    EXPECT_EQ(ReadAll(dir_ / folder / "Pkg/a.txt"), "alpha");
    EXPECT_EQ(ReadAll(dir_ / folder / "Pkg/sub/b.txt"), std::string(100000, 'b'));
    EXPECT_TRUE(fs::exists(dir_ / folder / "Pkg/skip.meta"));  // only packing leaves these out
  }
}

TEST_F(Zips, EveryFailedRunReportsOnceAndWritesNothingOutside) {
  std::string good = RawZip(dir_ / "good.zip", {{"P/", ""}, {"P/a", "alpha"}});
  std::string damaged = good;
  damaged[damaged.find("alpha")] = 'X';  // the stored data no longer matches its CRC
  struct Case {
    std::string name, bytes;
  } cases[] = {
      {"not an archive", "PK but nothing else"},
      {"damaged entry", damaged},
      {"no folder entry for a file", RawZip(dir_ / "nofolder.zip", {{"Q/a", "alpha"}})},
      {"absurd size", WithStatedSize(good, 0xfffffff0u)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteAll(dir_ / "case.zip", c.bytes);
    Recorder wrapper;
    EXPECT_FALSE(content::ZipWrapper::UnzipFile((dir_ / "case.zip").string(), (dir_ / "o").string() + "/", "",
                                                &wrapper));
    EXPECT_EQ(wrapper.results, std::vector<bool>{false});
    struct : content::ZipHelper::UnzipCallback {
      bool OnPreUnzip(const zip::Entry&) override { return true; }
      void OnPostUnzip(const zip::Entry&) override {}
      void OnFinished(bool result) override { results.push_back(result); }
      std::vector<bool> results;
    } helper;
    EXPECT_FALSE(content::ZipHelper::UnzipBytes(std::as_bytes(std::span(c.bytes.data(), c.bytes.size())),
                                                (dir_ / "o").string(), "", &helper));
    EXPECT_EQ(helper.results, std::vector<bool>{false});
  }
  Recorder missing;
  EXPECT_FALSE(content::ZipWrapper::UnzipFile((dir_ / "none.zip").string(), (dir_ / "o").string() + "/", "",
                                              &missing));
  EXPECT_EQ(missing.results, std::vector<bool>{false});
}

TEST_F(Zips, TheContentBuildMakesZipPackagesAndGivesTheirCrcToTheTables) {
  fs::path res = dir_ / "res";
  fs::create_directories(res / "lib");
  fs::copy_file(fs::path(WG_RESOURCES) / "lib/wg.libsonnet", res / "lib/wg.libsonnet");
  fs::create_directories(res / "common/Look");
  fs::copy_file(fs::path(WG_RESOURCES) / "common/Look/palette.json", res / "common/Look/palette.json");
  WriteAll(res / "fam/Zips/AB_Zoo_P9/B1/words.json", "{\"a\": 1}");
  WriteAll(res / "fam/Zips/AB_Zoo_P9/B2/note.txt", "hello");
  WriteAll(res / "fam/Bundles/Solo/words.json", "{\"b\": 2}");
  WriteAll(res / "fam/Table.jsonnet", "{ zips: std.extVar('zips'), bundles: std.extVar('bundles') }");
  std::string pack = std::string(WG_PACK) + " --resources '" + res.string() + "' --output '" +
                     (dir_ / "out/builtin").string() + "' --jobs 2 > /dev/null";
  ASSERT_EQ(Shell(pack), 0);
  fs::path archive = dir_ / "out/root/AND/V2/AB_Zoo_P9.zip";
  EXPECT_EQ(Shell("unzip -tq '" + archive.string() + "' > /dev/null"), 0);
  std::string listing = dir_.string() + "/list.txt";
  Shell("unzip -Z1 '" + archive.string() + "' > '" + listing + "'");
  EXPECT_EQ(ReadAll(listing), "AB_Zoo_P9/\nAB_Zoo_P9/B1\nAB_Zoo_P9/B2\n");
  auto table = nlohmann::json::parse(ReadAll(dir_ / "out/builtin/Table.json"));
  EXPECT_EQ(table["zips"]["AB_Zoo_P9"], std::to_string(*FileCrc32(archive)));
  EXPECT_EQ(table["bundles"]["Solo"], std::to_string(*FileCrc32(dir_ / "out/root/AND/V2/Solo")));
  // The same content gives the same archive.
  ASSERT_EQ(Shell(pack), 0);
  EXPECT_EQ(nlohmann::json::parse(ReadAll(dir_ / "out/builtin/Table.json")), table);
}

// The bulk tool's sound package: one folder of clips as they are and clips encoded as MP3, the same bytes on
// every build.
TEST_F(Zips, TheContentBuildMakesTheSoundPackageTheSameOnEveryBuild) {
  fs::path res = dir_ / "res";
  fs::create_directories(res / "lib");
  fs::copy_file(fs::path(WG_RESOURCES) / "lib/wg.libsonnet", res / "lib/wg.libsonnet");
  fs::create_directories(res / "common/Look");
  fs::copy_file(fs::path(WG_RESOURCES) / "common/Look/palette.json", res / "common/Look/palette.json");
  fs::create_directories(res / "voices/Words/CA/deeper");
  for (const char* name : {"a-ca", "b-ca", "deeper/c-ca"})
    fs::copy_file(fs::path(WG_TEST_DATA) / "audio/tone_1500ms.opus",
                  res / "voices/Words/CA" / (std::string(name) + ".opus"));
  WriteAll(res / "server/Snd.zip.jsonnet", "{ copy: ['Words/CA'], mp3: { Check: 'Words/CA/a-ca' } }");
  std::string pack = std::string(WG_PACK) + " --resources '" + res.string() + "' --output '" +
                     (dir_ / "out/builtin").string() + "' --jobs 2 > /dev/null";
  ASSERT_EQ(Shell(pack), 0);
  fs::path archive = dir_ / "out/root/Snd.zip";
  EXPECT_EQ(Shell("unzip -tq '" + archive.string() + "' > /dev/null"), 0);
  std::string listing = dir_.string() + "/list.txt";
  Shell("unzip -Z1 '" + archive.string() + "' > '" + listing + "'");
  EXPECT_EQ(ReadAll(listing), "Snd/\nSnd/Check.mp3\nSnd/a-ca.opus\nSnd/b-ca.opus\n");
  EXPECT_FALSE(fs::exists(dir_ / "out/root/Snd.zip.json"));
  ASSERT_TRUE(content::ZipHelper::UnzipFile(archive.string(), (dir_ / "u").string(), "", nullptr));
  audio::Clip mp3 = audio::Clip::Load(dir_ / "u/Snd/Check.mp3", "Check");
  ASSERT_TRUE(mp3);
  EXPECT_NEAR(mp3.Length(), 1.5, 0.06);  // the encoder pads a frame or two
  std::string first = ReadAll(archive);
  fs::remove(archive);
  ASSERT_EQ(Shell(pack), 0);
  EXPECT_TRUE(ReadAll(archive) == first) << "a second build gave other bytes";
  // A clip that is not there stops the build.
  WriteAll(res / "server/Snd.zip.jsonnet", "{ mp3: { Check: 'Words/CA/none' } }");
  EXPECT_NE(Shell(pack + " 2> /dev/null"), 0);
}

// A bundle's pictures are checked when looked up and decoded only when their pixels are first needed, from
// bytes they keep: the archive may be unloaded in between. A sane header over damaged data draws nothing.
TEST_F(Zips, BundlePicturesAreDecodedWhenFirstNeeded) {
  std::string png = ReadAll(fs::path(WG_CONTENT_DIR) / "builtin/Look/dot.png");
  std::string damaged = png;
  size_t data = damaged.find("IDAT");
  ASSERT_NE(data, std::string::npos);
  for (size_t i = data + 4; i < damaged.size() - 12; ++i) damaged[i] = char(0x5a);
  std::vector<BundleEntry> entries;
  auto add = [&](const std::string& name, const std::string& bytes, float size) {
    BundleEntry e;
    e.name = name, e.kind = "sprite", e.extension = ".png", e.bytes = bytes;
    e.width = e.height = size;
    entries.push_back(e);
  };
  add("good", png, 0);
  add("damaged", damaged, 28);
  add("text", "not a picture", 28);
  std::string error;
  ASSERT_TRUE(WriteBundle(dir_ / "b", "b", entries, error)) << error;
  std::shared_ptr<Bundle> bundle = Bundle::Open(dir_ / "b", error);
  ASSERT_TRUE(bundle) << error;
  bundle->DecodeAll({"good", "damaged", "text"}, {});
  Picture good = bundle->LoadPicture("good");
  ASSERT_TRUE(good);
  EXPECT_FALSE(good->pixels);  // not decoded yet
  bundle->Unload();
  const PixelData& pixels = good->Pixels();
  EXPECT_GT(pixels.width, 0);
  EXPECT_EQ(good->designWidth, float(pixels.width));  // no size in the manifest: the picture's own
  Picture bad = bundle->LoadPicture("damaged");
  ASSERT_TRUE(bad);
  EXPECT_EQ(bad->Pixels().width, 0);
  EXPECT_FALSE(bundle->LoadPicture("text"));
}

}  // namespace
}  // namespace wg::test
