#pragma once
// Pieces of the part games that a scene places and wires itself: the first-generation builder with its
// part, a single draggable object that is its own picture, the award's cheer, the paged row of picture
// buttons and the simple reader of game elements.
#include <string>
#include <vector>

#include "core/kit/drag_and_snap.h"
#include "core/kit/game_maker.h"
#include "english/parts.h"

namespace wg::english {

// The first-generation builder: the targets are made from one template at the marker objects named like
// the part keys. The scene that hosts it calls AddObject when a step's parts have landed.
class MakeBodyPartsInit : public PartEngine {
 public:
  static constexpr const char* kTypeName = "MakeBodyPartsInit";
  static void Describe(Schema<MakeBodyPartsInit>& s);
  std::string bodyPart_Prefab = "PartV1";
  std::string scenePartTarget_Prefab = "TargetV1";
  Ref<Object> placeRootObject, dataPosObject;
  void InitScene();

 protected:
  bool PlaceScenery(const PartEntry& entry) override;
  bool PlacePart(const PartEntry& entry, int slot) override;
};

class SelectPartControl_V1 : public core::DragAndSnap {
 public:
  static constexpr const char* kTypeName = "SelectPartControl_V1";
  static void Describe(Schema<SelectPartControl_V1>& s);
  SelectPartControl_V1();
  std::string typeName = "cat";
  std::string cn_text, en_text, animationName;
  Ref<Object> fontObject;
  void InitData(const std::string& targetName, const Picture& sprite, float initScale, float textOffsetX,
                float textOffsetY, float textScale);
  void Start() override;

 protected:
  void Pressed() override;
  void Landed() override;
};

class SelectObjectControl : public core::DragAndSnap {
 public:
  static constexpr const char* kTypeName = "SelectObjectControl";
  static void Describe(Schema<SelectObjectControl>& s);
  static constexpr float kHeldScale = 1.05f;
  SelectObjectControl();
  bool backToOriginSortingOrder = true;
  bool backToLocalScaleToOne = true;
  void InitData(const std::string& targetName, const Picture& sprite, float initScale);

 protected:
  void Pressed() override;
  void Landed() override;
};

// The game-end award with the part games' own sound.
class AwardControl : public core::GameEnd_Award {
 public:
  static constexpr const char* kTypeName = "AwardControl";
  static void Describe(Schema<AwardControl>& s);
  AwardControl() { yeahSound = "EffectSounds/awardStar"; }
};

// A row of picture buttons seen a page at a time; the arrows move it by one button.
class SelectTruckPartGroup : public Component {
 public:
  static constexpr const char* kTypeName = "SelectTruckPartGroup";
  static void Describe(Schema<SelectTruckPartGroup>& s);
  static constexpr float kPulse = 0.3f;
  std::string configDataName;
  std::string configData;
  std::vector<std::string> spriteGroup1, btn_names;
  std::vector<Ref<Object>> selectButtons;
  Ref<Object> dataSceneRoot, selectPanel, selectBtnsPosRoot, btnListRoot, leftArrowBtn, rightArrowBtn;
  int pageSize = 3;
  int current_page = 0;
  float offset = 0;
  glm::vec2 p1_pos{0, 0};
  Event<Object&> OnCreateFinish;
  bool built = false;

  void Start() override;
  void PlayGameFirstSound();
  void RightArrow();
  void LeftArrow();

 private:
  void MoveList(int direction);
  void Show();
  void Pulse(Object& arrow, Object* other, int direction);
};

// Reads a configuration of game-element groups and effect sounds for its host.
class SpawnGameObjects_Simple : public Component {
 public:
  static constexpr const char* kTypeName = "SpawnGameObjects_Simple";
  static void Describe(Schema<SpawnGameObjects_Simple>& s);
  std::string configDataName;
  std::string configData;
  Ref<Object> dataSceneRoot;
  std::vector<std::string> effectSounds;
  std::string gameElementDetail, gameElementGroup;  // JSON objects, empty when missing
  Event<Object&> OnCreateFinish;
  void Start() override;
  void PlayGameFirstSound();
  std::vector<std::string> GetGameElementGroupOne(const std::string& key) const;
};

void RegisterKitParts(Registry& registry);

}  // namespace wg::english
