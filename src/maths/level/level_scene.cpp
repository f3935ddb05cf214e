#include "maths/level/level_scene.h"

#include <random>

#include "content/net_asset.h"
#include "content/routes.h"
#include "core/global_variable.h"
#include "core/kit/drag_and_snap.h"
#include "core/kit/game_maker.h"
#include "core/kit/routes.h"
#include "core/kit/voices.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/storage/preferences.h"

namespace wg::maths {
using core::GlobalVariable;
using Json = nlohmann::ordered_json;

namespace {
constexpr float kCheckAfterTap = 1.2f;  // seconds before a tap's count is checked
constexpr float kRoundFade = 1.0f;
constexpr float kNextRoundAfter = 1.2f;
constexpr float kPopDelay = 0.3f;
constexpr float kCountedScale = 0.85f;
}  // namespace

bool SafeResourceName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  if (name.find("..") != std::string::npos || name.find(':') != std::string::npos) return false;
  return true;
}

void LearnMath1_NetSceneControl::Describe(Schema<LearnMath1_NetSceneControl>& s) {
  s.Field("levelParent", &LearnMath1_NetSceneControl::levelParent);
  s.Field("numCard", &LearnMath1_NetSceneControl::numCard);
  s.Handler("LoadedNetDataComplete", &LearnMath1_NetSceneControl::LoadedNetDataComplete);
  s.Handler("GoToHome", &LearnMath1_NetSceneControl::GoToHome);
}

void LearnMath1_NetSceneControl::Awake() {
  auto* loader = GetScene().FindComponent<content::LoadNetAsset_ForZip>();
  if (!loader) {
    log::Warn("not found loadNetAsset");
    return;
  }
  loader->OnNetLoadComplete.event.Add([this] { LoadedNetDataComplete(); }, this);
}

void LearnMath1_NetSceneControl::LoadedNetDataComplete() {
  int level = GlobalVariable::current_LearnMath1_Level;
  std::string name = "LearnMath1_L" + std::to_string(level);
  auto* loader = GetScene().FindComponent<content::LoadNetAsset_ForZip>();
  const content::TextAsset* data = loader ? loader->GetNetData_TextAsset(name + "_data") : nullptr;
  levelData = data ? Json::parse(data->text, nullptr, false) : Json();
  Object* root = GetScene().Instantiate(name, levelParent.Get());
  // A level that cannot be built leaves the child the back button.
  if (!root || !levelData.is_object()) {
    log::Error("level " + name + " cannot be built");
    return;
  }
  root->SetName(name);
  dataRootObject = Ref<Object>(root);
  if (numCard) numCard->SetActive(false);
  for (const Json& n : levelData.value("Animals", Json::array()))
    if (n.is_string())
      if (Object* t = root->Find(n.get<std::string>())) animalTemplates_.push_back(t);
  if (animalTemplates_.empty()) {
    log::Error("level " + name + " has no animals");
    return;
  }
  std::uniform_int_distribution<size_t> pick(0, animalTemplates_.size() - 1);
  animalTemplate_ = animalTemplates_[pick(GetEngine().Random())];
  if (level == 1 || level == 2) Create_GameRound1();
}

// Round r: r animals of one kind pop up on the markers of "AnimalPos" + r.
void LearnMath1_NetSceneControl::Create_GameRound1() {
  Object* group =
      dataRootObject ? dataRootObject->Find("AnimalPos" + std::to_string(currentGameRound)) : nullptr;
  if (!group || !animalTemplate_) {
    log::Error("no animal group for round " + std::to_string(currentGameRound));
    return;
  }
  clickCount = 0;
  ShowNumAction("");
  size_t markers = group->ChildCount();
  Engine& engine = GetEngine();
  core::PlayEffect(engine, "EffectSounds/TargetIn");
  for (size_t k = 0; k < markers; ++k) {
    Object* marker = group->Child(k);
    Object* animal = GetScene().Copy(*animalTemplate_, group);
    if (!animal || !marker) continue;
    animal->SetName(animalTemplate_->Name() + std::to_string(k + 1));
    animal->SetPosition(marker->Position());
    animal->SetLocalScale(0.0f);
    animal->SetActive(true);
    core::GameUtility_GameMaker::CreateClickBtn_HasSprite(*animal);
    Ref<Object> who(animal);
    animal->Get<TouchItem>()->pressed.Add(
        [this, who](const Finger&) {
          if (who) AnimalTapped(*who);
        },
        this);
    engine.Tweening().Scale(*animal, 1.0f, 0.3f).Ease(Ease::OutBack).Delay(kPopDelay + 0.08f * float(k));
  }
}

