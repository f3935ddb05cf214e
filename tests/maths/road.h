#pragma once
// Playing the counting levels as a child does: look at what is drawn, count it, and answer by touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/global_variable.h"
#include "engine/storage/preferences.h"
#include "support/play.h"

namespace wg::test::maths {
using Json = nlohmann::json;

// Drawn objects whose path holds `part`, on screen, with a picture.
inline std::vector<Json> Drawn(Play& play, const std::string& part) {
  std::vector<Json> found;
  Json tree = play.Do("tree");  // kept: a loop over a member of a temporary would outlive it
  for (const Json& o : tree["objects"]) {
    if (o.value("path", "").find(part) == std::string::npos || o["sprite"].is_null()) continue;
    double x = o["x"].get<double>(), y = o["y"].get<double>();
    if (o["w"].get<double>() > 0 && x > 0 && x < 1280 && y > 0 && y < 720) found.push_back(o);
  }
  return found;
}

inline std::vector<Json> Touchables(Play& play, const std::string& prefix) {
  std::vector<Json> found;
  Json state = play.Do("state");
  for (const Json& t : state["touchables"])
    if (t.value("name", "").starts_with(prefix)) found.push_back(t);
  return found;
}

inline bool Active(Play& play, const std::string& suffix) {
  Json tree = play.Do("tree");
  for (const Json& o : tree["objects"])
    if (o.value("path", "").ends_with(suffix)) return true;
  return false;
}

// Waits (up to `limit` seconds) until the test holds.
template <class F>
bool WaitFor(Play& play, F test, double limit = 30) {
  for (double t = 0; t < limit; t += 0.25) {
    if (test()) return true;
    play.Wait(0.25);
  }
  return test();
}

// From the early-education home through the map to the level's stop, which must be open.
inline void OpenLevelFromHome(Play& play, int level) {
  ASSERT_TRUE(play.AwaitScene("EarlyEdu_Home", 10));
  ASSERT_TRUE(play.Tap("Icon_LearnMath1"));
  ASSERT_TRUE(play.AwaitScene("LearnMath1_Map", 30));
  play.Wait(4);
  ASSERT_TRUE(play.Tap("k" + std::to_string(level)));
  ASSERT_TRUE(play.AwaitScene("LearnMath1_L1", 30));
  play.Wait(1);
}

// Ten rounds of a number-button level: count the animals drawn, tap that card. In the first round a wrong
// card comes first and must only make the rabbit sad.
// Answers the counts asked, round by round.
inline std::vector<int> PlayButtonLevel(Play& play, int level) {
  const std::string roundRoot = "/GameRoundRoot/";
  std::vector<int> asked;
  EXPECT_TRUE(Active(play, "StarsBar/StarFinish10"));
  EXPECT_FALSE(Active(play, "StarsBar/StarFinish11"));
  for (int round = 1; round <= 10; ++round) {
    SCOPED_TRACE("level " + std::to_string(level) + " round " + std::to_string(round));
    if (!WaitFor(
            play, [&] { return !Touchables(play, "answerBtn").empty(); }, 40)) {
      ADD_FAILURE() << "the cards never became touchable";
      return asked;
    }
    play.Wait(2.3);  // the wave rolls back, the last animal fades in
    int count = int(Drawn(play, roundRoot).size());
    if (count <= 0) {
      ADD_FAILURE() << "nothing to count";
      return asked;
    }
    asked.push_back(count);
    if (round == 1) {
      std::vector<Json> cards = Touchables(play, "answerBtn");
      for (const Json& card : cards)
        if (card["name"] != "answerBtn" + std::to_string(count)) {
          play.Do("tap " + Play::At(card));
          break;
        }
      play.Wait(0.3);
      EXPECT_TRUE(Active(play, "RabbitFace/Sad"));
      EXPECT_FALSE(Touchables(play, "answerBtn").empty()) << "a wrong card ends nothing";
    }
    if (!play.Tap("answerBtn" + std::to_string(count))) {
      ADD_FAILURE() << count << " has no card";
      return asked;
    }
    play.Wait(0.3);
    EXPECT_TRUE(Active(play, "RabbitFace/Happy"));
    if (!WaitFor(
            play, [&] { return Touchables(play, "answerBtn").empty(); }, 20)) {
      ADD_FAILURE() << "the cards stayed touchable after the right answer";
      return asked;
    }
  }
  return asked;
}

}  // namespace wg::test::maths

