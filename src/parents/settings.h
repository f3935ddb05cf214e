#pragma once
// The settings scenes: a parent picks the script, the voice pair, the first voice, music, how cards turn and
// whether pinyin shows. Each choice is written through at once; the pictures of labels and titles follow the
// device language or the chosen script.
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/engine.h"

namespace wg::parents {

// What the two settings scenes share: label pictures, the selected look, music and the fading exit.
class SettingsBase : public Component {
 public:
  std::string nextSceneName;
  std::string music;
  std::string pictureFolder = "Settings/";  // where the label and title pictures live
  std::string buttonFolder = "Parents/";    // where the button faces live

  void LoadScene(std::string nextScene);
  void GoToScene();

  void BtnSetSC();
  void BtnSetTC();
  void BtnSoundMode1();
  void BtnSoundMode2();
  void BtnFirstSoundEn();
  void BtnFirstSoundMa();
  void BtnFirstSoundCa();
  void BtnSoundOn();
  void BtnSoundOff();

  void ShowObject(const std::string& objectName, const std::string& baseName);
  void ShowActiveObject(const std::string& objectName, const std::string& spriteName);
  virtual void ShowAllObjects() = 0;

 protected:
  template <class T>
  static void DescribeShared(Schema<T>& s);
  void StartShared();
  virtual bool EnglishLabels();
  virtual bool ReportsUsage() { return false; }
  // Marks one button of a row selected and the others not.
  void SelectRow(const std::vector<std::string>& buttons, size_t selected, bool wide);
  virtual void SetObjectBlack(const std::string&, bool) {}
  void Redraw(bool musicChanged = false);
  audio::Voice music_;
};

class SettingScene : public SettingsBase {
 public:
  static constexpr const char* kTypeName = "SettingScene";
  static void Describe(Schema<SettingScene>& s);
  std::vector<std::string> textTitles;  // names of the row titles
  Ref<Object> btnClose, rowBg_Pinyin;

  void Start() override;
  void BtnSetMoveCardMode_Spwie();
  void BtnSetMoveCardMode_Button();
  void BtnShowPinyinOn();
  void BtnShowPinyinOff();
  void BackToHome();

  void ShowAllObjects() override;
  void ShowObjectTitle(const std::string& objectName, const std::string& baseName) {
    ShowObject(objectName, baseName);
  }
  void ShowSetting();
  void SetObjectBlack(const std::string& objectName, bool selected) override;
  // Pinyin matters only while nothing is read in Cantonese.
  void ShowPinyinRow();

 protected:
  bool ReportsUsage() override { return true; }
};

class SettingSceneForA : public SettingsBase {
 public:
  static constexpr const char* kTypeName = "SettingSceneForA";
  static void Describe(Schema<SettingSceneForA>& s);
  void Start() override;
  void BackToHome();
  void ShowAllObjects() override;
  void ShowSetting();

 protected:
  bool EnglishLabels() override;
};

}  // namespace wg::parents
