/*
 * Hands the zoo's component types to the registry in one call, from the map through the three
 * puzzles.
 */
#include "zoo/register.h"

#include "zoo/puzzle1.h"
#include "zoo/puzzle2.h"
#include "zoo/puzzle3.h"
#include "zoo/zoo.h"

namespace wg::zoo {

// A new zoo component needs its own line here. Each Puzzle3 kind takes at least two, its Spawn
// class and its SceneControl, because the control looks for the builder as a separate component;
// the drag kind registers a third class.
void RegisterZooComponents(Registry& registry) {
  registry.Register<Zoo_Home>();
  registry.Register<Zoo_HomeBtn>();
  registry.Register<Zoo_BtnBack_Control>();
  registry.Register<Zoo_Puzzle1_Card>();
  registry.Register<Zoo_Puzzle1_Animal>();
  registry.Register<Zoo_Puzzle1_Control>();
  registry.Register<Zoo_PartSelectControl>();
  registry.Register<SpawnPuzzleObjects_Zoo>();
  registry.Register<Zoo_Puzzle2_Control>();
  registry.Register<SpawnPuzzle3_Answer_Zoo>();
  registry.Register<Zoo_Puzzle3_Answer_SceneControl>();
  registry.Register<SpawnPuzzle3_Click_Zoo>();
  registry.Register<Zoo_Puzzle3_Click_SceneControl>();
  registry.Register<Zoo_Puzzle3_Drag_Control>();
  registry.Register<SpawnPuzzle3_Drag_Zoo>();
  registry.Register<Zoo_Puzzle3_Drag_SceneControl>();
  registry.Register<SpawnPuzzle3_SelectForFootprint_Zoo>();
  registry.Register<Zoo_Puzzle3_SelectForFootprint_SceneControl>();
  registry.Register<SpawnPuzzle3_Select_Zoo>();
  registry.Register<Zoo_Puzzle3_Select_SceneControl>();
}

}  // namespace wg::zoo
