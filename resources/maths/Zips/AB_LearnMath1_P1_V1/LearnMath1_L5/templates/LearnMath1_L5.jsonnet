// Level 5: tidy the park. The rubbish lies in two rows of five; each basket takes four to ten pieces.
local levels = import '../../../../levels.libsonnet';
local wg = import 'wg.libsonnet';
local rubbish = [
  { name: 'Newspaper', picture: 'Noto/rolled-up-newspaper' },
  { name: 'Box', picture: 'Noto/takeout-box' },
  { name: 'Cup', picture: 'Noto/cup-with-straw' },
  { name: 'Can', picture: 'Noto/canned-food' },
  { name: 'Banana', picture: 'Noto/banana' },
  { name: 'Battery', picture: 'Noto/battery' },
  { name: 'Bone', picture: 'Noto/bone' },
  { name: 'Can', picture: 'Noto/canned-food' },
  { name: 'Leaf', picture: 'Noto/fallen-leaf' },
  { name: 'Teacup', picture: 'Noto/teacup-without-handle' },
  { name: 'Package', picture: 'Noto/package' },
  { name: 'Bulb', picture: 'Noto/light-bulb' },
];
wg.obj('LearnMath1_L5', children=levels.setting('Look/backdrop_meadow', [
  levels.prop('Tree', 'Look/tree', [-5.9, 1.3], [1.8, 2.2]),
  levels.prop('Bush', 'Look/bush', [1.6, 1.4], [1.6, 0.8]),
]) + [
  wg.obj('card', pos=[-2.3, 1.9]),
  levels.grid('Place', 10, 5, 1.3, [-2.3, -1.2]),
  wg.obj('Bin_Pos1', pos=[3.9, -0.7]),
  wg.obj('Bin_Pos2', pos=[6.4, -2.9]),
] + [wg.obj('Basket' + i, pos=[40, -10]) for i in std.range(1, 5)] + [
  wg.obj('Basket', pos=[10.5, -0.7], components=[wg.sprite('Noto/basket', 10, { size: [3.6, 3.0] }), wg.collider()], children=[
    wg.obj('objects', children=levels.places(10, 5, 0.68, [0, 0.05], prefix='w')),
  ]),
  wg.obj('Rubbish', pos=[-40, 5], components=[
    wg.sprite('Noto/package', 60, { size: [1.0, 1.0] }),
    { type: 'TouchItem', draggable: true },
    { type: 'DragObjectBase' },
  ]),
] + levels.templates(rubbish, 1.0))
