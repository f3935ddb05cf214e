/*
 * Shifts rows of letter buttons and word cards one place at a time when an arrow is tapped. Both
 * controllers build their row under one root object, hand that root to a CarouselRow, and keep
 * current_cardId, a 1-based number of the place in front. A tap plays the page sound, passes the
 * end and lock checks, and starts one step; the id and the arrows change only when that step has
 * ended. InitData has to run before the arrows work, since it finds them and fills row_. The map
 * also keeps its place in ZizizEZA_GlobalVariable, so a later visit can open there.
 */
#include "alphabet/carousel.h"

#include "content/net_asset.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"

namespace wg::alphabet {

using core::GlobalVariable;

namespace {

// Hooks a tap on an arrow's touch item.
void OnTap(Object* arrow, Component& owner, std::function<void()> tap) {
  // An arrow that is absent or has no TouchItem is skipped, so a scene without it still builds.
  auto* item = arrow ? arrow->Get<TouchItem>() : nullptr;
  if (!item) return;
  item->clicked.Add([tap = std::move(tap)](const Finger&) { tap(); }, &owner);
}

void Show(Object* o, bool shown) {
  if (o) o->SetActive(shown);
}

// The old sound is stopped before the clip is looked up, so a missing clip leaves silence and not
// the end of the previous one. The new voice is written back into `source`, which lets the next
// call stop it.
audio::Voice PlayOn(Engine& engine, audio::Voice& source, const std::string& path, float volume) {
  engine.Sound().Stop(source);
  if (!engine.Assets().Exists(path)) return source;
  audio::PlayOptions options;
  options.volume = volume;
  source = engine.Sound().Play(engine.Assets().LoadClip(path), options);
  return source;
}

}  // namespace

// ---- the row

bool CarouselRow::Step(Engine& engine, float dx, const std::function<void()>& done) {
  // Refuses before touching anything when the root is gone, a step is running or the row is empty.
  // The empty case must return before the lock is taken: with no child there is no tween to open
  // it again.
  Object* r = root.Get();
  if (!r || !btnCanClick) return false;
  size_t n = r->ChildCount();
  if (n == 0) return false;
  // Targets are worked out from where the children stand now. A second step begun halfway would
  // start from in-between places and leave the row off its grid, so the lock holds until the
  // tweens end.
  btnCanClick = false;
  for (size_t i = 0; i < n; ++i) {
    Object* child = r->Child(i);
    auto tween = engine.Tweening().Move(*child, child->Position() + glm::vec2{dx, 0}, moveTime);
    // All the tweens have the same length, so the last child's end stands for the whole row and
    // `done` runs once per step, not once per child.
    if (i + 1 == n)
      tween.OnComplete([this, done] {
        // Unlocked before `done`, so the callback already finds the row ready for another step.
        btnCanClick = true;
        if (done) done();
      });
  }
  return true;
}

// Takes no notice of btnCanClick and calls nothing back; the map uses it to put a freshly built
// row at a remembered place.
void CarouselRow::Jump(float dx) {
  Object* r = root.Get();
  if (!r) return;
  for (size_t i = 0; i < r->ChildCount(); ++i) {
    Object* child = r->Child(i);
    child->SetPosition(child->Position() + glm::vec2{dx, 0});
    log::Trace(child->Name() + " x " + std::to_string(child->Position().x));
  }
}

// ---- the carousel letter map

void ZizizEZA_MapControl::Describe(Schema<ZizizEZA_MapControl>& s) {
  s.Field("btnNames", &ZizizEZA_MapControl::btnNames);
  s.Field("cardBtnTemplate", &ZizizEZA_MapControl::cardBtnTemplate);
  s.Field("cardOffset", &ZizizEZA_MapControl::cardOffset);
  s.Field("cardMoveTime", &ZizizEZA_MapControl::cardMoveTime);
  s.Handler("InitData", &ZizizEZA_MapControl::InitData);
  s.Handler("LeftDirection_Click", &ZizizEZA_MapControl::LeftDirection_Click);
  s.Handler("RightDirection_Click", &ZizizEZA_MapControl::RightDirection_Click);
}

void ZizizEZA_MapControl::Awake() {
  NetSceneController::Awake();
  // OnClick on a map button writes groupId only for some destinations. Clearing it here means the
  // others leave 0 and not the group of an earlier visit.
  ZizizEZA_GlobalVariable::groupId = 0;
}

// Counts what hangs under Buttons, including the place marker that was there before the buttons
// were made. One marker and 10 buttons give 11.
int ZizizEZA_MapControl::Children() const {
  Object* root = buttonsRoot.Get();
  return root ? int(root->ChildCount()) : 0;
}

void ZizizEZA_MapControl::InitData() {
  if (built_) return;
  // Set before the checks below, so a build that fails on a missing object is not tried again.
  built_ = true;
  buttonsRoot = Named("Buttons");
  Object* root = buttonsRoot.Get();
  // The first child marks where the first button goes; it stays in the row and moves with it.
  if (root) cardBtnPos = root->Child(0);
  leftBtn = Named("LeftBtn");
  rightBtn = Named("RightBtn");
  // The handlers are named after the way the row moves, so the arrows are wired crosswise: the
  // left arrow goes back, which moves the row to the right.
  OnTap(leftBtn.Get(), *this, [this] { RightDirection_Click(); });
  OnTap(rightBtn.Get(), *this, [this] { LeftDirection_Click(); });
  row_.root = root;
  row_.offset = cardOffset;
  row_.moveTime = cardMoveTime;
  if (!root || !cardBtnPos) {
    log::Error("the carousel map has no Buttons with a first place");
    return;
  }
  glm::vec2 first = cardBtnPos->Position();
  for (size_t i = 0; i < btnNames.size(); ++i) {
    Object* btn = GetScene().Instantiate(cardBtnTemplate);
    if (!btn) {
      log::Error("the bundle has no template " + cardBtnTemplate);
      break;
    }
    btn->SetPosition(first + glm::vec2{float(i) * cardOffset, 0});
    btn->SetParent(root, true);
    btn->SetName(btnNames[i]);
    sprites.Put(*btn, btnNames[i]);
  }
  // A remembered place beyond the first is taken over as the id first, because the routine counts
  // its jumps from current_cardId.
  if (ZizizEZA_GlobalVariable::map_current_cardId > 1) {
    current_cardId = ZizizEZA_GlobalVariable::map_current_cardId;
    StartRoutineOn(*this, LeftDirection_Click1());
  }
  if (current_cardId == 1) Show(leftBtn.Get(), false);
  ZizizEZA_GlobalVariable::SetInitForMap();
}

void ZizizEZA_MapControl::PlayBtnSound() {
  PlayOn(GetEngine(), myAudioSource, kPageSound, 0.2f);
}

void ZizizEZA_MapControl::ForwardArrows() {
  // With 11 children, ids up to 8 show the right arrow and id 9 hides it. The marker is in that
  // count, so the arrow goes while the last two buttons are still ahead or in front.
  if (current_cardId < Children() - 2) {
    Show(leftBtn.Get(), current_cardId != 1);
    Show(rightBtn.Get(), true);
  } else {
    Show(leftBtn.Get(), true);
    Show(rightBtn.Get(), false);
  }
}

void ZizizEZA_MapControl::LeftDirection_Click() {
  PlayBtnSound();
  // The sound has already played here, so a refused tap is still heard.
  if (current_cardId == Children() || !row_.btnCanClick) return;
  row_.Step(GetEngine(), -cardOffset, [this] {
    // The id moves on only once the row has settled, so it never runs ahead of what is on screen.
    current_cardId += 1;
    ForwardArrows();
    ZizizEZA_GlobalVariable::map_current_cardId = current_cardId;
  });
}

void ZizizEZA_MapControl::RightDirection_Click() {
  PlayBtnSound();
  if (current_cardId == 1 || !row_.btnCanClick) return;
  row_.Step(GetEngine(), cardOffset, [this] {
    current_cardId -= 1;
    Show(leftBtn.Get(), current_cardId != 1);
    Show(rightBtn.Get(), true);
  });
}

// Replays the way to the remembered button without tweens. Id 4 needs three jumps, 12.3 units to
// the left at an offset of 4.1, and the arrows are set once the last is done.
Routine ZizizEZA_MapControl::LeftDirection_Click1() {
  for (int i = 0; i < current_cardId - 1; ++i) {
    row_.Jump(-cardOffset);
    co_await Steps(1);
  }
  ForwardArrows();
}

void ZizizEZA_MapBtn::Describe(Schema<ZizizEZA_MapBtn>& s) {
  s.Handler("OnClick", &ZizizEZA_MapBtn::OnClick);
}

void ZizizEZA_MapBtn::OnClick() {
  // The place is stored before leaving, since the map's InitData reads it to reopen at the same
  // button.
  if (auto* control = GetScene().FindComponent<ZizizEZA_MapControl>())
    ZizizEZA_GlobalVariable::map_current_cardId = control->current_cardId;
  PlayEffect(GetEngine(), kClickIconSound, 0.5f);
  MapDestination d = MapDestinationOf(GetObject().Name());
  // A negative group means the destination has none, and a hop leaves groupId as it is.
  if (!d.hop && d.group >= 0) ZizizEZA_GlobalVariable::groupId = d.group;
  GoToNextScene(d.scene, d.hop);
}

void ZizizEZA_MapBtn::GoToNextScene(const std::string& nextScene, bool isNet) {
  // Once a scene change has begun, further taps on this button do nothing. For a hop the latch
  // takes HopTo's result, so a hop that returns false can be tapped again.
  if (left_) return;
  if (isNet) {
    left_ = HopTo(GetEngine(), "ZizizEZA_Map", nextScene);
    return;
  }
  left_ = true;
  core::GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), nextScene, true);
}

