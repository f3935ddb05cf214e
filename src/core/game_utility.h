#pragma once
// The app's everyday toolbox: scene changes (plain and faded), the localised texts of its own dialogs, the
// parent gate's question, shuffles and multiple-choice lists, the network dialog and file hashes.
#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/registry.h"

namespace wg {
class Engine;
class Rect;
}  // namespace wg

namespace wg::core {

// Owner of the faded scene change: a full-screen cover kept across scene loads. It darkens, loads the scene
// and clears again. While darkening it blocks input and ignores other requests; while clearing it takes a new
// one.
class GameEnvironment : public Component {
 public:
  static constexpr const char* kTypeName = "GameEnvironment";
  static void Describe(Schema<GameEnvironment>& s);
  static constexpr float kFadeOutSeconds = 0.4f;
  static constexpr float kFadeInSeconds = 0.4f;

  // The one instance of this engine, made on first use; null when there is no scene to put it in.
  static GameEnvironment* Instance(Engine& engine);
  // False when the request is ignored (a fade-out is under way).
  bool LoadScene(const std::string& sceneName);
  enum class Phase { Idle, FadingOut, Loading, FadingIn };
  Phase GetPhase() const { return phase_; }
  float Alpha() const { return alpha_; }

  void Awake() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void SetPhase(Phase phase);
  void BlockInput(bool block);
  void Draw();
  Phase phase_ = Phase::Idle;
  float alpha_ = 0;
  std::string target_;
  bool blocking_ = false;
  uint64_t blockKey_ = 0;
};

class GameUtility {
 public:
  // The guidance voice started last, so that a new one never talks over it.
  inline static audio::Voice ac;
  static void Reset() { ac = {}; }

  static void GoToSceneName(Engine& engine, const std::string& sceneName);
  static void GoToSceneName_NotAddSuffix(Engine& engine, const std::string& sceneName, bool needFadeIn);

  // A key of "languageText" in the device's dialog language; empty when the key or its part is missing.
  static std::string LocalizedString(Engine& engine, const std::string& skey);
  static std::string LocalizedStringForApp(Engine& engine, const std::string& skey);
  static std::string LocalizedStringForNew(Engine& engine, const std::string& skey,
                                           const std::string& folder);

  static std::string GetSaveFilePath(Engine& engine);  // data folder + "/assets/"
  static bool CheckIsIPhoneX() { return false; }
  // Lower-case hexadecimal MD5 of the whole file; none (and a warning) when it cannot be read.
  static std::optional<std::string> BuildFileMd5(const std::string& filename);
  static std::string FormatMD5(const std::vector<unsigned char>& data);
  // Tells the child that the network is gone, until it is back. Never shows while the host reports a network.
  static void CheckHasConnectedToNetwork(Engine& engine);

  // "100 X n =" with n from 1 to 8; answer = 100 n.
  static std::string GetParentQuestion(Engine& engine, int& answer);
  static void SpeakNeedToHelpForParent(Engine& engine);

  template <class T>
  static std::vector<T> RandomSort(const std::vector<T>& array, std::mt19937& random);
  template <class T>
  static std::vector<T> ListRandomSort(const std::vector<T>& list, std::mt19937& random);
  template <class T>
  static void ArrayListRandomSort(std::vector<T>& list, std::mt19937& random);
  // The answer and needQuestionCount - 1 distinct other entries of the pool, shuffled. Shorter when the pool
  // holds too few distinct entries.
  static std::vector<std::string> CreateQuestionList(const std::string& answer,
                                                     const std::vector<std::string>& question_array,
                                                     int needQuestionCount, std::mt19937& random);
  // Input cut to maxLength UTF-16 units, followed by flag; unchanged when it fits. A pair is never split.
  static std::string LimitStringLength(const std::string& input, int maxLength, const std::string& flag);
  static void PrintStringArray(const std::vector<std::string>& array);

 private:
  static void PlayGuidance(Engine& engine, const std::string& clipPath);
};

template <class T>
std::vector<T> GameUtility::RandomSort(const std::vector<T>& array, std::mt19937& random) {
  std::vector<T> result = array;
  std::shuffle(result.begin(), result.end(), random);
  return result;
}

template <class T>
std::vector<T> GameUtility::ListRandomSort(const std::vector<T>& list, std::mt19937& random) {
  std::vector<T> result;
  result.reserve(list.size());
  for (const T& item : list) {
    std::uniform_int_distribution<size_t> at(0, result.size());
    result.insert(result.begin() + std::ptrdiff_t(at(random)), item);
  }
  return result;
}

template <class T>
void GameUtility::ArrayListRandomSort(std::vector<T>& list, std::mt19937& random) {
  if (list.empty()) return;
  std::uniform_int_distribution<size_t> at(0, list.size() - 1);
  for (size_t i = 0; i < list.size(); ++i) {
    T item = std::move(list[i]);
    list.erase(list.begin() + std::ptrdiff_t(i));
    list.insert(list.begin() + std::ptrdiff_t(at(random)), std::move(item));
  }
}

// A text from downloaded or configured data that becomes a resource path: only plain names (letters, digits,
// "_", "-", ".") joined by "/", never climbing out of the resources.
bool SafeResourcePath(const std::string& path);

// A scene's background music: looped, quiet, muted unless music is on; nothing for an empty clip name.
audio::Voice PlaySceneMusic(Engine& engine, const std::string& clip);

// A map button's release: true, once, when one finger that began on the button lifts with no swipe between
// and no other button of the map taken yet; the click then sounds and the button is pressed in (its caller
// lets it out again).
bool TakeMapButtonTap(Component& button, const Finger& finger, bool& hasClick, float swipeDistance,
                      const std::string& effectSound);

// Runs the handler registered under `method` on each component of `target` that has one, as a scene binding
// would (for a component of a family that the caller cannot name). False when none has it.
bool SendHandler(Object& target, const std::string& method);

}  // namespace wg::core
