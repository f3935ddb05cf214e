// Feeding: drag the food the animal likes to its mouth.
local wg = import 'wg.libsonnet';
(import '../puzzle3.libsonnet').scene('SpawnPuzzle3_Drag_Zoo', 'Zoo_Puzzle3_Drag_SceneControl', templates={
  FoodPiece: wg.obj('FoodPiece', components=[
    wg.sprite('Zoo/Foods/Apple', 70, { size: [1.5, 1.5] }),
    wg.collider(),
    { type: 'TouchItem', draggable: true },
    {
      type: 'Zoo_Puzzle3_Drag_Control',
      touchSound: 'EffectSounds/Touch2',
      targetInSound: 'EffectSounds/TargetIn',
      particlePrefabs: ['Star'],
    },
  ]),
})
