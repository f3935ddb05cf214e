/*
 * Runs a quiz of spoken words from deck to award. Once the category's content is ready the deck is
 * read, half of it is shuffled into the plan, and each round builds up to three choices whose
 * colliders stay off until the word has been spoken. A tap travels from the button to the control,
 * which scores it and either leaves the question open or locks it and moves on to the next round
 * or the award. The word quiz runs through the same steps and branches wherever WordQuiz() is
 * true. The round counter, the current right key and canClickAnswerBtn are shared by several timed
 * routines, so the order in which they change matters.
 */
#include "quizzes/card_test/picture_quiz.h"

#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/rewards.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"

namespace wg::quizzes {

using namespace core;  // the app's shared state and helpers
using F = GlobalVariable_Flashcard;

// ---- Bunny

void QNA_CardTest_Function::Describe(Schema<QNA_CardTest_Function>& s) {
  s.Field("bunny_why", &QNA_CardTest_Function::bunny_why);
  s.Field("bunny_happy", &QNA_CardTest_Function::bunny_happy);
  s.Field("bunny_angry", &QNA_CardTest_Function::bunny_angry);
  s.Field("bunny_carrot", &QNA_CardTest_Function::bunny_carrot);
  s.Field("carrot1", &QNA_CardTest_Function::carrot1);
  s.Field("carrot2", &QNA_CardTest_Function::carrot2);
  s.Field("carrot3", &QNA_CardTest_Function::carrot3);
  s.Handler("ReplayBtn_Click", &QNA_CardTest_Function::ReplayBtn_Click);
  s.Handler("ReplaySoundBtn_Click", &QNA_CardTest_Function::ReplaySoundBtn_Click);
}

namespace {
// An unset reference counts as not showing.
bool Showing(const Ref<Object>& o) {
  return o && o->ActiveSelf();
}
}  // namespace

void QNA_CardTest_Function::Start() {
  Show_Bunny_Why();
}

// The resting pose: shown at the start, again before each question is spoken, and after the
// puzzled pose has had its time.
void QNA_CardTest_Function::Show_Bunny_Why() {
  SetShown(bunny_happy, false), SetShown(bunny_angry, false), SetShown(bunny_carrot, false),
      SetShown(bunny_why, true);
}

// Only the first pose is set here; Carrots() swaps it for the carrot frames 0.7 s later.
void QNA_CardTest_Function::Show_Bunny_Happy() {
  SetShown(bunny_angry, false), SetShown(bunny_why, false), SetShown(bunny_carrot, false),
      SetShown(bunny_happy, true);
  StartRoutineOn(*this, Carrots());
}

void QNA_CardTest_Function::Show_Bunny_Angry() {
  SetShown(bunny_happy, false), SetShown(bunny_why, false), SetShown(bunny_carrot, false);
  StartRoutineOn(*this, Angry());
}

// Measured from the call: the glad pose holds until 0.7 s, then carrot1 shows, carrot2 at 0.9 s,
// carrot3 at 1.1 s, and at 1.3 s all three are gone. bunny_carrot itself stays up until another
// pose replaces it, normally with the next question.
Routine QNA_CardTest_Function::Carrots() {
  float first = 0.7f, frame = 0.2f;
  co_await Seconds(first);
  SetShown(bunny_carrot, true), SetShown(carrot1, true), SetShown(bunny_happy, false);
  co_await Seconds(frame);
  SetShown(carrot2, true), SetShown(carrot1, false);
  co_await Seconds(frame);
  SetShown(carrot3, true), SetShown(carrot1, false), SetShown(carrot2, false);
  co_await Seconds(frame);
  SetShown(carrot1, false), SetShown(carrot2, false), SetShown(carrot3, false);
}

Routine QNA_CardTest_Function::Angry() {
  SetShown(bunny_why, false), SetShown(bunny_happy, false), SetShown(bunny_angry, true),
      SetShown(bunny_carrot, false);
  float hold = 1;
  co_await Seconds(hold);
  // If the glad pose is showing at this moment, it must not be replaced by the asking one.
  if (!Showing(bunny_happy)) Show_Bunny_Why();
}

// Starting over means going to the scene that is already open, by its own name.
void QNA_CardTest_Function::ReplayBtn_Click() {
  GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), GetScene().Name(), false);
}

