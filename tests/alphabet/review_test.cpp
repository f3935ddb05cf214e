// The three review games, each opened from the letter map and played by touches to its reward: wrong drops
// and lifted fingers send a piece home, the right ones land, and the reward leads back to the map.
#include <gtest/gtest.h>

#include <set>

#include "alphabet/cart.h"
#include "alphabet/review.h"
#include "alphabet/store.h"
#include "alphabet_play.h"
#include "core/global_variable.h"
#include "core/kit/voices.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace wg::test {
namespace {

using Json = nlohmann::json;

// The letter map opened at its far end, where the three reviews are.
struct MapAtTheReviews : AlphabetPlay {
  // The comma operator stores the offset first and then yields the scene name as the argument. An
  // assignment in the constructor's body would come too late, because the base class is built
  // before the body runs.
  MapAtTheReviews()
      : AlphabetPlay((alphabet::ZizizEZA_GlobalVariable::Map_HomePageOffetX = 100000, "ZizizEZA_Map")) {}
};

// Taps the map item with that title.
void OpenFromMap(AlphabetPlay& play, const std::string& title, const std::string& scene) {
  // An ASSERT returns from the function it stands in, which is why this helper is void. A failure
  // here ends the helper, and the calling test goes on with its next line.
  ASSERT_TRUE(play.AwaitScene("ZizizEZA_Map", 20));
  play.Wait(1.5);
  // This record is only the starting value; the loop replaces it with the item whose text is
  // `title`, the last one if several match. If none matches, the check of the text below stops the
  // helper before another game is tapped.
  Json item = play.Where("n1/Content/Title");
  Json tree = play.Do("tree");
  for (const Json& o : tree["objects"])
    if (o.value("path", "").ends_with("/Title") && o["text"] == title) item = o;
  ASSERT_TRUE(item.is_object() && item["text"] == title) << title;
  ASSERT_TRUE(play.Do("tap " + AlphabetPlay::At(item))["ok"].get<bool>());
  ASSERT_TRUE(play.AwaitScene(scene, 30)) << scene;
}

// Objects on screen whose path contains `part`, by path.
std::vector<Json> Objects(AlphabetPlay& play, const std::string& part) {
  // The records are copies of one moment and don't follow a moving object. `part` may stand
  // anywhere in the path, so children of a matching object are found as well, and callers sort
  // them out by the last part of the path.
  std::vector<Json> found;
  Json tree = play.Do("tree");
  for (const Json& o : tree["objects"])
    if (o.value("path", "").find(part) != std::string::npos) found.push_back(o);
  return found;
}

std::map<std::string, Json> Draggables(AlphabetPlay& play) {
  // The map is keyed by name, so touchables that share a name count once and the later one is
  // kept. The size checks in the tests therefore count different names.
  std::map<std::string, Json> pieces;
  Json state = play.Do("state");
  for (const Json& t : state["touchables"])
    if (t.value("draggable", false)) pieces[t["name"].get<std::string>()] = t;
  return pieces;
}

std::string LastPart(const std::string& path) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text comes back.
  // "bear/BoxOpen/ax" gives "ax".
  return path.substr(path.rfind('/') + 1);
}

