/*
 * Plays one round for each letter of the group: the basket shows a lower-case letter and the child
 * drags the matching upper-case card onto it. InitData shuffles the letters once and GameAction1
 * deals a round from them. The cards report back through the MatchLetterCard handlers, and a
 * landed card leads to CheckGameEnd, which either ends the game or clears the row and schedules
 * GameAction1 again. Card and basket are matched by name, "basket_" plus the letter, so the
 * basket's first child is renamed in each round. The handlers and the round steps share
 * currentRoundId, selectCards and answerBtn.
 */
#include "alphabet/match.h"

#include <algorithm>
#include <cmath>

#include "alphabet/lesson.h"
#include "core/game_manager.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace wg::alphabet {

namespace {
constexpr float kCardsAbove = 20;  // units the cards come down from and leave up to
}

// ---- the card

void ZizizEZA_Match_Card::Describe(Schema<ZizizEZA_Match_Card>& s) {
  DescribeDrag(s);
  s.Field("letter", &ZizizEZA_Match_Card::letter);
  s.Field("targetName", &ZizizEZA_Match_Card::targetName);
}

void ZizizEZA_Match_Card::InitData(const std::string& l, const std::string& target, const SpriteSet& sprites,
                                   glm::vec2 home) {
  letter = l;
  targetName = target;
  matchName = target;
  speakSound = LetterVoice(l);
  if (Object* text = GetObject().Child(0)) sprites.Put(*text, l + "_upper");
  SetUp();
  // The card is still above the screen when this runs, so its home is set by hand to its place in
  // the row. It follows SetUp so that this value is the one that stands.
  originalPos = home;
}

// The letter is a separate sprite on the card and has to be raised by itself while the card is
// held. CameHome takes off the same step, so the two must stay a pair or the order drifts with
// each drag.
void ZizizEZA_Match_Card::Pressed() {
  if (Object* text = GetObject().Child(0)) core::AddSpriteSortingOrder(*text, kHeldOrderStep);
}

void ZizizEZA_Match_Card::CameHome() {
  if (Object* text = GetObject().Child(0)) core::AddSpriteSortingOrder(*text, -kHeldOrderStep);
}

// OnEnd is raised with the card already under the basket's letter; the game's handler then shrinks
// it and locks the whole row.
void ZizizEZA_Match_Card::Landed() {
  PlayClip(effectSound);
  PlayClip(speakSound);
  if (Object* target = targetObject.Get()) GetObject().SetParent(target, true);
  OnEnd.Raise(GetObject());
  SetCanTouchMove(false);
}

// ---- the game

void ZizizEZA_Match_Control::Describe(Schema<ZizizEZA_Match_Control>& s) {
  s.Field("letterCardTemplate", &ZizizEZA_Match_Control::letterCardTemplate);
  s.Field("particleTemplate", &ZizizEZA_Match_Control::particleTemplate);
  s.Field("awardObject", &ZizizEZA_Match_Control::awardObject);
  s.Field("effectSounds", &ZizizEZA_Match_Control::effectSounds);
  s.Handler("InitData", &ZizizEZA_Match_Control::InitData);
  s.Handler("GameAction1", &ZizizEZA_Match_Control::GameAction1);
  s.Handler("CheckGameEnd", &ZizizEZA_Match_Control::CheckGameEnd);
}