void QNA_CardTest_Function::ReplaySoundBtn_Click() {
  Show_Bunny_Why();
  if (auto* control = GetScene().FindComponent<QNA_CardTest_Control>()) control->ReplayQuestionSound();
}

// ---- an answer picture

void QNA_CartTest_Button::Describe(Schema<QNA_CartTest_Button>& s) {
  s.Field("questionId", &QNA_CartTest_Button::questionId);
  s.Field("pic", &QNA_CartTest_Button::pic);
  s.Field("needScale", &QNA_CartTest_Button::needScale);
  // photoKeys and photoPictures are parallel lists: the picture for a key sits at the same index
  // in the other list.
  s.Field("photoKeys", &QNA_CartTest_Button::photoKeys);
  s.Field("photoPictures", &QNA_CartTest_Button::photoPictures);
  s.Handler("Click", &QNA_CartTest_Button::Click);
}

// The button judges nothing. It hands over its key and itself, so the control can compare the key
// and then bounce or mark this very object.
void QNA_CartTest_Button::Click() {
  if (auto* control = GetScene().FindComponent<QNA_CardTest_Control>())
    control->CheckAnswerClick(questionId, GetObject());
}

// The template's own photo list is asked first. Without any list the picture comes from the
// downloaded bundle; with a list that lacks the key, the picture already on the template stays.
// The scale goes on the whole button, not on pic: 0.75 for an answer picture, 1 for the word
// quiz's card.
void QNA_CartTest_Button::InitData_tk2d(float initScale, const std::string& sprite_name) {
  std::string picture = PictureFor(photoKeys, photoPictures, sprite_name);
  if (pic)
    if (auto* sprite = pic->Get<Sprite>()) {
      if (!picture.empty())
        sprite->SetPicture(picture);
      else if (photoKeys.empty())  // a downloaded category's picture
        sprite->SetPicture(NetPicture(GetScene(), sprite_name));
    }
  GetObject().SetLocalScale(initScale);
  needScale = initScale;
}

// ---- the quiz

namespace {
// Both quizzes author the same fields and handlers.
template <class T>
void DescribeQuiz(Schema<T>& s) {
  s.Field("answerArea", &T::answerArea);
  s.Field("lowerCenter", &T::lowerCenter);
  s.Field("wordAnchor", &T::wordAnchor);
  s.Field("loadNetAssetPrefab", &T::loadNetAssetPrefab);
  s.Field("answerBtn_prefab_sprite", &T::answerBtn_prefab_sprite);
  s.Field("rightIconPrefab", &T::rightIconPrefab);
  s.Field("particlePrefab", &T::particlePrefab);
  s.Field("awardObjectPrefab", &T::awardObjectPrefab);
  s.Field("effectSoundTip", &T::effectSoundTip);
  s.Field("rightSound", &T::rightSound);
  s.Field("wrongSound", &T::wrongSound);
  // Played only while the word quiz puts its buttons down; the picture quiz lists it because both
  // share this table.
  s.Field("answertBtnPutSound", &T::answertBtnPutSound);
  s.Field("isUserQ2", &T::isUserQ2);
  s.Handler("BackToCard", &T::BackToCard);
  s.Handler("ReplayQuestionSound", &T::ReplayQuestionSound);
}
}  // namespace

void QNA_CardTest_Control::Describe(Schema<QNA_CardTest_Control>& s) {
  DescribeQuiz(s);
}

