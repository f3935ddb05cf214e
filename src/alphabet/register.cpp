#include "alphabet/register.h"

#include "alphabet/alphabet.h"
#include "alphabet/lesson.h"

namespace wg::alphabet {

void RegisterAlphabetComponents(Registry& registry) {
  registry.Register<ZizizEZA_BackBtn>();
  registry.Register<ZizizEZA_HomeScene>();
  registry.Register<ZizizEZA_NewMap>();
  registry.Register<ZizizEZA_NewMapBtn>();
  registry.Register<ZizizEZA_GuiderHelper>();
  registry.Register<ZizizEZA_LearnAToZ_Letter>();
  registry.Register<ZizizEZA_LearnAToZ>();
}

}  // namespace wg::alphabet
