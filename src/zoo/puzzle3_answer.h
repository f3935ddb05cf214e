#pragma once
// Answer by sound: a call is heard, round after round, and the child taps the animal that makes it.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <utility>
#include <vector>

#include "zoo/puzzle3_frame.h"

namespace wg::zoo {

class SpawnPuzzle3_Answer_Zoo : public Puzzle3Builder {
 public:
  static constexpr const char* kTypeName = "SpawnPuzzle3_Answer_Zoo";
  static void Describe(Schema<SpawnPuzzle3_Answer_Zoo>& s);
  std::vector<std::string> answer_array;
  std::vector<std::pair<std::string, std::string>> animalSounds;
  audio::Clip answerSound;
  int gameRound = 0;
  bool roundOpen = true;  // from a right tap until the next question starts: no taps count
  void FirstPlayAnimalSound();
  Routine PlayAnimalSound();
  audio::Clip GetAnimalSound(const std::string& key) const;

 protected:
  std::string ConfigName(const std::string& animal) const override;
  bool CreateKindObjects(const nlohmann::ordered_json& config) override;
  void ListeningTapped() override;
};

class Zoo_Puzzle3_Answer_SceneControl : public Puzzle3Control {
 public:
  static constexpr const char* kTypeName = "Zoo_Puzzle3_Answer_SceneControl";
  static void Describe(Schema<Zoo_Puzzle3_Answer_SceneControl>& s);
  int gameRound = 0, gameRoundCount = 0;
  Routine GameEnd_Action(float delay);

 protected:
  Puzzle3Builder* FindBuilder() override;
  void SpawnPuzzleObjects_OnCreateFinish() override;
  void Tapped(Object& button) override;

 private:
  SpawnPuzzle3_Answer_Zoo* Answer() const;
};

}  // namespace wg::zoo
