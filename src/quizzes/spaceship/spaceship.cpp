/*
 * Runs a shooting game in which saucers bring word cards and the rocket fires at them. The end of
 * the planet's drift starts the first SpawnCardBox; a bullet that touches the saucer calls UfoHit,
 * which starts WordTextShow, and that leads to the next saucer or, after the last word, to the
 * award. Meanwhile rocks drift down and cost a heart step when they touch the rocket's body. The
 * steps are tied together by canBullet, ufoHasCrashed and spawnCardId, and by the object names
 * "ufo", "SpaceObject" and "planetR", which other code here looks for.
 */
#include "quizzes/spaceship/spaceship.h"

#include <algorithm>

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
QNA_Spaceship_Control* Control(Scene& scene) {
  return scene.FindComponent<QNA_Spaceship_Control>();
}
void StepHeart(Scene& scene, int by) {
  if (auto* heart = scene.FindComponent<QNA_RedHeart>()) {
    heart->current_redheart_idx += by;
    heart->RedBar_Action();
  }
}
// Both objects must be active and have an enabled collider before the overlap counts.
bool Touching(Object& a, Object& b) {
  auto* ca = a.Get<Collider>();
  auto* cb = b.Get<Collider>();
  return ca && cb && ca->Enabled() && cb->Enabled() && a.Active() && b.Active() && ca->Overlaps(*cb);
}
// Keeps an object's x within the two upper anchors, 0.7 inside.
void KeepWithin(Object& self, const Ref<Object>& left, const Ref<Object>& right) {
  // Nothing happens until x has passed the anchor itself; then the object is put back 0.7 inside
  // it. With the left anchor at -5, an x of -5.2 becomes -4.3, while -4.8 is left alone.
  constexpr float kInset = 0.7f;
  glm::vec2 at = self.Position();
  if (left && at.x < left->Position().x) self.SetPosition({left->Position().x + kInset, at.y});
  if (right && at.x > right->Position().x) self.SetPosition({right->Position().x - kInset, at.y});
}
}  // namespace

// ---- the saucer's card

void QNA_Spaceship_CardBox::Start() {
  Scene& scene = GetScene();
  lowerCenter = scene.Find("Anchor (LowerCenter)");
  leftBorder = scene.Find("Anchor (UpperLeft)");
  rightBorder = scene.Find("Anchor (UpperRight)");
}

void QNA_Spaceship_CardBox::Contrl_UFO_Move() {
  if (hasFired) return;
  reachBorder = false;
  Engine& engine = GetEngine();
  Object* ufo = GetObject().Parent();
  if (!ufo) return;
  // Zero counts as left, so left is slightly likelier than right. The vertical direction simply
  // alternates, which makes the saucer bob about its height instead of drifting off.
  directionX = engine.RandomInt(-10, 9) <= 0 ? -1 : 1;
  directionY = directionY == -1 ? 1 : -1;
  // A leg of 3 to the left and 2 up moves the saucer by (-3, 0.2). The time is drawn separately
  // from the distance, so the speed differs from leg to leg. Each finished leg starts another
  // through OnComplete.
  glm::vec2 target = ufo->LocalPosition() + glm::vec2(float(engine.RandomInt(1, 4) * directionX),
                                                      float(engine.RandomInt(1, 2) * directionY) * 0.1f);
  float time = float(engine.RandomInt(10, 19)) * 0.1f;
  engine.Tweening()
      .MoveLocal(*ufo, target, time)
      .Delay(0.1f)
      .Ease(Ease::Linear)
      .Id("ufo_move")
      .OnComplete([this] { Contrl_UFO_Move(); });
}

void QNA_Spaceship_CardBox::Update(float) {
  if (reachBorder || hasFired) return;
  Object* ufo = GetObject().Parent();
  if (!ufo || ufo->Name() != "ufo" || GetEngine().Tweening().IsTweening(*ufo) == false) return;
  float x = GetObject().Position().x;
  // The card's own x is tested, but it is the saucer that gets moved, and the card follows as its
  // child. The step is 1 past the left anchor, -1 past the right one and 0 between them.
  int step = leftBorder && x < leftBorder->Position().x     ? 1
             : rightBorder && x > rightBorder->Position().x ? -1
                                                            : 0;
  if (step == 0) return;
  // The running leg has to be killed before the saucer is pushed back, or it would go on pulling
  // it towards the old target beyond the border.
  GetEngine().Tweening().KillTarget(*ufo);
  ufo->SetPosition(ufo->Position() + glm::vec2(float(step), 0));
  directionX = step;
  reachBorder = true;
  Contrl_UFO_Move();
}

