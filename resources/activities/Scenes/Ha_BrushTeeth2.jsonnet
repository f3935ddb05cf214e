// Brushing teeth, 2: up close, the brush chases the germs off the teeth.
local h = import '../habits.libsonnet';
local t = import '../teeth.libsonnet';
local wg = h.wg;
local germ(name, pos) = h.prop(name, 'Habits/germ', pos, 120, 0.9, extra=[{ type: 'FadeChangeControlForSprite', fadeOutTime: 0.5 }]);
t.scene(2, 'Look/backdrop_room', [
  wg.obj('Face', pos=[0, -0.2], components=[wg.sprite('Look/white', 50, { color: [0.97, 0.8, 0.64, 1], mode: 'sliced', size: [11, 7] })]),
  wg.obj('Ha_BrushTeeth2', components=h.animator('Habits/Anim/Ha_BrushTeeth2', 'Idle'), children=[
    h.prop('Mouth', 'Habits/mouth', [0, -0.2], 100, 1.05),
    // At rest the brush lies below the lip, beside the play button.
    wg.obj('Brush', pos=[1.6, -3.3], components=[wg.sprite('Habits/toothbrush', 900, { pivot: [0.1, 0.5] })], children=[
      h.prop('Foam', 'Habits/foam', [0.2, 0.3], 905, 1.2, active=false),
      h.prop('Sparkle', 'Noto/sparkles', [0.1, 0.9], 906, 0.5, active=false),
    ]),
  ]),
  germ('xijunA1', [0.1, 1.3]),
  germ('xijunB1', [-0.6, -1.5]),
  germ('xijunC1', [2.5, -0.1]),
], { brush_anim_object: 'Ha_BrushTeeth2/Brush' })
