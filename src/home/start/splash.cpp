/*
 * Reads the device settings, then runs the logo animation as a chain: a tween's completion
 * callback or a named timer starts the step after it. Awake puts the pieces in their opening state
 * and Start sets the chain going. A separate one second timer leads to Home and does not wait for
 * the chain, whose logo move alone takes 1.05 seconds. The jingle belongs to a second component,
 * which the chain finds through musicControl.
 */
#include "home/start/splash.h"

#include "core/game_manager.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/scene_components.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/host/host.h"
#include "engine/render/sprite.h"

namespace wg::home {

using namespace core;  // the app's shared state and helpers

void SplashScreenMusicControl::Describe(Schema<SplashScreenMusicControl>& s) {
  s.Field("clip", &SplashScreenMusicControl::clip);
}

// Reads the switch afresh rather than using the shared copy; any value but 1 starts nothing and
// leaves voice_ as it was.
void SplashScreenMusicControl::InitSoundSetting() {
  Engine& engine = GetEngine();
  GlobalVariable::canSound = GameManager::Of(engine).GetSoundOnOff();
  if (GlobalVariable::canSound == 1) voice_ = engine.Sound().Play(engine.Assets().LoadClip(clip));
}

void SplashScreenMusicControl::Stop() {
  GetEngine().Sound().Stop(voice_);
}

void SplashScreenControl::Describe(Schema<SplashScreenControl>& s) {
  s.Field("mainLogo", &SplashScreenControl::mainLogo);
  s.Field("flower", &SplashScreenControl::flower);
  s.Field("face", &SplashScreenControl::face);
  s.Field("leaf1", &SplashScreenControl::leaf1);
  s.Field("leaf2", &SplashScreenControl::leaf2);
  s.Field("leaf3", &SplashScreenControl::leaf3);
  s.Field("oLetter", &SplashScreenControl::oLetter);
  s.Field("web", &SplashScreenControl::web);
  s.Field("musicControl", &SplashScreenControl::musicControl);
  s.Field("animateLogo", &SplashScreenControl::animateLogo);
  s.Handler("GoToHomeScene", &SplashScreenControl::GoToHomeScene);
  s.Handler("MainLogoMoveIn", &SplashScreenControl::MainLogoMoveIn);
}

void SplashScreenControl::ReadSettings(Engine& engine) {
  GlobalVariable::CheckUserOSLanguage(engine);
  GameManager settings = GameManager::Of(engine);
  GlobalVariable::canSound = settings.GetSoundOnOff();
  GlobalVariable::canSpeaker = settings.GetSpeakerOnOff();
  // On other platforms the flag keeps the value it had.
  if (engine.Platform().answers.platform == "Android" || engine.Platform().answers.platform == "iPhone")
    GlobalVariable::needCleanNetCache = false;
}

void SplashScreenControl::Awake() {
  ReadSettings(GetEngine());
  // Saved before the logo is lifted to (0, 10), since MainLogoMoveIn tweens back to this place.
  if (mainLogo) mainLogoOriginPos = mainLogo->Position();
  if (flower) flower->SetLocalScale(0);
  if (mainLogo) mainLogo->SetLocalPosition({0, 10});
  // The face and the leaves are switched on by later steps; web stays hidden by this class.
  for (Object* o : {face.Get(), leaf1.Get(), leaf2.Get(), leaf3.Get(), web.Get()})
    if (o) o->SetActive(false);
}

void SplashScreenControl::Start() {
  After("GoToHomeScene", 1, &SplashScreenControl::GoToHomeScene);
  if (animateLogo) MainLogoMoveIn();
}

// The timer is filed under this component and the name, the pair by which Time().Cancel finds it.
void SplashScreenControl::After(const char* name, float seconds, void (SplashScreenControl::*step)()) {
  GetEngine().Time().Invoke(*this, name, seconds, [this, step] { (this->*step)(); });
}

void SplashScreenControl::GoToHomeScene() {
  bool tablet = AspectRatioClass(GetEngine().WindowSize()) == "4:3";
  log::Info(tablet ? "=======is ipad ======" : "=======is iphone ======");
  GameUtility::GoToSceneName(GetEngine(), "Home");
}

void SplashScreenControl::MainLogoMoveIn() {
  // Without a logo the chain ends here, and the Home timer of Start still runs.
  if (!mainLogo) return;
  GetEngine()
      .Tweening()
      .Move(*mainLogo, mainLogoOriginPos, 1)
      .Delay(0.05f)
      .Ease(Ease::InOutBack)
      .OnComplete([this] { MainLogoMoveInEnd(); });
}

void SplashScreenControl::MainLogoMoveInEnd() {
  if (flower)
    GetEngine().Tweening().Scale(*flower, 1, 0.3f).Ease(Ease::Linear).OnComplete([this] {
      FlowerRoration();
    });
  // Counted from the same moment as the flower's growth: the sound comes at 0.2 s, the flower is
  // grown at 0.3 and turned at 0.5, and the face shows at 0.6.
  After("FaceVisiable", 0.6f, &SplashScreenControl::FaceVisiable);
  After("PlaySound", 0.2f, &SplashScreenControl::PlaySound);
}

void SplashScreenControl::FlowerRoration() {
  if (flower) GetEngine().Tweening().Rotate(*flower, -25, 0.2f).Ease(Ease::Linear);
}

void SplashScreenControl::PlaySound() {
  if (auto* music = musicControl ? musicControl->Get<SplashScreenMusicControl>() : nullptr)
    music->InitSoundSetting();
}

void SplashScreenControl::FaceVisiable() {
  if (face) face->SetActive(true);
  if (oLetter)
    GetEngine().Tweening().Scale(*oLetter, 1.1f, 0.3f).Ease(Ease::Linear).OnComplete([this] {
      OLetterScaleEnd();
    });
}

void SplashScreenControl::OLetterScaleEnd() {
  // Takes back the swell to 1.1. The leaves then follow 0.3 s apart, and the logo swells at 1.1 s,
  // 0.2 s after the last leaf.
  if (oLetter) oLetter->SetLocalScale(1);
  GetEngine().Time().Invoke(*this, "Leaf1Visiable", 0.3, [this] {
    if (leaf1) leaf1->SetActive(true);
  });
  GetEngine().Time().Invoke(*this, "Leaf2Visiable", 0.6, [this] {
    if (leaf2) leaf2->SetActive(true);
  });
  GetEngine().Time().Invoke(*this, "Leaf3Visiable", 0.9, [this] {
    if (leaf3) leaf3->SetActive(true);
  });
  After("LogoScaleOut", 1.1f, &SplashScreenControl::LogoScaleOut);
}

void SplashScreenControl::LogoScaleOut() {
  if (mainLogo)
    GetEngine().Tweening().Scale(*mainLogo, 1.1f, 0.4f).Ease(Ease::Linear).OnComplete([this] {
      AllObjectsFadeOut();
    });
}

void SplashScreenControl::AllObjectsFadeOut() {
  for (Object* o :
       {mainLogo.Get(), flower.Get(), oLetter.Get(), face.Get(), leaf1.Get(), leaf2.Get(), leaf3.Get()})
    ObjectFadeOut(o, 1);
  // As long as the fade, so Home is asked for when the pieces are gone.
  After("GoToHomeScene", 1, &SplashScreenControl::GoToHomeScene);
}

void SplashScreenControl::ObjectFadeOut(Object* object, float duration) {
  if (!object) return;
  if (!object->Get<Sprite>()) {
    log::Info(object->Name() + " has no sprite to fade");
    return;
  }
  GetEngine().Tweening().Fade(*object, 0, duration).Ease(Ease::Linear);
}

}  // namespace wg::home
