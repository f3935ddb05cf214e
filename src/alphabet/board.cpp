/*
 * Builds the letter and word-card screens and answers their taps. The two letter boards place a
 * button from a template at named markers in the scene, hand it its letter and sprites, and leave
 * the button to speak and change its picture. The word-card list fills its cards through a
 * renderer callback and scrolls them by arrows. InitData builds a board once, guarded by built_,
 * and the picked spelling letter travels in ZizizEZA_GlobalVariable::currentLearnLetterId.
 * Callbacks that run after a delay or a tween mostly hold a Ref and test it, as their object may
 * be gone by then.
 */
#include "alphabet/board.h"

#include "core/game_manager.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/routes.h"
#include "core/sprite_tools.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/scroll_pane.h"
#include "engine/ui/ui_package.h"

namespace wg::alphabet {

using core::GlobalVariable;

// ---- the board

void ZizizEZA_AlphabetBtn::Describe(Schema<ZizizEZA_AlphabetBtn>& s) {
  s.Field("strLetter", &ZizizEZA_AlphabetBtn::strLetter);
  s.Handler("OnClickDown", &ZizizEZA_AlphabetBtn::OnClickDown);
  s.Handler("OnUp", &ZizizEZA_AlphabetBtn::OnUp);
}

// Has to run before the button is pressed, because the press and release handlers take both the
// letter and the sprite set from here.
void ZizizEZA_AlphabetBtn::InitData(const std::string& letter, const SpriteSet& sprites) {
  strLetter = letter;
  sprites_ = sprites;
  letterObject = GetObject().Child(0);
  if (letterObject) sprites.Put(*letterObject, letter);
  sprites.Put(GetObject(), "letter_shadow");
}

void ZizizEZA_AlphabetBtn::OnClickDown() {
  SpeakByRule(GetEngine(), LetterVoice(strLetter), acSpeak);
  sprites_.Put(GetObject(), "letter_select");
  // Raised last, so listeners find the button already lit.
  OnClickDownEvent.Raise(GetObject());
}

void ZizizEZA_AlphabetBtn::OnUp() {
  sprites_.Put(GetObject(), "letter_shadow");
  OnUpEvent.Raise(GetObject());
}

void ZizizEZA_Alphabet::Describe(Schema<ZizizEZA_Alphabet>& s) {
  s.Field("btnTemplate", &ZizizEZA_Alphabet::btnTemplate);
  s.Handler("InitData", &ZizizEZA_Alphabet::InitData);
  s.Handler("SetRaccoonNormal", &ZizizEZA_Alphabet::SetRaccoonNormal);
}

void ZizizEZA_Alphabet::InitData() {
  // The latch is set only once sceneObjects is there, so a call that comes too early leaves a
  // later one free to build the board.
  if (built_ || !sceneObjects) return;
  built_ = true;
  for (const std::string& l : Letters()) Letter_Init(l);
  raccoon1 = Named("Raccoon1");
  raccoon2 = Named("Raccoon2");
  if (raccoon2) raccoon2->SetActive(false);
}

void ZizizEZA_Alphabet::Letter_Init(const std::string& letter) {
  Object* marker = Named(letter);
  // A letter without a marker in the scene is left out, and the rest of the board is still built.
  if (!marker) return;
  core::AddSpriteSortingOrder(*marker, -100);
  Object* btn = GetScene().Instantiate(btnTemplate);
  if (!btn) return;
  btn->SetPosition(marker->Position());
  btn->SetName("Letter_" + letter);
  auto* b = btn->Get<ZizizEZA_AlphabetBtn>();
  if (!b) return;
  b->InitData(letter, sprites);
  b->OnClickDownEvent.Add([this](Object& o) { BtnClick(o); }, this);
  b->OnUpEvent.Add([this](Object& o) { BtnOnUp(o); }, this);
}

void ZizizEZA_Alphabet::BtnClick(Object&) {
  // Drops the return still pending from an earlier release. Without this, a letter released at 0 s
  // and another pressed at 1 s would see the listening raccoon vanish at 1.5 s, with the second
  // letter still held.
  GetEngine().Time().Cancel(*this, "SetRaccoonNormal");
  if (raccoon1) raccoon1->SetActive(false);
  if (raccoon2) raccoon2->SetActive(true);
}

// The listening raccoon stays for 1.5 seconds after the release. The timer carries the same name
// that BtnClick cancels, so the two strings must stay equal.
void ZizizEZA_Alphabet::BtnOnUp(Object&) {
  Ref<ZizizEZA_Alphabet> self(this);
  GetEngine().Time().Invoke(*this, "SetRaccoonNormal", 1.5, [self] {
    if (self) self->SetRaccoonNormal();
  });
}

void ZizizEZA_Alphabet::SetRaccoonNormal() {
  if (raccoon2) raccoon2->SetActive(false);
  if (raccoon1) raccoon1->SetActive(true);
}

// ---- the spelling letter picker

void ZizizEZA_AlphabetForSpellBtn::Describe(Schema<ZizizEZA_AlphabetForSpellBtn>& s) {
  s.Field("letterId", &ZizizEZA_AlphabetForSpellBtn::letterId);
  s.Handler("OnDown", &ZizizEZA_AlphabetForSpellBtn::OnDown);
  s.Handler("OnUp", &ZizizEZA_AlphabetForSpellBtn::OnUp);
  s.Handler("OnClick", &ZizizEZA_AlphabetForSpellBtn::OnClick);
}

// Asks the game manager afresh on every call, with the zero-based letter id as a text key, so the
// button follows progress made since it was built.
bool ZizizEZA_AlphabetForSpellBtn::Spelled() const {
  return core::GameManager::Of(GetEngine()).GetAlphabetForSpell(std::to_string(letterId)) == "1";
}

void ZizizEZA_AlphabetForSpellBtn::InitData(const SpriteSet& sprites, int id, const std::string& strLetter) {
  sprites_ = sprites;
  letterId = id;
  _strLetter = strLetter;
  // A letter not yet spelled keeps the picture its template came with.
  if (Spelled()) sprites_.Put(GetObject(), "btnBg2");
}

void ZizizEZA_AlphabetForSpellBtn::OnDown() {
  sprites_.Put(GetObject(), "btnBg2");
}

void ZizizEZA_AlphabetForSpellBtn::OnUp() {
  // btnBg2 serves both as the pressed look and as the mark of a spelled letter, so a spelled
  // letter looks the same after release.
  sprites_.Put(GetObject(), Spelled() ? "btnBg2" : "btnBg1");
}

void ZizizEZA_AlphabetForSpellBtn::OnClick() {
  SpeakByRule(GetEngine(), LetterVoice(_strLetter), acSpeak);
  // Stored before the scene change is tried, so the choice is set even when GoToNextScene turns
  // back at the time check.
  ZizizEZA_GlobalVariable::currentLearnLetterId = letterId;
  GoToNextScene("ZizizEZA_Gem", true);
}

// isNet picks the route: HopTo starts from the current scene's name, while the other branch goes
// straight to the named scene. A true result from the time check ends the call with neither.
void ZizizEZA_AlphabetForSpellBtn::GoToNextScene(const std::string& nextScene, bool isNet) {
  Engine& engine = GetEngine();
  if (GlobalVariable::CheckTimeUpForEyeMode(engine, GetScene().Name(), true)) return;
  if (isNet)
    HopTo(engine, GetScene().Name(), nextScene);
  else
    core::GameUtility::GoToSceneName_NotAddSuffix(engine, nextScene, true);
}

void ZizizEZA_AlphabetForSpell::Describe(Schema<ZizizEZA_AlphabetForSpell>& s) {
  s.Field("btnTemplate", &ZizizEZA_AlphabetForSpell::btnTemplate);
  s.Handler("InitData", &ZizizEZA_AlphabetForSpell::InitData);
}

void ZizizEZA_AlphabetForSpell::Start() {
  // Clears the choice left by an earlier visit. Zero is also the id of the first letter, so it
  // can't be read as "nothing chosen".
  ZizizEZA_GlobalVariable::currentLearnLetterId = 0;
}

void ZizizEZA_AlphabetForSpell::InitData() {
  if (built_ || !sceneObjects) return;
  built_ = true;
  pos_array1.clear();
  for (const std::string& l : Letters()) {
    Object* marker = Named(l + "2");
    // A missing marker is stored as well, because CreatePageLetters uses one index for both the
    // marker and the letter. Skipping it would shift the later letters onto the wrong places.
    pos_array1.push_back(marker);
    if (marker) marker->SetActive(false);
  }
  CreatePageLetters(1);
}

void ZizizEZA_AlphabetForSpell::CreatePageLetters(int page) {
  // The 26 letters fit on one page, so other page numbers do nothing.
  if (page != 1) return;
  for (size_t i = 0; i < 26 && i < pos_array1.size(); ++i) {
    Object* marker = pos_array1[i].Get();
    if (!marker) continue;
    Object* btn = GetScene().Instantiate(btnTemplate);
    // A missing marker costs one letter, but a failed template ends the loop, since the remaining
    // letters use the same one.
    if (!btn) return;
    btn->SetPosition(marker->Position());
    btn->SetName("LetterBtn_" + Upper(Letters()[i]));
    if (Object* picture = btn->Child(0)) sprites.Put(*picture, Letters()[i] + "2");
    if (auto* b = btn->Get<ZizizEZA_AlphabetForSpellBtn>()) b->InitData(sprites, int(i), Letters()[i]);
  }
}

// ---- the word-card branch's home

void ZizizEZA_WordCardMap::Describe(Schema<ZizizEZA_WordCardMap>&) {}

void ZizizEZA_WordCardMapBtn::Describe(Schema<ZizizEZA_WordCardMapBtn>& s) {
  s.Handler("OnClick", &ZizizEZA_WordCardMapBtn::OnClick);
}

// One handler serves both doors and tells them apart by object name, so renaming Btn1 or Btn2 in
// the scene cuts the link. Other names return before the time check is made.
void ZizizEZA_WordCardMapBtn::OnClick() {
  Engine& engine = GetEngine();
  const std::string& name = GetObject().Name();
  if (name != "Btn1" && name != "Btn2") return;
  if (GlobalVariable::CheckTimeUpForEyeMode(engine, GetScene().Name(), true)) return;
  if (name == "Btn1")
    core::GameUtility::GoToSceneName_NotAddSuffix(engine, "ZizizEZA_WordCardList", true);
  else if (ZizizEZA_GlobalVariable::isNet)
    HopTo(engine, GetScene().Name(), "ZizizEZA_AlphabetForSpell");
  else
    core::GameUtility::GoToSceneName_NotAddSuffix(engine, "ZizizEZA_AlphabetForSpell", true);
}

// ---- the word-card list

void ZizizEZA_WordCardItem::Describe(Schema<ZizizEZA_WordCardItem>& s) {
  s.Field("_letter", &ZizizEZA_WordCardItem::_letter);
  s.Field("_word", &ZizizEZA_WordCardItem::_word);
}

// Can run again on the same card when the list renders it for another index. Texts and pictures
// are then replaced, while the tap listeners are added only the first time.
void ZizizEZA_WordCardItem::InitData(const std::string& letter, const std::string& word,
                                     const std::string& package) {
  _letter = letter;
  _word = word;
  std::string script = GlobalVariable::GetOSLanguageSuffix();
  std::string chinese = package + "/" + word + script;
  // Falls back to the "-cn" picture when neither the scene's templates nor the assets have one for
  // the current language suffix.
  if (!GetScene().HasTemplate(chinese) && !GetEngine().Assets().Exists(chinese))
    chinese = package + "/" + word + "-cn";
  struct Slot {
    const char* child;
    std::string item;
  };
  const Slot parts[] = {{"UpperLetter", package + "/" + letter + "1"},
                        {"LowerLetter", package + "/" + letter},
                        {"Icon", package + "/" + word + "_Icon"},
                        {"LowerWord", package + "/" + word + "-en"},
                        {"ChineseWord", chinese}};
  for (const Slot& p : parts)
    if (Object* o = GetObject().Find(p.child))
      if (auto* loader = o->Get<Loader>()) loader->Load("ui://" + p.item);
  // A second round of listeners would make one tap speak twice. The existing ones read _letter and
  // _word at the moment of the tap, so a card that was filled anew says its current word.
  if (hooked_) return;
  hooked_ = true;
  for (const char* child : {"UpperLetter", "LowerLetter", "Icon", "LowerWord"}) {
    Object* o = GetObject().Find(child);
    auto* item = o ? o->Get<TouchItem>() : nullptr;
    if (!item) continue;
    // UpperLetter and LowerLetter say the letter; Icon and LowerWord say the word. ChineseWord is
    // not in the list and gets no listener.
    bool letterTap = std::string(child).ends_with("Letter");
    Ref<Object> tapped = o;
    item->clicked.Add(
        [this, tapped, letterTap](const Finger&) {
          if (!tapped) return;
          if (letterTap)
            Click_Letter(*tapped);
          else
            Click_Wold(*tapped);
        },
        this);
  }
}

void ZizizEZA_WordCardItem::Speak(const std::string& path) {
  // Stops this card's previous sound first, so quick taps do not talk over each other.
  GetEngine().Sound().Stop(acSpeak);
  SpeakByRule(GetEngine(), path, acSpeak);
}

void ZizizEZA_WordCardItem::Click_Letter(Object& loader) {
  Speak(soundPathFolder + Upper(_letter));
  Ref<Object> target = &loader;
  GetEngine().Tweening().Scale(loader, 1.1f, 0.1f).OnComplete([target] {
    if (target) target->GetScene()->GetEngine().Tweening().Scale(*target, 1.0f, 0.1f);
  });
}

void ZizizEZA_WordCardItem::Click_Wold(Object& loader) {
  Speak(soundPathFolder + Lower(_word));
  // The scale at the moment of the tap is the one to go back to: a picture laid out at 0.8 grows
  // to 0.9 and returns to 0.8. Click_Letter instead returns to a fixed 1.
  glm::vec2 scale = loader.LocalScale();
  Ref<Object> target = &loader;
  GetEngine().Tweening().Scale(loader, scale + glm::vec2(0.1f), 0.1f).OnComplete([target, scale] {
    if (target) target->GetScene()->GetEngine().Tweening().Scale(*target, scale, 0.1f);
  });
}

void ZizizEZA_WordCardList::Describe(Schema<ZizizEZA_WordCardList>& s) {
  s.Field("packageName", &ZizizEZA_WordCardList::packageName);
  s.Field("moveCardOffset", &ZizizEZA_WordCardList::moveCardOffset);
}

void ZizizEZA_WordCardList::Start() {
  FGUI_DataInit();
}

// Hooks the back button before looking for the list, so the way home works even when the list is
// missing.
void ZizizEZA_WordCardList::FGUI_DataInit() {
  _mainView = GetScene().Find("MainView");
  Object* view = _mainView.Get();
  if (!view) return;
  if (Object* back = view->Find("BtnBack"))
    if (auto* item = back->Get<TouchItem>()) item->clicked.Add([this](const Finger&) { GoToHome(); }, this);
  _list = view->Find("list");
  auto* list = _list ? _list->Get<List>() : nullptr;
  if (!list) return;
  // Set before the count, so the renderer is in place when the list needs its items.
  list->itemRenderer = [this](int index, Object& item) { RenderListItem(index, item); };
  list->SetCount(26);
  // The arrows step from where the last scroll came to rest, so that quick taps add up whole steps.
  list->scrollEnded.Add([this](float at) { current_scrollPane_posX = at; }, this);
  current_scrollPane_posX = list->Scroll();
  for (bool left : {true, false}) {
    Object* arrow = view->Find(left ? "LeftBtn" : "RightBtn");
    auto* item = arrow ? arrow->Get<TouchItem>() : nullptr;
    if (!item) continue;
    Ref<Object> a = arrow;
    item->clicked.Add(
        [this, a, left](const Finger&) {
          if (!a) return;
          PlayEffect(GetEngine(), kPageSound, 0.2f);
          // The scroll starts only after the arrow has shrunk; Step then looks the arrow up again
          // by name.
          GetEngine().Tweening().Scale(*a, 0.9f, 0.1f).OnComplete([this, left] { Step(left); });
        },
        this);
  }
}

void ZizizEZA_WordCardList::Step(bool left) {
  auto* list = _list ? _list->Get<List>() : nullptr;
  Object* arrow = _mainView ? _mainView->Find(left ? "LeftBtn" : "RightBtn") : nullptr;
  if (!list || !arrow) return;
  // The end test uses the list's real position, not the summed target. Half a unit of slack on the
  // right absorbs rounding: with a maximum of 1000, 999.6 counts as the end.
  if (left ? list->Scroll() <= 0 : list->Scroll() >= list->MaxScroll() - 0.5f) {
    log::Trace(left ? "is left end" : "is right end1");
    return;
  }
  GetEngine().Tweening().Scale(*arrow, 1.0f, 0.1f);
  // Two quick taps to the right from 0 aim at 885 and then 1770, even if the list has not yet
  // reached the first. When scrolling ends, the listener replaces the sum with the place actually
  // reached.
  current_scrollPane_posX += left ? -moveCardOffset : moveCardOffset;
  list->ScrollTo(current_scrollPane_posX, 0.3f);
}

void ZizizEZA_WordCardList::RenderListItem(int index, Object& item) {
  if (index < 0 || index >= 26) return;
  auto* card = item.Get<ZizizEZA_WordCardItem>();
  // An item that comes without the card component gets it here and keeps it for later renders.
  if (!card) card = &item.Add<ZizizEZA_WordCardItem>();
  card->InitData(Letters()[size_t(index)], Words()[size_t(index)], packageName);
}

void ZizizEZA_WordCardList::GoToHome() {
  // The back button stays tappable during its animation, so this keeps a second tap from leaving
  // twice.
  if (leaving_) return;
  leaving_ = true;
  PlayEffect(GetEngine(), kBackSound);
  Ref<ZizizEZA_WordCardList> self(this);
  auto leave = [self] {
    if (!self) return;
    if (ZizizEZA_GlobalVariable::isNet) {
      // A map the index does not name keeps the list, and its back button, in place.
      self->leaving_ = HopTo(self->GetEngine(), self->GetScene().Name(), "ZizizEZA_WordCardMap");
      return;
    }
    core::GameUtility::GoToSceneName_NotAddSuffix(self->GetEngine(), "ZizizEZA_WordCardMap", true);
  };
  Object* back = _mainView ? _mainView->Find("BtnBack") : nullptr;
  if (!back) {
    leave();
    return;
  }
  // Two yoyo loops are one shrink and one return, and the scene changes after both. Without a back
  // button to animate, leave runs at once.
  GetEngine().Tweening().Scale(*back, 0.9f, 0.1f).Loops(2, LoopType::Yoyo).OnComplete(leave);
}

}  // namespace wg::alphabet