// InitData reads the deck, which for a downloaded category lies in the bundle, so it must not run
// before StartWithContent calls back.
void QNA_CardTest_Control::Awake() {
  StartWithContent(*this, loadNetAssetPrefab, [this] {
    // The word quiz over a downloaded category sets up a moment after its bundle is in.
    if (WordQuiz() && !BuiltInCategory())
      GetEngine().Time().Invoke(*this, "InitData", 0.8, [this] { InitData(); });
    else
      InitData();
  });
}

// Sets up once per scene. The order counts: the deck first, then the question's text object, then
// the plan, because the plan starts the first question and that writes into the text object.
void QNA_CardTest_Control::InitData() {
  isUseTk2d = BuiltInCategory();
  function_ = GetScene().FindComponent<QNA_CardTest_Function>();
  if (auto* bar = GetScene().FindComponent<QNA_LanguageBar>())
    bar->OnChangeLanguage.Add([this] { ChangeTextByLanguage(); }, this);
  // ht keeps the whole deck for looking words up, while question_keys is soon cut down to the half
  // this run asks.
  ht = ReadDeck(GetEngine());
  question_keys = ht.keys;
  for (const std::string& k : question_keys) log::Trace("question_keys:" + k);
  SetQuestionText();
  QuestiontDataInit();
}

// Splits the deck by its file order. With 7 words half is 3, so the game at index 2 asks the last
// 4 and any other index the first 3. A deck of one word leaves the first half empty, and then no
// question is made.
void QNA_CardTest_Control::QuestiontDataInit() {
  int n = int(question_keys.size());
  int half = n / 2;
  std::vector<std::string> plan;
  if (CurrentGameIndex() == 2) {
    plan.assign(question_keys.begin() + half, question_keys.end());
    SetGameLevelOpen2();
  } else {
    plan.assign(question_keys.begin(), question_keys.begin() + half);
  }
  questionRoundCount = int(plan.size());
  // From here question_keys is the shuffled plan, so wrong choices too are drawn only from this
  // run's half.
  question_keys = GameUtility::RandomSort(plan, GetEngine().Random());
  CreateQuestion();
}

// Raised while the second half is being set up, before any of its questions is answered.
void QNA_CardTest_Control::SetGameLevelOpen2() {
  F::Raise_QNA_GameOpen(GetEngine(), {1, 1, 1});
}

// Starts the next round. Callers must make sure that one is left: the round number is raised first
// and then used as an index into the plan. Answer() checks this before it calls.
void QNA_CardTest_Control::CreateQuestion() {
  if (question_keys.empty()) return;
  Scene& scene = GetScene();
  // Marks the next tap as the question's first, which is the one that clears the word's old score.
  answerBtnClick = 0;
  ++currentQuestionRound;
  if (Object* num = scene.Find("QuestionNum"))
    if (auto* label = num->Get<Label>())
      label->SetText(std::to_string(currentQuestionRound) + "/" + std::to_string(questionRoundCount));
  // The old answers go only now, not when the right one is tapped, so the tick stays in view
  // during the wait between questions.
  for (Ref<Object>& b : iconBtns)
    if (b) b->Destroy();
  iconBtns.clear();
  canClickAnswerBtn = true;

  // Rounds count from 1 and the plan from 0: round 1 asks question_keys[0].
  current_rightId = question_keys[size_t(currentQuestionRound - 1)];
  // The right key is set aside, the rest are shuffled and the first two join it. A plan of two
  // words therefore offers two choices, and a plan of one word only the right one.
  std::vector<std::string> others;
  for (const std::string& k : question_keys)
    if (k != current_rightId) others.push_back(k);
  others = GameUtility::RandomSort(others, GetEngine().Random());
  std::vector<std::string> choices{current_rightId};
  for (size_t i = 0; i < others.size() && choices.size() < 3; ++i) choices.push_back(others[i]);
  // Without this second shuffle the right answer would always take the first place.
  choices = GameUtility::RandomSort(choices, GetEngine().Random());
  ChangeQuestionValue();

  // The word quiz puts its buttons down over time, so the rest of its round runs in a routine.
  if (WordQuiz()) {
    StartRoutineOn(*this, PlaceWordQuestion(choices));
    return;
  }
  Object* places = answerArea ? answerArea->Find(isUserQ2 ? "BtnPos2" : "BtnPos1") : nullptr;
  // A built-in category has its own button template, which carries its photo list: category 3 uses
  // "QNA/CardTest/AnswerBtn1_3".
  std::string templ = isUseTk2d ? "QNA/CardTest/AnswerBtn1_" + std::to_string(GlobalVariable::current_cardId)
                                : answerBtn_prefab_sprite;
  for (size_t j = 0; places && j < choices.size() && j < places->ChildCount(); ++j) {
    Object* made = scene.Instantiate(templ, answerArea.Get());
    if (!made) break;
    made->SetName("QT-" + choices[j]);
    made->SetPosition(places->Child(j)->Position());
    if (auto* button = made->Get<QNA_CartTest_Button>()) {
      button->InitData_tk2d(0.75f, choices[j]);
      button->questionId = choices[j];
    }
    // Not tappable until PlayQuestionSound() has spoken the word.
    SetBoxColliderDisable(*made);
    iconBtns.push_back(made);
  }
  StartRoutineOn(*this, PlayQuestionSound(false));
}

