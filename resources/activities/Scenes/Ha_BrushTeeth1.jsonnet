// Brushing teeth, 1: the toothbrush, and toothpaste on it.
local t = import '../teeth.libsonnet';
local h = import '../habits.libsonnet';
local wg = h.wg;
t.scene(1, 'Habits/backdrop_bathroom', [
  wg.obj('TeethActor', components=h.animator('Habits/Anim/Ha_BrushTeeth1', 'Idle'), children=[
    t.kid,
    h.prop('Sink', 'Habits/sink', [0.0, -2.6], 30, 1.1),
    wg.obj('Brush', pos=[2.4, -1.45], scale=0.5, components=[wg.sprite('Habits/toothbrush', 40)], children=[
      h.prop('Foam', 'Habits/foam', [-0.4, 0.45], 41, 0.8, active=false),
    ]),
    h.prop('Paste', 'Habits/toothpaste', [-1.8, -1.45], 40, 0.6),
  ]),
  h.prop('Cup', 'Habits/cup', [2.0, -1.2], 31, 0.7),
])
