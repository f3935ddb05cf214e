// Level 2: ducks and frogs in the garden.
local levels = import '../../../../levels.libsonnet';
local wg = import 'wg.libsonnet';
levels.tapLevel('LearnMath1_L2', 'Look/backdrop_garden', [
  { name: 'Duck', picture: 'Noto/duck' },
  { name: 'Frog', picture: 'Noto/frog' },
], [
  wg.obj('Flower1', pos=[-5.8, -2.9], components=[wg.sprite('Look/flower_red', -800)]),
  wg.obj('Flower2', pos=[5.8, -2.9], components=[wg.sprite('Look/flower_yellow', -800)]),
])
