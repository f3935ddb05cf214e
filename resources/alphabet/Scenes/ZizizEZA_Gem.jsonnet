// The gem game, built from its bundle: the hint, the reward, the way back, and the sounds and voices of the
// treasure and the raccoon.
local gifts = import '../../common/Prefabs/GameEndGifts.jsonnet';
local abc = import '../alphabet.libsonnet';
local wg = import 'wg.libsonnet';
abc.netScene({
  type: 'ZizizEZA_GemGame',
  giftAwardObject: 'GiftAward',
  particleTemplates: ['Prefabs/StarBurst', 'Prefabs/StarBurst'],
  effectSounds: [
    'EffectSounds/awardStar',
    'EffectSounds/Ding1',
    'EffectSounds/TargetIn',
    'EffectSounds/Down2',
    'EffectSounds/SelectRight1',
    'ZizizEZA_EffectSounds/Lesson/WordShow',
  ],
  sound_happy: 'gem_yay',
  sound_oh: 'gem_oh',
  promptVoice: 'gem_spell',
  praiseVoice: 'gem_praise',
}, backdrop='Look/backdrop_night', extra=[
  wg.obj('Helper', components=[{ type: 'ZizizEZA_GuiderHelper' }]),
  gifts { name: 'GiftAward', active: false, components: [gifts.components[0] { cat: 'GiftAward/Animal' }] },
  abc.backBtn(),
])