// Each animal counts once: its touch is switched off at the first tap.
void LearnMath1_NetSceneControl::AnimalTapped(Object& animal) {
  auto* touch = animal.Get<TouchItem>();
  if (!touch || !touch->Enabled() || isGameEnd) return;
  touch->SetEnabled(false);
  ++clickCount;
  Engine& engine = GetEngine();
  // A counted animal settles a little smaller under a tick, so the child sees what is still to count.
  Ref<Object> who(&animal);
  engine.Tweening().Scale(animal, 1.25f, 0.1f).Ease(Ease::Linear).OnComplete([who, &engine] {
    if (who) engine.Tweening().Scale(*who, kCountedScale, 0.1f).Delay(0.1f);
  });
  Object& tick = GetScene().CreateObject("Tick", &animal);
  tick.SetLocalPosition({0.55f, 0.6f});
  Sprite& mark = tick.Add<Sprite>();
  mark.SetPicture("Look/tick");
  mark.order = 60;
  ShowNumAction(std::to_string(clickCount));
  engine.StartRoutine(*this, Check_GameEnd1(currentGameRound));
}

Routine LearnMath1_NetSceneControl::Check_GameEnd1(int round) {
  co_await Seconds(kCheckAfterTap);
  if (round != currentGameRound || clickCount != round || isGameEnd) co_return;
  if (round == kTapRounds) {
    isGameEnd = true;
    GetEngine().StartRoutine(*this, WinLevel());
    co_return;
  }
  clickCount = 0;
  ++currentGameRound;
  Object* group = dataRootObject ? dataRootObject->Find("AnimalPos" + std::to_string(round)) : nullptr;
  if (group)
    for (const auto& child : group->Children()) GetEngine().Tweening().Scale(*child, 0.0f, kRoundFade);
  co_await Seconds(kRoundFade + kNextRoundAfter);
  Create_GameRound1();
}

Routine LearnMath1_NetSceneControl::WinLevel() {
  Engine& engine = GetEngine();
  SaveLevelProcess(engine);
  co_await Seconds(1.2f);
  core::Routes::LearthMath_PlayGoodSound(engine);
  core::GameUtility_GameMaker::CreateGameEnd_Award(GetScene());
  co_await Seconds(2.0f);
  GoTo_LearnMath1();
}

float LearnMath1_NetSceneControl::ShowNumAction(const std::string& num) {
  if (!numCard) return 0;
  if (num.empty()) {
    numCard->SetActive(false);
    return 0;
  }
  numCard->SetActive(true);
  if (Object* text = numCard->Find("Num"))
    if (auto* label = text->Get<Label>()) label->SetText(num);
  Engine& engine = GetEngine();
  engine.Tweening().Scale(*numCard, 1.15f, 0.15f).Loops(2, LoopType::Yoyo);
  const Json sounds = levelData.value("NumSound", Json::object());
  std::string name = sounds.contains(num) && sounds[num].is_string() ? sounds[num].get<std::string>() : "";
  if (!SafeResourceName(name)) return 0;
  core::VoiceLang voice = core::FamilyVoice("LearnMath");
  std::string path = core::VoiceClipPath("Flashcards/Card12", name, voice);
  audio::Clip clip = engine.Assets().LoadClip(path);
  engine.Sound().Play(clip);
  return clip.Length();
}

// The newest open level, once won, opens the next one and asks the map to drive the car there.
void LearnMath1_NetSceneControl::SaveLevelProcess(Engine& engine) {
  storage::Preferences& prefs = engine.Prefs();
  int p = prefs.GetInt(GlobalVariable::prex_SaveLearnMath1_flag, 1);
  if (p + 1 > GlobalVariable::max_LearnMath1_Level) {
    prefs.SetInt(GlobalVariable::carMoveLearnMath1_flag, 0);
    prefs.SetInt(GlobalVariable::prex_SaveLearnMath1_flag, 1);
    prefs.SetInt(GlobalVariable::LevelUpFinish_flag, 1);
  } else if (p != GlobalVariable::current_LearnMath1_Level) {
    prefs.SetInt(GlobalVariable::carMoveLearnMath1_flag, 0);
  } else {
    prefs.SetInt(GlobalVariable::carMoveLearnMath1_flag, 1);
    prefs.SetInt(GlobalVariable::prex_SaveLearnMath1_flag, p + 1);
  }
}

void LearnMath1_NetSceneControl::GoToHome() {
  GoTo_LearnMath1();
}

void LearnMath1_NetSceneControl::GoTo_LearnMath1() {
  if (leaving_) return;
  leaving_ = true;
  content::FamilyRoutes::LearnMath1_GoToHomePage(GetEngine(), "LearnMath1_L1");
}

}  // namespace wg::maths
