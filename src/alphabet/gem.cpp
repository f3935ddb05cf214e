/*
 * Lets the child spell a word by dragging lettered gems into boxes, each filled box sending a key
 * to a lock until it opens. Start picks the word, and InitData makes the boxes first and the gems
 * second, since the gems look for their boxes by name. A landed gem raises OnEnd, its key flies,
 * and only the key's arrival raises the gauge and counts the letter. When the count equals the
 * word's length, a chain of timers opens the lock, shows the word, speaks it and gives the reward.
 * The guide hand and its single timer are reset by each touch of a gem.
 */
#include "alphabet/gem.h"

#include <algorithm>
#include <cmath>

#include "alphabet/lesson.h"
#include "core/game_manager.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace wg::alphabet {

namespace {
// Seconds until the guide hand shows. The timer is always started and cancelled under the one name
// below, so at most the latest wait matters.
constexpr float kHelperWait = 6;
constexpr const char* kHelperCall = "TimerForHelper";
}  // namespace

// ---- the gem

void ZizizEZA_GemLetterBtn::Describe(Schema<ZizizEZA_GemLetterBtn>& s) {
  DescribeDrag(s);
  s.Field("typeName", &ZizizEZA_GemLetterBtn::typeName);
  s.Field("letter", &ZizizEZA_GemLetterBtn::letter);
  s.Field("targetName", &ZizizEZA_GemLetterBtn::targetName);
}

void ZizizEZA_GemLetterBtn::InitData(const std::string& strLetter, const std::string& gemPicture,
                                     const std::string& targetObjectName, const SpriteSet& sprites) {
  gameControl = GetScene().FindComponent<ZizizEZA_GemGame>();
  letter = strLetter;
  targetName = targetObjectName;
  matchName = targetObjectName;
  colorSprite = gemPicture;
  speakSound = LetterVoice(strLetter);
  txtObject = GetObject().Child(0);
  if (!gemPicture.empty()) sprites.Put(GetObject(), gemPicture);
  if (Object* text = txtObject.Get()) sprites.Put(*text, strLetter);
  // The names and sounds are filled in before SetUp and the target search, which come last.
  // typeName then follows the name of the box that was found, if there is one.
  SetUp();
  LookUpTarget();
  if (Object* box = targetObject.Get()) typeName = box->Name();
}

void ZizizEZA_GemLetterBtn::Pressed() {
  if (ZizizEZA_GemGame* game = gameControl.Get()) game->Raccoon_ChangeStatus("RaccoonWorry");
  if (Object* text = txtObject.Get()) core::AddSpriteSortingOrder(*text, kHeldOrderStep);
  // Read again at each press, because a box changes its name when it is filled.
  if (Object* box = targetObject.Get()) typeName = box->Name();
}

void ZizizEZA_GemLetterBtn::CameHome() {
  if (Object* text = txtObject.Get()) core::AddSpriteSortingOrder(*text, -kHeldOrderStep);
}

// A box's child 1 marks where the gem comes to rest; a box without it takes the gem at its own
// centre point.
glm::vec2 ZizizEZA_GemLetterBtn::RestPosition(Object& target) const {
  Object* rest = target.Child(1);
  return rest ? rest->Position() : target.Position();
}

void ZizizEZA_GemLetterBtn::Landed() {
  PlayClip(targetInSound);
  PlayClip(speakSound);
  if (Object* box = targetObject.Get()) {
    if (Object* rest = box->Child(1)) core::AddSpriteSortingOrder(*rest, -300);
    // A filled box answers to no name search or drop test of its letter any more.
    box->SetName("gexBox");
  }
  // The handler reaches the box through targetObject and not by name, so the renaming above does
  // not disturb it.
  OnEnd.Raise(GetObject());
  // The gem stays in view in its box, so the order added while it was held is taken off both the
  // gem and its letter. Without this it would keep covering things in front of it.
  core::AddSpriteSortingOrder(GetObject(), -kHeldOrderStep);
  if (Object* text = txtObject.Get()) core::AddSpriteSortingOrder(*text, -kHeldOrderStep);
}