// ---- the rocket

void QNA_Rocket_Control::Describe(Schema<QNA_Rocket_Control>& s) {
  s.Handler("OnUp", &QNA_Rocket_Control::OnUp);
}

void QNA_Rocket_Control::Start() {
  leftBorder = GetScene().Find("Anchor (UpperLeft)");
  rightBorder = GetScene().Find("Anchor (UpperRight)");
}

void QNA_Rocket_Control::Update(float) {
  KeepWithin(GetObject(), leftBorder, rightBorder);
}

// The scene's handler only raises the event; InitData has connected it to LanchBullet.
void QNA_Rocket_Control::OnUp() {
  OnUpAction.Raise();
}

// ---- a bullet

void QNA_Bullet_TestCollision::Update(float) {
  // One bullet can score only once. The ufoHasCrashed test below does the same for the saucer,
  // which stays in the scene for half a second after a hit and could be touched by a second bullet
  // still in flight.
  if (hasCollision) return;
  Scene& scene = GetScene();
  QNA_Spaceship_Control* control = Control(scene);
  if (!control || control->ufoHasCrashed) return;
  Object* ufo = scene.Find("ufo");
  if (ufo && Touching(GetObject(), *ufo)) {
    hasCollision = true;
    control->UfoHit(*ufo, GetObject());
  }
}

// ---- the rocket's body

void QNA_Spaceship_TestCollision::Describe(Schema<QNA_Spaceship_TestCollision>& s) {
  s.Field("fireBg", &QNA_Spaceship_TestCollision::fireBg);
  s.Field("effectSound", &QNA_Spaceship_TestCollision::effectSound);
}

void QNA_Spaceship_TestCollision::Update(float) {
  // A rock counts only in the frame in which it starts to touch: its id is then in touching_, so
  // an overlap lasting 30 frames costs one heart step, not 30. A rock that leaves and comes back
  // counts again. Ids are kept instead of pointers because a rock may be destroyed between frames.
  std::vector<Id> now;
  for (const auto& root : GetScene().Roots()) {
    if (root->Name() != "SpaceObject" || root->Destroying() || !Touching(GetObject(), *root)) continue;
    now.push_back(root->GetId());
    if (std::find(touching_.begin(), touching_.end(), root->GetId()) == touching_.end()) Hit(*root);
  }
  touching_ = std::move(now);
}

void QNA_Spaceship_TestCollision::Hit(Object& spaceObject) {
  Effect(GetEngine(), effectSound);
  StepHeart(GetScene(), -1);
  StartRoutineOn(*this, Action());
  StartRoutineOn(*this, SpaceObject_Action(&spaceObject));
}

namespace {
constexpr float kBlink = 0.1f;
void Blink(Engine& engine, Object* o) {
  if (o) engine.Tweening().Fade(*o, 0.25f, kBlink).Loops(-1, LoopType::Yoyo);
}
// Blink loops without end, so it has to be killed here. That can happen in the middle of a fade,
// which is why the alpha is put back to 1.
void Steady(Engine& engine, Object* o) {
  if (!o) return;
  engine.Tweening().KillTarget(*o);
  if (auto* s = o->Get<Sprite>()) s->color.a = 1;
}
}  // namespace

Routine QNA_Spaceship_TestCollision::Action() {
  Engine& engine = GetEngine();
  Object* rocket = GetObject().Parent();
  Object* engineFlame = rocket ? rocket->Child(1) : nullptr;
  SetShown(fireBg, true);
  Blink(engine, &GetObject()), Blink(engine, engineFlame);
  // The blinking outlasts the sound by 0.2 seconds: a clip of 1 second gives 1.2.
  float hold = engine.Assets().LoadClip(effectSound).Length() + 0.2f;
  co_await Seconds(hold);
  SetShown(fireBg, false);
  Steady(engine, &GetObject()), Steady(engine, engineFlame);
}

// Takes a Ref because the rock may be destroyed during the wait. After it the reference is tested
// and the child looked up again, instead of using the earlier pointer.
Routine QNA_Spaceship_TestCollision::SpaceObject_Action(Ref<Object> spaceObject) {
  Engine& engine = GetEngine();
  Object* rock = spaceObject ? spaceObject->Child(0) : nullptr;
  Blink(engine, rock);
  float hold = engine.Assets().LoadClip(effectSound).Length() + 0.2f;
  co_await Seconds(hold);
  if (spaceObject) Steady(engine, spaceObject->Child(0));
}

// ---- the game

