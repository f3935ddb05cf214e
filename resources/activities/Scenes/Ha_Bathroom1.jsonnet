// The toilet, 1: Little Bear needs to go, and hurries to the bathroom door.
local h = import '../habits.libsonnet';
local t = import '../toilet.libsonnet';
t.scene(1, 'Look/backdrop_room', [h.prop('Door', 'Habits/door', [4.3, -1.0], 5)], [-3.0, -3.4], ['door', 'door', 'door', 'door'])