void ZizizEZA_Match_Control::InitData() {
  if (built_) return;
  built_ = true;
  Scene& scene = GetScene();
  helper_ = scene.FindComponent<ZizizEZA_GuiderHelper>();
  for (int i : GroupLetters(ZizizEZA_GlobalVariable::groupId)) letter4_array.push_back(Letters()[size_t(i)]);
  std::shuffle(letter4_array.begin(), letter4_array.end(), GetEngine().Random());
  // The shuffled order is also the order of the answers, so each entry is the answer in one round.
  answerLetter_array = letter4_array;
  // This is the index of the last round rather than a count: four letters give 3, and CheckGameEnd
  // compares currentRoundId with it.
  roundCount = int(letter4_array.size()) - 1;
  for (const std::string& l : letter4_array) log::Trace(l);
  cardsPos = scene.Find("CardsPos");
  basket = scene.Find("Basket");
  if (!cardsPos || !basket || basket->ChildCount() == 0 || letter4_array.empty()) {
    log::Error("the match game has no CardsPos, Basket or letters");
    return;
  }
  // Kept once, while the basket is at rest. Shake returns to this point, so a shake that starts
  // during another one cannot shift the basket for good.
  basketHome_ = basket->LocalPosition();
  // One entry per place, so that CreateCardOne can store a card by its index.
  selectCards.assign(cardsPos->ChildCount(), Ref<Object>());
  GameAction1();
}

void ZizizEZA_Match_Control::GameAction1() {
  int r = currentRoundId;
  answerLetter = answerLetter_array[size_t(r)];
  Ref<Object> letterObject = basket->Child(0);
  Ref<ZizizEZA_Match_Control> self(this);
  std::string answer = answerLetter;
  // The letter is swapped and renamed while invisible, 0.3 s into the round. The cards need 0.4 +
  // 0.3 = 0.7 s to come down, so the basket has its new name before they are in place.
  GetEngine().Tweening().Fade(*letterObject, 0, 0.3f).OnComplete([self, letterObject, answer] {
    if (!self || !letterObject) return;
    self->sprites.Put(*letterObject, answer + "_lower");
    letterObject->SetName("basket_" + answer);
    self->GetEngine().Tweening().Fade(*letterObject, 1, 0.3f);
  });
  // The answer and as many other letters of the group as there are places, in random order.
  std::vector<std::string> others;
  for (const std::string& l : answerLetter_array)
    if (l != answer) others.push_back(l);
  // This shuffle decides which other letters appear, and the one below decides where the answer
  // lies. With five letters and three places, the answer and two of the four others are shown;
  // with three letters and four places, the last place stays empty.
  std::shuffle(others.begin(), others.end(), GetEngine().Random());
  size_t places = cardsPos->ChildCount();
  std::vector<std::string> shown{answer};
  for (size_t i = 0; i < others.size() && shown.size() < places; ++i) shown.push_back(others[i]);
  std::shuffle(shown.begin(), shown.end(), GetEngine().Random());
  for (size_t i = 0; i < shown.size(); ++i) CreateCardOne(cardsPos->Child(i)->Position(), shown[i], int(i));
}

Object* ZizizEZA_Match_Control::CreateCardOne(glm::vec2 position, const std::string& letter, int index) {
  Object* card = GetScene().Instantiate(letterCardTemplate);
  if (!card) return nullptr;
  card->SetPosition(position + glm::vec2{0, kCardsAbove});
  card->SetName("card_" + letter);
  auto* piece = card->Get<ZizizEZA_Match_Card>();
  if (!piece) {
    log::Error("the card template has no ZizizEZA_Match_Card");
    return card;
  }
  // The card hangs 20 units above its place at this moment, so the place itself is passed as its
  // home.
  piece->InitData(letter, "basket_" + letter, sprites, position);
  piece->OnBegin.Add([this](Object& c) { MatchLetterCard_OnBegin(c); }, this);
  piece->OnDown.Add([this](Object& c) { MatchLetterCard_OnClickDown(c); }, this);
  piece->OnEnd.Add([this](Object& c) { MatchLetterCard_OnEnd(c); }, this);
  piece->OnMoveInitPos.Add([this](Object& c) { MatchLetterCard_OnInitPos(c); }, this);
  GetEngine().Tweening().MoveY(*card, position.y, 0.3f).Delay(0.4f).Ease(Ease::InOutCirc);
  if (index >= 0 && index < int(selectCards.size())) selectCards[size_t(index)] = card;
  // Remembered for the hint, which has to start from the right card.
  if (letter == answerLetter) answerBtn = card;
  return card;
}

