/*
 * Runs the level scene once the loader has built the tree: it sets up the card, the stars, the
 * face and the music, and plays levels 1 and 2 itself. In those two, round r asks for r taps; a
 * counted tap starts a delayed check, and the check that finds the count full moves on to the next
 * round or to the win, which stores progress, shows the award and leaves for the map. Other levels
 * can use its stars, faces and spoken numbers. The free functions read and check the level data,
 * also for the loader.
 */
#include "maths/level/level_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

#include "content/net_asset.h"
#include "core/fades.h"
#include "core/global_variable.h"
#include "core/kit/drag_and_snap.h"
#include "core/kit/game_maker.h"
#include "core/kit/rewards.h"
#include "core/kit/routes.h"
#include "core/kit/voices.h"
#include "core/scene_components.h"
#include "core/sprite_tools.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/storage/preferences.h"
#include "engine/time/tween.h"
#include "maths/level/level_loader.h"

namespace wg::maths {
using core::GlobalVariable;
using Json = nlohmann::ordered_json;

namespace {
constexpr float kCheckAfterTap = 2;  // seconds before a tap's count is checked
constexpr float kRoundFade = 1.2f;   // a full group goes; round 4's takes a little longer
constexpr float kRoundFade4 = 1.4f;
// As long as the longest fade, kRoundFade4, so a group has shrunk away before the next one pops
// up.
constexpr float kNextRoundAfter = 1.4f;  // from the group starting to go
constexpr float kPopDelay = 0.3f;
constexpr int kTipRounds = 2;     // rounds whose animals wear the tap tip
constexpr int kLoweredRound = 4;  // in this round the third and fourth animals sit a little lower
constexpr float kLowered = 0.2f;
constexpr float kBubbleEvery = 2;    // seconds between two waves of bubbles
constexpr float kBubbleRise = 6.5f;  // units a bubble rises while it shrinks
constexpr float kBubbleSeconds = 3;
constexpr float kCountedScale = 0.85f;
}  // namespace

// Refuses an empty name, a leading slash of either kind, and ".." or ":" anywhere. A slash further
// in is allowed: "a/b" passes, "/a" and "a/../b" do not.
bool SafeResourceName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
  if (name.find("..") != std::string::npos || name.find(':') != std::string::npos) return false;
  return true;
}

// Takes a JSON number as it is, or a text that is a finite number to its last character: "2.5"
// gives 2.5, while "", "3x", "3 " and "inf" give none.
std::optional<float> NumberIn(const Json& value) {
  if (value.is_number()) return value.get<float>();
  if (!value.is_string()) return std::nullopt;
  const std::string text = value.get<std::string>();
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  float f = std::strtof(text.c_str(), &end);
  if (end != text.c_str() + text.size() || !std::isfinite(f)) return std::nullopt;
  return f;
}

std::optional<glm::vec2> VectorIn(const std::string& text) {
  std::vector<float> parts;
  size_t start = 0;
  // The test is <= so that an empty part at the end is seen: for "1|" the second pass starts at 2,
  // the size, reads "" and refuses the text.
  while (start <= text.size()) {
    size_t end = text.find('|', start);
    if (end == std::string::npos) end = text.size();
    std::optional<float> f = NumberIn(Json(text.substr(start, end - start)));
    if (!f) return std::nullopt;
    parts.push_back(*f);
    start = end + 1;
  }
  // A third part must be a number too but is dropped: "1|2|3" gives (1, 2).
  if (parts.size() < 2 || parts.size() > 3) return std::nullopt;
  return glm::vec2{parts[0], parts[1]};
}

LearnMath1_NetSceneControl* FindLevelScene(Component& from) {
  auto* found = from.GetScene().FindComponent<LearnMath1_NetSceneControl>();
  if (!found) log::Error("the level scene has no LearnMath1_NetSceneControl");
  return found;
}

