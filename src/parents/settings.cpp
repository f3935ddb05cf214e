/*
 * Loads the stored choices into process-wide globals, draws them as button and label pictures, and
 * on a tap changes one global, saves it and redraws. Drawing reads the globals and never the
 * store, so StartShared has to fill them first. The base class owns the common handlers and
 * reaches into the two scenes through virtual hooks, which decide the rows to draw, the test for
 * English labels and whether taps are reported. Rows turn enum values straight into button
 * positions, which ties the button lists to the numbering of those enums.
 */
#include "parents/settings.h"

#include "core/bridges.h"
#include "core/game_manager.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/routes.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite.h"

namespace wg::parents {

using core::GameManager;
using core::GameUtility;
using core::GlobalVariable;
using core::GlobalVariable_Flashcard;
using core::TovanixIOSUntil;

namespace {

// Pairs the name of a scene object with a picture base name; ShowObject adds the folder and the
// language suffix. With the default folder and English labels, {"textBtn1A", "s"} ends up as
// "Settings/s-en".
struct Named {
  const char* object;
  const char* base;
};

// Labels of the buttons and titles of the rows, with the base names of their pictures.
constexpr Named kLabels[] = {
    {"textBtn1A", "s"},      {"textBtn1B", "t"},          {"textBtn2A", "me"},         {"textBtn2B", "ce"},
    {"textBtn3A", "EN"},     {"textBtn3B", "m"},          {"textBtn3C", "can"},        {"textBtn4A", "o"},
    {"textBtn4B", "c"},      {"textBtn5A", "MCM-Finger"}, {"textBtn5B", "MCM-Button"}, {"textBtn6A", "PY-On"},
    {"textBtn6B", "PY-Off"},
};
// Order matters in both tables: SettingSceneForA draws just the first nine labels and the first
// four titles, which are rows 1 to 4. An entry inserted earlier would push one of those out of its
// range.
constexpr Named kTitles[] = {{"Text1", "ziti"}, {"Text2", "Read"},          {"Text3", "fp"},
                             {"Text4", "bgm"},  {"Text5", "MoveCardsMode"}, {"Text6", "PinyinShow"}};

}  // namespace

// ---- shared

template <class T>
void SettingsBase::DescribeShared(Schema<T>& s) {
  // T is the concrete scene, so the schema gets typed member pointers. The template body can stay
  // in this source file because both scenes that instantiate it are defined here.
  s.Field("nextSceneName", &T::nextSceneName);
  s.Field("music", &T::music);
  s.Field("pictureFolder", &T::pictureFolder);
  s.Field("buttonFolder", &T::buttonFolder);
  s.Handler("BtnSetSC", &T::BtnSetSC);
  s.Handler("BtnSetTC", &T::BtnSetTC);
  s.Handler("BtnSoundMode1", &T::BtnSoundMode1);
  s.Handler("BtnSoundMode2", &T::BtnSoundMode2);
  s.Handler("BtnFirstSoundEn", &T::BtnFirstSoundEn);
  s.Handler("BtnFirstSoundMa", &T::BtnFirstSoundMa);
  s.Handler("BtnFirstSoundCa", &T::BtnFirstSoundCa);
  s.Handler("BtnSoundOn", &T::BtnSoundOn);
  s.Handler("BtnSoundOff", &T::BtnSoundOff);
  // BackToHome is not a member of the base: a scene that calls DescribeShared must declare its
  // own, or this line does not compile.
  s.Handler("BackToHome", &T::BackToHome);
  s.Handler("LoadScene", &T::LoadScene);
  s.Handler("GoToScene", &T::GoToScene);
}

// Runs from the Start of both scenes. The globals are filled before ShowAllObjects, since drawing
// earlier would show whatever values the run held until then.
void SettingsBase::StartShared() {
  Engine& engine = GetEngine();
  GlobalVariable::CheckUserOSLanguage(engine);
  // The other settings as stored: the scene may be the first of the run to show them.
  GameManager settings = GameManager::Of(engine);
  GlobalVariable::canMusic = settings.GetMusicOnOff();
  std::string pair = settings.GetSoundMode();
  // Only the exact text "Ca_En" selects the Cantonese pair; an empty or unknown value falls to
  // Ma_En.
  GlobalVariable::soundMode =
      pair == "Ca_En" ? GlobalVariable::SoundMode::Ca_En : GlobalVariable::SoundMode::Ma_En;
  std::string first = settings.GetFirstSound();
  // "En" and "Ca" are matched exactly and anything else becomes Ma.
  GlobalVariable::firstSound = first == "En"   ? GlobalVariable::FirstSound::En
                               : first == "Ca" ? GlobalVariable::FirstSound::Ca
                                               : GlobalVariable::FirstSound::Ma;
  // The defaults differ in direction: card mode is Button unless the store says "Swipe", while
  // pinyin is On unless it says "Off".
  GlobalVariable_Flashcard::fc_CardInMode = settings.GetMoveCardMode() == "Swipe"
                                                ? GlobalVariable_Flashcard::FC_CardInMode::Swipe
                                                : GlobalVariable_Flashcard::FC_CardInMode::Button;
  GlobalVariable_Flashcard::fc_CardPinyinShow = settings.GetPinyinShow() == "Off"
                                                    ? GlobalVariable_Flashcard::FC_CardPinyinShow::Off
                                                    : GlobalVariable_Flashcard::FC_CardPinyinShow::On;
  ShowAllObjects();
  // The voice is kept so that Redraw can mute this very music later.
  music_ = core::PlaySceneMusic(engine, music);
}

// Virtual, because the edition-A scene tests the device language itself instead of its suffix.
bool SettingsBase::EnglishLabels() {
  return GlobalVariable::GetDeviceOSLanguageSuffix(GetEngine()) == "-en";
}

// English labels win over the chosen script, so on such a device a change of script moves the
// selected look but leaves the label pictures as they are. A missing object or sprite is skipped,
// which lets a scene leave out some of the listed objects.
void SettingsBase::ShowObject(const std::string& objectName, const std::string& baseName) {
  Object* object = GetScene().Find(objectName);
  if (!object) return;
  std::string suffix = EnglishLabels() ? "-en" : GlobalVariable::GetOSLanguageSuffix();
  if (auto* sprite = object->Get<Sprite>()) sprite->SetPicture(pictureFolder + baseName + suffix);
}

// Button faces come from buttonFolder and take no language suffix, for instance
// "Parents/button1a".
void SettingsBase::ShowActiveObject(const std::string& objectName, const std::string& spriteName) {
  if (Object* object = GetScene().Find(objectName))
    if (auto* sprite = object->Get<Sprite>()) sprite->SetPicture(buttonFolder + spriteName);
}

// With selected = 1 and {"Btn2A", "Btn2B"} in the wide look, Btn2A gets "button1" and Btn2B gets
// "button1a". An index past the end marks no button at all.
void SettingsBase::SelectRow(const std::vector<std::string>& buttons, size_t selected, bool wide) {
  for (size_t k = 0; k < buttons.size(); ++k) {
    bool on = k == selected;
    ShowActiveObject(buttons[k], wide ? (on ? "button1a" : "button1") : (on ? "button2a" : "button2"));
    // Relies on the naming rule that the label of "Btn2B" is "textBtn2B". The base version of
    // SetObjectBlack does nothing, so only a scene that overrides it changes its labels.
    SetObjectBlack("text" + buttons[k], on);
  }
}

// Call it after the global has changed, since both the pictures and the mute state are worked out
// from the globals. The music is muted or unmuted only when the music choice itself was tapped.
void SettingsBase::Redraw(bool musicChanged) {
  ShowAllObjects();
  if (musicChanged) GetEngine().Sound().SetMuted(music_, !GlobalVariable::CanMusicAction());
}

// The order in this and the other choice handlers is fixed: the save call is given no value and
// the redraw reads the global, so the global is set first.
void SettingsBase::BtnSetSC() {
  GlobalVariable::osLanguage = GlobalVariable::OSLanguage::SimplifiedChinese;
  GameManager::Of(GetEngine()).SaveOsLanguage();
  Redraw();
}

void SettingsBase::BtnSetTC() {
  GlobalVariable::osLanguage = GlobalVariable::OSLanguage::TraditionalChinese;
  GameManager::Of(GetEngine()).SaveOsLanguage();
  Redraw();
}

void SettingsBase::BtnSoundMode1() {
  GlobalVariable::soundMode = GlobalVariable::SoundMode::Ma_En;
  GameManager::Of(GetEngine()).SaveSoundMode();
  // Only a scene whose ReportsUsage returns true sends the event, which here is SettingScene.
  // Voice pair and first voice are the choices reported; script, music, card mode and pinyin are
  // not.
  if (ReportsUsage()) TovanixIOSUntil::MobClickEvent("Ma_EN");
  Redraw();
}

void SettingsBase::BtnSoundMode2() {
  GlobalVariable::soundMode = GlobalVariable::SoundMode::Ca_En;
  GameManager::Of(GetEngine()).SaveSoundMode();
  if (ReportsUsage()) TovanixIOSUntil::MobClickEvent("Ca_EN");
  Redraw();
}

void SettingsBase::BtnFirstSoundEn() {
  GlobalVariable::firstSound = GlobalVariable::FirstSound::En;
  GameManager::Of(GetEngine()).SaveFirstSound();
  if (ReportsUsage()) TovanixIOSUntil::MobClickEvent("EN");
  Redraw();
}

void SettingsBase::BtnFirstSoundMa() {
  GlobalVariable::firstSound = GlobalVariable::FirstSound::Ma;
  GameManager::Of(GetEngine()).SaveFirstSound();
  if (ReportsUsage()) TovanixIOSUntil::MobClickEvent("MA");
  Redraw();
}

void SettingsBase::BtnFirstSoundCa() {
  GlobalVariable::firstSound = GlobalVariable::FirstSound::Ca;
  GameManager::Of(GetEngine()).SaveFirstSound();
  if (ReportsUsage()) TovanixIOSUntil::MobClickEvent("CA");
  Redraw();
}

// Passing true makes Redraw apply the new mute state to the running music as well as to the
// buttons.
void SettingsBase::BtnSoundOn() {
  GlobalVariable::canMusic = 1;
  GameManager::Of(GetEngine()).SaveMusicOnOff();
  Redraw(true);
}

void SettingsBase::BtnSoundOff() {
  GlobalVariable::canMusic = 0;
  GameManager::Of(GetEngine()).SaveMusicOnOff();
  Redraw(true);
}

// The target is kept in a member because GoToScene takes no argument; it reads the name when the
// fade's callback runs, so the name must be stored before the fade starts.
void SettingsBase::LoadScene(std::string nextScene) {
  nextSceneName = std::move(nextScene);
  core::FadeThen(*this, [this] { GoToScene(); });
}

void SettingsBase::GoToScene() {
  GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), nextSceneName, false);
}

