// How the English places become scenes, configurations and bundles.
local places = import 'places.libsonnet';
local wg = import 'wg.libsonnet';
local look = wg.look;
{
  places:: places,
  all:: places.builtIn + places.downloaded,
  key(p):: p.name + '-b',
  // A scenery entry's picture in the scene: the key without its "-b", or the key + "_pic".
  sceneryName(s):: if std.endsWith(s.key, '-b') then std.substr(s.key, 0, std.length(s.key) - 2) else s.key + '_pic',
  partPicture(name):: 'LearnEnglish/Parts/' + name,
  voice(name, v):: 'LearnEnglish_Sounds/' + std.asciiUpper(v) + '/' + name + (if v == 'en' then '' else '-' + v),

  // The counting places' parts.
  countParts(place)::
    local animal = std.split(place.count, '/')[1];
    [
      {
        name: animal + (i + 1),
        picture: place.count,
        en: places.numbers[i].en,
        sc: places.numbers[i].sc,
        tc: places.numbers[i].tc,
        at: places.countSpots[i],
        size: 1.1,
        ca: null,
        speak: places.numbers[i].en,
      }
      for i in std.range(0, 5)
    ],
  partsOf(place):: if std.objectHas(place, 'count') then $.countParts(place) else place.parts,
  stepsOf(place)::
    if std.objectHas(place, 'count') then [$.key(p) for p in $.countParts(place)] else place.steps,
  sceneryOf(place):: std.get(place, 'scenery', []),

  // The part-scene configuration of a place.
  config(place)::
    local configs = place.engine == 'configs';
    {
      group1: $.stepsOf(place),
      parts: {
        [$.key(p)]: {
          isBg: '0',
          target: $.key(p),
          name: p.name,
          textOffset: [0, -0.3],
          initScale: 1,
          textScale: 1,
          speak: std.get(p, 'speak', p.name),
          'text-sc': p.sc,
          'text-tc': p.tc,
          'text-en': p.en,
          effectSound: 'Ding1',
          animation: if p.name == 'television' then 'tv_on' else '',
        } + (if p.ca != null then { 'ca-text-sc': p.ca, 'ca-text-tc': p.ca } else {})
        for p in $.partsOf(place)
      } + {
        [s.key]: { isBg: if std.objectHas(s, 'talk') then '2' else '1', target: s.key, Disable_Parts: '' }
                 + (if configs then { name: $.sceneryName(s) } else {})
                 + (if configs && std.objectHas(s, 'fade') then { FadeInTime: s.fade } else {})
                 + (if configs && std.objectHas(s, 'rotate') then
                      { Rotate: { duration: 2, delay: 0, loopCount: 0, angle: s.rotate } } else {})
                 + (if configs && std.objectHas(s, 'scale') then
                      { Scale: { duration: 0.6, delay: 0, loopCount: 2, scaleXY: s.scale } } else {})
                 + (if configs && std.objectHas(s, 'frames') then
                      { AnimationFrames: { sprites: s.frames, loopCount: 0, delay: 0, clipTime: 0.6 } } else {})
                 + (if std.objectHas(s, 'talk') then {
                      local t = places.talks[s.talk],
                      'text-sc': t.sc,
                      'text-tc': t.tc,
                      'text-en': t.en,
                      speak: s.talk,
                      textScale: 1,
                      NextPartShowTime: 2.5,
                    } else {})
                 + (if s.key == 'sun-b' && configs then { effectSound: 'Ding1', effectSound_delay: 0.5 } else {})
        for s in $.sceneryOf(place)
      },
    },

  // What stands in a place: its props, the people the finish effects act on, the spots, the targets.
  picture(place, configs)::
    local grey = { grey: true };
    [
      wg.obj('Prop' + i,
             pos=place.props[i].at,
             scale=place.props[i].size,
             components=[wg.sprite(place.props[i].picture, 5)]
                        + (if std.objectHas(place.props[i], 'anim') then [{ type: 'LearnEnglish_Anim', animAction: place.props[i].anim }] else []))
      for i in std.range(0, std.length(std.get(place, 'props', [])) - 1)
    ] + (if std.get(place, 'road', false) then [
           wg.obj('Road', pos=[-1.5, -1.9], components=[wg.sprite('Look/white', 2, { size: [11.5, 1.7], color: '#8A8F99' })]),
           wg.obj('RoadLine', pos=[-1.5, -1.9], components=[wg.sprite('Look/white', 3, { size: [11.0, 0.08], color: '#FFF3C4' })]),
           wg.obj('Pavement', pos=[-1.5, -0.55], components=[wg.sprite('Look/white', 2, { size: [11.5, 1.0], color: '#D8D2C4' })]),
         ] else []) + [
      wg.obj('Shelf' + i, pos=place.shelves[i], components=[
        wg.sprite('Look/white', 3, { size: [2.7, 0.18], color: look.wood }),
      ], children=[wg.obj('Back', pos=[0, 0.75], components=[wg.sprite('Look/white', 1, { size: [2.8, 1.7], color: look.wood_light })])])
      for i in std.range(0, std.length(std.get(place, 'shelves', [])) - 1)
    ] + [
      local who = std.get(place, 'people', {})[name];
      // A person's first look is child 0; the later looks (what they hold or wear) sit beside it.
      local offsets = {
        xiaonanhai: [[0, 0], [0.42, -0.32], [0.5, 0.55]],
        maiyiayi: [[0, 0], [0.4, -0.35]],
        chuanxienvhai: [[0, 0], [0.05, -0.55]],
      };
      local hiddenAtStart(k) = k == 1 && std.member(['xiaonanhai', 'maiyiayi', 'chuanxienvhai'], name);
      wg.obj(name, pos=who.at, scale=std.get(who, 'size', 1.2), children=[
        wg.obj('Look' + k,
               active=!hiddenAtStart(k),
               pos=if std.objectHas(offsets, name) then offsets[name][k] else [0, 0],
               scale=if k > 0 then 0.45 else null,
               components=[wg.sprite(who.children[k], 20 + k)])
        for k in std.range(0, std.length(who.children) - 1)
      ])
      for name in std.objectFields(std.get(place, 'people', {}))
    ] + [
      wg.obj(spot, pos=std.get(place, 'spots', {})[spot])
      for spot in std.objectFields(std.get(place, 'spots', {}))
    ] + (if configs then [
           // The configurable engine builds its targets from these pictures.
           wg.obj(p.name, pos=p.at, scale=p.size, components=[wg.sprite(p.picture, 30)])
           for p in $.partsOf(place)
         ] + [
           wg.obj($.sceneryName(s),
                  pos=s.at,
                  scale=s.size,
                  components=[wg.sprite(s.picture, 10)],
                  children=if std.objectHas(s, 'talk') then [wg.obj('TalkAt', pos=[-1.1, 0.9])] else [])
           for s in $.sceneryOf(place)
         ] else [
           wg.obj($.key(p) + '_holder', pos=p.at, scale=p.size, children=[
             wg.obj($.key(p),
                    components=[wg.sprite(p.picture, 30, grey), wg.collider(), { type: 'SetSpriteColorGray' }, { type: 'FadeChangeControl' }]
                               + (if std.objectHas(std.get(place, 'anims', {}), $.key(p)) then [{ type: 'LearnEnglish_Anim', animAction: place.anims[$.key(p)] }] else []),
                    children=[]),
           ])
           for p in $.partsOf(place)
         ] + [
           wg.obj(s.key, pos=s.at, scale=s.size, components=[
             wg.sprite(s.picture, 10),
             { type: 'FadeChangeControlForSprite', fadeInTime: std.get(s, 'fade', 0) },
           ])
           for s in $.sceneryOf(place)
         ]),

  // The part panel on the right and its three slots.
  panel()::
    wg.obj('Panel', pos=[5.55, -0.45], children=[
      // The board rides on the middle slot, so that it goes wherever the panel is put.
      wg.obj('Slot' + i, pos=[0, 2.25 - 2.05 * i], children=if i == 1 then [
        wg.obj('Board', pos=[0, -0.2], components=[wg.sprite('Look/panel', 40, { mode: 'sliced', size: [2.3, 6.3] })]),
      ] else [])
      for i in std.range(0, 2)
    ]),

  // The templates every part scene shares: the part, the finger of the hint, the award.
  partTemplate(logic):: wg.obj('Part', components=[
    wg.collider([1.3, 1.3]),
    { type: 'TouchItem', draggable: true },
    {
      type: 'SelectPartControl',
      touchSound: 'EffectSounds/Touch2',
      targetInSound: 'EffectSounds/TargetIn',
      particlePrefabs: ['Star'],
    },
    { type: logic },
  ], children=[
    wg.obj('image', components=[wg.sprite('', 60), { type: 'FadeChangeControlForSprite', fadeInTime: 0.4 }]),
    wg.obj('font', pos=[0, -0.95], components=[
      wg.label('', 30, look.text_dark, 61, 'latin', { bold: true }),
      { type: 'FadeChangeTextControl' },
    ]),
  ]),
  finger():: wg.obj('LearnEnglish_Finger', components=[
    wg.sprite('Noto/backhand-index-pointing-up', 951, { pivot: [0.35, 0.9] }),
    { type: 'FadeChangeControl', fadeOutTime: 0.6 },
  ], children=[wg.obj('Picture', pos=[0.1, 0.7], components=[wg.sprite('', 950, { color: [1, 1, 1, 0.7] })])]),

  // The reward, hidden until the last part is placed; it leads back to the home.
  award():: (import '../common/Prefabs/GameEndGifts.jsonnet') + { name: 'Award', active: false, pos: [0, -0.5] }
            + { components: [c + (if c.type == 'GameEndGiftsControl' then { cat: 'Award/Animal' } else {}) for c in super.components] },

  // The voice bar of every English scene, in the top right corner.
  languageBar():: wg.obj('LanguageBar', layer=1, components=[
    { type: 'LearnEngilsh_LanguageBar', spacing: 110, order: 800 },
    wg.anchor('UpperRight', [250, 70]),
  ]),
}
