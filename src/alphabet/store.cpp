/*
 * Runs a shop game in which customers come one by one and each wants two letters dragged into its
 * box. GameAction1 picks the letters and walks the customer in, LettersArrive drops five pieces,
 * and GameAction2 opens the box and names its slots. Two landed pieces lead to GameAction3 and
 * GameAction4, which close the box and walk the customer out, and CheckEndGame starts the next
 * round or ends the game. The steps are chained by timers and tween callbacks and share
 * currentRoundId, putLetter and animalOne. Pieces and slots find each other by name: piece "A"
 * belongs to slot "Ax".
 */
#include "alphabet/store.h"

#include "alphabet/lesson.h"
#include "alphabet/review.h"
#include "core/game_utility.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace wg::alphabet {

using core::GameUtility;

// ---- the letter

void ZizizEZA_StoreLetter::Describe(Schema<ZizizEZA_StoreLetter>& s) {
  DescribeDrag(s);
  s.Field("letter", &ZizizEZA_StoreLetter::letter);
  s.Field("targetName", &ZizizEZA_StoreLetter::targetName);
}

void ZizizEZA_StoreLetter::InitData(const std::string& l, const std::string& target, const SpriteSet& sprites,
                                    glm::vec2 home) {
  letter = l;
  targetName = target;
  speakSound = LetterVoice(l);
  sprites.Put(GetObject(), l);
  // The pieces arrive before GameAction2 has named the slots, so this lookup may find nothing and
  // only log a warning; Pressed repeats it.
  FindSlot();
  SetUp();
  // The piece is still high above its point here, so the place it returns to comes from the caller
  // and is written after SetUp.
  originalPos = home;
}

void ZizizEZA_StoreLetter::FindSlot() {
  // If no slot is found, targetObject and matchName keep what they held before.
  if (Object* slot = GetScene().Find(targetName)) {
    targetObject = slot;
    matchName = slot->Name();
  } else {
    log::Warn("targetObject not found: " + targetName);
  }
}

void ZizizEZA_StoreLetter::Pressed() {
  FindSlot();
}

void ZizizEZA_StoreLetter::Landed() {
  PlayClip(targetInSound);
  PlayClip(effectSound);
  PlayClip(speakSound);
  Object* slot = targetObject.Get();
  // A slot that has gone skips the parenting and the scaling, but OnEnd is still raised, so the
  // game's count of placed letters goes on.
  if (slot) {
    GetObject().SetParent(slot, true);
    // Scaling comes after the change of parent because the factor is meant relative to the slot.
    GetEngine().Tweening().Scale(GetObject(), kPlacedScale, 0.15f);
  }
  OnEnd.Raise(GetObject());
  core::SetSpriteSortingOrder(GetObject(), kPlacedOrder);
  if (slot) core::SetSpriteSortingOrder(*slot, kSlotOrder);
}

// ---- the game

void ZizizEZA_StoreGame::Describe(Schema<ZizizEZA_StoreGame>& s) {
  s.Field("giftAwardObject", &ZizizEZA_StoreGame::giftAwardObject);
  s.Field("pieceTemplate", &ZizizEZA_StoreGame::pieceTemplate);
  s.Field("effects", &ZizizEZA_StoreGame::effects);
  s.Field("effectSounds", &ZizizEZA_StoreGame::effectSounds);
  s.Field("animalSounds", &ZizizEZA_StoreGame::animalSounds);
  s.Handler("InitData", &ZizizEZA_StoreGame::InitData);
  s.Handler("GameAction2", &ZizizEZA_StoreGame::GameAction2);
  s.Handler("GameAction3", &ZizizEZA_StoreGame::GameAction3);
  s.Handler("GameAction4", &ZizizEZA_StoreGame::GameAction4);
}

// Each row lists positions in the shuffled order, the wanted pair first. The pairs are 0 1, 2 3
// and 4 5, so no letter is wanted twice, while positions 6 and 7 serve only as extra choices. With
// the order h c a f b g d e, round 2 gives a f h c d: the customer wants a and f. A round outside
// 1 to 3 gives an empty list, and positions beyond the end of the order are left out.
std::vector<std::string> ZizizEZA_StoreGame::RoundLetters(const std::vector<std::string>& order, int round) {
  static const int kPick[3][5] = {{0, 1, 2, 3, 4}, {2, 3, 0, 1, 6}, {4, 5, 2, 3, 7}};
  std::vector<std::string> letters;
  if (round < 1 || round > 3) return letters;
  for (int i : kPick[round - 1])
    if (size_t(i) < order.size()) letters.push_back(order[size_t(i)]);
  return letters;
}

