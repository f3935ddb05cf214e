/*
 * Gives the quizzes their common ground: decks, voice paths, clips and pictures for the current
 * category and voice, the start once content is ready, and the award at the end. Nearly all of it
 * turns on the shared category id and voice: ids below 7 use the app's own assets, higher ones
 * look to the scene's bundle loader. The components here keep scores per word and language,
 * announce voice changes, lead out of a game, and draw the award and the progress heart. Functions
 * that play a clip return its length, which the quizzes use to time their next step.
 */
#include "quizzes/common/quiz_common.h"

#include <nlohmann/json.hpp>

#include <sstream>

#include "content/net_asset.h"
#include "core/game_utility.h"
#include "core/global_variable.h"
#include "core/kit/rewards.h"
#include "core/kit/voices.h"
#include "engine/assets/resources.h"
#include "engine/base/json_text.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/sprite.h"

namespace wg::quizzes {

using namespace core;  // the app's shared state and helpers
using Json = nlohmann::ordered_json;

namespace {
bool Traditional() {
  return GlobalVariable::osLanguage == GlobalVariable::OSLanguage::TraditionalChinese;
}
// The number is later cast to VoiceLang, so FirstSound and VoiceLang must list the voices in the
// same order.
int VoiceIndex() {
  return int(GlobalVariable::firstSound);
}
}  // namespace

// Returns a reference into the word itself, so it lasts only as long as the deck that holds it.
const std::string& DeckWord::Chinese() const {
  return Traditional() ? tc : sc;
}
const std::string& DeckWord::Shown() const {
  return GlobalVariable::firstSound == GlobalVariable::FirstSound::En ? en : Chinese();
}

// The pointer leads into the deck's own map: reading a new deck over this one makes it invalid. An
// unknown key gives null.
const DeckWord* Deck::Find(const std::string& key) const {
  auto it = words.find(key);
  return it == words.end() ? nullptr : &it->second;
}

// Unset references are skipped, so a scene may leave out objects it does not need.
void SetShown(const Ref<Object>& object, bool on) {
  if (object) object->SetActive(on);
}

bool BuiltInCategory() {
  return GlobalVariable::current_cardId < 7;
}

// Only Cantonese has a deck of its own; English reads the "-ma" one, as each entry holds the
// English word too. Category 3 gives "card3-ca" or "card3-ma".
std::string DeckName() {
  return "card" + std::to_string(GlobalVariable::current_cardId) +
         (GlobalVariable::firstSound == GlobalVariable::FirstSound::Ca ? "-ca" : "-ma");
}

// Each entry maps a key to "english|simplified|traditional". A missing part stays empty: "cat|猫"
// has no traditional text. A value that is not a string still adds its key, with an empty word.
// Text that is not a JSON object gives an empty deck.
Deck ParseDeck(const std::string& text) {
  Deck deck;
  Json json = ParseJson(text);
  if (!json.is_object()) return deck;
  for (auto it = json.begin(); it != json.end(); ++it) {
    DeckWord word;
    if (it.value().is_string()) {
      std::stringstream parts(it.value().get<std::string>());
      std::getline(parts, word.en, '|');
      std::getline(parts, word.sc, '|');
      std::getline(parts, word.tc, '|');
    }
    // The ordered JSON type keeps the file's order, and the picture quiz relies on it when it
    // splits the deck into two halves.
    deck.keys.push_back(it.key());
    deck.words[it.key()] = word;
  }
  return deck;
}

Deck ReadDeck(Engine& engine) {
  Scene* scene = engine.Current();
  return ReadDeck(engine, !BuiltInCategory() && scene ? SceneLoader(*scene) : nullptr);
}

// The bundle's deck wins and the app's own asset of the same name is the fallback. Both failures
// are logged and give an empty deck, so callers have to cope with having no keys.
Deck ReadDeck(Engine& engine, const content::NetAssetLoader* loader) {
  std::string name = DeckName();
  std::optional<std::string> text;
  if (loader)
    if (const content::TextAsset* t = loader->GetNetData_TextAsset(name)) text = t->text;
  if (!text) text = engine.Assets().LoadText(name);
  if (!text) {
    log::Error("no deck " + name);
    return {};
  }
  Deck deck = ParseDeck(*text);
  if (deck.keys.empty()) log::Error("the deck cannot be read: " + name);
  return deck;
}

std::vector<std::string> Get_QNA_Games_KeysData(Engine& engine, const content::NetAssetLoader* loadNetAsset,
                                                bool isUseTk2d) {
  return ReadDeck(engine, isUseTk2d ? nullptr : loadNetAsset).keys;
}

content::NetAssetLoader* SceneLoader(Scene& scene) {
  return scene.FindComponent<content::NetAssetLoader>();
}

// Gives null, with a log line, for a built-in category, a scene without a loader, or a key the
// bundle lacks.
Picture NetPicture(Scene& scene, const std::string& key) {
  content::NetAssetLoader* loader = BuiltInCategory() ? nullptr : SceneLoader(scene);
  Picture picture = loader ? loader->GetNetData_Sprite(key) : nullptr;
  if (!picture) log::Error("not found photo: " + key);
  return picture;
}

// Runs init at once for a built-in category or a bundle that is already in, and otherwise when the
// loader reports completion. With no loader at all init never runs and the game stays idle.
void StartWithContent(Component& owner, const Ref<Object>& loaderObject, std::function<void()> init) {
  if (BuiltInCategory()) {
    if (loaderObject) loaderObject->SetActive(false);
    init();
    return;
  }
  content::NetAssetLoader* loader = loaderObject ? loaderObject->Get<content::NetAssetLoader>() : nullptr;
  // The loader named by the scene comes first; any other one in the scene is the substitute.
  if (!loader) loader = SceneLoader(owner.GetScene());
  if (!loader) {
    log::Error("no asset loader in this scene; the game waits");
    return;
  }
  // Content that is already in is used directly, since waiting for the completion event could mean
  // waiting for good.
  if (loader->loaded) {
    init();
    return;
  }
  loader->OnNetLoadComplete.event.Add(std::move(init), &owner);
}

std::string WordVoicePath(const std::string& key, int voice) {
  auto lang = static_cast<VoiceLang>(voice);
  VoicePathRule rule;
  rule.suffix = lang != VoiceLang::En;
  rule.dropEnglishSuffix = false;  // "fire-engine" keeps its name
  int id = GlobalVariable::current_cardId;
  // For ids 22 to 30 the folder is left out, and QuizClip() looks up names without a slash in the
  // bundle. Category 8 is downloaded too but still builds its path under "Flashcards/Card8".
  if (!BuiltInCategory() && id >= 22 && id <= 30) {
    rule.folder = false;
    log::Trace("use net data");
    return VoiceClipPath("", key, lang, rule);
  }
  return VoiceClipPath("Flashcards/Card" + std::to_string(id), key, lang, rule);
}

// The slash decides the source: "EffectSounds/Ding1" always comes from the app's assets, while a
// bare name in a downloaded category comes from the bundle. Once a loader is found its answer is
// final, with no second try in the assets.
audio::Clip QuizClip(Engine& engine, const std::string& clip) {
  if (clip.find('/') == std::string::npos && !BuiltInCategory())
    if (Scene* scene = engine.Current())
      if (content::NetAssetLoader* loader = SceneLoader(*scene)) return loader->GetNetData_AudioClip(clip);
  return engine.Assets().LoadClip(clip);
}
std::string WordVoicePath(const std::string& key) {
  return WordVoicePath(key, VoiceIndex());
}

std::string PromptPath(const std::string& name) {
  auto lang = static_cast<VoiceLang>(VoiceIndex());
  VoicePathRule rule;
  rule.suffix = lang != VoiceLang::En;
  rule.dropEnglishSuffix = false;
  return VoiceClipPath("QNA/Sounds", name, lang, rule);
}

// The number range differs from voice to voice and has to match the recordings present, or a draw
// would name a clip that does not exist.
std::string PraisePath(Engine& engine) {
  switch (GlobalVariable::firstSound) {
    case GlobalVariable::FirstSound::Ca:
      return "QNA/Sounds/CA/guli" + std::to_string(engine.RandomInt(1, 8)) + "-ca";
    case GlobalVariable::FirstSound::Ma:
      return "QNA/Sounds/MA/guli" + std::to_string(engine.RandomInt(1, 9)) + "-ma";
    default:
      return "QNA/Sounds/EN/guli" + std::to_string(engine.RandomInt(1, 6));
  }
}

// The first match wins if a key is listed twice. Entries beyond the end of the shorter list are
// ignored, and an empty result means the key was not found.
std::string PictureFor(const std::vector<std::string>& keys, const std::vector<std::string>& pictures,
                       const std::string& key) {
  for (size_t i = 0; i < keys.size() && i < pictures.size(); ++i)
    if (keys[i] == key) return pictures[i];
  return "";
}

// Stops the voice held in previous and stores the new one there, so lines sharing a handle do not
// overlap. With a null previous nothing is stopped and the caller gets no handle.
float Say(Engine& engine, const std::string& clip, audio::Voice* previous) {
  if (previous && *previous) engine.Sound().Stop(*previous);
  audio::Clip c = QuizClip(engine, clip);
  audio::PlayOptions options;
  options.bus = audio::Bus::Voice;
  audio::Voice v = engine.Sound().Play(c, options);
  if (previous) *previous = v;
  return c.Length();
}

// Unlike Say(), it stops nothing and keeps no handle, so effects may overlap speech and callers
// cannot cut them short.
float Effect(Engine& engine, const std::string& clip) {
  audio::Clip c = QuizClip(engine, clip);
  engine.Sound().Play(c);
  return c.Length();
}

// The prefab name, reference and callback are taken by value because the routine runs on after its
// caller has returned; game is a reference and must outlive the waits. With before at 1, next runs
// after about 3 s, even if the award could not be made.
Routine ShowAwardThen(Component& game, std::string awardPrefab, Ref<Object> lowerCenter, float before,
                      std::function<void()> next) {
  co_await Seconds(before);
  if (Object* award = game.GetScene().Instantiate(awardPrefab))
    award->SetPosition(lowerCenter ? lowerCenter->Position() : glm::vec2(0, 0));
  float after = 2;
  co_await Seconds(after);
  next();
}

// The scene list is refreshed first, as the index is checked against it. An index out of range is
// set to 0 in the shared variable itself, not just in the result: with 3 scenes, 3 becomes 0.
int CurrentGameIndex() {
  GlobalVariable_Flashcard::SetCurrent_QNA_GameScenes();
  int& i = GlobalVariable_Flashcard::fc_QNA_CurrentGameIdx;
  if (i < 0 || i >= int(GlobalVariable_Flashcard::fc_QNA_GameScenes.size())) i = 0;
  return i;
}

// ---- score table

void QNA_DB_Manager::Describe(Schema<QNA_DB_Manager>& s) {
  s.Field("file", &QNA_DB_Manager::file);
}

void QNA_DB_Manager::Awake() {
  std::filesystem::path dir = GetEngine().Config().dataDir;
  // Without a data folder the table lives in memory and the scores are gone when the app closes.
  db_ = std::make_unique<storage::Database>(dir.empty() ? storage::Database::InMemory()
                                                        : storage::Database::Open(dir / file));
  if (!db_->Problem().empty()) log::Warn("Quiz scores: " + db_->Problem());
  if (!db_->Ok() ||
      !db_->Execute(
          "CREATE TABLE IF NOT EXISTS QNA_TestData1 (ID INTEGER PRIMARY KEY AUTOINCREMENT, wordKey TEXT, "
          "cardId INTEGER, language TEXT, rightCount INTEGER, totalCount INTEGER, testLanguage INTEGER, "
          "level TEXT)")) {
    log::Warn("the score table cannot be used; scores are not kept: " + db_->LastError());
    // A quiz can be played without a table: the score methods check Connected() before they touch
    // db_.
    db_.reset();
  }
}

// The order of these five values must match the placeholders in kWhere, and the insert below picks
// them by position. The fourth is 2 for traditional and 1 for simplified Chinese.
std::vector<storage::Value> QNA_DB_Manager::Context(const std::string& key_word,
                                                    const std::string& language) const {
  return {key_word, int64_t(GlobalVariable::current_cardId), language, int64_t(Traditional() ? 2 : 1),
          NameOf(GlobalVariable_Flashcard::fc_QNA_Level)};
}

namespace {
// Rows are stored under this lower-case name, so a language passed to GetReportItemOne() has to be
// spelled the same way.
std::string CurrentLanguage() {
  std::string name = NameOf(GlobalVariable::firstSound);
  for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
  return name;
}
constexpr const char* kWhere =
    " WHERE wordKey = ? AND cardId = ? AND language = ? AND testLanguage = ? AND level = ?";
}  // namespace

// Removes the word's row for the current category, voice, script and level only; its scores in
// other settings stay.
void QNA_DB_Manager::CleanReportDataOne(const std::string& key_word) {
  if (!Connected()) return;
  db_->Execute(std::string("DELETE FROM QNA_TestData1") + kWhere, Context(key_word, CurrentLanguage()));
}

// Adds one answer to the word's row, or makes the row on the first answer. A right answer followed
// by a wrong one gives 1 of 1 and then 1 of 2.
void QNA_DB_Manager::UpadteReportData(const std::string& key_word, bool isRight) {
  if (!Connected()) return;
  std::vector<storage::Row> rows =
      db_->Query(std::string("SELECT ID, rightCount, totalCount FROM QNA_TestData1") + kWhere,
                 Context(key_word, CurrentLanguage()));
  if (rows.empty() || rows[0].size() < 3) {
    log::Trace("insert report data");
    std::vector<storage::Value> c = Context(key_word, CurrentLanguage());
    db_->Execute(
        "INSERT INTO QNA_TestData1 (wordkey, cardId, language, rightCount, totalCount, testLanguage, level) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {c[0], c[1], c[2], int64_t(isRight ? 1 : 0), int64_t(1), c[3], c[4]});
    return;
  }
  int64_t id = storage::AsInt(rows[0][0]);
  // The total already includes this answer while right does not, which is why the trace takes one
  // off the total and the update adds one to right.
  int64_t right = storage::AsInt(rows[0][1]), total = storage::AsInt(rows[0][2]) + 1;
  log::Trace("rowId:" + std::to_string(id) + " rightCount:" + std::to_string(right) +
             " totalCount:" + std::to_string(total - 1));
  if (isRight)
    db_->Execute("Update QNA_TestData1 SET rightCount = ?, totalCount = ? WHERE ID = ?",
                 {right + 1, total, id});
  else
    db_->Execute("Update QNA_TestData1 SET totalCount = ? WHERE ID = ?", {total, id});
}

// No value means that there is no usable table or that the word was never answered; a word
// answered only wrongly gives counts with 0 right.
std::optional<QNA_DB_Manager::Counts> QNA_DB_Manager::GetReportItemOne(const std::string& key_word,
                                                                       const std::string& language) {
  if (!Connected()) return std::nullopt;
  std::vector<storage::Row> rows = db_->Query(
      std::string("SELECT rightCount, totalCount FROM QNA_TestData1") + kWhere, Context(key_word, language));
  if (rows.empty() || rows[0].size() < 2) return std::nullopt;
  return Counts{int(storage::AsInt(rows[0][0])), int(storage::AsInt(rows[0][1]))};
}

// ---- voice bar

void QNA_LanguageBar::Describe(Schema<QNA_LanguageBar>& s) {
  s.Field("onChangeLanguage", &QNA_LanguageBar::onChangeLanguage);
}

// The voice is loaded here so that it is in place before Start() makes its first announcement.
void QNA_LanguageBar::Awake() {
  LoadFamilyVoice(GetEngine(), "Flashcard");
}

// Announces once without any change, so listeners already attached can set their texts for the
// current voice.
void QNA_LanguageBar::Start() {
  if (auto* bar = GetObject().Get<VoiceBar>()) bar->changed.Add([this](VoiceLang) { ShowSetting(); }, this);
  ShowSetting();
}

// Listeners added in code, such as the picture quiz, are told before those wired up in the scene.
void QNA_LanguageBar::ShowSetting() {
  OnChangeLanguage.Raise();
  onChangeLanguage.Raise();
}

// ---- ways out

void QNA_BackButton::Describe(Schema<QNA_BackButton>& s) {
  s.Handler("BackToFlashcard", &QNA_BackButton::BackToFlashcard);
  s.Handler("BackToQNA_Map", &QNA_BackButton::BackToQNA_Map);
  s.Handler("GoToQNA_Map", &QNA_BackButton::GoToQNA_Map);
  s.Handler("CloseGame", &QNA_BackButton::CloseGame);
}

// Category 4 returns to its own scene "Card4"; ids from 7 up go back through the shared
// "Card_Net".
void QNA_BackButton::BackToFlashcard() {
  int n = GlobalVariable::current_cardId;
  if (n < 7)
    GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), "Card" + std::to_string(n), true);
  else
    GlobalVariable_Flashcard::fc_QNA_Open(GetEngine(), false, "QNA_Map", "Card_Net");
}
void QNA_BackButton::BackToQNA_Map() {
  GameUtility::GoToSceneName_NotAddSuffix(GetEngine(), "QNA_Map", true);
}
void QNA_BackButton::GoToQNA_Map() {
  BackToQNA_Map();
}
// Leaves by the same step that follows a finished game, so closing moves on to the next scene.
void QNA_BackButton::CloseGame() {
  GlobalVariable_Flashcard::fc_QNA_GoToNextScene(GetEngine(), BuiltInCategory());
}