TEST(AlphabetStore, ThreeCustomersEachTakeTheirTwoLettersIntoTheBox) {
  MapAtTheReviews play;
  OpenFromMap(play, "shop", "ZizizEZA_Store");
  std::set<std::string> customers, asked;
  for (int round = 0; round < 3; ++round) {
    // The next customer's box opens and names its two slots after the wanted letters.
    std::vector<Json> slots;
    // Looks every 0.25 s, at most 60 times. The slots are collected afresh on each look, so a slot
    // seen on two looks isn't counted twice.
    for (double t = 0; t < 15 && slots.size() < 2; t += 0.25) {
      play.Wait(0.25);
      slots.clear();
      for (const Json& o : Objects(play, "/BoxOpen/")) {
        std::string path = o["path"], name = LastPart(path);
        // A slot's name is its letter and an "x", such as "ax"; a letter lying in the slot is
        // named just "a" and is skipped. The part before "/BoxOpen/" ends in the customer's name,
        // and a customer already served is left out, so an old box can't pass for the next one.
        if (name.size() == 2 && name[1] == 'x' &&
            !customers.count(LastPart(path.substr(0, path.find("/BoxOpen/")))))
          slots.push_back(o);
      }
    }
    ASSERT_EQ(slots.size(), 2u) << "round " << round;
    std::string path = slots[0]["path"];
    std::string customer = path.substr(0, path.find("/BoxOpen/"));
    customers.insert(LastPart(customer));
    std::string wanted[2] = {LastPart(slots[0]["path"]).substr(0, 1),
                             LastPart(slots[1]["path"]).substr(0, 1)};
    play.Wait(1.2);  // the pieces are in play
    std::map<std::string, Json> pieces = Draggables(play);
    ASSERT_EQ(pieces.size(), 5u) << "five different letters, round " << round;
    ASSERT_TRUE(pieces.count(wanted[0]) && pieces.count(wanted[1])) << wanted[0] << wanted[1];
    if (round == 0) {
      EXPECT_TRUE(play.Where(wanted[0] + " (hint)").is_object() ||
                  play.Where(wanted[1] + " (hint)").is_object())
          << "the first customer's hint shows at once";
    }
    std::string other;
    for (const auto& [name, piece] : pieces)
      if (name != wanted[0] && name != wanted[1]) other = name;
    // A letter the box does not ask for, and a wanted one on the other wanted letter's slot, come home.
    ASSERT_TRUE(play.DragTo(pieces[other], slots[0]));
    // This drop follows the one before it without a pause, so the single wait below must be long
    // enough for both pieces to get home.
    ASSERT_TRUE(play.DragTo(pieces[wanted[0]], slots[1]));
    play.Wait(0.8);
    // Read again, so that the drags below use the pieces' present records, and a piece that isn't
    // draggable yet is missing from the map.
    pieces = Draggables(play);
    EXPECT_TRUE(pieces.count(other) && pieces.count(wanted[0])) << "both are back and can be dragged again";
    // Taken after the two misses, so the clips counted below belong to the right drops and what
    // follows them.
    size_t heard = play.sounds.size();
    for (int i = 0; i < 2; ++i) {
      ASSERT_TRUE(play.DragTo(pieces[wanted[i]], slots[size_t(i)]));
      play.Wait(0.5);
      // A letter that landed is a child of its slot, so the path to find is "ax/a".
      EXPECT_TRUE(play.Where(wanted[i] + "x/" + wanted[i]).is_object()) << wanted[i] << " sits in its slot";
      asked.insert(wanted[i]);
    }
    std::vector<std::string> said(play.sounds.begin() + long(heard), play.sounds.end());
    EXPECT_TRUE(std::count(said.begin(), said.end(), "ZizizEZA_Sounds/" + wanted[1]) >= 1);
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [](const std::string& s) {
      return s.starts_with("ZizizEZA_Sounds/Review/MA/store_");
    })) << "the customer says thank you";
    play.Wait(1.2);
    EXPECT_TRUE(play.Where(LastPart(customer) + "/BoxClosed").is_object()) << "the box closes";
  }
  // Served customers are skipped in the search, so each round had to find a new one. The set
  // compares without regard to the order they came in.
  EXPECT_EQ(customers, (std::set<std::string>{"bear", "rabbit", "racoon"}));
  EXPECT_EQ(asked.size(), 6u) << "six of the eight letters, each once";
  EXPECT_TRUE(play.AwaitScene("ZizizEZA_Map", 40));
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

