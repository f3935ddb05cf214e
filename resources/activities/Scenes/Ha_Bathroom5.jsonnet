// The toilet, 5: off to the sink.
local h = import '../habits.libsonnet';
local t = import '../toilet.libsonnet';
t.scene(5, 'Look/backdrop_bathroom', t.toilet + [h.prop('Sink', 'Habits/sink', [-3.2, -1.8], 30)], [3.0, -3.4], ['squeak', 'praise', 'water', 'praise'])
