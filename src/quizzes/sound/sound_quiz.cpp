/*
 * Runs a listening quiz of questionRoundCount rounds. InitData sets up the scene,
 * QuestiontDataInit turns the configuration into a shuffled list of ids, and CreateQuestion takes
 * one id a round, puts up the answer buttons and starts the spoken request, followed by the sound
 * itself. A tap goes from the button to CheckAnswerClick, which compares it with current_rightId
 * and then waits for another try, schedules the next CreateQuestion or ends the game.
 */
#include "quizzes/sound/sound_quiz.h"

#include <nlohmann/json.hpp>

#include "core/game_utility.h"
#include "core/kit/rewards.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "quizzes/common/quiz_common.h"

namespace wg::quizzes {

using namespace core;  // the app's shared state and helpers

// ---- answer button

void QNA_Sound_Button::Describe(Schema<QNA_Sound_Button>& s) {
  s.Field("questionId", &QNA_Sound_Button::questionId);
  s.Field("pic", &QNA_Sound_Button::pic);
  s.Field("needScale", &QNA_Sound_Button::needScale);
  s.Handler("Click", &QNA_Sound_Button::Click);
}

void QNA_Sound_Button::Start() {
  gameContrl_ = Ref<Component>(GetScene().FindComponent<QNA_Sound_Control>());
}

void QNA_Sound_Button::Click() {
  // The unchecked cast holds because Start stores nothing but a QNA_Sound_Control here. When the
  // reference is empty, the scene is searched again.
  auto* control = static_cast<QNA_Sound_Control*>(gameContrl_.Get());
  if (!control) control = GetScene().FindComponent<QNA_Sound_Control>();
  if (control) control->CheckAnswerClick(questionId, GetObject());
}

void QNA_Sound_Button::InitData_sprite(float initScale, const std::vector<std::string>& spriteGroup,
                                       const std::string& sprite_name) {
  if (pic) ChangeSpriteImage(*pic, spriteGroup, sprite_name);
  GetObject().SetLocalScale(initScale);
  needScale = initScale;
}

// ---- controller

void QNA_Sound_Control::Describe(Schema<QNA_Sound_Control>& s) {
  s.Field("configData", &QNA_Sound_Control::configData);
  s.Field("bg_prefab", &QNA_Sound_Control::bg_prefab);
  s.Field("sceneObjects_prefab", &QNA_Sound_Control::sceneObjects_prefab);
  s.Field("answerBtn_prefab", &QNA_Sound_Control::answerBtn_prefab);
  s.Field("bg_pos", &QNA_Sound_Control::bg_pos);
  s.Field("sceneObjects_pos", &QNA_Sound_Control::sceneObjects_pos);
  s.Field("lowerCenter", &QNA_Sound_Control::lowerCenter);
  s.Field("awardObject", &QNA_Sound_Control::awardObject);
  s.Field("spriteGroup1", &QNA_Sound_Control::spriteGroup1);
  s.Field("particlePrefab", &QNA_Sound_Control::particlePrefab);
  s.Field("effectSound1", &QNA_Sound_Control::effectSound1);
  s.Field("rightSound", &QNA_Sound_Control::rightSound);
  s.Field("wrongSound", &QNA_Sound_Control::wrongSound);
  s.Field("pleaseSelectSound", &QNA_Sound_Control::pleaseSelectSound);
  s.Field("questionRoundCount", &QNA_Sound_Control::questionRoundCount);
  s.Handler("ReplayQuestion", &QNA_Sound_Control::ReplayQuestion);
}

void QNA_Sound_Control::Start() {
  InitData();
}

void QNA_Sound_Control::InitData() {
  Scene& scene = GetScene();
  if (!bg_prefab.empty())
    if (Object* bg = scene.Instantiate(bg_prefab, lowerCenter.Get()))
      if (bg_pos) bg->SetPosition(bg_pos->Position());
  // The scene objects have to be in place before QuestiontDataInit runs, because CreateQuestion
  // looks for BtnPos1 inside them.
  if (!sceneObjects_prefab.empty()) {
    sceneObjects = Ref<Object>(scene.Instantiate(sceneObjects_prefab, lowerCenter.Get()));
    if (sceneObjects && sceneObjects_pos) sceneObjects->SetPosition(sceneObjects_pos->Position());
  }
  if (awardObject) awardObject->SetActive(false);
  QuestiontDataInit();
}

bool QNA_Sound_Control::ReadConfigData(const std::string& text, std::map<std::string, std::string>& out) {
  out.clear();
  // With exceptions turned off, malformed text gives a discarded value that is not an object, so
  // the next test returns false and the output map stays empty.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object() || !json.contains("QNA_Sounds") || !json["QNA_Sounds"].is_object()) return false;
  const nlohmann::json& questions = json["QNA_Sounds"].value("Quesitons", nlohmann::json());
  if (!questions.is_object()) return false;
  // An entry that is not an object still counts as a question, with an empty picture name.
  for (auto it = questions.begin(); it != questions.end(); ++it)
    out[it.key()] = it.value().is_object() ? it.value().value("pic", "") : "";
  return true;
}

void QNA_Sound_Control::QuestiontDataInit() {
  if (!ReadConfigData(configData, QNA_Sound_Configs)) {
    log::Error("the sound quiz has no questions in its configuration");
    return;
  }
  question_count = int(QNA_Sound_Configs.size());
  // An answer and two others are needed, and a question for every round.
  if (question_count < 3 || question_count < questionRoundCount) {
    log::Error("the sound quiz needs at least three questions and one a round; it has " +
               std::to_string(question_count));
    return;
  }
  question_keys.clear();
  for (const auto& [id, picture] : QNA_Sound_Configs) question_keys.push_back(id);
  // Shuffled once for the whole game. The rounds then walk through the list by index, so no
  // question is asked twice.
  question_keys = GameUtility::RandomSort(question_keys, GetEngine().Random());
  CreateQuestion();
}

void QNA_Sound_Control::CreateQuestion() {
  Engine& engine = GetEngine();
  Scene& scene = GetScene();
  Effect(engine, effectSound1);
  // Rounds count from 1: the first call makes this 1 and reads question_keys[0]. QuestiontDataInit
  // has checked that there is a question for the last round too.
  ++currentQuestionRound;
  for (Ref<Object>& b : iconBtns)
    if (b) b->Destroy();
  iconBtns.clear();
  rightIconBtn = Ref<Object>();
  canClickAnswerBtn = true;

  current_rightId = question_keys[size_t(currentQuestionRound - 1)];
  // The right answer goes in first so that it cannot be missed, and two others follow from a fresh
  // shuffle. With answer c and the shuffle d, c, a, b the choices are c, d, a. The second shuffle
  // is needed so that the answer does not stay in the first place.
  std::vector<std::string> choices{current_rightId};
  for (const std::string& k : GameUtility::RandomSort(question_keys, engine.Random()))
    if (k != current_rightId && choices.size() < 3) choices.push_back(k);
  choices = GameUtility::RandomSort(choices, engine.Random());

  Object* places = sceneObjects ? sceneObjects->Find("BtnPos1") : scene.Find("BtnPos1");
  if (!places) {
    log::Error("no BtnPos1 for the sound quiz's answers");
    return;
  }
  // Children of BtnPos1 mark the places, one a choice, so it needs at least three of them for all
  // the choices to appear.
  for (size_t i = 0; i < choices.size() && i < places->ChildCount(); ++i) {
    Object* made = scene.Instantiate(answerBtn_prefab, lowerCenter.Get());
    if (!made) break;
    made->SetName("QT-" + choices[i]);
    made->SetPosition(places->Child(i)->Position());
    if (auto* button = made->Get<QNA_Sound_Button>()) {
      button->InitData_sprite(1, spriteGroup1, QNA_Sound_Configs[choices[i]]);
      button->questionId = choices[i];
    }
    iconBtns.push_back(Ref<Object>(made));
    if (choices[i] == current_rightId) rightIconBtn = Ref<Object>(made);
  }
  AskAgainAfterRequest();
}

// Only the part of pleaseSelectSound after its last slash is used, so "A/B" gives "B". Without a
// slash rfind returns npos, npos + 1 wraps to 0 and the whole text is kept. The value returned by
// Say is the delay before the question's own sound.
void QNA_Sound_Control::AskAgainAfterRequest() {
  Engine& engine = GetEngine();
  // The request is authored in English; it is spoken in the chosen first voice.
  float request =
      Say(engine, PromptPath(pleaseSelectSound.substr(pleaseSelectSound.rfind('/') + 1)), &voice_);
  engine.Time().Invoke(*this, "PlayQuestionSound", request, [this] { PlayQuestionSound(); });
}

void QNA_Sound_Control::PlayQuestionSound() {
  Say(GetEngine(), "BD_Sounds/BD_D2_Q" + current_rightId, &voice_);
}

void QNA_Sound_Control::ReplayQuestion() {
  if (isGameEnd) return;
  Engine& engine = GetEngine();
  // A question sound still waiting from the last request must be cancelled first, or it would play
  // in the middle of the new one. The request and the sound share voice_, so one Stop serves
  // whichever is being heard.
  engine.Time().Cancel(*this, "PlayQuestionSound");
  if (voice_) engine.Sound().Stop(voice_);
  AskAgainAfterRequest();
}

void QNA_Sound_Control::CheckAnswerClick(const std::string& btnQuestionId, Object& btn) {
  // Taps are ignored from the right answer until CreateQuestion opens them again. A wrong tap
  // leaves the flag set, so the child can try another picture.
  if (!canClickAnswerBtn) return;
  Engine& engine = GetEngine();
  if (btnQuestionId != current_rightId) {
    Effect(engine, wrongSound);
    return;
  }
  canClickAnswerBtn = false;
  Effect(engine, rightSound);
  CreateStarBurst(GetScene(), btn.Position(), btn.Layer(), particlePrefab);
  // With three rounds, right answers in rounds 1 and 2 bring the next question after two seconds,
  // and the one in round 3 ends the game.
  if (currentQuestionRound < questionRoundCount)
    engine.Time().Invoke(*this, "CreateQuestion", kNextQuestionWait, [this] { CreateQuestion(); });
  else
    GameEnd();
}

void QNA_Sound_Control::GameEnd() {
  // Set at once, before the wait, so that ReplayQuestion is already refused while the award is
  // still to come.
  isGameEnd = true;
  GetEngine().Time().Invoke(*this, "GoNextScence", kEndWait, [this] { GoNextScence(); });
}

void QNA_Sound_Control::GoNextScence() {
  if (awardObject) awardObject->SetActive(true);
  if (auto* praise = GetScene().FindComponent<SayEncourageForEndGame>()) praise->Ready();
}

}  // namespace wg::quizzes
