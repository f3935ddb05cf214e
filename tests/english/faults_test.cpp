// Configuration faults of the part scenes: each is logged and its entry skipped, the steps go on and the game
// still ends; a level whose voice is missing still opens; a train game without its panel, markers or anchor
// does not start and still leads home.
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "english/english.h"
#include "english/parts.h"
#include "english/trains.h"
#include "support/play.h"

namespace wg::test {
namespace {

using english::PuzzlePartsInit;

struct Fixture : Play {
  using Play::Play;
  Object& Add(const std::string& name, glm::vec2 at, const std::string& picture = "") {
    Object& o = GetEngine().Current()->CreateObject(name);
    o.SetPosition(at);
    if (!picture.empty()) {
      o.Add<Sprite>().picture = picture;
      o.Add<Collider>();
    }
    return o;
  }
  bool Logged(const std::string& text) const {
    for (const std::string& e : errors)
      if (e.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST(PartFaults, AreLoggedSkippedAndTheGameStillEnds) {
  // A scene with no part game of its own, given the places' part template.
  Fixture play("E_Home");
  ASSERT_TRUE(play.AwaitScene("E_Home"));
  // The host scene's own cards step aside: the fixture's pieces are what a finger meets.
  for (const auto& root : play.GetEngine().Current()->Roots())
    if (!root->Get<Camera>()) root->SetActive(false);
  std::optional<nlohmann::ordered_json> place = play.GetEngine().Assets().LoadJson("Scenes/E4");
  ASSERT_TRUE(place);
  play.GetEngine().Current()->AddTemplate("Part", (*place)["templates"]["Part"]);
  play.Wait(0.5);
  // A small place of its own beside the living room: two slots, three targets, one scenery without a fader.
  Object& panel = play.Add("FixturePanel", {3.5f, 0});
  Object& slot0 = play.GetEngine().Current()->CreateObject("S0", &panel);
  slot0.SetPosition({3.5f, 1.5f});
  Object& slot1 = play.GetEngine().Current()->CreateObject("S1", &panel);
  slot1.SetPosition({3.5f, -1.5f});
  Object& lamp = play.Add("a-b", {-4, 2}, "Noto/framed-picture");
  play.Add("a2-b", {-4, -1}, "Noto/potted-plant");
  play.Add("b2-b", {-1, -1}, "Noto/chair");
  play.Add("bg-nofade", {-1, 2.5f}, "Noto/window");
  Object& decor = play.Add("Decor", {0, 0}, "Noto/teddy-bear");
  Object& host = play.Add("FixtureEngine", {0, 0});
  auto& engine = host.Add<PuzzlePartsInit>();
  engine.partPanel = &panel;
  engine.TakeSlotsFromPanel();
  engine.soundPathFolder = "LearnEnglish_Sounds";
  engine.spriteGroup1 = {"LearnEnglish/Parts/painting", "LearnEnglish/Parts/plant",
                         "LearnEnglish/Parts/chair"};
  engine.configDataName = R"({
    "group1": ["", "ghost-b", "a-b|nopic-b", "notarget-b", "bg-nofade", "a2-b|b2-b|c2-b", "unregistered",
               "bg-badname"],
    "parts": {
      "a-b": {"isBg": "0", "target": "a-b", "name": "painting", "textOffset": [0, 0], "initScale": 1,
              "textScale": 1, "speak": "../../../../etc/passwd", "text-sc": "画", "text-tc": "畫",
              "text-en": "picture", "effectSound": "../../secret", "animation": "../../../x"},
      "nopic-b": {"isBg": "0", "target": "nopic-b", "name": "nothing", "text-en": "?"},
      "notarget-b": {"isBg": "0", "target": "notarget-b", "name": "chair", "text-en": "chair"},
      "bg-nofade": {"isBg": "1", "target": "bg-nofade", "Disable_Parts": ""},
      "a2-b": {"isBg": "0", "target": "a2-b", "name": "plant", "text-en": "plant", "speak": "plant"},
      "b2-b": {"isBg": "0", "target": "b2-b", "name": "chair", "text-en": "chair", "speak": "chair"},
      "c2-b": {"isBg": "0", "target": "c2-b", "name": "chair", "text-en": "chair"},
      "unregistered": {"isBg": "1", "target": "nowhere"},
      "bg-badname": {"isBg": "1", "target": "bg-nofade", "Disable_Parts": "nobody|Decor"}
    }
  })";
  int ends = 0;
  engine.OnEnd.Add([&ends](Object&) { ++ends; });
  engine.InitScene();
  play.Wait(1);
  // The empty step and the step key without an entry are skipped; of the third step only the part with a
  // picture is placed.
  EXPECT_EQ(engine.PlayCnt, 1);
  EXPECT_TRUE(play.Logged("empty step"));
  EXPECT_TRUE(play.Logged("without an entry: ghost-b"));
  EXPECT_TRUE(play.Logged("no picture: nothing"));
  Object* part = panel.Find("painting");
  ASSERT_TRUE(part);
  // Its texts from the data leave the resources nowhere: the touch speaks nothing and the landing plays
  // nothing of them.
  play.Do("drag " + Fixture::At(play.Where("painting")) + " " + Fixture::At(play.Where("a-b")));
  play.Wait(0.6);
  EXPECT_FALSE(play.Heard("passwd"));
  EXPECT_FALSE(lamp.Get<Sprite>()->grey);
  play.Wait(1.6);  // a part without a target is left out; the scenery without a fader shows at once
  EXPECT_TRUE(play.Logged("no target in the scene: notarget-b"));
  EXPECT_TRUE(play.GetEngine().Current()->Find("bg-nofade"));
  EXPECT_EQ(engine.PlayCnt, 2);  // the third part has no slot
  EXPECT_TRUE(play.Logged("than slots: c2-b"));
  for (const char* name : {"plant", "chair"}) {
    play.Do("drag " + Fixture::At(play.Where(name)) + " " +
            Fixture::At(play.Where(std::string(name) == "plant" ? "a2-b" : "b2-b")));
    play.Wait(0.6);
  }
  play.Wait(2.5);
  EXPECT_TRUE(play.Logged("no registered target: nowhere"));
  EXPECT_TRUE(play.Logged("no object: nobody"));
  EXPECT_FALSE(decor.ActiveSelf());  // the other name of the list is still hidden
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(engine.ended);
  EXPECT_EQ(engine.jobCnt, 8);
}

TEST(PartFaults, APartWhoseTargetIsGoneKeepsItsSizeAndComesHome) {
  Fixture play("E4");
  ASSERT_TRUE(play.AwaitScene("E4"));
  play.Wait(1.6);
  Object* sofa = play.GetEngine().Current()->Find("sofa");
  Object* target = play.GetEngine().Current()->Find("sofa-b");
  ASSERT_TRUE(sofa && target);
  Fixture::Json at = play.Where("sofa-b");
  glm::vec2 scale = sofa->Child(0)->LocalScale();
  target->Destroy(0);
  play.Wait(0.1);
  play.Do("drag " + Fixture::At(play.Where("sofa")) + " " + Fixture::At(at));
  play.Wait(1);
  ASSERT_TRUE(play.GetEngine().Current()->Find("sofa"));
  EXPECT_EQ(sofa->Child(0)->LocalScale(), scale);
  EXPECT_TRUE(sofa->Child(0)->ActiveSelf());  // home, not landed
}

TEST(HomeFaults, ALevelWhoseVoiceIsMissingStillOpens) {
  Fixture play("E_Home");
  ASSERT_TRUE(play.AwaitScene("E_Home"));
  auto* home = play.GetEngine().Current()->FindComponent<english::LearnEnglish_HomeControl>();
  ASSERT_TRUE(home);
  home->LevelBtn_OnClick(3, "LivingRoom", "NoSuchVoice");
  EXPECT_TRUE(play.AwaitScene("E4", 5));
}

TEST(TrainFaults, AGameWithoutItsPanelMarkersOrAnchorDoesNotStartAndLeadsHome) {
  Fixture play("E4");
  ASSERT_TRUE(play.AwaitScene("E4"));
  Object& host = play.Add("TrainHost", {0, 0});
  host.SetActive(false);
  host.Add<english::MakeBodyPartsInit_V2>();
  auto& train = host.Add<english::TruckPartMaker_Control>();
  train.configDataPath = "Trains/Config/Build";
  host.SetActive(true);
  play.Wait(2);
  EXPECT_TRUE(play.Logged("not find: SelectPartPanel"));
  EXPECT_TRUE(play.Logged("not find: DataPosObject"));
  EXPECT_TRUE(play.GetEngine().Current()->Find("TruckRoot"));       // at the origin
  EXPECT_EQ(host.Get<english::MakeBodyPartsInit_V2>()->jobCnt, 0);  // not started
  train.GoToHome();
  EXPECT_TRUE(play.AwaitScene("Home", 10));
}

}  // namespace
}  // namespace wg::test
