// The alphabet's home: the letters branch, the word-card branch, the raccoon and the way back to the app's home.
local raccoon = import '../../common/Cast/raccoon/rig.json';
local wg = import 'wg.libsonnet';
local look = wg.look;

local branch(name, onClick, pos, tint, title, icons) =
  wg.obj(name, pos=pos, components=[
    wg.sprite('Look/panel', 10, { mode: 'sliced', size: [4.2, 3.6], color: tint }),
    wg.collider(),
    { type: 'Button', onClick: onClick, sound: '' },
  ], children=[
    wg.obj('Title', pos=[0, -1.2], components=[wg.label(title, 54, look.text_dark, 12, 'latin', { bold: true })]),
  ] + icons);

wg.scene(wg.cameras() + [
  wg.backdrop('Look/backdrop_garden'),
  // The sun peeks out behind the cloud, clear of the back button.
  wg.obj('Sun', pos=[5.6, 2.9], components=[wg.sprite('Look/sun', -900)]),
  wg.obj('Cloud1', pos=[3.9, 3.1], components=[wg.sprite('Look/cloud1', -900)]),
  branch('btn_26Letter', 'ZizizEZA_HomeScene.OnClick_26Letter', [-2.4, 0.35], [1, 0.96, 0.88, 1], 'A B C', [
    wg.obj('A', pos=[-1.0, 0.45], rot=8, components=[wg.sprite('ZizizEZA/Cards/a1', 12)]),
    wg.obj('b', pos=[0.05, 0.3], components=[wg.sprite('ZizizEZA/Cards/b', 12)]),
    wg.obj('C', pos=[1.05, 0.5], rot=-8, components=[wg.sprite('ZizizEZA/Cards/c1', 12)]),
  ]),
  branch('btn_WordCard', 'ZizizEZA_HomeScene.OnClick_WordCard', [2.4, 0.35], [0.93, 0.98, 1, 1], 'apple', [
    wg.obj('Icon', pos=[0, 0.35], components=[wg.sprite('Noto/red-apple', 12, { size: [1.7, 1.7] })]),
    wg.obj('Word', pos=[1.45, 0.95], components=[wg.label('苹果', 34, look.text_soft, 12, 'sc', { bold: true })]),
  ]),
  wg.obj('btn_ScenePhoto', pos=[-5.4, -2.6], components=[
    wg.collider([1.6, 2.6]),
    { type: 'Button', onClick: 'ZizizEZA_HomeScene.OnClick_ScenePhoto', sound: '' },
  ], children=[wg.character('Raccoon', 'raccoon', raccoon, pos=[0, -1.2], scale=0.7, order=30)]),
  wg.obj('Controller', components=[{ type: 'ZizizEZA_HomeScene', btn_ScenePhoto: 'btn_ScenePhoto' }]),
  wg.obj('BtnBack', layer=1, components=[
    wg.sprite('Look/button_back', 900),
    wg.collider(),
    { type: 'Button', onClick: 'ZizizEZA_HomeScene.OnClick_BtnBack', sound: '' },
    wg.anchor('UpperLeft', [76, 76]),
  ]),
  wg.fadeInOut(),
])
