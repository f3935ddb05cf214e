// The toilet, 2: the door opens and Little Bear comes in.
local h = import '../habits.libsonnet';
local t = import '../toilet.libsonnet';
t.scene(2, 'Look/backdrop_bathroom', t.toilet + [h.prop('Door', 'Habits/door', [-5.6, -1.0], 20)], [-6.5, -3.4], ['door', 'door', 'door', 'door'])