// ---- the game

void ZizizEZA_GemGame::Describe(Schema<ZizizEZA_GemGame>& s) {
  s.Field("boxTemplate", &ZizizEZA_GemGame::boxTemplate);
  s.Field("gemTemplate", &ZizizEZA_GemGame::gemTemplate);
  s.Field("giftAwardObject", &ZizizEZA_GemGame::giftAwardObject);
  s.Field("particleTemplates", &ZizizEZA_GemGame::particleTemplates);
  s.Field("spriteFolder_words", &ZizizEZA_GemGame::spriteFolder_words);
  s.Field("effectSounds", &ZizizEZA_GemGame::effectSounds);
  s.Field("sound_happy", &ZizizEZA_GemGame::sound_happy);
  s.Field("sound_oh", &ZizizEZA_GemGame::sound_oh);
  s.Field("promptVoice", &ZizizEZA_GemGame::promptVoice);
  s.Field("praiseVoice", &ZizizEZA_GemGame::praiseVoice);
  s.Handler("InitData", &ZizizEZA_GemGame::InitData);
  s.Handler("TimerForHelper", &ZizizEZA_GemGame::TimerForHelper);
  s.Handler("GameEndAction", &ZizizEZA_GemGame::GameEndAction);
  s.Handler("Action1", &ZizizEZA_GemGame::Action1);
}

// Gives the first shift and the spacing for a word length; CreateGemBoxes adds a second shift that
// depends on the length. Lengths outside 3 to 9 get no first shift and the widest spacing.
ZizizEZA_GemGame::RowLayout ZizizEZA_GemGame::RowFor(int letters) {
  switch (letters) {
    case 3:
      return {0.36f, 2.1f};
    case 4:
      return {-0.10f, 2.1f};
    case 5:
      return {-0.63f, 2.1f};
    case 6:
      return {-0.41f, 1.8f};
    case 7:
      return {-0.22f, 1.6f};
    case 8:
      return {0.15f, 1.4f};
    case 9:
      return {0.78f, 1.5f};
    default:
      return {0, 2.1f};
  }
}

float ZizizEZA_GemGame::GaugeStep(int k, int n) {
  if (n <= 0) return 1;
  // In whole hundredths, so that 2 of 3 gives 0.66 and not a hair under it.
  int hundredths = (k + 1) * 100 / n;
  return float(hundredths) / 100.0f;
}

void ZizizEZA_GemGame::Start() {
  log::Trace("ZizizEZA_GlobalVariable.groupId: " + std::to_string(ZizizEZA_GlobalVariable::groupId));
  // Clamped because it is used as an index into the 26 words. It must be set before InitData,
  // which builds the boxes from it.
  wordId = std::clamp(ZizizEZA_GlobalVariable::currentLearnLetterId, 0, 25);
}

void ZizizEZA_GemGame::InitData() {
  if (built_) return;
  built_ = true;
  helper_ = GetScene().FindComponent<ZizizEZA_GuiderHelper>();
  gemBoxesRoot = Named("BoxesPos");
  gemstone = Named("gemstone");
  if (Object* g = gemstone.Get()) {
    lockBox = g->Find("lockBox");
    lock_yellow = g->Find("lock_yellow");
    // The opened lock and the shine are taken by position, so the order of the gemstone's children
    // matters.
    lock_anim = g->Child(1);
    gemstoneAnim = g->Child(3);
  }
  wordObject = Named("Word");
  // The raccoon is optional: without it the poses stay empty and Raccoon_ChangeStatus skips them.
  // The objects checked below are not optional.
  if (Object* raccoon = Named("Raccoon")) {
    raccoonHappy = raccoon->Child(0);
    raccoonWorry = raccoon->Child(1);
    raccoonDoubt = raccoon->Child(2);
    raccoonWatch = raccoon->Child(3);
  }
  if (!gemBoxesRoot || !gemstone || !lockBox || !lock_yellow || !Named("LetterGemBtnPoints")) {
    log::Error("the gem game misses its boxes, gemstone, lock or gem points");
    return;
  }
  SetGauge(0);
  // This order is needed: the first call chooses currentWord and names the boxes, the second
  // spells that word in gems and searches for those boxes.
  CreateGemBoxes();
  CreateLetterGemBtns();
  // The word is asked for, then said.
  std::string prompt = LineVoice(promptVoice);
  PlayEffect(GetEngine(), prompt);
  std::string word = WordVoice(currentWord);
  Ref<ZizizEZA_GemGame> self(this);
  // The word waits for the length of the prompt plus 0.3 seconds, so the two voices do not
  // overlap.
  GetEngine().Time().Invoke(*this, "SayWord", ClipLength(GetEngine(), prompt) + 0.3, [self, word] {
    if (self) PlayEffect(self->GetEngine(), word);
  });
}