void LearnMath1_NetSceneControl::Describe(Schema<LearnMath1_NetSceneControl>& s) {
  s.Field("numCard", &LearnMath1_NetSceneControl::numCard);
  s.Field("centerNum", &LearnMath1_NetSceneControl::centerNum);
  s.Field("anchorCenter", &LearnMath1_NetSceneControl::anchorCenter);
  s.Field("starsBar", &LearnMath1_NetSceneControl::starsBar);
  s.Field("rabbitFace", &LearnMath1_NetSceneControl::rabbitFace);
  s.Field("music", &LearnMath1_NetSceneControl::music);
  s.Field("musicClips", &LearnMath1_NetSceneControl::musicClips);
  s.Field("helpOne_template", &LearnMath1_NetSceneControl::helpOne_template);
  s.Handler("LoadedNetDataComplete", &LearnMath1_NetSceneControl::LoadedNetDataComplete);
  s.Handler("GoToHome", &LearnMath1_NetSceneControl::GoToHome);
  s.Handler("UserClick_PlayGameFirstSound", &LearnMath1_NetSceneControl::UserClick_PlayGameFirstSound);
}

void LearnMath1_NetSceneControl::Awake() {
  // SaveLevelProcess compares against this to tell the last level.
  GlobalVariable::max_LearnMath1_Level = core::Routes::LearnMath1_LevelCount(GetEngine());
  auto* loader = GetScene().FindComponent<SpawnGameObjects_CountClick>();
  if (!loader) {
    log::Warn("not found the level loader");
    return;
  }
  spawnPuzzleObjects = loader;
  loader->OnCreateFinish.Add([this](Object&) { LoadedNetDataComplete(); }, this);
  if (centerNum) centerNum->SetActive(false);
  if (starsBar && starsBar->Child(0)) starsBar->Child(0)->SetActive(false);
}

void LearnMath1_NetSceneControl::LoadedNetDataComplete() {
  log::Trace("LoadedNetDataComplete");
  SpawnGameObjects_CountClick* loader = spawnPuzzleObjects.Get();
  // A root already taken means that the level is set up, so a second call does nothing.
  if (dataRootObject || !loader || !loader->dataSceneRoot) return;
  level_ = GlobalVariable::current_LearnMath1_Level;
  dataRootObject = loader->dataSceneRoot;
  gameRoundCount = loader->gameRoundCount;
  for (const std::string& n : loader->animalNames)
    if (Object* t = dataRootObject->Find(n)) animalTemplates_.push_back(t);
  SetUpDisplay();
  // Raised after the display is ready, so listeners find the tree, the round count and the stars
  // in place.
  OnSceceInitObjects_Finish.Raise(GetObject());
  if (level_ == 1 || level_ == 2) {
    if (animalTemplates_.empty()) {
      log::Error("level " + std::to_string(level_) + " has no animals");
      return;
    }
    // Both ends of the range count, hence size - 1; the empty list was turned away above, where
    // size - 1 would wrap round. The one kind picked serves all rounds.
    std::uniform_int_distribution<size_t> pick(0, animalTemplates_.size() - 1);
    animalTemplate_ = animalTemplates_[pick(GetEngine().Random())];
    loader->PlayGameFirstSound("OneKey", false);
    Create_GameRound1();
    Ref<LearnMath1_NetSceneControl> self(this);
    GetEngine().Time().Invoke(
        *this, "Bubbles_Action", 0,
        [self] {
          if (self) self->Bubbles_Action();
        },
        kBubbleEvery);
  }
}

std::vector<std::string> TextsIn(const Json& data, const std::string& key) {
  std::vector<std::string> out;
  if (!data.contains(key) || !data[key].is_array()) return out;
  for (const Json& v : data[key])
    if (v.is_string()) out.push_back(v.get<std::string>());
  return out;
}

// A number is given back as its JSON text, so [5] and ["5"] both read as "5"; anything else in
// first place gives an empty text.
std::string FirstTextIn(const Json& data, const std::string& key) {
  if (!data.contains(key) || !data[key].is_array() || data[key].empty()) return "";
  const Json& v = data[key][0];
  return v.is_string() ? v.get<std::string>() : v.is_number() ? v.dump() : "";
}

// Answers the first problem found, or an empty text when the data will do. ScenePos and GameRound
// may be absent; a text or number given for them must parse, which lets InitData use them without
// another complaint.
std::string LevelDataProblem(const Json& data) {
  if (!data.is_object()) return "the level data is no object";
  for (const char* key : {"DataRoot", "Animals"})
    if (!data.contains(key) || !data[key].is_array() || data[key].empty()) return std::string("no ") + key;
  if (!data.contains("NumSound") || !data["NumSound"].is_object()) return "no NumSound";
  if (FirstTextIn(data, "DataRoot").empty()) return "DataRoot names nothing";
  if (std::string pos = FirstTextIn(data, "ScenePos"); !pos.empty() && !VectorIn(pos))
    return "ScenePos is no position: " + pos;
  if (std::string rounds = FirstTextIn(data, "GameRound"); !rounds.empty()) {
    std::optional<float> n = NumberIn(Json(rounds));
    // The range is tested before the cast to int, which therefore stays within what an int can
    // hold. "5" passes; "0", "2.5" and "101" do not.
    if (!n || *n < 1 || *n > 100 || *n != float(int(*n))) return "GameRound is no count: " + rounds;
  }
  return "";
}