void QNA_Spaceship_Control::Describe(Schema<QNA_Spaceship_Control>& s) {
  s.Field("cardBox_prefab", &QNA_Spaceship_Control::cardBox_prefab);
  s.Field("ufo_prefab", &QNA_Spaceship_Control::ufo_prefab);
  s.Field("spaceObjects", &QNA_Spaceship_Control::spaceObjects);
  s.Field("bullet_prefab", &QNA_Spaceship_Control::bullet_prefab);
  s.Field("fire_prefab", &QNA_Spaceship_Control::fire_prefab);
  s.Field("awardObjectPrefab", &QNA_Spaceship_Control::awardObjectPrefab);
  s.Field("stars1", &QNA_Spaceship_Control::stars1);
  s.Field("stars2", &QNA_Spaceship_Control::stars2);
  s.Field("rocket", &QNA_Spaceship_Control::rocket);
  s.Field("planetR", &QNA_Spaceship_Control::planetR);
  s.Field("wordTextPos", &QNA_Spaceship_Control::wordTextPos);
  s.Field("scoreTextObject", &QNA_Spaceship_Control::scoreTextObject);
  s.Field("lowerCenter", &QNA_Spaceship_Control::lowerCenter);
  s.Field("loadNetAssetPrefab", &QNA_Spaceship_Control::loadNetAssetPrefab);
}

void QNA_Spaceship_Control::Awake() {
  StartWithContent(*this, loadNetAssetPrefab, [this] {
    if (BuiltInCategory())
      InitData();
    else
      LoadedNetDataComplete();
  });
}

void QNA_Spaceship_Control::LoadedNetDataComplete() {
  GetEngine().Time().Invoke(*this, "InitData", 0.8, [this] { InitData(); });
}

void QNA_Spaceship_Control::InitData() {
  Engine& engine = GetEngine();
  Scene& scene = GetScene();
  beginSpeakSound = PromptPath("AimAtTheCardAndShoot");
  ufoHasCrashed = false;
  SetGameLevelOpen();
  SetShown(wordTextPos, false);
  isUseTk2d = isUseLocalData = BuiltInCategory();
  Deck deck = ReadDeck(engine, SceneLoader(scene));
  // Shuffling before the cut means that chance picks the words as well as their order. With 12
  // words and a limit of 5, any five may come up.
  question_keys = GameUtility::RandomSort(deck.keys, engine.Random());
  if (int(question_keys.size()) > F::fc_QNA_Spaceship_RoundCount)
    question_keys.resize(size_t(F::fc_QNA_Spaceship_RoundCount));
  // For a built-in category the authored prefab is replaced by one numbered after the card set, so
  // current_cardId 2 gives "QNA/Basket/CardBox2".
  if (isUseTk2d) cardBox_prefab = "QNA/Basket/CardBox" + std::to_string(GlobalVariable::current_cardId);
  if (auto* heart = scene.FindComponent<QNA_RedHeart>()) {
    // Has to follow the cut above, so that the number of hearts matches the number of words really
    // played.
    heart->redheartCount = int(question_keys.size());
    heart->InitData();
  }
  ufo_down_limit = scene.Find("UFO_Limit");
  engine.Time().Invoke(
      *this, "SpawnSpaceObject", 3, [this] { SpawnSpaceObject(); }, 4.5);
  SetShown(stars1, true), SetShown(stars2, false);
  StartRoutineOn(*this, Control_Stars());
  // The planet's drift doubles as the opening delay: the first saucer is sent only when it ends, 8
  // seconds later.
  if (planetR) SpaceObjectMoveOutScreen(*planetR);
  if (rocket)
    if (auto* r = rocket->Get<QNA_Rocket_Control>()) r->OnUpAction.Add([this] { LanchBullet(); }, this);
}

void QNA_Spaceship_Control::SetGameLevelOpen() {
  F::Raise_QNA_GameOpen(GetEngine(), {1, 1, 1, 1});
}

Routine QNA_Spaceship_Control::Control_Stars() {
  float beat = 1;
  for (;;) {
    SetShown(stars1, false), SetShown(stars2, true);
    co_await Seconds(beat);
    SetShown(stars1, true), SetShown(stars2, false);
    co_await Seconds(beat);
  }
}

void QNA_Spaceship_Control::SpaceObjectMoveOutScreen(Object& obj) {
  constexpr float kDrift = 20, kDriftTime = 8;
  // The object may be gone when the tween ends, so the callback holds a Ref and tests it. The
  // drift is 20 units in 8 seconds, or 2.5 a second, for the planet and the rocks alike.
  Ref<Object> self(&obj);
  GetEngine()
      .Tweening()
      .MoveY(obj, obj.Position().y - kDrift, kDriftTime)
      .Ease(Ease::Linear)
      .OnComplete([this, self] {
        if (!self) return;
        // The name alone tells the planet from a rock. It must stay "planetR" in the scene, or the
        // first saucer would not be sent.
        bool planet = self->Name() == "planetR";
        self->Destroy(3);
        if (planet) StartRoutineOn(*this, SpawnCardBox());
      });
}

