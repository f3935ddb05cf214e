#pragma once
// Plays a zoo activity by touches, whatever its kind, finding the right answer from what the game set shows:
// shared by the activities' own tests and the road through the whole zoo.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "support/play.h"
#include "zoo/puzzle3.h"

namespace wg::test::zoo_play {

using Json = nlohmann::json;

// Screen centre of the active object whose path ends in `name`, or "".
inline std::string At(Play& play, const std::string& name) {
  Json tree = play.Do("tree");
  for (const Json& o : tree["objects"])
    if (std::string path = o.value("path", ""); path == name || path.ends_with("/" + name))
      return std::to_string(o["x"].get<double>()) + " " + std::to_string(o["y"].get<double>());
  return "";
}

// Pages the zoo map with its right arrow until the card of `category` is the one in view.
inline bool ShowCard(Play& play, const std::string& category) {
  for (int press = 0; press < 3 && play.Find(category).is_null(); ++press) {
    if (!play.Tap("RightBtn")) return false;
    play.Wait(0.6);  // the cards glide for 0.3 s after the arrow's 0.1 s press
  }
  return !play.Find(category).is_null();
}

template <class T>
T* Find(Play& play) {
  return play.GetEngine().Current() ? play.GetEngine().Current()->FindComponent<T>() : nullptr;
}

inline bool Touchable(const Ref<Object>& o) {
  auto* c = o ? o->Get<Collider>() : nullptr;
  return c && c->Enabled();
}

// Runs the clock until the builder's voice has ended (at most `limit` seconds).
inline void AwaitVoice(Play& play, wg::zoo::Puzzle3Builder& builder, double limit = 15) {
  play.Wait(1.2);
  for (double t = 0; t < limit && builder.voiceRunning; t += 0.2) play.Wait(0.2);
}

// Plays the activity now on screen to its end, wrong answers first where there are any. Answers the kind.
inline std::string PlayToTheEnd(Play& play) {
  using namespace wg::zoo;
  if (auto* b = Find<SpawnPuzzle3_Click_Zoo>(play)) {
    EXPECT_TRUE(b->click_button);
    if (b->click_button) {
      EXPECT_TRUE(play.Tap(b->click_button->Name()));
    }
    return "Click";
  }
  if (auto* b = Find<SpawnPuzzle3_Drag_Zoo>(play)) {
    AwaitVoice(play, *b);
    std::string wrong, right = b->str_answer;
    for (const Ref<Object>& f : b->needDisableButtons)
      if (f && f->Name() != right) wrong = f->Name();
    std::string mouth = At(play, "Target_" + right);
    play.Do("drag " + At(play, wrong) + " " + mouth);
    play.Wait(1);
    play.Do("drag " + At(play, right) + " " + mouth);
    return "Drag";
  }
  if (auto* b = Find<SpawnPuzzle3_Answer_Zoo>(play)) {
    auto* control = Find<Zoo_Puzzle3_Answer_SceneControl>(play);
    for (size_t round = 0; round < b->answer_array.size(); ++round) {
      AwaitVoice(play, *b);
      std::string right = b->answer_array[size_t(control->gameRound)] + "_Normal";
      for (const Ref<Object>& o : b->needDisableButtons)
        if (o && o->Name() != right && round == 0) {
          EXPECT_TRUE(play.Tap(o->Name()));  // a wrong animal blinks
          play.Wait(1);
          break;
        }
      EXPECT_TRUE(play.Tap(right)) << right;
      play.Wait(0.1);
      for (double t = 0; t < 20 && !b->roundOpen && !control->won; t += 0.2) play.Wait(0.2);
    }
    return "Answer";
  }
  if (auto* b = Find<SpawnPuzzle3_SelectForFootprint_Zoo>(play)) {
    AwaitVoice(play, *b);
    play.Wait(2);  // the prints
    for (const Ref<Object>& o : b->needDisableButtons)
      if (o && o->Name() != b->str_answer + "_Normal") {
        EXPECT_TRUE(play.Tap(o->Name()));
        play.Wait(2);
      }
    EXPECT_TRUE(play.Tap(b->str_answer + "_Normal"));
    return "SelectForFootprint";
  }
  if (auto* b = Find<SpawnPuzzle3_Select_Zoo>(play)) {
    AwaitVoice(play, *b);
    for (const Ref<Object>& o : b->needDisableButtons)
      if (o && o->Name() != b->str_answer) {
        EXPECT_TRUE(play.Tap(o->Name()));
        play.Wait(2.5);  // the animal shakes its head
      }
    EXPECT_TRUE(play.Tap(b->str_answer));
    return "Select";
  }
  ADD_FAILURE() << "no activity in " << play.scene;
  return "";
}

}  // namespace wg::test::zoo_play
