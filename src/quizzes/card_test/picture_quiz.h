#pragma once
// The picture quiz ("QNA_CardTest1", and "QNA_CardTest" from the card viewer): the child hears a word, reads
// it, and taps its picture among three. The two runs of a level share the deck: the game at index 0 asks the
// first half, the game at index 2 the rest. Every answer tap is counted in the score table.
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/registry.h"
#include "quizzes/common/quiz_common.h"

namespace wg::quizzes {

class QNA_CardTest_Control;

// Bunny beside the question: asking, glad (with a carrot) or puzzled, and the replay buttons.
class QNA_CardTest_Function : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_CardTest_Function";
  static void Describe(Schema<QNA_CardTest_Function>& s);
  Ref<Object> bunny_why, bunny_happy, bunny_angry, bunny_carrot, carrot1, carrot2, carrot3;
  void Start() override;
  void Show_Bunny_Why();
  void Show_Bunny_Happy();
  void Show_Bunny_Angry();
  void ReplayBtn_Click();
  void ReplaySoundBtn_Click();

 private:
  Routine Carrots();
  Routine Angry();
};

// One answer picture.
class QNA_CartTest_Button : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_CartTest_Button";
  static void Describe(Schema<QNA_CartTest_Button>& s);
  std::string questionId;
  Ref<Object> pic;
  float needScale = 0.75f;
  std::vector<std::string> photoKeys, photoPictures;  // the category's photo collection
  void Click();
  void InitData_tk2d(float initScale, const std::string& sprite_name);
};

class QNA_CardTest_Control : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_CardTest_Control";
  static void Describe(Schema<QNA_CardTest_Control>& s);
  static constexpr float kLongEnglish = 23;  // longer English words are shown smaller
  static constexpr float kNextQuestionWait = 2;

  // Authored
  Ref<Object> answerArea, lowerCenter, wordAnchor, loadNetAssetPrefab;
  std::string answerBtn_prefab_sprite;
  std::string rightIconPrefab = "QNA/CardTest/RightIcon";
  std::string particlePrefab = "Prefabs/StarBurst";
  std::string awardObjectPrefab = "QNA/Award";
  std::string effectSoundTip = "EffectSounds/Ding1";
  std::string rightSound = "EffectSounds/SelectRight1";
  std::string wrongSound = "EffectSounds/_wrong";
  std::string answertBtnPutSound = "EffectSounds/TargetIn";  // a word button put down (word quiz)
  bool isUserQ2 = false;

  // Run time
  bool isUseTk2d = true;
  std::vector<std::string> question_keys;
  Deck ht;
  int questionRoundCount = 3;
  int currentQuestionRound = 0;
  std::string current_rightId;
  std::vector<Ref<Object>> iconBtns;
  bool canClickAnswerBtn = true;
  int answerBtnClick = 0;
  std::string rightAnswerSound;
  bool isGameEnd = false;

  void Awake() override;
  void InitData();
  void QuestiontDataInit();
  void CreateQuestion();
  void ReplayQuestionSound();
  void CheckAnswerClick(const std::string& btnQuestionId, Object& btn);
  void ChangeTextByLanguage();
  void SetQuestionText();
  void ChangeQuestionValue();
  void GoNextScence();
  void BackToCard();
  void SetGameLevelOpen2();

 protected:
  // The word quiz turns the question round: one picture, three written words.
  virtual bool WordQuiz() const { return false; }

 private:
  Routine PlaceWordQuestion(std::vector<std::string> choices);
  void RetextWordButtons();
  Routine PlayQuestionSound(bool isReplay);
  Routine Answer(std::string key, Ref<Object> btn);
  Routine ShowAward();
  void SetColliders(bool on);
  Ref<Object> questionText_;
  Ref<QNA_CardTest_Function> function_;
  audio::Voice voice_;
  Ref<Object> cardBox_;
  bool textENNeedScale_ = false;   // the word quiz's question has a long English word
  glm::vec2 originPicSize_{1, 1};  // the word quiz picture's scale as its box template has it
};

// The word quiz ("QNA_CardTest2"): the picture of a word and three word buttons; otherwise the picture
// quiz's plan, scoring, praise and end.
class QNA_CardTest2_Control : public QNA_CardTest_Control {
 public:
  static constexpr const char* kTypeName = "QNA_CardTest2_Control";
  static void Describe(Schema<QNA_CardTest2_Control>& s);
  static constexpr float kLongEnglish = 15;  // longer English words make all three buttons smaller

 protected:
  bool WordQuiz() const override { return true; }
};

}  // namespace wg::quizzes
