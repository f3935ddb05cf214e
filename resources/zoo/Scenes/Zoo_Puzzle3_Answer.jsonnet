// Answer by sound: which animal makes the call that follows?
(import '../puzzle3.libsonnet').scene('SpawnPuzzle3_Answer_Zoo', 'Zoo_Puzzle3_Answer_SceneControl', { particlePrefabs: ['Prefabs/StarBurst'] })
