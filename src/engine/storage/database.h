#pragma once
// A small SQLite connection: statements with positional parameters, rows read as text or numbers.
// Failures never throw: they are logged, and the call answers false or an empty result.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace wg::storage {

using Value = std::variant<std::monostate, int64_t, double, std::string>;
using Row = std::vector<Value>;

class Database {
 public:
  // Opens (creating) a file; Ok() is false when it cannot be opened. A file that is not a sound database is
  // moved aside to `<name>.damaged-<n>` and a new one started, and Problem() says so in one line.
  static Database Open(const std::filesystem::path& file);
  static Database InMemory();
  Database(Database&&) noexcept;
  Database& operator=(Database&&) noexcept;
  ~Database();

  bool Ok() const;
  bool Execute(const std::string& sql, const std::vector<Value>& params = {});
  std::vector<Row> Query(const std::string& sql, const std::vector<Value>& params = {});
  const std::string& LastError() const;
  const std::string& Problem() const;  // empty when the file opened as it was

 private:
  struct Impl;
  explicit Database(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

std::string AsText(const Value& value);
int64_t AsInt(const Value& value);

}  // namespace wg::storage
