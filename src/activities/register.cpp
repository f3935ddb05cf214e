/*
 * Passes the caller's registry on to RegisterHabits and adds nothing itself.
 */
#include "activities/register.h"

#include "activities/habits/habits.h"

namespace wg::activities {

void RegisterActivitiesComponents(Registry& registry) {
  RegisterHabits(registry);
}

}  // namespace wg::activities
