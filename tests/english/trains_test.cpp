// The two train games played by touches from Home: each part dragged onto its place while its Mandarin name
// shows and is spoken, the driver's face following the child, the engine's whistle and the award at the end.
#include <gtest/gtest.h>

#include "core/kit/guide_hand.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "english/trains.h"
#include "support/play.h"

namespace wg::test {
namespace {

struct Train : Play {
  using Play::Play;
  bool FaceShows(const std::string& face) {
    Object* root = GetEngine().Current()->Find("FaceRoot");
    Object* o = root ? root->Find(face) : nullptr;
    return o && o->Active();
  }
};

struct Game {
  const char* button;
  const char* scene;
  int parts;
  const char* opening;
};

class TrainGames : public ::testing::TestWithParam<Game> {};

TEST_P(TrainGames, ArePlayedFromHomeToTheAward) {
  const Game& game = GetParam();
  Train play("Home");
  ASSERT_TRUE(play.AwaitScene("Home"));
  play.Wait(2);
  ASSERT_TRUE(play.Tap(game.button));
  ASSERT_TRUE(play.AwaitScene(game.scene, 10));
  play.Wait(3);
  EXPECT_TRUE(play.Heard(game.opening));
  bool clothing = std::string(game.scene) == "Train_Clothing";
  // A wrong drop flies home; the driver looks puzzled.
  std::vector<nlohmann::json> first = play.Parts();
  ASSERT_FALSE(first.empty());
  play.Do("drag " + Train::At(first[0]) + " 640 80");
  play.Wait(0.1);
  if (clothing) {
    EXPECT_TRUE(play.FaceShows("Wrong"));
  }
  play.Wait(1);
  // A part waiting on the board lies inside it, the widest too.
  auto onBoard = [&](const std::string& name) {
    nlohmann::json board = play.Where("Board"), image = play.Where("PartPanel/" + name + "/image");
    return !board.is_null() && !image.is_null() && Box::Of(image).Inside(Box::Of(board));
  };
  int placed = 0;
  for (int round = 0; round < 20 && placed < game.parts; ++round) {
    for (const nlohmann::json& part : play.Parts()) EXPECT_TRUE(onBoard(part["name"])) << part["name"];
    for (const nlohmann::json& part : play.Parts()) {
      nlohmann::json target = play.Where(part["name"].get<std::string>() + "-b");
      ASSERT_FALSE(target.is_null()) << part["name"];
      play.Do("drag " + Train::At(part) + " " + Train::At(target));
      play.Wait(0.5);
      if (clothing) {
        EXPECT_TRUE(play.FaceShows("End"));
      }
      placed += 1;
    }
    play.Wait(1.5);
  }
  EXPECT_EQ(placed, game.parts);
  EXPECT_TRUE(play.Heard("Trains/Sounds/MA/"));
  play.Wait(3);
  EXPECT_TRUE(play.Heard("Sounds/Train/engine"));
  EXPECT_TRUE(play.Heard("Sounds/Common/good"));
  EXPECT_FALSE(play.Where("GameEndAward").is_null());
  play.Wait(5);
  EXPECT_EQ(play.scene, game.scene);  // the train stays, and its back button leads home
  ASSERT_TRUE(play.Tap("BtnBack"));
  EXPECT_TRUE(play.AwaitScene("Home", 10));
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

INSTANTIATE_TEST_SUITE_P(Trains, TrainGames,
                         ::testing::Values(Game{"BtnTrainClothes", "Train_Clothing", 6,
                                                "Trains/Voices/驾驶高铁"},
                                           Game{"BtnTrainBuild", "Train_Build", 8, "Trains/Voices/小朋友"}),
                         [](const auto& info) { return std::string(info.param.scene); });

// The first three parts of a game are each shown the way 3 s after they appear: here the coat and the
// trousers of the first step, then the necktie of the second.
TEST(TrainHints, TheFirstThreePartsAreHintedSoonAfterTheyAppear) {
  Train play("Train_Clothing");
  ASSERT_TRUE(play.AwaitScene("Train_Clothing", 10));
  auto* helper = play.GetEngine().Current()->FindComponent<core::Game_GuiderHelper>();
  ASSERT_NE(helper, nullptr);
  // Whether the hand shows within `seconds`, untouched.
  auto hinted = [&](double seconds) {
    for (double t = 0; t < seconds; t += 0.1) {
      if (helper->showing) return true;
      play.Wait(0.1);
    }
    return helper->showing;
  };
  auto awaitParts = [&] {
    for (int i = 0; i < 60 && play.Parts().empty(); ++i) play.Wait(0.1);
    return play.Parts();
  };
  ASSERT_EQ(awaitParts().size(), 2u);  // the coat and the trousers
  EXPECT_TRUE(hinted(3.5));
  for (const nlohmann::json& part : play.Parts()) {
    nlohmann::json target = play.Where(part["name"].get<std::string>() + "-b");
    ASSERT_FALSE(target.is_null());
    play.Do("drag " + Train::At(part) + " " + Train::At(target));
    play.Wait(0.5);
  }
  play.Wait(0.5);
  EXPECT_FALSE(helper->showing);
  ASSERT_FALSE(awaitParts().empty());  // the necktie and the shoes
  EXPECT_TRUE(hinted(3.5)) << "the third part was never hinted";
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

}  // namespace
}  // namespace wg::test
