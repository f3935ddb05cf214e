#include "english/register.h"

#include "english/english.h"
#include "english/parts.h"

namespace wg::english {

void RegisterEnglishComponents(Registry& registry) {
  RegisterParts(registry);
  RegisterEnglishScenes(registry);
}

}  // namespace wg::english
