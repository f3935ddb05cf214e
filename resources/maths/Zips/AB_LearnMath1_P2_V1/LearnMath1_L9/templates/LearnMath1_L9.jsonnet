// Level 9: round things onto their shadows, up to twenty; later rounds start with fifteen in place.
local levels = import '../../../../levels.libsonnet';
local wg = import 'wg.libsonnet';
local things = [
  { name: 'Tyre', picture: 'Noto/wheel' },
  { name: 'Football', picture: 'Noto/soccer-ball' },
  { name: 'Basketball', picture: 'Noto/basketball' },
  { name: 'Donut', picture: 'Noto/doughnut' },
  { name: 'Cookie', picture: 'Noto/cookie' },
];
wg.obj('LearnMath1_L9', children=levels.setting('Look/backdrop_garden', []) + [
  wg.obj('PlaceWheels'),
  wg.obj('card', pos=[5.0, 1.3]),
  wg.obj('Drag_AnimalPos', pos=[5.0, -2.5]),
  wg.obj('Wheel', pos=[-40, 5], components=[
    wg.sprite('Noto/wheel', 60, { size: [1.0, 1.0] }),
    { type: 'TouchItem', draggable: true },
    { type: 'DragObjectBase' },
  ]),
  levels.grid('AnimalPos1', 15, 5, 1.1, [-1.2, 0.6]),
] + [levels.grid('AnimalPos' + r, 20, 5, 1.1, [-1.2, 0.6]) for r in std.range(2, 5)] + levels.templates(things, 1.0))