// ---- the word-card carousel

void ZizizEZA_WordCard::Describe(Schema<ZizizEZA_WordCard>& s) {
  s.Field("letter", &ZizizEZA_WordCard::letter);
  s.Field("strWord", &ZizizEZA_WordCard::strWord);
  s.Handler("Click_Letter", &ZizizEZA_WordCard::Click_Letter);
  s.Handler("Click_Wold", &ZizizEZA_WordCard::Click_Wold);
}

// Picture names are built from the letter and the word: "b" with "ball" asks for "b1", "b",
// "ball_Icon" and "ball-en". A card without one of these children simply goes without that
// picture.
void ZizizEZA_WordCard::InitData(const SpriteSet& sprites, const std::string& l, const std::string& word) {
  letter = l;
  strWord = word;
  Object& card = GetObject();
  upperLetter = card.Find("UpperLetter");
  lowerLetter = card.Find("LowerLetter");
  icon = card.Find("Icon");
  lowerWord = card.Find("LowerWord");
  chineseWord = card.Find("ChineseWord");
  if (Object* o = upperLetter.Get()) sprites.Put(*o, l + "1");
  if (Object* o = lowerLetter.Get()) sprites.Put(*o, l);
  if (Object* o = icon.Get()) sprites.Put(*o, word + "_Icon");
  if (Object* o = lowerWord.Get()) sprites.Put(*o, word + "-en");
  if (Object* o = chineseWord.Get()) {
    // This card prefers a picture of the word in either script; the list prefers the reader's script.
    if (sprites.Has(word + "-cn"))
      sprites.Put(*o, word + "-cn");
    else
      sprites.Put(*o, word + GlobalVariable::GetOSLanguageSuffix());
  }
}

