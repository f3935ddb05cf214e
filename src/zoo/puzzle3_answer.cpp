/*
 * Runs a listening quiz: a question and an animal's sound are played, and the child taps the
 * animal that made it. The builder draws a shuffled answer list from the config, places the
 * matching buttons and plays the voice for the current round. The scene control judges taps
 * against that same list, rewards a right one and moves on to the next round or the ending. The
 * two work in step through roundOpen, which the builder sets when a question starts and the
 * control clears on a right answer, and through gameRound, which each keeps for itself and the
 * control copies across.
 */
#include "zoo/puzzle3_answer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "core/game_utility.h"
#include "core/kit/drag_and_snap.h"
#include "core/sprite_animation.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "zoo/zoo_config.h"

namespace wg::zoo {

using Json = nlohmann::ordered_json;

void SpawnPuzzle3_Answer_Zoo::Describe(Schema<SpawnPuzzle3_Answer_Zoo>&) {}

// The cat shares the dog's data, so both "Cat" and "Dog" give "Puzzle3_Answer_Dog_data".
std::string SpawnPuzzle3_Answer_Zoo::ConfigName(const std::string& animal) const {
  return "Puzzle3_Answer_" + std::string(animal == "Cat" ? "Dog" : animal) + "_data";
}

bool SpawnPuzzle3_Answer_Zoo::CreateKindObjects(const Json& config) {
  Object* root = dataSceneRoot.Get();
  if (!config.contains("AnswerList") || !config["AnswerList"].is_object() || config["AnswerList"].empty()) {
    log::Error(configDataName + " has no answer lists");
    return false;
  }
  const Json& lists = config["AnswerList"];
  int pick = GetEngine().RandomInt(0, int(lists.size()) - 1);
  // The lists are keyed by name, so the chosen one is reached by counting entries: with three
  // lists pick is 0 to 2, and pick 1 takes the second.
  int k = 0;
  for (const auto& [key, list] : lists.items())
    if (k++ == pick && list.is_array())
      for (const Json& n : list)
        if (n.is_string()) answer_array.push_back(n.get<std::string>());
  std::shuffle(answer_array.begin(), answer_array.end(), GetEngine().Random());
  if (config.contains("AnimalSounds") && config["AnimalSounds"].is_object())
    for (const auto& [key, value] : config["AnimalSounds"].items())
      animalSounds.emplace_back(key, Text(config["AnimalSounds"], key));
  std::vector<std::string> places = Texts(config, "PlaceObjects");
  // Places are shuffled separately from the answers, so a button's position gives no hint of the
  // order of the questions.
  std::shuffle(places.begin(), places.end(), GetEngine().Random());
  size_t j = 0;
  if (config.contains("InitObjectsVisible") && config["InitObjectsVisible"].is_object())
    for (const auto& [name, value] : config["InitObjectsVisible"].items()) {
      Object* child = root->Find(name);
      // Only entries marked "0" are candidates; from these, the ones drawn for this game are
      // switched on below.
      if (!child || Text(config["InitObjectsVisible"], name) != "0") continue;
      bool drawn = std::any_of(answer_array.begin(), answer_array.end(),
                               [&](const std::string& n) { return n + "_Normal" == name; });
      // Testing drawn first keeps j from advancing for animals that are not in this game, so they
      // use up no place.
      if (!drawn || j >= places.size()) continue;
      Object* place = root->Find(places[j++]);
      if (!place) continue;
      MakeTouchable(*child, btnCanClick);
      for (const auto& c : child->Children()) c->SetActive(false);
      child->SetPosition(place->Position());
      needDisableButtons.push_back(child);
      child->SetActive(true);
    }
  // With no button placed there is nothing to tap, so creation counts as failed.
  return !needDisableButtons.empty();
}

audio::Clip SpawnPuzzle3_Answer_Zoo::GetAnimalSound(const std::string& key) const {
  for (const auto& [name, path] : animalSounds) {
    log::Trace("AnimalSounds: " + name);
    if (name != key) continue;
    log::Trace("GetAnimalSound filePath: " + path);
    if (core::SafeResourcePath(path)) return GetEngine().Assets().LoadClip(path);
    log::Warn("an animal sound outside the resources: " + path);
  }
  return {};
}

void SpawnPuzzle3_Answer_Zoo::FirstPlayAnimalSound() {
  // Must be set before the routine starts, because PlayAnimalSound ends by copying roundOpen into
  // btnCanClick.
  roundOpen = true;
  GetEngine().StartRoutine(*this, PlayAnimalSound());
}

void SpawnPuzzle3_Answer_Zoo::ListeningTapped() {
  // A right tap closes the round until the next question: a replay then would unlock the animals.
  if (voiceRunning || !roundOpen || lockedForGood) return;
  GetEngine().StartRoutine(*this, PlayAnimalSound());
}

// Plays the question line and then the animal's sound, waiting out the length of each clip.
// voiceRunning is raised before the first wait, so ListeningTapped can't start a second run over
// this one.
Routine SpawnPuzzle3_Answer_Zoo::PlayAnimalSound() {
  if (gameRound < 0 || gameRound >= int(answer_array.size())) co_return;
  voiceRunning = true;
  StopOwn();
  std::string name = answer_array[size_t(gameRound)];
  log::Trace("answerSound : " + name);
  answerSound = GetAnimalSound(name);
  if (Object* button = listeningBtn.Get()) StartPulse(*button);
  co_await Seconds(kVoiceAfter);
  btnCanClick = false;
  SetButtonsCanClick();
  audio::Clip question = GetEngine().Assets().LoadClip(ZooLine("Q_Sound"));
  PlayOwn(question);
  float questionLength = question.Length();
  co_await Seconds(questionLength);
  PlayOwn(answerSound);
  float soundLength = answerSound.Length();
  co_await Seconds(soundLength);
  // Not simply true: a right tap may land before the lock above, and the choices must then stay
  // locked until the next question.
  btnCanClick = roundOpen;
  SetButtonsCanClick();
  if (Object* button = listeningBtn.Get()) StopPulse(*button);
  voiceRunning = false;
}

void Zoo_Puzzle3_Answer_SceneControl::Describe(Schema<Zoo_Puzzle3_Answer_SceneControl>& s) {
  s.Field("awardGiftObject", &Zoo_Puzzle3_Answer_SceneControl::awardGiftObject);
  s.Field("particlePrefabs", &Zoo_Puzzle3_Answer_SceneControl::particlePrefabs);
  s.Handler("BtnClose_Click", &Zoo_Puzzle3_Answer_SceneControl::BtnClose_Click);
}

Puzzle3Builder* Zoo_Puzzle3_Answer_SceneControl::FindBuilder() {
  return GetScene().FindComponent<SpawnPuzzle3_Answer_Zoo>();
}

// The cast relies on FindBuilder looking up exactly this type; a missing builder stays null, so
// callers check for it.
SpawnPuzzle3_Answer_Zoo* Zoo_Puzzle3_Answer_SceneControl::Answer() const {
  return static_cast<SpawnPuzzle3_Answer_Zoo*>(builder_.Get());
}

void Zoo_Puzzle3_Answer_SceneControl::SpawnPuzzleObjects_OnCreateFinish() {
  SpawnPuzzle3_Answer_Zoo* b = Answer();
  if (!b) return;
  // There are as many rounds as buttons that were really placed, which can be fewer than the names
  // in the list.
  gameRoundCount = int(b->needDisableButtons.size());
  b->FirstPlayAnimalSound();
  for (const Ref<Object>& button : b->needDisableButtons) {
    if (!button) continue;
    if (button->ChildCount() > 0) button->Child(0)->SetActive(true);
    // Children 1 and 2 belong to the right answer: Tapped shows child 2 at once and child 1 when
    // the animation ends.
    for (size_t i = 1; i < 3 && i < button->ChildCount(); ++i) button->Child(i)->SetActive(false);
    if (auto* animation = button->Get<core::Sprite_Animation>()) animation->SetEnabled(false);
    ListenToChoice(*button);
  }
}

void Zoo_Puzzle3_Answer_SceneControl::Tapped(Object& button) {
  SpawnPuzzle3_Answer_Zoo* b = Answer();
  // The voice locks the choices itself, one second after a replay starts; until then a tap counts.
  if (!b || won || !b->roundOpen || gameRound >= int(b->answer_array.size())) return;
  Engine& engine = GetEngine();
  // Buttons carry the answer's name plus a suffix, so the answer "Cow" is matched by "Cow_Normal".
  if (button.Name() != b->answer_array[size_t(gameRound)] + "_Normal") {
    SetButtonsEnable(false);
    PlayWrong(false);
    Ref<Object> self(&button);
    // Two yoyo loops of 0.4 seconds fade the button to 0.2 and back, so the choices return after
    // 0.8 seconds, provided the round is still open.
    engine.Tweening().Fade(button, 0.2f, 0.4f).Loops(2, LoopType::Yoyo).Ease(Ease::Linear).OnComplete([this] {
      if (Answer() && Answer()->roundOpen) SetButtonsEnable(true);
    });
    return;
  }
  // Right: no tap counts again until the next question starts.
  b->roundOpen = false;
  SetButtonsEnable(false);
  core::PlayEffect(engine, "EffectSounds/SelectRight1");
  if (button.ChildCount() > 0) engine.Tweening().Fade(*button.Child(0), 0, 0.2f);
  if (button.ChildCount() > 2) button.Child(2)->SetActive(true);
  CreateParticle(button, 0);
  Ref<Object> self(&button);
  // The button is held as a Ref and the builder is fetched anew, since either may be gone by the
  // time the animation ends.
  OnAnimationEndOnce(*this, button, [this, self] {
    SpawnPuzzle3_Answer_Zoo* a = Answer();
    if (!self || !a) return;
    if (self->ChildCount() > 1) {
      Object* notes = self->Child(1);
      notes->SetActive(true);
      GetEngine().Tweening().Fade(*notes, 0, 0.5f).Delay(1.5f);
    }
    GetEngine().Sound().Play(a->answerSound);
    GetEngine().StartRoutine(*this, GameEnd_Action(a->answerSound.Length()));
  });
  // Enabled last, once the end listener is in place, so the end of the animation can't be missed.
  if (auto* animation = button.Get<core::Sprite_Animation>()) animation->SetEnabled(true);
}

Routine Zoo_Puzzle3_Answer_SceneControl::GameEnd_Action(float delay) {
  // Counted up before the wait; taps can't be judged against the new round meanwhile, as roundOpen
  // is still false.
  gameRound += 1;
  co_await Seconds(delay);
  // With three buttons the third right answer makes gameRound 3, which is above 2, and the game
  // ends after one delay. Earlier rounds wait twice, so a 2 second sound puts 4 seconds before the
  // next question.
  if (gameRound > gameRoundCount - 1) {
    won = true;
    if (builder_) builder_->lockedForGood = true;
    Ref<Object> none;
    GetEngine().StartRoutine(*this, EndTail(none, false));
    co_return;
  }
  co_await Seconds(delay);
  if (SpawnPuzzle3_Answer_Zoo* b = Answer()) {
    // The builder's copy has to be updated first, because PlayAnimalSound picks the next animal
    // from it.
    b->gameRound = gameRound;
    b->FirstPlayAnimalSound();
  }
}

}  // namespace wg::zoo
