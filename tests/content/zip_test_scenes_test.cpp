// The zip developer scenes run on the zoo's first package of the content root, opened with --scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/zip_helper.h"
#include "engine/assets/bundle.h"
#include "support/app_run.h"

namespace wg::test {
namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;

const fs::path kPackage = fs::path(WG_CONTENT_DIR) / "root" / "AND" / "V2" / "AB_Zoo_P1_V1.zip";

// Every file below `root`, by its path below it, with its bytes.
std::map<std::string, std::string> FilesBelow(const fs::path& root) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (const auto& entry : fs::recursive_directory_iterator(root, ec))
    if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream bytes;
      bytes << in.rdbuf();
      files[fs::relative(entry.path(), root).generic_string()] = bytes.str();
    }
  return files;
}

bool Shows(const Json& state, const std::string& text) {
  for (const Json& t : state["texts"])
    if (t.get<std::string>().find(text) != std::string::npos) return true;
  return false;
}

TEST(ZipTestScenes, ZipTestFetchesAPackageOfTheContentAndUnpacksItWithTheHelper) {
  ASSERT_TRUE(fs::exists(kPackage));
  AppRun run("wg-ziptest");
  run.Start("ZipTest");
  run.Do("until ZipTest 20");
  run.Do("tap BtnZip");  // does nothing
  EXPECT_FALSE(fs::exists(run.DataDir() / "cache" / "ZipTest"));
  run.Do("tap BtnUnZip");
  run.Do("wait 1");
  Json state = run.Do("state");
  EXPECT_TRUE(Shows(state, "Start UnZip"));
  EXPECT_TRUE(Shows(state, "Load File Suc."));
  EXPECT_TRUE(Shows(state, "UnZip Finished : "));
  // What the scene unpacked is what the package holds.
  fs::path expected = run.DataDir() / "expected";
  ASSERT_TRUE(content::ZipWrapper::UnzipFile(kPackage.string(), expected.string() + "/", "", nullptr));
  std::map<std::string, std::string> unpacked = FilesBelow(run.DataDir() / "cache" / "ZipTest");
  EXPECT_FALSE(unpacked.empty());
  EXPECT_EQ(unpacked, FilesBelow(expected));
}

TEST(ZipTestScenes, ZipWrapperTestPacksAPackageFolderChecksItsCrcAndUnpacksTheTestArchive) {
  ASSERT_TRUE(fs::exists(kPackage));
  AppRun run("wg-zipwrapper");
  // The developer data: the package unpacked as the zip loading scene leaves it, and the package itself.
  fs::path folder = run.DataDir() / "ZipHelper" / "Test_Folder";
  ASSERT_TRUE(content::ZipWrapper::UnzipFile(kPackage.string(), folder.string() + "/", "", nullptr));
  ASSERT_TRUE(fs::is_directory(folder / "AB_Zoo_P1_V1"));
  fs::copy_file(kPackage, run.DataDir() / "AB_Zoo_V1.zip");

  run.Start("ZipWrapper_Test");
  run.Do("until ZipWrapper_Test 20");
  run.Do("wait 1.2");
  fs::path packed = run.DataDir() / "ZipHelper" / "Zip_Foder" / "AB_Zoo_P1_V1.zip";
  ASSERT_TRUE(fs::exists(packed));
  std::optional<uint32_t> crc = FileCrc32(packed);
  ASSERT_TRUE(crc);
  Json state = run.Do("state");
  EXPECT_TRUE(Shows(state, "OnZipFinished _result:True"));
  EXPECT_TRUE(Shows(state, "Checksum_Zip: " + std::to_string(*crc)));
  // The packed archive holds the folder as it was.
  fs::path repacked = run.DataDir() / "repacked";
  ASSERT_TRUE(content::ZipWrapper::UnzipFile(packed.string(), repacked.string() + "/", "", nullptr));
  EXPECT_EQ(FilesBelow(repacked), FilesBelow(folder));

  run.Do("tap BtnUnZip");
  EXPECT_TRUE(Shows(run.Do("state"), "OnUnZipFinished _result:True"));
  EXPECT_EQ(FilesBelow(run.DataDir() / "UnZip"), FilesBelow(folder));
  run.Do("tap BtnChecksum");
  EXPECT_TRUE(Shows(run.Do("state"), "Checksum_Zip: " + std::to_string(*crc)));
}

}  // namespace
}  // namespace wg::test
