/*
 * Celebrates the end of a game and leads to the next scene. CreateStarBurst makes a burst whose
 * stars fly out and clean up after themselves. The two gift controls wait a second, cheer, burst
 * and then leave through a GoToMap routine; GameEndGiftsControl first moves an animal in and picks
 * the next scene from the current scene's name. SayEncourageForEndGame instead speaks praise and
 * closing clips one after another, raises its events and goes to a named scene if there is one.
 * These routines share the kLeaveAfter wait.
 */
#include "core/kit/rewards.h"

#include <cmath>
#include <utility>

#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/drag_and_snap.h"
#include "core/kit/routes.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"

namespace wg::core {

// ---- StarBurst

void StarBurst::Describe(Schema<StarBurst>& s) {
  s.Field("picture", &StarBurst::picture);
  s.Field("count", &StarBurst::count);
  s.Field("radius", &StarBurst::radius);
  s.Field("time", &StarBurst::time);
  s.Field("starScale", &StarBurst::starScale);
  s.Field("order", &StarBurst::order);
}

// Builds the stars as children, gives each its own tweens and lets the whole object expire. A
// count of zero or less skips the loop, so the division by count is not reached, and only the
// timed Destroy remains.
void StarBurst::Start() {
  Object& self = GetObject();
  Tweens& tweens = GetEngine().Tweening();
  bool ui = GetEngine().IsUiLayer(self.Layer());
  float reach = ui ? radius * 100 : radius;  // the UI counts in pixels
  for (int i = 0; i < count; ++i) {
    Object& star = self.CreateChild("Star");
    star.SetLayer(self.Layer());
    auto& sprite = star.Add<Sprite>();
    sprite.picture = picture;
    sprite.order = order;
    star.SetLocalScale(starScale);
    // Each star gets its own slice of the circle and strays over the first half of it at most, so
    // the stars spread evenly without looking regular. With a count of 8 a slice is 45 degrees,
    // and star 2 flies out between 90 and 112.5 degrees.
    float angle = 6.2831853f * (float(i) + GetEngine().RandomRange(0, 0.5f)) / float(count);
    float far = reach * GetEngine().RandomRange(0.6f, 1.0f);
    tweens.MoveLocal(star, {std::cos(angle) * far, std::sin(angle) * far}, time).Ease(Ease::OutCubic);
    tweens.Rotate(star, GetEngine().RandomRange(-180, 180), time);
    tweens.Scale(star, starScale * 0.4f, time).Delay(time * 0.3f);
    // Starts at half of the flight and lasts the other half, so a star is fully transparent just
    // as it arrives.
    tweens.Fade(star, 0, time * 0.5f).Delay(time * 0.5f);
  }
  // The extra 0.1 s lets the moves and fades finish before the stars go with their parent.
  self.Destroy(time + 0.1f);
}

Object* CreateStarBurst(Scene& scene, glm::vec2 world, int layer, const std::string& templateName) {
  std::string name = templateName.empty() ? "Prefabs/StarBurst" : templateName;
  Object* burst = nullptr;
  // Checked before instantiating, so a name that is neither a known template nor an asset goes
  // quietly to the plain burst built below. The caller gets a burst in either case.
  if (scene.HasTemplate(name) || scene.GetEngine().Assets().Exists(name)) burst = scene.Instantiate(name);
  if (!burst) {
    burst = &scene.CreateObject("StarBurst");
    burst->Add<StarBurst>();
  }
  // StarBurst::Start reads the layer to choose between pixels and world units, so the layer has to
  // be set before Start runs.
  burst->SetLayer(layer);
  burst->SetPosition(world);
  return burst;
}

// ---- GameEndGiftsControl

void GameEndGiftsControl::Describe(Schema<GameEndGiftsControl>& s) {
  s.Field("particlePrefab", &GameEndGiftsControl::particlePrefab);
  s.Field("yeahSound", &GameEndGiftsControl::yeahSound);
  s.Field("cat", &GameEndGiftsControl::cat);
  s.Field("moveUpTime", &GameEndGiftsControl::moveUpTime);
  s.Handler("CreateGifts", &GameEndGiftsControl::CreateGifts);
  s.Handler("BackTo_ZizizEZA_Map", &GameEndGiftsControl::BackTo_ZizizEZA_Map);
}

// The animal's placed position is where it should end up. It must be saved before the animal is
// moved to its starting height, or CatMoveIn would have nowhere to go.
void GameEndGiftsControl::Awake() {
  if (Object* animal = cat.Get()) {
    catTargetPos = animal->Position();
    animal->SetLocalPosition({0, kDropHeight});
  }
}

void GameEndGiftsControl::Start() {
  GetEngine().Time().Invoke(*this, "CreateGifts", 1, [this] { CreateGifts(); });
}

void GameEndGiftsControl::CreateGifts() {
  Engine& engine = GetEngine();
  // The delayed call owns a copy of the path and does not reach back into this component's fields.
  std::string cheer = yeahSound;
  engine.Time().Invoke(*this, "Cheer", 0.6, [&engine, cheer] { PlayEffect(engine, cheer); });
  // Up to 49 gives the cat and from 50 the bunny, roughly an even chance. The loop below switches
  // on the chosen child and switches off the other.
  shownAnimal = engine.RandomInt(0, 99) > 49 ? "Bunny" : "Cat";
  if (Object* animal = cat.Get())
    for (const char* name : {"Cat", "Bunny"})
      if (Object* one = animal->Find(name)) one->SetActive(shownAnimal == name);
  CatMoveIn();
}

void GameEndGiftsControl::CatMoveIn() {
  Object* animal = cat.Get();
  // Without an animal the sequence goes straight on, otherwise the burst and the way out of the
  // scene would not come.
  if (!animal) {
    CatMoveInEnd();
    return;
  }
  GetEngine().Tweening().Move(*animal, catTargetPos, moveUpTime).Ease(Ease::Linear).OnComplete([this] {
    CatMoveInEnd();
  });
}

void GameEndGiftsControl::CatMoveInEnd() {
  Object& self = GetObject();
  CreateStarBurst(GetScene(), self.Position() + glm::vec2(0, kBurstRise), self.Layer(), particlePrefab);
  StartRoutineOn(*this, GoToMap(2));
}

// Effects are silenced and this component's timed calls cancelled before LeadOn, so that a late
// cheer does not sound over the change of scene.
Routine GameEndGiftsControl::GoToMap(float waitTime) {
  float wait = waitTime + kLeaveAfter;
  co_await Seconds(wait);
  GetEngine().Sound().StopBus(audio::Bus::Effect);
  GetEngine().Time().CancelAll(*this);
  LeadOn();
}

// The names are matched exactly, so a new or renamed game scene falls through to "E_Home" until it
// is listed here.
void GameEndGiftsControl::LeadOn() {
  const std::string scene = GetScene().Name();
  if (scene == "E_Net_Count") {
    CountingChain();
  } else if (scene == "ZizizEZA_Car" || scene == "ZizizEZA_Cart" || scene == "ZizizEZA_MatchGame" ||
             scene == "ZizizEZA_Spaceship" || scene == "ZizizEZA_Store" || scene == "ZizizEZA_MiniGem") {
    BackTo_ZizizEZA_Map();
  } else if (scene == "ZizizEZA_Gem") {
    ZizizEZA_GoToNextScene(scene, "ZizizEZA_AlphabetForSpell", true);
  } else if (scene == "ZizizEZA_LearnAToZ" || scene == "ZizizEZA_WriteABC" ||
             scene == "ZizizEZA_WriteABCFill") {
    ZizizEZA_GoToNextScene(scene, "ZizizEZA_WriteMap", true);
  } else {
    GameUtility::GoToSceneName(GetEngine(), "E_Home");
  }
}

void GameEndGiftsControl::CountingChain() {
  static const char* const kCountingGames[] = {"CountDog", "CountDuck", "CountStar"};
  // A reference to the global, so the count outlives this scene and the next award carries on from
  // it.
  int& position = GlobalVariable::current_learnEnglish_countId;
  position += 1;
  // Coming in with 0 opens CountDuck and with 1 CountStar; coming in with 2 makes 3, which resets
  // to 0 and goes home. The 3 is the length of kCountingGames and must change with it; the
  // negative test keeps a bad count from indexing before the array.
  if (position >= 3 || position < 0) {
    position = 0;
    GameUtility::GoToSceneName(GetEngine(), "E_Home");
    return;
  }
  Routes::Go(
      GetEngine(),
      Routes::Bundle(GetEngine(), "LearnEnglishScenes", kCountingGames[position], "E_Home", "E_Net_Count"),
      false);
}

void GameEndGiftsControl::BackTo_ZizizEZA_Map() {
  ZizizEZA_GoToNextScene(GetScene().Name(), "ZizizEZA_Map", true);
}

// The flag chooses between the Routes path, which also needs the scene being left, and a direct
// change by name. LeadOn and BackTo_ZizizEZA_Map pass true.
void GameEndGiftsControl::ZizizEZA_GoToNextScene(const std::string& prevScene, const std::string& nextScene,
                                                 bool isNet) {
  if (isNet)
    Routes::ZizizEZA_GoToNextScene(GetEngine(), prevScene, nextScene);
  else
    GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), nextScene, true);
}

