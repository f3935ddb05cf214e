// The wooden puzzle of one animal: the pieces come one by one on the panel and go into their slots.
local wg = import 'wg.libsonnet';
wg.scene(wg.cameras() + [
  wg.backdrop('Look/backdrop_garden'),
  wg.obj('Controller', components=[{ type: 'Zoo_Puzzle2_Control', awardGiftObject: 'Award' }]),
  wg.obj('Builder', components=[{ type: 'SpawnPuzzleObjects_Zoo', partPanel: 'Panel' }]),
  wg.obj('Panel',
         pos=[4.75, -0.55],
         components=[wg.sprite('Look/panel', 20, { mode: 'sliced', size: [3.3, 3.3] })],
         children=[wg.obj('Spot', pos=[0, 0])]),
  wg.obj('AnchorCenter', pos=[0, 0.5]),
  wg.obj('Award', active=false, components=[{ type: 'GameEndGiftsControlForZoo', particlePrefab: 'Prefabs/StarBurst' }]),
  wg.obj('Music', components=[{ type: 'BgSoundControl', clip: 'Sounds/Music/zoo' }]),
  wg.obj('Helper', components=[{ type: 'Zoo_GuiderHelper' }]),
  wg.obj('Zoo_BtnBack', layer=1, components=[
    wg.sprite('Look/button_back', 900),
    wg.collider(),
    { type: 'Button', onClick: 'Zoo_BtnBack_Control.Click', sound: 'EffectSounds/_BackBtn' },
    { type: 'Zoo_BtnBack_Control' },
    wg.anchor('UpperLeft', [76, 76]),
  ]),
  wg.loaderRig('LoadNetAsset_ForZip'),
  wg.fadeInOut(),
], templates={
  PartPiece: wg.obj('PartPiece', components=[
    wg.sprite('Zoo/Animals/Cow', 60),
    wg.collider(),
    { type: 'TouchItem', draggable: true },
    {
      type: 'Zoo_PartSelectControl',
      touchSound: 'EffectSounds/Touch2',
      targetInSound: 'EffectSounds/TargetIn',
      effectSound: 'EffectSounds/Ding1',
      particlePrefabs: ['Star'],
    },
  ], children=[
    // a soft wooden shadow under the piece while it waits and is carried
    wg.obj('Shadow', pos=[0.05, -0.07], components=[wg.sprite('Zoo/Animals/Cow', 59, { silhouette: true, color: [0.45, 0.27, 0.14, 0.45] })]),
  ]),
  TextCard: wg.obj('TextCard',
                   components=[wg.sprite('Look/panel', 90, { mode: 'sliced', size: [3.0, 1.0] })],
                   children=[wg.obj('text1', components=[wg.label('', 40, wg.look.text_dark, 91, 'latin', { bold: true })])]),
})
