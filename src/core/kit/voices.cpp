/*
 * Keeps one chosen voice per game family and offers the controls that change it, along with a
 * pager for rows of items. The choice lives in GlobalVariable statics, which FamilyVoice reads;
 * SetFamilyVoice also saves it through GameManager, and LoadFamilyVoice brings it back. VoiceBar
 * loads the stored voice on start, builds its missing buttons and sends a choice through
 * SetFamilyVoice before telling listeners. ArrowStepper is independent of the voices: it shows a
 * window of its object's children and moves it by steps.
 */
#include "core/kit/voices.h"

#include "core/game_manager.h"
#include "core/global_variable.h"
#include "core/sprite_tools.h"
#include "engine/engine.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"

namespace wg::core {

// The names must stay plain capitals A to Z, since VoiceClipPath lowers them by letter arithmetic.
std::string VoiceFolder(VoiceLang voice) {
  switch (voice) {
    case VoiceLang::Ma:
      return "MA";
    case VoiceLang::Ca:
      return "CA";
    default:
      return "EN";
  }
}

std::string VoiceBubble(VoiceLang voice) {
  switch (voice) {
    case VoiceLang::Ma:
      return "普";
    case VoiceLang::Ca:
      return "粵";
    default:
      return "EN";
  }
}

// Case matters: "Ma" is recognised but "MA", the folder name, is not and gives English, as does
// empty or unknown text.
VoiceLang VoiceFromName(const std::string& name) {
  if (name == "Ma") return VoiceLang::Ma;
  if (name == "Ca") return VoiceLang::Ca;
  return VoiceLang::En;
}

namespace {
// Converts by number, as FromVoice does in reverse, so VoiceLang and each family's FirstSound enum
// must number their voices alike. Reordering one of them would pick the wrong voice without a
// compile error.
template <class E>
VoiceLang ToVoice(E e) {
  return static_cast<VoiceLang>(static_cast<int>(e));
}
template <class E>
E FromVoice(VoiceLang v) {
  return static_cast<E>(static_cast<int>(v));
}
}  // namespace

// Root "Zoo/Sounds", key "cat" and Cantonese with folder and suffix on give
// "Zoo/Sounds/CA/cat-ca". An empty root adds no leading slash.
std::string VoiceClipPath(const std::string& root, const std::string& key, VoiceLang voice,
                          VoicePathRule rule) {
  std::string folder = VoiceFolder(voice);
  std::string path = root;
  if (rule.folder) path += (path.empty() ? "" : "/") + folder;
  path += (path.empty() ? "" : "/") + key;
  if (rule.suffix) {
    std::string lower = folder;
    for (char& c : lower) c = char(c - 'A' + 'a');
    path += "-" + lower;
  }
  // Works on the whole path, not just its end, and repeats until no "-en" is left: "EN/cat-en"
  // becomes "EN/cat". The folder stays because the search is case-sensitive.
  if (rule.dropEnglishSuffix)
    for (size_t at = path.find("-en"); at != std::string::npos; at = path.find("-en")) path.erase(at, 3);
  return path;
}

// A family name not listed here means the zoo. The chains in MakeChosen, SetFamilyVoice and
// LoadFamilyVoice end the same way, so a new family must be added to all four or it will share the
// zoo's setting.
VoiceLang FamilyVoice(const std::string& family) {
  using G = GlobalVariable;
  if (family == "Flashcard") return ToVoice(G::firstSound);
  if (family == "LearnEnglish") return ToVoice(G::firstSound_learnEnglish);
  if (family == "Habits") return ToVoice(G::firstSound_Habits);
  if (family == "LearnMath") return ToVoice(G::firstSound_LearnMath);
  return ToVoice(G::firstSound_Zoo);
}

namespace {
// Changes the running value only; saving is left to SetFamilyVoice, so loading does not write the
// setting back.
void MakeChosen(const std::string& family, VoiceLang voice) {
  using G = GlobalVariable;
  if (family == "Flashcard")
    G::firstSound = FromVoice<G::FirstSound>(voice);
  else if (family == "LearnEnglish")
    G::firstSound_learnEnglish = FromVoice<G::FirstSound_LearnEnglish>(voice);
  else if (family == "Habits")
    G::firstSound_Habits = FromVoice<G::FirstSound_Habits>(voice);
  else if (family == "LearnMath")
    G::firstSound_LearnMath = FromVoice<G::FirstSound_LearnMath>(voice);
  else
    G::firstSound_Zoo = FromVoice<G::FirstSound_Zoo>(voice);
}
}  // namespace

void SetFamilyVoice(Engine& engine, const std::string& family, VoiceLang voice) {
  // Comes before the save because the Save calls are given no voice.
  MakeChosen(family, voice);
  GameManager settings = GameManager::Of(engine);
  if (family == "Flashcard")
    settings.SaveFirstSound();
  else if (family == "LearnEnglish")
    settings.SaveFirstSound_LearnEnglish();
  else if (family == "Habits")
    settings.SaveFirstSound_Habits();
  else if (family == "LearnMath")
    settings.SaveFirstSound_LearnMath();
  else
    settings.SaveFirstSound_Zoo();
}

VoiceLang LoadFamilyVoice(Engine& engine, const std::string& family) {
  GameManager settings = GameManager::Of(engine);
  std::string stored = family == "Flashcard"      ? settings.GetFirstSound()
                       : family == "LearnEnglish" ? settings.GetFirstSound_LearnEnglish()
                       : family == "Habits"       ? settings.GetFirstSound_Habits()
                       : family == "LearnMath"    ? settings.GetFirstSound_LearnMath()
                                                  : settings.GetFirstSound_Zoo();
  MakeChosen(family, VoiceFromName(stored));
  return FamilyVoice(family);
}

// ---- VoiceBar

void VoiceBar::Describe(Schema<VoiceBar>& s) {
  s.Field("family", &VoiceBar::family);
  s.Field("voices", &VoiceBar::voices);
  s.Field("spacing", &VoiceBar::spacing);
  s.Field("order", &VoiceBar::order);
  s.Field("picture", &VoiceBar::picture);
  s.Field("pictureOn", &VoiceBar::pictureOn);
  s.Field("onChanged", &VoiceBar::onChanged);
  s.Handler("Choose", &VoiceBar::Choose);
}

void VoiceBar::Start() {
  // Must precede Light at the end, which marks the button of the voice now in force.
  LoadFamilyVoice(GetEngine(), family);
  Object& bar = GetObject();
  // Centres the row on the bar: three voices at spacing 2 give width 4 and places -2, 0 and 2.
  float width = spacing * float(voices.size() - 1);
  for (size_t i = 0; i < voices.size(); ++i) {
    // An authored button is left as it is and gets no click handler here, so the scene has to wire
    // it, for instance to the "Choose" handler. Light still sets its picture.
    if (bar.Find(voices[i])) continue;  // authored by the scene
    Object& button = bar.CreateChild(voices[i]);
    button.SetLayer(bar.Layer());
    button.SetLocalPosition({spacing * float(i) - width / 2, 0});
    auto& sprite = button.Add<Sprite>();
    sprite.picture = picture;
    sprite.order = order;
    button.Add<Collider>();
    auto& press = button.Add<Button>();
    std::string name = voices[i];
    Ref<Object> bubble = &button;
    press.clicked.Add(
        [this, name, bubble](const Finger&) {
          // With onTap set, a tap does not change the voice by itself; the onTap code has to call
          // Choose. If the button object is gone, the tap falls back to Choose.
          if (onTap && bubble)
            onTap(*bubble);
          else
            Choose(name);
        },
        this);
    Object& text = button.CreateChild("Text");
    text.SetLayer(bar.Layer());
    auto& label = text.Add<Label>();
    label.text = VoiceBubble(VoiceFromName(name));
    label.script = name == "Ca" ? "tc" : name == "Ma" ? "sc" : "latin";
    label.fontSize = 30;
    label.bold = true;
    // One above the button's picture, so the text is drawn over it.
    label.order = order + 1;
    label.color = {0.2f, 0.17f, 0.14f, 1};
  }
  Light();
}

// The voice is stored and the buttons updated before either event is raised, so listeners already
// read the new value. Choosing the current voice again saves and raises once more.
void VoiceBar::Choose(const std::string& voiceName) {
  VoiceLang voice = VoiceFromName(voiceName);
  SetFamilyVoice(GetEngine(), family, voice);
  Light();
  onChanged.Raise();
  changed.Raise(voice);
}

void VoiceBar::Light() {
  VoiceLang chosen = Chosen();
  for (const std::string& name : voices)
    if (Object* button = GetObject().Find(name))
      ChangeSpriteImage(*button, VoiceFromName(name) == chosen ? pictureOn : picture);
}

// ---- ArrowStepper

void ArrowStepper::Describe(Schema<ArrowStepper>& s) {
  s.Field("pageSize", &ArrowStepper::pageSize);
  s.Field("step", &ArrowStepper::step);
  s.Field("itemGap", &ArrowStepper::itemGap);
  s.Field("slideTime", &ArrowStepper::slideTime);
  s.Field("leftArrow", &ArrowStepper::leftArrow);
  s.Field("rightArrow", &ArrowStepper::rightArrow);
  s.Field("first", &ArrowStepper::first);
  s.Field("onStep", &ArrowStepper::onStep);
  s.Handler("Next", &ArrowStepper::Next);
  s.Handler("Previous", &ArrowStepper::Previous);
}

// Every child counts as an item, so the arrows must not be children of this object, or they would
// be placed and hidden with the list.
int ArrowStepper::Count() const {
  return int(GetObject().ChildCount());
}

void ArrowStepper::Start() {
  // Brings an authored `first` into range; if that changes it, onStep is raised already at start.
  StepTo(first);
  Show(false);
}

void ArrowStepper::Next() {
  StepTo(first + step);
}
void ArrowStepper::Previous() {
  StepTo(first - step);
}

void ArrowStepper::StepTo(int index) {
  // The last page stays full: with 10 items and pages of 4 the limit is 6, so a step of 4 from 4
  // lands on 6, not 8. Fewer items than a page give 0.
  int last = std::max(0, Count() - pageSize);
  int clamped = std::clamp(index, 0, last);
  bool moved = clamped != first;
  first = clamped;
  Show(moved);
  // Raised after `first` and the layout are updated, and not at all when a step is stopped at
  // either end.
  if (moved) onStep.Raise();
}

void ArrowStepper::Show(bool animate) {
  Object& list = GetObject();
  Tweens& tweens = GetEngine().Tweening();
  for (int i = 0; i < Count(); ++i) {
    Object& item = *list.Child(size_t(i));
    // Counts from the window's left edge: with `first` 3, item 5 has slot 2 and sits at twice
    // itemGap. Items outside the window are placed too, so they slide in from the neighbouring
    // slot. Each keeps its own height.
    int slot = i - first;
    glm::vec2 place{itemGap * float(slot), item.LocalPosition().y};
    if (animate)
      tweens.MoveLocal(item, place, slideTime);
    else
      item.SetLocalPosition(place);
    // Takes effect at once, so an item leaving the window vanishes while the others are still
    // sliding.
    item.SetActive(slot >= 0 && slot < pageSize);
  }
  // Either arrow may be unset. With 10 items and pages of 4, the right one hides at `first` 6, as
  // 6 + 4 is no longer below 10.
  if (Object* left = leftArrow.Get()) left->SetActive(first > 0);
  if (Object* right = rightArrow.Get()) right->SetActive(first + pageSize < Count());
}

}  // namespace wg::core
