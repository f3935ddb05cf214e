/*
 * Runs a game in which a car drives in with a wheel missing and the child drags the wheel with the
 * right letter into the gap. A round goes from CreateRoundOne through CarStop, the wheel's Landed
 * and CarMoveOutScreen to CheckGameEnd, which starts the next round or saves the result. Tween
 * ends, one timer and the wheels' events drive these steps, and currentRoundId ties them together.
 * The code relies on the child order of the car template: two wheels, the letter, then the
 * question mark.
 */
#include "alphabet/car.h"

#include <algorithm>

#include "alphabet/lesson.h"
#include "core/game_manager.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"

namespace wg::alphabet {

// ---- the spinner

void ZizizEZA_WheelControl::Describe(Schema<ZizizEZA_WheelControl>& s) {
  s.Field("speed", &ZizizEZA_WheelControl::speed);
  s.Field("maxSpeed", &ZizizEZA_WheelControl::maxSpeed);
  s.Field("minSpeed", &ZizizEZA_WheelControl::minSpeed);
  s.Field("speedStep", &ZizizEZA_WheelControl::speedStep);
  s.Field("tagId", &ZizizEZA_WheelControl::tagId);
  s.Field("addSpeed", &ZizizEZA_WheelControl::addSpeed);
}

// ---- the lettered wheel

void ZizizEZA_CarWheelBtn::Describe(Schema<ZizizEZA_CarWheelBtn>& s) {
  DescribeDrag(s);
  s.Field("letter", &ZizizEZA_CarWheelBtn::letter);
  s.Field("answerLetter", &ZizizEZA_CarWheelBtn::answerLetter);
}

void ZizizEZA_CarWheelBtn::InitData(const std::string& l, const std::string& targetName,
                                    const std::string& answer, const SpriteSet& sprites) {
  letter = l;
  answerLetter = answer;
  matchName = targetName;
  speakSound = LetterVoice(l);
  // Capitals use the sprite named after the letter itself; other letters use the name with "1"
  // added.
  if (Object* text = GetObject().Child(0)) sprites.Put(*text, IsUpper(l) ? l : l + "1");
  // Comes last, after the match name and the sound have been filled in.
  SetUp();
}

// Lifts the letter by the same step that CameHome takes off again. The two must stay equal, or the
// letter's order would drift with each drag that returns home.
void ZizizEZA_CarWheelBtn::Pressed() {
  if (Object* text = GetObject().Child(0)) core::AddSpriteSortingOrder(*text, kHeldOrderStep);
}

void ZizizEZA_CarWheelBtn::CameHome() {
  if (Object* text = GetObject().Child(0)) core::AddSpriteSortingOrder(*text, -kHeldOrderStep);
}

// Hands the dropped wheel over to the car: it becomes a child of the car and so drives off with
// it. The car's own wheel, hidden by CarStop, shows again and the question mark goes away.
void ZizizEZA_CarWheelBtn::Landed() {
  PlayClip(targetInSound, 0.5f);
  PlayClip(effectSound);
  PlayClip(speakSound);
  Object* mark = targetObject.Get();
  if (Object* car = mark ? mark->Parent() : nullptr) {
    GetObject().SetParent(car, true);
    if (Object* own = car->Child(1)) own->SetActive(true);
    mark->SetActive(false);
  }
  core::AddSpriteSortingOrder(GetObject(), -300);
  // Raised last, because the game's answer to it sends the car away and the wheel must belong to
  // the car by then.
  OnEnd.Raise(GetObject());
}

// ---- the game

void ZizizEZA_CarGame::Describe(Schema<ZizizEZA_CarGame>& s) {
  s.Field("btnTemplate", &ZizizEZA_CarGame::btnTemplate);
  s.Field("particleTemplate", &ZizizEZA_CarGame::particleTemplate);
  s.Field("giftAwardObject", &ZizizEZA_CarGame::giftAwardObject);
  s.Field("carSounds", &ZizizEZA_CarGame::carSounds);
  s.Handler("InitData", &ZizizEZA_CarGame::InitData);
  s.Handler("CarMoveOutScreen", &ZizizEZA_CarGame::CarMoveOutScreen);
}

void ZizizEZA_CarGame::InitData() {
  if (built_) return;
  built_ = true;
  Scene& scene = GetScene();
  auto at = [&](const char* name, glm::vec2& out) {
    if (Object* o = scene.Find(name))
      out = o->Position();
    else
      log::Warn(std::string("not found ") + name);
  };
  at("pos1", btnPos1);
  at("pos2", btnPos2);
  at("carPos1", carPos1);
  at("carPos2", carPos2);
  at("carPos3", carPos3);
  // Collects only the cars this scene has a template for, so gaps in the numbering do no harm.
  for (int i = 1; i <= 8; ++i)
    if (scene.HasTemplate("Car" + std::to_string(i))) car_array.push_back("Car" + std::to_string(i));
  std::shuffle(car_array.begin(), car_array.end(), GetEngine().Random());
  int group = ZizizEZA_GlobalVariable::groupId;
  for (int i : GroupLetters(group)) letter4_array.push_back(Letters()[size_t(i)]);
  // The index of the last round, not the number of rounds: 4 letters give 3, and the rounds run
  // from 0 to 3.
  roundCount = int(letter4_array.size()) - 1;
  std::shuffle(letter4_array.begin(), letter4_array.end(), GetEngine().Random());
  // Taken after the shuffle, so the rounds go through the group's letters in random order, one per
  // round.
  answerLetter_array = letter4_array;
  for (const std::string& l : letter4_array) log::Trace(l);
  helper_ = scene.FindComponent<ZizizEZA_GuiderHelper>();
  // Two letters are the least that work, since CarStop needs a wrong one beside the answer.
  if (car_array.empty() || letter4_array.size() < 2) {
    log::Error("the car game has no cars or letters");
    return;
  }
  CreateRoundOne();
}

// Starts whichever round currentRoundId names, not just the first. The car of the previous round
// has already driven out when this is called again, so it can be destroyed here.
void ZizizEZA_CarGame::CreateRoundOne() {
  int r = currentRoundId;
  answerLetter = answerLetter_array[size_t(r)];
  log::Trace("answerLetter:" + answerLetter);
  if (r > 0 && carObject) carObject->Destroy();
  // With fewer cars than rounds the cars repeat: with 3 cars, round 3 takes car 0 again.
  Object* car = GetScene().Instantiate(car_array[size_t(r) % car_array.size()]);
  if (!car) return;
  car->SetPosition(carPos1);
  car->SetName("car" + std::to_string(r));
  carObject = car;
  Ref<ZizizEZA_CarGame> self(this);
  GetEngine().Tweening().MoveX(*car, carPos2.x, 2.5f).Ease(Ease::Linear).OnComplete([self] {
    if (self) self->CarStop();
  });
  CarMove();
  // The upper bound is 1 with two or more clips and 0 with a single one, so clips after the second
  // are not played.
  if (!carSounds.empty())
    PlayEffect(GetEngine(),
               carSounds[size_t(GetEngine().RandomInt(0, std::min<int>(2, int(carSounds.size())) - 1))]);
  // The letter starts fully transparent and the question mark inactive; CarStop brings both in.
  if (car->ChildCount() >= 4) {
    core::ChangeSpriteAlphaColor(*car->Child(2), 0);
    car->Child(3)->SetActive(false);
  }
}

// Used for both arrival and departure. A child without a spinner is passed over.
void ZizizEZA_CarGame::CarMove() {
  Object* car = carObject.Get();
  if (!car) return;
  for (size_t i = 0; i < 2 && i < car->ChildCount(); ++i)
    if (auto* spinner = car->Child(i)->Get<ZizizEZA_WheelControl>()) spinner->WheelLeftRotate();
}

// Opens the question once the car has arrived: the wheels stop, the second one gives way to the
// question mark, and the capital of the answer fades in.
void ZizizEZA_CarGame::CarStop() {
  Object* car = carObject.Get();
  if (!car || car->ChildCount() < 4) return;
  for (size_t i = 0; i < 2; ++i)
    if (auto* spinner = car->Child(i)->Get<ZizizEZA_WheelControl>()) spinner->WheelStopRotate();
  car->Child(1)->SetActive(false);
  Object* mark = car->Child(3);
  mark->SetActive(true);
  sprites.Put(*car->Child(2), Upper(answerLetter));
  GetEngine().Tweening().Fade(*car->Child(2), 1, 0.5f);
  std::vector<std::string> others = letter4_array;
  std::shuffle(others.begin(), others.end(), GetEngine().Random());
  // With answer b and the shuffled letters b, d, a, the first is the answer itself, so the wrong
  // wheel gets d.
  std::string other = others[0] == answerLetter ? others[1] : others[0];
  log::Trace("otherLetter: " + other);
  std::vector<std::string> pair{answerLetter, other};
  // A coin toss decides which side the right wheel is on.
  if (GetEngine().RandomInt(0, 1) == 1) std::swap(pair[0], pair[1]);
  for (size_t i = 0; i < 2; ++i) {
    Object* wheel = GetScene().Instantiate(btnTemplate);
    if (!wheel) return;
    wheel->SetPosition(i == 0 ? btnPos1 : btnPos2);
    auto* btn = wheel->Get<ZizizEZA_CarWheelBtn>();
    if (!btn) {
      log::Error("the wheel template has no ZizizEZA_CarWheelBtn");
      return;
    }
    btn->InitData(pair[i], "QuestionMask", answerLetter, sprites);
    btn->OnBegin.Add([this](Object& w) { WheelBtn_OnBegin(w); }, this);
    btn->OnDown.Add([this](Object& w) { WheelBtn_OnClickDown(w); }, this);
    btn->OnEnd.Add([this](Object& w) { WheelBtnRelease_OnEnd(w); }, this);
    btn->OnMoveInitPos.Add([this](Object& w) { WheelBtn_OnMoveInitPos(w); }, this);
    btn->targetObject = mark;
    wheel->SetName("WheelBtn_" + pair[i]);
    // Kept apart because the helper is armed with the right wheel, while CarMoveOutScreen destroys
    // the wrong one.
    if (pair[i] == answerLetter)
      answerWheelBtn = wheel;
    else
      needDestoryWheelBtn = wheel;
  }
}

void ZizizEZA_CarGame::WheelBtn_OnBegin(Object&) {
  Object* answer = answerWheelBtn.Get();
  Object* car = carObject.Get();
  if (!helper_ || !answer || !car || car->ChildCount() < 4) return;
  // The last argument is true in the first round only.
  helper_->Arm(*answer, *car->Child(3), currentRoundId == 0);
}

void ZizizEZA_CarGame::WheelBtn_OnClickDown(Object&) {
  if (helper_) helper_->ChildTouched();
}

void ZizizEZA_CarGame::WheelBtn_OnMoveInitPos(Object&) {
  if (helper_) helper_->PieceBack();
}

void ZizizEZA_CarGame::WheelBtnRelease_OnEnd(Object& wheel) {
  if (!particleTemplate.empty())
    if (Object* burst = GetScene().Instantiate(particleTemplate)) burst->SetPosition(wheel.Position());
  Ref<ZizizEZA_CarGame> self(this);
  // Leaves a second between the landing and the departure, in which the wheel's sounds and the
  // burst can be noticed.
  GetEngine().Time().Invoke(*this, "CarMoveOutScreen", 1, [self] {
    if (self) self->CarMoveOutScreen();
  });
  if (helper_) helper_->ChildTouched();
}

// Removes the wrong wheel, which does not belong to the car and would otherwise stay behind on the
// screen.
void ZizizEZA_CarGame::CarMoveOutScreen() {
  if (Object* wrong = needDestoryWheelBtn.Get()) wrong->Destroy();
  CarMove();
  Object* car = carObject.Get();
  if (!car) return;
  Ref<ZizizEZA_CarGame> self(this);
  GetEngine().Tweening().MoveX(*car, carPos3.x, 2.5f).Ease(Ease::Linear).OnComplete([self] {
    if (self) self->CheckGameEnd();
  });
  // In the last round the gift already appears while the car is still driving out. CheckGameEnd
  // switches it on again when the drive is over.
  if (currentRoundId == roundCount && giftAwardObject) giftAwardObject->SetActive(true);
}

void ZizizEZA_CarGame::CheckGameEnd() {
  currentRoundId += 1;
  // With roundCount 3, finishing round 3 raises the id to 4 and ends the game. Progress is saved
  // only here, under the group's id, so leaving midway saves nothing from this class.
  if (currentRoundId > roundCount) {
    if (giftAwardObject) giftAwardObject->SetActive(true);
    core::GameManager::Of(GetEngine())
        .SaveWriteABC_AfterGame(std::to_string(ZizizEZA_GlobalVariable::groupId));
    log::Info("Game End");
    return;
  }
  log::Trace("CreateRoundOne");
  CreateRoundOne();
}

}  // namespace wg::alphabet
