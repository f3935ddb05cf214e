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
        at: std.get(place, 'countAt', places.countSpots)[i],
        size: std.get(place, 'countSize', 1.1),
        ca: null,
        speak: places.numbers[i].en,
      }
      for i in std.range(0, 5)
    ],
  partsOf(place):: if std.objectHas(place, 'count') then $.countParts(place) else place.parts,
  stepsOf(place)::
    if std.objectHas(place, 'count') then [$.key(p) for p in $.countParts(place)] else place.steps,
  sceneryOf(place):: std.get(place, 'scenery', []),

  // A look is a picture name or { picture, at, scale, hidden, inside }, inside being a picture drawn within it.
  // The drawn people stand on their feet: their object's position is where the feet touch the ground.
  look(l):: if std.isString(l) then { picture: l } else l,
  lookSprite(picture, order)::
    wg.sprite(picture, order, if std.startsWith(picture, 'LearnEnglish/People/') then { pivot: [0.5, 0] } else {}),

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
                      // The bubble is drawn at the picture's scale, times this.
                      textScale: std.get(s, 'talkScale', 1),
                      NextPartShowTime: 2.5,
                    } else {})
                 + (if s.key == 'sun-b' && configs then { effectSound: 'Ding1', effectSound_delay: 0.5 } else {})
        for s in $.sceneryOf(place)
      },
    },

  // What stands in a place: its props, the people the finish effects act on, the spots, the targets.
  picture(place, configs)::
    local grey = { grey: true };
    // A ground (hills, a floor) runs the width of any window, behind everything else of the place.
    (if std.objectHas(place, 'ground') then [
       wg.obj('Ground', pos=place.ground.at, scale=place.ground.size, components=[wg.sprite(place.ground.picture, -990)]),
     ] else []) + [
      wg.obj('Prop' + i,
             pos=place.props[i].at,
             scale=place.props[i].size,
             components=[wg.sprite(place.props[i].picture, 5, if std.objectHas(place.props[i], 'tint') then { color: place.props[i].tint } else {})]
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
      // A person's looks: the first is how they stand at the start, the later ones what they hold, wear or
      // wish for (shown or hidden by the finish effects, by their place in this list).
      local who = std.get(place, 'people', {})[name];
      wg.obj(name, pos=who.at, scale=std.get(who, 'size', 1.2), children=[
        local l = $.look(who.looks[k]);
        wg.obj('Look' + k,
               active=!std.get(l, 'hidden', false),
               pos=std.get(l, 'at', [0, 0]),
               scale=std.get(l, 'scale', null),
               components=[$.lookSprite(l.picture, 20 + k)],
               children=if std.objectHas(l, 'inside') then [
                 wg.obj('Inside', pos=std.get(l, 'insideAt', [0, 0]), scale=0.55, components=[wg.sprite(l.inside, 21 + k)]),
               ] else [])
        for k in std.range(0, std.length(who.looks) - 1)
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
                  children=if std.objectHas(s, 'talk') then [wg.obj('TalkAt', pos=std.get(s, 'talkAt', [-1.1, 0.9]))] else [])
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
             wg.sprite(s.picture, std.get(s, 'order', 10)),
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
