// The toilet, 4: push the button and flush.
local h = import '../habits.libsonnet';
local t = import '../toilet.libsonnet';
t.scene(4, 'Look/backdrop_bathroom', t.toilet + [
  h.prop('Swirl', 'Habits/bubbles', [2.6, -1.0], 8, [0.6, 0.3], active=false),
  h.prop('Lid', 'Look/white', [2.6, -0.3], 12, [1.5, 0.2], active=false),
], [0.9, -3.4], ['squeak', 'praise', 'flush', 'praise'])
