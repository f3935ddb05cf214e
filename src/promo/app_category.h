#pragma once
// The app-category scene: a page of buttons under the bar "MoreGameBar", one a sample app of the maker, and
// one that advertises the newest; each opens its store page behind the parent gate.
#include <string>

#include "engine/audio/audio.h"
#include "engine/scene/registry.h"

namespace wg::promo {

// Tablet and phone editions of one app: on a phone-shaped screen the phone edition's page opens.
struct PhoneEdition {
  std::string tablet, phone;
};
inline PhoneEdition kPhoneEditions[2] = {
    {"org.example.wordgarden.tracing", "org.example.wordgarden.tracing.phone"},
    {"org.example.wordgarden.counting", "org.example.wordgarden.counting.phone"},
};

class AppCategoryControl : public Component {
 public:
  static constexpr const char* kTypeName = "AppCategoryControl";
  static void Describe(Schema<AppCategoryControl>& s);
  std::string music = "Sounds/Music/home";
  std::string backSceneName = "Home";
  void Start() override { InitSoundSetting(); }
  void InitSoundSetting();
  void OnBack();
  audio::Voice voice;
};

class AppCategoryBtn : public Component {
 public:
  static constexpr const char* kTypeName = "AppCategoryBtn";
  static void Describe(Schema<AppCategoryBtn>& s);
  static constexpr float kAboveBar = 26;

  std::string appId, title_sc, title_tc;
  Ref<Object> textObj, lineObj;

  void Start() override;
  void Update(float dt) override;
  void SwitchLanguageForObjects();
  void AdViewClicked();
};

class AppCategoryNewAppBtn : public Component {
 public:
  static constexpr const char* kTypeName = "AppCategoryNewAppBtn";
  static void Describe(Schema<AppCategoryNewAppBtn>& s);
  std::string appId;
  void AdViewClicked();
};

}  // namespace wg::promo
