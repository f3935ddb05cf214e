#pragma once
// The alphabet section: the state one scene hands to the next, the letters with their words and groups, the
// voice rule of letters and words, the start of a scene built from its downloaded bundle, the back button,
// the section's home and the letter map.
#include <array>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/scene/registry.h"

namespace wg::content {
class NetAssetLoader;
class LoadNetAsset;
}  // namespace wg::content

namespace wg::alphabet {

// The section state; class-wide, living as long as the process.
struct ZizizEZA_GlobalVariable {
  inline static int groupId = 0;
  inline static int currentLearnLetterId = 0;
  inline static bool isWriteUppercase = true;
  inline static bool isNet = true;
  inline static int map_current_cardId = 1;
  inline static float Map_HomePageOffetX = 0;

  static void SetInit();
  static void SetInitForMap();
  // A template of the downloaded bundle placed at a marker of the scene under a parent; none when the
  // marker is missing ("not found " + marker is logged) or the template is.
  static Object* CreateNetSceneObjects(Scene& scene, const std::string& markerName,
                                       const std::string& templateName, const std::string& parentName);
  // The cartoon sounds "ZizizEZA_EffectSounds/Cartoon_Sound/bear_" + typeName, one family for all three
  // animals; a missing clip is silent. The raccoon's always plays at full volume and is logged.
  static void Rabbit_EffectSound(Engine& engine, const std::string& typeName, float volume);
  static void Racoon_EffectSound(Engine& engine, const std::string& typeName, float volume);
  static void Bear_EffectSound(Engine& engine, const std::string& typeName, float volume);
};

// The hop into a scene built from its bundle, through the loading scene. A scene the content index does not
// name is logged and nothing changes: the current scene stays, with its way back.
bool HopTo(Engine& engine, const std::string& prevScene, const std::string& nextScene);

// The 26 letters "a".."z" and one word for each, in the same order.
const std::array<std::string, 26>& Letters();
const std::array<std::string, 26>& Words();
// The group names "abcd" .. "yz"; a name's index is its group.
const std::vector<std::string>& GroupNames();
int GroupIndex(const std::string& name);  // -1 when it is none of them
// The letter indices of a group: 4g to 4g+3, cut at "z" (two for group 6); empty outside 0..6.
std::vector<int> GroupLetters(int group);
std::string Upper(const std::string& text);
std::string Lower(const std::string& text);
bool IsUpper(const std::string& letter);
int LetterIndex(const std::string& letter);  // either case; -1 when not a letter

// Built-in voices and effects of the section.
std::string LetterVoice(const std::string& letter);  // "ZizizEZA_Sounds/A"
std::string WordVoice(const std::string& word);      // "ZizizEZA_Sounds/apple"
inline constexpr const char* kBackSound = "ZizizEZA_EffectSounds/Common/Letters_BackBtn";
inline constexpr const char* kClickIconSound = "ZizizEZA_EffectSounds/Common/Letters_ClickIcon";
inline constexpr const char* kPageSound = "ZizizEZA_EffectSounds/Common/Letters_Page";

// The voice rule: plays the clip when it exists, the speaker is on and `last` has ended; `last` becomes the
// new voice. True when it played.
bool SpeakByRule(Engine& engine, const std::string& path, audio::Voice& last);
// A clip's length, 0 for a missing one; it never throws.
float ClipLength(Engine& engine, const std::string& path);
void PlayEffect(Engine& engine, const std::string& path, float volume = 1);

// A line of the section spoken in the voice chosen for the word cards:
// "ZizizEZA_Sounds/Lines/EN/" + key, or its Mandarin or Cantonese twin. Empty for an empty key.
std::string LineVoice(const std::string& key);

// Pictures by name: from the scene's bundle when it has one, else built-in pictures of one folder.
class SpriteSet {
 public:
  SpriteSet() = default;
  SpriteSet(Engine& engine, std::string folder) : engine_(&engine), folder_(std::move(folder)) {}
  void UseLoader(content::NetAssetLoader* loader);
  bool Has(const std::string& name) const;
  // Gives the object's sprite the picture of that name; false (and nothing changes) when there is none.
  bool Put(Object& target, const std::string& name) const;
  bool Empty() const { return !loader_ && folder_.empty(); }
  // The names of the bundle's pictures in its order; none for a folder.
  std::vector<std::string> Names() const;

