// The content routes hand over what their tables say and open the matching loading scene.
#include <gtest/gtest.h>

#include "core/global_variable.h"
#include "core/kit/routes.h"
#include "engine/fixture.h"

namespace wg::test {
namespace {
using core::GlobalVariable_Flashcard;

// Opens the routes on a real engine over small JSON tables, so each expected value below can be
// traced to an entry written in SetUp. The routes answer through static fields, which outlive a
// test; that is why they are reset on both sides of it.
class Routes : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    core::GlobalVariable::Reset();
    GlobalVariable_Flashcard::Reset();
    core::GlobalVariable::contentServerRoot = "http://content.test/";
    // Start is where a test begins, and the other two are the loading scenes a route may open.
    // They hold no objects, so nothing in them acts on the handed-over values.
    for (const char* scene : {"Start", "NetLoading", "NetLoading_Zip"})
      WriteScene(scene, R"({"objects": []})");
    WriteFile("ZooScenes.json",
              R"({"Zoo_Home": {"ab": "zoo_a|zoo_b", "crc": "123", "zip": "AB_Zoo_P1_V1"}})");
    // This table is flat, with bundle_ and crc_ put before the scene's name, while the other
    // families nest an object under each scene.
    WriteFile("ZizizEZAScenes.json", R"({"bundle_ZizizEZA_Car": "car01", "crc_ZizizEZA_Car": "77"})");
    WriteFile("LearnMath1Scenes.json",
              R"({"LearnMath1_L3": {"ab": "l3", "crc": "33", "zip": "AB_LearnMath1_P1_V1"},
                                           "LearnMath1_L7": {"ab": "l7", "crc": "77", "zip": "AB_LearnMath1_P2_V1"}})");
    // The Zoo package's CRC is a JSON number here. LearnMath1 has no packages, so its zip CRC
    // comes out empty unless a test replaces this file.
    WriteFile("AB_Zip_Scenes_data.json", R"({"Zoo": {"AB_Zoo_P1_V1": {"crc": 4242}}, "LearnMath1": {}})");
  }
  void TearDown() override {
    GlobalVariable_Flashcard::Reset();
    core::GlobalVariable::Reset();
    EngineFixture::TearDown();
  }
  // Runs until the fade has opened a scene other than the first.
  std::string Reached() {
    // The bound of 120 steps keeps a route that opens nothing from hanging the test: the loop ends
    // and "Start" is returned, which fails the comparison with the name it shows.
    for (int i = 0; i < 120 && engine_->Current()->Name() == "Start"; ++i) engine_->Step();
    return engine_->Current()->Name();
  }
};

TEST_F(Routes, TheZooRouteHandsOverItsPackageAndTheZipTablesCrc) {
  Engine& engine = MakeEngine();
  Open("Start");
  core::Routes::Zoo_GoToHomePage(engine, "EarlyEdu_Home");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_Crc, "123");  // the bundle's, from the family table
  // An entry with a zip fills the zip fields and leaves the single bundle's address empty; the
  // alphabet test shows the reverse.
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
  core::Routes::ZizizEZA_GoToNextScene(engine, "ZizizEZA_Map", "ZizizEZA_Car");
  // The address is contentServerRoot, then AND/V2/, then the entry's bundle name: car01 from
  // bundle_ZizizEZA_Car.
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_DownloadDataUrl, "http://content.test/AND/V2/car01");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_Crc, "77");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_ZipName, "");
  EXPECT_EQ(Reached(), "NetLoading");
  // The scene tables hold LearnMath1_L3 and LearnMath1_L7 but no LearnMath1_Map, so the CRC is
  // empty while the next scene is still set. The scene is not checked again, because the engine
  // has already left Start and Reached would return at once.
  core::Routes::LearnMath1_GoToHomePage(engine, "EarlyEdu_Home");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_ZipCrc, "");
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_NextScene, "LearnMath1_Map");
}

TEST_F(Routes, EveryCountingLevelPlaysInOneSceneFromItsOwnPackage) {
  // Replaces the empty LearnMath1 table from SetUp before the engine is made. These CRCs are
  // strings, unlike the Zoo's number.
  WriteFile("AB_Zip_Scenes_data.json", R"({"LearnMath1": {"AB_LearnMath1_P1_V1": {"crc": "501"},
                                                          "AB_LearnMath1_P2_V1": {"crc": "502"}}})");
  Engine& engine = MakeEngine();
  struct Case {
    int level;
    const char *crc, *zip, *zipCrc, *bundles;
  };
  for (Case c : {Case{3, "33", "AB_LearnMath1_P1_V1", "501", "l3"},
                 Case{7, "77", "AB_LearnMath1_P2_V1", "502", "l7"}}) {
    // Level 7 reads LearnMath1_L7, whose zip AB_LearnMath1_P2_V1 is then looked up in the zip
    // table for 502. The route is returned as a value, so no scene has to be opened.
    core::ContentRoute route = core::Routes::LearnMath1_Level(engine, c.level);
    EXPECT_EQ(route.crc, c.crc);
    EXPECT_EQ(route.zipName, c.zip);
    EXPECT_EQ(route.zipUrl, std::string("http://content.test/AND/V2/") + c.zip + ".zip");
    EXPECT_EQ(route.zipCrc, c.zipCrc);
    EXPECT_EQ(route.bundles, c.bundles);
    EXPECT_EQ(route.prevScene, "LearnMath1_Map");
    // The next scene is L1 for level 3 and level 7 alike; only the package and bundles differ.
    EXPECT_EQ(route.nextScene, "LearnMath1_L1");
  }
}

TEST_F(Routes, APlaceOfASceneTableIsOneBundleAndAMissingPlaceHasNone) {
  WriteFile("Places.json", R"({"Scenes": {"Zoo": {"bundle": "e_zoo", "crc": "9"}}})");
  Engine& engine = MakeEngine();
  core::ContentRoute route = core::Routes::SceneBundle(engine, "Places", "Zoo", "E_Home", "E_Net");
  EXPECT_EQ(route.bundleUrl, "http://content.test/AND/V2/e_zoo");
  EXPECT_EQ(route.crc, "9");
  EXPECT_EQ(route.zipName, "");
  EXPECT_EQ(route.nextScene, "E_Net");
  // Moon is not in the table, and the lookup gives an empty CRC instead of failing.
  EXPECT_EQ(core::Routes::SceneBundle(engine, "Places", "Moon", "E_Home", "E_Net").crc, "");
}

}  // namespace
}  // namespace wg::test
