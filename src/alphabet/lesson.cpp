/*
 * Takes the child through a group's word cards as a chain of timed steps. Awake schedules
 * InitData, directly or after the bundle has loaded, and InitData builds the cards off to the
 * right and starts GameAction1. That step slides the current card in and leads to GameAction2,
 * whose upper-case tile reports back through LetterBtn_OnEnd. From there GameAction3 brings the
 * lower-case tile, then ShowWordAndIcon reveals the word, and CheckGameEnd raises current_cardId
 * and returns to GameAction1. The steps share current_cardId as the index into cards, letter_array
 * and word_array, so these three must stay parallel. Delayed callbacks hold a Ref and test it, as
 * the lesson may be gone by then.
 */
#include "alphabet/lesson.h"

#include "content/net_asset.h"
#include "core/global_variable.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace wg::alphabet {

using core::GlobalVariable;

namespace {
constexpr float kCardAway = 20;  // units the cards wait to the right and leave to the left
}

// ---- the letter tile

void ZizizEZA_LearnAToZ_Letter::Describe(Schema<ZizizEZA_LearnAToZ_Letter>& s) {
  DescribeDrag(s);
  s.Field("letter", &ZizizEZA_LearnAToZ_Letter::letter);
  s.Field("targetName", &ZizizEZA_LearnAToZ_Letter::targetName);
  s.Field("word", &ZizizEZA_LearnAToZ_Letter::word);
}

// The case of the letter passed in decides which tile this becomes. The names, voice and picture
// are filled in before SetUp runs.
void ZizizEZA_LearnAToZ_Letter::InitData(const std::string& l, const SpriteSet& sprites,
                                         const std::string& target, const std::string& w) {
  letter = l;
  targetName = target;
  word = w;
  matchName = target;
  speakSound = LetterVoice(l);
  // An upper-case letter has its picture under the lower-case name plus "1": "B" takes "b1", while
  // "b" takes "b".
  sprites.Put(GetObject(), IsUpper(l) ? Lower(l) + "1" : l);
  // The tile starts invisible; GameAction2 or GameAction3 fades it in.
  core::ChangeSpriteAlphaColor(GetObject(), 0);
  SetUp();
}

void ZizizEZA_LearnAToZ_Letter::Speak_Word(float delay) {
  Ref<ZizizEZA_LearnAToZ_Letter> self(this);
  GetEngine().Time().Invoke(*this, "Speak_Word", delay, [self] {
    if (self) SpeakByRule(self->GetEngine(), WordVoice(self->word), self->acSpeak);
  });
}

// The tile is put under its slot before OnEnd is raised, so the lesson's handler meets it already
// in place. The sorting orders come last: 14 for the tile and -100 for the slot, which puts the
// slot's own picture behind the letter that now fills it.
void ZizizEZA_LearnAToZ_Letter::Landed() {
  PlayClip(targetInSound);
  PlayClip(effectSound);
  PlayClip(speakSound);
  Object* target = targetObject.Get();
  if (target) GetObject().SetParent(target, true);
  OnEnd.Raise(GetObject());
  core::SetSpriteSortingOrder(GetObject(), 14);
  if (target) core::SetSpriteSortingOrder(*target, -100);
}

// ---- the lesson

void ZizizEZA_LearnAToZ::Describe(Schema<ZizizEZA_LearnAToZ>& s) {
  s.Field("cardTemplate", &ZizizEZA_LearnAToZ::cardTemplate);
  s.Field("letterBtnTemplate", &ZizizEZA_LearnAToZ::letterBtnTemplate);
  s.Field("particleTemplate", &ZizizEZA_LearnAToZ::particleTemplate);
  s.Field("giftAwardObject", &ZizizEZA_LearnAToZ::giftAwardObject);
  s.Field("raccon", &ZizizEZA_LearnAToZ::raccon);
  s.Field("spriteFolder", &ZizizEZA_LearnAToZ::spriteFolder);
  s.Field("effectSounds", &ZizizEZA_LearnAToZ::effectSounds);
  s.Handler("InitData", &ZizizEZA_LearnAToZ::InitData);
}

