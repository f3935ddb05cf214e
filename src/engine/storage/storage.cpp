// Both stores sit on the same few SQLite routines, which never log: each caller decides what a failure means.
#include <sqlite3.h>

#include <charconv>
#include <climits>
#include <utility>

#include "engine/base/log.h"
#include "engine/storage/database.h"
#include "engine/storage/preferences.h"

namespace wg::storage {
namespace {

struct ConnectionCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

constexpr int kBusyMilliseconds = 2000;

// Opens (creating) a file or, for an empty path, a private in-memory database. The connection may be null.
int OpenConnection(const std::filesystem::path& file, Connection& connection, std::string& error) {
  sqlite3* raw = nullptr;
  std::string name = file.empty() ? ":memory:" : file.string();
  int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection.reset(raw);
  if (rc != SQLITE_OK) {
    error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    connection.reset();
    return rc;
  }
  sqlite3_busy_timeout(raw, kBusyMilliseconds);
  return SQLITE_OK;
}

int Bind(sqlite3_stmt* statement, const std::vector<Value>& params) {
  for (size_t i = 0; i < params.size(); ++i) {
    int index = static_cast<int>(i) + 1;
    const Value& value = params[i];
    int rc = SQLITE_OK;
    if (const auto* number = std::get_if<int64_t>(&value)) {
      rc = sqlite3_bind_int64(statement, index, *number);
    } else if (const auto* real = std::get_if<double>(&value)) {
      rc = sqlite3_bind_double(statement, index, *real);
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      rc = sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    } else {
      rc = sqlite3_bind_null(statement, index);
    }
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

Row ReadRow(sqlite3_stmt* statement) {
  Row row;
  int columns = sqlite3_column_count(statement);
  row.reserve(static_cast<size_t>(columns));
  for (int c = 0; c < columns; ++c) {
    switch (sqlite3_column_type(statement, c)) {
      case SQLITE_INTEGER:
        row.emplace_back(static_cast<int64_t>(sqlite3_column_int64(statement, c)));
        break;
      case SQLITE_FLOAT:
        row.emplace_back(sqlite3_column_double(statement, c));
        break;
      case SQLITE_NULL:
        row.emplace_back(std::monostate{});
        break;
      default: {  // text, and blobs read as bytes
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, c));
        row.emplace_back(
            std::string(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(statement, c))));
      }
    }
  }
  return row;
}

// Runs every statement in `sql`; parameters fit a text of one statement. Answers an SQLite result code.
int Run(sqlite3* db, const std::string& sql, const std::vector<Value>& params, std::vector<Row>* rows,
        std::string& error) {
  const char* tail = sql.c_str();
  const char* end = tail + sql.size();
  bool first = true;
  while (tail < end) {
    sqlite3_stmt* raw = nullptr;
    const char* next = nullptr;
    int rc = sqlite3_prepare_v2(db, tail, static_cast<int>(end - tail), &raw, &next);
    Statement statement(raw);
    if (rc != SQLITE_OK) {
      error = sqlite3_errmsg(db);
      return rc;
    }
    tail = next;
    if (!statement) continue;  // a comment or blank tail
    int expected = sqlite3_bind_parameter_count(raw);
    size_t given = first ? params.size() : 0;
    if (static_cast<size_t>(expected) != given) {
      error = fmt::format("the statement takes {} parameters, {} given", expected, given);
      return SQLITE_RANGE;
    }
    if (rc = Bind(raw, first ? params : std::vector<Value>{}); rc != SQLITE_OK) {
      error = sqlite3_errmsg(db);
      return rc;
    }
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
      if (rows) rows->push_back(ReadRow(raw));
    }
    if (rc != SQLITE_DONE) {
      error = sqlite3_errmsg(db);
      return rc;
    }
    first = false;
  }
  return SQLITE_OK;
}

enum class Opened { Ok, Damaged, Unwritable };

// Damage is told apart from a file that cannot be written (or read) by the code of the failure.
Opened Failed(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Opened::Damaged : Opened::Unwritable;
}

// Whether an open file is a sound database (an empty file is one). Nothing is written.
Opened CheckWhole(sqlite3* db, std::string& why) {
  std::vector<Row> check;
  if (int rc = Run(db, "PRAGMA integrity_check", {}, &check, why); rc != SQLITE_OK) return Failed(rc);
  if (check.size() != 1 || AsText(check[0][0]) != "ok") {
    why = check.empty() ? "no answer to the integrity check" : AsText(check[0][0]);
    return Opened::Damaged;
  }
  return Opened::Ok;
}

