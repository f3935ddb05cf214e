/*
 * Runs a word game round by round, driven by tween callbacks and button events rather than an
 * update method. InitData loads the group and GameAction1 builds a ship with its letters; once
 * that has flown in, ShipArrived makes the buttons. A button that lands raises OnEnd, which closes
 * the round and sends the ship off, and the end of that flight calls CheckGameEnd for the next
 * round or the gift. Buttons and game share roundOver_ and answerObject_, which decide whether a
 * drop counts and must be reset before a round's letters are made.
 */
#include "alphabet/minigem.h"

#include <algorithm>

#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace wg::alphabet {

// ---- the ship's round

namespace ship {

std::vector<glm::vec2> LetterPlaces(int n, glm::vec2 single, glm::vec2 double0, glm::vec2 double1) {
  std::vector<glm::vec2> places;
  if (n <= 0) return places;
  float a = double1.x - double0.x;
  if (n % 2 == 1) {
    int m = (n - 1) / 2;
    for (int j = 0; j < n; ++j) places.push_back({single.x + float(j - m) * a, single.y});
  } else {
    int m = (n - 2) / 2;
    for (int j = 0; j < n; ++j)
      places.push_back({double0.x + float(j - m) * a, j <= m ? double0.y : double1.y});
  }
  return places;
}

// Uses the same m as LetterPlaces: five letters give 1, 0, 2, 3, 4. The order has an effect beyond
// the making, since CreateLetterSpaceshipOne takes the first matching letter it makes as the
// answer.
std::vector<int> LetterOrder(int n) {
  std::vector<int> order;
  if (n <= 0) return order;
  int m = n % 2 == 1 ? (n - 1) / 2 : (n - 2) / 2;
  for (int j = m - 1; j >= 0; --j) order.push_back(j);
  order.push_back(m);
  for (int j = m + 1; j < n; ++j) order.push_back(j);
  return order;
}

Look LookFor(int n) {
  if (n >= 8) return {"longSpaceship", 0.77f};
  if (n == 7) return {"longSpaceship", 0.9f};
  if (n == 6) return {"longSpaceship", 1};
  return {"shortSpaceship", 1};
}

Object* Make(Scene& scene, const std::string& templateName, glm::vec2 stop) {
  Object* made = scene.Instantiate(templateName);
  if (!made) {
    log::Error("no ship template " + templateName);
    return nullptr;
  }
  made->SetPosition(stop + glm::vec2{kFromRight, 0});
  return made;
}

void FlyTo(Engine& engine, Object& ship, float x, float seconds, float delay, std::function<void()> done) {
  auto tween = engine.Tweening().MoveX(ship, x, seconds).Delay(delay);
  if (done) tween.OnComplete(std::move(done));
}

void DropIn(Engine& engine, Object& button, glm::vec2 point) {
  engine.Tweening().MoveY(button, point.y, kButtonDropSeconds).Delay(kButtonDropDelay);
}

// Null or destroyed entries are skipped. The callback holds a Ref because the button may be gone
// before its rise ends.
void FloatAway(Engine& engine, const std::vector<Ref<Object>>& buttons) {
  for (const Ref<Object>& b : buttons) {
    Object* button = b.Get();
    if (!button) continue;
    Ref<Object> gone = button;
    engine.Tweening()
        .MoveY(*button, button->Position().y + kAwayRise, kAwaySeconds)
        .Delay(kAwayDelay)
        .OnComplete([gone] {
          if (gone) gone->Destroy();
        });
  }
}

// The pose number is a child index; a number with no such child hides them all.
void ShowPose(Object* raccoon, int pose) {
  if (!raccoon) return;
  for (size_t i = 0; i < raccoon->ChildCount(); ++i) raccoon->Child(i)->SetActive(int(i) == pose);
}

}  // namespace ship

// ---- the letter button

void ZizizEZA_MiniGemLetterBtn::Describe(Schema<ZizizEZA_MiniGemLetterBtn>& s) {
  DescribeDrag(s);
  s.Field("typeName", &ZizizEZA_MiniGemLetterBtn::typeName);
  s.Field("letter", &ZizizEZA_MiniGemLetterBtn::letter);
  s.Field("targetName", &ZizizEZA_MiniGemLetterBtn::targetName);
}

void ZizizEZA_MiniGemLetterBtn::InitData(const std::string& strLetter, const std::string& targetObjectName,
                                         glm::vec2 home) {
  gameControl = GetScene().FindComponent<ZizizEZA_MiniGem>();
  letter = strLetter;
  targetName = targetObjectName;
  matchName = targetObjectName;
  speakSound = LetterVoice(strLetter);
  SetUp();
  // Set after SetUp so that this value stands. The button is still kButtonsAbove over its point
  // here, while home is the point itself.
  originalPos = home;
  txtObject = GetObject().Child(0);
  if (Object* text = txtObject.Get()) core::ChangeText(*text, strLetter);
}

