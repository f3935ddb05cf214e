#include "zoo/register.h"

#include "zoo/zoo.h"

namespace wg::zoo {

void RegisterZooComponents(Registry& registry) {
  registry.Register<Zoo_Home>();
  registry.Register<Zoo_HomeBtn>();
}

}  // namespace wg::zoo
