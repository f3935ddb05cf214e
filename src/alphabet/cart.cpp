/*
 * Runs a sorting game in rounds: a bear brings a cart with a letter, the child drags the matching
 * fruit onto its sign, and the bear leaves. GameAction1 sets up the sign and the drive,
 * GameAction2 makes the fruits, FruitBtn_OnEnd plays the success and sends the bear off, and
 * CheckGameEnd starts the next round or shows the gift. These steps are chained by timers and
 * tween endings, and they share the round number, the current letter and one voice for the cart
 * and the bear. Fruit and cart find each other by name, so the sign must be renamed before the
 * fruits are made.
 */
#include "alphabet/cart.h"

#include "alphabet/lesson.h"
#include "alphabet/review.h"
#include "core/game_utility.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace wg::alphabet {

using core::GameUtility;

// ---- the fruit

void ZizizEZA_CartFruit::Describe(Schema<ZizizEZA_CartFruit>& s) {
  DescribeDrag(s);
  s.Field("letter", &ZizizEZA_CartFruit::letter);
}

void ZizizEZA_CartFruit::InitData(const std::string& l, const std::string& targetName,
                                  const SpriteSet& sprites, glm::vec2 home) {
  letter = l;
  matchName = targetName;
  speakSound = LetterVoice(l);
  letterObject = GetObject().Child(0);
  shadowObject = GetObject().Child(1);
  // The fruit shows "K" as "K" and "k" as "k_x"; the sign uses other picture names for the same
  // letters, see SignPicture.
  if (Object* text = letterObject.Get()) sprites.Put(*text, IsUpper(l) ? l : l + "_x");
  SetUp();
  // Written after SetUp, so the fruit point given by the game stands whatever SetUp has stored
  // there.
  originalPos = home;
}

// Lifts the letter along with the held fruit and hides the shadow. CameHome undoes both by the
// same amounts, so the two must stay a matching pair or the order drifts with each failed drag.
void ZizizEZA_CartFruit::Pressed() {
  if (Object* text = letterObject.Get()) core::AddSpriteSortingOrder(*text, kHeldOrderStep);
  if (Object* shadow = shadowObject.Get()) shadow->SetActive(false);
}

void ZizizEZA_CartFruit::CameHome() {
  if (Object* text = letterObject.Get()) core::AddSpriteSortingOrder(*text, -kHeldOrderStep);
  if (Object* shadow = shadowObject.Get()) shadow->SetActive(true);
}

void ZizizEZA_CartFruit::Landed() {
  PlayClip(targetInSound);
  PlayClip(effectSound);
  PlayClip(speakSound);
  if (Object* sign = targetObject.Get()) GetObject().SetParent(sign, true);
  // Raised while the fruit is still active and in place, because the game's handler reads its
  // position and its letter. Hiding comes last.
  OnEnd.Raise(GetObject());
  GetObject().SetActive(false);
}

// The fades wait 2 seconds and take 0.3, so a fruit is gone 2.3 seconds after the landing. The
// next fruits come 5 seconds after it: 1.5 until the bear leaves, 3 for the drive and 0.5 before
// the next entry.
void ZizizEZA_CartFruit::DoFade() {
  Tweens& tweens = GetEngine().Tweening();
  tweens.Fade(GetObject(), 0, kFadeTime).Delay(kFadeDelay);
  if (Object* text = letterObject.Get()) tweens.Fade(*text, 0, kFadeTime).Delay(kFadeDelay);
  Ref<Object> self = &GetObject();
  auto gone = [self] {
    if (self) self->Destroy();
  };
  // The shadow's fade carries the removal. A fruit without a shadow gets a timer of the same total
  // length, otherwise it would stay in the scene unseen.
  if (Object* shadow = shadowObject.Get())
    tweens.Fade(*shadow, 0, kFadeTime).Delay(kFadeDelay).OnComplete(gone);
  else
    GetEngine().Time().Invoke(*this, "Gone", kFadeDelay + kFadeTime, gone);
}

// ---- the game

void ZizizEZA_CartGame::Describe(Schema<ZizizEZA_CartGame>& s) {
  s.Field("giftAwardObject", &ZizizEZA_CartGame::giftAwardObject);
  s.Field("effects", &ZizizEZA_CartGame::effects);
  s.Field("effectSounds", &ZizizEZA_CartGame::effectSounds);
  s.Field("bear_effectSounds", &ZizizEZA_CartGame::bear_effectSounds);
  s.Handler("InitData", &ZizizEZA_CartGame::InitData);
  s.Handler("CartSound", &ZizizEZA_CartGame::CartSound);
  s.Handler("CartStopSound", &ZizizEZA_CartGame::CartStopSound);
}

