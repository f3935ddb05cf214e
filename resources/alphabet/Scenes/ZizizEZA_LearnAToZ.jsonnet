// The letter-group lesson: the word cards of a group come in one by one; the child drags the capital letter,
// then the small one, into their slots; the card shows its picture and words and says the word.
local raccoon = import '../../common/Cast/raccoon/rig.json';
local gifts = import '../../common/Prefabs/GameEndGifts.jsonnet';
local abc = import '../alphabet.libsonnet';
local wg = import 'wg.libsonnet';
local look = wg.look;

// A slot shows the letter it waits for, pale, so the child sees where the tile goes.
local slot(name, picture, pos) =
  wg.obj(name, pos=pos, components=[wg.sprite(picture, 12, { color: [0.55, 0.6, 0.66, 0.35] }), wg.collider([1.3, 1.5])]);

local card = wg.obj('WordCard', components=[wg.sprite('Look/panel', 10, { mode: 'sliced', size: [6.0, 5.0] })], children=[
  wg.obj('Lower', children=[slot('Lowercase_' + x.l, abc.letterPicture(x.l), [0.9, 1.15]) for x in abc.letters]),
  wg.obj('Upper', children=[slot(abc.upper(x.l), abc.upperPicture(x.l), [-0.9, 1.15]) for x in abc.letters]),
  wg.obj('EnWord', pos=[1.1, -0.6], components=[wg.sprite(abc.wordPicture('apple', '-en'), 13)]),
  wg.obj('CnWord', pos=[1.1, -1.8], components=[wg.sprite(abc.wordPicture('apple', '-sc'), 13)]),
  wg.obj('Icon', pos=[-1.45, -1.1], components=[wg.sprite(abc.iconPicture('apple'), 13, { size: [1.9, 1.9] })]),
  wg.obj('Line', pos=[0, 0.05], components=[wg.sprite('Look/white', 11, { size: [5.2, 0.06], color: look.panel_edge })]),
]);

local pose(name, rot, active) =
  wg.obj(name, active=active, rot=rot, children=[wg.character('Raccoon', 'raccoon', raccoon, scale=0.75, order=40)]);

wg.scene(wg.cameras() + [
  wg.backdrop('Look/backdrop_room'),
  wg.obj('Anchor (LowerCenter)', components=[wg.anchor('LowerCenter')]),
  wg.obj('CardPos', pos=[-0.6, 0.35]),
  wg.obj('Panel',
         pos=[4.85, -1.2],
         components=[wg.sprite('Look/panel', 20, { mode: 'sliced', size: [2.4, 2.4], color: [0.85, 0.95, 1, 1] })],
         children=[wg.obj('LetterPos', pos=[0, 0])]),
  wg.obj('Raccoon', pos=[-5.4, -3.7], children=[pose('Normal', 0, true), pose('Lean', 7, false), pose('Cheer', -8, false)]),
  wg.obj('Helper', components=[{ type: 'ZizizEZA_GuiderHelper' }]),
  wg.obj('Controller', components=[{
    type: 'ZizizEZA_LearnAToZ',
    giftAwardObject: 'GiftAward',
    raccon: 'Raccoon',
    particleTemplate: 'Prefabs/StarBurst',
    effectSounds: [
      'ZizizEZA_EffectSounds/Lesson/CardIn',
      'EffectSounds/TargetIn',
      'ZizizEZA_EffectSounds/Lesson/WordShow',
      'ZizizEZA_EffectSounds/Lesson/CardIn',
    ],
  }]),
  gifts { name: 'GiftAward', active: false, components: [gifts.components[0] { cat: 'GiftAward/Animal' }] },
  abc.backBtn(),
  wg.fadeInOut(),
], templates={
  WordCard: card,
  LetterBtn: wg.obj('LetterBtn', components=[
    wg.sprite(abc.upperPicture('a'), 60),
    wg.collider([1.4, 1.6]),
    { type: 'TouchItem', draggable: true },
    {
      type: 'ZizizEZA_LearnAToZ_Letter',
      touchSound: 'EffectSounds/Touch2',
      targetInSound: 'EffectSounds/TargetIn',
      effectSound: 'EffectSounds/Ding1',
    },
  ]),
})
