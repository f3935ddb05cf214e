// Bathing: the bunny hops into the tub, is soaped, rinsed under the shower and dried.
local h = import '../habits.libsonnet';
local wg = h.wg;
h.gameScene('Look/backdrop_bathroom', [
  wg.obj('BathActor', components=h.animator('Habits/Anim/Ha_Bathe', 'Idle'), children=[
    h.prop('Shower', 'Habits/shower', [2.3, 1.6], 5),
    h.prop('Drops', 'Habits/drops', [1.4, 0.9], 45, active=false),
    h.actor('Bunny', 'bunny', [-4.6, -3.4], 1.05, 10),
    h.prop('Tub', 'Habits/bathtub', [1.2, -2.2], 40),
    h.prop('Water', 'Habits/water', [1.2, -1.15], 39),
    h.prop('Bubbles', 'Habits/bubbles', [1.1, -0.7], 44, active=false),
    h.prop('Soap', 'Habits/soap', [1.9, -0.6], 46, active=false),
    h.prop('Towel', 'Habits/towel', [-4.0, 0.4], 47, active=false),
  ]),
  h.prop('Duck', 'Noto/duck', [-1.4, -0.95], 41, 0.6),
  wg.obj('Controller', components=[{
    type: 'Habits_Bathe',
    btnPlay: 'BtnPlay',
    animObject: 'BathActor',
    starFlash: 'StarFlash',
    path_speak: 'Habits/Voices/Bathe',
    effect_sound1: 'Habits/Sounds/splash',
    effect_sound2: 'Habits/Sounds/bubbles',
    effect_sound3: 'Habits/Sounds/shower',
    effect_sound4: 'Habits/Sounds/squeak',
    effect_sound5: 'EffectSounds/awardStar',
  }]),
])