void ZizizEZA_LearnAToZ::Awake() {
  sprites_ = SpriteSet(GetEngine(), spriteFolder);
  Ref<ZizizEZA_LearnAToZ> self(this);
  if (auto* loader = GetScene().FindComponent<content::LoadNetAsset>()) {
    // With a bundle the lesson waits for its pictures and builds once, from the load-complete event.
    hasLoader_ = true;
    loader->OnNetLoadComplete.event.Add(
        [self] {
          if (self) self->LoadedNetDataComplete();
        },
        this);
  }
  panel = GetScene().Find("Panel");
  if (panel) core::ChangeSpriteAlphaColor(*panel, 0);
  // Without a loader no load event will come, so a one-second timer starts the build instead.
  if (!hasLoader_)
    GetEngine().Time().Invoke(*this, "InitData", 1, [self] {
      if (self) self->InitData();
    });
}

void ZizizEZA_LearnAToZ::LoadedNetDataComplete() {
  // The sprite set has to know the loader before InitData runs, because CreateWordCard puts its
  // pictures on at once.
  if (auto* loader = GetScene().FindComponent<content::LoadNetAsset>()) sprites_.UseLoader(loader);
  Ref<ZizizEZA_LearnAToZ> self(this);
  GetEngine().Time().Invoke(*this, "InitData", 1.2, [self] {
    if (self) self->InitData();
  });
}

void ZizizEZA_LearnAToZ::InitData() {
  // InitData is also registered as a handler, and a second run would append every letter and card
  // again. The flag is set before the scene is checked, so a run that stops on a missing object is
  // not repeated either.
  if (built) return;
  built = true;
  Scene& scene = GetScene();
  helper_ = scene.FindComponent<ZizizEZA_GuiderHelper>();
  cardPos = scene.Find("CardPos");
  if (panel && panel->ChildCount() > 0) letterBtnPos = panel->Child(0);
  if (!cardPos || !letterBtnPos) {
    log::Error("the lesson has no CardPos or letter start point");
    return;
  }
  // GroupLetters gives indices that serve both Letters and Words, which keeps a letter and its
  // word at the same place in the two arrays.
  for (int i : GroupLetters(ZizizEZA_GlobalVariable::groupId)) {
    letter_array.push_back(Letters()[size_t(i)]);
    word_array.push_back(Words()[size_t(i)]);
    log::Trace("letter " + letter_array.back() + " " + word_array.back());
  }
  // A card that could not be made is still pushed as null, so the later cards keep the index of
  // their letter. With CardPos at x = 1 the cards wait at x = 21.
  for (size_t i = 0; i < letter_array.size(); ++i)
    cards.push_back(
        CreateWordCard(letter_array[i], word_array[i], cardPos->Position() + glm::vec2{kCardAway, 0}));
  GameAction1();
}

// The template's children are taken by position: 0 holds the lower-case slots, 1 the upper-case
// slots, 2 and 3 the word's two pictures, 4 the icon. A card with fewer than five parts is
// returned with its pictures unset.
Object* ZizizEZA_LearnAToZ::CreateWordCard(const std::string& letter, const std::string& word,
                                           glm::vec2 position) {
  Object* card = GetScene().Instantiate(cardTemplate);
  if (!card) return nullptr;
  card->SetPosition(position);
  card->SetName("Card_" + letter);
  if (card->ChildCount() < 5) {
    log::Error("a word card needs its five parts");
    return card;
  }
  // One slot per case stays active: for "b" these are "Lowercase_b" and "B". GameAction2 and
  // GameAction3 pass the same names as drag targets, so renaming the slots breaks the match.
  for (const auto& slot : card->Child(0)->Children()) slot->SetActive(slot->Name() == "Lowercase_" + letter);
  for (const auto& slot : card->Child(1)->Children()) slot->SetActive(slot->Name() == Upper(letter));
  sprites_.Put(*card->Child(2), word + "-en");
  // Put reports whether it found the picture; when there is no "-cn" one, the picture with the
  // system language's suffix is tried.
  if (!sprites_.Put(*card->Child(3), word + "-cn"))
    sprites_.Put(*card->Child(3), word + GlobalVariable::GetOSLanguageSuffix());
  sprites_.Put(*card->Child(4), word + "_Icon");
  for (size_t i = 2; i <= 4; ++i) core::ChangeSpriteAlphaColor(*card->Child(i), 0);
  return card;
}

