// Level 8: a truck brings eleven to fifteen farm animals in rows of five; the child says how many came.
local levels = import '../../../../levels.libsonnet';
local wg = import 'wg.libsonnet';
local animals = [
  { name: 'Cow', picture: 'Noto/cow' },
  { name: 'Pig', picture: 'Noto/pig' },
  { name: 'Sheep', picture: 'Noto/ewe' },
  { name: 'Chicken', picture: 'Noto/chicken' },
  { name: 'Dog', picture: 'Noto/dog' },
];
wg.obj('LearnMath1_L8', children=levels.setting('Look/backdrop_meadow', [
  levels.prop('Road', 'Look/white', [0, -1.45], [40, 0.5], -790, { color: '#A0A6AE' }),
  levels.prop('Tree', 'Look/tree', [-5.8, 1.2], [1.7, 2.1]),
]) + [
  wg.obj('GameRoundRoot'),
  levels.truck([-0.4, 0.45], 15, 5, 1.05),
  wg.obj('ClickNumBtns'),
] + [levels.cardRow('AnswerBtnPos', 5, 1.5, -3.0), levels.answerCard([1.3, 1.1], 64)] + levels.templates(animals, 1.05))
