#pragma once
// What every quiz scene shares: the category's deck and word voices, the score table, the voice bar's change
// event, the ways out, the award, and the one-voice player that paces the games by clip lengths.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/scene/registry.h"
#include "engine/storage/database.h"
#include "engine/time/routine.h"

namespace wg::content {
class NetAssetLoader;
}

namespace wg::quizzes {

// A word of the deck: English, Simplified and Traditional Chinese.
struct DeckWord {
  std::string en, sc, tc;
  // The written word for the current voice and script.
  const std::string& Shown() const;
  const std::string& Chinese() const;
};

// The category's deck of the current first voice ("card<N>-ca" for Cantonese, else "-ma"), in its authored
// order.
struct Deck {
  std::vector<std::string> keys;
  std::map<std::string, DeckWord> words;
  const DeckWord* Find(const std::string& key) const;
};

// Shows or hides an object of the scene, when it is still there.
void SetShown(const Ref<Object>& object, bool on);

bool BuiltInCategory();  // the category's content is in the app (id below 7)
std::string DeckName();
Deck ReadDeck(Engine& engine);
// The deck of a downloaded category from its bundle's texts (the app's resources when there is no loader).
Deck ReadDeck(Engine& engine, const content::NetAssetLoader* loader);
Deck ParseDeck(const std::string& text);
// The deck's word keys: from the app's resources when `isUseTk2d`, else from the loader's texts.
std::vector<std::string> Get_QNA_Games_KeysData(Engine& engine, const content::NetAssetLoader* loadNetAsset,
                                                bool isUseTk2d);
// The scene's asset loader, for a downloaded category; nullptr for a built-in one.
content::NetAssetLoader* SceneLoader(Scene& scene);
// A picture of a downloaded category's bundle by its word; nullptr (logged) when it has none.
Picture NetPicture(Scene& scene, const std::string& key);
// Runs `init` at once for a built-in category (the loader object put away), or once the scene's asset loader
// has the downloaded category's bundle.
void StartWithContent(Component& owner, const Ref<Object>& loaderObject, std::function<void()> init);
// The word's voice in the current first voice; only the English clip has no suffix. Downloaded categories 22
// to 30 carry their voices in their bundles: for them this is the bundle clip's name, without folder.
std::string WordVoicePath(const std::string& key);
std::string WordVoicePath(const std::string& key, int voice);  // 0 English, 1 Mandarin, 2 Cantonese
// A random praise of the current first voice.
std::string PraisePath(Engine& engine);
// A prompt "QNA/Sounds/<EN|MA|CA>/<name>" with the voice's suffix (none for English).
std::string PromptPath(const std::string& name);
// The picture of a word from a photo collection; "" when the key is not in it.
std::string PictureFor(const std::vector<std::string>& keys, const std::vector<std::string>& pictures,
                       const std::string& key);
// A clip by resource path, or by its name in the scene's bundle for a name without folder (a downloaded
// category's own voice).
audio::Clip QuizClip(Engine& engine, const std::string& clip);
// Plays a clip on the voice bus (stopping `previous` when given) and answers its length: 0 when it is
// missing.
float Say(Engine& engine, const std::string& clip, audio::Voice* previous = nullptr);
float Effect(Engine& engine, const std::string& clip);
// The game's place in the running level: an index outside the level's list counts as 0.
int CurrentGameIndex();

// A game's end: after `before` seconds the award shows at the lower centre (or the middle), and two seconds
// later `next` goes on to the level's next game.
Routine ShowAwardThen(Component& game, std::string awardPrefab, Ref<Object> lowerCenter, float before,
                      std::function<void()> next);

// Access to the per-word answer counts, table QNA_TestData1 in a file of the data folder. A damaged file is
// set aside and a new table started; a database that cannot be opened is logged once and the games play on;
// the report then shows "-".
class QNA_DB_Manager : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_DB_Manager";
  static void Describe(Schema<QNA_DB_Manager>& s);
  std::string file = "QNA_TestData.db";

  struct Counts {
    int rightCount = 0, totalCount = 0;
  };
  void Awake() override;
  void CleanReportDataOne(const std::string& key_word);
  void UpadteReportData(const std::string& key_word, bool isRight);
  std::optional<Counts> GetReportItemOne(const std::string& key_word, const std::string& language);
  bool Connected() const { return db_ && db_->Ok(); }

 private:
  std::vector<storage::Value> Context(const std::string& key_word, const std::string& language) const;
  std::unique_ptr<storage::Database> db_;
};

// Raises OnChangeLanguage once at start (after reading the stored first voice) and after every change made
// on the voice bar of its own object.
class QNA_LanguageBar : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_LanguageBar";
  static void Describe(Schema<QNA_LanguageBar>& s);
  Signal onChangeLanguage;
  Event<> OnChangeLanguage;
  void Awake() override;
  void Start() override;
  void ShowSetting();
};

// The ways out of a quiz scene.
class QNA_BackButton : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_BackButton";
  static void Describe(Schema<QNA_BackButton>& s);
  void BackToFlashcard();
  void BackToQNA_Map();
  void GoToQNA_Map();
  void CloseGame();
};

// The award at a game's end: a star burst above it and a cheer.
class QNA_Award_Control : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_Award_Control";
  static void Describe(Schema<QNA_Award_Control>& s);
  std::string particlePrefab = "Prefabs/StarBurst";
  std::string yeahSound = "EffectSounds/awardStar";
  void Start() override;
};

// The progress heart on its red bar: steps between the bar's two ends.
class QNA_RedHeart : public Component {
 public:
  static constexpr const char* kTypeName = "QNA_RedHeart";
  static void Describe(Schema<QNA_RedHeart>& s);
  Ref<Object> beginPoint, endPoint, redBar, heartPrefab;
  int redheartCount = 1;
  int current_redheart_idx = 0;
  void InitData();
  void RedBar_Action();  // moves the heart to its step, held within 0 and redheartCount
};

}  // namespace wg::quizzes