// Maps a sound's bare name to its path without the extension: "EffectSounds/ding.mp3" is filed as
// "ding" with the path "EffectSounds/ding". If two paths end in the same bare name, the later one
// wins.
std::map<std::string, std::string> EffectSoundsOf(const Json& data) {
  std::map<std::string, std::string> found;
  for (const std::string& path : TextsIn(data, "efSounds")) {
    if (path.empty()) continue;
    if (!SafeResourcePath(path)) {
      log::Warn("efSounds: not a resource path " + path);
      continue;
    }
    std::string bare = path.substr(path.find_last_of('/') + 1);
    std::string plain = path;
    if (size_t dot = bare.find('.'); dot != std::string::npos) {
      plain = path.substr(0, path.size() - (bare.size() - dot));
      bare = bare.substr(0, dot);
    }
    if (!bare.empty()) found[bare] = plain;
  }
  return found;
}

void LearnMath1_NetSceneControl::SetUpDisplay() {
  Object* root = dataRootObject.Get();
  bool cardLevel = level_ == 1 || level_ == 2 || level_ == 3 || level_ == 5 || level_ == 6 || level_ == 9;
  if (numCard) {
    numCard->SetActive(false);
    // A card level may say where its number card stands; elsewhere "card" is the level's own template.
    if (Object* card = root->Find("card"); card && cardLevel) {
      numCard->SetPosition(card->Position());
      card->SetActive(false);
    }
  }
  // Emptied for good, so that ShowNumAction in these levels speaks the number without showing a
  // card.
  if (!cardLevel) numCard = {};
  bool tapLevel = level_ == 1 || level_ == 2;
  if (rabbitFace) rabbitFace->SetActive(!tapLevel);
  if (!tapLevel) Show_RabbtitNormal();
  Object* star = starsBar ? starsBar->Child(0) : nullptr;
  if (starsBar && star && !tapLevel) {
    int count = (level_ == 3 || level_ == 5 || level_ == 6 || level_ == 9) ? 5 : 10;
    constexpr float kGap = 0.62f;
    for (int i = 0; i < count; ++i) {
      Object* s = GetScene().Copy(*star, starsBar.Get());
      if (!s) continue;
      s->SetName("StarFinish" + std::to_string(i + 1));
      // Centres the row on the bar: five stars stand at -1.24, -0.62, 0, 0.62 and 1.24, ten reach
      // from -2.79 to 2.79.
      s->SetLocalPosition({(float(i) - float(count - 1) / 2) * kGap, 0});
      s->SetActive(true);
      stars_.emplace_back(s);
    }
    InitNextFinishStar(1);
  }
  if (music && musicClips.size() >= 2)
    if (auto* bg = music->Get<core::BgSoundControl>()) {
      bg->clip = musicClips[level_ <= 5 ? 0 : 1];
      music->SetActive(true);
    }
}

// Shows the child with this index and hides the others; an index that no child has, such as -1,
// hides them all.
void LearnMath1_NetSceneControl::ShowFace(int which) {
  if (!rabbitFace) return;
  for (size_t i = 0; i < rabbitFace->ChildCount(); ++i) rabbitFace->Child(i)->SetActive(int(i) == which);
}

// idx counts from 1. Without such a star the sounds still play.
void LearnMath1_NetSceneControl::ShowFinishStar(int idx, bool needHandSound) {
  Engine& engine = GetEngine();
  if (idx >= 1 && idx <= int(stars_.size()) && stars_[idx - 1]) {
    Object& star = *stars_[idx - 1];
    if (auto* sprite = star.Get<Sprite>()) {
      sprite->grey = false;
      sprite->SetColor({1, 1, 1, 1});
    }
    engine.Tweening().KillTarget(star);
    core::CreateStarBurst(GetScene(), star.Position(), star.Layer());
    Ref<Object> who(&star);
    engine.Tweening().Scale(star, 1.5f, 0.3f).OnComplete([who, &engine] {
      if (who) engine.Tweening().Scale(*who, 1.0f, 0.2f);
    });
  }
  core::PlayEffect(engine, "EffectSounds/awardStar");
  if (needHandSound) core::PlayEffect(engine, "EffectSounds/hand4");
}

