// The zoo map: three category cards from the zoo's zip package, the voice bar and the way back.
local wg = import 'wg.libsonnet';
wg.scene(wg.cameras() + [
  wg.backdrop('Look/backdrop_meadow'),
  wg.obj('Controller', components=[{ type: 'Zoo_Home' }]),
  wg.obj('LanguageBar', layer=1, components=[
    { type: 'VoiceBar', family: 'Zoo', spacing: 110, order: 800 },
    wg.anchor('UpperRight', [250, 70]),
  ]),
  wg.backButton('Zoo_Home.GoToHome', sound='ZizizEZA_EffectSounds/Common/Letters_BackBtn'),
  wg.loaderRig('LoadNetAsset_GetBundleForZip'),
  wg.fadeInOut(),
])
