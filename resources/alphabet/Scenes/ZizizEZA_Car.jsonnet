// The car game of an even letter group, built from its bundle: the hint, the reward and the way back.
local gifts = import '../../common/Prefabs/GameEndGifts.jsonnet';
local abc = import '../alphabet.libsonnet';
local wg = import 'wg.libsonnet';
abc.netScene({
  type: 'ZizizEZA_CarGame',
  giftAwardObject: 'GiftAward',
  particleTemplate: 'Prefabs/StarBurst',
  carSounds: ['ZizizEZA_EffectSounds/Car/drive1', 'ZizizEZA_EffectSounds/Car/drive2'],
}, backdrop='Look/backdrop_meadow', extra=[
  wg.obj('Helper', components=[{ type: 'ZizizEZA_GuiderHelper' }]),
  gifts { name: 'GiftAward', active: false, components: [gifts.components[0] { cat: 'GiftAward/Animal' }] },
  abc.backBtn(),
])
