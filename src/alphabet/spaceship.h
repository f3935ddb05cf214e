#pragma once
// "ZizizEZA_Spaceship": the third review, letters "q" to "z". Ten times a spaceship with a raccoon aboard
// flies in carrying a letter in both cases; the child drags the button of the same small letter onto the
// ship's small letter, a star of the row turns green and the ship flies off.
#include <functional>
#include <string>
#include <vector>

#include "alphabet/alphabet.h"
#include "core/kit/drag_and_snap.h"

namespace wg::alphabet {

class ZizizEZA_GuiderHelper;

// One visit of a spaceship, shared by the spaceship review and the MiniGem word game: the ship flies in from
// the right with one of three looks, carries letters named "spaceship_" + letter under its "Letters", drops
// letter buttons onto their points, shows one raccoon pose at a time, and flies off to the left while the
// buttons float away. The ship template has the children "Raccoon" (three poses), "Word_Double" (two points),
// "Letters" and, optionally, "Word_Single" and "Photo".
class SpaceshipVisit {
 public:
  static constexpr float kEnterFrom = 60;    // units right of the stop a ship starts
  static constexpr float kFlyInTime = 1;     // seconds
  static constexpr float kLeaveBy = 30;      // units left of the stop a ship flies off to
  static constexpr float kButtonAbove = 20;  // units above its point a button starts
  static constexpr float kButtonDropDelay = 0.5f;
  static constexpr float kButtonDropTime = 0.1f;
  static constexpr float kButtonsRise = 10;  // units the buttons float up as the ship leaves
  static constexpr float kButtonsRiseDelay = 1.2f;
  static constexpr float kButtonsRiseTime = 0.5f;
  static constexpr int kLowered = 100;  // drawing orders a letter or button goes down by

  enum class Pose { Cheerful = 0, Worried = 1, Watching = 2 };

  explicit SpaceshipVisit(Component& owner) : owner_(&owner) {}

  // A new ship from the template, kEnterFrom right of the stop; its "Photo" shows "st000" + 1..3. It flies to
  // the stop's x in kFlyInTime; `arrived` runs when it is there. None when the template is missing.
  Object* FlyIn(const std::string& shipTemplate, Object& stop, const SpriteSet& sprites,
                std::function<void()> arrived);
  // A letter of the ship at a world point, under "Letters": named "spaceship_" + letter, its child 0 showing
  // the letter; `lowered` draws it kLowered orders lower.
  Object* AddLetter(const std::string& letterTemplate, glm::vec2 at, const std::string& letter, bool lowered);
  // A letter button kButtonAbove over its point, named "btn_" + letter, dropping onto the point; it joins
  // the visit's buttons. The caller sets its piece up.
  Object* AddButton(const std::string& buttonTemplate, glm::vec2 point, const std::string& letter);
  void ShowPose(Pose pose);
  // The ship flies off, kLeaveBy left of the stop, after `delay` in `time`: `started` runs as it sets off and
  // `gone` when it is there. Every button of the visit floats up and is removed.
  void Leave(float delay, float time, std::function<void()> started, std::function<void()> gone);
  // The ship goes, with its letters and the buttons that landed on them.
  void Remove();

  Ref<Object> ship, raccoon, wordSingle, wordDouble, letters;
  std::vector<Ref<Object>> buttons;

 private:
  Component* owner_;  // the controller that holds this visit
  float stopX_ = 0;
};

// A letter button of the spaceship review: a small letter shown by its text label; it looks up the ship's
// letter of its name when it starts, and only there can land.
class ZizizEZA_SpaceshipSelectLetterBtn : public core::DragAndSnap {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_SpaceshipSelectLetterBtn";
  static void Describe(Schema<ZizizEZA_SpaceshipSelectLetterBtn>& s);
  std::string letter, targetName;
  ZizizEZA_SpaceshipSelectLetterBtn() {
    lookup = TargetLookup::ByNameAtBegin;
    snapOntoHit = true;
    matchName = "SpaceshipSelectLetterBtn";
  }
  void InitData(const std::string& letter, const std::string& targetName, glm::vec2 home);

 protected:
  bool Accepts(Object& hit) const override { return targetObject && hit.Name() == matchName; }
  void Pressed() override;
  void Gliding() override;
  void Landed() override;
  void CameHome() override;
};

class ZizizEZA_Spaceship : public NetSceneController {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_Spaceship";
  static void Describe(Schema<ZizizEZA_Spaceship>& s);
  Ref<Object> giftAwardObject;
  std::string letterTemplate = "SpaceshipLetter";
  std::string buttonTemplate = "SpaceshipLetterBtn";
  std::string shipTemplate = "Spaceship";
  std::string starTemplate = "StarPoint";
  std::vector<std::string> effects;       // 0: at the placed button, 1: at the round's star
  std::vector<std::string> effectSounds;  // 0: the ship sets off
  std::string sound_oh, sound_happy;      // the ship has come; a right drop
  std::vector<std::string> letter_array{"q", "r", "s", "t", "u", "v", "w", "x", "y", "z"};
  int gameRoundCount = 0;
  int gameRound = 0;
  std::string currentLetter;
  Ref<Object> spaceshipPos, letterBtnPoints, processPoints, answerBtn;
  SpaceshipVisit visit{*this};

  void Start() override;
  void InitData() override;
  void GameAction1();
  Object* CreateLetterSelectBtn(glm::vec2 point, const std::string& letter);
  void LetterBtn_OnBegin(Object& button);
  void LetterBtn_ClickDown(Object& button);
  void Raccoon_worry(Object& button);
  void LetterBtnRelease_OnEnd(Object& button);
  void GameAction2();
  void CheckGameEnd();

 private:
  void Arrived();
  Ref<ZizizEZA_GuiderHelper> helper_;
  bool built_ = false;
};

}  // namespace wg::alphabet