bool ZizizEZA_MiniGemLetterBtn::Accepts(Object& hit) const {
  // The word's first letter only: a letter that stands again later in the word takes nothing.
  ZizizEZA_MiniGem* game = gameControl.Get();
  return hit.Name() == matchName && game && game->IsAnswer(hit) && !game->RoundOver();
}

void ZizizEZA_MiniGemLetterBtn::Pressed() {
  // CameHome and Landed each take this step back, so the text's order is the same again after a
  // press.
  if (Object* text = txtObject.Get()) core::AddTextSortingOrder(*text, kHeldOrderStep);
  if (Object* target = targetObject.Get()) typeName = target->Name();
}

void ZizizEZA_MiniGemLetterBtn::CameHome() {
  if (Object* text = txtObject.Get()) core::AddTextSortingOrder(*text, -kHeldOrderStep);
}

// The button becomes a child of the letter it landed on, so it belongs to the ship from then on.
// OnEnd then leads to LetterBtnRelease_OnEnd, which closes the round.
void ZizizEZA_MiniGemLetterBtn::Landed() {
  PlayClip(targetInSound);
  PlayClip(effectSound);
  PlayClip(speakSound);
  if (Object* target = targetObject.Get()) GetObject().SetParent(target, true);
  OnEnd.Raise(GetObject());
  core::AddSpriteSortingOrder(GetObject(), -kHeldOrderStep);
  if (Object* text = txtObject.Get()) core::AddTextSortingOrder(*text, -kHeldOrderStep);
}

// ---- the game

void ZizizEZA_MiniGem::Describe(Schema<ZizizEZA_MiniGem>& s) {
  s.Field("letterTemplate", &ZizizEZA_MiniGem::letterTemplate);
  s.Field("effectTemplate", &ZizizEZA_MiniGem::effectTemplate);
  s.Field("btnTemplate", &ZizizEZA_MiniGem::btnTemplate);
  s.Field("spaceshipTemplate", &ZizizEZA_MiniGem::spaceshipTemplate);
  s.Field("giftAwardObject", &ZizizEZA_MiniGem::giftAwardObject);
  s.Field("spriteFolder", &ZizizEZA_MiniGem::spriteFolder);
  s.Field("promptVoice", &ZizizEZA_MiniGem::promptVoice);
  s.Field("goodVoice", &ZizizEZA_MiniGem::goodVoice);
  s.Field("praiseVoice", &ZizizEZA_MiniGem::praiseVoice);
  s.Handler("InitData", &ZizizEZA_MiniGem::InitData);
  s.Handler("GameAction1", &ZizizEZA_MiniGem::GameAction1);
  s.Handler("CheckGameEnd", &ZizizEZA_MiniGem::CheckGameEnd);
}

void ZizizEZA_MiniGem::Start() {
  // Comes before InitData, which goes straight on to GameAction1, where the photo and ship
  // pictures are put on from this set.
  sprites_ = SpriteSet(GetEngine(), spriteFolder);
  ZizizEZA_GlobalVariable::groupId = 0;
  InitData();
}

void ZizizEZA_MiniGem::InitData() {
  int g = ZizizEZA_GlobalVariable::groupId;
  game_word_array.clear();
  game_letter_array.clear();
  for (int i : GroupLetters(g)) {
    game_word_array.push_back(Words()[size_t(i)]);
    game_letter_array.push_back(Letters()[size_t(i)]);
    log::Trace(Words()[size_t(i)] + " " + Letters()[size_t(i)]);
  }
  // Counts both halves: 8 means four rounds in small letters and four in capitals.
  gameRoundCount = g == 6 ? 4 : 8;
  std::shuffle(game_word_array.begin(), game_word_array.end(), GetEngine().Random());
  std::shuffle(game_letter_array.begin(), game_letter_array.end(), GetEngine().Random());
  spaceshipPos = GetScene().Find("SpaceshipPos");
  letterBtnPoints = GetScene().Find("LetterBtnPoints");
  // GameAction1 relies on this check: it uses spaceshipPos untested and takes the word index
  // modulo the list size, which must not be zero.
  if (!spaceshipPos || !letterBtnPoints || game_word_array.empty()) {
    log::Error("the mini gem game has no SpaceshipPos, LetterBtnPoints or words");
    return;
  }
  GameAction1();
}

// Words and letters change case together because buttons find their letter by exact name, and
// spaceship_a is not spaceship_A.
void ZizizEZA_MiniGem::InitData_ToUpper() {
  for (std::string& w : game_word_array) w = Upper(w);
  for (std::string& l : game_letter_array) l = Upper(l);
  std::shuffle(game_word_array.begin(), game_word_array.end(), GetEngine().Random());
  std::shuffle(game_letter_array.begin(), game_letter_array.end(), GetEngine().Random());
}