void ZizizEZA_Match_Control::MatchLetterCard_OnBegin(Object& card) {
  Object* answer = answerBtn.Get();
  if (!helper_ || !answer || !basket) return;
  // Whichever card raised the event, the hint runs from the answer's card to the basket's letter.
  // The last argument is true only in the first round and for the answer's own card.
  helper_->Arm(*answer, *basket->Child(0), currentRoundId == 0 && card.Name() == "card_" + answerLetter);
}

void ZizizEZA_Match_Control::MatchLetterCard_OnClickDown(Object&) {
  if (helper_) helper_->ChildTouched();
}

void ZizizEZA_Match_Control::Shake() {
  Object* b = basket.Get();
  if (!b) return;
  Ref<Object> target = b;
  glm::vec2 home = basketHome_;
  Ref<ZizizEZA_Match_Control> self(this);
  GetEngine()
      .Tweening()
      .Value(*b, 0, 1, 0.2f,
             [target, home](float t) {
               // 31.4 is about ten times pi, so the basket makes five swings in 0.2 s while 1 - t
               // lets them die out. At t = 0.05 the sine is about 1 and the offset is 0.3 * 0.95 =
               // 0.285 units.
               if (target)
                 target->SetLocalPosition(home + glm::vec2{0.3f * (1 - t) * std::sin(t * 31.4f), 0});
             })
      .Ease(Ease::Linear)
      .OnComplete([self, target, home] {
        if (target) target->SetLocalPosition(home);
        if (self && self->effectSounds.size() > 1) PlayEffect(self->GetEngine(), self->effectSounds[1]);
      });
}

void ZizizEZA_Match_Control::MatchLetterCard_OnInitPos(Object&) {
  Shake();
  if (helper_) helper_->PieceBack();
}

void ZizizEZA_Match_Control::MatchLetterCard_OnEnd(Object& card) {
  if (!effectSounds.empty()) PlayEffect(GetEngine(), effectSounds[0]);
  if (!particleTemplate.empty())
    if (Object* burst = GetScene().Instantiate(particleTemplate)) burst->SetPosition(card.Position());
  GetEngine().Tweening().Scale(card, 0.0f, 0.3f);
  // The whole row is locked at once, so no other card can be picked up during the half second
  // before CheckGameEnd and end the round twice.
  for (const Ref<Object>& c : selectCards)
    if (c)
      if (auto* piece = c->Get<ZizizEZA_Match_Card>()) piece->SetCanTouchMove(false);
  Ref<ZizizEZA_Match_Control> self(this);
  GetEngine().Time().Invoke(*this, "CheckGameEnd", 0.5, [self] {
    if (self) self->CheckGameEnd();
  });
  if (helper_) helper_->ChildTouched();
}

void ZizizEZA_Match_Control::CheckGameEnd() {
  if (currentRoundId == roundCount) {
    log::Info("Game End");
    if (awardObject) awardObject->SetActive(true);
    // The group's number is saved as text, and only after its last round.
    core::GameManager::Of(GetEngine())
        .SaveWriteABC_AfterGame(std::to_string(ZizizEZA_GlobalVariable::groupId));
    return;
  }
  currentRoundId += 1;
  log::Trace("GameAction1");
  // The landed card now hangs under the basket but is still listed here, so it is destroyed with
  // the others and does not pile up there from round to round.
  for (const Ref<Object>& c : selectCards) {
    Object* card = c.Get();
    if (!card) continue;
    Ref<Object> gone = card;
    GetEngine().Tweening().MoveY(*card, card->Position().y + kCardsAbove, 0.3f).OnComplete([gone] {
      if (gone) gone->Destroy();
    });
  }
  Ref<ZizizEZA_Match_Control> self(this);
  // The old cards are gone after 0.3 s, well before the new row overwrites selectCards at 1.5 s.
  // currentRoundId has already moved on, so GameAction1 reads the next answer.
  GetEngine().Time().Invoke(*this, "GameAction1", 1.5, [self] {
    if (self) self->GameAction1();
  });
}

}  // namespace wg::alphabet
