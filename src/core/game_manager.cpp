/*
 * Reads and writes the app's settings, counters, marks and records as keyed values in the engine's
 * preference store. The setting savers take no value: the caller changes the global static first,
 * then saves it. The getters only return what is stored and leave the static alone, so restoring
 * it is up to the caller. Saver and getter must build the same key, and a renamed key reads as
 * never written.
 */
#include "core/game_manager.h"

#include <string_view>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/storage/preferences.h"

namespace wg::core {

namespace {
using GV = GlobalVariable;
using GVF = GlobalVariable_Flashcard;
// Part of the key of the news flag, here "ParentsZoneNewMsgFlag1". Another id means another key,
// which starts as unread.
const std::string kNewsId = "1";
}  // namespace

// The view holds a reference to the store, so it must not be kept longer than the engine.
GameManager GameManager::Of(Engine& engine) {
  return GameManager(engine.Prefs());
}

void GameManager::SaveOsLanguage() {
  prefs_.SetString("OSLanguage", NameOf(GV::osLanguage));
}
std::string GameManager::GetUserSaveOsLanguage() const {
  // Until the first save the default is the static's present value, so the answer follows the
  // static; afterwards the stored name wins. The sound getters below work the same way.
  return prefs_.GetString("OSLanguage", NameOf(GV::osLanguage));
}
void GameManager::SaveSoundMode() {
  prefs_.SetString("SoundMode", NameOf(GV::soundMode));
}
std::string GameManager::GetSoundMode() const {
  return prefs_.GetString("SoundMode", NameOf(GV::soundMode));
}
void GameManager::SaveFirstSound() {
  prefs_.SetString("FirstSound", NameOf(GV::firstSound));
}
std::string GameManager::GetFirstSound() const {
  return prefs_.GetString("FirstSound", NameOf(GV::firstSound));
}
void GameManager::SaveFirstSound_LearnEnglish() {
  prefs_.SetString("FirstSound_LearnEnglish", NameOf(GV::firstSound_learnEnglish));
}
std::string GameManager::GetFirstSound_LearnEnglish() const {
  return prefs_.GetString("FirstSound_LearnEnglish", NameOf(GV::firstSound_learnEnglish));
}
void GameManager::SaveFirstSound_Habits() {
  prefs_.SetString("FirstSound_Habits", NameOf(GV::firstSound_Habits));
}
std::string GameManager::GetFirstSound_Habits() const {
  return prefs_.GetString("FirstSound_Habits", NameOf(GV::firstSound_Habits));
}
void GameManager::SaveFirstSound_Zoo() {
  prefs_.SetString("FirstSound_Zoo", NameOf(GV::firstSound_Zoo));
}
std::string GameManager::GetFirstSound_Zoo() const {
  return prefs_.GetString("FirstSound_Zoo", NameOf(GV::firstSound_Zoo));
}
void GameManager::SaveFirstSound_LearnMath() {
  prefs_.SetString("FirstSound_LearnMath", NameOf(GV::firstSound_LearnMath));
}
std::string GameManager::GetFirstSound_LearnMath() const {
  return prefs_.GetString("FirstSound_LearnMath", NameOf(GV::firstSound_LearnMath));
}
void GameManager::SaveReadLanguage() {
  prefs_.SetString("ReadLanguageMode", NameOf(GV::readLanguageMode));
}
std::string GameManager::GetReadLanguage() const {
  // Here the default is fixed: before the first save the answer is "cn" whatever readLanguageMode
  // holds.
  return prefs_.GetString("ReadLanguageMode", "cn");
}
void GameManager::SaveMoveCardMode() {
  prefs_.SetString("FC_MoveCardMode", NameOf(GVF::fc_CardInMode));
}
// The stored default, not the static, decides the turning mode of a first start.
std::string GameManager::GetMoveCardMode() const {
  return prefs_.GetString("FC_MoveCardMode", "Swipe");
}
void GameManager::SavePinyinShow() {
  prefs_.SetString("FC_PinyinShow", NameOf(GVF::fc_CardPinyinShow));
}
std::string GameManager::GetPinyinShow() const {
  // A fixed default again, so pinyin counts as shown until something else is saved.
  return prefs_.GetString("FC_PinyinShow", "On");
}

void GameManager::SaveMusicOnOff() {
  // The three switches are stored as integers, not as names like the modes above, and a read must
  // use the same type.
  prefs_.SetInt("canMusic", GV::canMusic);
}
int GameManager::GetMusicOnOff() const {
  return prefs_.GetInt("canMusic", GV::canMusic);
}
void GameManager::SaveSoundOnOff() {
  prefs_.SetInt("canSound", GV::canSound);
}
int GameManager::GetSoundOnOff() const {
  return prefs_.GetInt("canSound", GV::canSound);
}
void GameManager::SaveSpeakerOnOff() {
  prefs_.SetInt("canSpeaker", GV::canSpeaker);
}
int GameManager::GetSpeakerOnOff() const {
  return prefs_.GetInt("canSpeaker", GV::canSpeaker);
}

void GameManager::Count(const std::string& key) {
  // A missing key counts as 0, so the first call stores 1.
  prefs_.SetInt(key, prefs_.GetInt(key, 0) + 1);
}
void GameManager::SaveRateMeCount() {
  // The key carries rVersion, so a new version string starts counting from 0 again while the old
  // count stays under its own key.
  Count("RateMeCount" + GV::rVersion);
}
int GameManager::GetRateMeCount() const {
  return prefs_.GetInt("RateMeCount" + GV::rVersion, 0);
}
void GameManager::SaveUserHasRate(int flag) {
  prefs_.SetInt("UserHasRate", flag);
}
int GameManager::GetUserHasRate() const {
  return prefs_.GetInt("UserHasRate", 0);
}
void GameManager::SaveParentsZoneNewMsgFlag() {
  prefs_.SetInt("ParentsZoneNewMsgFlag" + kNewsId, 1);
}
bool GameManager::GetParentsZoneNewMsgHasRead() {
  // Asking also writes, which is why this getter is not const. Only a stored 1 means read; a
  // missing key or another number means unread.
  const std::string key = "ParentsZoneNewMsgFlag" + kNewsId;
  log::Trace("newId:" + kNewsId);
  int read = prefs_.GetInt(key, 0);
  log::Trace("readFlag:" + std::to_string(read));
  // Written as 0 so that the key exists from the first look on.
  if (read != 1) prefs_.SetInt(key, 0);
  return read == 1;
}
void GameManager::SaveTrophyCount() {
  // The key is spelled like the saver, and GetTrophyCount must read that same spelling.
  Count("SaveTrophyCount");
}
int GameManager::GetTrophyCount() const {
  return prefs_.GetInt("SaveTrophyCount", 0);
}

void GameManager::SaveDownloadZipSuccess(const std::string& flag) {
  prefs_.SetInt("SaveZipSuccess_" + flag, 1);
}
void GameManager::ResetDownloadZipSuccess(const std::string& flag) {
  // Writes 0 instead of removing the key; the getter answers 0 for a reset flag and for one never
  // saved alike.
  prefs_.SetInt("SaveZipSuccess_" + flag, 0);
}
int GameManager::GetDownloadZipSuccess(const std::string& flag) const {
  return prefs_.GetInt("SaveZipSuccess_" + flag, 0);
}
void GameManager::SaveWriteABC_Letter(const std::string& letter) {
  // The writing and spelling marks are the strings "1" and "0", not integers, so callers compare
  // text. No method of this class sets them back.
  prefs_.SetString("ZizizEZA_WriteLetter_" + letter, "1");
}
std::string GameManager::GetWriteABC_Letter(const std::string& letter) const {
  return prefs_.GetString("ZizizEZA_WriteLetter_" + letter, "0");
}
void GameManager::SaveWriteABC_AfterGame(const std::string& flag) {
  prefs_.SetString("ZizizEZA_WriteLetter_AfterGame" + flag, "1");
}
std::string GameManager::GetWriteABC_AfterGame(const std::string& flag) const {
  return prefs_.GetString("ZizizEZA_WriteLetter_AfterGame" + flag, "0");
}
void GameManager::SaveAlphabetForSpell(const std::string& flag) {
  prefs_.SetString("ZizizEZA_AlphabetForSpell_" + flag, "1");
}
std::string GameManager::GetAlphabetForSpell(const std::string& flag) const {
  return prefs_.GetString("ZizizEZA_AlphabetForSpell_" + flag, "0");
}

// Gifts of one type form a single string with a bar after each name. With "cat|dog|" stored, "dog"
// changes nothing and "cow" gives "cat|dog|cow|". A name must not contain a bar itself, since it
// would be read back as two gifts.
void GameManager::SaveGift(const std::string& giftName, const std::string& type) {
  const std::string key = "MyGifts" + type;
  std::string gifts = prefs_.GetString(key, "");
  // A view into gifts, which must stay unchanged while the loop runs.
  std::string_view rest = gifts;
  while (!rest.empty()) {
    size_t bar = rest.find('|');
    std::string_view gift = rest.substr(0, bar);
    // Whole names are compared, so "do" is not taken for "dog" as a plain substring search would
    // do.
    if (!gift.empty() && gift == giftName) return;
    if (bar == std::string_view::npos) break;
    rest.remove_prefix(bar + 1);
  }
  prefs_.SetString(key, gifts + giftName + "|");
}
void GameManager::ClearGift(const std::string& type) {
  // The key stays, with an empty list, which reads the same as a type that never had gifts.
  prefs_.SetString("MyGifts" + type, "");
}
std::string GameManager::GetGifts(const std::string& type) const {
  // Returned raw: the closing bar means that splitting at bars yields an empty last part.
  return prefs_.GetString("MyGifts" + type, "");
}

void GameManager::SaveBestScoreForTimeLimit150s(float newScore) {
  const std::string key = "BestScoreimeLimit150s";
  float stored = prefs_.GetFloat(key, 0);
  // A stored 0 stands for no record yet, so the first score is taken as it is. After 80, a 60 is
  // ignored and a 95 replaces it.
  if (stored == 0) prefs_.SetFloat(key, newScore);
  if (newScore > stored) prefs_.SetFloat(key, newScore);
}
float GameManager::GetBestScoreForTimeLimit150s() const {
  return prefs_.GetFloat("BestScoreimeLimit150s", 0);
}
void GameManager::SaveBestScoreLevel(int level, float newScore) {
  const std::string key = "BestScoreLevel" + std::to_string(level);
  float stored = prefs_.GetFloat(key, 0);
  // This test is what lets a first record in: no positive score is below the default 0, so the
  // comparison underneath would refuse them all. After 42.5, a 40 is stored and a 50 is not.
  if (stored == 0) prefs_.SetFloat(key, newScore);
  if (newScore < stored) prefs_.SetFloat(key, newScore);
}
float GameManager::GetBestScoreLevel(int level) const {
  return prefs_.GetFloat("BestScoreLevel" + std::to_string(level), 0);
}
void GameManager::SaveBestStarLevel(int level, int starCount) {
  const std::string key = "BestStarLevel" + std::to_string(level);
  // Stars only go up. A result of 0 stars writes nothing, because a missing key already reads as
  // 0.
  if (prefs_.GetInt(key, 0) < starCount) prefs_.SetInt(key, starCount);
}
int GameManager::GetBestStarLevel(int level) const {
  return prefs_.GetInt("BestStarLevel" + std::to_string(level), 0);
}
void GameManager::SaveLevelOnOff(const std::string& tag, int flag) {
  // The flag is stored as given, and a tag never saved reads as 0.
  prefs_.SetInt("level" + tag, flag);
}
int GameManager::GetLevelOnOff(const std::string& tag) const {
  return prefs_.GetInt("level" + tag, 0);
}

}  // namespace wg::core
