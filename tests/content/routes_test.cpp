// The family routes hand over what their tables say and open the matching loading scene.
#include <gtest/gtest.h>

#include "content/routes.h"
#include "core/global_variable.h"
#include "engine/fixture.h"

namespace wg::test {
namespace {
using core::GlobalVariable_Flashcard;

class Routes : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    core::GlobalVariable::Reset();
    GlobalVariable_Flashcard::Reset();
    core::GlobalVariable::contentServerRoot = "http://content.test/";
    for (const char* scene : {"Start", "NetLoading", "NetLoading_Zip"})
      WriteScene(scene, R"({"objects": []})");
    WriteFile("ZooScenes.json",
              R"({"Zoo_Home": {"ab": "zoo_a|zoo_b", "crc": "123", "zip": "AB_Zoo_P1_V1"}})");
    WriteFile("AB_Zip_Scenes_data.json", R"({"Zoo": {"AB_Zoo_P1_V1": {"crc": 4242}}, "LearnMath1": {}})");
    WriteFile("ZizizEZAScenes.json", R"({"bundle_ZizizEZA_Car": "car01", "crc_ZizizEZA_Car": "77"})");
  }
  void TearDown() override {
    GlobalVariable_Flashcard::Reset();
    core::GlobalVariable::Reset();
    EngineFixture::TearDown();
  }
  // Runs until the fade has opened a scene other than the first.
  std::string Reached() {
    for (int i = 0; i < 120 && engine_->Current()->Name() == "Start"; ++i) engine_->Step();
    return engine_->Current()->Name();
  }
};

TEST_F(Routes, TheZooRouteHandsOverItsPackageAndTheZipTablesCrc) {
  Engine& engine = MakeEngine();
  Open("Start");
  content::FamilyRoutes::Zoo_GoToHomePage(engine, "EarlyEdu_Home");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_Crc, "123");  // the bundle's, from the family table
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_DownloadDataUrl, "");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_PrevScene, "EarlyEdu_Home");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_NextScene, "Zoo_Home");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_ZipName, "AB_Zoo_P1_V1");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_DownloadZipUrl,
            "http://content.test/AND/V2/AB_Zoo_P1_V1.zip");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_ZipCrc,
            "4242");  // a number in the table is read as its text
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_Bundles, "zoo_a|zoo_b");
  EXPECT_EQ(Reached(), "NetLoading_Zip");
}

TEST_F(Routes, TheAlphabetRouteHandsOverOneBundleAndAMissingEntryHandsOverNothing) {
  Engine& engine = MakeEngine();
  Open("Start");
  content::FamilyRoutes::ZizizEZA_GoToNextScene(engine, "ZizizEZA_Map", "ZizizEZA_Car");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_DownloadDataUrl, "http://content.test/AND/V2/car01");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_Crc, "77");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_ZipName, "");
  EXPECT_EQ(Reached(), "NetLoading");
  content::FamilyRoutes::LearnMath1_GoToHomePage(engine, "EarlyEdu_Home");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_ZipCrc, "");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_NextScene, "LearnMath1_Map");
}

}  // namespace
}  // namespace wg::test
