#pragma once
// "ZizizEZA_MatchGame": after tracing an odd group, the basket shows a small letter and the child drags the
// card with its capital into the basket, one round per letter of the group.
#include <string>
#include <vector>

#include "alphabet/alphabet.h"
#include "core/kit/drag_and_snap.h"

namespace wg::alphabet {

class ZizizEZA_GuiderHelper;

// A capital-letter card; it finds the basket that asks for its letter when it starts, and only then can land.
class ZizizEZA_Match_Card : public core::DragAndSnap {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_Match_Card";
  static void Describe(Schema<ZizizEZA_Match_Card>& s);
  std::string letter, targetName;
  ZizizEZA_Match_Card() {
    lookup = TargetLookup::ByNameAtBegin;
    snapOntoHit = true;
    delayHomeTime = 0.1f;
  }
  void InitData(const std::string& letter, const std::string& targetName, const SpriteSet& sprites,
                glm::vec2 home);

 protected:
  bool Accepts(Object& hit) const override { return targetObject && hit.Name() == matchName; }
  void Pressed() override;
  void CameHome() override;
  void Landed() override;
};

class ZizizEZA_Match_Control : public NetSceneController {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_Match_Control";
  static void Describe(Schema<ZizizEZA_Match_Control>& s);
  std::string letterCardTemplate = "SelectLetterCard";
  std::string particleTemplate;
  Ref<Object> awardObject, cardsPos, basket, answerBtn;
  std::vector<std::string> effectSounds;  // a right card landed, a card came back
  std::vector<std::string> letter4_array, answerLetter_array;
  int roundCount = 3;
  int currentRoundId = 0;
  std::string answerLetter;
  std::vector<Ref<Object>> selectCards;

  void InitData() override;
  void GameAction1();
  Object* CreateCardOne(glm::vec2 position, const std::string& letter, int index);
  void CheckGameEnd();
  void MatchLetterCard_OnBegin(Object& card);
  void MatchLetterCard_OnClickDown(Object& card);
  void MatchLetterCard_OnEnd(Object& card);
  void MatchLetterCard_OnInitPos(Object& card);

 private:
  void Shake();
  Ref<ZizizEZA_GuiderHelper> helper_;
  bool built_ = false;
  glm::vec2 basketHome_{0, 0};
};

}  // namespace wg::alphabet
