#pragma once
// The play-time limit. A monitor that survives scene loads counts the seconds the app runs in front; when the
// chosen minutes are used up, the gate in the navigation buttons sends the child to the break scene, which
// counts the rest time down and then returns to the scene the child was in. Parents switch the limit and pick
// its length and the rest time on the setting scene.
#include <glm/vec4.hpp>

#include <string>

#include "core/global_variable.h"
#include "engine/engine.h"

namespace wg::parents {

class TimeLimitMonitor : public Component, public core::TimeLimitCheck {
 public:
  static constexpr const char* kTypeName = "TimeLimitMonitor";
  static void Describe(Schema<TimeLimitMonitor>& s);
  enum class TimeUpStatue { IsTimeUp = 0, NoTimeUp = 1 };

  TimeUpStatue timeUpStatue = TimeUpStatue::NoTimeUp;
  TimeUpStatue prev_timeUpStatue = TimeUpStatue::NoTimeUp;
  float totalTime = 0;     // frame time gathered toward the next counted second
  float second = 0;        // 0 to 59 within the current minute
  float minute = 0;        // whole minutes since counting (re)started
  float total_second = 0;  // all seconds since counting (re)started

  void Start() override;
  void Update(float dt) override;
  void StartCountTime();
  bool CheckTimeUp() override;
  std::string GetTimeLimit_Value();
  // One counting step over a frame of `dt` seconds.
  void Timer2(float dt);
  // The one monitor of the run, or null.
  static TimeLimitMonitor* Find(Engine& engine);
};

class TimeLimitSetting : public Component {
 public:
  static constexpr const char* kTypeName = "TimeLimitSetting";
  static void Describe(Schema<TimeLimitSetting>& s);
  enum class TimeLimit_Value { min_15 = 0, min_30 = 1, min_60 = 2 };
  enum class RestTime_Value { min_5 = 0, min_10 = 1, min_15 = 2 };

  Ref<Object> btnOn, btnOff, eyeIcon, valueControlArea, limitTimeButtons, restTimeButtons;
  Ref<Object> l1, l2, l3, r1, r2, r3;
  TimeLimit_Value timeLimit_Value = TimeLimit_Value::min_15;
  RestTime_Value restTime_Value = RestTime_Value::min_5;
  glm::vec4 color_gray{1, 1, 1, 1};
  glm::vec4 color_green{0.67f, 1, 0.51f, 1};
  glm::vec4 color_grayForValue{0.89f, 0.89f, 0.89f, 1};
  // Faces of the eye icon for off and on; the tint alone is too faint to read on a light screen.
  std::string eyePictureOff, eyePictureOn;
  std::string activePicture = "Parents/OrangeBgBtn";
  std::string normalPicture = "Parents/BlueNormalBgBtn";
  Ref<TimeLimitMonitor> timeLimitMonitor;

  void Start() override;
  void BtnOn_Click();
  void BtnOff_Click();
  void Btn_SetLimitTime1() { SetLimit(TimeLimit_Value::min_15, 15); }
  void Btn_SetLimitTime2() { SetLimit(TimeLimit_Value::min_30, 30); }
  void Btn_SetLimitTime3() { SetLimit(TimeLimit_Value::min_60, 60); }
  void Btn_SetRestTime1() { SetRest(RestTime_Value::min_5, 5); }
  void Btn_SetRestTime2() { SetRest(RestTime_Value::min_10, 10); }
  void Btn_SetRestTime3() { SetRest(RestTime_Value::min_15, 15); }
  void GoToHome();
  void GoToParentsZone();

  void ShowEyeMode_BeginLoad();
  void ShowEyeMode();
  void HideEyeMode();
  void Set_OpenTimeLimitMode();
  void Set_CloseTimeLimitMode();
  void SetValueButtons_Change();
  void ChangeValueForLimitTime(Object& button);
  void ChangeValueForRestTime(Object& button);
  void ChangeBtnActive(Object& button);
  void ChangeBtnNormal(Object& button);
  void SaveTimeLimitSettingValue(int minutes);
  void SaveRestTimeSettingValue(int minutes);

 private:
  void ShowOnFace();
  void SetLimit(TimeLimit_Value value, int minutes);
  void SetRest(RestTime_Value value, int minutes);
  void ChangeValue(Object& button, const std::string& key, const std::string& fallback,
                   const char* const names[3], const char* const values[3], Object* const labels[3]);
};

class TimeLimitTakeABreak : public Component {
 public:
  static constexpr const char* kTypeName = "TimeLimitTakeABreak";
  static void Describe(Schema<TimeLimitTakeABreak>& s);

  Ref<Object> txtTime, rabbit_sleep, rabbit_awake;
  int TotalTime = 300;
  int minute = 0, second = 0;
  std::string timeAllstr, m1, s1;

  void Start() override;
  void ForParentsClick();
  Routine rabbit_sleep_anim();
  Routine rabbit_awake_anim();
  Routine startTime();
  void TimeEndAction();

 private:
  void Show(const std::string& text);
  bool sleeping_ = false;
  bool awake_ = false;
};

// "05", "10": two digits with a leading zero up to 9.
std::string TwoDigits(int value);

}  // namespace wg::parents
