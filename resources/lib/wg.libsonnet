// The shared scene library: objects, pictures, texts, buttons and the common pieces of every screen.
// Layers: 0 is the world (units, y up, 100 design pixels a unit), 1 the UI (design pixels, y down, 1366 x 768).
local look = import '../common/Look/palette.json';
{
  look:: look,
  world:: 0,
  ui:: 1,

  // An object. Fields left null are not written.
  obj(name, pos=null, components=[], children=[], active=true, scale=null, rot=null, layer=null, z=null)::
    { name: name }
    + (if pos != null then { pos: pos } else {})
    + (if !active then { active: false } else {})
    + (if scale != null then { scale: scale } else {})
    + (if rot != null then { rot: rot } else {})
    + (if layer != null then { layer: layer } else {})
    + (if z != null then { z: z } else {})
    + (if std.length(components) > 0 then { components: components } else {})
    + (if std.length(children) > 0 then { children: children } else {}),

  sprite(picture, order=0, extra={}):: { type: 'Sprite', picture: picture, order: order } + extra,
  label(text, size=32, color=look.text_dark, order=0, script='latin', extra={})::
    { type: 'Label', text: text, fontSize: size, color: color, order: order, script: script } + extra,
  collider(size=null):: { type: 'Collider' } + (if size != null then { size: size } else {}),
  anchor(at, offset=[0, 0]):: { type: 'Anchor', at: at, offset: offset },

  // The two cameras of an ordinary screen: the world with its safe area, and the UI above it.
  cameras(background=look.sky, pixelLike=false)::
    [
      $.obj('Main Camera', components=[{ type: 'Camera', layers: [0], background: background }
                                      + (if pixelLike then { safeArea: [1366, 768], pixelsPerUnit: 1 } else {})]),
      $.obj('UI Camera', layer=1, components=[{
        type: 'Camera',
        layers: [1],
        depth: 1,
        ui: true,
        safeArea: [1366, 768],
      }]),
    ],

  // A backdrop drawn behind everything; it fills any window from 4:3 to 20:9.
  backdrop(picture='Look/backdrop_meadow', name='Backdrop')::
    $.obj(name, components=[$.sprite(picture, order=-1000)]),

  // A picture that a finger can press.
  button(name, picture, pos, onClick, order=10, sound='EffectSounds/btnClick', layer=null, children=[], scale=null)::
    $.obj(name,
          pos=pos,
          layer=layer,
          scale=scale,
          children=children,
          components=[
            $.sprite(picture, order),
            $.collider(),
            { type: 'Button', onClick: onClick, sound: sound },
          ]),

  // The one back button, in the top left corner of the window.
  backButton(onClick, name='BtnBack', order=900, sound='EffectSounds/_BackBtn')::
    $.obj(name, layer=1, components=[
      $.sprite('Look/button_back', order),
      $.collider(),
      { type: 'Button', onClick: onClick, sound: sound },
      $.anchor('UpperLeft', [76, 76]),
    ]),

  // A round picture button: the base and an icon on it.
  pictureButton(name, icon, pos, onClick, base='Look/button_round', order=10, extra=[])::
    $.obj(name,
          pos=pos,
          components=[$.sprite(base, order), $.collider(), { type: 'Button', onClick: onClick }] + extra,
          children=[$.obj('Icon', pos=[0, 0.06], components=[$.sprite(icon, order + 1)])]),

  // A wide text button in the UI (design pixels).
  textButton(name, text, pos, onClick, width=300, grey=false, script='latin', sound='EffectSounds/btnClick')::
    $.obj(name,
          pos=pos,
          layer=1,
          components=[
            $.sprite(if grey then 'Look/button_pill_grey' else 'Look/button_pill',
                     520,
                     { mode: 'sliced', size: [width, 100] }),
            $.collider(),
            { type: 'Button', onClick: onClick, sound: sound },
          ],
          children=[$.obj('Text', layer=1, components=[$.label(text,
                                                             34,
                                                             look.text_dark,
                                                             521,
                                                             script,
                                                             { bold: true })])]),

  // The full-screen cover that clears at a scene's start and darkens before it leaves.
  fadeInOut():: $.obj('FadeInOut', layer=1, components=[
    { type: 'Rect', fillScreen: true, color: [1, 1, 1, 1], order: 9990 },
    { type: 'FadeInOut' },
  ]),

  // A character of the cast, assembled from its parts about their joints (rig: resources/common/Cast/<who>/rig.json).
  // The closed eyes and the open mouth start hidden; poses turn the parts' objects.
  character(name, who, rig, pos=[0, 0], scale=1, order=0, flip=false)::
    local partsOf(parent) = [p for p in rig.parts if std.get(p, 'parent', null) == parent];
    local hidden(p) = std.member(['eye_closed', 'mouth_open'], p.name);
    local build(p) = $.obj(p.name,
                           pos=[p.at[0] / 100, p.at[1] / 100],
                           active=!hidden(p),
                           components=[$.sprite('Cast/' + who + '/' + p.picture, order + p.order, { pivot: p.pivot })],
                           children=[build(c) for c in partsOf(p.name)]);
    $.obj(name, pos=pos, scale=if flip then [-scale, scale] else scale, children=[build(p) for p in partsOf(null)]),

  // The rig of a scene built from a downloaded bundle: a cover that is a garden of its own, with the loading
  // words on a panel, the loader, and a back button above the cover (after a failure it is the only way out).
  // The cover shrinks away as one piece once the bundle is there, so its props are its children.
  loaderRig(type='LoadNetAsset', extra={})::
    local prop(name, picture, pos, order, extra={}) =
      $.obj(name, pos=pos, layer=1, components=[$.sprite(picture, order, extra)]);
    $.obj('LoadNetAsset',
          layer=1,
          components=[{
            type: type,
            iVersion: 1,
            whiteBg: 'LoadNetAsset/WhiteBg',
            loadingText: 'LoadNetAsset/LoadingText',
          } + extra],
          children=[
            $.obj('LoadingText',
                  pos=[713, 384],
                  layer=1,
                  components=[$.label('Loading…  加载中…', 44, look.text_dark, 9004, 'sc')]),
            $.obj('WhiteBg',
                  pos=[683, 384],
                  layer=1,
                  components=[$.sprite('Look/backdrop_garden', 9000)],
                  children=[
                    prop('Sun', 'Look/sun', [-400, -250], 9001),
                    prop('Cloud1', 'Look/cloud1', [-90, -280], 9001),
                    prop('Cloud2', 'Look/cloud2', [420, -230], 9001),
                    prop('Tree', 'Look/tree', [470, 150], 9001),
                    prop('Bush', 'Look/bush', [-480, 250], 9001),
                    prop('Panel', 'Look/panel', [0, 0], 9002, { mode: 'sliced', size: [620, 150] }),
                    prop('Hourglass', 'Noto/hourglass-not-done', [-230, 0], 9003, { size: [84, 84] }),
                  ]),
          ]),

  scene(objects, templates={}):: { objects: objects } + (if std.length(std.objectFields(templates)) > 0 then { templates: templates } else {}),
}