std::string ZizizEZA_CartGame::SignPicture(const std::string& letter) {
  return IsUpper(letter) ? letter + "x" : letter + "_l";
}

// The table is made apart from the game's own objects. Without it alphabetTable stays empty and
// SetAlphabetIcon does nothing, while the rounds still run.
void ZizizEZA_CartGame::LoadedNetDataComplete() {
  NetSceneController::LoadedNetDataComplete();
  if (Object* table = ZizizEZA_GlobalVariable::CreateNetSceneObjects(GetScene(), "TablePos", "Table",
                                                                     "Anchor (LowerCenter)"))
    alphabetTable = table->Find("Alphabet");
}

void ZizizEZA_CartGame::InitData() {
  if (built_) return;
  built_ = true;
  bear = Named("Bear");
  fruitPos = Named("FruitPos");
  // Child 0 of the bear is the sign and children 1 to 3 are its poses. The round code uses the
  // sign and the points without asking again, so it relies on this check.
  if (!bear || bear->ChildCount() < 4 || !fruitPos || fruitPos->ChildCount() == 0) {
    log::Error("the cart game has no bear with its sign and poses, or no fruit points");
    return;
  }
  // The place the bear has in the scene is its stop. With a stop at x 2 it enters from -18 and
  // leaves to 22.
  bear_pos2 = bear->Position();
  bear_pos1 = bear_pos2 - glm::vec2{kDriveFrom, 0};
  bear_pos3 = bear_pos2 + glm::vec2{kDriveFrom, 0};
  game_letter_array = GameUtility::RandomSort(letter_array, GetEngine().Random());
  helper_ = GetScene().FindComponent<ZizizEZA_GuiderHelper>();
  GameAction1();
}

Object* ZizizEZA_CartGame::Sign() const {
  Object* b = bear.Get();
  return b ? b->Child(0) : nullptr;
}

void ZizizEZA_CartGame::GameAction1() {
  // Rounds count from 1 and the list from 0. gameRound must not exceed the number of letters; with
  // 16 of each the index runs from 0 to 15.
  current_match_letter = game_letter_array[size_t(currentRoundId - 1)];
  Object* sign = Sign();
  sprites.Put(*sign, SignPicture(current_match_letter));
  bear->SetPosition(bear_pos1);
  Ref<ZizizEZA_CartGame> self(this);
  GetEngine().Time().Invoke(*this, "BearDrivesIn", 0.5, [self] {
    if (!self || !self->bear) return;
    // The fruits appear as the bear sets off, so they are on screen during its one-second drive.
    // The rolling sound that GameAction2 starts is stopped when the bear arrives.
    self->GameAction2();
    self->GetEngine().Tweening().MoveX(*self->bear, self->bear_pos2.x, 1).OnComplete([self] {
      if (self) self->GetEngine().Sound().Stop(self->myAudioSource);
    });
  });
  // Happens at once, half a second before the fruits are made. Each fruit looks for "cart_" plus
  // its own letter, so only a fruit with the round's letter has a sign to match.
  sign->SetName("cart_" + current_match_letter);
}

void ZizizEZA_CartGame::GameAction2() {
  CartSound();
  // One kind is drawn for the whole round, so the fruits differ by letter alone.
  const std::string& kind = fruitTemplates[size_t(GetEngine().RandomInt(0, int(fruitTemplates.size()) - 1))];
  Object* points = fruitPos.Get();
  std::vector<std::string> shown = GameUtility::CreateQuestionList(
      current_match_letter, letter_array, int(points->ChildCount()), GetEngine().Random());
  // Starts with empty places, so a return halfway through leaves nothing from the round before in
  // the list.
  fruits_tree.assign(points->ChildCount(), Ref<Object>());
  for (size_t i = 0; i < shown.size() && i < points->ChildCount(); ++i) {
    glm::vec2 at = points->Child(i)->Position();
    Object* fruit = GetScene().Instantiate(kind);
    if (!fruit) {
      log::Error("not found the fruit template " + kind);
      return;
    }
    fruit->SetPosition(at);
    auto* piece = fruit->Get<ZizizEZA_CartFruit>();
    if (!piece) {
      log::Error("the fruit template has no ZizizEZA_CartFruit");
      return;
    }
    piece->InitData(shown[i], "cart_" + shown[i], sprites, at);
    piece->OnEnd.Add([this](Object& f) { FruitBtn_OnEnd(f); }, this);
    piece->OnDown.Add([this](Object& f) { FruitBtn_OnClickDown(f); }, this);
    piece->OnMoveInitPos.Add([this](Object& f) { FruitBtn_OnMoveInitPos(f); }, this);
    piece->OnBegin.Add([this](Object& f) { FruitBtn_OnBegin(f); }, this);
    fruit->SetName("fruit_" + shown[i]);
    fruits_tree[i] = fruit;
    // Kept for the guide hand, which has to point at the right fruit whichever one the child
    // moves.
    if (shown[i] == current_match_letter) answerBtn = fruit;
  }
}

