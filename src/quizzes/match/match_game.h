#pragma once
// The matching game "QNA_MatchGame": six words in two rounds of three pairs of picture cards. After a preview
// the child turns cards one at a time, each saying its word; a pair face up together is matched. In L1 the
// first card turned stays up until its partner is found; in L2 and L3 every card turns down after a second.
#include <string>
#include <vector>

#include "engine/scene/registry.h"

namespace wg::quizzes {

class QNA_Match_Control;

class QNA_Match_Card : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_Match_Card";
  static void Describe(Schema<QNA_Match_Card>& s);
  enum class MatchStatus { Fliping, Flip_Waiting, FlipEnd };
  static constexpr float kPulseScale = 1.05f;

  Ref<Object> cardFront, cardBack, card_pic, pair_card;
  std::vector<std::string> photoKeys, photoPictures;
  std::string matchFlag;
  std::string speakSound_MA, speakSound_CA, speakSound_EN;
  std::string flipSound;
  bool matchFinish = false;
  bool hasClick = false;
  float flipFrontWaitTime = 1;
  float scaleInOutTime = 0.4f;
  int posId = 0;
  int flipCount = 1;
  MatchStatus matchStatus = MatchStatus::FlipEnd;

  void Start() override;
  void OnClick();
  void Flip_Back();
  void Flip_Front();
  void MatchCardResultAction();
  void ScaleInOut();
  void CardMoveOutScreen();
  QNA_Match_Card* Partner() const;

 private:
  QNA_Match_Control* Control() const;
};

class QNA_Match_Control : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_Match_Control";
  static void Describe(Schema<QNA_Match_Control>& s);
  Ref<Object> lowerCenter, loadNetAssetPrefab;
  std::string matchCard_prefab_sprite = "QNA/MatchGame/MatchCard_Sprite";
  std::string particlePrefab = "Prefabs/StarBurst";
  std::string awardObjectPrefab = "QNA/Award";
  int game_card_count = 6;
  std::string matchSound = "EffectSounds/SelectRight1";
  std::string flipSound = "EffectSounds/Touch2";
  std::string cardPutSound = "EffectSounds/TargetIn";

  std::vector<std::string> card_keys;
  std::vector<Ref<Object>> cards;
  int gameRound = 0;
  int clickCardCount = 0;
  bool canClickCard = true;
  bool isUseLocalData = true;
  std::string matchCard_prefab;

  void Awake() override;
  void InitData();
  void SetGameLevelOpen();
  void GameRoundOne();
  void GameRoundTwo();
  void FlipCards();
  void CheckClickCard(QNA_Match_Card& myCard, QNA_Match_Card& pairCard);
  void RedBar_Action();
  void SetCanClickCards();
  void GoNextScence();
  void BackTo_Flashcard_Category();

 private:
  Routine CreateCardsAction(int round);
  Routine ShowAward();
  void SetSpeak(QNA_Match_Card& card, const std::string& word);
  Ref<Object> balloon1_, balloon2_, redBar_, heart_;
  std::vector<Ref<Object>> heartPos_;
};

}  // namespace wg::quizzes
