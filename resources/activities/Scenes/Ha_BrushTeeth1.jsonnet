// Brushing teeth, 1: the toothbrush, and toothpaste on it.
local h = import '../habits.libsonnet';
local t = import '../teeth.libsonnet';
local wg = h.wg;
t.scene(1, 'Look/backdrop_bathroom', [
  wg.obj('TeethActor', components=h.animator('Habits/Anim/Ha_BrushTeeth1', 'Idle'), children=[
    t.kid,
    h.prop('Sink', 'Habits/sink', [1.1, -3.4], 30, 1.1),
    wg.obj('Brush', pos=[2.4, -2.3], scale=0.5, components=[wg.sprite('Habits/toothbrush', 40)], children=[
      h.prop('Foam', 'Habits/foam', [-0.4, 0.45], 41, 0.8, active=false),
    ]),
    h.prop('Paste', 'Habits/toothpaste', [0.3, -2.3], 40, 0.6),
  ]),
  h.prop('Cup', 'Habits/cup', [2.0, -2.1], 31, 0.7),
])