// ---- award

void QNA_Award_Control::Describe(Schema<QNA_Award_Control>& s) {
  s.Field("particlePrefab", &QNA_Award_Control::particlePrefab);
  s.Field("yeahSound", &QNA_Award_Control::yeahSound);
}

void QNA_Award_Control::Start() {
  Object& self = GetObject();
  CreateStarBurst(GetScene(), self.Position(), self.Layer(), particlePrefab);
  // The lambda gets its own copy of the clip name and so does not reach back into this component
  // 0.6 s later.
  std::string clip = yeahSound;
  Engine& engine = GetEngine();
  engine.Time().Invoke(*this, "Yeah", 0.6, [&engine, clip] { Effect(engine, clip); });
}

// ---- progress heart

void QNA_RedHeart::Describe(Schema<QNA_RedHeart>& s) {
  s.Field("beginPoint", &QNA_RedHeart::beginPoint);
  s.Field("endPoint", &QNA_RedHeart::endPoint);
  s.Field("redBar", &QNA_RedHeart::redBar);
  s.Field("heartPrefab", &QNA_RedHeart::heartPrefab);
}

void QNA_RedHeart::InitData() {
  current_redheart_idx = 0;
  RedBar_Action();
}

void QNA_RedHeart::RedBar_Action() {
  // Keeps extra misses from pushing the index below 0 and extra catches from pushing it past the
  // end. The minimum of 1 also keeps the division below from being by zero.
  current_redheart_idx = std::clamp(current_redheart_idx, 0, std::max(1, redheartCount));
  if (!beginPoint || !endPoint || !heartPrefab) return;
  float t = float(current_redheart_idx) / float(std::max(1, redheartCount));
  glm::vec2 at = beginPoint->LocalPosition() + (endPoint->LocalPosition() - beginPoint->LocalPosition()) * t;
  GetEngine().Tweening().MoveLocal(*heartPrefab, at, 0.3f);
  if (redBar)
    if (auto* bar = redBar->Get<Sprite>()) {
      // A width of 0 would draw the bar at its picture's own size: an empty bar keeps a sliver.
      constexpr float kEmpty = 0.3f;
      float width = std::max(kEmpty, at.x - beginPoint->LocalPosition().x);
      // The tween holds a reference that it checks on each step, so a bar destroyed halfway is
      // left alone.
      Ref<Object> target = redBar;
      GetEngine().Tweening().Value(*redBar, bar->size.x, width, 0.3f, [target](float w) {
        if (target)
          if (auto* s = target->Get<Sprite>()) s->size.x = w;
      });
    }
}

}  // namespace wg::quizzes
