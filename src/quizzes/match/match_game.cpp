/*
 * Runs a two-round matching game, from dealing the cards to the award. The control picks and
 * shuffles the words, deals two linked cards for each, and turns them all over for a short
 * preview. After that a clicked card turns itself and asks its partner whether it is also up by a
 * click; if so, the pair reports to the control, which moves the heart, counts the match and
 * starts the next round or the award. Cards and control share canClickCard and clickCardCount,
 * which gate the clicks, while matchFinish keeps a matched card out of later flips.
 */
#include "quizzes/match/match_game.h"

#include <array>

#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/rewards.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "quizzes/common/quiz_common.h"

namespace wg::quizzes {

using namespace core;  // the app's shared state and helpers
using F = GlobalVariable_Flashcard;

namespace {
// On L1 the first clicked card stays up until its partner is found; on the other levels each card
// turns back on its own timer.
bool EasyLevel() {
  return F::fc_QNA_Level == F::FC_QNA_Level::L1;
}
// Where a matched card flies, by its place.
constexpr std::array<glm::vec2, 6> kAway{{{-10, 10}, {-5, 10}, {5, 10}, {-10, -10}, {-5, -10}, {5, -10}}};
}  // namespace

// ---- a card

void QNA_Match_Card::Describe(Schema<QNA_Match_Card>& s) {
  s.Field("cardFront", &QNA_Match_Card::cardFront);
  s.Field("cardBack", &QNA_Match_Card::cardBack);
  s.Field("card_pic", &QNA_Match_Card::card_pic);
  s.Field("photoKeys", &QNA_Match_Card::photoKeys);
  s.Field("photoPictures", &QNA_Match_Card::photoPictures);
  s.Handler("OnClick", &QNA_Match_Card::OnClick);
}

QNA_Match_Control* QNA_Match_Card::Control() const {
  return GetScene().FindComponent<QNA_Match_Control>();
}
QNA_Match_Card* QNA_Match_Card::Partner() const {
  return pair_card ? pair_card->Get<QNA_Match_Card>() : nullptr;
}

void QNA_Match_Card::Start() {
  // The status test keeps a card that Flip_Back has already turned from losing its shown side.
  if (cardBack && matchStatus == MatchStatus::FlipEnd) cardBack->SetActive(false);
}

void QNA_Match_Card::OnClick() {
  QNA_Match_Control* control = Control();
  if (!control || !control->canClickCard) return;
  // On the easy level this click is the second or a later one, so further clicks wait until the
  // card turns back or a matched pair has flown away.
  if (EasyLevel() && control->clickCardCount >= 1) control->canClickCard = false;
  // The clip is chosen at the click, so a changed first voice applies to cards already dealt.
  std::string clip = GlobalVariable::firstSound == GlobalVariable::FirstSound::Ca   ? speakSound_CA
                     : GlobalVariable::firstSound == GlobalVariable::FirstSound::Ma ? speakSound_MA
                                                                                    : speakSound_EN;
  Say(GetEngine(), clip);
  if (matchFinish) return;
  // Must be set before Flip_Back, which uses it to tell a player's click from the preview.
  hasClick = true;
  if (EasyLevel()) ++control->clickCardCount;
  Flip_Back();
}

void QNA_Match_Card::Flip_Back() {
  matchStatus = MatchStatus::Fliping;
  SetBoxColliderDisable(GetObject());
  if (cardFront) cardFront->SetActive(false);
  if (cardBack) cardBack->SetActive(true);
  matchStatus = MatchStatus::Flip_Waiting;
  QNA_Match_Card* partner = Partner();
  // Both cards of a pair are up during the preview too; requiring the partner's hasClick keeps
  // that from counting as a match.
  if (partner && partner->hasClick && partner->matchStatus == MatchStatus::Flip_Waiting) {
    MatchCardResultAction();
    return;
  }
  flipFrontWaitTime = flipCount == 1 ? 1.3f : 1.0f;
  QNA_Match_Control* control = Control();
  // No timer is started here. After a wrong second card the count is 2 and is not reset, so that
  // card and later ones turn back while the first waits for its partner.
  if (EasyLevel() && control && control->clickCardCount == 1 && hasClick) return;  // stays up for its partner
  GetEngine().Time().Invoke(*this, "Flip_Front", flipFrontWaitTime, [this] { Flip_Front(); });
}

void QNA_Match_Card::Flip_Front() {
  matchStatus = MatchStatus::Fliping;
  ++flipCount;
  // A matched card may still have a flip timer pending. Stopping here keeps it from turning over
  // and getting its collider back while it flies off.
  if (matchFinish) return;
  Effect(GetEngine(), flipSound);
  if (cardFront) cardFront->SetActive(true);
  if (cardBack) cardBack->SetActive(false);
  // Cleared so that a card turned back down no longer counts when its partner is clicked later.
  hasClick = false;
  SetBoxColliderEnable(GetObject());
  matchStatus = MatchStatus::FlipEnd;
  if (QNA_Match_Control* control = Control()) control->canClickCard = true;
}

// Runs on the card clicked second. CheckClickCard marks and pulses the partner, so just this
// card's own flag and pulse are handled here, and then both fly out.
void QNA_Match_Card::MatchCardResultAction() {
  matchFinish = true;
  QNA_Match_Control* control = Control();
  QNA_Match_Card* partner = Partner();
  if (control && partner) control->CheckClickCard(*this, *partner);
  ScaleInOut();
  if (control) control->canClickCard = false;
  CardMoveOutScreen();
  if (partner) partner->CardMoveOutScreen();
}

// The loop count is even so that the yoyo ends at the starting scale; an odd count would leave the
// card enlarged.
void QNA_Match_Card::ScaleInOut() {
  GetEngine()
      .Tweening()
      .Scale(GetObject(), kPulseScale, scaleInOutTime)
      .Loops(4, LoopType::Yoyo)
      .Ease(Ease::Linear);
}

void QNA_Match_Card::CardMoveOutScreen() {
  // posId counts from 1, so place 4 takes entry 3 and flies to (-10, -10). Values outside 1 to 6
  // use the nearest entry.
  glm::vec2 target = kAway[size_t(std::clamp(posId, 1, 6) - 1)];
  GetEngine().Tweening().Move(GetObject(), target, 0.8f).Delay(scaleInOutTime).OnComplete([this] {
    if (QNA_Match_Control* control = Control()) control->clickCardCount = 0, control->canClickCard = true;
  });
}

// ---- the game

void QNA_Match_Control::Describe(Schema<QNA_Match_Control>& s) {
  s.Field("lowerCenter", &QNA_Match_Control::lowerCenter);
  s.Field("loadNetAssetPrefab", &QNA_Match_Control::loadNetAssetPrefab);
  s.Field("matchCard_prefab_sprite", &QNA_Match_Control::matchCard_prefab_sprite);
  s.Field("particlePrefab", &QNA_Match_Control::particlePrefab);
  s.Field("awardObjectPrefab", &QNA_Match_Control::awardObjectPrefab);
  s.Field("game_card_count", &QNA_Match_Control::game_card_count);
  s.Field("matchSound", &QNA_Match_Control::matchSound);
  s.Field("flipSound", &QNA_Match_Control::flipSound);
  s.Field("cardPutSound", &QNA_Match_Control::cardPutSound);
  s.Handler("GameRoundOne", &QNA_Match_Control::GameRoundOne);
  s.Handler("BackTo_Flashcard_Category", &QNA_Match_Control::BackTo_Flashcard_Category);
}

void QNA_Match_Control::Awake() {
  StartWithContent(*this, loadNetAssetPrefab, [this] { InitData(); });
}

// Entering the game opens at least indexes 0 and 1, and a list that already has two or more
// entries is otherwise kept: an empty one becomes {1, 1}, while {1, 1, 1} stays.
void QNA_Match_Control::SetGameLevelOpen() {
  Engine& engine = GetEngine();
  // Category 16 ends its third level with a second matching game, which opens exactly the four games.
  if (F::Get_QNA_GameOpen(engine).size() < 2)
    F::Set_QNA_GameOpen(engine, {1, 1});
  else if (GlobalVariable::current_cardId == 16 && CurrentGameIndex() == 3)
    F::Set_QNA_GameOpen(engine, {1, 1, 1, 1});
}

void QNA_Match_Control::InitData() {
  SetGameLevelOpen();
  isUseLocalData = BuiltInCategory();
  Scene& scene = GetScene();
  balloon1_ = scene.Find("balloon1"), balloon2_ = scene.Find("balloon2");
  if (balloon1_) balloon1_->SetActive(false);
  if (balloon2_) balloon2_->SetActive(false);
  redBar_ = scene.Find("redBar"), heart_ = scene.Find("heart");
  heartPos_.clear();
  // A place that isn't found is kept as an empty entry, so the later ones keep their index;
  // RedBar_Action skips it.
  for (int k = 1; k <= 6; ++k) heartPos_.push_back(scene.Find("heartPos" + std::to_string(k)));
  Deck deck = ReadDeck(GetEngine());
  card_keys.assign(deck.keys.begin(), deck.keys.begin() + std::min<ptrdiff_t>(F::fc_QNA_MatchGame_RoundCount,
                                                                              ptrdiff_t(deck.keys.size())));
  card_keys = GameUtility::RandomSort(card_keys, GetEngine().Random());
  // Pads a short deck with empty keys after the shuffle, so that CreateCardsAction can index up to
  // the round count. With three pairs a round it reads six keys.
  card_keys.resize(size_t(F::fc_QNA_MatchGame_RoundCount));
  matchCard_prefab = isUseLocalData
                         ? "QNA/MatchGame/MatchCard1_" + std::to_string(GlobalVariable::current_cardId)
                         : matchCard_prefab_sprite;
  StartRoutineOn(*this, CreateCardsAction(1));
}

void QNA_Match_Control::GameRoundOne() {
  StartRoutineOn(*this, CreateCardsAction(1));
}
void QNA_Match_Control::GameRoundTwo() {
  StartRoutineOn(*this, CreateCardsAction(2));
}

void QNA_Match_Control::SetSpeak(QNA_Match_Card& card, const std::string& word) {
  card.speakSound_EN = WordVoicePath(word, 0);
  card.speakSound_MA = WordVoicePath(word, 1);
  card.speakSound_CA = WordVoicePath(word, 2);
}

// Deals one round as a routine: builds the pairs hidden, shuffles them, lays them out one by one,
// then plays the instruction and starts the preview. Round 1 uses the first keys and round 2 the
// next ones; with three pairs these are 0 to 2 and 3 to 5.
Routine QNA_Match_Control::CreateCardsAction(int round) {
  Engine& engine = GetEngine();
  Scene& scene = GetScene();
  clickCardCount = 0;
  canClickCard = true;
  Object* places = scene.Find("CardPos");
  int pairs = game_card_count / 2;
  cards.clear();
  float settle = 0.15f;
  co_await Seconds(settle);
  for (int j = 0; j < pairs; ++j) {
    std::string key = card_keys[size_t(round == 1 ? j : pairs + j)];
    QNA_Match_Card* made[2] = {nullptr, nullptr};
    for (int k = 0; k < 2; ++k) {
      Object* card = scene.Instantiate(matchCard_prefab);
      if (!card) continue;
      card->SetActive(false);
      card->SetName(key + std::to_string(k + 1));
      if (auto* c = card->Get<QNA_Match_Card>()) {
        c->matchFlag = key;
        c->flipSound = flipSound;
        std::string picture = PictureFor(c->photoKeys, c->photoPictures, key);
        if (c->card_pic)
          if (auto* sprite = c->card_pic->Get<Sprite>()) {
            if (!picture.empty())
              sprite->SetPicture(picture);
            else if (c->photoKeys.empty())  // a downloaded category's picture
              sprite->SetPicture(NetPicture(scene, key));
          }
        SetSpeak(*c, key);
        made[k] = c;
      }
      cards.push_back(card);
    }
    // Links the objects before the shuffle, so a pair stays linked wherever its cards land.
    if (made[0] && made[1])
      made[0]->pair_card = &made[1]->GetObject(), made[1]->pair_card = &made[0]->GetObject();
  }
  cards = GameUtility::RandomSort(cards, engine.Random());
  float deal = 0.05f;
  // Stops at the shorter of places and cards; cards without a place stay inactive. The order of
  // the places sets posId, and so the way a matched card flies out.
  for (size_t i = 0; places && i < places->ChildCount() && i < cards.size(); ++i) {
    if (!cards[i]) continue;
    cards[i]->SetActive(true);
    cards[i]->SetPosition(places->Child(i)->Position());
    if (auto* c = cards[i]->Get<QNA_Match_Card>()) c->posId = int(i) + 1;
    Effect(engine, cardPutSound);
    co_await Seconds(deal);
  }
  std::string instruction = PromptPath("MatchGame");
  float length = engine.Assets().LoadClip(instruction).Length();
  double delay = round == 2 ? 0 : isUseLocalData ? 1.5 : 2.5;
  // The text is captured by value because the call can run after this routine has ended and its
  // locals are gone.
  engine.Time().Invoke(*this, "Instruction", delay, [&engine, instruction] { Say(engine, instruction); });
  // Counted from the end of the deal, not from the start of the voice. For a 3 s clip the preview
  // comes at 2.2 s: in round 2, 0.8 s before the voice ends, in a built-in category's round 1
  // while it is still speaking from 1.5 to 4.5 s.
  float beforePreview = length - 0.8f;
  co_await Seconds(beforePreview);
  FlipCards();
}

void QNA_Match_Control::FlipCards() {
  // Leaves hasClick unset, so each card starts its own timer and turns back, on the easy level
  // too.
  for (Ref<Object>& card : cards)
    if (card)
      if (auto* c = card->Get<QNA_Match_Card>()) c->Flip_Back();
}

void QNA_Match_Control::CheckClickCard(QNA_Match_Card& myCard, QNA_Match_Card& pairCard) {
  Engine& engine = GetEngine();
  SetBoxColliderDisable(pairCard.GetObject());
  pairCard.matchFinish = true;
  Effect(engine, matchSound);
  pairCard.ScaleInOut();
  bool first = engine.RandomInt(0, 99) <= 50;
  Ref<Object> shown = first ? balloon1_ : balloon2_;
  if (balloon1_) balloon1_->SetActive(first);
  if (balloon2_) balloon2_->SetActive(!first);
  if (shown) engine.Tweening().Fade(*shown, 1, 0.3f).From({0, 0, 0, 0});
  CreateStarBurst(GetScene(), myCard.GetObject().Position(), myCard.GetObject().Layer(), particlePrefab);
  CreateStarBurst(GetScene(), pairCard.GetObject().Position(), pairCard.GetObject().Layer(), particlePrefab);
  // Has to run before gameRound goes up, since it uses the count as a zero-based index: the first
  // match moves the heart to heartPos1 and the sixth to heartPos6.
  RedBar_Action();
  for (Ref<Object>& card : cards)
    if (card) SetBoxColliderDisable(*card);
  // All colliders stay off for two seconds after a match, which falls before the new deal at three
  // seconds replaces the cards.
  engine.Time().Invoke(*this, "SetCanClickCards", 2, [this] { SetCanClickCards(); });
  ++gameRound;
  // gameRound counts matched pairs over both rounds, so 3 and 6 fit three pairs a round. Changing
  // game_card_count means changing these numbers and the number of heart places.
  if (gameRound == 3) engine.Time().Invoke(*this, "GameRoundTwo", 3, [this] { GameRoundTwo(); });
  if (gameRound == 6) StartRoutineOn(*this, ShowAward());
}

void QNA_Match_Control::RedBar_Action() {
  if (gameRound < 0 || gameRound >= int(heartPos_.size()) || !heartPos_[size_t(gameRound)]) return;
  Object& place = *heartPos_[size_t(gameRound)];
  Tweens& tweens = GetEngine().Tweening();
  if (heart_) tweens.Move(*heart_, place.Position(), 0.3f);
  if (redBar_)
    if (auto* bar = redBar_->Get<Sprite>()) {
      Ref<Object> target = redBar_;
      // The place's local x is used directly as the bar's new width. The step holds its own
      // reference and tests it, as the bar may be gone before the tween ends.
      tweens.Value(*redBar_, bar->size.x, place.LocalPosition().x, 0.3f, [target](float w) {
        if (target)
          if (auto* s = target->Get<Sprite>()) s->size.x = w;
      });
    }
}

// Gives colliders back to unmatched cards only, so a pair that has flown out stays unclickable.
// The balloon is faded but left active, until a later match picks which one to show.
void QNA_Match_Control::SetCanClickCards() {
  for (Ref<Object>& card : cards)
    if (card)
      if (auto* c = card->Get<QNA_Match_Card>(); c && !c->matchFinish) SetBoxColliderEnable(*card);
  for (const Ref<Object>& b : {balloon1_, balloon2_})
    if (b && b->Active()) GetEngine().Tweening().Fade(*b, 0, 0.3f);
}

Routine QNA_Match_Control::ShowAward() {
  return ShowAwardThen(*this, awardObjectPrefab, lowerCenter, 1, [this] { GoNextScence(); });
}

void QNA_Match_Control::GoNextScence() {
  F::fc_QNA_GoToNextScene(GetEngine(), true);
}

void QNA_Match_Control::BackTo_Flashcard_Category() {
  GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), "Flashcard_Map", true);
}

}  // namespace wg::quizzes
