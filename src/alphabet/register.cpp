#include "alphabet/register.h"

#include "alphabet/alphabet.h"
#include "alphabet/lesson.h"
#include "alphabet/tracing.h"
#include "alphabet/writemap.h"

namespace wg::alphabet {

void RegisterAlphabetComponents(Registry& registry) {
  registry.Register<ZizizEZA_BackBtn>();
  registry.Register<ZizizEZA_HomeScene>();
  registry.Register<ZizizEZA_NewMap>();
  registry.Register<ZizizEZA_NewMapBtn>();
  registry.Register<ZizizEZA_GuiderHelper>();
  registry.Register<ZizizEZA_LearnAToZ_Letter>();
  registry.Register<ZizizEZA_LearnAToZ>();
  registry.Register<EW_Tag>();
  registry.Register<EW_FillImage>();
  registry.Register<EW_Line>();
  registry.Register<EW_Curve>();
  registry.Register<EW_TracingPath>();
  registry.Register<EW_Shape>();
  registry.Register<EW_TransformScale>();
  registry.Register<EW_PathObjectMove>();
  registry.Register<EW_GameManager>();
  registry.Register<ZizizEZA_WriteMap>();
  registry.Register<ZizizEZA_WriteMapBtn>();
  registry.Register<ZizizEZA_WriteMapPlayBtn>();
}

}  // namespace wg::alphabet