// An index outside the list is ignored, so a scene with fewer sounds just stays silent at that
// step. The path is copied, so the delayed call does not depend on the list.
void ZizizEZA_LearnAToZ::Effect(int index, float delay) {
  if (index < 0 || index >= int(effectSounds.size())) return;
  std::string path = effectSounds[size_t(index)];
  if (delay <= 0) {
    PlayEffect(GetEngine(), path);
    return;
  }
  Ref<ZizizEZA_LearnAToZ> self(this);
  GetEngine().Time().Invoke(*this, "Effect", delay, [self, path] {
    if (self) PlayEffect(self->GetEngine(), path);
  });
}

// Pose 0 is shown while a tile waits, 1 while it is held and 2 once it has landed. A pose outside
// 0 to 2 hides all three.
void ZizizEZA_LearnAToZ::ShowRaccoon(int pose) {
  if (!raccon) return;
  for (size_t i = 0; i < raccon->ChildCount() && i < 3; ++i) raccon->Child(i)->SetActive(int(i) == pose);
}

void ZizizEZA_LearnAToZ::GameAction1() {
  int c = current_cardId;
  if (c < 0 || c >= int(cards.size()) || !cards[size_t(c)]) return;
  Object& card = *cards[size_t(c)];
  ShowRaccoon(0);
  GetEngine().Time().Cancel(*this, "TimerForHelper");
  if (helper_) helper_->Kill();
  Ref<ZizizEZA_LearnAToZ> self(this);
  std::string letter = letter_array[size_t(c)];
  // The card starts after 0.5 s and slides for 0.3 s, then the panel fades in for 0.3 s, so the
  // first tile appears about 1.1 s after this call. The entry sound is chosen when the slide ends.
  GetEngine().Tweening().MoveX(card, cardPos->Position().x, 0.3f).Delay(0.5f).OnComplete([self, letter] {
    if (!self || !self->panel) return;
    self->GetEngine().Tweening().Fade(*self->panel, 1, 0.3f).OnComplete([self] {
      if (self) self->GameAction2();
    });
    if (letter == "a")
      self->Effect(0);
    else
      self->Effect(3, 0.2f);
  });
}

void ZizizEZA_LearnAToZ::GameAction2() {
  std::string letter = Upper(letter_array[size_t(current_cardId)]);
  // The upper-case slot is named by the bare letter, so the letter serves as target name too.
  Object* piece =
      CreateLetterBtn(letterBtnPos->Position(), letter, letter, word_array[size_t(current_cardId)]);
  if (piece) GetEngine().Tweening().Fade(*piece, 1, 0.3f);
}

void ZizizEZA_LearnAToZ::GameAction3() {
  std::string letter = letter_array[size_t(current_cardId)];
  Object* piece = CreateLetterBtn(letterBtnPos->Position(), letter, "Lowercase_" + letter,
                                  word_array[size_t(current_cardId)]);
  // The extra second leaves the landed upper-case letter and its sounds some time before the next
  // tile shows.
  if (piece) GetEngine().Tweening().Fade(*piece, 1, 0.3f).Delay(1);
}

Object* ZizizEZA_LearnAToZ::CreateLetterBtn(glm::vec2 position, const std::string& letter,
                                            const std::string& targetName, const std::string& word) {
  Object* piece = GetScene().Instantiate(letterBtnTemplate);
  if (!piece) return nullptr;
  piece->SetPosition(position);
  piece->SetName("LetterBtn_" + letter);
  auto* tile = piece->Get<ZizizEZA_LearnAToZ_Letter>();
  if (!tile) {
    log::Error("the letter template has no ZizizEZA_LearnAToZ_Letter");
    return piece;
  }
  tile->InitData(letter, sprites_, targetName, word);
  tile->OnBegin.Add([this](Object& p) { LetterBtn_OnBegin(p); }, this);
  tile->OnDown.Add([this](Object& p) { LetterBtn_OnClickDown(p); }, this);
  tile->OnEnd.Add([this](Object& p) { LetterBtn_OnEnd(p); }, this);
  tile->OnMoveInitPos.Add([this](Object& p) { LetterBtn_OnMoveInitPos(p); }, this);
  // LetterBtn_OnBegin arms the hint only when the tile has a target, so the slot is stored here
  // already.
  if (Object* slot = GetScene().Find(targetName)) tile->targetObject = slot;
  ShowRaccoon(0);
  return piece;
}

