// The shop review of the letters a to h, built from its bundle: the hint, the reward and the way back.
local gifts = import '../../common/Prefabs/GameEndGifts.jsonnet';
local abc = import '../alphabet.libsonnet';
local wg = import 'wg.libsonnet';
abc.netScene({
  type: 'ZizizEZA_StoreGame',
  giftAwardObject: 'GiftAward',
  effects: ['Prefabs/StarBurst'],
  effectSounds: [
    'ZizizEZA_EffectSounds/Review/BoxOpen',
    'ZizizEZA_EffectSounds/Review/BoxClose',
    'ZizizEZA_EffectSounds/Review/FlyAway',
    'EffectSounds/SelectRight1',
    'voice:store_ask',
  ],
  animalSounds: ['voice:store_bear', '', 'voice:store_rabbit', '', 'voice:store_racoon', ''],
}, backdrop='Look/backdrop_room', extra=[
  wg.obj('Helper', components=[{ type: 'ZizizEZA_GuiderHelper' }]),
  gifts { name: 'GiftAward', active: false, components: [gifts.components[0] { cat: 'GiftAward/Animal' }] },
  abc.backBtn(),
])
