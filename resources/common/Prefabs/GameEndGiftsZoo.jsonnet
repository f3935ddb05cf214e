// The zoo puzzles' reward: the closing jingle, praise in the zoo's voice, a cheer and a burst.
local wg = import 'wg.libsonnet';

wg.obj('GameEndGiftsZoo',
       children=[wg.obj('BurstAt', pos=[0, 1])],
       components=[{
         type: 'GameEndGiftsControlForZoo',
         particlePos: 'BurstAt',
         yeahSound: 'EffectSounds/awardStar',
         particlePrefab: 'Prefabs/StarBurst',
       }])
