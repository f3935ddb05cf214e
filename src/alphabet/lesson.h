#pragma once
// "ZizizEZA_LearnAToZ": a group's word cards one after the other; on each the child drags the upper-case
// letter into its slot, then the lower-case one; the card then shows its word and picture and says the word.
// After the last card the reward leads on to the tracing menu. Also the finger hint of the letter games.
#include <string>
#include <vector>

#include "alphabet/alphabet.h"
#include "core/kit/drag_and_snap.h"
#include "core/kit/guide_hand.h"

namespace wg::alphabet {

// The finger of the alphabet's drag games; it goes by itself once it has shrunk.
class ZizizEZA_GuiderHelper : public core::GuideHand {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_GuiderHelper";
  static void Describe(Schema<ZizizEZA_GuiderHelper>& s) { DescribeHand(s); }
  ZizizEZA_GuiderHelper() { removeAfterHint = true; }
};

// A letter tile of the lesson: it finds its slot by name and covers it once it lands.
class ZizizEZA_LearnAToZ_Letter : public core::DragAndSnap {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_LearnAToZ_Letter";
  static void Describe(Schema<ZizizEZA_LearnAToZ_Letter>& s);
  std::string letter, targetName, word;
  ZizizEZA_LearnAToZ_Letter() {
    lookup = TargetLookup::ByNameAtStart;
    snapOntoHit = true;
    delayHomeTime = 0.1f;
    matchName = "LetterBtn";
  }
  void InitData(const std::string& letter, const SpriteSet& sprites, const std::string& targetName,
                const std::string& word);
  void Speak_Word(float delay);

 protected:
  void Landed() override;
};

class ZizizEZA_LearnAToZ : public Component {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_LearnAToZ";
  static void Describe(Schema<ZizizEZA_LearnAToZ>& s);
  std::string cardTemplate = "WordCard";
  std::string letterBtnTemplate = "LetterBtn";
  std::string particleTemplate;
  Ref<Object> giftAwardObject, raccon;
  std::string spriteFolder = "ZizizEZA/Cards";
  std::vector<std::string> effectSounds;  // 4: "a" comes in, a letter lands, the word shows, a card comes in
  Ref<Object> cardPos, panel, letterBtnPos;
  std::vector<std::string> letter_array, word_array;
  std::vector<Ref<Object>> cards;
  int current_cardId = 0;
  bool built = false;

  void Awake() override;
  void LoadedNetDataComplete();
  void InitData();
  Object* CreateWordCard(const std::string& letter, const std::string& word, glm::vec2 position);
  void GameAction1();
  void GameAction2();
  void GameAction3();
  Object* CreateLetterBtn(glm::vec2 position, const std::string& letter, const std::string& targetName,
                          const std::string& word);
  void ShowWordAndIcon();
  void Speak_Word(const std::string& word);
  void CheckGameEnd();
  void LetterBtn_OnBegin(Object& piece);
  void LetterBtn_OnClickDown(Object& piece);
  void LetterBtn_OnEnd(Object& piece);
  void LetterBtn_OnMoveInitPos(Object& piece);
  void ShowRaccoon(int pose);
  const SpriteSet& Sprites() const { return sprites_; }

 private:
  void Effect(int index, float delay = 0);
  SpriteSet sprites_;
  Ref<ZizizEZA_GuiderHelper> helper_;
  bool hasLoader_ = false;
};

}  // namespace wg::alphabet
