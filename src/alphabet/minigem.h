#pragma once
// "ZizizEZA_MiniGem": a spaceship flies in round by round with a word of the letter group on its side, the
// word's first letter singled out on a plate; the group's letters drop in as buttons and the child drags the
// word's first letter onto its plate. The ship flies off and the next word comes; the group's words are
// played in small letters, then again in capitals, then the reward comes up.
//
// The ship's round is shared with the spaceship review game: where a word's letters stand on a ship, which
// ship a word takes, the ship flying in and off, the buttons dropping in and floating away, the raccoon's
// poses aboard.
#include <string>
#include <vector>

#include "alphabet/alphabet.h"
#include "core/kit/drag_and_snap.h"

namespace wg::alphabet {

// ---- the ship's round

namespace ship {

constexpr float kFromRight = 60;     // a ship starts this far right of its stop
constexpr float kFlyInSeconds = 1;   //
constexpr float kButtonsAbove = 20;  // buttons start this far above their points
constexpr float kButtonDropDelay = 0.5f, kButtonDropSeconds = 0.1f;
constexpr float kAwayRise = 10;  // the round's buttons float up this far, then go
constexpr float kAwayDelay = 1.2f, kAwaySeconds = 0.5f;

// Where the letters of a word of n letters stand, in the order of the word, from the middle point of an odd
// word and the two middle points of an even one (the spacing is the distance between those two).
std::vector<glm::vec2> LetterPlaces(int n, glm::vec2 single, glm::vec2 double0, glm::vec2 double1);
// The order the letters are made in: from the middle outwards to the left, the middle, then to the right.
std::vector<int> LetterOrder(int n);
// The ship a word of n letters takes and the scale of its letters.
struct Look {
  std::string picture;
  float lettersScale = 1;
};
Look LookFor(int n);

// A ship from its template, kFromRight to the right of its stop.
Object* Make(Scene& scene, const std::string& templateName, glm::vec2 stop);
// The ship flies along x; `done` when it is there.
void FlyTo(Engine& engine, Object& ship, float x, float seconds, float delay, std::function<void()> done);
// A button made kButtonsAbove over its point drops onto it.
void DropIn(Engine& engine, Object& button, glm::vec2 point);
// The buttons float up and are removed.
void FloatAway(Engine& engine, const std::vector<Ref<Object>>& buttons);
// One of the raccoon's poses shown, the others hidden.
void ShowPose(Object* raccoon, int pose);

}  // namespace ship

class ZizizEZA_MiniGem;

// A letter button; it looks for its letter on the ship at every press and is taken only by the word's first
// letter.
class ZizizEZA_MiniGemLetterBtn : public core::DragAndSnap {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_MiniGemLetterBtn";
  static void Describe(Schema<ZizizEZA_MiniGemLetterBtn>& s);
  std::string typeName = "GemLetterBtn";
  std::string letter, targetName;
  Ref<Object> txtObject;
  Ref<ZizizEZA_MiniGem> gameControl;
  ZizizEZA_MiniGemLetterBtn() {
    beginDelay = -1;
    lookup = TargetLookup::ByNameAtPress;
    snapOntoHit = true;
    delayHomeTime = 0.1f;
  }
  void InitData(const std::string& strLetter, const std::string& targetObjectName, glm::vec2 home);

 protected:
  bool Accepts(Object& hit) const override;
  void Pressed() override;
  void CameHome() override;
  void Landed() override;
};

class ZizizEZA_MiniGem : public Component {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_MiniGem";
  static void Describe(Schema<ZizizEZA_MiniGem>& s);
  std::string letterTemplate = "ShipLetter";
  std::string effectTemplate;
  std::string btnTemplate = "LetterBtn";
  std::string spaceshipTemplate = "Spaceship";
  Ref<Object> giftAwardObject;
  std::string spriteFolder = "ZizizEZA/MiniGem";    // the ships and the photos
  std::string promptVoice, goodVoice, praiseVoice;  // keys of the section's spoken lines

  std::vector<std::string> game_word_array, game_letter_array;
  int currentWordId = 0;
  int checkDoubleLetter = 0;
  int gameRoundCount = 8;
  int gameRound = 1;
  Ref<Object> spaceshipPos, letterBtnPoints;
  Ref<Object> spaceship, raccoon, word_Single, word_Double;
  std::string currentWord, currentLetter;
  std::vector<Ref<Object>> letterSelectBtns;

  void Start() override;
  void InitData();
  void GameAction1();
  void InitData_ToUpper();
  Object* CreateLetterSpaceshipOne(glm::vec2 position, const std::string& letter);
  Object* CreateLetterSelectBtn(glm::vec2 position, const std::string& letter);
  void LetterBtn_ClickDown(Object& button);
  void LetterBtnRelease_OnEnd(Object& button);
  void Raccoon_worry(Object* button);
  void CreateParticle(glm::vec2 position);
  void GameAction2();
  void CheckGameEnd();
  // The one letter object of the round that takes a button: the first made of the word's first letter.
  bool IsAnswer(const Object& letterObject) const { return &letterObject == answerObject_.Get(); }
  bool RoundOver() const { return roundOver_; }

 private:
  void ShipArrived();
  SpriteSet sprites_;
  Ref<Object> answerObject_;
  bool roundOver_ = false;
};

}  // namespace wg::alphabet
