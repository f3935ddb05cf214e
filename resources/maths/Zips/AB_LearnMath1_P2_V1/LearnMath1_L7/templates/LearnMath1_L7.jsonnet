// Level 7: eleven to fifteen farm animals, in one of five tidy arrangements (the fifth a little smaller).
local levels = import '../../../../levels.libsonnet';
local wg = import 'wg.libsonnet';
local animals = [
  { name: 'Chick', picture: 'Noto/baby-chick' },
  { name: 'Duck', picture: 'Noto/duck' },
  { name: 'Pig', picture: 'Noto/pig' },
  { name: 'Sheep', picture: 'Noto/ewe' },
  { name: 'Rabbit', picture: 'Noto/rabbit' },
];
wg.obj('LearnMath1_L7', children=levels.setting('Look/backdrop_meadow', [
  levels.prop('Tree', 'Look/tree', [-5.7, 0.9], [1.9, 2.35]),
  levels.prop('Bush', 'Look/bush', [5.9, -1.4], [1.8, 0.9]),
]) + [
  levels.grid('AnimalPos1', 15, 5, 1.25, [-0.6, 0.55]),
  levels.grid('AnimalPos2', 15, 5, 1.25, [-0.6, 0.55], columnFirst=true),
  levels.grid('AnimalPos3', 15, 5, 1.25, [-0.9, 0.55], stagger=0.62),
  levels.grid('AnimalPos4', 15, 5, 1.35, [-0.6, 0.5], columnFirst=true),
  levels.grid('AnimalPos5', 15, 5, 1.0, [-0.6, 0.55]),
  wg.obj('GameRoundRoot'),
  wg.obj('PlaceNum', pos=[4.6, 0.1]),
  wg.obj('ClickNumBtns'),
  levels.cardRow('AnswerBtnPos', 5, 1.5, -3.0),
  levels.answerCard([1.3, 1.1], 64),
] + levels.templates(animals, 1.05))