void ZizizEZA_GemGame::CreateGemBoxes() {
  currentWord = Words()[size_t(wordId)];
  Object* root = gemBoxesRoot.Get();
  int n = int(currentWord.size());
  RowLayout row = RowFor(n);
  // The root is moved before its place is read, so the boxes start from the shifted point.
  root->SetPosition(root->Position() + glm::vec2{row.offset, 0});
  glm::vec2 start = root->Position();
  for (int i = 0; i < n; ++i) {
    Object* box = GetScene().Instantiate(boxTemplate);
    if (!box) {
      log::Error("the bundle has no template " + boxTemplate);
      return;
    }
    box->SetPosition(start + glm::vec2{row.spacing * float(i), 0});
    box->SetParent(root, true);
    std::string letter(1, currentWord[size_t(i)]);
    box->SetName("gemBox_" + letter);
    if (Object* picture = box->Child(0)) sprites.Put(*picture, letter);
  }
  // With the boxes attached, the root moves back by half the letter count plus 1. For three
  // letters the boxes stand at 0.36, 2.46 and 4.56, and the shift of -2.5 brings them to -2.14,
  // -0.04 and 2.06, close to centred on the root's first place.
  root->SetPosition(root->Position() + glm::vec2{-(float(n) * 0.5f) - 1, 0});
  if (n == 9) root->SetLocalScale({0.8f, 0.8f});
}

void ZizizEZA_GemGame::CreateLetterGemBtns() {
  Object* points = Named("LetterGemBtnPoints");
  stoneBtnsPos_array.clear();
  for (size_t i = 0; i < points->ChildCount(); ++i) stoneBtnsPos_array.push_back(points->Child(i));
  // The points are shuffled and not the letters, so the gems are made in spelling order but lie in
  // mixed places.
  std::shuffle(stoneBtnsPos_array.begin(), stoneBtnsPos_array.end(), GetEngine().Random());
  std::vector<std::string> gemPictures;
  // Gem pictures are recognised by name, and each gem draws one at random, so colours may repeat.
  // If there are none, the gem keeps the picture of its template.
  for (const std::string& name : sprites.Names())
    if (name.find("gemstone") != std::string::npos) gemPictures.push_back(name);
  size_t n = currentWord.size();
  // Checked before the loop, which takes one point for each letter.
  if (stoneBtnsPos_array.size() < n) {
    log::Error("the gem game has fewer gem points than letters");
    return;
  }
  for (size_t i = 0; i < n; ++i) {
    std::string c(1, currentWord[i]);
    Object* gem = GetScene().Instantiate(gemTemplate);
    if (!gem) {
      log::Error("the bundle has no template " + gemTemplate);
      return;
    }
    gem->SetPosition(stoneBtnsPos_array[i]->Position());
    gem->SetName("letterGemBtn_" + c);
    auto* piece = gem->Get<ZizizEZA_GemLetterBtn>();
    if (!piece) {
      log::Error("the gem template has no ZizizEZA_GemLetterBtn");
      continue;
    }
    std::string picture;
    if (!gemPictures.empty())
      picture = gemPictures[size_t(GetEngine().RandomInt(0, int(gemPictures.size()) - 1))];
    piece->InitData(c, picture, "gemBox_" + c, sprites);
    piece->OnEnd.Add([this](Object& g) { LetterGemBtnRelease_OnEnd(g); }, this);
    piece->OnMoveInitPos.Add([this](Object& g) { LetterGemBtn_OnMoveInitPos(g); }, this);
    piece->OnDown.Add([this](Object& g) { LetterGemBtn_OnClickDown(g); }, this);
    // The target is in place before OnBegin is hooked up, as that handler reads it to aim the
    // guide hand.
    if (Object* box = GetScene().Find("gemBox_" + c)) piece->targetObject = box;
    piece->OnBegin.Add([this](Object& g) { LetterGemBtn_OnBegin(g); }, this);
    gems.push_back(gem);
  }
}

