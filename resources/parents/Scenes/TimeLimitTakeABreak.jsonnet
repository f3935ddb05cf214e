// Time for a rest: the rabbit sleeps under the moon while the clock counts down, then wakes and plays on.
local bunny = import '../../common/Cast/bunny/rig.json';
local wg = import 'wg.libsonnet';
local look = wg.look;

// The bunny with its eyes shut or open.
local eyes(o, closed) =
  o + (if o.name == 'eye_closed' then { active: closed } else {})
  + (if o.name == 'eye_open' then { active: !closed } else {})
  + (if std.objectHas(o, 'children') then { children: [eyes(c, closed) for c in o.children] } else {});

wg.scene(wg.cameras(background=look.night) + [
  wg.backdrop('Look/backdrop_night'),
  wg.obj('Moon', pos=[3.7, 2.6], components=[wg.sprite('Noto/crescent-moon', -800, { size: [1.5, 1.5] })]),
  wg.obj('RabbitSleep',
         pos=[-2.1, 0.9],
         components=[wg.sprite('Parents/rabbitSleep_TakeABreak1', 40)],
         children=[eyes(wg.character('Bunny', 'bunny', bunny, pos=[-1.4, -4.1], scale=1.25, order=20), true)]),
  wg.obj('RabbitAwake',
         pos=[-2.1, 0.9],
         active=false,
         components=[wg.sprite('Parents/rabbitAwake_TakeABreak1', 40)],
         children=[eyes(wg.character('Bunny', 'bunny', bunny, pos=[-1.4, -4.1], scale=1.25, order=20), false)]),
  wg.obj('Caption', pos=[2.3, 1.5], components=[wg.label('休息一下', 56, look.star_light, 30, 'sc', { bold: true })]),
  wg.obj('CaptionEN', pos=[2.3, 0.85], components=[wg.label('Time for a little rest', 30, look.sky_low, 30)]),
  wg.obj('Clock',
         pos=[2.3, -0.9],
         components=[wg.sprite('Parents/clock_panel', 20)],
         children=[wg.obj('TxtTime', components=[wg.label('05:00', 120, look.star_light, 30, 'latin', { bold: true })])]),
  wg.obj('BtnParents', layer=1, components=[
    wg.sprite('Look/button_parents', 900),
    wg.collider(),
    { type: 'Button', onClick: 'TimeLimitTakeABreak.ForParentsClick' },
    wg.anchor('UpperRight', [76, 76]),
  ]),
  wg.obj('Controller', components=[{
    type: 'TimeLimitTakeABreak',
    txtTime: 'Clock/TxtTime',
    rabbit_sleep: 'RabbitSleep',
    rabbit_awake: 'RabbitAwake',
  }]),
  wg.fadeInOut(),
])
