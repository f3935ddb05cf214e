#pragma once
// The three voices of the app (English, Mandarin, Cantonese): one look-up from a key to its clip, the bar of
// three speech-bubble buttons that chooses a family's voice, and the arrow-stepped list that shows a window
// of items and moves it by the arrows.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/registry.h"

namespace wg::core {

enum class VoiceLang { En, Ma, Ca };

// How a family names its clips: root + "/" + folder + "/" + key + "-" + suffix ("MA" and "-ma", "CA" and
// "-ca", "EN" and "-en"). Some families keep their English clips without the suffix.
struct VoicePathRule {
  bool folder = true;
  bool suffix = true;
  bool dropEnglishSuffix = true;  // every "-en" in the path is removed
};
std::string VoiceClipPath(const std::string& root, const std::string& key, VoiceLang voice,
                          VoicePathRule rule = {});
std::string VoiceFolder(VoiceLang voice);          // "EN", "MA", "CA"
std::string VoiceBubble(VoiceLang voice);          // "EN", "普", "粵"
VoiceLang VoiceFromName(const std::string& name);  // "En", "Ma", "Ca"; anything else En

// A family's chosen voice, by the family's name: "Flashcard", "LearnEnglish", "Habits", "Zoo", "LearnMath".
VoiceLang FamilyVoice(const std::string& family);
// Sets and stores it.
void SetFamilyVoice(Engine& engine, const std::string& family, VoiceLang voice);
// Makes the family's stored voice the chosen one ("Ma", "Ca", any other text En) and returns it; with none
// stored the chosen one stays.
VoiceLang LoadFamilyVoice(Engine& engine, const std::string& family);

// The language bar: three bubble buttons "EN", "普", "粵", the chosen one lit; it starts on the family's
// stored voice. A tap chooses and stores the family's voice, then raises onChanged (bound in the scene) and
// `changed`.
class VoiceBar : public Component {
 public:
  static constexpr const char* kTypeName = "VoiceBar";
  static void Describe(Schema<VoiceBar>& s);
  std::string family = "Zoo";
  std::vector<std::string> voices{"En", "Ma", "Ca"};  // the buttons, in order
  float spacing = 1.1f;                               // units (UI: pixels) between buttons
  int order = 500;
  std::string picture = "Look/bubble_voice";
  std::string pictureOn = "Look/bubble_voice_on";
  Signal onChanged;
  Event<VoiceLang> changed;
  // When set, a tap hands its bubble here, and the owner chooses when it will.
  std::function<void(Object& bubble)> onTap;

  void Choose(const std::string& voiceName);
  VoiceLang Chosen() const { return FamilyVoice(family); }
  void Start() override;
  // Lights the bubble of the chosen voice.
  void Light();
};

// A list seen through a window of `pageSize` items; the arrows move the window by `step` items and hide at
// the ends. The items are the object's children in order; the arrows are scene objects.
class ArrowStepper : public Component {
 public:
  static constexpr const char* kTypeName = "ArrowStepper";
  static void Describe(Schema<ArrowStepper>& s);
  int pageSize = 4;
  int step = 1;
  float itemGap = 2.5f;    // units between shown items
  float slideTime = 0.3f;  // seconds of a step
  Ref<Object> leftArrow, rightArrow;
  int first = 0;  // index of the first item in the window
  Signal onStep;

  void Next();
  void Previous();
  void StepTo(int index);
  int Count() const;
  void Start() override;

 private:
  void Show(bool animate);
};

}  // namespace wg::core
