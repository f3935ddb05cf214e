// Level 12: at night one to twenty creatures come out one by one; cards from 1 to 20.
local levels = import '../../../../levels.libsonnet';
local wg = import 'wg.libsonnet';
local animals = [
  { name: 'Owl', picture: 'Noto/owl' },
  { name: 'Hedgehog', picture: 'Noto/hedgehog' },
  { name: 'Fox', picture: 'Noto/fox' },
  { name: 'Mouse', picture: 'Noto/mouse-face' },
];
wg.obj('LearnMath1_L12', children=levels.setting('Look/backdrop_night', []) + [
  levels.grid('AnimalPos1', 20, 5, 1.0, [-0.6, 0.95]),
  wg.obj('GameRoundRoot'),
  wg.obj('PlaceNum', pos=[4.7, 0.2]),
  wg.obj('ClickNumBtns'),
] + [levels.cardRow('AnswerBtnPos1', 10, 1.14, -2.2), levels.cardRow('AnswerBtnPos2', 10, 1.14, -3.3), levels.answerCard([1.0, 1.0], 56)] + levels.templates(animals, 0.9))
