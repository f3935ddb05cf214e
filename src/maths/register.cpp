#include "maths/register.h"

#include "engine/scene/registry.h"
#include "maths/level/level_scene.h"
#include "maths/map/math_map.h"

namespace wg::maths {

void RegisterMathsComponents(Registry& registry) {
  registry.Register<LearnMath1_MapControl>();
  registry.Register<LearnMath1_NetSceneControl>();
}

}  // namespace wg::maths
