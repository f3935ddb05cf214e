/*
 * Makes the component types of the start-up screens, Home, the word cards and the mini-game home
 * known to the scene registry, in a single call.
 */
#include "home/register.h"

#include "home/cards/card_viewer.h"
#include "home/cards/category_map.h"
#include "home/cards/edition_a.h"
#include "home/cards/net_card_loader.h"
#include "home/cards/voice_controller.h"
#include "home/early/early_home.h"
#include "home/hub/home_scene.h"
#include "home/start/consent.h"
#include "home/start/splash.h"
#include "home/start/survivors.h"

namespace wg::home {

// Each class is passed as a template argument, so its header must be included above. A new
// component for these screens needs both the include and a line here.
void RegisterHomeComponents(Registry& registry) {
  registry.Register<Private_Control>();
  registry.Register<PrivatePage_Control>();
  registry.Register<SplashScreenControl>();
  registry.Register<SplashScreenMusicControl>();
  registry.Register<NewHomeScene>();
  registry.Register<NewHome_Button>();
  registry.Register<RateUsButton>();
  registry.Register<UpdateTip_Control>();
  registry.Register<StartupSurvivors>();
  registry.Register<VoiceController>();
  registry.Register<CardControl>();
  registry.Register<CardScene>();
  registry.Register<Net_CardControl>();
  registry.Register<Net_CardScene>();
  registry.Register<Net_Card_LoadNetData>();
  // HomeSceneForA, HomeScene and NewHomeScene are three separate types and stand side by side;
  // registering one does not cover the others.
  registry.Register<HomeSceneForA>();
  registry.Register<IconButtonControlForA>();
  registry.Register<IconButtonControl>();
  registry.Register<HomeScene>();
  registry.Register<Flashcard_CategoryPoint>();
  registry.Register<Flashcard_CategoryIcon>();
  registry.Register<EarlyEdu_HomeControl>();
  registry.Register<EarlyEdu_HomeBtnIcon>();
}

}  // namespace wg::home