// ---- the full settings scene

void SettingScene::Describe(Schema<SettingScene>& s) {
  DescribeShared(s);
  s.Field("textTitles", &SettingScene::textTitles);
  s.Field("btnClose", &SettingScene::btnClose);
  s.Field("rowBg_Pinyin", &SettingScene::rowBg_Pinyin);
  s.Handler("BtnSetMoveCardMode_Spwie", &SettingScene::BtnSetMoveCardMode_Spwie);
  s.Handler("BtnSetMoveCardMode_Button", &SettingScene::BtnSetMoveCardMode_Button);
  s.Handler("BtnShowPinyinOn", &SettingScene::BtnShowPinyinOn);
  s.Handler("BtnShowPinyinOff", &SettingScene::BtnShowPinyinOff);
}

// StartShared comes first, then the layout is adjusted. The moves are relative to the current
// positions, so running this twice on one scene would shift the titles and the close button twice.
void SettingScene::Start() {
  StartShared();
  // A title at x = 100 ends at 101 on an English device and at 116 on others. The device language
  // decides this, not the chosen script.
  float shift = GlobalVariable::GetDeviceOSLanguageSuffix(GetEngine()) == "-en" ? 1 : 16;
  for (const std::string& name : textTitles)
    if (Object* title = GetScene().Find(name))
      title->SetLocalPosition(title->LocalPosition() + glm::vec2(shift, 0));
  if (GameUtility::CheckIsIPhoneX() && btnClose)
    btnClose->SetLocalPosition(btnClose->LocalPosition() + glm::vec2(50, 0));
}

