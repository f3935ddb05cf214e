// Level 4: on the beach the sea rolls back and shows what it left on the sand, in two rows of five.
local levels = import '../../../../levels.libsonnet';
local wg = import 'wg.libsonnet';
local animals = [
  { name: 'Crab', picture: 'Noto/crab' },
  { name: 'Shell', picture: 'Noto/spiral-shell' },
  { name: 'Turtle', picture: 'Noto/turtle' },
  { name: 'Lobster', picture: 'Noto/lobster' },
];
wg.obj('LearnMath1_L4', children=levels.setting('LearnMath1/backdrop_beach', [
  levels.prop('Sun', 'Look/sun', [4.4, 2.3], [1.3, 1.3]),
  levels.prop('Cloud', 'Look/cloud1', [2.4, 2.7], [1.8, 0.9]),
]) + [
  levels.grid('AnimalPos1', 5, 5, 1.5, [0, 0.2]),
  levels.grid('AnimalPos2', 5, 5, 1.5, [0, -1.2]),
  wg.obj('GameRoundRoot'),
  wg.obj('Wave', components=[wg.sprite('LearnMath1/wave', 150, { size: [17, 4.7] })]),
  wg.obj('WaveUp', pos=[0, -0.35]),
  wg.obj('WaveDown', pos=[0, -4.6]),
  wg.obj('ClickNumBtns'),
  levels.cardRow('AnswerBtnPos', 10, 1.12, -3.0),
  levels.answerCard([1.0, 1.05], 60),
] + levels.templates(animals, 1.2))
