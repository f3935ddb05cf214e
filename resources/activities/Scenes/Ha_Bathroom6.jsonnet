// The toilet, 6: wash hands, water, soap, rub, rinse, dry.
local h = import '../habits.libsonnet';
local t = import '../toilet.libsonnet';
t.scene(6, 'Look/backdrop_bathroom', t.sink + [
  h.prop('Stream', 'Habits/stream', [-0.55, -1.2], 32, active=false),
  h.prop('Pump', 'Habits/soap', [1.5, -1.55], 31, [0.6, 1.0]),
  h.prop('Foam', 'Habits/bubbles', [0.2, -1.0], 40, 0.6, active=false),
  h.prop('Towel', 'Habits/towel', [5.0, 1.0], 45, 0.7, active=false),
  h.prop('TowelHook', 'Habits/towel', [5.2, 0.8], 1, 0.6),
], [0.2, -3.2], ['bubbles', 'water', 'towel', 'praise'])
