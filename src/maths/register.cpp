/*
 * Enters the map, the level loader, the level scene control and the logic classes of levels 3 to
 * 13 into the registry.
 */
#include "maths/register.h"

#include "engine/scene/registry.h"
#include "maths/level/level_loader.h"
#include "maths/level/level_scene.h"
#include "maths/levels/basket_level.h"
#include "maths/levels/button_levels.h"
#include "maths/levels/drag_levels.h"
#include "maths/map/math_map.h"

namespace wg::maths {

void RegisterMathsComponents(Registry& registry) {
  registry.Register<LearnMath1_MapControl>();
  registry.Register<SpawnGameObjects_CountClick>();
  registry.Register<LearnMath1_NetSceneControl>();
  // Levels 3, 6 and 9 share DragLevelLogic and differ in type name and level number, so each still
  // needs its own line.
  registry.Register<LearnMath1_L3_Logic>();
  registry.Register<LearnMath1_L6_Logic>();
  registry.Register<LearnMath1_L9_Logic>();
  registry.Register<LearnMath1_L4_Logic>();
  registry.Register<LearnMath1_L5_Logic>();
  registry.Register<LearnMath1_L7_Logic>();
  registry.Register<LearnMath1_L8_Logic>();
  registry.Register<LearnMath1_L10_Logic>();
  registry.Register<LearnMath1_L11_Logic>();
  registry.Register<LearnMath1_L12_Logic>();
  registry.Register<LearnMath1_L13_Logic>();
}

}  // namespace wg::maths