void QNA_Spaceship_Control::SpawnSpaceObject() {
  Engine& engine = GetEngine();
  Scene& scene = GetScene();
  Object* points = scene.Find("SpawnPoints");
  // Without rocks or spawn points nothing is made. The test also protects the random index below,
  // whose upper bound would be -1 with no children.
  if (spaceObjects.empty() || !points || points->ChildCount() == 0) return;
  std::vector<std::string> shuffled = GameUtility::RandomSort(spaceObjects, engine.Random());
  Object* point = points->Child(size_t(engine.RandomInt(0, int(points->ChildCount()) - 1)));
  Object* rock = scene.Instantiate(shuffled[0]);
  if (!rock) return;
  // The place must be set before SpaceObjectMoveOutScreen, which works out the end of the drift
  // from the current y. The name is what the rocket's collision test looks for among the root
  // objects.
  rock->SetPosition(point->Position());
  rock->SetName("SpaceObject");
  SpaceObjectMoveOutScreen(*rock);
}

Routine QNA_Spaceship_Control::SpawnCardBox() {
  Engine& engine = GetEngine();
  Scene& scene = GetScene();
  // Cleared so that bullets test for hits again; UfoHit set it for the previous saucer.
  ufoHasCrashed = false;
  if (spawnCardId >= int(question_keys.size())) co_return;
  Object* points = scene.Find("SpawnPoints");
  if (!points || points->ChildCount() == 0) {
    ++spawnCardId;
    co_return;
  }
  const std::string key = question_keys[size_t(spawnCardId)];
  Object* point = points->Child(size_t(engine.RandomInt(0, int(points->ChildCount()) - 1)));
  Object* ufo = scene.Instantiate(ufo_prefab);
  Object* box = scene.Instantiate(cardBox_prefab);
  if (!ufo || !box) {
    log::Error("no saucer or card box template");
    co_return;
  }
  SetBoxColliderDisable(*box);
  box->SetPosition(point->Position());
  CardPicture(*box, key);
  box->SetName(key);
  ufo->SetPosition(point->Position());
  ufo->SetName("ufo");
  // Read before the card is attached. In a saucer without children, Child(0) would afterwards be
  // the card itself, while here the seat is null and the card goes to the saucer's origin.
  Object* seat = ufo->Child(0);
  box->SetParent(ufo);
  box->SetLocalPosition(seat ? seat->LocalPosition() : glm::vec2(0, 0));
  box->SetLocalScale(0.6f);
  // The card prefab is shared with the basket game. Its falling behaviour is switched off, and the
  // wandering component added below takes over.
  if (auto* falling = box->Get<QNA_Basket_CardBox>()) falling->SetEnabled(false);
  QNA_Spaceship_CardBox& wander = box->Add<QNA_Spaceship_CardBox>();
  SetSpeak(key);
  current_textObject = MakeWordText(scene, *box, key);
  // The word's text is made now but kept at scale 0 until WordTextShow brings it to full size
  // after the hit.
  if (current_textObject) current_textObject->SetLocalScale(0.0f);
  float limit = ufo_down_limit ? ufo_down_limit->Position().y : 1.8f;
  // The saucer comes down to the limit in one second and only then starts to wander. The reference
  // covers the case that the component has gone by that time.
  Ref<Component> wanderRef(&wander);
  engine.Tweening().Move(*ufo, {point->Position().x, limit}, 1).Ease(Ease::Linear).OnComplete([wanderRef] {
    if (auto* w = static_cast<QNA_Spaceship_CardBox*>(wanderRef.Get())) w->Contrl_UFO_Move();
  });
  if (spawnCardId == 0) {
    if (rocket) engine.Tweening().Scale(*rocket, 1.15f, 0.6f).Loops(4, LoopType::Yoyo).Id("Spaceship_Scale");
    Say(engine, beginSpeakSound);
  }
  float arming = 1;
  // The wait is as long as the descent, so firing opens about when the saucer arrives. spawnCardId
  // is raised in the same step, with no wait between, so a hit on this saucer finds it already
  // counted: with three words it is 3 at the last hit.
  co_await Seconds(arming);
  canBullet = true;
  ++spawnCardId;
}

