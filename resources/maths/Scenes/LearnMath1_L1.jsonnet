// The shared level scene: the level tree from the package, the number card, and the way back to the map.
local wg = import 'wg.libsonnet';
wg.scene(wg.cameras() + [
  wg.obj('LevelRoot'),
  wg.obj('NumCard', pos=[0, 2.45], components=[
    wg.sprite('Look/panel', 100, { mode: 'sliced', size: [1.9, 1.6] }),
  ], children=[
    wg.obj('Num', pos=[0, 0.02], components=[wg.label('', 96, wg.look.accent, 101, 'latin', { bold: true })]),
  ]),
  wg.obj('Anchor (LowerCenter)', components=[wg.anchor('LowerCenter')]),
  wg.obj('Controller', components=[{ type: 'LearnMath1_NetSceneControl', levelParent: 'LevelRoot', numCard: 'NumCard' }]),
  wg.backButton('LearnMath1_NetSceneControl.GoToHome'),
  wg.loaderRig('LoadNetAsset_ForZip'),
  wg.fadeInOut(),
])