void QNA_CardTest_Control::SetColliders(bool on) {
  for (Ref<Object>& b : iconBtns)
    if (b) {
      if (on)
        SetBoxColliderEnable(*b);
      else
        SetBoxColliderDisable(*b);
    }
}

// Speaks the question and then opens the answers to taps. Each wait lasts as long as the clip just
// started, so the sounds follow one another. A replay leaves out the one second pause and the tip
// sound.
Routine QNA_CardTest_Control::PlayQuestionSound(bool isReplay) {
  Engine& engine = GetEngine();
  if (function_) function_->Show_Bunny_Why();
  if (WordQuiz()) {
    // This test stands outside the replay check, so a replay during round 1 speaks the opening
    // prompt again.
    if (currentQuestionRound == 1) {
      float opening = Say(engine, PromptPath("MatchThePictureAndWord"), &voice_);
      co_await Seconds(opening);
    }
    if (!isReplay) {
      float before = 1;
      co_await Seconds(before);
      float tip = Effect(engine, effectSoundTip);
      co_await Seconds(tip);
    }
    rightAnswerSound = WordVoicePath(current_rightId);
    float spoken = Say(engine, rightAnswerSound, &voice_);
    co_await Seconds(spoken);
    // During a replay the answers may already be open, and the right one may be tapped while the
    // word is still sounding. The question is then closed and its colliders must stay off.
    if (canClickAnswerBtn) SetColliders(true);
    co_return;
  }
  if (!isReplay) {
    float before = 1;
    co_await Seconds(before);
    float tip = Effect(engine, effectSoundTip) + 0.2f;
    co_await Seconds(tip);
  }
  // The short wait is what remains when no sentence is spoken: in English only round 1 has one, so
  // from round 2 the word follows after 0.1 s. The two Chinese voices say theirs in every round.
  float prompt = 0.1f;
  switch (GlobalVariable::firstSound) {
    case GlobalVariable::FirstSound::Ca:
      prompt = Say(engine, "QNA/Sounds/CA/PleaseSelectThe-ca", &voice_) + 0.2f;
      break;
    case GlobalVariable::FirstSound::Ma:
      prompt = Say(engine, "QNA/Sounds/MA/PleaseSelectThe-ma", &voice_) + 0.2f;
      break;
    default:
      if (currentQuestionRound == 1)
        prompt = Say(engine, "QNA/Sounds/EN/PleaseChooseTheForTheWord", &voice_) + 1;
      break;
  }
  co_await Seconds(prompt);
  // Kept in the field because Answer() says the word once more when it is tapped correctly.
  rightAnswerSound = WordVoicePath(current_rightId);
  float word = Say(engine, rightAnswerSound, &voice_);
  co_await Seconds(word);
  if (canClickAnswerBtn) SetColliders(true);
}