TEST(AlphabetStore, EachRoundOffersItsTwoLettersAndThreeOthers) {
  std::vector<std::string> g{"a", "b", "c", "d", "e", "f", "g", "h"};
  using alphabet::ZizizEZA_StoreGame;
  // The first two letters are the ones asked for, at 2 * (round - 1) and the place after it: round
  // 2 starts at index 2 with "c", "d". The others follow in a fixed order, which the vector
  // comparison checks too.
  EXPECT_EQ(ZizizEZA_StoreGame::RoundLetters(g, 1), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(ZizizEZA_StoreGame::RoundLetters(g, 2), (std::vector<std::string>{"c", "d", "a", "b", "g"}));
  EXPECT_EQ(ZizizEZA_StoreGame::RoundLetters(g, 3), (std::vector<std::string>{"e", "f", "c", "d", "h"}));
}

TEST(AlphabetCart, SixteenLettersEachGoIntoTheCartOnTheirFruit) {
  MapAtTheReviews play;
  OpenFromMap(play, "cart", "ZizizEZA_Cart");
  std::set<std::string> asked;
  for (int round = 0; round < 16; ++round) {
    ASSERT_FALSE(play.AwaitPiece("fruit_", 10).is_null()) << "round " << round;
    play.Wait(1.0);
    std::string letter;
    Json sign;
    // "cart_" has 5 characters, so a last part of 6 is the sign with its one letter: "cart_k"
    // gives "k". Longer names and children of the sign are passed over.
    for (const Json& o : Objects(play, "/Bear/cart_"))
      if (LastPart(o["path"]).size() == 6) letter = LastPart(o["path"]).substr(5), sign = o;
    ASSERT_EQ(letter.size(), 1u) << round;
    asked.insert(letter);
    std::map<std::string, Json> fruits = Draggables(play);
    ASSERT_TRUE(fruits.count("fruit_" + letter)) << letter;
    if (round == 0) {
      play.Wait(0.6);  // the fruits are in play
      EXPECT_TRUE(play.Where("fruit_" + letter + " (hint)").is_object()) << "the first cart's hint";
    }
    // The same letter in the other case is not taken; nor is any other letter.
    std::string twin = alphabet::IsUpper(letter) ? alphabet::Lower(letter) : alphabet::Upper(letter);
    // The other case of the same letter is the harder miss, so it is taken whenever it is on the
    // stall. Otherwise the loop picks the first other fruit in the map's order.
    std::string wrong = fruits.count("fruit_" + twin) ? "fruit_" + twin : "";
    for (const auto& [name, fruit] : fruits)
      if (wrong.empty() && name != "fruit_" + letter) wrong = name;
    ASSERT_TRUE(play.DragTo(fruits[wrong], sign));
    play.Wait(0.8);
    EXPECT_TRUE(Draggables(play).count(wrong)) << wrong << " is back on the stall";
    // A miss must not light the letter on the table; this is checked before the right drop, which
    // does light it.
    EXPECT_FALSE(play.Where("Table/Alphabet/" + letter).is_object());
    ASSERT_TRUE(play.DragTo(fruits["fruit_" + letter], sign));
    play.Wait(0.6);
    EXPECT_TRUE(play.Where("Table/Alphabet/" + letter).is_object()) << letter << " lights up on the table";
    // Both cases of a letter share one clip, named by the capital: "k" and "K" both give
    // "ZizizEZA_Sounds/K".
    EXPECT_TRUE(play.Heard("ZizizEZA_Sounds/" + alphabet::Upper(letter)));
    EXPECT_TRUE(Draggables(play).empty()) << "no fruit can be touched once the right one is in";
    play.Wait(4.2);
  }
  // Letters are kept with their case, so "k" and "K" count as two, and 16 entries after 16 rounds
  // mean none came twice.
  EXPECT_EQ(asked.size(), 16u);
  EXPECT_EQ(Objects(play, "Table/Alphabet/").size(), 16u);
  EXPECT_TRUE(play.Heard("ZizizEZA_Sounds/Review/MA/cart_happy-ma"));
  EXPECT_TRUE(play.AwaitScene("ZizizEZA_Map", 30));
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

TEST(AlphabetCart, TheSignAndTheFruitShowTheLetterInItsCase) {
  using alphabet::ZizizEZA_CartGame;
  // The two names differ in more than case, so they stay apart even on a file system that ignores
  // case.
  EXPECT_EQ(ZizizEZA_CartGame::SignPicture("k"), "k_l");
  EXPECT_EQ(ZizizEZA_CartGame::SignPicture("K"), "Kx");
}

TEST(AlphabetSpaceship, TenShipsEachTakeTheirSmallLetter) {
  MapAtTheReviews play;
  OpenFromMap(play, "rocket", "ZizizEZA_Spaceship");
  std::set<std::string> asked;
  for (int round = 0; round < 10; ++round) {
    ASSERT_FALSE(play.AwaitPiece("btn_", 10).is_null()) << "round " << round;
    play.Wait(1.8);  // the buttons have looked up their letter on the ship
    Json lower, upper;
    for (const Json& o : Objects(play, "/Letters/spaceship_")) {
      std::string name = LastPart(o["path"]);
      // "spaceship_" has 10 characters, so 11 leaves exactly one letter. The search also returns
      // what hangs below a letter, such as "spaceship_q/btn_q", and this drops it.
      if (!name.starts_with("spaceship_") || name.size() != 11) continue;
      // The conditional below chooses which variable is assigned: "q" goes into `lower`, "Q" into
      // `upper`. Each ship must fill both.
      std::string l = name.substr(10);
      (alphabet::IsUpper(l) ? upper : lower) = o;
    }
    ASSERT_TRUE(lower.is_object() && upper.is_object()) << round;
    std::string letter = LastPart(lower["path"]).substr(10);
    asked.insert(letter);
    std::map<std::string, Json> buttons = Draggables(play);
    ASSERT_EQ(buttons.size(), 5u);
    ASSERT_TRUE(buttons.count("btn_" + letter));
    if (round == 0) {
      EXPECT_TRUE(play.Where("btn_" + letter + " (hint)").is_object()) << "the first ship's hint";
    }
    std::string wrong;
    for (const auto& [name, b] : buttons)
      if (name != "btn_" + letter) wrong = name;
    // A wrong letter on the small letter, and the right one on the capital, come home.
    ASSERT_TRUE(play.DragTo(buttons[wrong], lower));
    // The button is named after the small letter, so on the capital it has to be refused although
    // the letter is the same.
    ASSERT_TRUE(play.DragTo(buttons["btn_" + letter], upper));
    play.Wait(0.8);
    // The records from before the misses are replaced, and a button that can't be dragged again
    // would be missing here.
    buttons = Draggables(play);
    EXPECT_TRUE(buttons.count(wrong) && buttons.count("btn_" + letter)) << "both are back";
    EXPECT_TRUE(play.Where("Raccoon/Worry").is_object()) << "the raccoon worries after a miss";
    ASSERT_TRUE(play.DragTo(buttons["btn_" + letter], lower));
    play.Wait(0.5);
    EXPECT_TRUE(play.Where("spaceship_" + letter + "/btn_" + letter).is_object()) << letter;
    EXPECT_TRUE(play.Where("Raccoon/Cheer").is_object());
    // The row has one star for each ship, and child `round` belongs to the ship just served: round
    // 0 turns child 0, which the message calls star 1.
    auto* row = play.GetEngine().Current()->FindPath("Anchor (LowerCenter)/ZizizEZA_Spaceship/ProcessPoints");
    ASSERT_TRUE(row && row->ChildCount() == 10);
    EXPECT_NE(row->Child(size_t(round))->Get<Sprite>()->picture.find("greenStar"), std::string::npos)
        << "star " << round + 1 << " turns green";
    play.Wait(2.2);
  }
  // Ten rounds and ten different letters, so none was asked twice.
  EXPECT_EQ(asked.size(), 10u) << "every letter q to z once";
  EXPECT_TRUE(play.AwaitScene("ZizizEZA_Map", 30));
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

TEST(AlphabetReview, TheBackButtonLeadsToTheMapMidGame) {
  for (const char* scene : {"ZizizEZA_Store", "ZizizEZA_Cart", "ZizizEZA_Spaceship"}) {
    AlphabetPlay play(scene);
    ASSERT_TRUE(play.AwaitScene(scene, 30));
    play.Wait(5);
    ASSERT_TRUE(play.Tap("BtnBack")) << scene;
    EXPECT_TRUE(play.AwaitScene("ZizizEZA_Map", 30)) << scene;
    // The static holds the name of the scene that was left, so it is compared after the map has
    // opened, and on each pass with another scene.
    EXPECT_EQ(core::GlobalVariable_Flashcard::NetLoading_PrevScene, scene);
  }
}

// Every spoken line of the reviews is there in all three voices.
TEST(AlphabetReview, TheLinesAreSpokenInEveryVoice) {
  // The play is needed for its engine's assets; nothing is tapped or played. Seven lines in three
  // voices make 21 clips to look up, and a missing one is reported by its path.
  AlphabetPlay play("ZizizEZA_Map");
  for (const char* key :
       {"store_ask", "store_bear", "store_rabbit", "store_racoon", "cart_happy", "ship_ask", "ship_happy"})
    for (core::VoiceLang voice : {core::VoiceLang::En, core::VoiceLang::Ma, core::VoiceLang::Ca}) {
      std::string path = core::VoiceClipPath(alphabet::kReviewVoices, key, voice);
      EXPECT_TRUE(play.GetEngine().Assets().Exists(path)) << path;
    }
}

}  // namespace
}  // namespace wg::test