void ZizizEZA_StoreGame::InitData() {
  // The method can also be called as a named handler; running it twice would append the letter
  // points again and bring a second customer.
  if (built_) return;
  built_ = true;
  Scene& scene = GetScene();
  helper_ = scene.FindComponent<ZizizEZA_GuiderHelper>();
  // Colours and customers are shuffled separately and then paired by index, so each appears once
  // but in changing company.
  color_array = GameUtility::RandomSort(color_array, GetEngine().Random());
  animalRoles = GameUtility::RandomSort(animalRoles, GetEngine().Random());
  gameRound = int(animalRoles.size());
  Object* root = sceneObjects.Get();
  Object* places = root ? root->Child(0) : nullptr;
  if (places) {
    bearPos = places->Find("BearPos");
    racoonPos = places->Find("RacoonPos");
    rabbitPos = places->Find("RabbitPos");
  }
  if (Object* points = Named("LetterPos"))
    for (const auto& point : points->Children()) letterPos_array.push_back(point->Position());
  gameRound_array = GameUtility::RandomSort(letter_array, GetEngine().Random());
  // These six are the wanted letters of all three rounds, matching the first two columns in
  // RoundLetters. The list must hold at least six letters.
  answerLetters.assign(gameRound_array.begin(), gameRound_array.begin() + 6);
  // Five points are required because a round offers five letters, and LettersArrive goes on to
  // GameAction2 from the piece at the last point.
  if (!bearPos || !rabbitPos || !racoonPos || letterPos_array.size() != 5) {
    log::Error("the store has no customer places or not five letter points");
    return;
  }
  GameAction1();
}

void ZizizEZA_StoreGame::GameAction1() {
  // Rounds count from 1, so the lists are read at r - 1.
  int r = currentRoundId;
  putLetter = 0;
  const std::string& role = animalRoles[size_t(r - 1)];
  const std::string& colour = color_array[size_t(r - 1)];
  Object* place = bearPos.Get();
  size_t happy = 0;
  animal_prex = "bear";
  if (role == "Rabbit") place = rabbitPos.Get(), happy = 2, animal_prex = "rabbit";
  if (role == "Racoon") place = racoonPos.Get(), happy = 4, animal_prex = "racoon";
  sound_happy = happy < animalSounds.size() ? animalSounds[happy] : "";
  // The customer enters from the left and leaves to the right. With its place at x 2 it starts at
  // -13 and later walks to 17.
  pos2 = place->Position();
  pos1 = pos2 - glm::vec2{kWalkFrom, 0};
  pos3 = pos2 + glm::vec2{kWalkFrom, 0};
  std::vector<std::string> letters = RoundLetters(gameRound_array, r);
  // The wanted pair must be read before the shuffle below, as only its place at the front of the
  // list marks it.
  answerLetter1 = letters[0];
  answerLetter2 = letters[1];
  log::Trace("answerLetter1: " + answerLetter1 + ", answerLetter2: " + answerLetter2);
  letters = GameUtility::RandomSort(letters, GetEngine().Random());
  Object* animal = GetScene().Instantiate(role);
  if (!animal) {
    log::Error("not found the customer template " + role);
    return;
  }
  animal->SetPosition(pos1);
  animal->SetName(animal_prex);
  animalOne = animal;
  if (animal->ChildCount() >= 2) {
    // Child 0 is the lid that GameAction3 shows and child 1 the box with the slots. A red set uses
    // the sprites "redboxa" and "redboxb".
    sprites.Put(*animal->Child(0), colour + "box" + "a");
    sprites.Put(*animal->Child(1), colour + "box" + "b");
  }
  Ref<ZizizEZA_StoreGame> self(this);
  // The callback keeps its own copy of the letters, since the local list is gone when the customer
  // arrives 3.4 seconds later.
  GetEngine().Tweening().Move(*animal, pos2, 2).Delay(1.4f).OnComplete([self, letters] {
    if (self) self->LettersArrive(letters);
  });
}