void SettingScene::ShowAllObjects() {
  // The pinyin row is shown or hidden first, so that a row coming back shows the current pictures.
  ShowPinyinRow();
  for (const Named& n : kLabels) ShowObject(n.object, n.base);
  for (const Named& n : kTitles) ShowObjectTitle(n.object, n.base);
  ShowSetting();
}

// Changes only the alpha and keeps the tint: a selected label is opaque, the others get 130/255,
// about 0.51.
void SettingScene::SetObjectBlack(const std::string& objectName, bool selected) {
  if (Object* object = GetScene().Find(objectName))
    if (auto* sprite = object->Get<Sprite>()) {
      glm::vec4 c = sprite->GetColor();
      c.a = selected ? 1.0f : 130.0f / 255.0f;
      sprite->SetColor(c);
    }
}

// Enum values serve as button indexes, so the names in a row must stand in the order of the enum's
// numbers. Reordering either side would highlight the wrong button.
void SettingScene::ShowSetting() {
  using Flash = GlobalVariable_Flashcard;
  SelectRow({"Btn1A", "Btn1B"}, size_t(GlobalVariable::osLanguage), true);
  SelectRow({"Btn2A", "Btn2B"}, size_t(GlobalVariable::soundMode), true);
  SelectRow({"Btn3A", "Btn3B", "Btn3C"}, size_t(GlobalVariable::firstSound), false);
  // Music is not an enum: on maps to index 0 (Btn4A) and off to index 1 (Btn4B).
  SelectRow({"Btn4A", "Btn4B"}, GlobalVariable::CanMusicAction() ? 0 : 1, true);
  SelectRow({"Btn5A", "Btn5B"}, size_t(Flash::fc_CardInMode), true);
  SelectRow({"Btn6A", "Btn6B"}, size_t(Flash::fc_CardPinyinShow), true);
  ShowPinyinRow();
}