 private:
  Ref<content::NetAssetLoader> loader_;
  Engine* engine_ = nullptr;
  std::string folder_;
};

// The frame shared by the controllers of downloaded scenes: the loader is found when the scene wakes, and
// its load-complete event places the main template (named like the scene) and schedules InitData 0.8 s
// later. A scene without a loader stays empty.
class NetSceneController : public Component {
 public:
  static constexpr float kInitDelay = 0.8f;
  Ref<Object> sceneObjects;
  SpriteSet sprites;
  audio::Voice myAudioSource;

  void Awake() override;
  virtual void LoadedNetDataComplete();
  virtual void InitData() {}

 protected:
  // The bundle's template named like the scene, placed at "SceneMainPos" under "Anchor (LowerCenter)".
  Object* PlaceMain();
  // A named child of the placed template, logged when missing.
  Object* Named(const std::string& name) const;
  Ref<content::LoadNetAsset> loader_;
  bool scheduleInit_ = true;
};

// The back button of the section's scenes.
class ZizizEZA_BackBtn : public Component {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_BackBtn";
  static void Describe(Schema<ZizizEZA_BackBtn>& s);
  void Start() override;
  void Click();
  void WriteABC_Btn_Click();
  void GoToNextScene(const std::string& nextScene, bool isNet);

 private:
  bool left_ = false;
};

// "ZizizEZA_Home": the two branches and the way back to the app's home.
class ZizizEZA_HomeScene : public Component {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_HomeScene";
  static void Describe(Schema<ZizizEZA_HomeScene>& s);
  std::string sound_btn = "ZizizEZA_EffectSounds/Common/Letters_BackBtn";
  std::string sound_icon = "ZizizEZA_EffectSounds/Common/Letters_ClickIcon";
  Ref<Object> btn_26Letter, btn_WordCard, btn_ScenePhoto, btn_Back;

  void Start() override;
  void OnClick_26Letter();
  void OnClick_WordCard();
  void OnClick_ScenePhoto();
  void OnClick_BtnBack();
  void GoToNextScene(const std::string& nextScene, bool isNet);
};

// The letter map as a scrolling list of picture items.
class ZizizEZA_NewMap : public Component {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_NewMap";
  static void Describe(Schema<ZizizEZA_NewMap>& s);
  std::vector<std::string> mapBtnNames;
  std::string packageName = "ZizizEZA_Map";
  Ref<Object> _mainView, _list;
  float current_scrollPane_posX = 0;
  float moveCardOffset = 420;

  void Start() override;
  void FGUI_DataInit();
  void RenderListItem(int index, Object& item);
  void GoToHome();
  void LeftStep();
  void RightStep();
  float PanePosition() const;

 private:
  void Arrow(const std::string& name, bool left);
  bool leaving_ = false;
};

// An item of the list map.
class ZizizEZA_NewMapBtn : public Component {
 public:
  static constexpr const char* kTypeName = "ZizizEZA_NewMapBtn";
  static void Describe(Schema<ZizizEZA_NewMapBtn>& s);
  std::string _levelName;
  Ref<Object> _btn;

  void InitData(const std::string& levelName, const std::string& package, ZizizEZA_NewMap& map);
  void Click_Btn();
  void GoToNextScene(const std::string& nextScene, bool isNet);

 private:
  Ref<ZizizEZA_NewMap> map_;
  bool hooked_ = false;
};

// Where an item key of a letter map leads: the scene, and whether by the hop.
struct MapDestination {
  std::string scene;
  bool hop = false;
  int group = -1;  // a group key's index
};
MapDestination MapDestinationOf(const std::string& key);

}  // namespace wg::alphabet
