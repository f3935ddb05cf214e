#pragma once
// "Zoo_Puzzle1": the silhouettes of a category's animals; the animals come one at a time on a panel and the
// child drags each onto its shadow, which then shows in colour with its name card and says its name. When
// all are placed (or when the child comes back from the later puzzles) the animals are buttons that say
// their name and lead to the animal's wooden puzzle.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/game_utility.h"
#include "core/kit/drag_and_snap.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg {
class Sprite;
}
namespace wg::core {
class Zoo_GuiderHelper;
}
namespace wg::content {
class LoadNetAsset_ForZip;
}

namespace wg::zoo {

using core::SafeResourcePath;

// The zoo name voice of a key from a folder: F/EN/K, F/MA/K-ma, F/CA/K-ca.
std::string ZooVoicePath(const std::string& folder, const std::string& key);

// The built-in call of an animal ("Zoo/Calls/cow" for "Cow"; the parrot's is the bird's).
std::string ZooCallPath(const std::string& animal);
// Finds the scene's package loader and has `owner` hear when its package is ready; null, and logged, when the
// scene has none.
content::LoadNetAsset_ForZip* WhenPackageLoaded(Component& owner, std::function<void()> loaded);

// The back button of the zoo puzzle scenes. Until the scene's controller takes it over it leads from the
// silhouettes to the zoo map and does nothing elsewhere.
class Zoo_BtnBack_Control : public Component {
 public:
  static constexpr const char* kTypeName = "Zoo_BtnBack_Control";
  static void Describe(Schema<Zoo_BtnBack_Control>& s);
  void Click();
  // From now on a tap runs `close` and the button is named "BtnCloseToNextScene".
  void TakeOver(std::function<void()> close);

 private:
  std::function<void()> close_;
};

// Has the scene's back button run `control.BtnClose_Click()` from now on.
template <class Control>
void TakeOverBackButton(Control& control);

// A piece the child drags onto its place: it waits on the panel at its own scale, is full size while held,
// and shows its picture on its shadow too, when its template has one.
class ZooPiece : public core::DragAndSnap {
 public:
  ZooPiece() {
    lookup = TargetLookup::ByNameAtStart;
    homeWhenTargetGone = true;
  }
  void InitData(const std::string& targetName, const std::string& picture, float initScale);
  // A null picture leaves the template's.
  void InitData(const std::string& targetName, const Picture& picture, float initScale);

 protected:
  void Pressed() override;

 private:
  void Place(const std::string& targetName, float initScale, const std::function<void(Sprite&)>& show);
};

// A piece made from `prefab` for `key`, named "key-b", where the panel's first child (else the panel) is.
Object* MakePanelPiece(Scene& scene, const std::string& prefab, const Ref<Object>& panel,
                       const std::string& key);

// The guide hand follows a piece: a touch tells it the child is busy and cancels the timer `hint` of
// `owner`; a piece gone home shows the way again.
void GuideTouches(core::DragAndSnap& piece, Component& owner, const Ref<core::Zoo_GuiderHelper>& helper,
                  const char* hint);

// The name card under an animal: a tap says the animal's name.
class Zoo_Puzzle1_Card : public Component {
 public:
  static constexpr const char* kTypeName = "Zoo_Puzzle1_Card";
  static void Describe(Schema<Zoo_Puzzle1_Card>& s);
  std::string key, soundFileFolder, speakSound;
  void InitData();
  void Click();
  void SpeakWord();

 private:
  audio::Voice voice_;
};

class Zoo_Puzzle1_Animal : public ZooPiece {
 public:
  static constexpr const char* kTypeName = "Zoo_Puzzle1_Animal";
  static void Describe(Schema<Zoo_Puzzle1_Animal>& s);
  Routine ShowCard();

 protected:
  void Landed() override;
};

class Zoo_Puzzle1_Control : public Component {
 public:
  static constexpr const char* kTypeName = "Zoo_Puzzle1_Control";
  static void Describe(Schema<Zoo_Puzzle1_Control>& s);
  Ref<Object> partPanel;
  std::string animalSelectPuzzlePrefab = "AnimalPiece";
  std::string clickParticle;  // the burst of a tap on a finished animal; empty: none
  std::string color_en = "129|79|30", color_cn = "129|79|30";  // the names on the cards, "r|g|b"
  std::vector<std::string> animal_keys;
  std::vector<Ref<Object>> animal_nodes;
  int gameRound = 0;
  bool leaving = false;  // the close button was tapped: the animals route no more
  Ref<Object> dataSceneRoot;

  void Awake() override;
  void LoadedNetDataComplete();
  void InitData();
  void Start_Game();
  void CreateAnimalSelectPuzzle(const std::string& key);
  void Match_End(Object& piece);
  Routine ShowNextAnimal();
  Routine SetNextGameAction();
  void CreateClickButton(Object& node, const std::string& animal);
  Routine GoToScene(std::string animal, float delay);
  void BtnClose_Click();

 private:
  Ref<content::LoadNetAsset_ForZip> loadNetAsset_;
  Ref<core::Zoo_GuiderHelper> helper_;
  std::map<std::string, float> sizes_;
  std::string folder_;
};

template <class Control>
void TakeOverBackButton(Control& control) {
  if (auto* back = control.GetScene().template FindComponent<Zoo_BtnBack_Control>())
    back->TakeOver([self = Ref<Control>(&control)] {
      if (self) self->BtnClose_Click();
    });
}

}  // namespace wg::zoo