// Also counts from 1 and plays its sound in any case, so SetUpDisplay's call is heard at the start
// of a star level.
void LearnMath1_NetSceneControl::InitNextFinishStar(int idx) {
  if (idx >= 1 && idx <= int(stars_.size()) && stars_[idx - 1]) {
    Object& star = *stars_[idx - 1];
    star.SetLocalScale(1.0f);
    if (auto* sprite = star.Get<Sprite>()) sprite->SetColor({1, 1, 1, 1});
  }
  core::PlayEffect(GetEngine(), "EffectSounds/E1_apple", 0.6f);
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
  // Taken before the loop, because the copies become children of the same group; a count read
  // afresh would grow with each animal.
  size_t markers = group->ChildCount();
  Engine& engine = GetEngine();
  core::PlayEffect(engine, "EffectSounds/TargetIn");
  for (size_t k = 0; k < markers; ++k) {
    Object* marker = group->Child(k);
    Object* animal = GetScene().Copy(*animalTemplate_, group);
    if (!animal || !marker) continue;
    animal->SetName(animalTemplate_->Name() + std::to_string(k + 1));
    glm::vec2 at = marker->Position();
    if (currentGameRound == kLoweredRound && (k == 2 || k == 3)) at.y -= kLowered;
    animal->SetPosition(at);
    animal->SetLocalScale(0.0f);
    animal->SetActive(true);
    core::GameUtility_GameMaker::CreateClickBtn_HasSprite(*animal);
    Ref<Object> who(animal);
    animal->Get<TouchItem>()->pressed.Add(
        [this, who](const Finger&) {
          if (who) AnimalTapped(*who);
        },
        this);
    // The animals pop up one after another: the first after 0.3 s, the third after 0.3 + 0.08 * 2
    // = 0.46 s.
    auto pop =
        engine.Tweening().Scale(*animal, 1.0f, 0.3f).Ease(Ease::OutBack).Delay(kPopDelay + 0.08f * float(k));
    if (currentGameRound <= kTipRounds)
      pop.OnComplete([this, who] {
        if (who) AddTapTip(*who);
      });
  }
}

// A pulsing finger on an animal of the first rounds, until it is tapped.
void LearnMath1_NetSceneControl::AddTapTip(Object& animal) {
  auto* touch = animal.Get<TouchItem>();
  // The touch is off if the child tapped before the animal had finished popping up; a tip would
  // then come too late.
  if (helpOne_template.empty() || !touch || !touch->Enabled()) return;
  Object* tip = GetScene().Instantiate(helpOne_template, &animal);
  if (!tip) return;
  // AnimalTapped looks the tip up by this name to hide it.
  tip->SetName("helpOneTip");
  tip->SetPosition(animal.Position());
  if (auto* fade = tip->Get<core::FadeChangeControlForSprite>()) fade->SetEnabled(false);
  core::ChangeSpriteAlphaColor(*tip, 1);
  core::TweenScale(*tip, 1.2f, 0.5f, -1, 0);
}

// Soap bubbles rise from every bubble point, each after a wait of its own.
void LearnMath1_NetSceneControl::Bubbles_Action() {
  Object* root = dataRootObject.Get();
  Object* bubble = root ? root->Find("Bubble") : nullptr;
  Object* points = root ? root->Find("BubblePos") : nullptr;
  if (!bubble || !points) return;
  Engine& engine = GetEngine();
  for (const auto& point : points->Children()) {
    Object* made = GetScene().Copy(*bubble, root);
    if (!made) continue;
    made->SetPosition(point->Position());
    made->SetActive(true);
    // The same wait delays the shrinking and the rise, so they run together. A rise of 3 s
    // outlasts the 2 s between waves, so waves overlap.
    float wait = float(engine.RandomInt(0, 2));
    engine.Tweening().Scale(*made, 0.1f, kBubbleSeconds).Delay(wait);
    Ref<Object> gone(made);
    engine.Tweening()
        .MoveY(*made, kBubbleRise, kBubbleSeconds)
        .Relative()
        .Ease(Ease::Linear)
        .Delay(wait)
        .OnComplete([gone] {
          if (gone) gone->Destroy(0.1f);
        });
  }
}

