// Whose footprints are these? Tap the animal that left them.
(import '../puzzle3.libsonnet').scene('SpawnPuzzle3_SelectForFootprint_Zoo', 'Zoo_Puzzle3_SelectForFootprint_SceneControl', { particlePrefabs: ['Prefabs/StarBurst'] })
