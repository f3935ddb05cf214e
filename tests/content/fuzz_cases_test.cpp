// The fuzz target's findings and seeds, replayed through the same readers under the sanitizers.
#include <gtest/gtest.h>

#include <filesystem>

#include "archives.h"
#include "engine/fixture.h"
#include "fuzz/readers.h"

namespace wg::test {
namespace {

class FuzzCases : public EngineFixture {};

TEST_F(FuzzCases, EveryCaseReadsWithoutFaultAndWritesNothingOutside) {
  WriteScene("Fuzz", R"({"objects": [{"name": "Root"}]})");
  Engine& engine = MakeEngine();
  Open("Fuzz");
  std::filesystem::create_directories(root_ / "packages");
  int cases = 0;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(WG_TEST_DATA) / "fuzz")) {
    std::string bytes = ReadAll(entry.path());
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_TRUE(fuzz::ReadOne(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), engine,
                              root_ / "packages"));
    ++cases;
  }
  EXPECT_GE(cases, 4);
  log::TakeErrors();  // unknown components in mangled templates are reported, as they should be
}

}  // namespace
}  // namespace wg::test
