// The spaceship review of the letters q to z, built from its bundle; the ship's letter and the letter button
// are the scene's own templates.
local gifts = import '../../common/Prefabs/GameEndGifts.jsonnet';
local abc = import '../alphabet.libsonnet';
local wg = import 'wg.libsonnet';
local look = wg.look;
abc.netScene({
  type: 'ZizizEZA_Spaceship',
  giftAwardObject: 'GiftAward',
  effects: ['Prefabs/StarBurst', 'Prefabs/StarBurst'],
  effectSounds: ['ZizizEZA_EffectSounds/Review/ShipGo'],
  sound_oh: 'voice:ship_ask',
  sound_happy: 'voice:ship_happy',
}, backdrop='Look/backdrop_night', extra=[
  wg.obj('Helper', components=[{ type: 'ZizizEZA_GuiderHelper' }]),
  gifts { name: 'GiftAward', active: false, components: [gifts.components[0] { cat: 'GiftAward/Animal' }] },
  abc.backBtn(),
], templates={
  SpaceshipLetter: wg.obj('SpaceshipLetter',
                          components=[wg.sprite('ZizizEZA/Review/window', 24, { size: [1.25, 1.25] }), wg.collider([1.3, 1.3])],
                          children=[wg.obj('Text', pos=[0, 0.04], components=[wg.label('q', 80, look.text_dark, 25, 'latin', { bold: true })])]),
  SpaceshipLetterBtn: wg.obj('SpaceshipLetterBtn', components=[
    wg.sprite('Look/button_round_blue', 30, { size: [1.5, 1.5] }),
    wg.collider([1.5, 1.5]),
    { type: 'TouchItem', draggable: true },
    {
      type: 'ZizizEZA_SpaceshipSelectLetterBtn',
      touchSound: 'EffectSounds/Touch2',
      targetInSound: 'EffectSounds/TargetIn',
      effectSound: 'EffectSounds/Ding1',
    },
  ], children=[wg.obj('Text', pos=[0, 0.04], components=[wg.label('q', 84, look.text_dark, 31, 'latin', { bold: true })])]),
})
