// The mini gem game: a ship for each word of the group, the word's first letter to find among the group's
// letters, first in small letters and then in capitals. Its pictures and pieces are the scene's own.
local raccoon = import '../../common/Cast/raccoon/rig.json';
local gifts = import '../../common/Prefabs/GameEndGifts.jsonnet';
local abc = import '../alphabet.libsonnet';
local wg = import 'wg.libsonnet';
local look = wg.look;

// The raccoon in the ship's dome, in one pose: cheering, waiting, watching a held button.
local pose(name, rot, icon, active) =
  wg.obj(name, active=active, rot=rot, children=[
    wg.character('Body', 'raccoon', raccoon, scale=0.3, order=12),
    wg.obj('Sign', pos=[0.6, 1.15], components=[wg.sprite(icon, 13, { size: [0.45, 0.45] })]),
  ]);

wg.scene(wg.cameras(look.sky_top) + [
  wg.backdrop('Look/backdrop_night'),
  wg.obj('SpaceshipPos', pos=[0, 0.75]),
  wg.obj('LetterBtnPoints', pos=[0, -2.55], children=[
    wg.obj('P' + i, pos=[-3.9 + 2.6 * i, 0])
    for i in std.range(0, 3)
  ]),
  wg.obj('Controller', components=[{
    type: 'ZizizEZA_MiniGem',
    giftAwardObject: 'GiftAward',
    effectTemplate: 'Prefabs/StarBurst',
    promptVoice: 'minigem_prompt',
    goodVoice: 'minigem_good',
    praiseVoice: 'minigem_praise',
  }]),
  gifts { name: 'GiftAward', active: false, components: [gifts.components[0] { cat: 'GiftAward/Animal' }] },
  abc.backBtn(),
  wg.fadeInOut(),
], templates={
  Spaceship: wg.obj('Spaceship', components=[wg.sprite('ZizizEZA/MiniGem/shortSpaceship', 10, { size: [7.2, 3.0] })], children=[
    wg.obj('Raccoon', pos=[0.1, 0.2], children=[
      pose('Cheer', -10, 'Noto/sparkles', false),
      pose('Wait', 0, 'Noto/thinking-face', true),
      pose('Watch', 6, 'Noto/eyes', false),
    ]),
    wg.obj('Word_Single', pos=[-0.1, -0.55]),
    wg.obj('Word_Double', pos=[-0.1, -0.55], children=[wg.obj('L', pos=[-0.5, 0]), wg.obj('R', pos=[0.5, 0])]),
    wg.obj('Letters', pos=[-0.1, -0.55]),
    wg.obj('Porthole', pos=[-1.75, 0.75], components=[wg.sprite('Look/button_round', 14, { size: [0.95, 0.95] })]),
    wg.obj('Photo', pos=[-1.75, 0.77], components=[wg.sprite('ZizizEZA/MiniGem/st0001', 15, { size: [0.65, 0.65] })]),
  ]),
  ShipLetter: wg.obj('ShipLetter', components=[
    wg.sprite('Look/button_round_yellow', 20, { size: [0.95, 0.95] }),
    wg.collider([0.95, 0.95]),
  ], children=[wg.obj('Text', pos=[0, -0.02], components=[wg.label('a', 62, look.blue_dark, 21, 'latin', { bold: true })])]),
  LetterBtn: wg.obj('LetterBtn', components=[
    wg.sprite('Look/button_round_blue', 60, { size: [1.55, 1.55] }),
    wg.collider([1.5, 1.5]),
    { type: 'TouchItem', draggable: true },
    {
      type: 'ZizizEZA_MiniGemLetterBtn',
      touchSound: 'EffectSounds/Touch2',
      targetInSound: 'EffectSounds/TargetIn',
      effectSound: 'EffectSounds/Ding1',
    },
  ], children=[wg.obj('Text', pos=[0, -0.03], components=[wg.label('a', 80, look.text_dark, 61, 'latin', { bold: true })])]),
})