// The letter's clip is looked up in upper case and the word's in lower case, "B" against "ball".
// Both use the voice acSpeak.
void ZizizEZA_WordCard::Click_Letter() {
  SpeakByRule(GetEngine(), soundPathFolder + Upper(letter), acSpeak);
}

void ZizizEZA_WordCard::Click_Wold() {
  SpeakByRule(GetEngine(), soundPathFolder + Lower(strWord), acSpeak);
}

void ZizizEZA_WordCardControl::Describe(Schema<ZizizEZA_WordCardControl>& s) {
  s.Field("wordCardTemplate", &ZizizEZA_WordCardControl::wordCardTemplate);
  s.Field("spriteFolder", &ZizizEZA_WordCardControl::spriteFolder);
  s.Field("cardOffset", &ZizizEZA_WordCardControl::cardOffset);
  s.Field("cardMoveTime", &ZizizEZA_WordCardControl::cardMoveTime);
  s.Handler("InitData", &ZizizEZA_WordCardControl::InitData);
  s.Handler("LeftDirection_Click", &ZizizEZA_WordCardControl::LeftDirection_Click);
  s.Handler("RightDirection_Click", &ZizizEZA_WordCardControl::RightDirection_Click);
}

void ZizizEZA_WordCardControl::Awake() {
  spriteGroup1 = SpriteSet(GetEngine(), spriteFolder);
  Ref<ZizizEZA_WordCardControl> self(this);
  auto schedule = [self] {
    if (!self) return;
    // Cancelling first means a repeated load report restarts the 1.2 second wait and does not
    // queue a second build.
    self->GetEngine().Time().Cancel(*self, "InitData");
    self->GetEngine().Time().Invoke(*self, "InitData", 1.2, [self] {
      if (self) self->InitData();
    });
  };
  // With a bundle the row waits for its pictures; it is built once either way.
  if (auto* loader = GetScene().FindComponent<content::LoadNetAsset>()) {
    loader->OnNetLoadComplete.event.Add(
        [self, loader, schedule] {
          if (!self) return;
          self->spriteGroup1.UseLoader(loader);
          schedule();
        },
        this);
    // With a loader present nothing is scheduled here; the build waits for its report.
    return;
  }
  schedule();
}

