// The cart review of the letters i to p in both cases, built from its bundle: the marker of the alphabet
// table, the hint, the reward and the way back.
local gifts = import '../../common/Prefabs/GameEndGifts.jsonnet';
local abc = import '../alphabet.libsonnet';
local wg = import 'wg.libsonnet';
abc.netScene({
  type: 'ZizizEZA_CartGame',
  giftAwardObject: 'GiftAward',
  effects: ['Prefabs/StarBurst', 'Prefabs/StarBurst'],
  effectSounds: ['ZizizEZA_EffectSounds/Review/CartRoll', 'ZizizEZA_EffectSounds/Review/FruitIn'],
  bear_effectSounds: ['', 'voice:cart_happy'],
}, backdrop='Look/backdrop_meadow', extra=[
  wg.obj('TablePos', pos=[3.9, 1.0]),
  wg.obj('Helper', components=[{ type: 'ZizizEZA_GuiderHelper' }]),
  gifts { name: 'GiftAward', active: false, components: [gifts.components[0] { cat: 'GiftAward/Animal' }] },
  abc.backBtn(),
])
