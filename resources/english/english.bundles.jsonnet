// The downloaded English places, a bundle each: "data" (opening voice, configuration, picture and panel),
// the part-scene configuration, the picture as a template, a sprite a part and the parts' three voices.
// The counting places speak their numbers from the built-in number cards.
local en = import 'english.libsonnet';
local wg = import 'wg.libsonnet';

{
  ['le_' + std.asciiLower(place.level)]: [
    { name: 'data', kind: 'text', json: {
      startSound: ['start'],
      config: [place.config],
      prefabs: { [place.config]: { pos: '0|0|0' } },
      panel: place.panel,
    } },
    { name: place.config, kind: 'text', json: en.config(place) },
    { name: place.config, kind: 'template', json: wg.obj(place.config, children=[wg.obj('PlaceBackdrop', components=[wg.sprite(place.backdrop, -999)])]
                                                                               + en.picture(place, place.engine == 'configs')) },
    { name: 'start', kind: 'audio', clip: 'LearnEnglish_Sounds/Start/' + place.level },
  ] + [
    { name: p.name, kind: 'sprite', picture: p.picture }
    for p in en.partsOf(place)
  ] + [
    { name: f, kind: 'sprite', picture: s.picture }
    for s in en.sceneryOf(place)
    for f in std.get(s, 'frames', [])
  ] + (if std.objectHas(place, 'count') then [] else std.flattenArrays([
         [
           { name: p.name, kind: 'audio', clip: en.voice(p.name, 'en') },
           { name: p.name + '-ma', kind: 'audio', clip: en.voice(p.name, 'ma') },
           { name: p.name + '-ca', kind: 'audio', clip: en.voice(p.name, 'ca') },
         ]
         for p in en.partsOf(place)
       ]))
  for place in en.places.downloaded
}
