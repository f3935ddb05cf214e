// The hub: the logo drops in, the play button opens the word cards, and a picture button leads to each family.
local wg = import 'wg.libsonnet';

local families = [
  { name: 'BtnAlphabet', icon: 'Home/icon_abc', base: 'Look/button_round_blue', scene: 'ZizizEZA_Home' },
  { name: 'BtnEnglish', icon: 'Home/icon_english', base: 'Look/button_round_yellow', scene: 'E_Home' },
  { name: 'BtnHabits', icon: 'Home/icon_habits', base: 'Look/button_round_pink', scene: 'Ha_Home' },
  { name: 'BtnEarlyEdu', icon: 'Home/icon_early', base: 'Look/button_round', scene: 'MiniGames' },
  { name: 'BtnTrainClothes', icon: 'Home/icon_train_clothes', base: 'Look/button_round_blue', scene: 'Train_Clothing' },
  { name: 'BtnTrainBuild', icon: 'Home/icon_train_build', base: 'Look/button_round_yellow', scene: 'Train_Build' },
];

local familyButton(f, x) =
  wg.obj(f.name, pos=[x, -2.65], components=[
    wg.sprite(f.base, 10),
    wg.collider(),
    { type: 'TouchItem' },
    { type: 'NewHome_Button', nextSceneName: f.scene },
  ], children=[wg.obj('Icon', pos=[0, 0.06], components=[wg.sprite(f.icon, 11)])]);

wg.scene(wg.cameras() + [
  wg.backdrop(),
  wg.obj('Sun', pos=[-5.6, 2.9], components=[wg.sprite('Look/sun', -900)]),
  wg.obj('Cloud1', pos=[-2.2, 3.1], components=[wg.sprite('Look/cloud1', -900)]),
  wg.obj('Cloud2', pos=[4.6, 2.7], components=[wg.sprite('Look/cloud2', -900)]),
  wg.obj('Tree', pos=[5.3, -0.3], components=[wg.sprite('Look/tree', -800)]),
  wg.obj('Bush', pos=[-5.9, -1.2], components=[wg.sprite('Look/bush', -800)]),
  wg.obj('Logo', pos=[0, 2.45], components=[wg.sprite('Home/logo', 5)]),
  wg.button('BtnPlay', 'Look/button_play', [0, -0.35], 'NewHomeScene.PlayGame', order=20),
  wg.obj('ParentsBtnHidden', active=false),
  wg.obj('BtnParentZone', layer=1, components=[
    wg.sprite('Look/button_parents', 900, { size: [84, 84] }),
    wg.collider(),
    { type: 'Button', onClick: 'A_PrivacyBtnClick.ParentZoneBtn_Click' },
    { type: 'A_PrivacyBtnClick' },
    wg.anchor('UpperRight', [70, 70]),
    { type: 'ShownWithScene', scene: 'ParentZone_V1' },
  ]),
  wg.obj('BtnRate', pos=[6.2, -1.0], components=[
    wg.sprite('Look/button_rate', 30),
    wg.collider(),
    { type: 'Button', onClick: 'RateUsButton.ForParentsClick' },
    { type: 'RateUsButton' },
  ]),
  wg.obj('Controller', components=[
    { type: 'NewHomeScene', logo: 'Logo', btnPlay: 'BtnPlay', parentsBtn: 'ParentsBtnHidden' },
    { type: 'LoadAdsAppConfigs' },
  ]),
  wg.fadeInOut(),
] + [familyButton(families[i], -5.1 + 2.04 * i) for i in std.range(0, std.length(families) - 1)])