// ---- GameEndGiftsControlForZoo

void GameEndGiftsControlForZoo::Describe(Schema<GameEndGiftsControlForZoo>& s) {
  s.Field("particlePrefab", &GameEndGiftsControlForZoo::particlePrefab);
  s.Field("yeahSound", &GameEndGiftsControlForZoo::yeahSound);
  s.Field("particlePos", &GameEndGiftsControlForZoo::particlePos);
  s.Field("needSayGoodSound", &GameEndGiftsControlForZoo::needSayGoodSound);
  s.Field("goHomeAtEnd", &GameEndGiftsControlForZoo::goHomeAtEnd);
  s.Handler("CreateGifts", &GameEndGiftsControlForZoo::CreateGifts);
}

// The closing sound and the optional praise play at once, while the cheer comes 1 + 0.6 s later.
void GameEndGiftsControlForZoo::Start() {
  Engine& engine = GetEngine();
  engine.Time().Invoke(*this, "CreateGifts", 1, [this] { CreateGifts(); });
  PlayEffect(engine, "Zoo/Sounds/Zoo_PuzzleEnd");
  if (needSayGoodSound) Routes::Zoo_PlayGoodSound(engine);
}

void GameEndGiftsControlForZoo::CreateGifts() {
  Engine& engine = GetEngine();
  std::string cheer = yeahSound;
  engine.Time().Invoke(*this, "Cheer", 0.6, [&engine, cheer] { PlayEffect(engine, cheer); });
  // The marker is optional; without it the burst uses this object's own position and layer.
  Object* at = particlePos.Get() ? particlePos.Get() : &GetObject();
  CreateStarBurst(GetScene(), at->Position(), at->Layer(), particlePrefab);
  // When goHomeAtEnd is off, the celebration ends here and the scene stays.
  if (goHomeAtEnd) StartRoutineOn(*this, GoToMap(2));
}

