// The silhouette game played by touches: a wrong drop comes home, every animal dragged onto its shadow shows
// in colour with its name card and its call, and then the animals are buttons that say their name and choose
// the animal.
#include <gtest/gtest.h>

#include <cstdlib>

#include "activity.h"
#include "core/global_variable.h"
#include "core/kit/guide_hand.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/render/view.h"
#include "engine/scene/scene.h"
#include "support/play.h"
#include "zoo/puzzle1.h"

namespace wg::test {
namespace {

using core::GlobalVariable_Flashcard;

struct Silhouettes : Play {
  explicit Silhouettes(const std::string& category, bool finished = false, bool settle = true)
      : Play("Zoo_Home") {
    GlobalVariable_Flashcard::Zoo_puzzle1_type = category;
    EXPECT_TRUE(AwaitScene("Zoo_Home"));
    Wait(6);
    EXPECT_TRUE(zoo_play::ShowCard(*this, category));
    EXPECT_TRUE(Tap(category));
    GlobalVariable_Flashcard::finishPuzzle1 = finished;  // as when coming back from the later puzzles
    if (settle) {
      EXPECT_TRUE(AwaitScene("Zoo_Puzzle1", 30));
      Wait(6);
      return;
    }
    // Stops as the first piece is made.
    for (int i = 0; i < 1200 && !GetEngine().Current()->FindComponent<zoo::Zoo_Puzzle1_Animal>(); ++i)
      Wait(0.05);
  }
  bool HandShows() {
    auto* helper = GetEngine().Current()->FindComponent<core::Zoo_GuiderHelper>();
    return helper && helper->fingerObject;
  }
  std::string Drag(const Json& piece, const std::string& to) {
    return "drag " + std::to_string(piece["x"].get<double>()) + " " +
           std::to_string(piece["y"].get<double>()) + " " + to;
  }
  // The screen centre of an object by its name.
  std::string At(const std::string& name) {
    Json tree = Do("tree");
    for (const Json& o : tree["objects"])
      if (std::string path = o.value("path", ""); path.ends_with("/" + name))
        return std::to_string(o["x"].get<double>()) + " " + std::to_string(o["y"].get<double>());
    return "0 0";
  }
  Object* Node(const std::string& key) { return GetEngine().Current()->Find(key); }
  // The piece on the panel now: {name, x, y}.
  Json Piece() {
    Json state = Do("state");
    for (const Json& t : state["touchables"])
      if (t.value("draggable", false)) return t;
    return nullptr;
  }
};

TEST(ZooPuzzle1, EveryCategoryIsPlayedToItsButtons) {
  for (std::string category : {"Farm", "Wild", "Pet"}) {
    Silhouettes play(category);
    ASSERT_EQ(play.scene, "Zoo_Puzzle1") << category;
    std::set<std::string> placed;
    for (int round = 0; round < 4; ++round) {
      nlohmann::json piece = play.Piece();
      ASSERT_FALSE(piece.is_null()) << category << " round " << round;
      std::string name = piece["name"];
      std::string key = name.substr(0, name.size() - 2);
      Object* node = play.Node(key);
      ASSERT_TRUE(node) << key;
      EXPECT_TRUE(node->Get<Sprite>()->silhouette);
      Object* waiting = play.GetEngine().Current()->Find(name);
      Object* shadow = waiting ? waiting->Find("Shadow") : nullptr;  // the animal's own outline under it
      ASSERT_TRUE(shadow) << key;
      EXPECT_EQ(shadow->Get<Sprite>()->picture, waiting->Get<Sprite>()->picture) << key;
      if (round == 0) {  // a wrong drop on the empty sky comes home and can be dragged again
        play.Do("drag " + std::to_string(piece["x"].get<double>()) + " " +
                std::to_string(piece["y"].get<double>()) + " 640 60");
        play.Wait(1);
        EXPECT_EQ(play.Piece()["name"], name);
      }
      play.sounds.clear();
      play.Do("drag " + std::to_string(play.Piece()["x"].get<double>()) + " " +
              std::to_string(play.Piece()["y"].get<double>()) + " " + play.At(key));
      play.Wait(1);
      // the animal calls as it lands in its outline; each has its own call, so none chimes instead
      EXPECT_TRUE(play.Heard(zoo::ZooCallPath(key))) << key;
      EXPECT_FALSE(play.Heard("EffectSounds/Ding1")) << key;
      EXPECT_FALSE(node->Get<Sprite>()->silhouette) << key;
      EXPECT_TRUE(node->Child(0)->Active()) << key;  // the name card shows
      placed.insert(key);
      play.Wait(2);
    }
    EXPECT_EQ(placed.size(), 4u);
    EXPECT_TRUE(play.Heard("TargetIn"));
    EXPECT_TRUE(GlobalVariable_Flashcard::finishPuzzle1);
    play.Wait(3.5);
    std::string animal = *placed.begin();
    ASSERT_TRUE(play.Tap(animal)) << animal;
    play.Wait(0.5);
    EXPECT_EQ(GlobalVariable_Flashcard::Zoo_puzzle2_animal, animal);
  }
}

// The first piece shows the way 1.8 s after it begins (it begins 1.5 s after it is made); a piece that came
// home from a wrong drop waits 6 s for the hand; a silhouette takes a piece only on its middle half.
TEST(ZooPuzzle1, TheFirstPieceShowsTheWaySoonAndADropMustHitTheMiddle) {
  Silhouettes play("Farm", false, false);
  ASSERT_TRUE(play.GetEngine().Current()->FindComponent<zoo::Zoo_Puzzle1_Animal>());
  double shown = -1;
  for (double t = 0; t < 20 && shown < 0; t += 0.05) {
    if (play.HandShows()) shown = t;
    play.Wait(0.05);
  }
  EXPECT_NEAR(shown, 3.3, 0.15);

  nlohmann::json piece = play.Piece();
  std::string name = piece["name"];
  Object* node = play.Node(name.substr(0, name.size() - 2));
  ASSERT_TRUE(node);
  // On the silhouette's picture, but outside its middle half: the piece comes home.
  Engine& engine = play.GetEngine();
  float half = node->Get<Sprite>()->DrawSize(engine.PixelsPerUnit(node->Layer())).x / 2;
  glm::vec2 at = engine.ViewFor(node->Layer()).ToScreen(node->Position() + glm::vec2{half * 0.75f, 0});
  play.Do(play.Drag(piece, std::to_string(at.x) + " " + std::to_string(at.y)));
  EXPECT_FALSE(play.HandShows());
  play.Wait(1);
  EXPECT_EQ(play.Piece()["name"], name);
  EXPECT_TRUE(node->Get<Sprite>()->silhouette);
  play.Wait(4.5);
  EXPECT_FALSE(play.HandShows());
  play.Wait(1.5);
  EXPECT_TRUE(play.HandShows());
}

TEST(ZooPuzzle1, ComingBackShowsTheAnimalsAsButtons) {
  Silhouettes play("Wild", true);
  ASSERT_EQ(play.scene, "Zoo_Puzzle1");
  EXPECT_TRUE(play.Piece().is_null());
  EXPECT_FALSE(play.Node("Panda")->Get<Sprite>()->silhouette);
  ASSERT_TRUE(play.Tap("Panda"));
  play.Wait(0.5);
  EXPECT_EQ(GlobalVariable_Flashcard::Zoo_puzzle2_animal, "Panda");
}

// A second animal tapped while the first says its name: each routes once its own name is said, and a route
// that comes while the scene is still fading out hands over again, so the later one opens, whole.
TEST(ZooPuzzle1, AnImpatientSecondChoiceOpensAWholePuzzle) {
  constexpr float kApart = 0.2f;
  Silhouettes play("Farm", true);
  ASSERT_EQ(play.scene, "Zoo_Puzzle1");
  // Two animals whose second route comes well after the first and well inside the first fade-out.
  auto said = [&](const std::string& key) {
    return play.GetEngine().Assets().LoadClip(zoo::ZooVoicePath("Zoo/Sounds", key)).Length();
  };
  std::string first, second;
  for (std::string a : {"Cow", "Sheep", "Rabbit", "Pig"})
    for (std::string b : {"Cow", "Sheep", "Rabbit", "Pig"})
      if (float later = kApart + said(b) - said(a);
          a != b && first.empty() && later > 0.05f && later < 0.3f) {
        first = a;
        second = b;
      }
  ASSERT_FALSE(first.empty());
  ASSERT_TRUE(play.Tap(first));
  play.Wait(kApart);
  ASSERT_TRUE(play.Tap(second));
  ASSERT_TRUE(play.AwaitScene("Zoo_Puzzle2", 30));
  play.Wait(2);
  EXPECT_EQ(GlobalVariable_Flashcard::Zoo_puzzle2_animal, second) << first << " then " << second;
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_Bundles, "Zoo_Puzzle2_" + second);
  EXPECT_FALSE(play.Piece().is_null()) << second;
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

TEST(ZooPuzzle1, TheNamesOnTheCardsAreBrown) {
  Silhouettes play("Pet", true);
  ASSERT_EQ(play.scene, "Zoo_Puzzle1");
  std::vector<zoo::Zoo_Puzzle1_Card*> cards =
      play.GetEngine().Current()->FindComponents<zoo::Zoo_Puzzle1_Card>();
  ASSERT_EQ(cards.size(), 4u);
  for (zoo::Zoo_Puzzle1_Card* card : cards) {
    Object* text = card->GetObject().Find("text1");
    ASSERT_TRUE(text && text->Get<Label>()) << card->key;
    glm::vec4 color = text->Get<Label>()->color;
    EXPECT_NEAR(color.r, 129 / 255.0f, 0.006f) << card->key;
    EXPECT_NEAR(color.g, 79 / 255.0f, 0.006f) << card->key;
    EXPECT_NEAR(color.b, 30 / 255.0f, 0.006f) << card->key;
  }
}

TEST(ZooPuzzle1, CloseLeadsBackToTheMap) {
  Silhouettes play("Farm");
  ASSERT_EQ(play.scene, "Zoo_Puzzle1");
  EXPECT_TRUE(play.Tap("BtnCloseToNextScene"));
  EXPECT_TRUE(play.AwaitScene("Zoo_Home", 20));
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_PrevScene, "Zoo_Puzzle1");
}

// Not a check: writes each category's silhouettes at the start and with every animal placed to $WG_SHOTS, to
// look at by eye (at the window size of $WG_SHOTS_SIZE, as 1024x768, if set).
TEST(ZooPuzzle1, DISABLED_Shots) {
  const char* dir = std::getenv("WG_SHOTS");
  if (!dir) GTEST_SKIP() << "WG_SHOTS is not set";
  for (std::string category : {"Farm", "Wild", "Pet"}) {
    Silhouettes play(category);
    play.Do("shot " + std::string(dir) + "/" + category + "_silhouettes.png");
    for (int round = 0; round < 4; ++round) {
      nlohmann::json piece = play.Piece();
      ASSERT_FALSE(piece.is_null()) << category;
      std::string name = piece["name"];
      play.Do("drag " + std::to_string(piece["x"].get<double>()) + " " +
              std::to_string(piece["y"].get<double>()) + " " + play.At(name.substr(0, name.size() - 2)));
      play.Wait(3);
    }
    play.Wait(1);
    play.Do("shot " + std::string(dir) + "/" + category + "_placed.png");
  }
}

TEST(ZooPuzzle1, NamesAreSafeResourcePaths) {
  EXPECT_EQ(zoo::ZooCallPath("Cow"), "Zoo/Calls/cow");
  EXPECT_EQ(zoo::ZooCallPath("Parrot"), "Zoo/Calls/bird");
  for (const char* good : {"Zoo/Sounds", "a", "Zoo/Sounds-2/x.y"})
    EXPECT_TRUE(zoo::SafeResourcePath(good)) << good;
  for (const char* bad : {"", "/etc", "../x", "Zoo/../../x", "a//b", "a/", "Zoo/So unds", "a\\b"})
    EXPECT_FALSE(zoo::SafeResourcePath(bad)) << bad;
}

}  // namespace
}  // namespace wg::test
