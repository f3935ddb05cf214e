#pragma once
// The promotion banner of the category map: a small picture that slides up into its corner of the map, leads
// to the promotion page, and is made once per run and kept across scenes. Its picture is built in, or fetched
// once from the content root and kept in the data folder; only a success reply that decodes is kept.
// The promotion page ("OurAdsPage", "OurAdsPage-Phone") leads on to the apps map and the app categories.
#include <string>

#include "engine/audio/audio.h"
#include "engine/scene/registry.h"
#include "engine/time/routine.h"

namespace wg::promo {

class OurAdsData : public Component {
 public:
  static constexpr const char* kTypeName = "OurAdsData";
  static void Describe(Schema<OurAdsData>& s);
  static constexpr const char* kBannerName = "OurAdsHomeItem";

  std::string bannerTemplate = "Prefabs/OurAdsHomeItem";
  Ref<Object> targetPositon;
  Ref<Object> clone;
  std::string myData;
  inline static bool IsHaveOurAdsPageItem = false;

  void Start() override;
  void OnDestroy() override;
  void OurAdsMoveInScreen();
  void OurAdsMoveOutScreen();
  std::string GetDataConfig();
  std::string GetLocalDataConfig() { return GetDataConfig(); }
  std::string GetIsIpadStr();
  std::string GetKeyValue(const std::string& key) { return GetKeyValue(key, myData); }
  static std::string GetKeyValue(const std::string& key, const std::string& input);
  static void Reset();  // a new run: no banner yet
};

class OurAdsPageItem : public Component {
 public:
  static constexpr const char* kTypeName = "OurAdsPageItem";
  static void Describe(Schema<OurAdsPageItem>& s);
  static constexpr float kMoveSeconds = 0.2f;
  static constexpr float kRestScale = 0.6f;
  static constexpr float kTapScale = 0.7f;
  static constexpr double kRequestSeconds = 15;

  std::string picUrl, localPic, strMd5hash, destFile;
  float delayShow = 2;
  float offset = 400;  // how far below its place the banner waits, in the map's units
  std::string refAdsPositionName = "OurAdsRef";
  Ref<Object> picture;  // the sprite that shows the picture

  void SetUp(OurAdsData& data);  // the picture set-up
  void InitMoveInScreen();
  void MoveInScreen();
  void MoveOutScreen();
  void GoToOurAdsPage();
  void WebDataInit();
  bool LoadLocalData();
  Routine LoadWebData();
  void UseInitLocalData();
  // The MD5 of a picture as 32 lower-case hexadecimal digits, and its comparison with the banner data's,
  // whose letters may be of either case. A downloaded picture is kept only when the data names no MD5 or
  // the same one.
  static std::string ComputeHashValue(const std::string& bytes);
  static bool VerifyMd5Hash(const std::string& input, const std::string& hash);

 private:
  bool ShowBytes(const std::string& bytes, const std::string& name);
  glm::vec2 place_{0, 0};
  bool placed_ = false;
};

// The promotion page's music follows the sound-effects switch, not the music switch.
class OurAdsMusicControl : public Component {
 public:
  static constexpr const char* kTypeName = "OurAdsMusicControl";
  static void Describe(Schema<OurAdsMusicControl>& s);
  std::string clip;
  float volume = 0.4f;
  void Start() override { InitSoundSetting(); }
  void InitSoundSetting();
  void Stop();
  audio::Voice voice;
};

// The promotion page: its way back to the map, and the apps-map configuration asked for anew, so that the
// new-app button can find its bundle.
class OurAdsPage_Control : public Component {
 public:
  static constexpr const char* kTypeName = "OurAdsPage_Control";
  static void Describe(Schema<OurAdsPage_Control>& s);
  static constexpr float kConfigDelay = 0.1f;
  std::string backSceneName = "Flashcard_Map";
  bool isGoingNextScene = false;
  void Start() override;
  void GoBack();
  void OpenScene(const std::string& scene);
};

}  // namespace wg::promo
