// Brushing teeth, 3: a sip of water, gurgle and spit, and a shiny smile.
local h = import '../habits.libsonnet';
local t = import '../teeth.libsonnet';
local wg = h.wg;
t.scene(3, 'Look/backdrop_bathroom', [
  wg.obj('TeethActor', components=h.animator('Habits/Anim/Ha_BrushTeeth3', 'Idle'), children=[
    t.kid,
    h.prop('Sink', 'Habits/sink', [1.1, -3.4], 30, 1.1),
    h.prop('Cup', 'Habits/cup', [1.6, -2.2], 40, 0.7),
    h.prop('Spit', 'Habits/drops', [-0.2, -0.5], 35, 0.4, active=false),
  ]),
  h.caption('clean_text'),
  h.caption('white_text'),
], { clean_text: 'clean_text', white_text: 'white_text' })
