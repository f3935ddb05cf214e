// Every category opened from the map by touch, every card paged through: its picture, its words and its three
// voices, with no error. Built-in categories open their own viewer; the others come through the loading
// scene.
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/bundle_cache.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"
#include "support/play.h"

namespace wg::test {
namespace {
using Json = nlohmann::json;

constexpr int kCategories = 30;
constexpr int kIconsAPage = 6;

class Category : public ::testing::TestWithParam<int> {};

// The centre card's key: its Chinese button is named after it.
std::string CentreKey(const Json& state) {
  for (const Json& t : state["touchables"]) {
    std::string name = t.value("name", "");
    if (name.starts_with("BtnTextCN_")) return name.substr(10);
  }
  return "";
}

TEST_P(Category, OpensFromTheMapAndEveryCardShowsAndSpeaks) {
  const int id = GetParam();
  Play play("Flashcard_Map");
  ASSERT_TRUE(play.AwaitScene("Flashcard_Map"));
  play.Wait(0.5);
  // The icon listed as 4 opens category 5 and the reverse.
  int listed = id == 4 ? 5 : id == 5 ? 4 : id;
  for (int page = 1; page < (listed - 1) / kIconsAPage + 1; ++page) {
    ASSERT_TRUE(play.Do("drag 1000 400 300 400")["ok"].get<bool>());
    play.Wait(0.5);
  }
  ASSERT_TRUE(play.Tap("Icon" + std::to_string(listed))) << "icon " << listed << " not on screen";
  std::string viewer = id < 7 ? "Card" + std::to_string(id) : "Card_Net";
  ASSERT_TRUE(play.AwaitScene(viewer, 30));
  play.Wait(1.5);  // the first card is spoken after a second

  Engine& engine = play.GetEngine();
  std::set<std::string> seen;
  std::string first;
  for (int turn = 0; turn < 40; ++turn) {
    Json state = play.Do("state");
    std::string key = CentreKey(state);
    ASSERT_FALSE(key.empty()) << "no card in the centre";
    if (key == first) break;  // round the ring and back to the start
    if (first.empty()) first = key;
    seen.insert(key);
    // The words: the English word and at least one Chinese character with its pinyin.
    ASSERT_GE(state["texts"].size(), 3u) << key;
    // The picture, and all three voices: the English and Mandarin by touch, the Cantonese one present.
    Json tree = play.Do("tree");
    bool photo = false;
    for (const Json& o : tree["objects"]) {
      std::string path = o.value("path", "");
      if (path.ends_with("/Photo") && o["sprite"].is_string() && o.value("x", -1.0) > 500 &&
          o.value("x", 2000.0) < 780)
        photo = true;
    }
    EXPECT_TRUE(photo) << key;
    play.sounds.clear();
    ASSERT_TRUE(play.Tap("TextEN"));
    ASSERT_TRUE(play.Tap("BtnTextCN_" + key));
    std::string en = id <= 21 ? "Flashcards/Card" + std::to_string(id) + "/EN/" + key : key;
    std::string ma = id <= 21 ? "Flashcards/Card" + std::to_string(id) + "/MA/" + key + "-ma" : key + "-ma";
    EXPECT_NE(std::find(play.sounds.begin(), play.sounds.end(), en), play.sounds.end()) << key;
    EXPECT_NE(std::find(play.sounds.begin(), play.sounds.end(), ma), play.sounds.end()) << key;
    if (id <= 21) {
      EXPECT_TRUE(engine.Assets().Exists("Flashcards/Card" + std::to_string(id) + "/CA/" + key + "-ca"))
          << key;
    }
    // Next card.
    ASSERT_TRUE(play.Do("drag 1000 300 300 300")["ok"].get<bool>());
    play.Wait(0.6);
  }
  EXPECT_GE(seen.size(), 12u);
  EXPECT_TRUE(play.errors.empty()) << play.errors.front();
}

INSTANTIATE_TEST_SUITE_P(AllThirty, Category, ::testing::Range(1, kCategories + 1));

}  // namespace
}  // namespace wg::test

namespace wg::test {
namespace {

// Each setting, stored as the settings scene stores it, changes the viewer the next time it opens.
struct SettingCase {
  const char* key;
  const char* value;
  const char* shows;   // a text the centre card shows, or ""
  const char* spoken;  // the first clip spoken, or ""
  bool arrows;         // the arrow buttons are there
  bool pinyin;         // pinyin is laid out
};

class ViewerSetting : public ::testing::TestWithParam<SettingCase> {};

TEST_P(ViewerSetting, ChangesTheViewerAndOutlivesARestart) {
  const SettingCase c = GetParam();
  std::unique_ptr<Play> first = std::make_unique<Play>("Card1");
  first->GetEngine().Prefs().SetString(c.key, c.value);
  std::filesystem::path data = first->DataDir();
  first->KeepData();
  first.reset();
  Play play("Card1", data);  // a restart on the same data folder
  ASSERT_TRUE(play.AwaitScene("Card1"));
  play.Wait(1.5);
  Json state = play.Do("state");
  bool arrows = false, pinyin = false, shows = std::string(c.shows).empty();
  for (const Json& t : state["touchables"]) {
    std::string name = t.value("name", "");
    if (name == "Right" || name == "Left") arrows = true;
    if (name.starts_with("BtnTextPinYi_")) pinyin = true;
  }
  for (const Json& t : state["texts"])
    if (t.get<std::string>() == c.shows) shows = true;
  EXPECT_EQ(arrows, c.arrows);
  EXPECT_EQ(pinyin, c.pinyin);
  EXPECT_TRUE(shows) << state["texts"].dump();
  if (*c.spoken) {
    ASSERT_FALSE(play.sounds.empty());
    bool heard = false;
    for (const std::string& s : play.sounds)
      if (s == c.spoken) heard = true;
    EXPECT_TRUE(heard) << c.spoken;
  }
}

// Category 1 in key order shows "banana" first (香蕉; the Cantonese deck's word is the same here).
INSTANTIATE_TEST_SUITE_P(
    EachSetting, ViewerSetting,
    ::testing::Values(
        SettingCase{"FC_MoveCardMode", "Button", "banana", "Flashcards/Card1/MA/banana-ma", true, true},
        SettingCase{"FC_MoveCardMode", "Swipe", "banana", "", false, true},
        SettingCase{"FC_PinyinShow", "Off", "香蕉", "", false, false},
        SettingCase{"SoundMode", "Ca_En", "香蕉", "", false, false},
        SettingCase{"FirstSound", "En", "banana", "Flashcards/Card1/EN/banana", false, true},
        SettingCase{"FirstSound", "Ca", "banana", "Flashcards/Card1/CA/banana-ca", false, false},
        SettingCase{"OSLanguage", "TraditionalChinese", "蕉", "", false, true}));

}  // namespace
}  // namespace wg::test
