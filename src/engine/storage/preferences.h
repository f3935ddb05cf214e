#pragma once
// The key-value preference store: typed values (integer, float, text) under case-sensitive keys, kept in one
// SQLite file. Every write is committed at once, so a kill at any moment leaves the store readable with the
// last write. A damaged file is moved aside (never overwritten) and a fresh store is started. A file that
// cannot be written (a read-only folder, a full disk), at the start or later, gives a store in memory that
// starts from what the file holds. Either way the app starts, and `Problem()` says what happened in one line
// (which the owner shows; a store that stops taking writes during a run logs it itself).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wg::storage {

class Preferences {
 public:
  static Preferences Open(const std::filesystem::path& file);
  static Preferences InMemory();
  Preferences(Preferences&&) noexcept;
  Preferences& operator=(Preferences&&) noexcept;
  ~Preferences();

  int GetInt(const std::string& key, int fallback) const;
  float GetFloat(const std::string& key, float fallback) const;
  std::string GetString(const std::string& key, const std::string& fallback) const;
  bool HasKey(const std::string& key) const;
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  std::vector<std::string> Keys() const;

  // Empty when the store opened cleanly; otherwise one line for the user, e.g. why it lives in memory.
  const std::string& Problem() const;
  bool Persistent() const;

 private:
  struct Impl;
  explicit Preferences(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace wg::storage
