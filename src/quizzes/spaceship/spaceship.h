#pragma once
// The shooting game "QNA_Spaceship": after the planet has drifted away, up to ten words come one at a time on
// a flying saucer that drops in and wanders. The child drags the rocket sideways and lifts the finger to
// fire; a hit shows and speaks the word and moves the heart on; a drifting rock touching the rocket moves it
// back.
#include <string>
#include <vector>

#include "engine/scene/registry.h"
#include "quizzes/basket/basket.h"

namespace wg::quizzes {

class QNA_Spaceship_Control;

// Rides on the saucer's card and makes the saucer wander within the screen.
class QNA_Spaceship_CardBox : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_Spaceship_CardBox";
  static void Describe(Schema<QNA_Spaceship_CardBox>&) {}
  bool hasFired = false;
  Ref<Object> lowerCenter, leftBorder, rightBorder;
  int directionX = 1, directionY = -1;
  bool reachBorder = false;
  void Start() override;
  void Update(float dt) override;
  void Contrl_UFO_Move();
};

class QNA_Rocket_Control : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_Rocket_Control";
  static void Describe(Schema<QNA_Rocket_Control>& s);
  Event<> OnUpAction;
  Ref<Object> leftBorder, rightBorder;
  void Start() override;
  void Update(float dt) override;
  void OnUp();  // the finger leaves the rocket
};

class QNA_Bullet_TestCollision : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_Bullet_TestCollision";
  static void Describe(Schema<QNA_Bullet_TestCollision>&) {}
  bool hasCollision = false;
  void Update(float dt) override;
};

// The rocket's body: rocks that touch it make it blink and cost a heart step.
class QNA_Spaceship_TestCollision : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_Spaceship_TestCollision";
  static void Describe(Schema<QNA_Spaceship_TestCollision>& s);
  Ref<Object> fireBg;
  std::string effectSound = "EffectSounds/_wrong";
  void Update(float dt) override;
  void Hit(Object& spaceObject);

 private:
  Routine Action();
  Routine SpaceObject_Action(Ref<Object> spaceObject);
  std::vector<Id> touching_;  // rocks now overlapping: a touch counts when it begins
};

class QNA_Spaceship_Control : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_Spaceship_Control";
  static void Describe(Schema<QNA_Spaceship_Control>& s);
  std::string cardBox_prefab = "QNA/Basket/CardBox_Sprite";
  std::string ufo_prefab = "QNA/Spaceship/UFO";
  std::vector<std::string> spaceObjects{"QNA/Spaceship/Rock1", "QNA/Spaceship/Rock2"};
  std::string bullet_prefab = "QNA/Spaceship/Bullet";
  std::string fire_prefab = "QNA/Spaceship/Fire";
  std::string awardObjectPrefab = "QNA/Award";
  std::string particlePrefab = "Prefabs/StarBurst";
  std::string bullet_effectSound = "EffectSounds/Touch2";
  std::string ufo_effectSound = "EffectSounds/TargetIn";
  Ref<Object> stars1, stars2, rocket, planetR, wordTextPos, scoreTextObject, lowerCenter, loadNetAssetPrefab;
  bool isUseTk2d = true, isUseLocalData = false;
  bool canBullet = false;
  bool ufoHasCrashed = false;
  Ref<Object> ufo_down_limit, current_textObject;
  std::string speakSound;
  std::vector<std::string> question_keys;
  int spawnCardId = 0;
  std::string beginSpeakSound;

  void Awake() override;
  void InitData();
  void LoadedNetDataComplete();
  void SetGameLevelOpen();
  void SpawnSpaceObject();
  void SpaceObjectMoveOutScreen(Object& obj);
  void LanchBullet();
  void UfoHit(Object& ufo, Object& bullet);
  void SetSpeak(const std::string& word);
  void GoNextScence();

 private:
  Routine SpawnCardBox();
  Routine WordTextShow();
  Routine Control_Stars();
  Routine ShowAward();
};

}  // namespace wg::quizzes