// Cantonese in either place hides the row: the pair Ma_En with first voice Ca is enough. The
// stored pinyin choice is not touched, so it is still there when the row comes back.
void SettingScene::ShowPinyinRow() {
  bool cantonese = GlobalVariable::soundMode == GlobalVariable::SoundMode::Ca_En ||
                   GlobalVariable::firstSound == GlobalVariable::FirstSound::Ca;
  if (rowBg_Pinyin) rowBg_Pinyin->SetActive(!cantonese);
}

void SettingScene::BtnSetMoveCardMode_Spwie() {
  GlobalVariable_Flashcard::fc_CardInMode = GlobalVariable_Flashcard::FC_CardInMode::Swipe;
  GameManager::Of(GetEngine()).SaveMoveCardMode();
  Redraw();
}

void SettingScene::BtnSetMoveCardMode_Button() {
  GlobalVariable_Flashcard::fc_CardInMode = GlobalVariable_Flashcard::FC_CardInMode::Button;
  GameManager::Of(GetEngine()).SaveMoveCardMode();
  Redraw();
}

void SettingScene::BtnShowPinyinOn() {
  GlobalVariable_Flashcard::fc_CardPinyinShow = GlobalVariable_Flashcard::FC_CardPinyinShow::On;
  GameManager::Of(GetEngine()).SavePinyinShow();
  Redraw();
}

void SettingScene::BtnShowPinyinOff() {
  GlobalVariable_Flashcard::fc_CardPinyinShow = GlobalVariable_Flashcard::FC_CardPinyinShow::Off;
  GameManager::Of(GetEngine()).SavePinyinShow();
  Redraw();
}

// The flashcard origins are tested before setting_FromPage and win over it. Coming from a card
// with current_cardId 7 leads to "Card7", and to "Home" if that scene does not exist. Unlike the
// edition-A scene, this exit goes straight to the target without the fade.
void SettingScene::BackToHome() {
  using From = GlobalVariable::Flashcard_QNA_Test_FromPage;
  Engine& engine = GetEngine();
  std::string target;
  if (GlobalVariable::fc_QNA_Test_FromPage == From::FC_CardNet)
    target = "NetLoading";
  else if (GlobalVariable::fc_QNA_Test_FromPage == From::FC_Card)
    target = "Card" + std::to_string(GlobalVariable::current_cardId);
  else if (GlobalVariable::setting_FromPage != GlobalVariable::Setting_FromPage::ParentZone)
    target = "Flashcard_Map";
  else
    target = "ParentZone_V1";
  // A way back that is not in this build still leaves the scene.
  if (!engine.HasScene(target)) target = "Home";
  GameUtility::GoToSceneName_NotAddSuffix(engine, target, true);
}

// ---- the edition-A scene

void SettingSceneForA::Describe(Schema<SettingSceneForA>& s) {
  DescribeShared(s);
}

void SettingSceneForA::Start() {
  StartShared();
}

// This override also steers ShowObject in the base, so it decides the suffix of all label and
// title pictures in this scene.
bool SettingSceneForA::EnglishLabels() {
  return GlobalVariable::GetDeviceOSLanguage(GetEngine()) == "en";
}

void SettingSceneForA::ShowAllObjects() {
  // Nine labels cover two buttons each for rows 1, 2 and 4 and three for row 3.
  for (size_t k = 0; k < 9; ++k) ShowObject(kLabels[k].object, kLabels[k].base);
  for (size_t k = 0; k < 4; ++k) ShowObject(kTitles[k].object, kTitles[k].base);
  ShowSetting();
}

// Card mode and pinyin have no row here, though StartShared still loads both globals.
void SettingSceneForA::ShowSetting() {
  SelectRow({"Btn1A", "Btn1B"}, size_t(GlobalVariable::osLanguage), true);
  SelectRow({"Btn2A", "Btn2B"}, size_t(GlobalVariable::soundMode), true);
  SelectRow({"Btn3A", "Btn3B", "Btn3C"}, size_t(GlobalVariable::firstSound), false);
  SelectRow({"Btn4A", "Btn4B"}, GlobalVariable::CanMusicAction() ? 0 : 1, true);
}

// Leaves through LoadScene, so the scene fades out before GoToScene makes the change.
void SettingSceneForA::BackToHome() {
  Engine& engine = GetEngine();
  LoadScene(engine.HasScene("A-HomeScene") ? "A-HomeScene" : "Home");
}

}  // namespace wg::parents
