#pragma once
// "Zoo_Puzzle2": the wooden puzzle of the chosen animal. The board shows a dark slot for each piece; the
// pieces come one at a time on the panel in a random order and the child drags each into its slot. When
// all lie in place the finished animal shows, says its name, its name card slides in, the reward plays and
// the road leads on to the animal's activity.
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"
#include "zoo/puzzle1.h"

namespace wg::core {
class Zoo_GuiderHelper;
}
namespace wg::content {
class LoadNetAsset_ForZip;
}

namespace wg::zoo {

// A piece of the wooden puzzle: shown at full size while held, it lies in its slot for good once placed.
class Zoo_PartSelectControl : public ZooPiece {
 public:
  static constexpr const char* kTypeName = "Zoo_PartSelectControl";
  static void Describe(Schema<Zoo_PartSelectControl>& s);

 protected:
  void Landed() override;
};

// Reads the animal's configuration from the package and makes the board, the slots, the name card and,
// turn by turn, the pieces.
class SpawnPuzzleObjects_Zoo : public Component {
 public:
  static constexpr const char* kTypeName = "SpawnPuzzleObjects_Zoo";
  static void Describe(Schema<SpawnPuzzleObjects_Zoo>& s);
  Ref<Object> partPanel;
  std::string partSelectPuzzlePrefab = "PartPiece";
  std::string cardPrefab = "TextCard";
  std::string lastShowPic, soundFileFolder;
  std::vector<std::string> part_group;
  Ref<Object> dataSceneRoot, lastFinishShowObject, textCard;
  glm::vec2 textCardPos{0, 0};
  bool built = false;
  Event<Object&> OnCreateFinish;

  void Awake() override;
  void LoadedNetDataComplete();
  void InitData();
  Object* CreatePartSelectPuzzle(const std::string& key);
  void SetDisableObjectWhenFinish();
  void SpeakWord();
  void ShowTextCard();
  std::string NameVoice() const;

 private:
  void CreateAnimationForFinishShowObject();
  // The scale a piece waits at on the panel: the authored one, or less for a piece that would not fit on it.
  float PanelScale(const Picture& picture, float authored);
  Ref<content::LoadNetAsset_ForZip> loadNetAsset_;
  float partSize_ = 0.6f;
  std::vector<std::pair<std::string, float>> sizeException_;
  std::vector<std::string> finishDisable_;
  std::vector<std::string> frames_;
  int frameLoops_ = 0;
  float frameDelay_ = 0, frameClip_ = 1;
  bool hasFrames_ = false;
  audio::Voice voice_;
};

class Zoo_Puzzle2_Control : public Component {
 public:
  static constexpr const char* kTypeName = "Zoo_Puzzle2_Control";
  static void Describe(Schema<Zoo_Puzzle2_Control>& s);
  static constexpr float kQuestionDelay = 1.5f;
  static constexpr float kNextPieceSeconds = 1;
  static constexpr float kRewardAfter = 1.5f;
  static constexpr float kLeaveAfter = 2;
  Ref<Object> awardGiftObject;
  std::vector<std::string> partKeysGroup;
  std::vector<Ref<Object>> partSelectPuzzleObjects;
  int gameRound = 0;
  bool leaving = false, ended = false;

  void Awake() override;
  void LoadedNetDataComplete();
  void SpawnPuzzleObjects_OnCreateFinish();
  void CreatePartSelectPuzzle();
  void PartSelectPuzzle_OnEnd();
  Routine ShowNextSelectPuzzleObject();
  Routine GameEnd_Action();
  void BtnClose_Click();
  void PrepareProcess_GoToScene();

 private:
  Ref<SpawnPuzzleObjects_Zoo> builder_;
  Ref<core::Zoo_GuiderHelper> helper_;
};

}  // namespace wg::zoo
