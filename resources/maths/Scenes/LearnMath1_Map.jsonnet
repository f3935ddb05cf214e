// The maths map: the road of the 13 counting levels, built from the map bundle once its package is loaded.
local wg = import 'wg.libsonnet';
wg.scene(wg.cameras() + [
  wg.backdrop('Look/backdrop_meadow'),
  wg.obj('MapPane', pos=[683, 384], layer=1, components=[
    { type: 'ScrollPane', size: [1366, 768], vertical: false },
  ], children=[wg.obj('Content', layer=1)]),
  wg.obj('Controller', components=[{ type: 'LearnMath1_MapControl', pane: 'MapPane' }]),
  wg.obj('LanuagePanel', layer=1, components=[
    { type: 'VoiceBar', family: 'LearnMath', voices: ['Ma', 'Ca'], spacing: 110, order: 800 },
    wg.anchor('UpperRight', [150, 76]),
  ]),
  wg.backButton('LearnMath1_MapControl.GoToHome'),
  wg.loaderRig('LoadNetAsset_GetBundleForZip'),
  wg.fadeInOut(),
])