// Moves a damaged database and its journals to the first free `<name>.damaged-<n>`; empty on failure.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& why) {
  std::error_code error;
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path target = file;
    target += ".damaged-" + std::to_string(n);
    if (std::filesystem::exists(target, error)) continue;
    std::filesystem::rename(file, target, error);
    if (error) {
      why = error.message();
      return {};
    }
    for (const char* suffix : {"-wal", "-journal"}) {
      std::filesystem::path journal = file, journalTarget = target;
      journal += suffix;
      journalTarget += suffix;
      if (std::filesystem::exists(journal, error)) std::filesystem::rename(journal, journalTarget, error);
    }
    std::filesystem::path shared = file;
    shared += "-shm";
    std::filesystem::remove(shared, error);
    return target;
  }
  why = "too many damaged copies";
  return {};
}

}  // namespace

// ---- Database

struct Database::Impl {
  Connection db;
  std::string lastError;
  std::string problem;

  bool Run(const std::string& sql, const std::vector<Value>& params, std::vector<Row>* rows) {
    if (!db) {
      lastError = "the database is not open";
      return false;
    }
    if (storage::Run(db.get(), sql, params, rows, lastError) != SQLITE_OK) {
      log::Error(fmt::format("Database statement failed: {} ({})", lastError, sql));
      return false;
    }
    lastError.clear();
    return true;
  }
};

Database::Database(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;
Database::~Database() = default;

Database Database::Open(const std::filesystem::path& file) {
  auto impl = std::make_unique<Impl>();
  auto cannot = [&] {
    log::Error(fmt::format("Cannot open the database {}: {}", file.string(), impl->lastError));
    impl->db.reset();
    return Database(std::move(impl));
  };
  if (file.empty()) {
    impl->lastError = "no file name";
    return Database(std::move(impl));
  }
  if (OpenConnection(file, impl->db, impl->lastError) != SQLITE_OK) return cannot();
  // Nothing is written to a damaged file: it is set aside as it was found.
  std::string damage;
  if (CheckWhole(impl->db.get(), damage) == Opened::Damaged) {
    impl->db.reset();
    std::filesystem::path aside = MoveAside(file, impl->lastError);
    if (aside.empty() || OpenConnection(file, impl->db, impl->lastError) != SQLITE_OK) return cannot();
    impl->problem = fmt::format("{} was damaged, so it starts afresh; the old file is kept as {}.",
                                file.filename().string(), aside.filename().string());
    log::Trace(fmt::format("{}: {}", file.string(), damage));
  }
  return Database(std::move(impl));
}

const std::string& Database::Problem() const {
  static const std::string none;
  return impl_ ? impl_->problem : none;
}

Database Database::InMemory() {
  auto impl = std::make_unique<Impl>();
  OpenConnection({}, impl->db, impl->lastError);
  return Database(std::move(impl));
}

bool Database::Ok() const {
  return impl_ && impl_->db;
}

bool Database::Execute(const std::string& sql, const std::vector<Value>& params) {
  return impl_ && impl_->Run(sql, params, nullptr);
}

std::vector<Row> Database::Query(const std::string& sql, const std::vector<Value>& params) {
  std::vector<Row> rows;
  if (!impl_ || !impl_->Run(sql, params, &rows)) return {};
  return rows;
}

const std::string& Database::LastError() const {
  static const std::string moved = "the database was moved away";
  return impl_ ? impl_->lastError : moved;
}

std::string AsText(const Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int64_t>(&value)) return std::to_string(*number);
  if (const auto* real = std::get_if<double>(&value)) return fmt::format("{}", *real);
  return {};
}

int64_t AsInt(const Value& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) return *number;
  if (const auto* real = std::get_if<double>(&value)) return static_cast<int64_t>(*real);
  if (const auto* text = std::get_if<std::string>(&value)) {
    int64_t parsed = 0;
    std::from_chars(text->data(), text->data() + text->size(), parsed);
    return parsed;
  }
  return 0;
}

// ---- Preferences

namespace {

enum class Kind : int64_t { Int = 1, Float = 2, Text = 3 };

// Whether an open file is a sound database that holds our table, or none yet. Nothing is written.
Opened Check(sqlite3* db, std::string& why) {
  if (Opened whole = CheckWhole(db, why); whole != Opened::Ok) return whole;
  std::vector<Row> ours;
  const char* shape = "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'";
  if (int rc = Run(db, shape, {}, &ours, why); rc != SQLITE_OK) return Failed(rc);
  if (AsInt(ours.at(0).at(0)) == 1) {
    if (int rc = Run(db, "SELECT key, kind, value FROM prefs LIMIT 0", {}, nullptr, why); rc != SQLITE_OK)
      return (rc & 0xff) != SQLITE_ERROR ? Failed(rc) : Opened::Damaged;  // a table of someone else's shape
  }
  return Opened::Ok;
}

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);";

