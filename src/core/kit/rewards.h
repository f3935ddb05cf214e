#pragma once
// The end of a game: a star burst, the animal that drops in with a cheer and then leads on (alphabet and
// counting games), the zoo's jingle and praise, the praise voice of quizzes and part games, and the award.
#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "engine/scene/registry.h"

namespace wg::core {

// Stars that fly out from a point, shrink and fade, then the burst removes itself.
class StarBurst : public Component {
 public:
  static constexpr const char* kTypeName = "StarBurst";
  static void Describe(Schema<StarBurst>& s);
  std::string picture = "Look/star";
  int count = 10;
  float radius = 2.2f;  // units the stars fly
  float time = 0.9f;    // seconds of the flight
  float starScale = 0.5f;
  int order = 900;
  void Start() override;
};

// A burst from the template (default "Prefabs/StarBurst"), or a plain one when the template is missing.
Object* CreateStarBurst(Scene& scene, glm::vec2 world, int layer, const std::string& templateName = "");

// The alphabet and counting games' reward: a cat or Bunny drops in with a cheer and a burst; about 3 s later
// the child is led on by the scene it is in.
class GameEndGiftsControl : public Component {
 public:
  static constexpr const char* kTypeName = "GameEndGiftsControl";
  static void Describe(Schema<GameEndGiftsControl>& s);
  static constexpr float kDropHeight = 12;    // units above the parent the animal starts
  static constexpr float kBurstRise = 3.1f;   // units above this object the burst shows
  static constexpr float kLeaveAfter = 1.2f;  // seconds added to every closing wait

  std::string particlePrefab = "Prefabs/StarBurst";
  std::string yeahSound = "EffectSounds/awardStar";
  Ref<Object> cat;  // holds two children, "Cat" and "Bunny"; one of them is shown
  float moveUpTime = 0.8f;
  glm::vec2 catTargetPos{0, 0};
  std::string shownAnimal;  // "Cat" or "Bunny" once drawn

  void Awake() override;
  void Start() override;
  void CreateGifts();
  void CatMoveIn();
  void CatMoveInEnd();
  Routine GoToMap(float waitTime);
  void BackTo_ZizizEZA_Map();
  void ZizizEZA_GoToNextScene(const std::string& prevScene, const std::string& nextScene, bool isNet);

 private:
  void LeadOn();
  void CountingChain();
};

// The zoo puzzles' reward: the closing jingle, a praise in the zoo's voice, a cheer and a burst.
class GameEndGiftsControlForZoo : public Component {
 public:
  static constexpr const char* kTypeName = "GameEndGiftsControlForZoo";
  static void Describe(Schema<GameEndGiftsControlForZoo>& s);
  std::string particlePrefab = "Prefabs/StarBurst";
  std::string yeahSound = "EffectSounds/awardStar";
  Ref<Object> particlePos;
  bool needSayGoodSound = true;
  bool goHomeAtEnd = false;  // lead back to the zoo home after the reward
  void Start() override;
  void CreateGifts();
  Routine GoToMap(float waitTime);
};

// The praise of the quizzes and part games: a random praise voice, the scene's closing sounds, a closing
// wait, then the kept scene (if any) opens and `finished` is raised.
class SayEncourageForEndGame : public Component {
 public:
  static constexpr const char* kTypeName = "SayEncourageForEndGame";
  static void Describe(Schema<SayEncourageForEndGame>& s);
  std::vector<std::string> finishGameSounds;
  bool needSayGoodSoud = true;
  float delayTimeGoNextScene = 0.5f;
  bool needFadeTransition = true;
  std::string readyToSceneName;
  Signal onFinished;
  Event<> finished;

  void Ready();
  void ReadyForClothing();
  void ReadyToScene(std::string sceneName);
  Routine SayEncourage(bool clothing);
  Routine GoToNextLevel(float waitTime);

 private:
  float Say(const std::string& path);
};

}  // namespace wg::core
