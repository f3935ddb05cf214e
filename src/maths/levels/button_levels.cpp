/*
 * Turns a level's JSON into a checked setting and plays ten question rounds from it in one
 * coroutine. Once the scene reports its objects placed, the logic reads the setting, checks the
 * tree, builds the number cards and starts Game_Process. Create_GameRound then sets current_answer
 * and clears canGoToNextRound; AnswerClicked, run by touch, sets that flag when the right card is
 * tapped, which lets the waiting coroutine go on. So the round must be created before the cards
 * are unlocked, or a tap would be judged against the previous answer. A failed check or round
 * stops the play before progress is saved.
 */
#include "maths/levels/button_levels.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <random>

#include "core/game_manager.h"
#include "core/global_variable.h"
#include "core/kit/drag_and_snap.h"
#include "core/kit/guide_hand.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/time/tween.h"
#include "maths/level/level_loader.h"
#include "maths/level/level_scene.h"

namespace wg::maths {

// How a level shows its animals, asks and answers; everything else is the same for all of them. Read from
// the level data's "ButtonLevel".
struct ButtonLevelSetting {
  // The order matters: ReadSetting casts the position of a name in its own list to this enum, so
  // both must change together.
  enum class Show { Wave, AtOnce, OneByOne, Truck };
  // Same rule as for Show: the order has to match the list of names in ReadSetting.
  enum class Voice { FirstTwoRounds, FirstTwoRoundsWithWord, EveryRoundWithAnimal };
  struct Row {
    std::string marker;
    // Both ends are included, so 1 to 5 makes five cards.
    int from, to;
  };
  std::vector<int> answers;  // shuffled once; round r asks entry r
  std::vector<Row> rows;     // the answer cards
  float step;                // between two cards of a row
  bool answerOnRelease;      // else on press
  Show show;
  std::vector<std::string> slotGroups;  // empty: the truck's own first children
  // Added to the y of "PlaceNum" when the number is shown; the wave level shows its number without
  // a position and does not use this.
  float numberRise;                     // over "PlaceNum"
  // Consulted for AtOnce alone. Wave and OneByOne ask in the first two rounds and Truck asks in
  // each round, whatever stands here.
  Voice voice;
  float copyScale;        // 0: the template's own
  float appearancePause;  // after the cards become touchable
};

namespace {
using Show = ButtonLevelSetting::Show;
using Voice = ButtonLevelSetting::Voice;
using Json = nlohmann::ordered_json;

// The level data's setting, or the first fault found in it.
struct SettingRead {
  std::optional<ButtonLevelSetting> setting;
  // Empty exactly when the setting is filled, because each failure carries the "ButtonLevel"
  // prefix.
  std::string fault;
};

// Checks the fields one after another and returns at the first fault, so a level with two mistakes
// reports the second after the first is mended. Nothing is thrown for a missing or mistyped field:
// each is tested for presence and type before it is read.
SettingRead ReadSetting(const Json& data) {
  auto fail = [](const std::string& why) { return SettingRead{std::nullopt, "\"ButtonLevel\": " + why}; };
  if (!data.is_object() || !data.contains("ButtonLevel")) return fail("missing");
  const Json& b = data["ButtonLevel"];
  if (!b.is_object()) return fail("not an object");
  // Takes whole numbers as well as fractions and leaves the target untouched on failure.
  auto number = [&](const char* key, float& out) {
    if (!b.contains(key) || !b[key].is_number()) return false;
    out = b[key].get<float>();
    return true;
  };
  // Stricter than number: 3 passes, while 3.0 and "3" are refused. The object test comes first, so
  // a null or a list can be handed in.
  auto whole = [](const Json& o, const char* key, int& out) {
    if (!o.is_object() || !o.contains(key) || !o[key].is_number_integer()) return false;
    out = o[key].get<int>();
    return true;
  };
  // Yields the position of the matching name, which the caller casts to an enum. With the names of
  // Show, "OneByOne" is the third and gives 2, the value of Show::OneByOne. Spelling and case must
  // match exactly.
  auto oneOf = [&](const char* key, std::initializer_list<const char*> names, int& out) {
    if (!b.contains(key) || !b[key].is_string()) return false;
    int i = 0;
    for (const char* name : names) {
      if (b[key] == name) {
        out = i;
        return true;
      }
      ++i;
    }
    return false;
  };
  ButtonLevelSetting s{};
  int from = 0, to = 0, times = 0;
  // A missing "answers" becomes a JSON null here, which whole then refuses because it is no
  // object.
  const Json answers = b.value("answers", Json());
  if (!whole(answers, "from", from) || !whole(answers, "to", to) || !whole(answers, "times", times) ||
      from < 1 || to < from || times < 1)
    return fail("\"answers\" needs whole numbers \"from\" <= \"to\" and \"times\" >= 1");
  // Lists the range once per repetition: from 1, to 5, times 2 gives 1 2 3 4 5 1 2 3 4 5, so over
  // ten rounds each number is asked twice.
  for (int t = 0; t < times; ++t)
    for (int n = from; n <= to; ++n) s.answers.push_back(n);
  if (!b.contains("cards") || !b["cards"].is_array() || b["cards"].empty())
    return fail("\"cards\" needs at least one row");
  for (const Json& row : b["cards"]) {
    ButtonLevelSetting::Row r;
    if (!row.is_object() || !row.contains("row") || !row["row"].is_string() || !whole(row, "from", r.from) ||
        !whole(row, "to", r.to) || r.from < 1 || r.to < r.from)
      return fail("each of \"cards\" needs a \"row\" and whole numbers \"from\" <= \"to\"");
    r.marker = row["row"].get<std::string>();
    s.rows.push_back(r);
  }
  // An answer without a card would leave its round waiting forever, since the round ends with a
  // tap on the card that bears the answer. With rows 1 to 3 and 5 to 6, an answer of 4 is refused
  // here.
  for (int n : s.answers) {
    bool shown = false;
    for (const auto& r : s.rows) shown = shown || (n >= r.from && n <= r.to);
    if (!shown) return fail("the answer " + std::to_string(n) + " has no card");
  }
  int show = 0, voice = 0, answerOn = 0;
  if (!oneOf("show", {"Wave", "AtOnce", "OneByOne", "Truck"}, show))
    return fail("\"show\" is one of Wave, AtOnce, OneByOne, Truck");
  if (!oneOf("voice", {"FirstTwoRounds", "FirstTwoRoundsWithWord", "EveryRoundWithAnimal"}, voice))
    return fail("\"voice\" is one of FirstTwoRounds, FirstTwoRoundsWithWord, EveryRoundWithAnimal");
  if (!oneOf("answerOn", {"press", "release"}, answerOn)) return fail("\"answerOn\" is press or release");
  s.show = Show(show);
  s.voice = Voice(voice);
  s.answerOnRelease = answerOn == 1;
  if (!number("step", s.step) || !number("numberRise", s.numberRise) || !number("copyScale", s.copyScale) ||
      !number("appearancePause", s.appearancePause))
    return fail("\"step\", \"numberRise\", \"copyScale\" and \"appearancePause\" are numbers");
  if (b.contains("slotGroups")) {
    if (!b["slotGroups"].is_array()) return fail("\"slotGroups\" is a list of names");
    for (const Json& g : b["slotGroups"]) {
      if (!g.is_string()) return fail("\"slotGroups\" is a list of names");
      s.slotGroups.push_back(g.get<std::string>());
    }
  }
  // Outside the truck levels Create_GameRound looks up its places by these names, and for AtOnce
  // and OneByOne it takes the list's size minus one as the highest index, which needs at least one
  // entry.
  if (s.slotGroups.empty() && s.show != Show::Truck)
    return fail("\"slotGroups\" names where the animals stand");
  return {s, ""};
}

// Seconds waited twice in a round: before the animals are made and after the star lights.
constexpr float kStepPause = 1;
constexpr float kAppearStep = 0.2f;  // level 12: between two animals
}  // namespace

// Uses the same reader as the level itself, so data that passes here is also accepted when the
// level starts. The scene tree is not looked at; that check is made in SceceInitObjects_Finish.
std::string CheckButtonLevelData(const nlohmann::ordered_json& data) {
  return ReadSetting(data).fault;
}

ButtonLevelLogic::ButtonLevelLogic(int level) : level_(level) {}
// Defined here because the header merely declares ButtonLevelSetting, and the unique_ptr needs the
// complete type to delete it.
ButtonLevelLogic::~ButtonLevelLogic() = default;

// Dereferences without a test: valid once SceceInitObjects_Finish has stored a setting, and not
// before.
const ButtonLevelSetting& ButtonLevelLogic::Setting() const {
  return *setting_;
}

bool ButtonLevelLogic::IsLastLevel() const {
  return level_ == core::GlobalVariable::max_LearnMath1_Level;
}

// Without the scene controller or the loader nothing is subscribed, and the level stays idle.
void ButtonLevelLogic::Awake() {
  scene_ = GetScene().FindComponent<LearnMath1_NetSceneControl>();
  spawn_ = GetScene().FindComponent<SpawnGameObjects_CountClick>();
  if (!scene_ || !spawn_) return;
  scene_->OnSceceInitObjects_Finish.Add([this](Object&) { SceceInitObjects_Finish(); }, this);
}

// Each level's logic may hear this event, so the name of the placed root decides who goes on: the
// logic made with 7 reacts to "LearnMath1_L7" and the others return. The later steps build on one
// another: setting, tree check, object references, shuffled answers, cards, and last the routine
// that uses them all.
void ButtonLevelLogic::SceceInitObjects_Finish() {
  Object* root = spawn_ ? spawn_->dataSceneRoot.Get() : nullptr;
  if (!root || root->Name() != "LearnMath1_L" + std::to_string(level_)) return;
  log::Trace("SceceInitObjects_Finish");
  SettingRead read = ReadSetting(spawn_->levelData);
  if (!read.setting) {
    log::Error("level " + std::to_string(level_) + " cannot be played: " + read.fault);
    return;
  }
  // Stored before the first call of Setting(), which reads through this pointer.
  setting_ = std::make_unique<ButtonLevelSetting>(std::move(*read.setting));
  const ButtonLevelSetting& setting = Setting();
  dataSceneRoot = root;
  animalNames = spawn_->animalNames;
  Engine& engine = GetEngine();
  std::shuffle(animalNames.begin(), animalNames.end(), engine.Random());
  // The tree must hold every part the rounds use; without one the level stays still and the way back stays.
  std::vector<std::string> needed = {"ClickNumBtns", "GameRoundRoot", "card"};
  // Markers and groups are named by the data, so a misspelt name there is caught here and not in
  // the middle of a round.
  for (const auto& row : setting.rows) needed.push_back(row.marker);
  for (const std::string& group : setting.slotGroups) needed.push_back(group);
  if (setting.show == Show::Wave)
    needed.insert(needed.end(), {"Wave", "WaveUp", "WaveDown"});
  else if (setting.show == Show::Truck)
    needed.insert(needed.end(), {"Truck", "Truck/truckWheels", "Truck/PlaceNum"});
  else
    needed.push_back("PlaceNum");
  for (const std::string& name : needed)
    if (!root->Find(name)) {
      log::Error("level " + std::to_string(level_) + " has no " + name);
      return;
    }
  // Create_GameRound draws an index from 0 to the count minus one, which has no valid value for an
  // empty list.
  if (animalNames.empty()) {
    log::Error("level " + std::to_string(level_) + " names no animals");
    return;
  }
  answerBtnsRoot = root->Find("ClickNumBtns");
  current_Wheels = root->Find("GameRoundRoot");
  if (setting.show == Show::Wave) {
    waveObject = root->Find("Wave");
    // Kept because the wave object itself moves: Wave_Move returns to this point after each round.
    waveTopPos = root->Find("WaveUp")->Position();
    waveObject->SetPosition(waveTopPos);
  }
  if (setting.show == Show::Truck) {
    truckRoot = root->Find("Truck");
    // The animals are made under this object, so hanging it on the truck makes them ride along.
    current_Wheels->SetParent(truckRoot.Get());
    truckCenterPos = truckRoot->Position();
    // Parks the truck one drive to the left. With the centre at x 0 it waits at -16, drives to 0
    // and later leaves for 16; 16 units in 3.2 seconds is 5 units a second.
    truckRoot->SetPosition(truckCenterPos - glm::vec2{truckMoveDistance, 0});
    for (const auto& wheel : truckRoot->Find("truckWheels")->Children())
      if (!wheel->Get<core::Wheel_Control>()) wheel->Add<core::Wheel_Control>();
  }
  if (IsLastLevel()) {
    trophy = GetScene().Find("Trophy");
    // Shrunk to nothing until Game_Process lets it grow at the end. A scene without a trophy plays
    // on without one.
    if (trophy) trophy->SetLocalScale(0.0f);
  }
  answer_Array = setting.answers;
  std::shuffle(answer_Array.begin(), answer_Array.end(), engine.Random());
  // Two passes put each group number in the list twice: with five groups that makes ten entries,
  // one for each round. The numbers start at 1, and Create_GameRound subtracts one. The wave level
  // uses its groups together and needs no such list.
  if (setting.slotGroups.size() > 1 && setting.show != Show::Wave) {
    animalPos_Array.clear();
    for (int pass = 0; pass < 2; ++pass)
      for (int g = 1; g <= int(setting.slotGroups.size()); ++g) animalPos_Array.push_back(g);
    std::shuffle(animalPos_Array.begin(), animalPos_Array.end(), engine.Random());
  }
  if (!CreateAnswerBtns()) return;
  engine.StartRoutine(*this, Game_Process());
}

// Copies the template card once per number. The first child of a row's marker stands one step
// before the first card: for a row from 6 to 8 with step 2, card 6 lies 2 to the right of it, card
// 7 lies 4 and card 8 lies 6.
bool ButtonLevelLogic::CreateAnswerBtns() {
  const ButtonLevelSetting& setting = Setting();
  Object* card = dataSceneRoot->Find("card");
  for (const auto& row : setting.rows) {
    Object* marker = dataSceneRoot->Find(row.marker);
    Object* start = marker->Child(0);
    if (!start) {
      log::Error(row.marker + " has no start");
      return false;
    }
    for (int value = row.from; value <= row.to; ++value) {
      float j = float(value - row.from + 1);
      Object* btn = spawn_->CreateClickNumBtnOne(*card, start->Position() + glm::vec2{j * setting.step, 0},
                                                 std::to_string(value));
      if (!btn) return false;
      // AnswerClicked recognises the right card by this name, so the two spellings must stay the
      // same.
      btn->SetName("answerBtn" + std::to_string(value));
      btn->SetParent(answerBtnsRoot.Get());
      // Overwritten by each new card. One scale serves for the whole set, which holds as long as
      // the cards are copies of the same template.
      btnOriginScale = btn->LocalScale();
      auto* item = btn->Get<TouchItem>();
      // The handler holds a Ref and tests it, so a touch that comes after the card is gone does
      // nothing.
      Ref<Object> who(btn);
      auto check = [this, who](const Finger&) {
        if (who) AnswerClicked(*who);
      };
      if (setting.answerOnRelease)
        item->released.Add(check, this);
      else
        item->pressed.Add(check, this);
    }
  }
  card->SetActive(false);
  // The cards start locked; Game_Process opens them in each round once that round's answer is set.
  AllAnswerBtnsCanOrNotClick(false);
  return true;
}

// The running pulse is killed and the scale restored first, so quick taps do not start a new pulse
// from a half-grown card. A wrong tap leaves canGoToNextRound as it is, and the child may try
// again as long as the cards are open.
void ButtonLevelLogic::AnswerClicked(Object& card) {
  Engine& engine = GetEngine();
  engine.Tweening().KillTarget(card);
  card.SetLocalScale(btnOriginScale);
  engine.Sound().Stop(voice_);
  if (card.Name() == "answerBtn" + std::to_string(current_answer)) {
    log::Trace("correct");
    scene_->Show_RabbtitHappy();
    // Three yoyo passes of 0.2 seconds go up, down and up, so the right card stays enlarged at
    // 1.35 times its scale until SetAnswerBtnsScale resets it.
    engine.Tweening().Scale(card, 1.35f * btnOriginScale.x, 0.2f).Loops(3, LoopType::Yoyo);
    canGoToNextRound = true;
    voice_ = core::PlayEffect(engine, "EffectSounds/SelectRight1");
  } else {
    scene_->Show_RabbtitSad();
    // Two passes go up and back down, so a wrong card ends at its normal size.
    engine.Tweening().Scale(card, 1.05f * btnOriginScale.x, 0.2f).Loops(2, LoopType::Yoyo);
    voice_ = core::PlayEffect(engine, "EffectSounds/SelectWrong1");
  }
}

// Switches both the collider and the touch item, on whichever of the two a card has.
void ButtonLevelLogic::AllAnswerBtnsCanOrNotClick(bool flag) {
  if (!answerBtnsRoot) return;
  for (const auto& btn : answerBtnsRoot->Children()) {
    if (auto* collider = btn->Get<Collider>()) collider->SetEnabled(flag);
    if (auto* item = btn->Get<TouchItem>()) item->SetEnabled(flag);
  }
}

void ButtonLevelLogic::SetAnswerBtnsScale() {
  if (!answerBtnsRoot) return;
  for (const auto& btn : answerBtnsRoot->Children()) {
    // The tween has to go first, or it would write its own scale over the restored one in the next
    // frame.
    GetEngine().Tweening().KillTarget(*btn);
    btn->SetLocalScale(btnOriginScale);
  }
}

void ButtonLevelLogic::CleanWheels() {
  if (!current_Wheels) return;
  for (const auto& child : current_Wheels->Children()) {
    GetEngine().Tweening().Fade(*child, 0, 0.3f).Ease(Ease::Linear);
    // Later than the 0.3 second fade, so the animal has vanished before it is removed. The next
    // round has to begin after that; Game_Process waits more than a second in between.
    child->Destroy(0.4f);
  }
}

// Sets up the round named by the controller's currentGameRound: picks the answer and a random
// animal, gathers the places and puts one copy on each of the first current_answer places.
// lastAppears tells the caller how long to wait until the last copy starts to show, and stays 0
// unless they come one by one.
bool ButtonLevelLogic::Create_GameRound(float& lastAppears) {
  const ButtonLevelSetting& setting = Setting();
  Engine& engine = GetEngine();
  lastAppears = 0;
  // The wave level does not use CleanWheels; its old animals go here, while the wave covers them.
  if (setting.show == Show::Wave)
    for (const auto& child : current_Wheels->Children()) child->Destroy();
  // Closes the gate that AnswerClicked opens. It must happen before the caller unlocks the cards,
  // otherwise the previous round's tap would end this one.
  canGoToNextRound = false;
  int round = scene_->currentGameRound;
  // Round 3 takes entry 2. Past the end the last entry is asked again, so a list shorter than ten
  // rounds is still valid.
  current_answer = answer_Array[size_t(std::clamp(round - 1, 0, int(answer_Array.size()) - 1))];
  const std::string& name = animalNames[size_t(engine.RandomInt(0, int(animalNames.size()) - 1))];
  roundAnimal_ = name;
  Object* animal = dataSceneRoot->Find(name);
  if (!animal) {
    log::Error("level " + std::to_string(level_) + " has no animal " + name);
    return false;
  }
  // Where the copies stand, in order.
  std::vector<Object*> slots;
  Object* group = nullptr;
  if (setting.show == Show::Truck) {
    for (const auto& child : truckRoot->Children())
      if (child.get() != current_Wheels.Get()) slots.push_back(child.get());
  } else if (setting.show == Show::Wave) {
    for (const std::string& g : setting.slotGroups) {
      Object* row = dataSceneRoot->Find(g);
      // At most five places from each group, filled group by group: seven animals take five in the
      // first row and two in the second.
      for (size_t k = 0; k < 5 && k < row->ChildCount(); ++k) slots.push_back(row->Child(k));
    }
  } else {
    // The modulo lets a short list start over: with two groups the list has four entries, and
    // round 5 uses the first again. With one group the list is empty and index 0 is taken.
    size_t g =
        animalPos_Array.empty() ? 0 : size_t(animalPos_Array[size_t(round - 1) % animalPos_Array.size()] - 1);
    group = dataSceneRoot->Find(setting.slotGroups[std::min(g, setting.slotGroups.size() - 1)]);
    for (const auto& child : group->Children()) slots.push_back(child.get());
  }
  // Tested before the first copy is made, so a round that does not fit leaves no half-filled
  // picture.
  if (int(slots.size()) < current_answer) {
    log::Error("level " + std::to_string(level_) + " has too few places for " +
               std::to_string(current_answer));
    return false;
  }
  for (int k = 1; k <= current_answer; ++k) {
    Object* copy = GetScene().Copy(*animal, current_Wheels.Get());
    if (!copy) continue;
    copy->SetName(name + "_" + std::to_string(k));
    copy->SetPosition(slots[size_t(k - 1)]->Position());
    copy->SetActive(true);
    if (setting.copyScale > 0) copy->SetLocalScale(setting.copyScale);
    // Comes after the general scale because it replaces it for this one group.
    if (level_ == 7 && group && group->Name() == "AnimalPos5") copy->SetLocalScale(0.8f);
    if (setting.show == Show::OneByOne) {
      // The first copy starts at 0.2 seconds, the third at 0.6, each with its own sound at the
      // same moment.
      float at = kAppearStep * float(k);
      if (group) copy->SetLocalScale(group->LocalScale());
      // Made transparent at once, since the fade to full begins after its delay and the copy would
      // otherwise be seen before its turn.
      if (auto* sprite = copy->Get<Sprite>()) sprite->SetColor({1, 1, 1, 0});
      engine.Tweening().Fade(*copy, 1, 0.2f).Delay(at);
      Ref<ButtonLevelLogic> self(this);
      engine.Time().Invoke(*this, "Down2", at, [self] {
        if (self) core::PlayEffect(self->GetEngine(), "EffectSounds/Down2", 0.4f);
      });
    }
  }
  if (level_ == 7) spawn_->PlayLevelEffect("L6_L7_L9_Show");
  // For five animals this is 1 second, when the last one begins its fade; the fade itself takes
  // 0.2 seconds more.
  if (setting.show == Show::OneByOne)
    lastAppears = current_answer > 0 ? kAppearStep * float(current_answer) : 0;
  return true;
}

// "WaveDown" uncovers the animals; other names, or a missing "WaveDown", lead back to the top. The
// sound goes into voice_, so the next tap on a card or the next move cuts it off.
void ButtonLevelLogic::Wave_Move(const std::string& to, float moveTime) {
  if (!waveObject) return;
  glm::vec2 target = waveTopPos;
  if (to == "WaveDown")
    if (Object* down = dataSceneRoot->Find("WaveDown")) target = down->Position();
  Engine& engine = GetEngine();
  engine.Sound().Stop(voice_);
  voice_ = spawn_->PlayLevelEffect("L4_Wave", 0.5f);
  engine.Tweening().Move(*waveObject, target, moveTime);
}

void ButtonLevelLogic::TruckWheels(bool turn) {
  Object* wheels = truckRoot ? truckRoot->Find("truckWheels") : nullptr;
  if (!wheels) return;
  for (const auto& wheel : wheels->Children())
    if (auto* control = wheel->Get<core::Wheel_Control>()) {
      if (turn) {
        // The speed limits are set before the wheels are started.
        control->maxSpeed = 11;
        control->minSpeed = 8;
        control->WheelRightRotate();
      } else {
        control->WheelStopRotate();
      }
    }
}

// Returns at once while the tween runs; Game_Process waits the same truckMoveTime before it asks.
// The callback goes through a Ref because the logic may be gone when the drive ends.
void ButtonLevelLogic::Truck_MoveToCenter() {
  if (!truckRoot) return;
  spawn_->PlayLevelEffect("L8_Truck_BaBa");
  TruckWheels(true);
  Ref<ButtonLevelLogic> self(this);
  GetEngine()
      .Tweening()
      .Move(*truckRoot, truckCenterPos, truckMoveTime)
      .Ease(Ease::Linear)
      .OnComplete([self] {
        if (self) self->TruckWheels(false);
      });
}

void ButtonLevelLogic::Truck_MoveOut() {
  if (!truckRoot) return;
  TruckWheels(true);
  Ref<ButtonLevelLogic> self(this);
  glm::vec2 out = truckRoot->Position() + glm::vec2{truckMoveDistance, 0};
  GetEngine().Tweening().Move(*truckRoot, out, truckMoveTime).Ease(Ease::Linear).OnComplete([self] {
    if (!self || !self->truckRoot) return;
    self->TruckWheels(false);
    // Jumps back to the left parking place once the truck has driven out, so that the next round
    // again enters from the left.
    self->truckRoot->SetPosition(self->truckCenterPos - glm::vec2{self->truckMoveDistance, 0});
  });
}

// One routine for every way of showing: the wave level keeps the controller's round count and shows the
// number above the centre without waiting; the truck drives in before the question and out after the star.
Routine ButtonLevelLogic::Game_Process() {
  const ButtonLevelSetting& setting = Setting();
  const bool wave = setting.show == Show::Wave;
  const bool truck = setting.show == Show::Truck;
  Object* anchor = wave ? nullptr : truck ? truckRoot->Find("PlaceNum") : dataSceneRoot->Find("PlaceNum");
  // Held as a Ref because the routine lives across many frames, in which the object could be
  // destroyed.
  Ref<Object> placeNum(anchor);
  AllAnswerBtnsCanOrNotClick(false);
  if (!wave) scene_->currentGameRound = 1;
  co_await Seconds(0);
  for (int i = 0; i < kRounds; ++i) {
    const bool last = i == kRounds - 1;
    const bool firstTwo = i <= 1;
    if (!wave) scene_->ShowNumActionForCenter("");
    scene_->Show_RabbtitNormal();
    co_await Seconds(kStepPause);

    // The animals appear and the question is asked.
    float appears = 0;
    float pause = setting.appearancePause;
    if (wave) {
      if (!Create_GameRound(appears)) co_return;
      // The animals already stand in place when the wave starts to sink, so they are uncovered bit
      // by bit.
      Wave_Move("WaveDown", 2);
      AllAnswerBtnsCanOrNotClick(true);  // a tap during the descent already counts
      co_await Seconds(pause);
      GetEngine().Sound().Stop(voice_);
      if (firstTwo) spawn_->PlayGameFirstSound("", false);
    } else if (truck) {
      if (!Create_GameRound(appears)) co_return;
      Truck_MoveToCenter();
      float drive = truckMoveTime;
      // The cards stay locked until the truck has arrived; unlike in the wave level, a tap on the
      // way does not count.
      co_await Seconds(drive);
      GetEngine().Sound().Stop(voice_);
      voice_ = spawn_->PlayLevelEffect("L6_L7_L9_Show");
      spawn_->PlayGameFirstSound(roundAnimal_, false);
      AllAnswerBtnsCanOrNotClick(true);
      co_await Seconds(pause);
    } else {
      if (setting.show == Show::OneByOne) {
        spawn_->PlayLevelEffect("L6_L7_L9_Show");
        if (firstTwo) spawn_->PlayGameFirstSound("", false);
        if (!Create_GameRound(appears)) co_return;
        // Waits until the last animal starts to appear before the cards open, so the child cannot
        // answer while some are still to come.
        co_await Seconds(appears);
      } else {
        if (!Create_GameRound(appears)) co_return;
        if (level_ != 7) spawn_->PlayLevelEffect("L6_L7_L9_Show");
        if (setting.voice == Voice::EveryRoundWithAnimal)
          spawn_->PlayGameFirstSound(roundAnimal_, false);
        else if (firstTwo)
          spawn_->PlayGameFirstSound(setting.voice == Voice::FirstTwoRoundsWithWord ? "OneKey" : "", false);
      }
      AllAnswerBtnsCanOrNotClick(true);
      co_await Seconds(pause);
    }
    // Passes at once when the right card was tapped during the pause above, since the flag stays
    // set until the next Create_GameRound.
    co_await Until([this] { return canGoToNextRound; });

    // The number is shown and spoken, and the star lights.
    if (wave) {
      scene_->ShowNumActionForCenter(std::to_string(current_answer));
    } else {
      spawn_->PlayLevelEffect("ef_LearnMath1_Place");
      glm::vec2 at = placeNum ? placeNum->Position() : glm::vec2{0, 0};
      at.y += setting.numberRise;
      // The time returned for the spoken number plus 0.3 seconds keeps the star from lighting
      // while it is still being said.
      float spoken = scene_->ShowNumActionForCenter(std::to_string(current_answer), at) + 0.3f;
      co_await Seconds(spoken);
    }
    scene_->ShowFinishStar(scene_->currentGameRound, true);
    AllAnswerBtnsCanOrNotClick(false);
    log::Trace("GameRound One End");
    // Raised after this round's star is lit and before InitNextFinishStar, which is given the new
    // number. Create_GameRound also picks the next answer by it.
    scene_->currentGameRound += 1;
    co_await Seconds(kStepPause);

    // The round is cleared away.
    if (wave) {
      scene_->InitNextFinishStar(scene_->currentGameRound);
      Wave_Move("WaveUp", 2);  // after the last round too
      co_await Seconds(2);
      scene_->ShowNumActionForCenter("");
      GetEngine().Sound().Stop(voice_);
      SetAnswerBtnsScale();
    } else if (truck) {
      // After the tenth round the truck and its animals stay in view until the map opens.
      if (!last) {
        Truck_MoveOut();
        float drive = truckMoveTime;
        co_await Seconds(drive);
      }
      scene_->InitNextFinishStar(scene_->currentGameRound);
      if (!last) {
        // Runs after the truck has left, so the fading of the old animals happens out of sight.
        CleanWheels();
        SetAnswerBtnsScale();
      }
      co_await Seconds(0.1f);
    } else {
      scene_->InitNextFinishStar(scene_->currentGameRound);
      if (!last) {
        CleanWheels();
        SetAnswerBtnsScale();
        if (level_ == 7) scene_->ShowNumActionForCenter("");
      }
      float after = level_ == 7 ? 1.1f : 1.0f;
      co_await Seconds(after);
    }
  }
  co_await Seconds(0);
  // Reached when the ten rounds are done; the early exits above leave the progress unsaved.
  scene_->SaveLevelProcess();
  if (IsLastLevel()) {
    if (trophy) {
      Engine& engine = GetEngine();
      Ref<Object> cup = trophy;
      // Grows from 0 to 2 in 0.5 seconds, waits 0.1 and settles at 1 in another 0.5. The routine
      // does not wait for this and goes on to the map meanwhile.
      engine.Tweening().Scale(*trophy, 2.0f, 0.5f).OnComplete([cup, &engine] {
        if (cup) engine.Tweening().Scale(*cup, 1.0f, 0.5f).Delay(0.1f);
      });
    }
    core::GameManager::Of(GetEngine()).SaveTrophyCount();
  }
  GetEngine().StartRoutine(*this, scene_->GoToMap());
}

}  // namespace wg::maths