// The running voice is stopped first, so the prompt does not sound over itself.
void QNA_CardTest_Control::ReplayQuestionSound() {
  if (voice_) GetEngine().Sound().Stop(voice_);
  StartRoutineOn(*this, PlayQuestionSound(true));
}

// Once the right answer is in, further taps are dropped until CreateQuestion() opens the next
// question.
void QNA_CardTest_Control::CheckAnswerClick(const std::string& btnQuestionId, Object& btn) {
  if (!canClickAnswerBtn) return;
  StartRoutineOn(*this, Answer(btnQuestionId, Ref<Object>(&btn)));
}

// A wrong tap is counted and leaves the question open, so the child can try again. The right tap
// closes it, says the word, praises, and then starts the next round or the award.
Routine QNA_CardTest_Control::Answer(std::string key, Ref<Object> btn) {
  Engine& engine = GetEngine();
  auto* db = GetScene().FindComponent<QNA_DB_Manager>();
  int index = CurrentGameIndex();
  // Only the first tap of a question clears the word's earlier score, and only in the games at
  // index 0 and 2. Wrong, wrong, right thus leaves 1 right out of 3, whatever was stored before.
  if (answerBtnClick++ == 0 && (index == 0 || index == 2) && db) db->CleanReportDataOne(current_rightId);
  if (key != current_rightId) {
    if (db) db->UpadteReportData(current_rightId, false);
    if (function_) function_->Show_Bunny_Angry();
    if (btn) {
      // Two yoyo loops of 0.1 s lift the button by 0.2 and bring it back to where it was.
      glm::vec2 at = btn->LocalPosition();
      engine.Tweening()
          .MoveLocal(*btn, at + glm::vec2(0, 0.2f), 0.1f)
          .Ease(Ease::InOutBounce)
          .Loops(2, LoopType::Yoyo);
    }
    Effect(engine, wrongSound);
    co_return;
  }
  log::Trace("Right");
  if (db) db->UpadteReportData(key, true);
  if (function_) function_->Show_Bunny_Happy();
  // Closed before the first wait below. A second tap during the word or the praise would otherwise
  // be scored again and start another round.
  canClickAnswerBtn = false;
  Effect(engine, rightSound);
  float word = Effect(engine, rightAnswerSound);
  SetColliders(false);
  // A word button without a "rightIcon" child falls through to the tick as well.
  if (btn) {
    // A word button shows its own mark; a picture gets the tick over it.
    if (Object* mark = WordQuiz() ? btn->Find("rightIcon") : nullptr)
      mark->SetActive(true);
    else if (Object* tick = GetScene().Instantiate(rightIconPrefab, btn.Get()))
      tick->SetLocalPosition({0, 0});
    CreateStarBurst(GetScene(), btn->Position(), btn->Layer(), particlePrefab);
  }
  // Lets the word finish before the praise starts.
  co_await Seconds(word);
  Say(engine, PraisePath(engine), &voice_);
  // Draws of 30 to 35 pick the first clapping sound and higher ones the second, so the first has
  // the larger share.
  Effect(engine, engine.RandomInt(30, 39) <= 35 ? "EffectSounds/hand3" : "EffectSounds/hand4");
  // With 3 rounds, the right answers in rounds 1 and 2 lead to another question and the one in
  // round 3 to the award.
  if (currentQuestionRound < questionRoundCount) {
    float next = kNextQuestionWait;
    co_await Seconds(next);
    CreateQuestion();
  } else {
    isGameEnd = true;
    log::Trace("GameEnd");
    StartRoutineOn(*this, ShowAward());
  }
}

