// Level 10: sixteen to twenty garden creatures in four rows of five.
local levels = import '../../../../levels.libsonnet';
local wg = import 'wg.libsonnet';
local animals = [
  { name: 'Butterfly', picture: 'Noto/butterfly' },
  { name: 'Bee', picture: 'Noto/honeybee' },
  { name: 'Snail', picture: 'Noto/snail' },
  { name: 'Bird', picture: 'Noto/bird' },
];
wg.obj('LearnMath1_L10', children=levels.setting('Look/backdrop_garden', []) + [
  levels.grid('AnimalPos1', 20, 5, 1.15, [-0.6, 0.75]),
  wg.obj('GameRoundRoot'),
  wg.obj('PlaceNum', pos=[4.7, 0.2]),
  wg.obj('ClickNumBtns'),
] + [levels.cardRow('AnswerBtnPos', 5, 1.5, -3.0), levels.answerCard([1.3, 1.1], 64)] + levels.templates(animals, 1.0))
