// The shared level scene: the level tree from the package, the number card, the big number, the star bar,
// the rabbit's face, the replay button, the trophy of the last level, and the way back to the map. Every
// level's component sits here; only the one whose tree is placed plays.
local wg = import 'wg.libsonnet';
local number(name, size, order) =
  wg.obj(name, components=[wg.label('', size, [1, 1, 1, 1], order, 'latin', { bold: true })], children=[
    wg.obj('Shadow', pos=[0.05, -0.06], components=[wg.label('', size, [0.24, 0.18, 0.15, 0.85], order - 1, 'latin', { bold: true })]),
  ]);
wg.scene(wg.cameras() + [
  wg.obj('LevelRoot'),
  wg.obj('AnchorCenter', pos=[0, 0]),
  wg.obj('NumCard', pos=[0, 2.45], components=[
    wg.sprite('Look/panel', 100, { mode: 'sliced', size: [1.9, 1.6] }),
  ], children=[
    wg.obj('Num', pos=[0, 0.02], components=[wg.label('', 96, wg.look.accent, 101, 'latin', { bold: true })]),
  ]),
  number('CenterNum', 150, 402),
  wg.obj('StarsBar', pos=[0, 3.3], children=[
    wg.obj('Star', scale=0.72, components=[wg.sprite('Look/star', 300, { size: [0.58, 0.58], grey: true, color: [1, 1, 1, 0.75] })]),
  ]),
  wg.obj('RabbitFace', pos=[6.05, 3.05], children=[
    wg.obj('Normal', components=[wg.sprite('LearnMath1/rabbit_normal', 300, { size: [1.1, 1.1] })]),
    wg.obj('Happy', active=false, components=[wg.sprite('LearnMath1/rabbit_happy', 300, { size: [1.1, 1.1] })]),
    wg.obj('Sad', active=false, components=[wg.sprite('LearnMath1/rabbit_sad', 300, { size: [1.1, 1.1] })]),
  ]),
  wg.obj('Trophy', pos=[0, 0.4], scale=0, components=[wg.sprite('Noto/trophy', 800, { size: [2.4, 2.4] })]),
  wg.obj('Helper', components=[{ type: 'Learn_GuiderHelper' }]),
  wg.obj('Music', active=false, components=[{ type: 'BgSoundControl' }]),
  wg.obj('Anchor (LowerCenter)', components=[wg.anchor('LowerCenter')]),
  wg.obj('LevelLoader', components=[{ type: 'SpawnGameObjects_CountClick', lowerCenter: 'LevelRoot' }]),
  wg.obj('Controller', components=[{
    type: 'LearnMath1_NetSceneControl',
    numCard: 'NumCard',
    centerNum: 'CenterNum',
    anchorCenter: 'AnchorCenter',
    starsBar: 'StarsBar',
    rabbitFace: 'RabbitFace',
    music: 'Music',
    musicClips: ['Sounds/Music/maths1', 'Sounds/Music/maths2'],
  }]),
  wg.obj('Levels', components=[
    { type: 'LearnMath1_L' + n + '_Logic' }
    for n in [3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13]
  ]),
  wg.backButton('LearnMath1_NetSceneControl.GoToHome'),
  wg.obj('Btn_Sound', layer=1, components=[
    wg.sprite('Look/button_round', 900, { size: [104, 104] }),
    wg.collider(),
    { type: 'Button', onClick: 'LearnMath1_NetSceneControl.UserClick_PlayGameFirstSound', sound: 'EffectSounds/btnClick' },
    wg.anchor('UpperLeft', [200, 76]),
  ], children=[
    wg.obj('Icon', layer=1, components=[wg.sprite('Noto/speaker-high-volume', 901, { size: [60, 60] })]),
  ]),
  wg.loaderRig('LoadNetAsset_ForZip'),
  wg.fadeInOut(),
])
