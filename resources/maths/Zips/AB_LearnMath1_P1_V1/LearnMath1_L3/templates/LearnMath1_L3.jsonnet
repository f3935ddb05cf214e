// Level 3: a sand model flies in; the child drags the animals into it, one by one, up to ten.
local levels = import '../../../../levels.libsonnet';
local wg = import 'wg.libsonnet';
local animals = [
  { name: 'Rabbit', picture: 'Noto/rabbit' },
  { name: 'Cat', picture: 'Noto/cat' },
  { name: 'Dog', picture: 'Noto/dog' },
  { name: 'Frog', picture: 'Noto/frog' },
  { name: 'Pig', picture: 'Noto/pig' },
];
local models = ['sand_rocket', 'sand_boat', 'sand_car', 'sand_castle', 'sand_train'];
local drag = [{ type: 'TouchItem', draggable: true }, { type: 'DragObjectBase' }];
wg.obj('LearnMath1_L3', children=[
  wg.obj('bg1', components=[wg.sprite('Look/white', -1000, { size: [30, 20] })]),
  wg.obj('Sand', pos=[0, -3.3], components=[wg.sprite('Look/white', -900, { size: [30, 2.6], color: '#F6DCA0' })]),
  levels.prop('Sun', 'Look/sun', [4.6, 2.6], [1.2, 1.2]),
  levels.prop('Cloud', 'Look/cloud2', [-3.4, 2.7], [1.8, 0.9]),
  wg.obj('card', pos=[5.3, 1.2]),
  wg.obj('Drag_AnimalPos', pos=[9.0, -2.35]),
] + [
  wg.obj(m, pos=[-1.3, 0.15], components=[wg.sprite('LearnMath1/' + m, 30, { size: [7.4, 4.2] })], children=[
    levels.grid('AnimalPos', 10, 5, 1.2, [0, 0.15]),
  ])
  for m in models
] + levels.templates(animals, 1.05, drag))
