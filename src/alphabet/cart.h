#pragma once
// "ZizizEZA_Cart": the second review, the letters "i" to "p" in both cases. Sixteen times the bear drives its
// cart in from the left with a letter on its sign; the child drags the fruit with the same letter, in the
// same case, into the cart, the letter lights up on the alphabet table and the bear drives off.
#include <string>
#include <vector>

#include "alphabet/alphabet.h"
#include "core/kit/drag_and_snap.h"

namespace wg::alphabet {

class ZizizEZA_GuiderHelper;

// A lettered fruit: its letter shows on child 0 and its shadow is child 1. It goes into the cart only when
// the sign carries its letter, and then hides in it.
class ZizizEZA_CartFruit : public core::DragAndSnap {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_CartFruit";
  static void Describe(Schema<ZizizEZA_CartFruit>& s);
  static constexpr float kFadeDelay = 2;
  static constexpr float kFadeTime = 0.3f;
  std::string letter;
  Ref<Object> letterObject, shadowObject;
  ZizizEZA_CartFruit() {
    lookup = TargetLookup::ByNameAtStart;
    snapOntoHit = true;
    delayHomeTime = 0.1f;
  }
  void InitData(const std::string& letter, const std::string& targetName, const SpriteSet& sprites,
                glm::vec2 home);
  // Fades the fruit, its letter and its shadow out after kFadeDelay, then removes it.
  void DoFade();

 protected:
  bool Accepts(Object& hit) const override { return targetObject && hit.Name() == matchName; }
  void Pressed() override;
  void Landed() override;
  void CameHome() override;
};

class ZizizEZA_CartGame : public NetSceneController {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_CartGame";
  static void Describe(Schema<ZizizEZA_CartGame>& s);
  static constexpr float kDriveFrom = 20;  // units left (in) and right (out) of its stop the bear drives

  Ref<Object> giftAwardObject;
  std::vector<std::string> effects;            // 0: at the fruit in the cart, 1: at the letter on the table
  std::vector<std::string> effectSounds;       // 0: the cart rolls, 1: a fruit goes in
  std::vector<std::string> bear_effectSounds;  // 1: the bear is happy
  std::vector<std::string> letter_array{"i", "j", "k", "l", "m", "n", "o", "p",
                                        "I", "J", "K", "L", "M", "N", "O", "P"};
  std::vector<std::string> fruitTemplates{"apple", "lemon", "orange"};
  int gameRound = 16;
  int currentRoundId = 1;
  std::vector<std::string> game_letter_array;
  std::string current_match_letter;
  Ref<Object> bear, fruitPos, alphabetTable, answerBtn;
  glm::vec2 bear_pos1{0, 0}, bear_pos2{0, 0}, bear_pos3{0, 0};
  std::vector<Ref<Object>> fruits_tree;

  void LoadedNetDataComplete() override;
  void InitData() override;
  void GameAction1();
  void GameAction2();
  void CartSound();
  void CartStopSound();
  void FruitBtn_OnBegin(Object& fruit);
  void FruitBtn_OnClickDown(Object& fruit);
  void FruitBtn_OnMoveInitPos(Object& fruit);
  void FruitBtn_OnEnd(Object& fruit);
  void SetAlphabetIcon(const std::string& letter);
  void Bear_Normal();
  void Bear_Watch();
  void Bear_Happy();
  void CheckGameEnd();
  // The sign's picture of a letter: "K" shows "Kx", "k" shows "k_l".
  static std::string SignPicture(const std::string& letter);

 private:
  void ShowBear(size_t pose);
  Object* Sign() const;
  Ref<ZizizEZA_GuiderHelper> helper_;
  bool built_ = false;
};

}  // namespace wg::alphabet