Routine QNA_CardTest_Control::ShowAward() {
  return ShowAwardThen(*this, awardObjectPrefab, lowerCenter, 1, [this] { GoNextScence(); });
}

void QNA_CardTest_Control::GoNextScence() {
  F::fc_QNA_GoToNextScene(GetEngine(), isUseTk2d);
}

// Built-in categories have a scene each, such as "Card5" for category 5; ids from 7 up share
// "Card_Net".
void QNA_CardTest_Control::BackToCard() {
  int n = GlobalVariable::current_cardId;
  if (n < 7)
    GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), "Card" + std::to_string(n), true);
  else
    F::fc_QNA_Open(GetEngine(), false, "QNA_CardTest", "Card_Net");
}

// The word quiz's question: the picture waits hidden while the three word buttons are put down one by one,
// then it shows and the word is spoken.
Routine QNA_CardTest_Control::PlaceWordQuestion(std::vector<std::string> choices) {
  Engine& engine = GetEngine();
  Scene& scene = GetScene();
  std::string id = std::to_string(GlobalVariable::current_cardId);
  // The picture card is made in the first round and reused afterwards. Its picture's scale is
  // noted here, before the next step sets it to 0, because it could not be recovered later.
  if (!cardBox_) {
    Object* place = answerArea ? answerArea->Find("CardBoxPos") : nullptr;
    cardBox_ = scene.Instantiate(isUseTk2d ? "QNA/CardTest2/CardBox" + id : "QNA/CardTest2/CardBox_Sprite",
                                 answerArea.Get());
    if (cardBox_ && place) cardBox_->SetPosition(place->Position());
    if (cardBox_)
      if (auto* box = cardBox_->Get<QNA_CartTest_Button>(); box && box->pic)
        originPicSize_ = box->pic->LocalScale();
  }
  auto* box = cardBox_ ? cardBox_->Get<QNA_CartTest_Button>() : nullptr;
  if (box && box->pic) box->pic->SetLocalScale(0.0f);
  // A long English word among the three makes all three smaller.
  textENNeedScale_ = false;
  // Lengths are checked whatever the current voice, so a later switch to English needs no new
  // count. A word of 15 characters still fits; 16 shrinks all three.
  for (const std::string& key : choices)
    if (const DeckWord* w = ht.Find(key))
      textENNeedScale_ = textENNeedScale_ || w->en.size() > size_t(QNA_CardTest2_Control::kLongEnglish);
  // With three buttons the picture appears after about 0.41 s: 0.2 to settle, 0.06 for each
  // button, and 0.03 at the end.
  float settle = 0.2f, step = 0.03f;
  co_await Seconds(settle);
  Object* places = answerArea ? answerArea->Find("BtnPos1") : nullptr;
  for (size_t j = 0; places && j < choices.size() && j < places->ChildCount(); ++j) {
    co_await Seconds(step);
    Effect(engine, answertBtnPutSound);
    Object* made = scene.Instantiate("QNA/CardTest2/WordBtn", answerArea.Get());
    if (!made) break;
    made->SetName("QT-" + choices[j]);
    made->SetPosition(places->Child(j)->Position());
    if (auto* button = made->Get<QNA_CartTest_Button>()) button->questionId = choices[j];
    SetBoxColliderDisable(*made);
    iconBtns.push_back(made);
    // Gives the new button its text; those already down are simply written again.
    RetextWordButtons();
    co_await Seconds(step);
  }
  co_await Seconds(step);
  // Fetched anew because the card could have gone during the waits, which would leave the earlier
  // pointer dangling.
  box = cardBox_ ? cardBox_->Get<QNA_CartTest_Button>() : nullptr;
  if (box) {
    box->InitData_tk2d(1, current_rightId);
    // Brings the picture back from scale 0, now showing this round's word.
    if (box->pic) box->pic->SetLocalScale(originPicSize_);
  }
  StartRoutineOn(*this, PlayQuestionSound(false));
}

