#pragma once
// The splash: loads the device language and the sound switches, then opens Home one second after it starts,
// while the logo drops in and grows its flower.
#include <glm/vec2.hpp>

#include "engine/audio/audio.h"
#include "engine/scene/registry.h"

namespace wg::home {

class SplashScreenMusicControl : public Component {
 public:
  static constexpr const char* kTypeName = "SplashScreenMusicControl";
  static void Describe(Schema<SplashScreenMusicControl>& s);
  std::string clip;  // the jingle
  void InitSoundSetting();
  void Stop();

 private:
  audio::Voice voice_;
};

class SplashScreenControl : public Component {
 public:
  static constexpr const char* kTypeName = "SplashScreenControl";
  static void Describe(Schema<SplashScreenControl>& s);

  Ref<Object> mainLogo, flower, face, leaf1, leaf2, leaf3, oLetter, web, musicControl;
  glm::vec2 mainLogoOriginPos{0, 0};
  bool animateLogo = true;  // the scene starts the logo animation, so the second is not blank

  // What every later scene expects to have been read: the device language and the sound switches.
  static void ReadSettings(Engine& engine);
  void Awake() override;
  void Start() override;
  void GoToHomeScene();
  void MainLogoMoveIn();

 private:
  void MainLogoMoveInEnd();
  void FlowerRoration();
  void PlaySound();
  void FaceVisiable();
  void OLetterScaleEnd();
  void LogoScaleOut();
  void AllObjectsFadeOut();
  void ObjectFadeOut(Object* object, float duration);
  void After(const char* name, float seconds, void (SplashScreenControl::*step)());
};

}  // namespace wg::home
