// Level 1: bunnies and chicks in the meadow.
local levels = import '../../../../levels.libsonnet';
local wg = import 'wg.libsonnet';
levels.tapLevel('LearnMath1_L1', 'Look/backdrop_meadow', [
  { name: 'Rabbit', picture: 'Noto/rabbit' },
  { name: 'Chick', picture: 'Noto/baby-chick' },
], [
  wg.obj('Tree', pos=[-5.4, 0.6], components=[wg.sprite('Look/tree', -800)]),
  wg.obj('Bush', pos=[5.6, -2.9], components=[wg.sprite('Look/bush', -800)]),
])
