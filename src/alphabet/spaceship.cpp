/*
 * Plays a round game in which a letter button is dragged onto a ship's letter, and moves the ship
 * in and out. InitData sets up the row of stars and starts GameAction1; when the ship has stopped,
 * Arrived hands out the buttons. A landed button raises OnEnd, which leads through GameAction2 and
 * the visit's Leave to CheckGameEnd, and that either starts GameAction1 again or shows the gift.
 * The rounds share gameRound, which picks both the letter and the star, and one visit whose
 * references are refilled for each ship.
 */
#include "alphabet/spaceship.h"

#include <utility>

#include "alphabet/lesson.h"
#include "alphabet/review.h"
#include "core/game_utility.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"

namespace wg::alphabet {

using core::GameUtility;

// ---- one visit of a ship

Object* SpaceshipVisit::FlyIn(const std::string& shipTemplate, Object& stop, const SpriteSet& sprites,
                              std::function<void()> arrived) {
  Scene& scene = owner_->GetScene();
  Object* made = scene.Instantiate(shipTemplate);
  if (!made) {
    log::Error("not found the ship template " + shipTemplate);
    return nullptr;
  }
  // Leave works out its end point from this x, so a visit has to fly in before it can leave. With
  // the stop at x 5 the ship starts at 65, halts at 5 and later leaves for -25.
  stopX_ = stop.Position().x;
  made->SetPosition(stop.Position() + glm::vec2{kEnterFrom, 0});
  ship = made;
  raccoon = made->Find("Raccoon");
  wordSingle = made->Find("Word_Single");
  wordDouble = made->Find("Word_Double");
  letters = made->Find("Letters");
  // The last ship's buttons are forgotten here, not destroyed: Leave gave each rising button a
  // reference of its own that destroys it.
  buttons.clear();
  if (Object* photo = made->Find("Photo"))
    sprites.Put(*photo, "st000" + std::to_string(owner_->GetEngine().RandomInt(1, 3)));
  // The flight starts after the children are looked up, so the caller can hang letters on the ship
  // as soon as this returns and they travel with it.
  owner_->GetEngine().Tweening().MoveX(*made, stopX_, kFlyInTime).OnComplete(std::move(arrived));
  return made;
}

Object* SpaceshipVisit::AddLetter(const std::string& letterTemplate, glm::vec2 at, const std::string& letter,
                                  bool lowered) {
  Object* made = owner_->GetScene().Instantiate(letterTemplate);
  if (!made) {
    log::Error("not found the ship letter template " + letterTemplate);
    return nullptr;
  }
  made->SetPosition(at);
  // This name is what a button looks for. The capital becomes "spaceship_Q" and the small letter
  // "spaceship_q", so the button "q" matches the small one and not the capital.
  made->SetName("spaceship_" + letter);
  if (Object* text = made->Child(0)) core::ChangeText(*text, letter);
  if (Object* parent = letters.Get()) made->SetParent(parent, true);
  if (lowered) core::AddSpriteSortingOrder(*made, -kLowered);
  return made;
}

Object* SpaceshipVisit::AddButton(const std::string& buttonTemplate, glm::vec2 point,
                                  const std::string& letter) {
  Object* made = owner_->GetScene().Instantiate(buttonTemplate);
  if (!made) {
    log::Error("not found the letter button template " + buttonTemplate);
    return nullptr;
  }
  made->SetPosition(point + glm::vec2{0, kButtonAbove});
  made->SetName("btn_" + letter);
  // Only the y is animated, because the button already hangs straight above its point. It waits
  // half a second and then falls 20 units in a tenth of a second.
  owner_->GetEngine().Tweening().MoveY(*made, point.y, kButtonDropTime).Delay(kButtonDropDelay);
  buttons.emplace_back(made);
  return made;
}

// The pose's number is used as the child index, so the raccoon's children must stand in the order
// of the enum: 0 cheerful, 1 worried, 2 watching. Without a raccoon, as after Remove, nothing
// happens.
void SpaceshipVisit::ShowPose(Pose pose) {
  Object* r = raccoon.Get();
  if (!r) return;
  for (size_t i = 0; i < r->ChildCount(); ++i) r->Child(i)->SetActive(int(i) == int(pose));
}

void SpaceshipVisit::Leave(float delay, float time, std::function<void()> started,
                           std::function<void()> gone) {
  Engine& engine = owner_->GetEngine();
  // The delayed call gets its own reference and end point, so it does not depend on what the
  // visit's fields hold by then. If the ship is gone when the delay ends, neither started nor gone
  // runs.
  Ref<Object> leaving = ship;
  float to = stopX_ - kLeaveBy;
  engine.Time().Invoke(*owner_, "ShipLeaves", delay,
                       [&engine, leaving, to, time, started = std::move(started), gone = std::move(gone)] {
                         if (!leaving) return;
                         if (started) started();
                         engine.Tweening().MoveX(*leaving, to, time).OnComplete(gone);
                       });
  // The button that landed is in this list too, so it rises along with the ones left over. The
  // rise is relative, 10 units from wherever each button is, and its delay counts from the call of
  // Leave, not from the ship's start.
  for (const Ref<Object>& b : buttons) {
    Object* button = b.Get();
    if (!button) continue;
    Ref<Object> floating = button;
    engine.Tweening()
        .MoveY(*button, kButtonsRise, kButtonsRiseTime)
        .Relative()
        .Delay(kButtonsRiseDelay)
        .OnComplete([floating] {
          if (floating) floating->Destroy();
        });
  }
}

void SpaceshipVisit::Remove() {
  if (Object* s = ship.Get()) s->Destroy();
  // Emptying the references makes later calls such as ShowPose do nothing until the next FlyIn
  // fills them again.
  ship = {};
  raccoon = wordSingle = wordDouble = letters = {};
}

// ---- the letter button

void ZizizEZA_SpaceshipSelectLetterBtn::Describe(Schema<ZizizEZA_SpaceshipSelectLetterBtn>& s) {
  DescribeDrag(s);
  s.Field("letter", &ZizizEZA_SpaceshipSelectLetterBtn::letter);
  s.Field("targetName", &ZizizEZA_SpaceshipSelectLetterBtn::targetName);
}

void ZizizEZA_SpaceshipSelectLetterBtn::InitData(const std::string& l, const std::string& target,
                                                 glm::vec2 home) {
  letter = l;
  targetName = target;
  // Replaces the name set in the constructor, which Accepts would otherwise compare with. In the
  // round of "q" the button "s" looks for "spaceship_s", finds no such ship letter, and so has
  // nowhere to land.
  matchName = target;
  speakSound = LetterVoice(l);
  if (Object* text = GetObject().Child(0)) core::ChangeText(*text, l);
  SetUp();
  // The button still hangs above its point at this moment, so its home is given by the caller and
  // written last, after SetUp.
  originalPos = home;
}

// The order is changed by a step, not set, so the step added here has to be taken off again in
// CameHome; otherwise the label would climb higher with each failed try.
void ZizizEZA_SpaceshipSelectLetterBtn::Pressed() {
  if (Object* text = GetObject().Child(0)) core::AddTextSortingOrder(*text, kHeldOrderStep);
}

void ZizizEZA_SpaceshipSelectLetterBtn::Gliding() {
  PlayClip(targetInSound);
}

void ZizizEZA_SpaceshipSelectLetterBtn::Landed() {
  PlayClip(effectSound);
  PlayClip(speakSound);
  // Hanging the button on the ship's letter ties it to the ship, so it goes when Remove destroys
  // the ship.
  if (Object* target = targetObject.Get()) GetObject().SetParent(target, true);
  OnEnd.Raise(GetObject());
  core::AddSpriteSortingOrder(GetObject(), -SpaceshipVisit::kLowered);
  if (Object* text = GetObject().Child(0)) core::AddTextSortingOrder(*text, -SpaceshipVisit::kLowered);
}

void ZizizEZA_SpaceshipSelectLetterBtn::CameHome() {
  if (Object* text = GetObject().Child(0)) core::AddTextSortingOrder(*text, -kHeldOrderStep);
}

// ---- the game

void ZizizEZA_Spaceship::Describe(Schema<ZizizEZA_Spaceship>& s) {
  s.Field("giftAwardObject", &ZizizEZA_Spaceship::giftAwardObject);
  s.Field("letterTemplate", &ZizizEZA_Spaceship::letterTemplate);
  s.Field("buttonTemplate", &ZizizEZA_Spaceship::buttonTemplate);
  s.Field("effects", &ZizizEZA_Spaceship::effects);
  s.Field("effectSounds", &ZizizEZA_Spaceship::effectSounds);
  s.Field("sound_oh", &ZizizEZA_Spaceship::sound_oh);
  s.Field("sound_happy", &ZizizEZA_Spaceship::sound_happy);
  s.Handler("InitData", &ZizizEZA_Spaceship::InitData);
  s.Handler("GameAction1", &ZizizEZA_Spaceship::GameAction1);
  s.Handler("GameAction2", &ZizizEZA_Spaceship::GameAction2);
  s.Handler("CheckGameEnd", &ZizizEZA_Spaceship::CheckGameEnd);
}

void ZizizEZA_Spaceship::Start() {
  ZizizEZA_GlobalVariable::groupId = 0;
}

void ZizizEZA_Spaceship::InitData() {
  // InitData is also registered as a named handler; a second call would add another row of stars
  // and start a second ship.
  if (built_) return;
  built_ = true;
  helper_ = GetScene().FindComponent<ZizizEZA_GuiderHelper>();
  gameRoundCount = int(letter_array.size());
  // The rounds walk through this shuffled list by index, so each letter is asked for once.
  letter_array = GameUtility::RandomSort(letter_array, GetEngine().Random());
  spaceshipPos = Named("SpaceshipPos");
  letterBtnPoints = Named("LetterBtnPoints");
  processPoints = Named("ProcessPoints");
  if (Object* row = processPoints.Get())
    for (int i = 0; i < gameRoundCount; ++i)
      if (Object* star = GetScene().Instantiate(starTemplate)) {
        // The stars stand one unit apart and are attached in round order, since GameAction2 finds
        // a round's star by its child index.
        star->SetPosition(row->Position() + glm::vec2{float(i), 0});
        star->SetName("Star" + std::to_string(i + 1));
        star->SetParent(row, true);
      }
  // The later steps use spaceshipPos and the first letter without checking them, so the game does
  // not begin without them. A missing row of stars is tolerated.
  if (!spaceshipPos || !letterBtnPoints || letterBtnPoints->ChildCount() == 0 || letter_array.empty()) {
    log::Error("the spaceship game has no SpaceshipPos, LetterBtnPoints or letters");
    return;
  }
  GameAction1();
}

void ZizizEZA_Spaceship::GameAction1() {
  currentLetter = letter_array[size_t(gameRound)];
  log::Trace("currentLetter: " + currentLetter);
  Ref<ZizizEZA_Spaceship> self(this);
  if (!visit.FlyIn(shipTemplate, *spaceshipPos, sprites, [self] {
        if (self) self->Arrived();
      }))
    return;
  // The points are read while the ship is still at its starting place; the letters are put there
  // and then carried in. Point 0 takes the capital and point 1 the small letter, which is the one
  // LetterBtn_OnBegin shows as the goal.
  Object* points = visit.wordDouble.Get();
  if (!points || points->ChildCount() < 2) {
    log::Error("the ship has no Word_Double with two points");
    return;
  }
  visit.AddLetter(letterTemplate, points->Child(0)->Position(), Upper(currentLetter), true);
  visit.AddLetter(letterTemplate, points->Child(1)->Position(), currentLetter, false);
}

void ZizizEZA_Spaceship::Arrived() {
  PlayOwn(GetEngine(), myAudioSource, sound_oh, 0.3f);
  Object* points = letterBtnPoints.Get();
  if (!points) return;
  std::vector<std::string> shown = GameUtility::CreateQuestionList(
      currentLetter, letter_array, int(points->ChildCount()), GetEngine().Random());
  // Both limits are needed, as the list may be shorter or longer than the row of points.
  for (size_t i = 0; i < shown.size() && i < points->ChildCount(); ++i)
    CreateLetterSelectBtn(points->Child(i)->Position(), shown[i]);
  // The handler ignores which button it gets; it is called here to start the wait with the worried
  // pose and to tell the helper that no button is held.
  if (!visit.buttons.empty()) Raccoon_worry(*visit.buttons.back());
}

Object* ZizizEZA_Spaceship::CreateLetterSelectBtn(glm::vec2 point, const std::string& letter) {
  Object* button = visit.AddButton(buttonTemplate, point, letter);
  if (!button) return nullptr;
  auto* piece = button->Get<ZizizEZA_SpaceshipSelectLetterBtn>();
  if (!piece) {
    log::Error("the letter button template has no ZizizEZA_SpaceshipSelectLetterBtn");
    return button;
  }
  piece->InitData(letter, "spaceship_" + letter, point);
  piece->OnEnd.Add([this](Object& b) { LetterBtnRelease_OnEnd(b); }, this);
  piece->OnDown.Add([this](Object& b) { LetterBtn_ClickDown(b); }, this);
  piece->OnMoveInitPos.Add([this](Object& b) { Raccoon_worry(b); }, this);
  piece->OnBegin.Add([this](Object& b) { LetterBtn_OnBegin(b); }, this);
  if (letter == currentLetter) answerBtn = button;
  return button;
}

void ZizizEZA_Spaceship::LetterBtn_OnBegin(Object&) {
  Object* answer = answerBtn.Get();
  Object* points = visit.wordDouble.Get();
  if (!helper_ || !answer || !points || points->ChildCount() < 2) return;
  // Whichever button raised the event, the hint runs from the right button to the small letter.
  // The last argument is true in the first round only.
  helper_->Arm(*answer, *points->Child(1), gameRound == 0);
}

void ZizizEZA_Spaceship::LetterBtn_ClickDown(Object&) {
  visit.ShowPose(SpaceshipVisit::Pose::Watching);
  if (helper_) helper_->ChildTouched();
}

void ZizizEZA_Spaceship::Raccoon_worry(Object&) {
  visit.ShowPose(SpaceshipVisit::Pose::Worried);
  if (helper_) helper_->PieceBack();
}

void ZizizEZA_Spaceship::LetterBtnRelease_OnEnd(Object& button) {
  CreateParticle(GetScene(), effects, 0, button.Position());
  visit.ShowPose(SpaceshipVisit::Pose::Cheerful);
  PlayOwn(GetEngine(), myAudioSource, sound_happy, 0.3f);
  GameAction2();
  if (helper_) helper_->ChildTouched();
}

void ZizizEZA_Spaceship::GameAction2() {
  if (Object* row = processPoints.Get())
    if (Object* star = row->Child(size_t(gameRound))) {
      sprites.Put(*star, "greenStar");
      CreateParticle(GetScene(), effects, 1, star->Position());
    }
  Ref<ZizizEZA_Spaceship> self(this);
  // Counted from the drop, the ship sets off after 1.0 s, the buttons rise from 1.2 to 1.7 s, and
  // the ship arrives at 2.5 s, when CheckGameEnd runs. The buttons are thus gone before the next
  // FlyIn clears their list.
  visit.Leave(
      1.0f, 1.5f,
      [self] {
        if (self && !self->effectSounds.empty())
          PlayOwn(self->GetEngine(), self->myAudioSource, self->effectSounds[0]);
      },
      [self] {
        if (self) self->CheckGameEnd();
      });
}

void ZizizEZA_Spaceship::CheckGameEnd() {
  GetEngine().Sound().Stop(myAudioSource);
  visit.Remove();
  // gameRound counts from 0, so with ten letters the game ends at 9. It is raised only when
  // another round follows, which keeps the index into letter_array in range.
  if (gameRoundCount == gameRound + 1) {
    log::Info("Game End");
    if (giftAwardObject) giftAwardObject->SetActive(true);
    return;
  }
  gameRound += 1;
  GameAction1();
}

}  // namespace wg::alphabet
