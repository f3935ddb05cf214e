/*
 * Passes one registry through the registration functions of the English scenes, the trains and
 * their parts, in turn.
 */
#include "english/register.h"

#include "english/english.h"
#include "english/kit_parts.h"
#include "english/parts.h"
#include "english/trains.h"

namespace wg::english {

void RegisterEnglishComponents(Registry& registry) {
  RegisterParts(registry);
  RegisterEnglishScenes(registry);
  RegisterTrains(registry);
  RegisterKitParts(registry);
  RegisterOlderHome(registry);
}

}  // namespace wg::english
