#pragma once
// "ZizizEZA_Gem": the word of the letter chosen in the picker, spelled with gems. A box stands for each
// letter of the word, showing it; the same letters lie about as gems. Each gem dragged into a box of its
// letter frees the box's key, which flies into the treasure's lock and raises its yellow gauge. With the last
// letter the lock opens, the treasure shines, the word's picture comes up and is said, and the word counts as
// spelled.
#include <string>
#include <vector>

#include "alphabet/alphabet.h"
#include "core/kit/drag_and_snap.h"

namespace wg::alphabet {

class ZizizEZA_GemGame;
class ZizizEZA_GuiderHelper;

// A gem carrying one letter; it looks for a box of its letter at every press, and rests in the box's hollow.
class ZizizEZA_GemLetterBtn : public core::DragAndSnap {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_GemLetterBtn";
  static void Describe(Schema<ZizizEZA_GemLetterBtn>& s);
  std::string typeName = "GemLetterBtn";
  std::string letter, targetName;
  std::string colorSprite;  // the gem picture drawn for this gem
  Ref<Object> txtObject;
  Ref<ZizizEZA_GemGame> gameControl;
  ZizizEZA_GemLetterBtn() {
    lookup = TargetLookup::ByNameAtPress;
    snapOntoHit = true;
    delayHomeTime = 0.1f;
  }
  void InitData(const std::string& strLetter, const std::string& gemPicture,
                const std::string& targetObjectName, const SpriteSet& sprites);

 protected:
  void Pressed() override;
  void CameHome() override;
  void Landed() override;
  glm::vec2 RestPosition(Object& target) const override;
};

class ZizizEZA_GemGame : public NetSceneController {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_GemGame";
  static void Describe(Schema<ZizizEZA_GemGame>& s);
  // The box's letter steps along the row and the row's first offset, by the word's length.
  struct RowLayout {
    float offset = 0;
    float spacing = 2.1f;
  };
  static RowLayout RowFor(int letters);
  // The gauge's height once k + 1 of n keys are in: the share truncated to hundredths.
  static float GaugeStep(int k, int n);

  std::string boxTemplate = "GemBox";
  std::string gemTemplate = "LetterGemBtn";
  Ref<Object> giftAwardObject;
  std::vector<std::string> particleTemplates;  // where a gem lands, at the lock
  std::string spriteFolder_words = "ZizizEZA/Cards";
  // The gem lands, a key arrives, the box turns, the lock opens (two), the word comes up.
  std::vector<std::string> effectSounds;
  std::string sound_happy, sound_oh;     // the raccoon
  std::string promptVoice, praiseVoice;  // keys of the section's spoken lines, in the chosen voice

  int wordId = 0;
  std::string currentWord;
  int currentWordLetterId = 0;
  Ref<Object> gemBoxesRoot, gemstone, lockBox, lock_yellow, lock_anim, gemstoneAnim, wordObject;
  Ref<Object> raccoonHappy, raccoonWorry, raccoonDoubt, raccoonWatch;
  std::vector<Ref<Object>> stoneBtnsPos_array;
  std::vector<Ref<Object>> gems;

  void Start() override;
  void InitData() override;
  void CreateGemBoxes();
  void CreateLetterGemBtns();
  void Raccoon_ChangeStatus(const std::string& status);
  void CreateParticle(glm::vec2 position, int particleId);
  void LetterGemBtn_OnBegin(Object& gem);
  void LetterGemBtn_OnClickDown(Object& gem);
  void LetterGemBtn_OnMoveInitPos(Object& gem);
  void LetterGemBtnRelease_OnEnd(Object& gem);
  void CheckEndGame();
  void GameEndAction();
  void Action1();
  // The hint: the guide hand shows kHelperWait seconds later unless the call is cancelled first.
  void CreateTimerForHelper();
  void TimerForHelper();
  float Gauge() const { return gauge_; }
  bool Done() const { return done_; }

 private:
  void SetGauge(float value);
  void Effect(size_t index);
  void ShowWord();
  Routine GoToWordList();
  Ref<ZizizEZA_GuiderHelper> helper_;
  float gauge_ = 0;
  bool built_ = false, done_ = false;
};

}  // namespace wg::alphabet
