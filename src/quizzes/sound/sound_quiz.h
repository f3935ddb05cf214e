#pragma once
// The sound quiz ("QNA_Sound"): the child is asked to listen, hears an animal's call and taps the animal
// among three pictures. Its questions, pictures and sounds are all set in its scene; each call is the
// resource "BD_Sounds/BD_D2_Q" + the question's id.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/registry.h"

namespace wg::quizzes {

class QNA_Sound_Control;

// One answer picture; its Button gives the press feedback.
class QNA_Sound_Button : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_Sound_Button";
  static void Describe(Schema<QNA_Sound_Button>& s);
  std::string questionId;
  Ref<Object> pic;
  float needScale = 1;
  void Start() override;
  void Click();
  void InitData_sprite(float initScale, const std::vector<std::string>& spriteGroup,
                       const std::string& sprite_name);

 private:
  Ref<Component> gameContrl_;
};

class QNA_Sound_Control : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_Sound_Control";
  static void Describe(Schema<QNA_Sound_Control>& s);
  static constexpr float kNextQuestionWait = 2;
  static constexpr float kEndWait = 1;

  // Authored
  std::string configData;  // JSON text: "QNA_Sounds" -> "Quesitons" -> id -> "pic"
  std::string bg_prefab, sceneObjects_prefab, answerBtn_prefab;
  Ref<Object> bg_pos, sceneObjects_pos, lowerCenter, awardObject;
  std::vector<std::string> spriteGroup1;
  std::string particlePrefab = "Prefabs/StarBurst";
  std::string effectSound1 = "EffectSounds/Ding1";
  std::string rightSound = "EffectSounds/SelectRight1";
  std::string wrongSound = "EffectSounds/_wrong";
  std::string pleaseSelectSound;
  int questionRoundCount = 3;

  // Run time
  std::map<std::string, std::string> QNA_Sound_Configs;  // id -> picture name
  int question_count = 0;
  std::vector<std::string> question_keys;
  int currentQuestionRound = 0;
  std::string current_rightId;
  std::vector<Ref<Object>> iconBtns;
  Ref<Object> rightIconBtn;
  Ref<Object> sceneObjects;
  bool canClickAnswerBtn = true;
  bool isGameEnd = false;

  void Start() override;
  void InitData();
  void QuestiontDataInit();
  // The "Quesitons" object of a configuration text; false when it is not there as an object.
  static bool ReadConfigData(const std::string& text, std::map<std::string, std::string>& out);
  void CreateQuestion();
  void PlayQuestionSound();
  void ReplayQuestion();
  void CheckAnswerClick(const std::string& btnQuestionId, Object& btn);
  void GameEnd();
  void GoNextScence();

 private:
  void AskAgainAfterRequest();
  audio::Voice voice_;
};

}  // namespace wg::quizzes