void ZizizEZA_LearnAToZ::LetterBtn_OnBegin(Object& piece) {
  auto* tile = piece.Get<ZizizEZA_LearnAToZ_Letter>();
  if (!helper_ || !tile || !tile->targetObject) return;
  // True just for the tiles of the first card of group 0.
  bool first = current_cardId == 0 && ZizizEZA_GlobalVariable::groupId == 0;
  helper_->Arm(piece, *tile->targetObject, first);
}

void ZizizEZA_LearnAToZ::LetterBtn_OnClickDown(Object&) {
  ShowRaccoon(1);
  if (helper_) helper_->ChildTouched();
}

void ZizizEZA_LearnAToZ::LetterBtn_OnMoveInitPos(Object&) {
  ShowRaccoon(0);
  if (helper_) helper_->PieceBack();
}

void ZizizEZA_LearnAToZ::LetterBtn_OnEnd(Object& piece) {
  ShowRaccoon(2);
  Effect(1);
  if (!particleTemplate.empty())
    if (Object* burst = GetScene().Instantiate(particleTemplate)) burst->SetPosition(piece.Position());
  auto* tile = piece.Get<ZizizEZA_LearnAToZ_Letter>();
  // The tile's case tells which half of the card is done: "B" equals Upper("b") and brings the
  // lower-case tile, while "b" does not and reveals the word.
  if (tile && tile->letter == Upper(letter_array[size_t(current_cardId)]))
    GameAction3();
  else
    ShowWordAndIcon();
  if (helper_) helper_->ChildTouched();
}

void ZizizEZA_LearnAToZ::ShowWordAndIcon() {
  Object* card = cards[size_t(current_cardId)].Get();
  if (!card || card->ChildCount() < 5) return;
  Tweens& tweens = GetEngine().Tweening();
  Ref<Object> en = card->Child(2), cn = card->Child(3), icon = card->Child(4);
  Ref<ZizizEZA_LearnAToZ> self(this);
  // The three fades run together from 0.5 s to 0.8 s. Each has its own follow-up: the word and the
  // icon pulse, and the end of the other word's fade starts the voice.
  tweens.Fade(*en, 1, 0.3f).Delay(0.5f).OnComplete([self, en] {
    if (self && en) core::TweenScale(*en, 1.5f, 0.3f, 2, 0);
  });
  tweens.Fade(*icon, 1, 0.3f).Delay(0.5f).OnComplete([self, icon] {
    if (self && icon) core::TweenScale(*icon, 1.02f, 0.3f, 2, 0);
  });
  std::string word = word_array[size_t(current_cardId)];
  tweens.Fade(*cn, 1, 0.3f).Delay(0.5f).OnComplete([self, word] {
    if (self) self->Speak_Word(word);
  });
  Effect(2);
  // Counted from the landing, not from the end of the voice; the word starts at about 0.8 s, which
  // leaves it some 2.2 s.
  GetEngine().Time().Invoke(*this, "CheckGameEnd", 3, [self] {
    if (self) self->CheckGameEnd();
  });
}

void ZizizEZA_LearnAToZ::Speak_Word(const std::string& word) {
  if (!GlobalVariable::CanSpeakerAction()) return;
  PlayEffect(GetEngine(), WordVoice(word));
}

void ZizizEZA_LearnAToZ::CheckGameEnd() {
  int c = current_cardId;
  // With three cards, index 2 is the last: the reward appears and the card stays where it is.
  if (c >= int(cards.size()) - 1) {
    if (giftAwardObject) giftAwardObject->SetActive(true);
    return;
  }
  Object* card = cards[size_t(c)].Get();
  if (!card) return;
  Ref<ZizizEZA_LearnAToZ> self(this);
  // The index moves on only when the card has left, and the panel fades out before GameAction1
  // brings the next one. The pause, slide and fade take 0.8 + 0.3 + 0.3 = 1.4 s.
  GetEngine().Tweening().MoveX(*card, cardPos->Position().x - kCardAway, 0.3f).Delay(0.8f).OnComplete([self] {
    if (!self) return;
    self->current_cardId += 1;
    if (!self->panel) return;
    self->GetEngine().Tweening().Fade(*self->panel, 0, 0.3f).OnComplete([self] {
      if (self) self->GameAction1();
    });
  });
}

}  // namespace wg::alphabet