void ZizizEZA_StoreGame::LettersArrive(std::vector<std::string> letters) {
  // Pieces of the round before are only forgotten here; CheckEndGame has already sent them off
  // with references of their own.
  letterBtnsArray.assign(letterPos_array.size(), Ref<Object>());
  Ref<ZizizEZA_StoreGame> self(this);
  for (size_t i = 0; i < letterPos_array.size() && i < letters.size(); ++i) {
    glm::vec2 point = letterPos_array[i];
    Object* piece = GetScene().Instantiate(pieceTemplate);
    if (!piece) return;
    piece->SetPosition(point + glm::vec2{0, kLettersAbove});
    std::string upper = Upper(letters[i]);
    piece->SetName(upper);
    if (auto* letter = piece->Get<ZizizEZA_StoreLetter>()) {
      letter->InitData(upper, upper + "x", sprites, point);
      letter->OnEnd.Add([this](Object& p) { LetterBtnRelease_OnEnd(p); }, this);
    } else {
      log::Error("the letter template has no ZizizEZA_StoreLetter");
    }
    auto drop = GetEngine().Tweening().MoveY(*piece, point.y, 0.3f);
    // Only the last piece continues the game, so GameAction2 runs once, 0.2 s after that piece is
    // down and 0.5 s after the drop began.
    if (i + 1 == letterPos_array.size())
      drop.OnComplete([self] {
        if (self)
          self->GetEngine().Time().Invoke(*self, "GameAction2", 0.2, [self] {
            if (self) self->GameAction2();
          });
      });
    letterBtnsArray[i] = piece;
  }
  GetEngine().Sound().Stop(myAudioSource);
  sound_oh = effectSounds.size() > 4 ? effectSounds[4] : "";
  GetEngine().Time().Invoke(*this, "PlaySoundOh", 0.2, [self] {
    if (self) PlayOwn(self->GetEngine(), self->myAudioSource, self->sound_oh, 0.5f);
  });
}

// Gives null when the customer, its box or the named slot is missing. Upper leaves a capital as it
// is, so callers can pass a round's small letter or a piece's name.
Object* ZizizEZA_StoreGame::Slot(const std::string& letter) const {
  Object* animal = animalOne.Get();
  Object* box = animal ? animal->Child(1) : nullptr;
  return box ? box->Find(Upper(letter) + "x") : nullptr;
}

void ZizizEZA_StoreGame::GameAction2() {
  Object* animal = animalOne.Get();
  if (!animal || animal->ChildCount() < 2) return;
  if (!effectSounds.empty()) PlayEffect(GetEngine(), ReviewClip(effectSounds[0]));
  // The customer's picture follows the progress: for the bear "bear2" while asking, "bear3" after
  // one letter and "bear4" after both.
  sprites.Put(*animal, animal_prex + "2");
  Object* box = animal->Child(1);
  box->SetActive(true);
  std::string wanted[2] = {Upper(answerLetter1), Upper(answerLetter2)};
  for (size_t i = 0; i < 2 && i < box->ChildCount(); ++i) {
    // The slots have to be renamed before the loop below, because Slot finds them by these names.
    box->Child(i)->SetName(wanted[i] + "x");
    sprites.Put(*box->Child(i), wanted[i] + "x");
  }
  for (const Ref<Object>& p : letterBtnsArray) {
    Object* piece = p.Get();
    // Only the two wanted pieces get these handlers and a slot; the other three keep just the
    // OnEnd handler from LettersArrive.
    if (!piece || (piece->Name() != wanted[0] && piece->Name() != wanted[1])) continue;
    auto* letter = piece->Get<ZizizEZA_StoreLetter>();
    if (!letter) continue;
    letter->OnMoveInitPos.Add([this](Object& o) { LetterBtn_OnMoveInitPos(o); }, this);
    letter->OnDown.Add([this](Object& o) { LetterBtn_OnClickDown(o); }, this);
    letter->targetObject = Slot(piece->Name());
    letter->OnBegin.Add([this](Object& o) { LetterBtn_OnBegin(o); }, this);
    log::Trace("wanted: " + piece->Name());
  }
}