void ZizizEZA_WordCardControl::InitData() {
  if (builds_ > 0) return;
  // Counted before the checks, so a failed build also uses up the single attempt.
  builds_ += 1;
  wordCardPos = GetScene().Find("WordCardPos");
  Object* pos = wordCardPos.Get();
  Object* parent = pos ? pos->Parent() : nullptr;
  // The arrows are taken by position, as children 1 and 2 of the marker's parent, so the order of
  // those siblings matters.
  if (!pos || !parent || parent->ChildCount() < 3) {
    log::Error("the word-card carousel has no WordCardPos with its two arrows beside it");
    return;
  }
  leftBtn = parent->Child(1);
  rightBtn = parent->Child(2);
  OnTap(leftBtn.Get(), *this, [this] { RightDirection_Click(); });
  OnTap(rightBtn.Get(), *this, [this] { LeftDirection_Click(); });
  row_.root = pos;
  row_.offset = cardOffset;
  row_.moveTime = cardMoveTime;
  for (size_t i = 0; i < 26; ++i) {
    Object* card = GetScene().Instantiate(wordCardTemplate);
    if (!card) {
      log::Error("no word-card template " + wordCardTemplate);
      return;
    }
    // The marker itself stays put and only its children are shifted; card "C", at index 2, starts
    // 17.5 units to its right.
    card->SetPosition(pos->Position() + glm::vec2{float(i) * cardOffset, 0});
    card->SetParent(pos, true);
    card->SetName("Card_" + Upper(Letters()[i]));
    if (auto* face = card->Get<ZizizEZA_WordCard>()) face->InitData(spriteGroup1, Letters()[i], Words()[i]);
  }
  if (current_cardId == 1) {
    Show(leftBtn.Get(), false);
    Show(rightBtn.Get(), true);
  }
}

void ZizizEZA_WordCardControl::PlayBtnSound() {
  PlayOn(GetEngine(), myAudioSource, kPageSound, 0.2f);
}

void ZizizEZA_WordCardControl::Arrows() {
  Show(leftBtn.Get(), current_cardId != 1);
  Show(rightBtn.Get(), current_cardId < 26);
}

void ZizizEZA_WordCardControl::LeftDirection_Click() {
  PlayBtnSound();
  if (current_cardId == 26 || !row_.btnCanClick) return;
  row_.Step(GetEngine(), -cardOffset, [this] {
    current_cardId += 1;
    Arrows();
  });
}

void ZizizEZA_WordCardControl::RightDirection_Click() {
  PlayBtnSound();
  if (current_cardId == 1 || !row_.btnCanClick) return;
  row_.Step(GetEngine(), cardOffset, [this] {
    current_cardId -= 1;
    Arrows();
  });
}

}  // namespace wg::alphabet
