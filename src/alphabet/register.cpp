/*
 * Hands the component types of the alphabet section to the engine's registry, one call a type. The
 * function builds no component and keeps no state of its own; what it adds lives in the registry
 * the caller passes in. The headers above supply the full types that the template calls need.
 */
#include "alphabet/register.h"

#include "alphabet/alphabet.h"
#include "alphabet/board.h"
#include "alphabet/car.h"
#include "alphabet/carousel.h"
#include "alphabet/cart.h"
#include "alphabet/gem.h"
#include "alphabet/lesson.h"
#include "alphabet/match.h"
#include "alphabet/minigem.h"
#include "alphabet/spaceship.h"
#include "alphabet/store.h"
#include "alphabet/tracing.h"
#include "alphabet/writemap.h"

namespace wg::alphabet {

// A component type added to this section needs its own line here as well as its header above. The
// types for the match and mini gem games each carry a kTypeName and a static Describe, which names
// their fields and handlers.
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
  registry.Register<ZizizEZA_WheelControl>();
  registry.Register<ZizizEZA_CarWheelBtn>();
  registry.Register<ZizizEZA_CarGame>();
  registry.Register<ZizizEZA_Match_Card>();
  registry.Register<ZizizEZA_Match_Control>();
  registry.Register<ZizizEZA_StoreLetter>();
  registry.Register<ZizizEZA_StoreGame>();
  registry.Register<ZizizEZA_CartFruit>();
  registry.Register<ZizizEZA_CartGame>();
  registry.Register<ZizizEZA_SpaceshipSelectLetterBtn>();
  registry.Register<ZizizEZA_Spaceship>();
  registry.Register<ZizizEZA_AlphabetBtn>();
  registry.Register<ZizizEZA_Alphabet>();
  registry.Register<ZizizEZA_AlphabetForSpellBtn>();
  registry.Register<ZizizEZA_AlphabetForSpell>();
  registry.Register<ZizizEZA_WordCardMap>();
  registry.Register<ZizizEZA_WordCardMapBtn>();
  registry.Register<ZizizEZA_WordCardItem>();
  registry.Register<ZizizEZA_WordCardList>();
  registry.Register<ZizizEZA_GemLetterBtn>();
  registry.Register<ZizizEZA_GemGame>();
  // Button and game are separate types and both are needed: the game looks for this one on each
  // button it makes from its template, and the button looks up the game in the scene.
  registry.Register<ZizizEZA_MiniGemLetterBtn>();
  registry.Register<ZizizEZA_MiniGem>();
  registry.Register<ZizizEZA_MapControl>();
  registry.Register<ZizizEZA_MapBtn>();
  registry.Register<ZizizEZA_WordCard>();
  registry.Register<ZizizEZA_WordCardControl>();
}

}  // namespace wg::alphabet
