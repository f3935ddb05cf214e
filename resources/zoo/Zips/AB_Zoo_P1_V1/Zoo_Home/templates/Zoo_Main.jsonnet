// The zoo map: a card for each category, each showing its animals on their own ground, under drifting clouds.
local wg = import 'wg.libsonnet';
local categories = [
  {
    name: 'Farm',
    ground: 'Look/button_round_yellow',
    home: 'Noto/house-with-garden',
    animals: ['Cow', 'Sheep', 'Rabbit', 'Pig'],
  },
  {
    name: 'Wild',
    ground: 'Look/button_round',
    home: 'Noto/palm-tree',
    animals: ['Elephant', 'Panda', 'Tiger', 'Bear'],
  },
  {
    name: 'Pet',
    ground: 'Look/button_round_pink',
    home: 'Noto/house',
    animals: ['Dog', 'Cat', 'Parrot', 'Hamster'],
  },
];
local spots = [[-0.75, 0.45], [0.75, 0.45], [-0.75, -0.95], [0.75, -0.95]];
local card(c, i) = wg.obj(c.name, pos=[-4.3 + 4.3 * i, -0.4], components=[
  wg.sprite('Look/panel', 20, { mode: 'sliced', size: [3.7, 4.3] }),
  wg.collider([3.7, 4.3]),
  { type: 'Button', onClick: 'Zoo_HomeBtn.Click_Action', sound: 'ZizizEZA_EffectSounds/Common/Letters_BackBtn' },
  { type: 'Zoo_HomeBtn', iconName: c.name },
], children=[
  wg.obj('Icon', pos=[0, 1.45], components=[wg.sprite(c.home, 22, { size: [1.3, 1.3] })]),
  wg.obj('Ground', pos=[0, -0.25], components=[wg.sprite(c.ground, 21, { size: [3.2, 3.2], color: [1, 1, 1, 0.55] })]),
] + [
  wg.obj('Animal' + k, pos=spots[k], components=[wg.sprite('Zoo/Animals/' + c.animals[k], 23, { size: [1.5, 1.17] })])
  for k in std.range(0, 3)
]);
wg.obj('Zoo_Main', children=[
  wg.obj('CloudsRoot', children=[
    wg.obj('Cloud1', pos=[-3.5, 3.2], components=[wg.sprite('Look/cloud1', -900, { size: [1.8, 0.9] })]),
    wg.obj('Cloud2', pos=[2.2, 3.4], components=[wg.sprite('Look/cloud2', -900, { size: [1.5, 0.7] })]),
    wg.obj('Cloud3', pos=[6.8, 3.0], components=[wg.sprite('Look/cloud1', -900, { size: [1.4, 0.7] })]),
  ]),
  wg.obj('list', children=[card(categories[i], i) for i in std.range(0, 2)]),
  wg.obj('BlackBg', layer=1, active=false, components=[{ type: 'Rect', fillScreen: true, color: [0, 0, 0, 0], order: 9980 }]),
])
