/*
 * Counts play time, lets a parent choose the limit and the rest time, and runs the countdown of
 * the break. The lengths travel between the three components as decimal strings in the
 * preferences; the on/off state lives in GlobalVariable::timeLimitMode with a stored copy. The
 * monitor reads the limit again at each full minute, while the break reads its rest time once at
 * its start. Once time is up the monitor stops counting until StartCountTime is called, so the
 * break calls it before it leaves for the next scene.
 */
#include "parents/time_limit.h"

#include <string>

#include "core/game_utility.h"
#include "core/kit/routes.h"
#include "core/scene_components.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/storage/preferences.h"

namespace wg::parents {

using core::GameUtility;
using core::GlobalVariable;

namespace {

// Like the two helpers below, it accepts null, so scene references that are not set are skipped
// instead of crashing.
void SetText(Object* object, const std::string& text) {
  if (!object) return;
  if (auto* label = object->Get<Label>()) label->SetText(text);
}

void SetPicture(Object* object, const std::string& picture) {
  if (!object) return;
  if (auto* sprite = object->Get<Sprite>()) sprite->SetPicture(picture);
}

void SetActive(Object* object, bool active) {
  if (object) object->SetActive(active);
}

// std::stoi throws on empty, non-numeric or out-of-range text, and the fallback is returned then.
// Trailing characters are ignored: "15x" gives 15.
int ToInt(const std::string& text, int fallback) {
  try {
    return std::stoi(text);
  } catch (const std::exception&) {
    return fallback;
  }
}

// A key that was never stored reads as 0, so the limit is off until a parent turns it on.
bool StoredModeOn(Engine& engine) {
  return engine.Prefs().GetInt(GlobalVariable::timeLimitModeKey, 0) != 0;
}

}  // namespace

// 7 becomes "07" and 12 stays "12". A negative value would give text such as "0-3", so startTime
// raises its numbers to zero before calling this.
std::string TwoDigits(int value) {
  return (value <= 9 ? "0" : "") + std::to_string(value);
}

// ---- the monitor

void TimeLimitMonitor::Describe(Schema<TimeLimitMonitor>&) {}

// Looks through the current scene on every call and gives null when there is no scene or no
// monitor in it, so callers must test the result.
TimeLimitMonitor* TimeLimitMonitor::Find(Engine& engine) {
  Scene* scene = engine.Current();
  return scene ? scene->FindComponent<TimeLimitMonitor>() : nullptr;
}

void TimeLimitMonitor::Start() {
  GlobalVariable::timeLimitMode = StoredModeOn(GetEngine());
  StartCountTime();
}

// Two states stop the count: the limit being off, which keeps the counters as they are, and time
// being up, which lasts until StartCountTime.
void TimeLimitMonitor::Update(float dt) {
  if (timeUpStatue != TimeUpStatue::NoTimeUp || !GlobalVariable::timeLimitMode) return;
  Timer2(dt);
}

void TimeLimitMonitor::StartCountTime() {
  totalTime = second = minute = total_second = 0;
  timeUpStatue = prev_timeUpStatue = TimeUpStatue::NoTimeUp;
}

// Both conditions are needed: turning the limit off silences a time-up that was already reached,
// without touching the state itself.
bool TimeLimitMonitor::CheckTimeUp() {
  return GlobalVariable::timeLimitMode && timeUpStatue == TimeUpStatue::IsTimeUp;
}

std::string TimeLimitMonitor::GetTimeLimit_Value() {
  return GetEngine().Prefs().GetString(GlobalVariable::timeLimitSettingValue,
                                       GlobalVariable::timeLimitSettingDefaultValue);
}

void TimeLimitMonitor::Timer2(float dt) {
  // With frames of 0.4 s the sum goes 0.4, 0.8, 1.2: the third frame counts one second and the
  // extra 0.2 is lost.
  totalTime += dt;
  if (totalTime < 1) return;
  total_second += 1;
  second += 1;
  // The 60th counted second wraps to 0 and completes a minute. The limit is compared only at this
  // point, so a new value in the preferences takes effect at the next full minute.
  if (second > 59) {
    second = 0;
    minute += 1;
    if (GlobalVariable::timeLimitMode) {
      // Text that is no number counts as 15 minutes. With a limit of 15, time is up when minute
      // reaches 15, after 900 counted seconds.
      int limit = ToInt(GetTimeLimit_Value(), 15);
      timeUpStatue = minute >= float(limit) ? TimeUpStatue::IsTimeUp : TimeUpStatue::NoTimeUp;
      prev_timeUpStatue = timeUpStatue;
    }
  }
  // What is beyond one second is dropped: a counted second takes at least a second of frames.
  totalTime = 0;
}

// ---- the setting scene

void TimeLimitSetting::Describe(Schema<TimeLimitSetting>& s) {
  s.Field("btnOn", &TimeLimitSetting::btnOn);
  s.Field("btnOff", &TimeLimitSetting::btnOff);
  s.Field("eyeIcon", &TimeLimitSetting::eyeIcon);
  s.Field("valueControlArea", &TimeLimitSetting::valueControlArea);
  s.Field("limitTimeButtons", &TimeLimitSetting::limitTimeButtons);
  s.Field("restTimeButtons", &TimeLimitSetting::restTimeButtons);
  s.Field("l1", &TimeLimitSetting::l1);
  s.Field("l2", &TimeLimitSetting::l2);
  s.Field("l3", &TimeLimitSetting::l3);
  s.Field("r1", &TimeLimitSetting::r1);
  s.Field("r2", &TimeLimitSetting::r2);
  s.Field("r3", &TimeLimitSetting::r3);
  s.Field("color_gray", &TimeLimitSetting::color_gray);
  s.Field("color_green", &TimeLimitSetting::color_green);
  s.Field("color_grayForValue", &TimeLimitSetting::color_grayForValue);
  s.Field("eyePictureOff", &TimeLimitSetting::eyePictureOff);
  s.Field("eyePictureOn", &TimeLimitSetting::eyePictureOn);
  s.Field("activePicture", &TimeLimitSetting::activePicture);
  s.Field("normalPicture", &TimeLimitSetting::normalPicture);
  s.Handler("BtnOn_Click", &TimeLimitSetting::BtnOn_Click);
  s.Handler("BtnOff_Click", &TimeLimitSetting::BtnOff_Click);
  s.Handler("Btn_SetLimitTime1", &TimeLimitSetting::Btn_SetLimitTime1);
  s.Handler("Btn_SetLimitTime2", &TimeLimitSetting::Btn_SetLimitTime2);
  s.Handler("Btn_SetLimitTime3", &TimeLimitSetting::Btn_SetLimitTime3);
  s.Handler("Btn_SetRestTime1", &TimeLimitSetting::Btn_SetRestTime1);
  s.Handler("Btn_SetRestTime2", &TimeLimitSetting::Btn_SetRestTime2);
  s.Handler("Btn_SetRestTime3", &TimeLimitSetting::Btn_SetRestTime3);
  s.Handler("GoToHome", &TimeLimitSetting::GoToHome);
  s.Handler("GoToParentsZone", &TimeLimitSetting::GoToParentsZone);
}

void TimeLimitSetting::Start() {
  Engine& engine = GetEngine();
  timeLimitMonitor = TimeLimitMonitor::Find(engine);
  GlobalVariable::timeLimitMode = StoredModeOn(engine);
  // Until the first look is set, the value rows stay out of sight.
  if (GlobalVariable::timeLimitMode) ShowOnFace();
  // The mode is read when the callback runs, not when it is scheduled, so a tap on the switch
  // during these 0.2 seconds is respected.
  engine.Time().Invoke(*this, "ShowEyeMode", 0.2, [this] {
    if (GlobalVariable::timeLimitMode)
      ShowEyeMode_BeginLoad();
    else
      HideEyeMode();
  });
}

// Changes the look only, with no effect on the mode or the count, which is why Start can call it
// early.
void TimeLimitSetting::ShowOnFace() {
  SetActive(btnOn.Get(), true);
  SetActive(btnOff.Get(), false);
  if (eyeIcon)
    if (auto* sprite = eyeIcon->Get<Sprite>()) {
      sprite->SetColor(color_green);
      if (!eyePictureOn.empty()) sprite->SetPicture(eyePictureOn);
    }
  SetActive(valueControlArea.Get(), true);
}

// Used when the page opens with the limit already on. It leaves out Set_OpenTimeLimitMode, since
// that would restart the play time on every visit to the page.
void TimeLimitSetting::ShowEyeMode_BeginLoad() {
  ShowOnFace();
  SetValueButtons_Change();
}

void TimeLimitSetting::ShowEyeMode() {
  ShowOnFace();
  // The mode must be on before the value buttons are refreshed, because ChangeValue disables their
  // colliders and returns while it is off.
  Set_OpenTimeLimitMode();
  SetValueButtons_Change();
}

// The value buttons need no refresh here, as the area that holds them is hidden.
void TimeLimitSetting::HideEyeMode() {
  SetActive(btnOn.Get(), false);
  SetActive(btnOff.Get(), true);
  if (eyeIcon)
    if (auto* sprite = eyeIcon->Get<Sprite>()) {
      sprite->SetColor(color_gray);
      if (!eyePictureOff.empty()) sprite->SetPicture(eyePictureOff);
    }
  SetActive(valueControlArea.Get(), false);
  Set_CloseTimeLimitMode();
}

// The global acts at once and the stored copy lets a later Start restore it. Turning the limit on
// grants the full play time again.
void TimeLimitSetting::Set_OpenTimeLimitMode() {
  GlobalVariable::timeLimitMode = true;
  GetEngine().Prefs().SetInt(GlobalVariable::timeLimitModeKey, 1);
  if (timeLimitMonitor) timeLimitMonitor->StartCountTime();
}

void TimeLimitSetting::Set_CloseTimeLimitMode() {
  GlobalVariable::timeLimitMode = false;
  GetEngine().Prefs().SetInt(GlobalVariable::timeLimitModeKey, 0);
}

// btnOn is the face shown while the limit is on, so tapping it turns the limit off; btnOff works
// the other way round.
void TimeLimitSetting::BtnOn_Click() {
  HideEyeMode();
  // Clears the progress toward the limit. The time-up state and total_second are reset by
  // StartCountTime when the limit is turned on again.
  if (TimeLimitMonitor* monitor = timeLimitMonitor.Get())
    monitor->minute = monitor->totalTime = monitor->second = 0;
}

void TimeLimitSetting::BtnOff_Click() {
  ShowEyeMode();
}

// Saving comes before the refresh because the selected button is found from the stored text, not
// from timeLimit_Value.
void TimeLimitSetting::SetLimit(TimeLimit_Value value, int minutes) {
  timeLimit_Value = value;
  SaveTimeLimitSettingValue(minutes);
  SetValueButtons_Change();
}

void TimeLimitSetting::SetRest(RestTime_Value value, int minutes) {
  restTime_Value = value;
  SaveRestTimeSettingValue(minutes);
  SetValueButtons_Change();
}

void TimeLimitSetting::SaveTimeLimitSettingValue(int minutes) {
  GetEngine().Prefs().SetString(GlobalVariable::timeLimitSettingValue, std::to_string(minutes));
  // A new limit starts a new count: after 14 minutes of play, choosing 30 gives 30 more minutes,
  // not 16.
  if (timeLimitMonitor) timeLimitMonitor->StartCountTime();
}

// Leaves the monitor alone, since the rest time plays no part in counting; the break reads it when
// it next starts.
void TimeLimitSetting::SaveRestTimeSettingValue(int minutes) {
  GetEngine().Prefs().SetString(GlobalVariable::restTimeSettingValue, std::to_string(minutes));
}

void TimeLimitSetting::SetValueButtons_Change() {
  // The address of the row tells the limit buttons from the rest buttons. Just the first three
  // children of a row are looked at.
  for (Ref<Object>* row : {&limitTimeButtons, &restTimeButtons}) {
    Object* parent = row->Get();
    if (!parent) continue;
    for (size_t k = 0; k < 3; ++k)
      if (Object* button = parent->Child(k)) {
        if (row == &limitTimeButtons)
          ChangeValueForLimitTime(*button);
        else
          ChangeValueForRestTime(*button);
      }
  }
}

// Finds the button's slot by its object name, not by its place in the row. With "30" stored,
// BtnLimitTime2 gets the active picture and l2 shows "30", while the other two get the normal
// picture and empty labels. A stored text that equals none of the values leaves no button active.
void TimeLimitSetting::ChangeValue(Object& button, const std::string& key, const std::string& fallback,
                                   const char* const names[3], const char* const values[3],
                                   Object* const labels[3]) {
  auto* collider = button.Get<Collider>();
  // While the limit is off the button only stops taking taps; its picture and label stay as they
  // were.
  if (!GlobalVariable::timeLimitMode) {
    if (collider) collider->SetEnabled(false);
    return;
  }
  if (collider) collider->SetEnabled(true);
  std::string stored = GetEngine().Prefs().GetString(key, fallback);
  for (int k = 0; k < 3; ++k) {
    if (button.Name() != names[k]) continue;
    if (stored == values[k]) {
      ChangeBtnActive(button);
      SetText(labels[k], stored);
    } else {
      ChangeBtnNormal(button);
      SetText(labels[k], "");
    }
  }
}

// The values are compared as text, so they must match the minutes that Btn_SetLimitTime1 to 3 pass
// on, written without leading zeros.
void TimeLimitSetting::ChangeValueForLimitTime(Object& button) {
  static const char* const names[3] = {"BtnLimitTime1", "BtnLimitTime2", "BtnLimitTime3"};
  static const char* const values[3] = {"15", "30", "60"};
  Object* const labels[3] = {l1.Get(), l2.Get(), l3.Get()};
  ChangeValue(button, GlobalVariable::timeLimitSettingValue, GlobalVariable::timeLimitSettingDefaultValue,
              names, values, labels);
}

// "15" is also a play limit, but the two rows use separate keys and cannot select each other's
// buttons.
void TimeLimitSetting::ChangeValueForRestTime(Object& button) {
  static const char* const names[3] = {"BtnRestTime1", "BtnRestTime2", "BtnRestTime3"};
  static const char* const values[3] = {"5", "10", "15"};
  Object* const labels[3] = {r1.Get(), r2.Get(), r3.Get()};
  ChangeValue(button, GlobalVariable::restTimeSettingValue, GlobalVariable::restTimeSettingDefaultValue,
              names, values, labels);
}

void TimeLimitSetting::ChangeBtnActive(Object& button) {
  // The first child is set to opaque white here; ChangeBtnNormal swaps only the picture and leaves
  // that child alone.
  if (Object* first = button.Child(0))
    if (auto* tinted = first->Get<Sprite>()) tinted->SetColor({1, 1, 1, 1});
  SetPicture(&button, activePicture);
}

void TimeLimitSetting::ChangeBtnNormal(Object& button) {
  SetPicture(&button, normalPicture);
}

void TimeLimitSetting::GoToHome() {
  Engine& engine = GetEngine();
  // The setting is a page of the parent zone; a build without the zone goes home.
  GameUtility::GoToSceneName_NotAddSuffix(engine, engine.HasScene("ParentZone_V1") ? "ParentZone_V1" : "Home",
                                          false);
}

void TimeLimitSetting::GoToParentsZone() {
  Engine& engine = GetEngine();
  // Only the class "4:3" uses the plain scene, and other shapes take the phone one. If the chosen
  // scene does not exist, the way leads home.
  std::string zone =
      core::AspectRatioClass(engine.WindowSize()) == "4:3" ? "ParentsZone" : "ParentsZone-Phone";
  GameUtility::GoToSceneName_NotAddSuffix(engine, engine.HasScene(zone) ? zone : "Home", false);
}

// ---- the break

void TimeLimitTakeABreak::Describe(Schema<TimeLimitTakeABreak>& s) {
  s.Field("txtTime", &TimeLimitTakeABreak::txtTime);
  s.Field("rabbit_sleep", &TimeLimitTakeABreak::rabbit_sleep);
  s.Field("rabbit_awake", &TimeLimitTakeABreak::rabbit_awake);
  s.Handler("ForParentsClick", &TimeLimitTakeABreak::ForParentsClick);
}

void TimeLimitTakeABreak::Show(const std::string& text) {
  timeAllstr = text;
  SetText(txtTime.Get(), text);
}

// Each routine gets its state before it starts: rabbit_sleep_anim tests sleeping_ at once and
// startTime counts down from TotalTime. The two then run side by side.
void TimeLimitTakeABreak::Start() {
  Engine& engine = GetEngine();
  SetActive(rabbit_sleep.Get(), true);
  SetActive(rabbit_awake.Get(), false);
  sleeping_ = true;
  engine.StartRoutine(*this, rabbit_sleep_anim());
  std::string rest = engine.Prefs().GetString(GlobalVariable::restTimeSettingValue,
                                              GlobalVariable::restTimeSettingDefaultValue);
  int minutes = ToInt(rest, 5);
  // A stored "5" shows "05:00" and sets TotalTime to 300 seconds.
  Show((minutes < 10 ? "0" : "") + rest + ":00");
  TotalTime = minutes * 60;
  engine.StartRoutine(*this, startTime());
}

Routine TimeLimitTakeABreak::rabbit_sleep_anim() {
  while (sleeping_) {
    co_await Seconds(1.2f);
    // The break can end during a wait, so the flag is tested again before the picture is changed.
    if (!sleeping_) break;
    SetPicture(rabbit_sleep.Get(), "Parents/rabbitSleep_TakeABreak2");
    co_await Seconds(1.2f);
    if (!sleeping_) break;
    SetPicture(rabbit_sleep.Get(), "Parents/rabbitSleep_TakeABreak1");
  }
}

// One step per second: 300 becomes 299 and shows "04:59". On the last step the rabbit wakes first
// and the label still gets its final "00:00" before the loop ends.
Routine TimeLimitTakeABreak::startTime() {
  while (!awake_) {
    co_await Seconds(1);
    TotalTime -= 1;
    bool over = TotalTime <= 0;
    if (over) TimeEndAction();
    minute = TotalTime / 60;
    second = TotalTime % 60;
    // Needed when TotalTime drops below zero: in C++ -1 % 60 is -1, which would spoil the two
    // digits.
    if (second < 0) second = 0;
    if (minute < 0) minute = 0;
    m1 = TwoDigits(minute);
    s1 = TwoDigits(second);
    Show(m1 + ":" + s1);
    if (over) break;
  }
}

void TimeLimitTakeABreak::TimeEndAction() {
  // Makes a repeated call do nothing, so the waking animation and its scene change are started
  // once.
  if (awake_) return;
  awake_ = true;
  SetActive(rabbit_sleep.Get(), false);
  SetActive(rabbit_awake.Get(), true);
  sleeping_ = false;
  GetEngine().StartRoutine(*this, rabbit_awake_anim());
}

Routine TimeLimitTakeABreak::rabbit_awake_anim() {
  co_await Seconds(0.2f);
  SetPicture(rabbit_awake.Get(), "Parents/rabbitAwake_TakeABreak2");
  co_await Seconds(0.2f);
  Engine& engine = GetEngine();
  // The monitor stopped counting when time ran out. Without this restart CheckTimeUp would stay
  // true in the scene the child returns to.
  if (TimeLimitMonitor* monitor = TimeLimitMonitor::Find(engine)) monitor->StartCountTime();
  GameUtility::GoToSceneName_NotAddSuffix(engine, GlobalVariable::timeLimit_ReadyGoToScene, false);
}

// A parent can end the break early through the gate. The callback captures the engine and not this
// component, restarts the play count and then goes to the same scene as the normal end.
void TimeLimitTakeABreak::ForParentsClick() {
  Engine& engine = GetEngine();
  core::ParentGate::Ask(
      engine, core::ParentGate::Form::Localised,
      [&engine] {
        if (TimeLimitMonitor* monitor = TimeLimitMonitor::Find(engine)) monitor->StartCountTime();
        GameUtility::GoToSceneName_NotAddSuffix(engine, GlobalVariable::timeLimit_ReadyGoToScene, true);
      },
      false);
}

}  // namespace wg::parents
