#pragma once
// The two steam-train games: dress the driver, and build the steam train. Both run on the train generation
// of the part engine: its targets are made at marker objects of the scene, one shared caption names the
// part in hand, the kit's finger hint shows the first parts the way, and the driver's face follows the
// child's moves.
#include <string>
#include <vector>

#include "core/kit/drag_and_snap.h"
#include "english/parts.h"

namespace wg::core {
class Game_GuiderHelper;
}

namespace wg::english {

class MakeBodyPartsInit_V2 : public PartEngine {
 public:
  static constexpr const char* kTypeName = "MakeBodyPartsInit_V2";
  static void Describe(Schema<MakeBodyPartsInit_V2>& s);
  static constexpr float kFirstHintDelay = 1.5f;
  static constexpr int kFirstHints = 3;
  static constexpr float kHintWait = 6;

  std::string partPrefab = "PartV2";
  std::string targetPrefab = "TargetV2";
  Ref<Object> placeRootObject, dataPosObject, text_pos_object, g_textField;
  int Game_GuiderHelper_Count = 0;

  void InitScene();

 protected:
  bool PlaceScenery(const PartEntry& entry) override;
  bool PlacePart(const PartEntry& entry, int slot) override;

 private:
  void Hint(Object& part, bool begin);
  void CancelHints();
  Ref<core::Game_GuiderHelper> helper_;
};

// A part of the train games. Its root carries this, a Collider and a draggable TouchItem; its first child
// is the picture.
class SelectPartControl_V2 : public core::DragAndSnap {
 public:
  static constexpr const char* kTypeName = "SelectPartControl_V2";
  static void Describe(Schema<SelectPartControl_V2>& s);
  SelectPartControl_V2();
  std::string typeName = "cat";
  std::string cn_text, en_text, animationName;
  audio::Clip speakClip, effectClip;
  glm::vec2 _textPos{0, 0};
  Ref<Object> g_textField;
  Event<Object&> OnRelease;

  void InitData(const std::string& targetName, const Picture& sprite, float initScale, float textScale,
                glm::vec2 textPos, Object* textField);
  void Start() override;

 protected:
  void Pressed() override;
  void Landed() override;
  void CameHome() override;

 private:
  void Caption(const std::string& text);
};

// Counts the landed parts of a step.
class SelectPartLogic_V2 : public Component {
 public:
  static constexpr const char* kTypeName = "SelectPartLogic_V2";
  static void Describe(Schema<SelectPartLogic_V2>&) {}
  void Start() override;
};

// The same, and the driver's face: touched, dropped wrong, placed, and calm again at the next step.
class ClothingPartLogic_V2 : public Component {
 public:
  static constexpr const char* kTypeName = "ClothingPartLogic_V2";
  static void Describe(Schema<ClothingPartLogic_V2>&) {}
  std::vector<Ref<Object>> faceObjects;  // normal, down, end, wrong
  void Start() override;
  void ShowFace(int which);
};

// The controller of both train games; the two differ in their root's name, opening voice and next scene.
class TruckGame_Control : public Component {
 public:
  std::vector<std::string> voiceAudioClips;
  std::string configDataPath;
  std::string configData;

  void Start() override;
  void GoToHome();
  void OnEnd();

 protected:
  virtual const char* RootName() const = 0;
  virtual const char* OpeningVoice() const = 0;
  virtual const char* NextScene() const = 0;
  template <class T>
  static void DescribeTruck(Schema<T>& s);

 private:
  bool SetUpEngine(MakeBodyPartsInit_V2& engine);
  audio::Clip engineSound_;
  float engineDelay_ = 0, engineVolume_ = 1;
  bool leaving_ = false;
};

class TruckClothing_Control : public TruckGame_Control {
 public:
  static constexpr const char* kTypeName = "TruckClothing_Control";
  static void Describe(Schema<TruckClothing_Control>& s);

 protected:
  const char* RootName() const override { return "ClothingRoot"; }
  const char* OpeningVoice() const override { return "驾驶高铁，先穿上整洁的制服吧"; }
  const char* NextScene() const override { return "Train_Luggage"; }
};

class TruckPartMaker_Control : public TruckGame_Control {
 public:
  static constexpr const char* kTypeName = "TruckPartMaker_Control";
  static void Describe(Schema<TruckPartMaker_Control>& s);

 protected:
  const char* RootName() const override { return "TruckRoot"; }
  const char* OpeningVoice() const override {
    return "小朋友接到送乘客到目的地的任务，出发前让我们先了解下蒸汽火车的结构吧";
  }
  const char* NextScene() const override { return "Train_SelectCarriage"; }
};

void RegisterTrains(Registry& registry);

}  // namespace wg::english