void QNA_Spaceship_Control::SetSpeak(const std::string& word) {
  speakSound = WordVoicePath(word);
}

void QNA_Spaceship_Control::LanchBullet() {
  // canBullet is closed by a hit and opened again a second after the next saucer is made. Firing
  // itself does not close it, so several bullets can be in the air together.
  if (!canBullet || !rocket) return;
  Engine& engine = GetEngine();
  Object* bullet = GetScene().Instantiate(bullet_prefab);
  if (!bullet) return;
  bullet->SetPosition(rocket->Position());
  audio::PlayOptions half;
  half.volume = 0.5f;
  engine.Sound().Play(engine.Assets().LoadClip(bullet_effectSound), half);
  Ref<Object> self(bullet);
  constexpr float kFlight = 15, kFlightTime = 2;
  engine.Tweening()
      .MoveY(*bullet, bullet->Position().y + kFlight, kFlightTime)
      .Ease(Ease::Linear)
      .OnComplete([self] {
        if (!self) return;
        SetBoxColliderDisable(*self);
        self->Destroy(0.1f);
      });
}

void QNA_Spaceship_Control::UfoHit(Object& ufo, Object& bullet) {
  Engine& engine = GetEngine();
  // Set first, so that bullets updated after this one leave the crashed saucer alone.
  ufoHasCrashed = true;
  SetBoxColliderDisable(ufo);
  engine.Tweening().KillTarget(ufo);
  StepHeart(GetScene(), +1);
  audio::PlayOptions half;
  half.volume = 0.5f;
  engine.Sound().Play(engine.Assets().LoadClip(ufo_effectSound), half);
  if (scoreTextObject)
    if (auto* label = scoreTextObject->Get<Label>()) {
      // The label's text is itself the score: "4" becomes "5". For an empty or non-numeric text
      // atoi gives 0, so the score starts at 1.
      label->SetText(std::to_string(std::atoi(label->text.c_str()) + 1));
      CreateStarBurst(GetScene(), scoreTextObject->Position(), scoreTextObject->Layer(), particlePrefab);
    }
  canBullet = false;
  if (Object* fire = GetScene().Instantiate(fire_prefab)) {
    fire->SetPosition(ufo.Position());
    fire->Destroy(1);
  }
  StartRoutineOn(*this, WordTextShow());
  ufo.Destroy(0.5f);
  // The bullet is only made invisible here. Its flight tween goes on and destroys it at the end,
  // and hasCollision keeps it from hitting anything on the way.
  if (auto* s = bullet.Get<Sprite>()) s->color.a = 0;
}

Routine QNA_Spaceship_Control::WordTextShow() {
  Engine& engine = GetEngine();
  SetShown(wordTextPos, true);
  Say(engine, speakSound);
  if (wordTextPos) engine.Tweening().Fade(*wordTextPos, 1, 0.3f).From({1, 1, 1, 0});
  if (current_textObject && wordTextPos) {
    // Detached from any parent before it is placed, because the saucer and its card are destroyed
    // half a second after the hit while the word is shown for over two seconds.
    current_textObject->SetParent(nullptr);
    current_textObject->SetPosition(wordTextPos->Position());
    current_textObject->SetLocalScale(1.0f);
  }
  float shown = 2, fading = 0.3f;
  co_await Seconds(shown);
  if (wordTextPos) engine.Tweening().Fade(*wordTextPos, 0, fading);
  co_await Seconds(fading);
  if (current_textObject) current_textObject->Destroy();
  SetShown(wordTextPos, false);
  // spawnCardId counts the saucers already sent, so reaching the number of words means that this
  // was the last. Otherwise the next one comes about 5.3 seconds after the hit: 2 shown, 0.3
  // fading and 3 of pause.
  if (spawnCardId >= int(question_keys.size())) {
    if (Object* body = GetScene().Find("rocket_body")) SetBoxColliderDisable(*body);
    float settle = 0.1f;
    co_await Seconds(settle);
    StartRoutineOn(*this, ShowAward());
    co_return;
  }
  float pause = 3;
  co_await Seconds(pause);
  StartRoutineOn(*this, SpawnCardBox());
}

Routine QNA_Spaceship_Control::ShowAward() {
  // Not a coroutine itself: it hands back the routine made by ShowAwardThen, with GoNextScence as
  // the step to follow the award.
  return ShowAwardThen(*this, awardObjectPrefab, lowerCenter, 0.5f, [this] { GoNextScence(); });
}

void QNA_Spaceship_Control::GoNextScence() {
  F::fc_QNA_GoToNextScene(GetEngine(), true);
}

}  // namespace wg::quizzes
