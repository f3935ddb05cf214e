/*
 * Lists the quiz component types for the registry in one function, RegisterQuizzesComponents.
 * Every type goes in as a template argument, so its class must be known here, which is why the
 * headers of the separate quizzes are included. A new quiz component needs two changes in this
 * place: the include of the header that declares it, unless that is already present, and its own
 * Register line inside the function.
 */
#include "quizzes/register.h"

#include "quizzes/basket/basket.h"
#include "quizzes/card_test/picture_quiz.h"
#include "quizzes/common/quiz_common.h"
#include "quizzes/map/quiz_map.h"
#include "quizzes/match/match_game.h"
#include "quizzes/report/report.h"
#include "quizzes/sound/sound_quiz.h"
#include "quizzes/spaceship/spaceship.h"

namespace wg::quizzes {

void RegisterQuizzesComponents(Registry& registry) {
  registry.Register<QNA_DB_Manager>();
  registry.Register<QNA_LanguageBar>();
  registry.Register<QNA_BackButton>();
  registry.Register<QNA_Award_Control>();
  registry.Register<QNA_RedHeart>();
  registry.Register<QNA_Map_Button>();
  registry.Register<QNA_Map_WinControl>();
  registry.Register<QNA_CardTest_Function>();
  registry.Register<QNA_CartTest_Button>();
  registry.Register<QNA_CardTest_Control>();
  registry.Register<QNA_CardTest2_Control>();
  registry.Register<QNA_Report_Control>();
  registry.Register<QNA_Match_Card>();
  registry.Register<QNA_Match_Control>();
  registry.Register<QNA_Basket_CardBox>();
  registry.Register<QNA_Basket_Rain>();
  registry.Register<QNA_Basket_Bunny>();
  registry.Register<QNA_Basket_TestCollision>();
  registry.Register<QNA_Basket_Control>();
  registry.Register<QNA_Spaceship_CardBox>();
  registry.Register<QNA_Rocket_Control>();
  registry.Register<QNA_Bullet_TestCollision>();
  registry.Register<QNA_Spaceship_TestCollision>();
  registry.Register<QNA_Spaceship_Control>();
  registry.Register<QNA_Sound_Button>();
  registry.Register<QNA_Sound_Control>();
}

}  // namespace wg::quizzes
