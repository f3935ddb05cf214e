// The match game of an odd letter group, built from its bundle: the hint, the reward and the way back.
local gifts = import '../../common/Prefabs/GameEndGifts.jsonnet';
local abc = import '../alphabet.libsonnet';
local wg = import 'wg.libsonnet';
abc.netScene({
  type: 'ZizizEZA_Match_Control',
  awardObject: 'GiftAward',
  particleTemplate: 'Prefabs/StarBurst',
  effectSounds: ['EffectSounds/SelectRight1', 'EffectSounds/_wrong'],
}, backdrop='Look/backdrop_garden', extra=[
  wg.obj('Helper', components=[{ type: 'ZizizEZA_GuiderHelper' }]),
  gifts { name: 'GiftAward', active: false, components: [gifts.components[0] { cat: 'GiftAward/Animal' }] },
  abc.backBtn(),
])