// Each animal counts once: its touch is switched off at the first tap.
void LearnMath1_NetSceneControl::AnimalTapped(Object& animal) {
  auto* touch = animal.Get<TouchItem>();
  if (!touch || !touch->Enabled() || isGameEnd) return;
  touch->SetEnabled(false);
  if (Object* tip = animal.Find("helpOneTip")) tip->SetActive(false);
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
  // The round is handed over by value, so the check can tell later whether the game has moved on.
  engine.StartRoutine(*this, Check_GameEnd1(currentGameRound));
}

// In round 3 with taps at 0, 1 and 1.5 s, the check of the first tap wakes at 2 s, finds three
// counted and moves on to round 4; those waking at 3 and 3.5 s see another round and stop.
Routine LearnMath1_NetSceneControl::Check_GameEnd1(int round) {
  co_await Seconds(kCheckAfterTap);
  if (round != currentGameRound || clickCount != round || isGameEnd) co_return;
  if (round == kTapRounds) {
    // Blocks further taps and the checks still waiting, so the level is won once.
    isGameEnd = true;
    GetEngine().StartRoutine(*this, WinLevel());
    co_return;
  }
  clickCount = 0;
  // Moved on before the next wait, so that other checks of this round stop; from here the old
  // group is named by the parameter.
  ++currentGameRound;
  Object* group = dataRootObject ? dataRootObject->Find("AnimalPos" + std::to_string(round)) : nullptr;
  float fade = round == 4 ? kRoundFade4 : kRoundFade;
  if (group)
    for (const auto& child : group->Children()) GetEngine().Tweening().Scale(*child, 0.0f, fade);
  ShowNumAction("");
  co_await Seconds(kNextRoundAfter);
  Create_GameRound1();
}

Routine LearnMath1_NetSceneControl::WinLevel() {
  // Stored before the first wait, so the win counts even if the child leaves during the award.
  SaveLevelProcess();
  co_await Seconds(1.2f);
  GetEngine().StartRoutine(*this, GoToMap());
}

Routine LearnMath1_NetSceneControl::GoToMap() {
  Engine& engine = GetEngine();
  core::Routes::LearthMath_PlayGoodSound(engine);
  core::GameUtility_GameMaker::CreateGameEnd_Award(GetScene());
  co_await Seconds(2.0f);
  GoTo_LearnMath1();
}

// Answers the length of the clip in seconds, or 0 when NumSound has no usable name for the number.
// The voice is the family's own choice, where the introduction of a level turns all but Cantonese
// into Mandarin.
float LearnMath1_NetSceneControl::SpeakNumber(const std::string& num) {
  SpawnGameObjects_CountClick* loader = spawnPuzzleObjects.Get();
  const Json sounds = loader ? loader->dict_numSounds : Json::object();
  std::string name = sounds.contains(num) && sounds[num].is_string() ? sounds[num].get<std::string>() : "";
  if (!SafeResourceName(name)) {
    log::Warn("no voice for the number " + num);
    return 0;
  }
  Engine& engine = GetEngine();
  core::VoiceLang voice = core::FamilyVoice("LearnMath");
  audio::Clip clip = engine.Assets().LoadClip(core::VoiceClipPath("Flashcards/Card12", name, voice));
  // Fast counting would otherwise lay one number over the next.
  engine.Sound().Stop(numberVoice_);
  numberVoice_ = engine.Sound().Play(clip, {.bus = audio::Bus::Voice});
  return clip.Length();
}

// An empty text hides the card without a word, "0" is refused, and anything else is shown if there
// is a card and spoken either way. Answers the seconds of speech.
float LearnMath1_NetSceneControl::ShowNumAction(const std::string& num) {
  if (num == "0") {
    log::Error("0");
    return 0;
  }
  if (!numCard) return num.empty() ? 0 : SpeakNumber(num);
  if (num.empty()) {
    numCard->SetActive(false);
    return 0;
  }
  numCard->SetActive(true);
  if (Object* text = numCard->Find("Num"))
    if (auto* label = text->Get<Label>()) label->SetText(num);
  Engine& engine = GetEngine();
  // A tap during the last pulse would start from a swollen card, so the pulse is ended and the
  // scale set back to 1.
  engine.Tweening().KillTarget(*numCard);
  numCard->SetLocalScale(1.0f);
  engine.Tweening().Scale(*numCard, 1.15f, 0.15f).Loops(2, LoopType::Yoyo);
  return SpeakNumber(num);
}

