// A category card of the zoo map, one list item: the face of each category waits under "Icon", and the card
// shows the one named after its category + "Icon".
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
local size = [480, 560];
local spots = [[-98, -59], [98, -59], [-98, 124], [98, 124]];
local face(c) = wg.obj(c.name + 'Icon', active=false, children=[
  wg.obj('Home', pos=[0, -190], components=[wg.sprite(c.home, 22, { size: [170, 170] })]),
  wg.obj('Ground', pos=[0, 33], components=[wg.sprite(c.ground, 21, { size: [416, 416], color: [1, 1, 1, 0.55] })]),
] + [
  wg.obj('Animal' + k, pos=spots[k], components=[wg.sprite('Zoo/Animals/' + c.animals[k], 23, { size: [195, 152] })])
  for k in std.range(0, 3)
]);
wg.obj('ZooMap_Btn', layer=1, components=[
  wg.sprite('Look/panel', 20, { mode: 'sliced', size: size }),
  wg.collider(size),
  { type: 'Button', onClick: 'Zoo_HomeBtn.Click_Action', sound: 'ZizizEZA_EffectSounds/Common/Letters_BackBtn' },
  { type: 'Zoo_HomeBtn' },
], children=[
  wg.obj('Icon', children=[face(c) for c in categories]),
])
