#pragma once
// The catching game "QNA_Basket": up to ten word cards fall one every 4 s; the child drags Bunny with her
// basket under them. A catch speaks the word and scores; a miss brings a short shower. The heart on the red
// bar steps forward per catch and back per miss. After the last drop the next catch or miss ends the game.
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/scene/registry.h"

namespace wg::quizzes {

class QNA_Basket_Control;
class QNA_Basket_Bunny;
class QNA_RedHeart;

// Gives a card's first child the word's picture: from the card's photo collection (a built-in category) or
// from the downloaded category's bundle.
void CardPicture(Object& card, const std::string& key);

class QNA_Basket_CardBox : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_Basket_CardBox";
  static void Describe(Schema<QNA_Basket_CardBox>& s);
  std::vector<std::string> photoKeys, photoPictures;
  std::string speakSound_MA, speakSound_CA, speakSound_EN;
  bool hasInBucket = false;
  bool hasDownGround = false;
  Ref<Object> txtObject, lowerCenter;

  void Start() override;
  void Update(float dt) override;
  void CollisionProcess(Object& bucket);
  void CardBox_MoveEnd();
};

class QNA_Basket_Rain : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_Basket_Rain";
  static void Describe(Schema<QNA_Basket_Rain>& s);
  Ref<Object> rains, flash1, flash2, flash3, lowerCenter;
  std::vector<Ref<Object>> flashes;
  std::string effectSound = "EffectSounds/_wrong";
  glm::vec2 rains_orginPos{0, 0};

  void Awake() override;
  void Show();
  void RainEnd();

 private:
  Routine FlashsAction();
};

class QNA_Basket_Bunny : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_Basket_Bunny";
  static void Describe(Schema<QNA_Basket_Bunny>& s);
  enum class Bunny_state { Stand, Run };
  Ref<Object> leftBorder, rightBorder;
  Ref<Object> stand_anim, run_anim;
  Ref<Object> face_normal, face_fail, face_success, eyes_open;
  Ref<Object> sunObject, rainObject, rainbow;
  std::string happySound = "EffectSounds/SelectRight1";
  std::string failSound = "EffectSounds/Touch2";
  glm::vec2 prev_pos{1, 1};
  Bunny_state bunny_state = Bunny_state::Stand;

  void Start() override;
  void Update(float dt) override;
  void Face_Normal();
  void Face_Happy();
  void Face_Fail();
  void Run();
  void Stand();

 private:
  void Faces(bool normal, bool fail, bool success);
  void Step(int by);
};

// The basket: a card entering its collider is caught.
class QNA_Basket_TestCollision : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_Basket_TestCollision";
  static void Describe(Schema<QNA_Basket_TestCollision>& s);
  std::string effectSound = "EffectSounds/Ding1";
  std::string particlePrefab = "Prefabs/StarBurst";
  std::string score_particlePrefab = "Prefabs/StarBurst";  // the sparkle at the score
  Ref<Object> scoreTextObject, bunny;

  void Update(float dt) override;
  void Catch(QNA_Basket_CardBox& box);
  void CreateParticle(glm::vec2 position);
};

class QNA_Basket_Control : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_Basket_Control";
  static void Describe(Schema<QNA_Basket_Control>& s);
  std::string cardBox_prefab = "QNA/Basket/CardBox_Sprite";
  std::string awardObjectPrefab = "QNA/Award";
  Ref<Object> lowerCenter, loadNetAssetPrefab;
  bool isUseTk2d = true, isUseLocalData = false;
  std::vector<std::string> question_keys;
  int spawnCardId = 0;
  bool isGameEnd = false;
  std::string beginSpeakSound;

  void Awake() override;
  void InitData();
  void SpawnCardBox();
  void SetWordText(Object& cardOne, const std::string& card_key);
  void SetGameLevelOpen();
  void CheckGameEnd();
  void GoNextScence();

 private:
  Routine ShowAward();
};

// Sets the written word of a card's text for the current voice; long English words are drawn smaller.
void ChangCardTextValue(Engine& engine, Object& cardText, const std::string& card_key);
// The word text above a card: "QNA/CardTest/QT_En" for English, else "QNA/CardTest/QT<id>".
Object* MakeWordText(Scene& scene, Object& card, const std::string& card_key);

}  // namespace wg::quizzes
