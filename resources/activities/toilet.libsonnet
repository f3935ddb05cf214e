// The toilet game's scenes differ in their place and props; the rest is one shape.
local h = import 'habits.libsonnet';
local wg = h.wg;
{
  scene(n, backdrop, props, bear, effects)::
    h.gameScene(backdrop, [
      wg.obj('BathroomActor',
             components=h.animator('Habits/Anim/Ha_Bathroom' + n, if n == 6 then 'Ha_Bathroom6' else 'Idle'),
             children=props + [h.actor('Bear', 'bear', bear, 1.05, 10)]),
      wg.obj('Controller', components=[{
        type: 'Habits_Bathroom',
        btnPlay: 'BtnPlay',
        bathroomObject: 'BathroomActor',
        starFlash: 'StarFlash',
        path_speak: 'Habits/Voices/Bathroom',
        scene_State: n - 1,
        effect_sounds: ['Habits/Sounds/' + e for e in effects],
      }]),
    ]),
  toilet:: [h.prop('Toilet', 'Habits/toilet', [2.6, -2.2], 5), h.prop('Paper', 'Habits/paper', [4.1, -0.6], 6)],
  sink:: [h.prop('Sink', 'Habits/sink', [0.2, -2.6], 30)],
}
