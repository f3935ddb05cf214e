/*
 * Hands the component types of the core layer to the registry and puts the layer's static state
 * back through the Reset functions of its holders. The two functions do not depend on each other:
 * one works only on the registry it is given, the other takes nothing and reaches the holders by
 * their class names.
 */
#include "core/register.h"

#include "core/bridges.h"
#include "core/fades.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/drag_and_snap.h"
#include "core/kit/game_maker.h"
#include "core/kit/guide_hand.h"
#include "core/kit/pane_arrows.h"
#include "core/kit/rewards.h"
#include "core/kit/voices.h"
#include "core/scene_components.h"
#include "core/scene_presence.h"
#include "core/sprite_animation.h"

namespace wg {

// Register is given only the type, no name or field list, so these have to come from the type's
// own statics, such as kTypeName and Describe. A new component of this layer needs a line here
// before scenes can name it.
void RegisterCoreComponents(Registry& registry) {
  using namespace core;
  registry.Register<core::ShownWithScene>();
  registry.Register<GameEnvironment>();
  registry.Register<FadeInOut>();
  registry.Register<FadeChangeControl>();
  registry.Register<FadeChangeControlForSprite>();
  registry.Register<FadeChangeTextControl>();
  registry.Register<Sprite_Animation>();
  registry.Register<BgSoundControl>();
  registry.Register<EncodingInitializer>();
  registry.Register<ObjectLanguageControlForSprite>();
  registry.Register<ObjectLanguageControlForTk2d>();
  registry.Register<ObjectOffsetForIphoneX>();
  registry.Register<ObjectRoration>();
  registry.Register<PinYinTextControl>();
  registry.Register<TextControl>();
  registry.Register<SetSpriteColorGray>();
  registry.Register<SharePanelContrl>();
  registry.Register<tk2dUIDragItem_Custom>();
  registry.Register<UI_FitForScreen>();
  registry.Register<AndroidControl>();
  registry.Register<AndroidAppConfig>();
  registry.Register<AppConfigDataControl>();
  registry.Register<QuitAppControl_Android>();
  registry.Register<A_SettingScene>();
  registry.Register<AdsBannerControl>();
  registry.Register<DragObjectBase>();
  registry.Register<GameObjectBaseBehavior>();
  registry.Register<Zoo_GuiderHelper>();
  registry.Register<Game_GuiderHelper>();
  registry.Register<Learn_GuiderHelper>();
  registry.Register<Wheel_Control>();
  registry.Register<VoiceBar>();
  registry.Register<ArrowStepper>();
  registry.Register<PaneArrows>();
  registry.Register<SceneContainSpriteList>();
  registry.Register<GameEnd_Award>();
  registry.Register<StarBurst>();
  registry.Register<GameEndGiftsControl>();
  registry.Register<GameEndGiftsControlForZoo>();
  registry.Register<SayEncourageForEndGame>();
}

// Static values outlive the objects of a scene, so without this they would carry over into
// whatever runs next in the same process.
void ResetCoreState() {
  using namespace core;
  GlobalVariable::Reset();
  GlobalVariable_Android::Reset();
  GlobalVariable_Flashcard::Reset();
  GameUtility::Reset();
  AndroidAppConfig::Reset();
  AppConfigDataControl::Reset();
}

}  // namespace wg
