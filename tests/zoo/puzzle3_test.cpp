// The zoo's activities played by touches: every animal's game to its reward and back to the silhouettes,
// and the impatient taps that must not count twice: a second click, a replayed question after a right
// answer, a tap while a reaction plays, a voice that ends after the feed, and a voice that is missing.
#include <gtest/gtest.h>

#include <algorithm>

#include "activity.h"
#include "core/global_variable.h"
#include "core/kit/routes.h"
#include "core/scene_components.h"
#include "support/play.h"
#include "zoo/zoo.h"

namespace wg::test {
namespace {

using core::GlobalVariable_Flashcard;
using namespace wg::zoo;
using zoo_play::Find;

struct Activity : Play {
  Activity(const std::string& category, const std::string& animal) : Play("Zoo_Home") {
    EXPECT_TRUE(AwaitScene("Zoo_Home"));
    GlobalVariable_Flashcard::Zoo_puzzle1_type = category;
    GlobalVariable_Flashcard::Zoo_puzzle2_animal = animal;
    auto route = ZooRoute(GetEngine(), "Puzzle3", animal, "Zoo_Puzzle2", "");
    EXPECT_TRUE(route) << animal;
    if (!route) return;
    core::Routes::Go(GetEngine(), *route);
    EXPECT_TRUE(AwaitScene(route->nextScene, 30)) << animal;
    activity = route->nextScene;
    Wait(0.5);
  }
  int Count(const std::string& clip) const {
    return int(std::count_if(sounds.begin(), sounds.end(),
                             [&](const std::string& s) { return s.find(clip) != std::string::npos; }));
  }
  // Runs until the road has led back to the silhouettes.
  bool BackToPuzzle1() { return AwaitScene("Zoo_Puzzle1", 40); }
  std::string activity;
};

// The builder of a two-choice activity: the tiger picks footprints, the bear pictures.
Puzzle3Builder* ChoiceBuilder(Activity& play, const std::string& animal) {
  if (animal == "Tiger") return Find<SpawnPuzzle3_SelectForFootprint_Zoo>(play);
  return Find<SpawnPuzzle3_Select_Zoo>(play);
}

// The buttons of the right choice and of the other one.
std::pair<std::string, std::string> RightAndWrong(const Puzzle3Builder& b, const std::string& animal) {
  std::string right = animal == "Tiger" ? b.str_answer + "_Normal" : b.str_answer;
  std::string wrong;
  for (const Ref<Object>& o : b.needDisableButtons)
    if (o->Name() != right) wrong = o->Name();
  return {right, wrong};
}

TEST(ZooPuzzle3, EveryAnimalPlaysItsActivityToTheRewardAndBack) {
  struct Case {
    std::string category, animal, kind, heard;
  } cases[] = {
      {"Farm", "Cow", "Click", "ef_milk"},
      {"Wild", "Elephant", "Click", "SoClean"},
      {"Farm", "Sheep", "Drag", "ef_sheep_eat"},
      {"Farm", "Rabbit", "Drag", "EffectSounds/Ding1"},
      {"Wild", "Panda", "Drag", "ef_panda_eat"},
      {"Pet", "Parrot", "Drag", "ef_parrot_eat"},
      {"Pet", "Dog", "Answer", "Zoo/Calls/"},
      {"Pet", "Cat", "Answer", "Zoo/Calls/cat"},
      {"Wild", "Tiger", "SelectForFootprint", "EffectSounds/Touch2"},
      {"Farm", "Pig", "SelectForFootprint", "EffectSounds/Touch2"},
      {"Wild", "Bear", "Select", "EffectSounds/awardStar"},
      {"Pet", "Hamster", "Select", "EffectSounds/awardStar"},
  };
  for (const Case& c : cases) {
    Activity play(c.category, c.animal);
    ASSERT_EQ(play.scene, "Zoo_Puzzle3_" + c.kind) << c.animal;
    EXPECT_EQ(zoo_play::PlayToTheEnd(play), c.kind);
    EXPECT_TRUE(play.BackToPuzzle1()) << c.animal;
    EXPECT_EQ(play.Count("Zoo_PuzzleEnd"), 1) << c.animal;  // one reward, one end
    EXPECT_TRUE(play.Heard(c.heard)) << c.animal << " " << c.heard;
    if (c.kind != "Click") {
      EXPECT_TRUE(play.Heard("WrongLetMeSee")) << c.animal;  // the wrong choice first
    }
    EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_PrevScene, play.activity);
    EXPECT_EQ(GlobalVariable_Flashcard::Zoo_puzzle1_type, c.category);
    for (const std::string& e : play.errors) ADD_FAILURE() << c.animal << ": " << e;
  }
}

TEST(ZooPuzzle3, TheClickButtonTakesOneTap) {
  for (std::string animal : {"Cow", "Elephant"}) {
    Activity play("Farm", animal);
    auto* b = Find<SpawnPuzzle3_Click_Zoo>(play);
    ASSERT_TRUE(b && b->click_button) << animal;
    std::string at = zoo_play::At(play, b->click_button->Name());
    play.Do("tap " + at);
    play.Wait(0.05);
    play.Do("tap " + at);  // the hidden picture's place, tapped again at once
    ASSERT_TRUE(play.BackToPuzzle1()) << animal;
    EXPECT_EQ(play.Count("Zoo_PuzzleEnd"), 1) << animal;
    EXPECT_EQ(play.Count("EffectSounds/Touch2"), 1) << animal;
  }
}

TEST(ZooPuzzle3, ARightAnswerCountsOnceWhateverIsTappedAfterIt) {
  Activity play("Pet", "Dog");
  auto* b = Find<SpawnPuzzle3_Answer_Zoo>(play);
  auto* control = Find<Zoo_Puzzle3_Answer_SceneControl>(play);
  ASSERT_TRUE(b && control);
  ASSERT_EQ(b->answer_array.size(), 3u);
  zoo_play::AwaitVoice(play, *b);
  std::string right = b->answer_array[0] + "_Normal";
  ASSERT_TRUE(play.Tap(right));
  play.Wait(0.1);
  // The listening button and the same animal again, before the next question.
  play.Do("tap " + zoo_play::At(play, "ListeningBtn"));
  play.Do("tap " + zoo_play::At(play, right));
  play.Wait(6);
  play.Do("tap " + zoo_play::At(play, right));
  EXPECT_LE(control->gameRound, 1);
  EXPECT_FALSE(b->voiceRunning && b->gameRound == 0);  // no replay of the answered question
  // The rest of the game, then taps after the last round change nothing.
  for (int round = 1; round < 3; ++round) {
    auto open = [&] {
      return b->roundOpen && !b->voiceRunning && b->gameRound == round &&
             std::all_of(b->needDisableButtons.begin(), b->needDisableButtons.end(), zoo_play::Touchable);
    };
    for (double t = 0; t < 20 && !open(); t += 0.2) play.Wait(0.2);
    ASSERT_EQ(b->gameRound, round);
    ASSERT_TRUE(play.Tap(b->answer_array[size_t(round)] + "_Normal"));
  }
  play.Wait(0.3);
  for (const Ref<Object>& o : b->needDisableButtons)
    if (o) play.Do("tap " + zoo_play::At(play, o->Name()));
  play.Do("tap " + zoo_play::At(play, "ListeningBtn"));
  play.Wait(2.6);  // the animal's two passes of its call
  EXPECT_EQ(control->gameRound, 3);
  EXPECT_FALSE(b->voiceRunning);
  EXPECT_TRUE(play.BackToPuzzle1());
  EXPECT_EQ(play.Count("Zoo_PuzzleEnd"), 1);
  for (const std::string& e : play.errors) ADD_FAILURE() << e;
}

TEST(ZooPuzzle3, ChoicesTakeOneTapAtATimeAndNoneAfterTheWin) {
  for (std::string animal : {"Tiger", "Bear"}) {
    Activity play("Wild", animal);
    Puzzle3Builder* b = ChoiceBuilder(play, animal);
    ASSERT_TRUE(b) << animal;
    ASSERT_EQ(b->needDisableButtons.size(), 2u);
    for (const Ref<Object>& o : b->needDisableButtons)
      EXPECT_FALSE(zoo_play::Touchable(o)) << "before the voice";
    zoo_play::AwaitVoice(play, *b);
    auto [right, wrong] = RightAndWrong(*b, animal);
    std::string rightAt = zoo_play::At(play, right);
    ASSERT_TRUE(play.Tap(wrong));
    play.Wait(0.3);  // the wrong reaction plays: both locked, a tap on the right one does nothing
    for (const Ref<Object>& o : b->needDisableButtons) EXPECT_FALSE(zoo_play::Touchable(o)) << animal;
    play.Do("tap " + rightAt);
    play.Wait(2.5);
    for (const Ref<Object>& o : b->needDisableButtons) EXPECT_TRUE(zoo_play::Touchable(o)) << animal;
    play.Do("tap " + rightAt);
    play.Wait(0.05);
    play.Do("tap " + rightAt);  // impatient
    play.Wait(0.3);
    play.Do("tap " + zoo_play::At(play, "ListeningBtn"));  // a replay unlocks nothing after the win
    play.Wait(1.5);
    for (const Ref<Object>& o : b->needDisableButtons) EXPECT_FALSE(zoo_play::Touchable(o)) << animal;
    EXPECT_TRUE(play.BackToPuzzle1()) << animal;
    EXPECT_EQ(play.Count("Zoo_PuzzleEnd"), 1) << animal;
    EXPECT_EQ(play.Count("EffectSounds/awardStar"), 2) << animal;  // the win's star and the reward's cheer
  }
}

// In the first second of a replay the choices keep their state: a tap on one is taken.
TEST(ZooPuzzle3, AChoiceTappedJustAfterAReplayIsTaken) {
  for (std::string animal : {"Tiger", "Bear"}) {
    Activity play("Wild", animal);
    Puzzle3Builder* b = ChoiceBuilder(play, animal);
    ASSERT_TRUE(b) << animal;
    zoo_play::AwaitVoice(play, *b);
    auto [right, wrong] = RightAndWrong(*b, animal);
    play.Do("tap " + zoo_play::At(play, "ListeningBtn"));
    play.Wait(0.3);
    ASSERT_TRUE(b->voiceRunning);
    play.sounds.clear();
    ASSERT_TRUE(play.Tap(wrong)) << animal;
    play.Wait(0.2);  // still within the replay's first second
    for (const Ref<Object>& o : b->needDisableButtons)
      EXPECT_FALSE(zoo_play::Touchable(o)) << animal << ": the tap was dropped";
    EXPECT_FALSE(play.sounds.empty()) << animal;
  }
}

TEST(ZooPuzzle3, AVoiceEndingAfterTheFeedUnlocksNoFood) {
  Activity play("Farm", "Sheep");
  auto* b = Find<SpawnPuzzle3_Drag_Zoo>(play);
  ASSERT_TRUE(b);
  zoo_play::AwaitVoice(play, *b);
  play.Do("tap " + zoo_play::At(play, "ListeningBtn"));  // the voice starts again...
  play.Wait(0.3);
  play.Do("drag " + zoo_play::At(play, b->str_answer) + " " + zoo_play::At(play, "Target_" + b->str_answer));
  play.Wait(0.4);  // ...and the food is eaten before the voice locks and unlocks the foods
  auto* control = Find<Zoo_Puzzle3_Drag_SceneControl>(play);
  ASSERT_TRUE(control->won);
  EXPECT_TRUE(control->Child("Eating")->Active());
  play.Wait(1);
  EXPECT_TRUE(control->Child("Right")->Active());
  EXPECT_FALSE(control->Child("Eating")->Active());
  for (const Ref<Object>& f : b->needDisableButtons) EXPECT_FALSE(zoo_play::Touchable(f));
  EXPECT_TRUE(play.BackToPuzzle1());
}

TEST(ZooPuzzle3, AMissingVoiceIsSilentAndTheChoicesOpen) {
  Activity play("Wild", "Bear");
  auto* b = Find<SpawnPuzzle3_Select_Zoo>(play);
  ASSERT_TRUE(b);
  zoo_play::AwaitVoice(play, *b);
  b->str_GuiderSound = "NoSuchLine";
  play.Do("tap " + zoo_play::At(play, "ListeningBtn"));
  play.Wait(1.2);
  EXPECT_FALSE(b->voiceRunning);
  for (const Ref<Object>& o : b->needDisableButtons) EXPECT_TRUE(zoo_play::Touchable(o));
}

TEST(ZooPuzzle3, PackagedNamesNeverLeaveTheResources) {
  Activity play("Pet", "Dog");
  auto* b = Find<SpawnPuzzle3_Answer_Zoo>(play);
  ASSERT_TRUE(b);
  EXPECT_TRUE(b->GetAnimalSound("Dog"));  // the packaged path, inside the resources
  b->animalSounds = {{"Dog", "../../../etc/passwd"}, {"Cat", "/etc/passwd"}, {"Parrot", "Zoo/Calls/../../x"}};
  for (const char* animal : {"Dog", "Cat", "Parrot"}) EXPECT_FALSE(b->GetAnimalSound(animal)) << animal;
}

TEST(ZooPuzzle3, APackageWithoutTheAnimalsGameSetStopsBuildingAndCloseStillLeads) {
  Play play("Zoo_Home");
  ASSERT_TRUE(play.AwaitScene("Zoo_Home"));
  GlobalVariable_Flashcard::Zoo_puzzle1_type = "Wild";
  auto route = ZooRoute(play.GetEngine(), "Puzzle3", "Hamster", "Zoo_Puzzle2", "");
  ASSERT_TRUE(route);
  GlobalVariable_Flashcard::Zoo_puzzle2_animal = "Cow";  // the hamster's package has no game for the cow
  core::Routes::Go(play.GetEngine(), *route);
  ASSERT_TRUE(play.AwaitScene("Zoo_Puzzle3_Select", 30));
  play.Wait(2);
  auto* b = Find<SpawnPuzzle3_Select_Zoo>(play);
  ASSERT_TRUE(b);
  EXPECT_FALSE(b->built);
  EXPECT_FALSE(play.errors.empty());  // reported, not silent
  ASSERT_TRUE(play.Tap("BtnCloseToNextScene"));
  EXPECT_TRUE(play.AwaitScene("Zoo_Puzzle1", 30));
}

TEST(ZooPuzzle3, CloseLeadsBackToTheSilhouettesMidGame) {
  Activity play("Pet", "Parrot");
  ASSERT_TRUE(play.Tap("BtnCloseToNextScene"));
  EXPECT_TRUE(play.BackToPuzzle1());
  EXPECT_EQ(GlobalVariable_Flashcard::NetLoading_PrevScene, "Zoo_Puzzle3_Drag");
  EXPECT_EQ(play.Count("Zoo_PuzzleEnd"), 0);
}

}  // namespace
}  // namespace wg::test