// Same order as in GameEndGiftsControl::GoToMap, but with a fixed destination.
Routine GameEndGiftsControlForZoo::GoToMap(float waitTime) {
  float wait = waitTime + GameEndGiftsControl::kLeaveAfter;
  co_await Seconds(wait);
  GetEngine().Sound().StopBus(audio::Bus::Effect);
  GetEngine().Time().CancelAll(*this);
  GameUtility::GoToSceneName(GetEngine(), "Zoo_Home");
}

// ---- SayEncourageForEndGame

void SayEncourageForEndGame::Describe(Schema<SayEncourageForEndGame>& s) {
  s.Field("finishGameSounds", &SayEncourageForEndGame::finishGameSounds);
  s.Field("needSayGoodSoud", &SayEncourageForEndGame::needSayGoodSoud);
  s.Field("delayTimeGoNextScene", &SayEncourageForEndGame::delayTimeGoNextScene);
  s.Field("needFadeTransition", &SayEncourageForEndGame::needFadeTransition);
  s.Field("readyToSceneName", &SayEncourageForEndGame::readyToSceneName);
  s.Field("onFinished", &SayEncourageForEndGame::onFinished);
  s.Handler("Ready", &SayEncourageForEndGame::Ready);
  s.Handler("ReadyForClothing", &SayEncourageForEndGame::ReadyForClothing);
  s.Handler("ReadyToScene", &SayEncourageForEndGame::ReadyToScene);
}