void ZizizEZA_StoreGame::LetterBtn_OnBegin(Object& piece) {
  if (!helper_) return;
  Object* slot = Slot(piece.Name());
  // The full hint is given for the first wanted letter of the first round only.
  if (piece.Name() == Upper(answerLetter1) && currentRoundId == 1 && slot)
    helper_->Arm(piece, *slot, true);
  else
    helper_->PieceBack();  // the hand keeps what it last showed
}

void ZizizEZA_StoreGame::LetterBtn_OnClickDown(Object&) {
  if (helper_) helper_->ChildTouched();
}

void ZizizEZA_StoreGame::LetterBtn_OnMoveInitPos(Object& piece) {
  if (!helper_) return;
  if (Object* slot = Slot(piece.Name()))
    helper_->Arm(piece, *slot, false);
  else
    helper_->PieceBack();
}

void ZizizEZA_StoreGame::LetterBtnRelease_OnEnd(Object& piece) {
  // GameAction1 sets the count back to 0, so 2 means that this customer has both letters. From
  // then it takes 0.8, 0.3, 0.5 and 2 seconds, 3.6 in all, until CheckEndGame.
  putLetter += 1;
  CreateParticle(GetScene(), effects, 0, piece.Position());
  if (Object* animal = animalOne.Get()) {
    if (putLetter == 1) sprites.Put(*animal, animal_prex + "3");
    if (putLetter == 2) {
      sprites.Put(*animal, animal_prex + "4");
      Ref<ZizizEZA_StoreGame> self(this);
      GetEngine().Time().Invoke(*this, "GameAction3", 0.8, [self] {
        if (self) self->GameAction3();
      });
    }
  }
  if (helper_) helper_->ChildTouched();
  if (effectSounds.size() > 3) PlayEffect(GetEngine(), ReviewClip(effectSounds[3]), 0.5f);
  PlayOwn(GetEngine(), myAudioSource, sound_happy, 0.3f);
}

void ZizizEZA_StoreGame::GameAction3() {
  if (Object* animal = animalOne.Get())
    if (Object* lid = animal->Child(0)) lid->SetActive(true);
  if (effectSounds.size() > 1) PlayEffect(GetEngine(), ReviewClip(effectSounds[1]));
  Ref<ZizizEZA_StoreGame> self(this);
  GetEngine().Time().Invoke(*this, "GameAction4", 0.3, [self] {
    if (self) self->GameAction4();
  });
}

void ZizizEZA_StoreGame::GameAction4() {
  Object* animal = animalOne.Get();
  if (!animal) return;
  Ref<ZizizEZA_StoreGame> self(this);
  // The customer is held separately from the game, so it is destroyed after its walk even if the
  // game object has gone. The placed letters hang on its slots and leave with it.
  Ref<Object> leaving = animal;
  GetEngine().Tweening().Move(*animal, pos3, 2).Delay(0.5f).OnComplete([self, leaving] {
    if (leaving) leaving->Destroy();
    if (self) self->CheckEndGame();
  });
}

void ZizizEZA_StoreGame::CheckEndGame() {
  if (currentRoundId == gameRound) {
    GameEndAction();
    return;
  }
  // Placed letters left with the customer, so the ones rising here are those not used. They need
  // half a second, well within the 3.4 seconds before the next pieces come. After the last round
  // this is skipped and they stay.
  for (const Ref<Object>& p : letterBtnsArray) {
    Object* piece = p.Get();
    if (!piece) continue;
    Ref<Object> gone = piece;
    GetEngine().Tweening().MoveY(*piece, kLettersAbove, 0.5f).Relative().OnComplete([gone] {
      if (gone) gone->Destroy();
    });
    if (effectSounds.size() > 2) PlayEffect(GetEngine(), ReviewClip(effectSounds[2]), 0.5f);
  }
  currentRoundId += 1;
  GameAction1();
}

void ZizizEZA_StoreGame::GameEndAction() {
  log::Info("Game End");
  if (giftAwardObject) giftAwardObject->SetActive(true);
}

}  // namespace wg::alphabet