// Opens the store's file and makes sure it is a sound database holding our table.
Opened OpenStore(const std::filesystem::path& file, Connection& db, std::string& why) {
  if (int rc = OpenConnection(file, db, why); rc != SQLITE_OK) return Opened::Unwritable;
  // Nothing is written before the file is known to be ours: a damaged one is set aside as it was found.
  if (Opened checked = Check(db.get(), why); checked != Opened::Ok) {
    db.reset();
    return checked;
  }
  if (!file.empty() && sqlite3_db_readonly(db.get(), "main") == 1) {
    why = "the file is read-only";
    db.reset();
    return Opened::Unwritable;
  }
  // WAL with NORMAL sync: each write is committed at once, and a killed process loses none of them.
  std::string setup = std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;") + kCreateTable;
  if (int rc = Run(db.get(), setup, {}, nullptr, why); rc != SQLITE_OK) {
    db.reset();
    return Failed(rc);
  }
  return Opened::Ok;
}

// A file name as an SQLite URI, which gives "?", "#" and "%" a meaning of their own.
std::string FileUri(const std::filesystem::path& file, const char* query) {
  std::string uri = "file:";
  for (char c : std::filesystem::absolute(file).string()) {
    if (c == '?' || c == '#' || c == '%')
      uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    else
      uri += c;
  }
  return uri + "?" + query;
}

