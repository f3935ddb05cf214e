#include "zoo/register.h"

#include "zoo/puzzle1.h"
#include "zoo/puzzle2.h"
#include "zoo/zoo.h"

namespace wg::zoo {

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
}

}  // namespace wg::zoo