// Writes every button in the current voice's language. The smaller size applies only in English,
// so switching to Chinese restores full size. A button whose key is not in the deck keeps its
// text.
void QNA_CardTest_Control::RetextWordButtons() {
  bool en = GlobalVariable::firstSound == GlobalVariable::FirstSound::En;
  bool small = en && textENNeedScale_;
  for (Ref<Object>& b : iconBtns) {
    if (!b) continue;
    auto* button = b->Get<QNA_CartTest_Button>();
    Object* text = b->Find("txt");
    const DeckWord* w = button ? ht.Find(button->questionId) : nullptr;
    if (!text || !w) continue;
    if (auto* label = text->Get<Label>()) {
      // The script has to follow the same two settings as DeckWord::Shown(), or the label would
      // get text of another script.
      label->script = en                                                                             ? "latin"
                      : GlobalVariable::osLanguage == GlobalVariable::OSLanguage::TraditionalChinese ? "tc"
                                                                                                     : "sc";
      label->SetText(w->Shown());
    }
    text->SetLocalScale(small ? 0.6f : 1.0f);
  }
}

// Called by the voice bar. Scores are kept per language, so the tap count starts again and the
// next tap clears the word's score in the new language.
void QNA_CardTest_Control::ChangeTextByLanguage() {
  answerBtnClick = 0;
  if (WordQuiz()) {
    // The deck's name depends on the voice, so a switch can mean another deck.
    ht = ReadDeck(GetEngine());
    RetextWordButtons();
    if (!current_rightId.empty()) rightAnswerSound = WordVoicePath(current_rightId);
    return;
  }
  // The text object is rebuilt, not just rewritten, because English and Chinese use different
  // templates. It holds no word until the next call fills it.
  SetQuestionText();
  ChangeQuestionValue();
  // Without this a right tap would still say the word in the former voice.
  if (!current_rightId.empty()) rightAnswerSound = WordVoicePath(current_rightId);
}

void QNA_CardTest2_Control::Describe(Schema<QNA_CardTest2_Control>& s) {
  DescribeQuiz(s);
}

// In the word quiz questionText_ stays empty, and that is what makes ChangeQuestionValue() leave
// the text alone there.
void QNA_CardTest_Control::SetQuestionText() {
  if (WordQuiz()) return;
  if (questionText_) questionText_->Destroy();
  bool en = GlobalVariable::firstSound == GlobalVariable::FirstSound::En;
  std::string templ =
      en ? "QNA/CardTest/QT_En" : "QNA/CardTest/QT" + std::to_string(GlobalVariable::current_cardId);
  Object* text = GetScene().Instantiate(templ, wordAnchor.Get());
  if (text) text->SetLocalPosition({0, 0.07f});
  questionText_ = text;
}

void QNA_CardTest_Control::ChangeQuestionValue() {
  ht = ReadDeck(GetEngine());
  const DeckWord* word = ht.Find(current_rightId);
  if (!questionText_ || !word) return;
  auto* label = questionText_->Get<Label>();
  if (!label) return;
  bool en = GlobalVariable::firstSound == GlobalVariable::FirstSound::En;
  label->script = en                                                                             ? "latin"
                  : GlobalVariable::osLanguage == GlobalVariable::OSLanguage::TraditionalChinese ? "tc"
                                                                                                 : "sc";
  label->SetText(word->Shown());
  if (en) {
    log::Trace("enStr:" + std::to_string(word->en.size()));
    // A word of 23 characters keeps full size and one of 24 is drawn at 0.85. The scale is set
    // both ways because the object serves several questions.
    questionText_->SetLocalScale(word->en.size() > size_t(kLongEnglish) ? 0.85f : 1.0f);
  }
}

}  // namespace wg::quizzes
