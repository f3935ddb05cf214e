// The mini-game home: a large icon a family, its title beneath it, and the way back home.
local wg = import 'wg.libsonnet';
local families = [
  { name: 'LearnMath1', picture: 'Noto/abacus', base: 'Look/button_round_yellow' },
  { name: 'Zoo', picture: 'Noto/elephant', base: 'Look/button_round_blue' },
];
local icon(f, x) =
  wg.obj('Icon_' + f.name, pos=[x, -0.2], scale=0.9, components=[
    wg.collider([3.2, 4.0]),
    {
      type: 'Button',
      onClick: 'EarlyEdu_HomeControl.Click:' + f.name,
      sound: 'ZizizEZA_EffectSounds/Common/Letters_BackBtn',
    },
    { type: 'EarlyEdu_HomeBtnIcon', _iconName: f.name, _Text: 'Icon_' + f.name + '/Title/Text' },
  ], children=[
    wg.obj('Base', pos=[0, 0.4], scale=1.45, components=[wg.sprite(f.base, 10)]),
    wg.obj('Picture', pos=[0, 0.5], scale=1.5, components=[wg.sprite(f.picture, 11)]),
    wg.obj('Title', pos=[0, -1.55], components=[
      wg.sprite('Look/panel', 12, { mode: 'sliced', size: [2.6, 0.86] }),
    ], children=[wg.obj('Text', pos=[0, 0.02], components=[wg.sprite('EarlyEdu/Text_' + f.name + '-sc', 13)])]),
  ]);
wg.scene(wg.cameras() + [
  wg.backdrop('Look/backdrop_garden'),
  wg.obj('Sun', pos=[-4.7, 1.5], components=[wg.sprite('Look/sun', -900)]),
  wg.obj('Cloud1', pos=[4.9, 2.9], components=[wg.sprite('Look/cloud1', -900)]),
  wg.obj('Bush', pos=[-5.9, -2.6], components=[wg.sprite('Look/bush', -800)]),
  wg.obj('Tree', pos=[5.6, -0.9], components=[wg.sprite('Look/tree', -800)]),
  wg.obj('EarlyEduHomeTitle', pos=[0, 2.85], components=[
    wg.sprite('Look/panel', 5, { mode: 'sliced', size: [6.4, 1.0] }),
  ], children=[wg.obj('Text', pos=[0, 0.02], components=[wg.sprite('EarlyEdu/EarlyEduHomeTitle-sc', 6)])]),
  wg.obj('Controller', components=[{ type: 'EarlyEdu_HomeControl', title: 'EarlyEduHomeTitle/Text' }]),
  wg.backButton('EarlyEdu_HomeControl.GoToHome', sound='ZizizEZA_EffectSounds/Common/Letters_BackBtn'),
  wg.fadeInOut(),
] + [icon(families[i], -2.4 + 4.8 * i) for i in [0, 1]])
