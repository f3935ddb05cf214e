// The toilet, 3: sit down, go, wipe with paper.
local h = import '../habits.libsonnet';
local t = import '../toilet.libsonnet';
t.scene(3, 'Look/backdrop_bathroom', t.toilet + [
  h.prop('Lid', 'Look/white', [2.6, -0.3], 12, [1.5, 0.2]),
  h.prop('Sheet', 'Look/white', [3.4, -0.6], 20, [0.4, 0.5], active=false),
], [-1.6, -3.4], ['paper', 'tinkle', 'flush', 'praise'])
