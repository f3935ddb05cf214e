// Level 11: eleven to twenty pets in rows of five; the voice names them in every round.
local levels = import '../../../../levels.libsonnet';
local wg = import 'wg.libsonnet';
local animals = [
  { name: 'Cat', picture: 'Noto/cat' },
  { name: 'Dog', picture: 'Noto/dog' },
  { name: 'Hamster', picture: 'Noto/hamster' },
  { name: 'Parrot', picture: 'Noto/parrot' },
];
wg.obj('LearnMath1_L11', children=levels.setting('Look/backdrop_room', []) + [
  levels.grid('AnimalPos1', 20, 5, 1.15, [-0.6, 0.75]),
  wg.obj('GameRoundRoot'),
  wg.obj('PlaceNum', pos=[4.7, 0.2]),
  wg.obj('ClickNumBtns'),
] + [levels.cardRow('AnswerBtnPos', 10, 1.14, -3.0), levels.answerCard([1.0, 1.05], 60)] + levels.templates(animals, 1.0))
