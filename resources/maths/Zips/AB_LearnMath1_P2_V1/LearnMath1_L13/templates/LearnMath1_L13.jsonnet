// Level 13, the last: the truck brings six to twenty animals in rows of five; cards from 1 to 20.
local levels = import '../../../../levels.libsonnet';
local wg = import 'wg.libsonnet';
local animals = [
  { name: 'Panda', picture: 'Noto/panda' },
  { name: 'Koala', picture: 'Noto/koala' },
  { name: 'Monkey', picture: 'Noto/monkey' },
  { name: 'Penguin', picture: 'Noto/penguin' },
  { name: 'Elephant', picture: 'Noto/elephant' },
];
wg.obj('LearnMath1_L13', children=levels.setting('Look/backdrop_garden', [
  levels.prop('Road', 'Look/white', [0, -1.2], [40, 0.5], -790, { color: '#A0A6AE' }),
  levels.prop('Tree', 'Look/tree', [-5.8, 1.2], [1.7, 2.1]),
]) + [
  wg.obj('GameRoundRoot'),
  levels.truck([-0.4, 0.8], 20, 5, 0.8),
  wg.obj('ClickNumBtns'),
] + [levels.cardRow('AnswerBtnPos1', 10, 1.14, -2.2), levels.cardRow('AnswerBtnPos2', 10, 1.14, -3.3), levels.answerCard([1.0, 1.0], 56)] + levels.templates(animals, 1.05))