void ZizizEZA_MiniGem::GameAction1() {
  checkDoubleLetter = 0;
  roundOver_ = false;
  answerObject_ = Ref<Object>();
  letterSelectBtns.clear();
  // The index wraps: with three words, currentWordId 3 takes word 0 again.
  currentWord = game_word_array[size_t(currentWordId) % game_word_array.size()];
  currentLetter = currentWord.substr(0, 1);
  Object* stop = spaceshipPos.Get();
  Object* made = ship::Make(GetScene(), spaceshipTemplate, stop->Position());
  if (!made) return;
  // Set before the letters are made, since CreateLetterSpaceshipOne reaches the Letters object
  // through it.
  spaceship = made;
  raccoon = made->Find("Raccoon");
  word_Single = made->Find("Word_Single");
  word_Double = made->Find("Word_Double");
  int r = GetEngine().RandomInt(1, 3);
  if (Object* photo = made->Find("Photo")) sprites_.Put(*photo, "st000" + std::to_string(r));
  Object* letters = made->Find("Letters");
  if (!word_Single || !word_Double || word_Double->ChildCount() < 2 || !letters) {
    log::Error("the ship misses its word points or letters");
    return;
  }
  // Read while the ship still waits kFromRight off its stop; the letters are placed there and
  // travel in as its children.
  glm::vec2 d0 = word_Double->Child(0)->Position(), d1 = word_Double->Child(1)->Position();
  log::Trace("letter spacing " + std::to_string(d1.x - d0.x));
  int n = int(currentWord.size());
  std::vector<glm::vec2> places = ship::LetterPlaces(n, word_Single->Position(), d0, d1);
  log::Trace("needCount: " + std::to_string(n % 2 == 1 ? (n - 1) / 2 : (n - 2) / 2));
  for (int j : ship::LetterOrder(n))
    CreateLetterSpaceshipOne(places[size_t(j)], currentWord.substr(size_t(j), 1));
  ship::Look look = ship::LookFor(n);
  sprites_.Put(*made, look.picture);
  letters->SetLocalScale({look.lettersScale, look.lettersScale});
  Ref<ZizizEZA_MiniGem> self(this);
  ship::FlyTo(GetEngine(), *made, stop->Position().x, ship::kFlyInSeconds, 0, [self] {
    if (self) self->ShipArrived();
  });
}

Object* ZizizEZA_MiniGem::CreateLetterSpaceshipOne(glm::vec2 position, const std::string& letter) {
  Object* made = GetScene().Instantiate(letterTemplate);
  if (!made) return nullptr;
  made->SetPosition(position);
  made->SetName("spaceship_" + letter);
  if (Object* text = made->Child(0)) core::ChangeText(*text, letter);
  if (Object* letters = spaceship ? spaceship->Find("Letters") : nullptr) made->SetParent(letters, true);
  // In "pop" both p's raise checkDoubleLetter, but the first one made becomes the answer and keeps
  // its sorting order. The other p is lowered by 100 like the o.
  if (letter == currentLetter) {
    checkDoubleLetter += 1;
    if (!answerObject_) {
      answerObject_ = made;
      return made;
    }
  }
  core::AddSpriteSortingOrder(*made, -100);
  return made;
}

void ZizizEZA_MiniGem::ShipArrived() {
  std::shuffle(game_letter_array.begin(), game_letter_array.end(), GetEngine().Random());
  Object* points = letterBtnPoints.Get();
  // Two letters take points 1 and 3, so four points are needed or no button is made. Other counts
  // fill the points in order until points or letters run out.
  if (game_letter_array.size() == 2) {
    if (points->ChildCount() >= 4) {
      letterSelectBtns.push_back(CreateLetterSelectBtn(points->Child(1)->Position(), game_letter_array[0]));
      letterSelectBtns.push_back(CreateLetterSelectBtn(points->Child(3)->Position(), game_letter_array[1]));
    }
  } else {
    for (size_t i = 0; i < points->ChildCount() && i < game_letter_array.size(); ++i)
      letterSelectBtns.push_back(CreateLetterSelectBtn(points->Child(i)->Position(), game_letter_array[i]));
  }
  Raccoon_worry(nullptr);
  // The word is said as the ship stops; on the first ship the child is first told what to do.
  Engine& engine = GetEngine();
  std::string word = WordVoice(currentWord);
  // CheckGameEnd raises gameRound only after calling GameAction1, but the flight takes a second,
  // so the new number is in place here. In round 1 the word waits for the prompt's length plus 0.3
  // seconds.
  if (gameRound == 1) {
    std::string prompt = LineVoice(promptVoice);
    PlayEffect(engine, prompt);
    Ref<ZizizEZA_MiniGem> self(this);
    engine.Time().Invoke(*this, "SayWord", ClipLength(engine, prompt) + 0.3, [self, word] {
      if (self) PlayEffect(self->GetEngine(), word);
    });
  } else {
    PlayEffect(engine, word);
  }
}

