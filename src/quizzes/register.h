#pragma once
#include "engine/scene/registry.h"

namespace wg::quizzes {

// The quizzes over a flashcard category: the quiz map, the games of the three levels and the score report.
void RegisterQuizzesComponents(Registry& registry);

}  // namespace wg::quizzes