// Opens a store that cannot be written, for reading: as it is, or, where not even its shared-memory index
// can be made (a WAL store in a read-only folder, or on a full disk), as the bare file.
Opened OpenReadOnly(const std::filesystem::path& file, Connection& db, std::string& why) {
  Opened opened = Opened::Unwritable;
  for (const char* how : {"mode=ro", "immutable=1"}) {
    sqlite3* raw = nullptr;
    int rc =
        sqlite3_open_v2(FileUri(file, how).c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    db.reset(raw);
    if (rc != SQLITE_OK) {
      why = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
      db.reset();
      continue;
    }
    if (opened = Check(db.get(), why); opened == Opened::Ok) return opened;
    db.reset();
  }
  return opened;
}

// A private copy in memory of a whole database; null when it cannot be read.
Connection CopyToMemory(sqlite3* from, std::string& why) {
  Connection memory;
  if (OpenConnection({}, memory, why) != SQLITE_OK) return nullptr;
  sqlite3_backup* backup = sqlite3_backup_init(memory.get(), "main", from, "main");
  if (!backup) {
    why = sqlite3_errmsg(memory.get());
    return nullptr;
  }
  int rc = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (rc != SQLITE_DONE) {
    why = sqlite3_errstr(rc);
    return nullptr;
  }
  if (Run(memory.get(), kCreateTable, {}, nullptr, why) != SQLITE_OK) return nullptr;
  return memory;
}

// A write failure that says the file cannot take writes any more (read-only, full, gone), not a bad
// statement.
bool Unwritable(int rc) {
  int primary = rc & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_FULL || primary == SQLITE_IOERR ||
         primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

}  // namespace

struct Preferences::Impl {
  Connection db;
  std::string problem;
  bool persistent = false;

  static std::unique_ptr<Impl> Memory(std::string problem) {
    auto impl = std::make_unique<Impl>();
    std::string why;
    OpenStore({}, impl->db, why);
    impl->problem = std::move(problem);
    return impl;
  }

  // A store that cannot be written: a copy in memory of what it holds, so that what was stored is still
  // honoured and this run's changes hold until its end; empty when not even that can be read.
  static std::unique_ptr<Impl> ReadOnly(const std::filesystem::path& file, const std::string& why) {
    std::string readWhy;
    Connection stored;
    std::error_code error;
    if (std::filesystem::exists(file, error) && OpenReadOnly(file, stored, readWhy) == Opened::Ok)
      if (Connection copy = CopyToMemory(stored.get(), readWhy)) {
        auto impl = std::make_unique<Impl>();
        impl->db = std::move(copy);
        impl->problem = NotKept(file, why);
        return impl;
      }
    return Memory(fmt::format("Settings will not be kept: {} cannot be written ({}).", file.string(), why));
  }

  static std::string NotKept(const std::filesystem::path& file, const std::string& why) {
    return fmt::format("Changes to the settings will not be kept: {} cannot be written ({}).", file.string(),
                       why);
  }

  bool Run(const std::string& sql, const std::vector<Value>& params, std::vector<Row>* rows = nullptr) const {
    std::string why;
    if (!db || storage::Run(db.get(), sql, params, rows, why) != SQLITE_OK) {
      log::Error(fmt::format("Settings: {}", db ? why : "no store"));
      return false;
    }
    return true;
  }

  // A write; when the file stops taking them (its folder made read-only, the disk full), the store goes on
  // in memory from what the file holds, and says so once.
  void Write(const std::string& sql, const std::vector<Value>& params) {
    std::string why;
    int rc = db ? storage::Run(db.get(), sql, params, nullptr, why) : SQLITE_MISUSE;
    if (rc != SQLITE_OK && persistent && Unwritable(rc)) {
      std::string copyWhy;
      if (Connection copy = CopyToMemory(db.get(), copyWhy)) {
        const char* file = sqlite3_db_filename(db.get(), "main");
        problem = NotKept(file ? file : "the settings file", why);
        log::Warn(problem);
        db = std::move(copy);
        persistent = false;
        rc = storage::Run(db.get(), sql, params, nullptr, why);
      }
    }
    if (rc != SQLITE_OK) log::Error(fmt::format("Settings: {}", db ? why : "no store"));
  }

  // The stored value when the key holds that kind, as that type.
  template <typename T>
  std::optional<T> Get(const std::string& key, Kind kind) const {
    std::vector<Row> rows;
    if (!Run("SELECT value FROM prefs WHERE key = ? AND kind = ?", {key, static_cast<int64_t>(kind)},
             &rows) ||
        rows.empty()) {
      return std::nullopt;
    }
    if (const T* value = std::get_if<T>(&rows[0][0])) return *value;
    return std::nullopt;
  }

  void Set(const std::string& key, Kind kind, Value value) {
    Write(
        "INSERT INTO prefs(key, kind, value) VALUES(?, ?, ?)"
        " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
        {key, static_cast<int64_t>(kind), std::move(value)});
  }
};

Preferences::Preferences(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Preferences::Preferences(Preferences&&) noexcept = default;
Preferences& Preferences::operator=(Preferences&&) noexcept = default;
Preferences::~Preferences() = default;

Preferences Preferences::Open(const std::filesystem::path& file) {
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (error) return Preferences(Impl::ReadOnly(file, error.message()));

  auto impl = std::make_unique<Impl>();
  std::string why;
  Opened opened = OpenStore(file, impl->db, why);
  if (opened == Opened::Damaged) {
    std::string damage = why;
    std::filesystem::path aside = MoveAside(file, why);
    if (aside.empty())
      return Preferences(Impl::Memory(fmt::format(
          "Settings will not be kept: {} is damaged and cannot be moved aside ({}).", file.string(), why)));
    opened = OpenStore(file, impl->db, why);
    impl->problem =
        fmt::format("The settings were damaged, so they start afresh; the old file is kept as {}.",
                    aside.filename().string());
    log::Trace(fmt::format("{}: {}", file.string(), damage));
  }
  if (opened != Opened::Ok) return Preferences(Impl::ReadOnly(file, why));
  impl->persistent = true;
  return Preferences(std::move(impl));
}

Preferences Preferences::InMemory() {
  return Preferences(Impl::Memory({}));
}

int Preferences::GetInt(const std::string& key, int fallback) const {
  std::optional<int64_t> value = impl_ ? impl_->Get<int64_t>(key, Kind::Int) : std::nullopt;
  return value && *value >= INT_MIN && *value <= INT_MAX ? static_cast<int>(*value) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) const {
  std::optional<double> value = impl_ ? impl_->Get<double>(key, Kind::Float) : std::nullopt;
  return value ? static_cast<float>(*value) : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) const {
  std::optional<std::string> value = impl_ ? impl_->Get<std::string>(key, Kind::Text) : std::nullopt;
  return value ? *value : fallback;
}

bool Preferences::HasKey(const std::string& key) const {
  std::vector<Row> rows;
  return impl_ && impl_->Run("SELECT 1 FROM prefs WHERE key = ?", {key}, &rows) && !rows.empty();
}

void Preferences::SetInt(const std::string& key, int value) {
  if (impl_) impl_->Set(key, Kind::Int, static_cast<int64_t>(value));
}

void Preferences::SetFloat(const std::string& key, float value) {
  if (impl_) impl_->Set(key, Kind::Float, static_cast<double>(value));
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  if (impl_) impl_->Set(key, Kind::Text, value);
}

void Preferences::DeleteKey(const std::string& key) {
  if (impl_) impl_->Write("DELETE FROM prefs WHERE key = ?", {key});
}

void Preferences::DeleteAll() {
  if (impl_) impl_->Write("DELETE FROM prefs", {});
}

std::vector<std::string> Preferences::Keys() const {
  std::vector<Row> rows;
  std::vector<std::string> keys;
  if (impl_ && impl_->Run("SELECT key FROM prefs ORDER BY key", {}, &rows)) {
    for (const Row& row : rows) keys.push_back(AsText(row[0]));
  }
  return keys;
}

const std::string& Preferences::Problem() const {
  static const std::string moved = "the settings were moved away";
  return impl_ ? impl_->problem : moved;
}

bool Preferences::Persistent() const {
  return impl_ && impl_->persistent;
}

}  // namespace wg::storage