void ZizizEZA_GemGame::Raccoon_ChangeStatus(const std::string& status) {
  Ref<Object>* shown = status == "RaccoonHappy"   ? &raccoonHappy
                       : status == "RaccoonWorry" ? &raccoonWorry
                       : status == "RaccoonDoubt" ? &raccoonDoubt
                       : status == "RaccoonWatch" ? &raccoonWatch
                                                  : nullptr;
  // An unknown status changes nothing, so the current pose and voice stay.
  if (!shown) return;
  for (Ref<Object>* pose : {&raccoonHappy, &raccoonWorry, &raccoonDoubt, &raccoonWatch})
    if (Object* p = pose->Get()) p->SetActive(pose == shown);
  std::string voice = status == "RaccoonHappy" ? sound_happy : status == "RaccoonDoubt" ? sound_oh : "";
  // Only the happy and the doubtful raccoon have a voice. The other two poses return here and let
  // a running voice finish.
  if (voice.empty()) return;
  GetEngine().Sound().Stop(myAudioSource);
  std::string path = LineVoice(voice);
  if (!GetEngine().Assets().Exists(path)) return;
  audio::PlayOptions options;
  options.volume = 0.2f;
  myAudioSource = GetEngine().Sound().Play(GetEngine().Assets().LoadClip(path), options);
}

void ZizizEZA_GemGame::CreateParticle(glm::vec2 position, int particleId) {
  if (particleId < 0 || size_t(particleId) >= particleTemplates.size()) return;
  const std::string& name = particleTemplates[size_t(particleId)];
  if (name.empty()) return;
  if (Object* effect = GetScene().Instantiate(name)) effect->SetPosition(position);
}

void ZizizEZA_GemGame::Effect(size_t index) {
  if (index < effectSounds.size()) PlayEffect(GetEngine(), effectSounds[index]);
}

void ZizizEZA_GemGame::SetGauge(float value) {
  // Kept so that the next rise starts from the height now shown, even if an earlier one was cut
  // short.
  gauge_ = value;
  Object* gauge = lock_yellow.Get();
  auto* sprite = gauge ? gauge->Get<Sprite>() : nullptr;
  if (!sprite) return;
  // A drawn height of 0 would mean the picture's own size: an empty gauge is simply not drawn.
  sprite->SetEnabled(value > 0.001f);
  sprite->size = {1, std::max(value, 0.001f)};
}

// ---- the hint

void ZizizEZA_GemGame::LetterGemBtn_OnBegin(Object& gem) {
  GetEngine().Time().Cancel(*this, kHelperCall);
  ZizizEZA_GuiderHelper* helper = helper_.Get();
  if (helper) helper->Kill();
  auto* piece = gem.Get<ZizizEZA_GemLetterBtn>();
  if (!helper || !piece) return;
  Object* box = piece->targetObject.Get();
  if (!currentWord.empty() && piece->letter == std::string(1, currentWord[0]) && box && box->Child(1)) {
    helper->InitData(gem, *box->Child(1));
    helper->Show();
    return;
  }
  CreateTimerForHelper();
}

