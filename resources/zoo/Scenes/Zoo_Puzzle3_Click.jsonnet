// One tap starts the action: milking the cow, showering the elephant.
(import '../puzzle3.libsonnet').scene('SpawnPuzzle3_Click_Zoo', 'Zoo_Puzzle3_Click_SceneControl')