namespace {
void SetNumberText(Object& at, const std::string& num, glm::vec4 color) {
  if (auto* label = at.Get<Label>()) {
    label->SetText(num);
    label->SetColor(color);
  }
  if (Object* shadow = at.Find("Shadow"))
    if (auto* label = shadow->Get<Label>()) label->SetText(num);
}
}  // namespace

// Puts the number 2 units above the anchor, or above the origin when there is none. Unlike
// ShowNumAction it logs "0" but still shows it.
void LearnMath1_NetSceneControl::ShowNumActionForCenter(const std::string& num) {
  if (!centerNum) return;
  if (num.empty()) {
    centerNum->SetActive(false);
    return;
  }
  if (num == "0") log::Error("0");
  glm::vec2 at = anchorCenter ? anchorCenter->Position() : glm::vec2{0, 0};
  centerNum->SetPosition(at + glm::vec2{0, 2.0f});
  SetNumberText(*centerNum, num, {1, 1, 1, 1});
  centerNum->SetActive(true);
  Engine& engine = GetEngine();
  engine.Tweening().KillTarget(*centerNum);
  centerNum->SetLocalScale(0.6f);
  engine.Tweening().Scale(*centerNum, 1.0f, 0.25f).Ease(Ease::OutBack);
  SpeakNumber(num);
}

// The same for a place of the caller's choice, yellow in levels 10 to 12; answers the voice's
// seconds so that the caller can wait for it.
float LearnMath1_NetSceneControl::ShowNumActionForCenter(const std::string& num, glm::vec2 pos) {
  if (!centerNum) return 0;
  if (num.empty()) {
    centerNum->SetActive(false);
    return 0;
  }
  if (num == "0") log::Error("0");
  bool yellow = level_ == 10 || level_ == 11 || level_ == 12;
  centerNum->SetPosition(pos);
  SetNumberText(*centerNum, num, yellow ? glm::vec4{1, 0.86f, 0.2f, 1} : glm::vec4{1, 1, 1, 1});
  centerNum->SetActive(true);
  Engine& engine = GetEngine();
  engine.Tweening().KillTarget(*centerNum);
  centerNum->SetLocalScale(0.6f);
  engine.Tweening().Scale(*centerNum, 1.0f, 0.25f).Ease(Ease::OutBack);
  return SpeakNumber(num);
}

void LearnMath1_NetSceneControl::UserClick_PlayGameFirstSound() {
  if (SpawnGameObjects_CountClick* loader = spawnPuzzleObjects.Get()) loader->UserClick_PlayGameFirstSound();
}

// The newest open level, once won, opens the next one and asks the map to drive the car there.
void LearnMath1_NetSceneControl::SaveLevelProcess(Engine& engine) {
  storage::Preferences& prefs = engine.Prefs();
  int p = prefs.GetInt(GlobalVariable::prex_SaveLearnMath1_flag, 1);
  // With 12 levels and 12 stored, 13 > 12: progress starts again at 1 and the finish flag is set.
  if (p + 1 > GlobalVariable::max_LearnMath1_Level) {
    prefs.SetInt(GlobalVariable::carMoveLearnMath1_flag, 0);
    prefs.SetInt(GlobalVariable::prex_SaveLearnMath1_flag, 1);
    prefs.SetInt(GlobalVariable::LevelUpFinish_flag, 1);
  } else if (p != GlobalVariable::current_LearnMath1_Level) {
    // Another level than the newest was won: progress stays and the car is not sent.
    prefs.SetInt(GlobalVariable::carMoveLearnMath1_flag, 0);
  } else {
    prefs.SetInt(GlobalVariable::carMoveLearnMath1_flag, 1);
    prefs.SetInt(GlobalVariable::prex_SaveLearnMath1_flag, p + 1);
  }
}

void LearnMath1_NetSceneControl::GoToHome() {
  core::PlayEffect(GetEngine(), "EffectSounds/btnClick");
  GoTo_LearnMath1();
}

void LearnMath1_NetSceneControl::GoTo_LearnMath1() {
  // The back button and the end of the award can both ask to leave; the first one does, the other
  // is ignored.
  if (leaving_) return;
  leaving_ = true;
  core::Routes::LearnMath1_GoToHomePage(GetEngine(), "LearnMath1_L1");
}

}  // namespace wg::maths
