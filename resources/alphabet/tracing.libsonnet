// The tracing scene of one letter, in either mode: along the track with a drawn line, or colouring the strokes
// in. A hand shows the way; the letter is said at the start and at the end, and the reward leads back to the
// menu. `back` is the way back: the scene's own back button by default.
local gifts = import '../common/Prefabs/GameEndGifts.jsonnet';
local wg = import 'wg.libsonnet';
local look = wg.look;

{
  scene(mode='LINE', voices={}, back=null)::
    wg.scene(wg.cameras() + [
      wg.backdrop('Look/backdrop_room'),
      wg.obj('Board', pos=[0, 0.05], components=[wg.sprite('Look/panel', -50, { mode: 'sliced', size: [6.6, 7.3] })]),
      wg.obj('Stage Camera'),
      wg.obj('Anchor (LowerCenter)', components=[wg.anchor('LowerCenter')]),
      wg.obj('GameManager', components=[{
        type: 'EW_GameManager',
        awardObject: 'GiftAward',
        lineTemplate: 'Line',
        shapeParent: 'GameManager/ShapeParent',
        hand: 'TouchHand',
        handTracing: 'TracingHand',
        PenColor: look.blue,
        TracingMode: mode,
      } + voices], children=[wg.obj('ShapeParent')]),
      wg.obj('TracingHand', components=[
        { type: 'EW_PathObjectMove', image: 'TracingHand/Image', dotImage: 'TracingHand/Glow', speed: 3 },
        { type: 'EW_TransformScale', scaleX: true, scaleY: true, targetScale: [1.35, 1.35], loop: true, speed: 1.5 },
      ], children=[
        wg.obj('Glow', active=false, components=[wg.sprite('ZizizEZA/Trace/glow', 78, { size: [1.0, 1.0] })]),
        wg.obj('Image', components=[wg.sprite('Noto/backhand-index-pointing-up', 80, { size: [1.1, 1.1], pivot: [0.38, 0.92] })]),
      ]),
      wg.obj('TouchHand', components=[wg.sprite('Noto/pencil', 85, { size: [1.0, 1.0], pivot: [0.08, 0.08] })]),
      gifts { name: 'GiftAward', active: false, components: [gifts.components[0] { cat: 'GiftAward/Animal' }] },
      if back != null then back else
        wg.obj('BtnBack', layer=1, components=[
          wg.sprite('Look/button_back', 900),
          wg.collider(),
          { type: 'Button', onClick: 'EW_GameManager.OnClick_BtnBack', sound: '' },
          wg.anchor('UpperLeft', [76, 76]),
        ]),
      wg.fadeInOut(),
    ], templates={
      Line: wg.obj('Line', components=[
        { type: 'Polyline', width: 1, color: look.blue, order: 30 },
        { type: 'EW_Line', offsetBetweenPoints: 6 },
      ]),
    }),
}