void ZizizEZA_GemGame::LetterGemBtn_OnClickDown(Object&) {
  GetEngine().Time().Cancel(*this, kHelperCall);
  if (ZizizEZA_GuiderHelper* helper = helper_.Get()) helper->Kill();
}

void ZizizEZA_GemGame::LetterGemBtn_OnMoveInitPos(Object& gem) {
  GetEngine().Time().Cancel(*this, kHelperCall);
  ZizizEZA_GuiderHelper* helper = helper_.Get();
  if (!helper) return;
  helper->Kill();
  auto* piece = gem.Get<ZizizEZA_GemLetterBtn>();
  Object* box = piece ? piece->targetObject.Get() : nullptr;
  // The hand is aimed at the gem that has just come back, so the hint after 6 seconds is about the
  // letter the child was trying.
  if (box && box->Child(1)) helper->InitData(gem, *box->Child(1));
  CreateTimerForHelper();
}

// Uses the shared call name, which is how a touch or a landing can cancel the wait.
void ZizizEZA_GemGame::CreateTimerForHelper() {
  Ref<ZizizEZA_GemGame> self(this);
  GetEngine().Time().Invoke(*this, kHelperCall, kHelperWait, [self] {
    if (self) self->TimerForHelper();
  });
}

void ZizizEZA_GemGame::TimerForHelper() {
  if (ZizizEZA_GuiderHelper* helper = helper_.Get()) helper->Show();
}

// ---- a gem in its box

void ZizizEZA_GemGame::LetterGemBtnRelease_OnEnd(Object& gem) {
  CreateParticle(gem.Position(), 0);
  Effect(2);
  auto* piece = gem.Get<ZizizEZA_GemLetterBtn>();
  Object* box = piece ? piece->targetObject.Get() : nullptr;
  // A landed gem needs no hint, so the timer and the hand go before anything can return early.
  GetEngine().Time().Cancel(*this, kHelperCall);
  if (ZizizEZA_GuiderHelper* helper = helper_.Get()) helper->Kill();
  if (!box) return;
  sprites.Put(*box, "box2");
  Object* key = box->Find("key");
  Raccoon_ChangeStatus("RaccoonDoubt");
  Effect(3);
  // Without a key or a lock the letter is not counted, since the counting is done when the key
  // arrives.
  if (!key || !lockBox) return;
  // Raised so the key is drawn over the boxes and gems on its way to the lock.
  core::AddSpriteSortingOrder(*key, 100);
  Ref<ZizizEZA_GemGame> self(this);
  Ref<Object> flying = key;
  // The key leaves after 0.5 seconds and flies for 0.5, so the gauge begins to rise one second
  // after the landing.
  GetEngine()
      .Tweening()
      .Move(*key, lockBox->Position(), 0.5f)
      .Delay(0.5f)
      .Ease(Ease::Linear)
      .OnComplete([self, flying] {
        if (!self) return;
        Engine& engine = self->GetEngine();
        if (flying) engine.Tweening().Fade(*flying, 0, 1);
        int n = int(self->currentWord.size());
        // currentWordLetterId is the number of keys that have arrived, not a place in the word.
        // Gems may therefore be placed in any order and the gauge still climbs evenly.
        float target = GaugeStep(self->currentWordLetterId, n);
        log::Trace("needToValue: " + std::to_string(target));
        self->Raccoon_ChangeStatus("RaccoonWatch");
        self->Effect(1);
        if (Object* gauge = self->lock_yellow.Get())
          engine.Tweening()
              .Value(*gauge, self->gauge_, target, 0.3f,
                     [self](float v) {
                       if (self) self->SetGauge(v);
                     })
              .OnComplete([self] {
                if (self) self->Raccoon_ChangeStatus("RaccoonHappy");
              });
        if (Object* lock = self->lockBox.Get()) self->CreateParticle(lock->Position(), 1);
        // Raised after the gauge target has been worked out and before the end check: GaugeStep
        // counts from 0, while CheckEndGame needs the number of letters done.
        self->currentWordLetterId += 1;
        self->CheckEndGame();
      });
}