void SayEncourageForEndGame::Ready() {
  StartRoutineOn(*this, SayEncourage(false));
}
void SayEncourageForEndGame::ReadyForClothing() {
  StartRoutineOn(*this, SayEncourage(true));
}
void SayEncourageForEndGame::ReadyToScene(std::string sceneName) {
  // Stored before the routine starts, because GoToNextLevel reads it only at the very end. It
  // replaces the name set in the data.
  readyToSceneName = std::move(sceneName);
  StartRoutineOn(*this, SayEncourage(false));
}

// Returns how long the caller should wait for the clip. A clip that fails to load gives 0, so the
// sequence moves on instead of stalling.
float SayEncourageForEndGame::Say(const std::string& path) {
  Engine& engine = GetEngine();
  audio::Clip clip = engine.Assets().LoadClip(path);
  if (!clip) return 0;
  engine.Sound().Play(clip, {.bus = audio::Bus::Voice});
  return clip.Length();
}

// For clothing the praise is spoken whatever needSayGoodSoud says, and the finish sounds are left
// out. Otherwise, with a praise of 1.5 s and finish sounds of 2 s and 1 s, GoToNextLevel starts
// after 0.2 + 1.8 + 2 + 1 = 5 s.
Routine SayEncourageForEndGame::SayEncourage(bool clothing) {
  Engine& engine = GetEngine();
  std::string praise =
      clothing ? GlobalVariable::GetGoodClothingSoundPath(engine) : GlobalVariable::GetGoodSoundPath(engine);
  co_await Seconds(0.2f);
  if (clothing || needSayGoodSoud) {
    // The added 0.3 s is a breath between the praise and what follows; it is also waited when the
    // clip is missing.
    float length = Say(praise) + 0.3f;
    co_await Seconds(length);
  }
  if (!clothing)
    for (size_t i = 0; i < finishGameSounds.size(); ++i) {
      // Waiting out each length keeps the clips from overlapping. The loop goes by index and
      // checks the size each round, so a list changed during a wait does not leave a dangling
      // iterator.
      float length = Say(finishGameSounds[i]);
      co_await Seconds(length);
    }
  StartRoutineOn(*this, GoToNextLevel(delayTimeGoNextScene));
}

Routine SayEncourageForEndGame::GoToNextLevel(float waitTime) {
  float wait = waitTime + GameEndGiftsControl::kLeaveAfter;
  co_await Seconds(wait);
  // The events come before the change of scene, so listeners are told first. With an empty scene
  // name they are the only outcome, and the next step is up to the listeners.
  onFinished.Raise();
  finished.Raise();
  if (!readyToSceneName.empty()) {
    if (needFadeTransition)
      GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), readyToSceneName, true);
    else
      GameUtility::GoToSceneName(GetEngine(), readyToSceneName);
  }
}

}  // namespace wg::core
