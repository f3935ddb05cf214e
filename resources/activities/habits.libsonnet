// The habit games' shared pieces: the frame of every game scene, posed cast members, and clip helpers.
local wg = import 'wg.libsonnet';
local rigs = {
  bear: import '../common/Cast/bear/rig.json',
  bunny: import '../common/Cast/bunny/rig.json',
  child: import '../common/Cast/child/rig.json',
};
{
  wg:: wg,

  // A cast member built from its rig, with some parts turned or switched: pose {arm_r: -40, mouth_open: true}.
  actor(name, who, pos=[0, 0], scale=1, order=0, pose={})::
    local rig = rigs[who];
    local partsOf(parent) = [p for p in rig.parts if std.get(p, 'parent', null) == parent];
    local shownByDefault(p) = !std.member(['eye_closed', 'mouth_open'], p.name);
    local shown(p) =
      if p.name == 'eye_open' && std.get(pose, 'eye_closed', false) == true then false
      else if p.name == 'mouth_smile' && std.get(pose, 'mouth_open', false) == true then false
      else if std.objectHas(pose, p.name) && std.isBoolean(pose[p.name]) then pose[p.name]
      else shownByDefault(p);
    local build(p) = wg.obj(p.name,
                            pos=[p.at[0] / 100, p.at[1] / 100],
                            active=shown(p),
                            rot=if std.objectHas(pose, p.name) && std.isNumber(pose[p.name]) then pose[p.name] else null,
                            components=[wg.sprite('Cast/' + who + '/' + p.picture, order + p.order, { pivot: p.pivot })],
                            children=[build(c) for c in partsOf(p.name)]);
    wg.obj(name, pos=pos, scale=scale, children=[build(p) for p in partsOf(null)]),

  prop(name, picture, pos, order=0, scale=null, active=true, rot=null, extra=[])::
    wg.obj(name,
           pos=pos,
           scale=scale,
           active=active,
           rot=rot,
           components=[wg.sprite(picture, order)] + extra),

  // Clip pieces: keys ease smoothly unless told; events of the clip relay.
  key(t, v, ease='smooth'):: [t, v, ease],
  track(path, property, keys):: { path: path, property: property, keys: keys },
  // [[t, v], ...] for one property
  moves(path, property, pairs, ease='smooth'):: $.track(path, property, [[p[0], p[1], ease] for p in pairs]),
  shows(path, pairs):: $.track(path, 'active', [[p[0], p[1], 'step'] for p in pairs]),
  end(t):: { time: t, name: 'Play_Anim_End' },
  pause(t):: { time: t, name: 'Play_Anim_Break' },
  moment(t, name):: { time: t, name: 'Event', arg: name },
  clip(length, tracks, events=[]):: { length: length, tracks: tracks, events: events },
  // A blink every few seconds, for idle states.
  blink(path, length=3):: [
    $.shows(path + '/eye_open', [[0, 1], [length - 0.2, 0], [length - 0.05, 1]]),
    $.shows(path + '/eye_closed', [[0, 0], [length - 0.2, 1], [length - 0.05, 0]]),
  ],
  // Talking or chewing: the mouth opens and closes `times` times from `from`.
  chew(path, from, times, step=0.25)::
    [
      $.shows(path + '/mouth_open', [[0, 0]] + std.flattenArrays([[[from + 2 * i * step, 1], [from + (2 * i + 1) * step, 0]] for i in std.range(0, times - 1)])),
      $.shows(path + '/mouth_smile', [[0, 1]] + std.flattenArrays([[[from + 2 * i * step, 0], [from + (2 * i + 1) * step, 1]] for i in std.range(0, times - 1)])),
    ],

  captionPictures(name, en, sc, tc):: {
    ['Habits/Captions/' + name + '-en']: { text: en, size: 44, script: 'latin', bold: true, color: '#3E2F25' },
    ['Habits/Captions/' + name + '-sc']: { text: sc, size: 44, script: 'sc', bold: true, color: '#3E2F25' },
    ['Habits/Captions/' + name + '-tc']: { text: tc, size: 44, script: 'tc', bold: true, color: '#3E2F25' },
  },
  caption(name, pos=[0, 2.95], active=false)::
    wg.obj(name, pos=pos, active=active, components=[
      wg.sprite('Habits/Captions/' + name + '-en', 800),
      { type: 'Habits_ShowText', spriteList: ['Habits/Captions/' + name + s for s in ['-en', '-sc', '-tc']] },
    ], children=[wg.obj('Panel', components=[wg.sprite('Look/panel', 790, { mode: 'sliced', size: [5.2, 1.0] })])]),

  // Every game scene: its place, the way back, the voice bar, the play button and the star.
  gameScene(backdrop, objects, fades=true)::
    wg.scene(wg.cameras() + [
      wg.backdrop(backdrop),
    ] + objects + [
      wg.obj('BtnPlay', pos=[5.55, -2.75], components=[
        wg.sprite('Look/button_play', 950),
        wg.collider(),
        { type: 'Button', onClick: 'Habits_PlayBtn.OnClick' },
        { type: 'Habits_PlayBtn' },
        { type: 'FadeChangeControl', fadeInTime: 0.3, fadeOutTime: 0.3 } + (if fades then { BeginCanFadeOut: true } else {}),
      ]),
      wg.obj('StarFlash', pos=[0, 0.6], active=false, components=[wg.sprite('Look/star', 960)]),
      wg.backButton('Habits_Buttons.GoToHabitsHome'),
      wg.obj('Back', components=[{ type: 'Habits_Buttons' }]),
      wg.obj('LanguageBar', layer=1, components=[
        { type: 'VoiceBar', family: 'Habits', spacing: 104, order: 900 },
        { type: 'Habits_LanguageBar' },
        wg.anchor('UpperRight', [180, 70]),
      ]),
      wg.fadeInOut(),
    ]),

  animator(controller, state=''):: [{ type: 'Animator', controller: controller, state: state }, { type: 'Habits_AnimEvent' }],
}
