// What would the animal like? Tap it and it goes to the animal.
(import '../puzzle3.libsonnet').scene('SpawnPuzzle3_Select_Zoo', 'Zoo_Puzzle3_Select_SceneControl', { particlePrefabs: ['Prefabs/StarBurst', 'Prefabs/StarBurst', 'Prefabs/StarBurst'] })