namespace wg::test::maths {

// The object of the tree whose path ends with "/" + name, or null.
inline Json ObjectNamed(Play& play, const std::string& name) {
  Json tree = play.Do("tree");
  for (const Json& o : tree["objects"])
    if (o.value("path", "").ends_with("/" + name)) return o;
  return nullptr;
}

inline std::string Shown(Play& play, const std::string& path) {
  Json tree = play.Do("tree");
  for (const Json& o : tree["objects"])
    if (o.value("path", "").ends_with(path) && o["text"].is_string()) return o["text"].get<std::string>();
  return "";
}

// What is in place, in colour, inside the container: the dropped pieces and what a round starts with; the
// shadows (which take drops) are not counted.
inline int InPlace(Play& play, const std::string& container) {
  int n = 0;
  for (const Json& o : Drawn(play, container)) {
    std::string path = o["path"].get<std::string>();
    std::string parent = path.substr(0, path.rfind('/'));
    std::string name = path.substr(path.rfind('/') + 1);
    if ((parent + "/").find(container) == std::string::npos) continue;
    if (name.starts_with("select_") || !o["collider"].get<bool>()) ++n;
  }
  return n;
}

// A drag level's rounds: each piece that comes is dragged onto its shadow until no more come; after every
// drop the number card shows as many as are drawn in place. The first piece of the level is first dropped
// beside its shadow, and must come home uncounted.
inline void PlayDragLevel(Play& play, int level, const std::string& container, int rounds = 5) {
  EXPECT_TRUE(Active(play, "StarsBar/StarFinish5"));
  EXPECT_FALSE(Active(play, "StarsBar/StarFinish6"));
  bool missed = false;
  int last = 0;  // the place number of the last shadow filled; a round's places count from 1 again
  for (int round = 1; round <= rounds; ++round) {
    SCOPED_TRACE("level " + std::to_string(level) + " round " + std::to_string(round));
    int drops = 0;
    while (WaitFor(
        play, [&] { return !Touchables(play, "select_").empty(); }, 30)) {
      play.Wait(0.3);
      std::vector<Json> pieces = Touchables(play, "select_");
      ASSERT_EQ(pieces.size(), 1u) << "one piece at a time";
      std::string target = pieces[0]["name"].get<std::string>().substr(7);
      int place = std::stoi(target.substr(target.find_first_of("0123456789")));
      if (drops > 0 && place <= last) break;  // the next round has begun
      last = place;
      Json shadow = ObjectNamed(play, target);
      ASSERT_FALSE(shadow.is_null()) << target;
      if (!missed) {
        missed = true;
        int before = InPlace(play, container);
        play.Do("drag " + Play::At(pieces[0]) + " 640 700");
        play.Wait(1);
        EXPECT_EQ(Touchables(play, "select_").size(), 1u) << "a miss comes home";
        EXPECT_EQ(InPlace(play, container), before);
        pieces = Touchables(play, "select_");
        ASSERT_EQ(pieces.size(), 1u);
      }
      play.Do("drag " + Play::At(pieces[0]) + " " + Play::At(shadow));
      ++drops;
      play.Wait(0.5);
      EXPECT_EQ(Shown(play, "NumCard/Num"), std::to_string(InPlace(play, container)));
    }
    EXPECT_GT(drops, 0);
  }
}

// Level 5: every piece of rubbish into the round's basket; the card counts what is drawn in the basket.
// In round 2 a piece is first dropped onto the full basket of round 1 and must come home. Answers the
// number of pieces of each round.
inline std::vector<int> PlayBasketLevel(Play& play) {
  std::vector<int> counts;
  for (int round = 1; round <= 5; ++round) {
    SCOPED_TRACE("basket round " + std::to_string(round));
    std::string basket = "Game_Basket_" + std::to_string(round);
    EXPECT_TRUE(WaitFor(
        play, [&] { return !Touchables(play, "select_").empty(); }, 30));
    play.Wait(2);  // the basket slides in
    int pieces = int(Touchables(play, "select_").size());
    counts.push_back(pieces);
    if (round == 2) {
      Json full = ObjectNamed(play, "Game_Basket_1");
      EXPECT_FALSE(full.is_null());
      if (!full.is_null()) {
        play.Do("drag " + Play::At(Touchables(play, "select_")[0]) + " " + Play::At(full));
        play.Wait(1);
        EXPECT_EQ(int(Touchables(play, "select_").size()), pieces) << "a piece for the old basket comes home";
      }
    }
    for (int n = 1; n <= pieces; ++n) {
      std::vector<Json> left = Touchables(play, "select_");
      Json target = ObjectNamed(play, basket);
      if (left.empty() || target.is_null()) {
        ADD_FAILURE() << "no piece or no basket";
        break;
      }
      play.Do("drag " + Play::At(left[0]) + " " + Play::At(target));
      play.Wait(1.2);  // onto the basket, then into its place there
      EXPECT_EQ(Shown(play, "NumCard/Num"), std::to_string(Drawn(play, basket + "/objects/").size()));
    }
    EXPECT_EQ(int(Drawn(play, basket + "/objects/").size()), pieces);
  }
  return counts;
}

// Levels 1 and 2: five rounds; every animal that pops up is tapped once.
inline void PlayTapLevel(Play& play) {
  auto animals = [&] {
    std::vector<Json> found;
    Json state = play.Do("state");
    for (const Json& t : state["touchables"])
      if (t.value("name", "") != "BtnBack" && t.value("name", "") != "Btn_Sound") found.push_back(t);
    return found;
  };
  for (int round = 1; round <= 5; ++round) {
    SCOPED_TRACE("tap round " + std::to_string(round));
    ASSERT_TRUE(WaitFor(
        play, [&] { return int(animals().size()) == round; }, 20));
    play.Wait(1);  // they pop up
    for (const Json& animal : animals()) {
      play.Do("tap " + Play::At(animal));
      play.Wait(0.2);
    }
    EXPECT_EQ(Shown(play, "NumCard/Num"), std::to_string(round));
    if (round < 5) play.Wait(3);
  }
}

inline void PlayLevel(Play& play, int level) {
  switch (level) {
    case 1:
    case 2:
      PlayTapLevel(play);
      break;
    case 3:
      PlayDragLevel(play, level, "/sand_");
      break;
    case 6:
    case 9:
      PlayDragLevel(play, level, "/PlaceWheels/");
      break;
    case 5:
      PlayBasketLevel(play);
      break;
    default:
      PlayButtonLevel(play, level);
  }
}

}  // namespace wg::test::maths
