// The award of the data-driven games: a cheer and a star burst above it.
local wg = import 'wg.libsonnet';

wg.obj('GameEndAward', components=[{
  type: 'GameEnd_Award',
  yeahSound: 'EffectSounds/awardStar',
  particlePrefab: 'Prefabs/StarBurst',
}])
