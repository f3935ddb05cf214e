#pragma once
// "ZizizEZA_Store": the first review, letters "a" to "h". Three customers (bear, rabbit, raccoon) come to the
// shop one after another, each with a box of its own colour that asks for two letters; the child drags the
// two letters into the box, it closes and the customer goes off with it.
#include <string>
#include <vector>

#include "alphabet/alphabet.h"
#include "core/kit/drag_and_snap.h"

namespace wg::alphabet {

class ZizizEZA_GuiderHelper;

// A capital letter of the store; its slot is named by its letter + "x" and is looked up again at every press,
// because the box names its slots only when it asks.
class ZizizEZA_StoreLetter : public core::DragAndSnap {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_StoreLetter";
  static void Describe(Schema<ZizizEZA_StoreLetter>& s);
  static constexpr int kPlacedOrder = 14;  // a placed letter covers its slot
  static constexpr int kSlotOrder = -100;
  static constexpr float kPlacedScale =
      0.75f;  // of its slot: two placed letters stand side by side in the box
  std::string letter, targetName;
  ZizizEZA_StoreLetter() {
    snapOntoHit = true;
    delayHomeTime = 0.1f;
  }
  void InitData(const std::string& letter, const std::string& targetName, const SpriteSet& sprites,
                glm::vec2 home);

 protected:
  void Pressed() override;
  void Landed() override;

 private:
  void FindSlot();
};

class ZizizEZA_StoreGame : public NetSceneController {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_StoreGame";
  static void Describe(Schema<ZizizEZA_StoreGame>& s);
  static constexpr float kWalkFrom = 15;      // units left (in) and right (out) of its place a customer walks
  static constexpr float kLettersAbove = 16;  // units above its point a letter comes from and leaves to

  Ref<Object> giftAwardObject;
  std::string pieceTemplate = "LetterBtn";
  std::vector<std::string> effects;  // 0: the burst at a placed letter
  std::vector<std::string>
      effectSounds;  // box asks, box closes, letters fly away, letter placed, letters came
  std::vector<std::string> animalSounds;  // the happy sounds of the bear (0), rabbit (2) and raccoon (4)
  std::vector<std::string> letter_array{"a", "b", "c", "d", "e", "f", "g", "h"};
  std::vector<std::string> color_array{"red", "green", "blue"};
  std::vector<std::string> animalRoles{"Bear", "Rabbit", "Racoon"};
  int gameRound = 3;
  int currentRoundId = 1;
  std::vector<std::string> gameRound_array, answerLetters;
  std::string answerLetter1, answerLetter2;
  int putLetter = 0;
  std::string animal_prex = "bear";
  Ref<Object> animalOne, bearPos, rabbitPos, racoonPos;
  glm::vec2 pos1{0, 0}, pos2{0, 0}, pos3{0, 0};
  std::vector<glm::vec2> letterPos_array;
  std::vector<Ref<Object>> letterBtnsArray;
  std::string sound_happy, sound_oh;

  void InitData() override;
  void GameAction1();
  void GameAction2();
  void GameAction3();
  void GameAction4();
  void CheckEndGame();
  void GameEndAction();
  void LetterBtn_OnBegin(Object& piece);
  void LetterBtn_OnClickDown(Object& piece);
  void LetterBtn_OnMoveInitPos(Object& piece);
  void LetterBtnRelease_OnEnd(Object& piece);
  // The letters of round r (from 1): the two wanted ones first, then the three others offered.
  static std::vector<std::string> RoundLetters(const std::vector<std::string>& order, int round);

 private:
  void LettersArrive(std::vector<std::string> letters);
  Object* Slot(const std::string& letter) const;
  Ref<ZizizEZA_GuiderHelper> helper_;
  bool built_ = false;
};

}  // namespace wg::alphabet