void ZizizEZA_GemGame::CheckEndGame() {
  if (currentWordLetterId != int(currentWord.size())) return;
  Ref<ZizizEZA_GemGame> self(this);
  // The 0.9 seconds leave room for the last 0.3 second rise of the gauge and the happy raccoon
  // before the lock is taken away.
  GetEngine().Time().Invoke(*this, "GameEndAction", 0.9, [self] {
    if (self) self->GameEndAction();
  });
}

// Swaps the closed lock and its gauge for the opened one, then gives it half a second before it
// begins to go.
void ZizizEZA_GemGame::GameEndAction() {
  if (Object* lock = lockBox.Get()) lock->SetActive(false);
  if (Object* gauge = lock_yellow.Get()) gauge->SetActive(false);
  if (Object* open = lock_anim.Get()) open->SetActive(true);
  Effect(0);
  Effect(4);
  Ref<ZizizEZA_GemGame> self(this);
  GetEngine().Time().Invoke(*this, "Action1", 0.5, [self] {
    if (self) self->Action1();
  });
}

void ZizizEZA_GemGame::Action1() {
  if (Object* shine = gemstoneAnim.Get()) {
    shine->SetActive(true);
    GetEngine().Tweening().Fade(*shine, 0, 0.5f).Delay(0.5f);
  }
  // Moves the gemstone back in the drawing order.
  if (Object* stone = gemstone.Get()) core::AddSpriteSortingOrder(*stone, -300);
  Object* open = lock_anim.Get();
  // The word normally follows the end of the lock's fade, one second from here with the delay.
  // With no lock to fade that ending would not come, so the word is shown directly.
  if (!open) {
    ShowWord();
    return;
  }
  Ref<ZizizEZA_GemGame> self(this);
  GetEngine().Tweening().Fade(*open, 0, 0.5f).Delay(0.5f).OnComplete([self] {
    if (self) self->ShowWord();
  });
}

void ZizizEZA_GemGame::ShowWord() {
  if (Object* word = wordObject.Get()) {
    // The word pictures come from a folder of their own and not from the set used for boxes and
    // gems.
    SpriteSet words(GetEngine(), spriteFolder_words);
    words.Put(*word, currentWord + "_Icon");
    GetEngine().Tweening().Fade(*word, 1, 0.3f);
  }
  Effect(5);
  StartRoutineOn(*this, GoToWordList());
}

// Ends the game in timed steps. With a word clip of 0.8 seconds, the praise starts at 1.2 and the
// gift appears at 2.8.
Routine ZizizEZA_GemGame::GoToWordList() {
  // Four yoyo loops are two swings up and back, so after 0.4 seconds the picture is at its own
  // size again. An odd number would leave it enlarged.
  if (Object* word = wordObject.Get())
    GetEngine()
        .Tweening()
        .Scale(*word, 1.3f * word->LocalScale(), 0.1f)
        .Loops(4, LoopType::Yoyo)
        .Ease(Ease::OutBounce);
  if (Object* row = gemBoxesRoot.Get()) row->SetActive(false);
  Engine& engine = GetEngine();
  std::string voice = WordVoice(currentWord);
  PlayEffect(engine, voice);
  float said = ClipLength(engine, voice);
  // The word, then the praise, within the pause before the reward.
  std::string praise = LineVoice(praiseVoice);
  // The wait is measured from the start of the word, so its full length is included and the praise
  // does not talk over it.
  co_await Seconds(said + 0.4f);
  PlayEffect(engine, praise);
  co_await Seconds(1.6f);
  if (Object* gift = giftAwardObject.Get()) gift->SetActive(true);
  done_ = true;
  // Saved only after the gift is shown, so a game left earlier is not recorded. The value is the
  // word's index from 0, written as text.
  core::GameManager::Of(engine).SaveAlphabetForSpell(std::to_string(wordId));
}

}  // namespace wg::alphabet
