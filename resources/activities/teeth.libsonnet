local h = import 'habits.libsonnet';
local wg = h.wg;
{
  scene(n, backdrop, objects, controller={})::
    h.gameScene(backdrop, objects + [
      wg.obj('Controller', components=[{
        type: 'Habits_BrushTeeth',
        btnPlay: 'BtnPlay',
        animObject: if n == 2 then 'Ha_BrushTeeth2' else 'TeethActor',
        starFlash: 'StarFlash',
        path_speak: 'Habits/Voices/BrushTeeth',
        scene_State: n - 1,
        effect_sounds: [
          'Habits/Sounds/gargle',
          'Habits/Sounds/spit',
          if n == 3 then 'Habits/Sounds/praise' else 'Habits/Sounds/brush',
          'Habits/Sounds/pop',
        ],
      } + controller]),
    ]),
  kid:: h.actor('Kid', 'child', [-0.2, -3.9], 1.25, 10),
}
