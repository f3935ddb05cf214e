#pragma once
// "ZizizEZA_Car": after tracing an even group, a car drives in with a wheel missing and its plate showing a
// capital letter; the child drags the wheel with the same small letter onto the question mark, the car drives
// off and the next one comes, one car per letter of the group.
#include <string>
#include <vector>

#include "alphabet/alphabet.h"
#include "core/kit/drag_and_snap.h"
#include "core/kit/guide_hand.h"

namespace wg::alphabet {

class ZizizEZA_GuiderHelper;

class ZizizEZA_WheelControl : public core::Wheel_Control {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_WheelControl";
  static void Describe(Schema<ZizizEZA_WheelControl>& s);
};

// A lettered wheel: it joins the car only over the question mark and only when its letter is the round's.
class ZizizEZA_CarWheelBtn : public core::DragAndSnap {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_CarWheelBtn";
  static void Describe(Schema<ZizizEZA_CarWheelBtn>& s);
  std::string letter, answerLetter;
  ZizizEZA_CarWheelBtn() {
    beginDelay = 0.5f;
    delayHomeTime = 0.1f;
    matchName = "QuestionMask";
  }
  void InitData(const std::string& letter, const std::string& targetName, const std::string& answerLetter,
                const SpriteSet& sprites);

 protected:
  bool Accepts(Object& hit) const override { return hit.Name() == matchName && letter == answerLetter; }
  void Pressed() override;
  void CameHome() override;
  void Landed() override;
};

class ZizizEZA_CarGame : public NetSceneController {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_CarGame";
  static void Describe(Schema<ZizizEZA_CarGame>& s);
  std::string btnTemplate = "BtnWheel_Game1";
  std::string particleTemplate;
  Ref<Object> giftAwardObject;
  std::vector<std::string> carSounds;
  glm::vec2 btnPos1{0, 0}, btnPos2{0, 0}, carPos1{0, 0}, carPos2{0, 0}, carPos3{0, 0};
  std::string answerLetter;
  std::vector<std::string> letter4_array, answerLetter_array, car_array;
  int roundCount = 3;
  int currentRoundId = 0;
  Ref<Object> carObject, needDestoryWheelBtn, answerWheelBtn;

  void InitData() override;
  void CreateRoundOne();
  void CarMove();
  void CarStop();
  void CarMoveOutScreen();
  void CheckGameEnd();
  void WheelBtn_OnBegin(Object& wheel);
  void WheelBtn_OnClickDown(Object& wheel);
  void WheelBtnRelease_OnEnd(Object& wheel);
  void WheelBtn_OnMoveInitPos(Object& wheel);

 private:
  Ref<ZizizEZA_GuiderHelper> helper_;
  bool built_ = false;
};

}  // namespace wg::alphabet
