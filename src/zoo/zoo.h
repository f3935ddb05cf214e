#pragma once
// The zoo map "Zoo_Home": three category cards (farm, wild, pets) built from the zoo's zip package, one in
// view at a time between two arrows, the voice bar, drifting clouds and the way back to the early-education
// home. Every hop between zoo scenes is one route through the zip loading scene.
#include <optional>
#include <string>
#include <vector>

#include "core/kit/routes.h"
#include "engine/scene/registry.h"

namespace wg::content {
class LoadNetAsset_GetBundleForZip;
}
namespace wg::core {
class VoiceBar;
}

namespace wg::zoo {

// The one zoo route: root "Puzzle1", "Puzzle2" or "Puzzle3" of "ZooScenes", the key a category or an
// animal. The zip whose CRC is expected is "AB_Zoo_P1_V1" for the key "Farm", else "AB_Zoo_P2_V1". Nothing
// when the entry is missing or closed. `nextScene` empty: the entry's "scene".
std::optional<core::ContentRoute> ZooRoute(Engine& engine, const std::string& root, const std::string& key,
                                           const std::string& prevScene, const std::string& nextScene);

// The first animal (in the table's order) whose Puzzle3 entry opens the activity scene `scene`.
std::optional<std::string> AnimalOfActivity(Engine& engine, const std::string& scene);

class Zoo_Home : public Component {
 public:
  static constexpr const char* kTypeName = "Zoo_Home";
  static void Describe(Schema<Zoo_Home>& s);
  Ref<Object> mainView, list, cloudsRoot;
  std::vector<std::string> Icon_Array{"Farm", "Wild", "Pet"};
  float cloudDrift = 3;  // units the clouds drift over `cloudSeconds`
  float cloudSeconds = 480;
  float moveCardOffset = 620;  // design pixels an arrow press moves the cards
  bool leaving = false;        // a card or the back button was tapped: no second tap

  void Awake() override;
  void Start() override;
  void LoadedNetDataComplete();
  void FGUI_DataInit();
  void RenderListItem(int index, Object& item);
  // Makes the scene's voice bubbles the zoo's: each tap runs LanguageButton_OnClick.
  void InitLanguageButtons();
  // Clicks, nods the bubble, and then chooses and stores its voice for every zoo scene that follows.
  void LanguageButton_OnClick(Object& button);
  void GoToHome();
  // Puts the common back button, a child of `mainView`, in the place of `backBtn`; null when it cannot.
  Object* AddReplaceBtnBlack(Object& backBtn, Object& mainView);
  // The card's road: tests the entry first (a closed or missing one leaves the map up and tappable), covers
  // and disposes the map, asks the time-limit gate, then routes.
  void GoToScene(const std::string& category);
  void ProcessDispose();

 private:
  Ref<content::LoadNetAsset_GetBundleForZip> loadNetAsset_;
  Ref<core::VoiceBar> languageBar_;
};

// A category card of the map.
class Zoo_HomeBtn : public Component {
 public:
  static constexpr const char* kTypeName = "Zoo_HomeBtn";
  static void Describe(Schema<Zoo_HomeBtn>& s);
  std::string iconName;
  Ref<Zoo_Home> gameContrl;

  void InitData(const std::string& category, Zoo_Home& home);
  void Click_Action();
};

}  // namespace wg::zoo