Object* ZizizEZA_MiniGem::CreateLetterSelectBtn(glm::vec2 position, const std::string& letter) {
  Object* button = GetScene().Instantiate(btnTemplate);
  if (!button) return nullptr;
  button->SetPosition(position + glm::vec2{0, ship::kButtonsAbove});
  auto* piece = button->Get<ZizizEZA_MiniGemLetterBtn>();
  if (!piece) {
    log::Error("the button template has no ZizizEZA_MiniGemLetterBtn");
    return button;
  }
  // The target name must be built just as CreateLetterSpaceshipOne names its objects, because
  // Accepts compares the two strings.
  piece->InitData(letter, "spaceship_" + letter, position);
  piece->OnEnd.Add([this](Object& b) { LetterBtnRelease_OnEnd(b); }, this);
  piece->OnDown.Add([this](Object& b) { LetterBtn_ClickDown(b); }, this);
  piece->OnMoveInitPos.Add([this](Object& b) { Raccoon_worry(&b); }, this);
  button->SetName("btn_" + letter);
  ship::DropIn(GetEngine(), *button, position);
  return button;
}

void ZizizEZA_MiniGem::LetterBtn_ClickDown(Object&) {
  ship::ShowPose(raccoon.Get(), 2);
}

void ZizizEZA_MiniGem::Raccoon_worry(Object*) {
  if (roundOver_) return;
  ship::ShowPose(raccoon.Get(), 1);
}

void ZizizEZA_MiniGem::CreateParticle(glm::vec2 position) {
  if (effectTemplate.empty()) return;
  if (Object* effect = GetScene().Instantiate(effectTemplate)) effect->SetPosition(position);
}

void ZizizEZA_MiniGem::LetterBtnRelease_OnEnd(Object& button) {
  // One right drop ends the round: the other buttons can no longer be touched.
  if (roundOver_) return;
  // From here until GameAction1 clears the flag, Accepts refuses drops and Raccoon_worry leaves
  // the pose alone.
  roundOver_ = true;
  for (const Ref<Object>& b : letterSelectBtns)
    if (Object* other = b.Get())
      if (auto* piece = other->Get<ZizizEZA_MiniGemLetterBtn>()) piece->SetCanTouchMove(false);
  CreateParticle(button.Position());
  ship::ShowPose(raccoon.Get(), 0);
  std::string good = LineVoice(goodVoice);
  Ref<ZizizEZA_MiniGem> self(this);
  // Landed has already started the letter's voice, so the praise waits for that clip's length plus
  // 0.1 seconds.
  GetEngine().Time().Invoke(*this, "Praise", ClipLength(GetEngine(), LetterVoice(currentLetter)) + 0.1,
                            [self, good] {
                              if (self) PlayEffect(self->GetEngine(), good);
                            });
  GameAction2();
}

// The ship waits one second and flies for two, so the next round comes after about three. The
// buttons are gone after 1.2 + 0.5 = 1.7 seconds, before new ones are made. Without a ship or
// stop, CheckGameEnd is not called from here.
void ZizizEZA_MiniGem::GameAction2() {
  Object* ship = spaceship.Get();
  Object* stop = spaceshipPos.Get();
  if (ship && stop) {
    Ref<ZizizEZA_MiniGem> self(this);
    ship::FlyTo(GetEngine(), *ship, stop->Position().x - 30, 2, 1, [self] {
      if (self) self->CheckGameEnd();
    });
  }
  ship::FloatAway(GetEngine(), letterSelectBtns);
}

void ZizizEZA_MiniGem::CheckGameEnd() {
  if (Object* ship = spaceship.Get()) ship->Destroy();
  spaceship = Ref<Object>();
  // gameRound is still the round just played. With eight rounds, the end of round 4 switches to
  // capitals and restarts at word 0, the end of round 8 shows the gift and makes no ship, and the
  // others step to the next word.
  if (gameRound == gameRoundCount / 2) {
    log::Trace("need Upper case");
    currentWordId = 0;
    InitData_ToUpper();
    GameAction1();
  } else if (gameRound == gameRoundCount) {
    if (Object* gift = giftAwardObject.Get()) gift->SetActive(true);
    PlayEffect(GetEngine(), LineVoice(praiseVoice));
  } else {
    currentWordId += 1;
    GameAction1();
  }
  gameRound += 1;
}

}  // namespace wg::alphabet
