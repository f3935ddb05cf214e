#pragma once
// The one owner of the app's persisted settings and progress, over the engine's preference store. Every read
// passes a default, enumerations are stored by their member names, and a save writes the current static.
// It holds no state of its own: GameManager::Of(engine) is a cheap view of that engine's store.
#include <string>

#include "core/global_variable.h"

namespace wg {
class Engine;
namespace storage {
class Preferences;
}
}  // namespace wg

namespace wg::core {

class GameManager {
 public:
  explicit GameManager(storage::Preferences& prefs) : prefs_(prefs) {}
  static GameManager Of(Engine& engine);
  // The holder of the instance: the view of the engine's store, made when asked.
  struct Nested {
    static GameManager instance(Engine& engine) { return Of(engine); }
  };
  static GameManager Instance(Engine& engine) { return Nested::instance(engine); }

  void SaveOsLanguage();
  std::string GetUserSaveOsLanguage() const;
  void SaveSoundMode();
  std::string GetSoundMode() const;
  void SaveFirstSound();
  std::string GetFirstSound() const;
  void SaveFirstSound_LearnEnglish();
  std::string GetFirstSound_LearnEnglish() const;
  void SaveFirstSound_Habits();
  std::string GetFirstSound_Habits() const;
  void SaveFirstSound_Zoo();
  std::string GetFirstSound_Zoo() const;
  void SaveFirstSound_LearnMath();
  std::string GetFirstSound_LearnMath() const;
  void SaveReadLanguage();
  std::string GetReadLanguage() const;
  void SaveMoveCardMode();
  std::string GetMoveCardMode() const;
  void SavePinyinShow();
  std::string GetPinyinShow() const;

  void SaveMusicOnOff();
  int GetMusicOnOff() const;
  void SaveSoundOnOff();
  int GetSoundOnOff() const;
  void SaveSpeakerOnOff();
  int GetSpeakerOnOff() const;

  void SaveRateMeCount();
  int GetRateMeCount() const;
  void SaveUserHasRate(int flag);
  int GetUserHasRate() const;
  void SaveParentsZoneNewMsgFlag();
  bool GetParentsZoneNewMsgHasRead();
  void SaveTrophyCount();
  int GetTrophyCount() const;

  void SaveDownloadZipSuccess(const std::string& flag);
  void ResetDownloadZipSuccess(const std::string& flag);
  int GetDownloadZipSuccess(const std::string& flag) const;
  void SaveWriteABC_Letter(const std::string& letter);
  std::string GetWriteABC_Letter(const std::string& letter) const;
  void SaveWriteABC_AfterGame(const std::string& flag);
  std::string GetWriteABC_AfterGame(const std::string& flag) const;
  void SaveAlphabetForSpell(const std::string& flag);
  std::string GetAlphabetForSpell(const std::string& flag) const;

  void SaveGift(const std::string& giftName, const std::string& type);
  void ClearGift(const std::string& type);
  std::string GetGifts(const std::string& type) const;

  void SaveBestScoreForTimeLimit150s(float newScore);  // higher wins
  float GetBestScoreForTimeLimit150s() const;
  void SaveBestScoreLevel(int level, float newScore);  // lower wins
  float GetBestScoreLevel(int level) const;
  void SaveBestStarLevel(int level, int starCount);
  int GetBestStarLevel(int level) const;
  void SaveLevelOnOff(const std::string& tag, int flag);
  int GetLevelOnOff(const std::string& tag) const;

 private:
  void Count(const std::string& key);
  storage::Preferences& prefs_;
};

}  // namespace wg::core