void ZizizEZA_CartGame::CartSound() {
  if (!effectSounds.empty()) PlayOwn(GetEngine(), myAudioSource, effectSounds[0]);
}

void ZizizEZA_CartGame::CartStopSound() {
  GetEngine().Sound().Stop(myAudioSource);
}

void ZizizEZA_CartGame::ShowBear(size_t pose) {
  // Starts at 1 because child 0 is the sign, which must stay visible in every pose.
  for (size_t i = 1; i <= 3; ++i)
    if (Object* p = bear ? bear->Child(i) : nullptr) p->SetActive(i == pose);
}

void ZizizEZA_CartGame::Bear_Normal() {
  ShowBear(1);
}

void ZizizEZA_CartGame::Bear_Watch() {
  // Picking up a fruit while the cart is still rolling cuts the rolling sound short.
  GetEngine().Sound().Stop(myAudioSource);
  ShowBear(2);
}

void ZizizEZA_CartGame::Bear_Happy() {
  std::string happy = bear_effectSounds.size() > 1 ? bear_effectSounds[1] : "";
  PlayOwn(GetEngine(), myAudioSource, happy, 0.2f);
  ShowBear(3);
}

void ZizizEZA_CartGame::FruitBtn_OnBegin(Object&) {
  Object* answer = answerBtn.Get();
  Object* sign = Sign();
  if (!helper_ || !answer || !sign) return;
  // The hand is armed with the answer and the sign, not with the fruit that raised the event. The
  // last argument is true in the first round only.
  helper_->Arm(*answer, *sign, currentRoundId == 1);
}

void ZizizEZA_CartGame::FruitBtn_OnClickDown(Object&) {
  Bear_Watch();
  if (helper_) helper_->ChildTouched();
}

void ZizizEZA_CartGame::FruitBtn_OnMoveInitPos(Object&) {
  Bear_Normal();
  if (helper_) helper_->PieceBack();
}

void ZizizEZA_CartGame::FruitBtn_OnEnd(Object& fruit) {
  if (effectSounds.size() > 1) PlayEffect(GetEngine(), ReviewClip(effectSounds[1]));
  CreateParticle(GetScene(), effects, 0, fruit.Position());
  if (auto* piece = fruit.Get<ZizizEZA_CartFruit>()) SetAlphabetIcon(piece->letter);
  Bear_Happy();
  Ref<ZizizEZA_CartGame> self(this);
  GetEngine().Time().Invoke(*this, "BearDrivesOff", 1.5, [self] {
    if (!self || !self->bear) return;
    self->CartSound();
    self->GetEngine().Tweening().MoveX(*self->bear, self->bear_pos3.x, 3).OnComplete([self] {
      if (self) self->CheckGameEnd();
    });
  });
  // Every fruit is locked at once, so no second one can land during the 1.5 seconds before the
  // bear leaves and start another drive. The landed fruit is in the list too and is removed the
  // same way.
  for (const Ref<Object>& f : fruits_tree)
    if (Object* each = f.Get())
      if (auto* piece = each->Get<ZizizEZA_CartFruit>()) {
        piece->SetCanTouchMove(false);
        piece->DoFade();
      }
  if (helper_) helper_->ChildTouched();
}

void ZizizEZA_CartGame::SetAlphabetIcon(const std::string& letter) {
  Object* table = alphabetTable.Get();
  if (!table) return;
  for (const auto& icon : table->Children())
    if (icon->Name() == letter) {
      icon->SetActive(true);
      CreateParticle(GetScene(), effects, 1, icon->Position());
      return;
    }
}

// Runs when the bear has left on the right. GameAction1 then puts it back at the left, unseen, for
// the next letter.
void ZizizEZA_CartGame::CheckGameEnd() {
  GetEngine().Sound().Stop(myAudioSource);
  if (currentRoundId == gameRound) {
    log::Info("Game End");
    if (giftAwardObject) giftAwardObject->SetActive(true);
    return;
  }
  currentRoundId += 1;
  log::Trace("GameAction1");
  GameAction1();
}

}  // namespace wg::alphabet
