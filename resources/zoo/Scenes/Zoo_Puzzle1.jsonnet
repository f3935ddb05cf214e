// The silhouette game of a zoo category: the animals come one by one on the panel and go onto their shadows.
local wg = import 'wg.libsonnet';
wg.scene(wg.cameras() + [
  wg.backdrop('Look/backdrop_meadow'),
  wg.obj('Controller', components=[{ type: 'Zoo_Puzzle1_Control', partPanel: 'Panel', clickParticle: 'Prefabs/StarBurst' }]),
  wg.obj('Panel',
         pos=[4.9, -1.9],
         components=[wg.sprite('Look/panel', 20, { mode: 'sliced', size: [2.9, 2.9] })],
         children=[wg.obj('Spot', pos=[0, 0])]),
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
  AnimalPiece: wg.obj('AnimalPiece', components=[
    wg.sprite('Zoo/Animals/Cow', 60, { size: [2.6, 2.03] }),
    wg.collider(),
    { type: 'TouchItem', draggable: true },
    {
      type: 'Zoo_Puzzle1_Animal',
      touchSound: 'EffectSounds/Touch2',
      targetInSound: 'EffectSounds/TargetIn',
      effectSound: 'EffectSounds/Ding1',
      particlePrefabs: ['Star'],
    },
  ], children=[
    // a soft shadow under the animal while it waits and is carried, so that a pale one shows on the panel
    wg.obj('Shadow', pos=[0.05, -0.07], components=[
      wg.sprite('Zoo/Animals/Cow', 59, { size: [2.6, 2.03], silhouette: true, color: [0.45, 0.27, 0.14, 0.45] }),
    ]),
  ]),
})
