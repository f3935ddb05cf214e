// The reward of the alphabet and counting games: the cat or Bunny drops in from above, cheering.
local bunny = import '../Cast/bunny/rig.json';
local cat = import '../Cast/cat/rig.json';
local wg = import 'wg.libsonnet';

wg.obj('GameEndGifts', children=[
  wg.obj('Animal', pos=[0, -3.4], children=[
    wg.character('Cat', 'cat', cat, scale=1.2, order=700),
    wg.character('Bunny', 'bunny', bunny, scale=1.2, order=700),
  ]),
], components=[{
  type: 'GameEndGiftsControl',
  cat: 'Animal',
  moveUpTime: 0.8,
  yeahSound: 'EffectSounds/awardStar',
  particlePrefab: 'Prefabs/StarBurst',
}])
