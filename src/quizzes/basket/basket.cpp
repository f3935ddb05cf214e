/*
 * Runs a catching game: cards fall from random spawn points and Bunny's basket has to meet them
 * above the ground. QNA_Basket_Control shuffles the deck's keys and drops one card per timer tick.
 * A card is settled once, either by the basket's overlap scan, which calls Catch, or by its own
 * Update when it sinks below the ground line. Both ways lead to Bunny, whose Face_Happy or
 * Face_Fail shows the mood and calls Step, which moves the hearts and asks the control whether the
 * round is over.
 */
#include "quizzes/basket/basket.h"

#include "content/net_asset.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/rewards.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "quizzes/common/quiz_common.h"

namespace wg::quizzes {

using namespace core;  // the app's shared state and helpers
using F = GlobalVariable_Flashcard;

namespace {
// May be null, which the caller checks. A missed card then costs no heart, since the hearts are
// moved by Bunny's Step.
QNA_Basket_Bunny* TheBunny(Scene& scene) {
  return scene.FindComponent<QNA_Basket_Bunny>();
}
}  // namespace

// ---- pictures and word texts

void CardPicture(Object& card, const std::string& key) {
  // Child 0 of a card is its picture; CollisionProcess counts on child 1 being the word.
  Object* pic = card.Child(0);
  if (!pic) return;
  auto* sprite = pic->Get<Sprite>();
  if (!sprite) return;
  // A card box with its own photo table takes the picture from there, and a key without one keeps
  // the picture the template came with. NetPicture is asked only when the table is empty.
  if (auto* box = card.Get<QNA_Basket_CardBox>(); box && !box->photoKeys.empty()) {
    std::string picture = PictureFor(box->photoKeys, box->photoPictures, key);
    if (!picture.empty()) sprite->SetPicture(picture);
    return;
  }
  sprite->SetPicture(NetPicture(*card.GetScene(), key));
}

void ChangCardTextValue(Engine& engine, Object& cardText, const std::string& card_key) {
  Deck deck = ReadDeck(engine, SceneLoader(*cardText.GetScene()));
  const DeckWord* word = deck.Find(card_key);
  auto* label = cardText.Get<Label>();
  if (!word || !label) return;
  label->SetText(word->Shown());
  // The limit is on the English spelling, counted in bytes with its spaces: 14 keeps full size, 15
  // shrinks the text to 0.65. Words shown in another language are not scaled.
  constexpr size_t kLongWord = 14;
  if (GlobalVariable::firstSound == GlobalVariable::FirstSound::En && word->en.size() > kLongWord)
    cardText.SetLocalScale(0.65f);
}

// English shares one text template, while the other languages have one per category: category 3
// gives "QNA/CardTest/QT3". The text becomes a child of the card so that it falls along with it.
// Returns null when the template cannot be made.
Object* MakeWordText(Scene& scene, Object& card, const std::string& card_key) {
  std::string name = GlobalVariable::firstSound == GlobalVariable::FirstSound::En
                         ? "QNA/CardTest/QT_En"
                         : "QNA/CardTest/QT" + std::to_string(GlobalVariable::current_cardId);
  Object* text = scene.Instantiate(name, &card);
  if (!text) return nullptr;
  text->SetName("txt_" + card_key);
  text->SetLocalPosition({0, 1.4f});
  ChangCardTextValue(scene.GetEngine(), *text, card_key);
  return text;
}

// ---- a falling card

void QNA_Basket_CardBox::Describe(Schema<QNA_Basket_CardBox>& s) {
  s.Field("photoKeys", &QNA_Basket_CardBox::photoKeys);
  s.Field("photoPictures", &QNA_Basket_CardBox::photoPictures);
}

void QNA_Basket_CardBox::Start() {
  lowerCenter = GetScene().Find("Anchor (LowerCenter)");
}

void QNA_Basket_CardBox::Update(float) {
  // A settled card is not judged again, and without the anchor no card counts as missed.
  if (hasInBucket || hasDownGround || !lowerCenter) return;
  constexpr float kGround = 0.3f;
  // The ground line lies 0.3 above the anchor: with the anchor at y = -5, a card is missed once it
  // is below -4.7.
  if (GetObject().Position().y >= lowerCenter->Position().y + kGround) return;
  hasDownGround = true;
  if (QNA_Basket_Bunny* bunny = TheBunny(GetScene())) bunny->Face_Fail();
  // Two yoyo loops make a bump that returns to the starting size, from the 0.7 set in SpawnCardBox
  // up to 0.8 and back.
  GetEngine().Tweening().Scale(GetObject(), 0.8f, 0.2f).Loops(2, LoopType::Yoyo);
  SetBoxColliderDisable(GetObject());
}

void QNA_Basket_CardBox::CollisionProcess(Object& bucket) {
  Engine& engine = GetEngine();
  std::string clip = GlobalVariable::firstSound == GlobalVariable::FirstSound::Ca   ? speakSound_CA
                     : GlobalVariable::firstSound == GlobalVariable::FirstSound::Ma ? speakSound_MA
                                                                                    : speakSound_EN;
  Say(engine, clip);
  Object& self = GetObject();
  // The fall has to be stopped before the new tweens start: left running it would pull against the
  // move into the basket, and a later kill would take the new tweens with it.
  engine.Tweening().KillTarget(self);
  engine.Tweening().Move(self, bucket.Position(), 0.1f).OnComplete([this] { CardBox_MoveEnd(); });
  engine.Tweening().Scale(self, 0.0f, 0.1f);
  SetBoxColliderDisable(self);
  if (Object* text = self.Child(1)) {
    // As a child the word would shrink to nothing with the card. It is removed at 2.6 seconds,
    // just after the 2.5 second fade has ended.
    text->SetParent(nullptr);  // the word stays where it was caught and fades away
    txtObject = text;
    engine.Tweening().Fade(*text, 0, 2.5f);
    text->Destroy(2.6f);
  }
}

void QNA_Basket_CardBox::CardBox_MoveEnd() {
  // By now the card is already scaled to zero, so nothing is seen of it during these five seconds.
  GetObject().Destroy(5);
}

// ---- rain

void QNA_Basket_Rain::Describe(Schema<QNA_Basket_Rain>& s) {
  s.Field("rains", &QNA_Basket_Rain::rains);
  s.Field("flash1", &QNA_Basket_Rain::flash1);
  s.Field("flash2", &QNA_Basket_Rain::flash2);
  s.Field("flash3", &QNA_Basket_Rain::flash3);
  s.Field("effectSound", &QNA_Basket_Rain::effectSound);
}

void QNA_Basket_Rain::Awake() {
  // The resting place must be stored before RainEnd below, which moves the rain back to it and
  // then switches this object off.
  if (rains) rains_orginPos = rains->Position();
  lowerCenter = GetScene().Find("Anchor (LowerCenter)");
  flashes = {flash1, flash2, flash3};
  RainEnd();
}

// Can be called while an earlier shower is still falling: the old move is killed and the rain put
// back at its start. The fall takes 0.1 + 0.9 seconds, about as long as Bunny keeps the sad face.
void QNA_Basket_Rain::Show() {
  Engine& engine = GetEngine();
  GetObject().SetActive(true);
  if (rains) {
    engine.Tweening().KillTarget(*rains);
    rains->SetPosition(rains_orginPos);
    glm::vec2 to = rains_orginPos - glm::vec2(0, 1.2f);
    engine.Tweening().Move(*rains, to, 0.9f).Delay(0.1f).Ease(Ease::Linear).OnComplete([this] { RainEnd(); });
  }
  Effect(engine, effectSound);
  StartRoutineOn(*this, FlashsAction());
}

// One flash lights after 0.1 seconds; at 0.4 it goes out and the other two light up. RainEnd
// reshuffles the three, so the order can differ in the next shower.
Routine QNA_Basket_Rain::FlashsAction() {
  float first = 0.1f, next = 0.3f;
  co_await Seconds(first);
  if (flashes.size() == 3) SetShown(flashes[0], true);
  co_await Seconds(next);
  if (flashes.size() == 3)
    SetShown(flashes[0], false), SetShown(flashes[1], true), SetShown(flashes[2], true);
}

void QNA_Basket_Rain::RainEnd() {
  if (rains) rains->SetPosition(rains_orginPos);
  for (const Ref<Object>& f : flashes) SetShown(f, false);
  flashes = GameUtility::RandomSort(flashes, GetEngine().Random());
  GetObject().SetActive(false);
}

// ---- Bunny with the basket

void QNA_Basket_Bunny::Describe(Schema<QNA_Basket_Bunny>& s) {
  s.Field("stand_anim", &QNA_Basket_Bunny::stand_anim);
  s.Field("run_anim", &QNA_Basket_Bunny::run_anim);
  s.Field("face_normal", &QNA_Basket_Bunny::face_normal);
  s.Field("face_fail", &QNA_Basket_Bunny::face_fail);
  s.Field("face_success", &QNA_Basket_Bunny::face_success);
  s.Field("eyes_open", &QNA_Basket_Bunny::eyes_open);
  s.Field("sunObject", &QNA_Basket_Bunny::sunObject);
  s.Field("rainObject", &QNA_Basket_Bunny::rainObject);
  s.Field("rainbow", &QNA_Basket_Bunny::rainbow);
  s.Field("happySound", &QNA_Basket_Bunny::happySound);
  s.Field("failSound", &QNA_Basket_Bunny::failSound);
}

void QNA_Basket_Bunny::Start() {
  prev_pos = GetObject().Position();
  Scene& scene = GetScene();
  leftBorder = scene.Find("Anchor (UpperLeft)");
  rightBorder = scene.Find("Anchor (UpperRight)");
  // The rainbow starts invisible, so the first Face_Happy has something to fade in.
  if (rainbow)
    if (auto* sprite = rainbow->Get<Sprite>()) sprite->color.a = 0;
  Face_Normal();
}

void QNA_Basket_Bunny::Update(float) {
  Object& self = GetObject();
  glm::vec2 at = self.Position();
  constexpr float kInset = 0.7f;
  // Past a border, Bunny is put back 0.7 inside it: with the left border at -5, an x of -5.2
  // becomes -4.3.
  if (leftBorder && at.x < leftBorder->Position().x)
    self.SetPosition({leftBorder->Position().x + kInset, at.y});
  if (rightBorder && at.x > rightBorder->Position().x)
    self.SetPosition({rightBorder->Position().x - kInset, at.y});
  // Compared to two decimals, as a finger's tremble is not a run.
  bool moved = std::lround(at.x * 100) != std::lround(prev_pos.x * 100);
  // For example, 1.231 and 1.234 both round to 123 and count as standing, while 1.236 gives 124
  // and starts the run. Checking the state switches the pictures only when it changes.
  if (moved && bunny_state == Bunny_state::Stand) Run();
  if (!moved && bunny_state == Bunny_state::Run) Stand();
  prev_pos = at;
}

void QNA_Basket_Bunny::Run() {
  bunny_state = Bunny_state::Run;
  SetShown(run_anim, true), SetShown(stand_anim, false);
}
void QNA_Basket_Bunny::Stand() {
  bunny_state = Bunny_state::Stand;
  SetShown(run_anim, false), SetShown(stand_anim, true);
}

void QNA_Basket_Bunny::Faces(bool normal, bool fail, bool success) {
  SetShown(face_normal, normal), SetShown(face_fail, fail), SetShown(face_success, success),
      SetShown(eyes_open, !fail);
}

void QNA_Basket_Bunny::Face_Normal() {
  Faces(true, false, false);
  SetShown(sunObject, true);
  if (rainObject)
    if (auto* rain = rainObject->Get<QNA_Basket_Rain>(); rain && rainObject->ActiveSelf()) rain->RainEnd();
  if (rainbow) GetEngine().Tweening().Fade(*rainbow, 0, 0.4f);
}

// Settles one card for the round: +1 for a catch, -1 for a miss, so three catches and two misses
// add up to +1. The hearts move before CheckGameEnd, so the last card is counted before the award
// starts. One second later the normal face, the sun and the dry sky come back.
void QNA_Basket_Bunny::Step(int by) {
  Scene& scene = GetScene();
  if (auto* heart = scene.FindComponent<QNA_RedHeart>()) {
    heart->current_redheart_idx += by;
    heart->RedBar_Action();
  }
  if (auto* control = scene.FindComponent<QNA_Basket_Control>()) control->CheckGameEnd();
  GetEngine().Time().Invoke(*this, "Face_Normal", 1, [this] { Face_Normal(); });
}

void QNA_Basket_Bunny::Face_Happy() {
  Engine& engine = GetEngine();
  Faces(false, false, true);
  SetShown(sunObject, true);
  if (rainbow) engine.Tweening().Fade(*rainbow, 1, 0.4f);
  audio::PlayOptions soft;
  soft.volume = 0.3f;
  engine.Sound().Play(engine.Assets().LoadClip(happySound), soft);
  Step(+1);
}

void QNA_Basket_Bunny::Face_Fail() {
  Faces(false, true, false);
  Effect(GetEngine(), failSound);
  if (rainbow) GetEngine().Tweening().Fade(*rainbow, 0, 0.2f);
  SetShown(sunObject, false);
  if (rainObject)
    if (auto* rain = rainObject->Get<QNA_Basket_Rain>()) rain->Show();
  Step(-1);
}

// ---- the basket

void QNA_Basket_TestCollision::Describe(Schema<QNA_Basket_TestCollision>& s) {
  s.Field("effectSound", &QNA_Basket_TestCollision::effectSound);
  s.Field("particlePrefab", &QNA_Basket_TestCollision::particlePrefab);
  s.Field("score_particlePrefab", &QNA_Basket_TestCollision::score_particlePrefab);
  s.Field("scoreTextObject", &QNA_Basket_TestCollision::scoreTextObject);
  s.Field("bunny", &QNA_Basket_TestCollision::bunny);
}

// Looks for overlaps itself in each update instead of waiting for a collision event. Several cards
// can be caught in the same pass, and none while the basket's own collider is off.
void QNA_Basket_TestCollision::Update(float) {
  auto* mine = GetObject().Get<Collider>();
  if (!mine || !mine->Enabled()) return;
  for (QNA_Basket_CardBox* box : GetScene().FindComponents<QNA_Basket_CardBox>()) {
    if (box->hasInBucket || box->hasDownGround || !box->Enabled()) continue;
    auto* other = box->GetObject().Get<Collider>();
    if (other && other->Enabled() && mine->Overlaps(*other)) Catch(*box);
  }
}

void QNA_Basket_TestCollision::Catch(QNA_Basket_CardBox& box) {
  Engine& engine = GetEngine();
  // Set first, so that neither this scan nor the card's own ground check settles the card again.
  box.hasInBucket = true;
  box.CollisionProcess(GetObject());
  Effect(engine, effectSound);
  if (scoreTextObject)
    if (auto* label = scoreTextObject->Get<Label>()) {
      // The label itself holds the score: "7" becomes "8", and a text that is not a number reads
      // as 0 and becomes "1".
      int score = std::atoi(label->text.c_str());
      label->SetText(std::to_string(score + 1));
    }
  CreateParticle(GetObject().Position() + glm::vec2(0.3f, 0.5f));
  if (scoreTextObject)
    CreateStarBurst(GetScene(), scoreTextObject->Position(), scoreTextObject->Layer(), score_particlePrefab);
  // The hearts and the end of the round hang on this call, so `bunny` has to be set for a catch to
  // count beyond the score label.
  if (bunny)
    if (auto* b = bunny->Get<QNA_Basket_Bunny>()) b->Face_Happy();
}

void QNA_Basket_TestCollision::CreateParticle(glm::vec2 position) {
  CreateStarBurst(GetScene(), position, GetObject().Layer(), particlePrefab);
}

// ---- the game

void QNA_Basket_Control::Describe(Schema<QNA_Basket_Control>& s) {
  s.Field("cardBox_prefab", &QNA_Basket_Control::cardBox_prefab);
  s.Field("awardObjectPrefab", &QNA_Basket_Control::awardObjectPrefab);
  s.Field("lowerCenter", &QNA_Basket_Control::lowerCenter);
  s.Field("loadNetAssetPrefab", &QNA_Basket_Control::loadNetAssetPrefab);
}

void QNA_Basket_Control::Awake() {
  StartWithContent(*this, loadNetAssetPrefab, [this] { InitData(); });
}

void QNA_Basket_Control::InitData() {
  Engine& engine = GetEngine();
  beginSpeakSound = PromptPath("CatchTheFallingCard");
  isUseTk2d = isUseLocalData = BuiltInCategory();
  Deck deck = ReadDeck(engine, SceneLoader(GetScene()));
  // Shuffling before the cut makes the round a random choice from the whole deck, not its first
  // words in a new order.
  question_keys = GameUtility::RandomSort(deck.keys, engine.Random());
  if (int(question_keys.size()) > F::fc_QNA_Basket_RoundCount)
    question_keys.resize(size_t(F::fc_QNA_Basket_RoundCount));
  // Built-in categories have a card template of their own, so category 3 uses
  // "QNA/Basket/CardBox3"; otherwise the template set on the component stays.
  if (isUseTk2d) cardBox_prefab = "QNA/Basket/CardBox" + std::to_string(GlobalVariable::current_cardId);
  if (auto* heart = GetScene().FindComponent<QNA_RedHeart>()) {
    // One heart per card; the count must be in place before the heart bar's InitData is called.
    heart->redheartCount = int(question_keys.size());
    heart->InitData();
  }
  std::string instruction = beginSpeakSound;
  engine.Time().Invoke(*this, "Instruction", 0.8, [&engine, instruction] { Say(engine, instruction); });
  // The first card comes at 1 second, after the spoken instruction has begun at 0.8, and the next
  // ones every 4 seconds: with 8 keys the last one drops at 29 seconds.
  engine.Time().Invoke(
      *this, "SpawnCardBox", 1, [this] { SpawnCardBox(); }, 4);
  SetGameLevelOpen();
}

void QNA_Basket_Control::SetGameLevelOpen() {
  F::Raise_QNA_GameOpen(GetEngine(), {1, 1, 1, 1});
}

void QNA_Basket_Control::SpawnCardBox() {
  // The timer may go on ticking after the last key; those calls end here.
  if (spawnCardId >= int(question_keys.size())) return;
  Scene& scene = GetScene();
  Engine& engine = GetEngine();
  const std::string& key = question_keys[size_t(spawnCardId)];
  Object* points = scene.Find("SpawnPoints");
  // Counted before anything can fail, so a key whose card cannot be made is passed over and the
  // count still reaches the end that CheckGameEnd waits for.
  ++spawnCardId;
  if (!points || points->ChildCount() == 0) return;
  Object* point = points->Child(size_t(engine.RandomInt(0, int(points->ChildCount()) - 1)));
  Object* box = scene.Instantiate(cardBox_prefab);
  if (!box) {
    log::Error("no card box " + cardBox_prefab);
    return;
  }
  box->SetPosition(point->Position());
  box->SetLocalScale(0.7f);
  SetBoxColliderEnable(*box);
  CardPicture(*box, key);
  box->SetName(key);
  if (auto* card = box->Get<QNA_Basket_CardBox>()) {
    card->speakSound_EN = WordVoicePath(key, 0);
    card->speakSound_MA = WordVoicePath(key, 1);
    card->speakSound_CA = WordVoicePath(key, 2);
  }
  SetWordText(*box, key);
  constexpr float kDrop = 20, kDropTime = 6;
  // The target is worked out from the spawn point, so the position must be set first. 20 units in
  // 6 seconds is a steady 3.3 or so per second.
  engine.Tweening().MoveY(*box, box->Position().y - kDrop, kDropTime).Ease(Ease::Linear);
}

void QNA_Basket_Control::SetWordText(Object& cardOne, const std::string& card_key) {
  MakeWordText(GetScene(), cardOne, card_key);
}

void QNA_Basket_Control::CheckGameEnd() {
  // Reached through Step after a catch or a miss. Nothing happens while keys are left to drop, and
  // isGameEnd keeps a later card from starting the award a second time.
  if (spawnCardId < int(question_keys.size()) || isGameEnd) return;
  isGameEnd = true;
  StartRoutineOn(*this, ShowAward());
}

// The move to the next scene is handed over as a callback, to follow the award.
Routine QNA_Basket_Control::ShowAward() {
  return ShowAwardThen(*this, awardObjectPrefab, lowerCenter, 2.1f, [this] { GoNextScence(); });
}

void QNA_Basket_Control::GoNextScence() {
  F::fc_QNA_GoToNextScene(GetEngine(), BuiltInCategory());
}

}  // namespace wg::quizzes
