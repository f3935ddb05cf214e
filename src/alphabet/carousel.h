#pragma once
// The two carousels of the alphabet: a row that two arrows shift one place at a time.
// "ZizizEZA_CarouselMap": the letter map's buttons from its bundle; it remembers the button first in view.
// "ZizizEZA_WordCard": the 26 word cards; a card's letters and word speak when tapped.
#include <string>
#include <vector>

#include "alphabet/alphabet.h"

namespace wg::alphabet {

// The row: every child of the root moves together by one offset, in one tween a step; a tap meanwhile only
// clicks.
class CarouselRow {
 public:
  Ref<Object> root;
  float offset = 4.1f;
  float moveTime = 0.15f;
  bool btnCanClick = true;
  // Shifts every child by `dx` over moveTime; `done` after the last child's tween. False while a step runs.
  bool Step(Engine& engine, float dx, const std::function<void()>& done);
  // Shifts every child by `dx` at once.
  void Jump(float dx);
};

class ZizizEZA_MapControl : public NetSceneController {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_MapControl";
  static void Describe(Schema<ZizizEZA_MapControl>& s);
  std::vector<std::string> btnNames;
  std::string cardBtnTemplate = "MapBtn";
  float cardOffset = 4.1f;
  float cardMoveTime = 0.15f;
  int current_cardId = 1;
  Ref<Object> buttonsRoot, cardBtnPos, leftBtn, rightBtn;

  void Awake() override;
  void InitData() override;
  void LeftDirection_Click();   // forward: the row moves left
  void RightDirection_Click();  // back
  void PlayBtnSound();
  bool BtnCanClick() const { return row_.btnCanClick; }

 private:
  Routine LeftDirection_Click1();
  void ForwardArrows();
  int Children() const;
  CarouselRow row_;
  bool built_ = false;
};

class ZizizEZA_MapBtn : public Component {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_MapBtn";
  static void Describe(Schema<ZizizEZA_MapBtn>& s);
  void OnClick();
  void GoToNextScene(const std::string& nextScene, bool isNet);

 private:
  bool left_ = false;
};

// A word card: both cases of the letter, the picture, the English and the Chinese word.
class ZizizEZA_WordCard : public Component {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_WordCard";
  static void Describe(Schema<ZizizEZA_WordCard>& s);
  std::string letter, strWord;
  std::string soundPathFolder = "ZizizEZA_Sounds/";
  audio::Voice acSpeak;
  Ref<Object> upperLetter, lowerLetter, icon, lowerWord, chineseWord;
  void InitData(const SpriteSet& sprites, const std::string& letter, const std::string& word);
  void Click_Letter();
  void Click_Wold();
};

class ZizizEZA_WordCardControl : public Component {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_WordCardControl";
  static void Describe(Schema<ZizizEZA_WordCardControl>& s);
  std::string wordCardTemplate = "WordCard";
  std::string spriteFolder = "ZizizEZA/Cards";  // the card pictures, when the scene has no bundle
  float cardOffset = 8.75f;
  float cardMoveTime = 0.1f;
  int current_cardId = 1;
  audio::Voice myAudioSource;
  Ref<Object> wordCardPos, leftBtn, rightBtn;
  SpriteSet spriteGroup1;

  void Awake() override;
  void InitData();
  void LeftDirection_Click();
  void RightDirection_Click();
  void PlayBtnSound();
  int Built() const { return builds_; }

 private:
  void Arrows();
  CarouselRow row_;
  int builds_ = 0;
};

}  // namespace wg::alphabet
