#pragma once
// What resources/words/categories.json says of a category, as the content build hands it to the app
// ("Flashcards/CategoryFacts"): the viewers, the map and the quizzes read it rather than knowing ids.
#include <string>

namespace wg {
class Engine;
}

namespace wg::home {

struct CategoryFacts {
  int id = 0;
  bool quiz = true;  // the quizzes use it, so its viewer shows the quiz button
  int listedAs = 0;  // the map's icon that opens it
  // "app": its voice controller names the app's clips; "bundle": its bundle carries the clips;
  // "app-controller": the app holds its whole controller, "Flashcards/Card" + id + "/VoiceController".
  std::string voices = "app";

  // The facts of category `id`; an id the table lacks has the defaults (listed as itself).
  static CategoryFacts Of(Engine& engine, int id);
  // The category that the map's icon `listed` opens; itself when no category is listed there.
  static int ListedAt(Engine& engine, int listed);
};

}  // namespace wg::home
