/*
 * Runs a key-value store and the SQL database class against real files: values written, closed and
 * read back, then the same with files that are damaged, unwritable or cut off by a killed process.
 * The fixture gives a test an empty folder and an empty error log, so checks on the log count only
 * what the test itself caused. Most tests follow one path: write in an inner scope so the store
 * closes, tamper with the file or its folder, open again, and compare values, the problem text and
 * raw bytes. A store is expected to stay usable whatever happened to its file, and to tell of
 * trouble through its problem text rather than the error log.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <iterator>

#include "engine/base/log.h"
#include "engine/storage/database.h"
#include "engine/storage/preferences.h"
#include "support/log_lines.h"
#include "support/unwritable.h"

namespace wg::storage {
namespace {

// A file that cannot be opened reads as an empty string, with no error of its own.
std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before a
// store opens it.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A folder of its own for each test, as tests run side by side.
class StorageFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel runs apart and the test name keeps tests within one process
    // apart.
    dir_ = std::filesystem::temp_directory_path() /
           ("wg_storage_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    log::TakeErrors();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(StorageFiles, TypedValuesSurviveReopening) {
  // SetUp makes only dir_, so opening has to create the "settings" folder itself.
  const auto file = dir_ / "settings" / "prefs.db";
  {
    Preferences prefs = Preferences::Open(file);
    EXPECT_TRUE(prefs.Persistent());
    EXPECT_EQ(prefs.Problem(), "");
    prefs.SetInt("low", INT_MIN);
    prefs.SetInt("high", INT_MAX);
    prefs.SetFloat("volume", 0.1f);
    prefs.SetString("name", "小明 'quoted'");
    // Differs from "name" only in case and holds an empty value: it must be a key of its own, and
    // count as present.
    prefs.SetString("Name", "");
    prefs.SetInt("gone", 1);
    prefs.SetInt("volume2", 3);
    prefs.SetFloat("volume2", 2.5f);  // a key may change its kind
    prefs.DeleteKey("gone");
  }
  Preferences prefs = Preferences::Open(file);
  EXPECT_EQ(prefs.Problem(), "");
  EXPECT_EQ(prefs.GetInt("low", 0), INT_MIN);
  EXPECT_EQ(prefs.GetInt("high", 0), INT_MAX);
  EXPECT_EQ(prefs.GetFloat("volume", 0), 0.1f);
  EXPECT_EQ(prefs.GetFloat("volume2", 0), 2.5f);
  EXPECT_EQ(prefs.GetString("name", ""), "小明 'quoted'");
  EXPECT_TRUE(prefs.HasKey("Name"));
  EXPECT_FALSE(prefs.HasKey("gone"));
  // Keys come sorted by byte value, capitals first; "volume2" appears once although it was set as
  // two kinds.
  EXPECT_EQ(prefs.Keys(), (std::vector<std::string>{"Name", "high", "low", "name", "volume", "volume2"}));
  prefs.DeleteAll();
  // The first store is still open here, so the deletion has to be visible through a second one on
  // the same file.
  EXPECT_TRUE(Preferences::Open(file).Keys().empty());
  EXPECT_TRUE(log::TakeErrors().empty());
}

TEST(Preferences, AbsentAndWronglyTypedKeysAnswerTheFallback) {
  log::TakeErrors();
  Preferences prefs = Preferences::InMemory();
  EXPECT_FALSE(prefs.Persistent());
  prefs.SetInt("int", 7);
  prefs.SetFloat("float", 1.0f);
  prefs.SetString("text", "7");
  // No conversion takes place: the float 1.0 and the text "7" are not answered as ints, and "INT"
  // is not "int".
  for (const char* key : {"float", "text", "absent", "INT"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(prefs.GetInt(key, -1), -1);
  }
  for (const char* key : {"int", "text", "absent"}) EXPECT_EQ(prefs.GetFloat(key, -1.0f), -1.0f) << key;
  for (const char* key : {"int", "float", "absent"}) EXPECT_EQ(prefs.GetString(key, "-"), "-") << key;
  EXPECT_EQ(prefs.GetInt("int", -1), 7);
  EXPECT_TRUE(log::TakeErrors().empty());
}

TEST_F(StorageFiles, DamagedFileIsSetAsideUntouchedAndAFreshStoreStarts) {
  const auto file = dir_ / "prefs.db";
  // A store whose second page (the table's first leaf) is scribbled over.
  {
    Preferences prefs = Preferences::Open(file);
    // 300 values of 40 characters are 12000 bytes before any keys, enough to pass the size check
    // below and put offset 4096 well inside the file.
    for (int i = 0; i < 300; ++i) prefs.SetString("key" + std::to_string(i), std::string(40, 'x'));
  }
  std::string brokenPage = ReadBytes(file);
  ASSERT_GT(brokenPage.size(), 8192u);
  brokenPage.replace(4096, 64, std::string(64, '\xff'));
  const std::string garbage = "not a database at all\n" + std::string(5000, '\x07');
  // A sound database whose prefs table has the wrong columns, so checking that the file is a
  // database is not enough to accept it.
  const std::string otherShape = [&] {
    Database other = Database::Open(dir_ / "other.db");
    other.Execute("CREATE TABLE prefs(name TEXT)");
    return ReadBytes(dir_ / "other.db");
  }();

  int n = 0;
  // Each pass overwrites the good store left by the pass before. Earlier set-aside files stay, so
  // the number in the name goes up: garbage becomes damaged-1, the broken page damaged-2, the
  // other shape damaged-3.
  for (const std::string& damaged : {garbage, brokenPage, otherShape}) {
    SCOPED_TRACE(++n);
    WriteBytes(file, damaged);
    std::filesystem::path aside = dir_ / ("prefs.db.damaged-" + std::to_string(n));
    {
      Preferences prefs = Preferences::Open(file);
      EXPECT_TRUE(prefs.Persistent());
      EXPECT_NE(prefs.Problem().find(aside.filename().string()), std::string::npos) << prefs.Problem();
      EXPECT_EQ(prefs.Problem().find('\n'), std::string::npos);
      EXPECT_TRUE(prefs.Keys().empty());
      prefs.SetInt("fresh", n);
    }
    EXPECT_TRUE(ReadBytes(aside) == damaged) << "the damaged file was changed";
    Preferences again = Preferences::Open(file);
    EXPECT_EQ(again.Problem(), "");
    EXPECT_EQ(again.GetInt("fresh", 0), n);
  }
  // Two later rounds of setting aside must not have replaced the first file.
  EXPECT_TRUE(ReadBytes(dir_ / "prefs.db.damaged-1") == garbage);
  EXPECT_TRUE(log::TakeErrors().empty());
}

TEST_F(StorageFiles, UnwritableFolderGivesAStoreInMemory) {
  WriteBytes(dir_ / "plain", "a file, not a folder");
  // A plain file stands where the folder should be, so creating it fails whatever rights the user
  // running the test has.
  Preferences prefs = Preferences::Open(dir_ / "plain" / "prefs.db");
  EXPECT_FALSE(prefs.Persistent());
  EXPECT_NE(prefs.Problem().find("will not be kept"), std::string::npos) << prefs.Problem();
  EXPECT_EQ(prefs.Problem().find('\n'), std::string::npos);
  prefs.SetString("still", "works");
  EXPECT_EQ(prefs.GetString("still", ""), "works");
  EXPECT_EQ(ReadBytes(dir_ / "plain"), "a file, not a folder");
}

// A store in a read-only folder or on a full disk, and one whose disk fills during the run, still answers
// what it held; changes hold in memory until the end of the run and are not kept; and the store says so in
// one line, once. (A folder is not made read-only under a store open for writing: a remount refuses.)
TEST_F(StorageFiles, AStoreThatCannotBeWrittenStillAnswersWhatItHeld) {
  using test::Unwritable;
  for (Unwritable::Kind kind : {Unwritable::Kind::ReadOnly, Unwritable::Kind::Full}) {
    SCOPED_TRACE(Unwritable::Name(kind));
    std::filesystem::remove_all(dir_ / "data");
    const auto file = dir_ / "data" / "prefs.db";
    {
      Preferences prefs = Preferences::Open(file);
      prefs.SetInt("consent", 1);
      prefs.SetString("voice", "yue");
    }
    const std::string stored = ReadBytes(file);
    {
      // Declared before the store, so the store is destroyed first, while its folder is still
      // unwritable, and cannot save its changes on closing.
      Unwritable unwritable(dir_ / "data", kind);
      // The skip leaves the whole test, not only this kind.
      if (!unwritable.Works()) GTEST_SKIP() << "no way here to make a folder unwritable";
      Preferences prefs = Preferences::Open(file);
      EXPECT_FALSE(prefs.Persistent());
      EXPECT_NE(prefs.Problem().find("will not be kept"), std::string::npos) << prefs.Problem();
      EXPECT_EQ(prefs.Problem().find('\n'), std::string::npos);
      EXPECT_EQ(prefs.GetInt("consent", 0), 1);
      EXPECT_EQ(prefs.GetString("voice", ""), "yue");
      prefs.SetInt("consent", 2);
      prefs.DeleteKey("voice");
      EXPECT_EQ(prefs.GetInt("consent", 0), 2);
      EXPECT_FALSE(prefs.HasKey("voice"));
      EXPECT_TRUE(log::TakeErrors().empty());
    }
    EXPECT_TRUE(ReadBytes(file) == stored);

    if (kind != Unwritable::Kind::Full) continue;
    // During a run: the first write that fails moves the store into memory, with what it held.
    Preferences prefs = Preferences::Open(file);
    EXPECT_TRUE(prefs.Persistent());
    EXPECT_EQ(prefs.Problem(), "");
    {
      test::LogLines said;
      Unwritable unwritable(dir_ / "data", kind);
      for (int i = 0; i < 3; ++i) prefs.SetString("big" + std::to_string(i), std::string(100000, 'x'));
      prefs.SetInt("consent", 3);
      EXPECT_EQ(prefs.GetInt("consent", 0), 3);
      EXPECT_EQ(prefs.GetString("voice", ""), "yue");
      EXPECT_EQ(prefs.GetString("big2", "").size(), 100000u);
      EXPECT_EQ(said.Count("will not be kept"), 1) << said.Text();
    }
    // The store outlives the full disk here, and must not claim to be persistent again.
    EXPECT_FALSE(prefs.Persistent());
    EXPECT_NE(prefs.Problem().find("will not be kept"), std::string::npos) << prefs.Problem();
    EXPECT_TRUE(log::TakeErrors().empty());

    // The file still has the values from before the disk filled; consent 3 lived in memory only.
    Preferences again = Preferences::Open(file);
    EXPECT_EQ(again.Problem(), "");
    EXPECT_EQ(again.GetInt("consent", 0), 1);
    EXPECT_EQ(again.GetString("voice", ""), "yue");
  }
}

TEST_F(StorageFiles, KilledWriterLeavesAReadablePrefixOfItsWrites) {
  const auto file = dir_ / "prefs.db";
  // The upper limit only has to be large enough that the child is still writing when the kill
  // arrives.
  constexpr int kWritesBeforeKill = 50, kMostWrites = 1000000;
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    Preferences prefs = Preferences::Open(file);
    for (int i = 0; i < kMostWrites; ++i) {
      prefs.SetInt("k" + std::to_string(i), i);
      prefs.SetInt("last", i);
      if (i == kWritesBeforeKill && write(ready[1], "!", 1) != 1) _exit(2);
    }
    // _exit ends the child without running the test framework's remaining code in a second
    // process.
    _exit(0);
  }
  // With the parent's write end closed, a child that dies early makes the read return 0 instead of
  // blocking forever.
  close(ready[1]);
  char signal = 0;
  ASSERT_EQ(read(ready[0], &signal, 1), 1);
  close(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  // Waiting first makes sure the writer is gone before its file is opened.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));

  Preferences prefs = Preferences::Open(file);
  EXPECT_EQ(prefs.Problem(), "");
  int written = static_cast<int>(prefs.Keys().size()) - 1;  // less "last"
  ASSERT_GT(written, kWritesBeforeKill);
  for (int i = 0; i < written; ++i) ASSERT_EQ(prefs.GetInt("k" + std::to_string(i), -1), i);
  int last = prefs.GetInt("last", -1);
  // The kill may fall between the two writes of a round. With k0 to k60 stored, written is 61:
  // "last" is 60 if its write got through, otherwise 59.
  EXPECT_TRUE(last == written - 1 || last == written - 2) << last << " of " << written;
}

TEST_F(StorageFiles, DatabaseBindsParametersAndReportsFailures) {
  Database db = Database::Open(dir_ / "scores.db");
  ASSERT_TRUE(db.Ok());
  // The comment after the semicolon must not be taken for a second statement.
  ASSERT_TRUE(
      db.Execute("CREATE TABLE scores(name TEXT, stars INTEGER, time REAL, note); -- the quiz table"));
  ASSERT_TRUE(
      db.Execute("INSERT INTO scores VALUES(?, ?, ?, ?)", {"fruit", int64_t{3}, 12.5, std::monostate{}}));
  ASSERT_TRUE(db.Execute("INSERT INTO scores VALUES(?, ?, ?, ?)", {"o'clock", int64_t{1}, 2.0, "x"}));
  // The order is by stars, so "o'clock" with 1 precedes "fruit" with 3, though it was inserted
  // later.
  std::vector<Row> rows =
      db.Query("SELECT name, stars, time, note FROM scores WHERE stars > ? ORDER BY stars", {int64_t{0}});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (Row{"o'clock", int64_t{1}, 2.0, "x"}));
  EXPECT_EQ(rows[1], (Row{"fruit", int64_t{3}, 12.5, std::monostate{}}));
  EXPECT_EQ(AsText(rows[1][2]), "12.5");
  EXPECT_EQ(AsInt(rows[1][1]), 3);
  EXPECT_EQ(AsInt(Value{"42"}), 42);
  EXPECT_EQ(db.LastError(), "");

  struct Failure {
    std::string sql;
    std::vector<Value> params;
  };
  for (const Failure& failure : {Failure{"SELECT FROM", {}}, Failure{"SELECT * FROM nowhere", {}},
                                 Failure{"INSERT INTO scores VALUES(?, ?, ?, ?)", {"one"}},
                                 Failure{"SELECT 1; SELECT ?", {int64_t{1}}}}) {
    SCOPED_TRACE(failure.sql);
    EXPECT_FALSE(db.Execute(failure.sql, failure.params));
    EXPECT_NE(db.LastError(), "");
    EXPECT_TRUE(db.Query(failure.sql, failure.params).empty());
    // One error from Execute and one from Query; taking them empties the log for the next case.
    EXPECT_EQ(log::TakeErrors().size(), 2u);
  }
  // The insert that was given one value for four places must not have added a row.
  EXPECT_EQ(db.Query("SELECT count(*) FROM scores")[0][0], Value{int64_t{2}});

  WriteBytes(dir_ / "plain", "x");
  EXPECT_FALSE(Database::Open(dir_ / "plain" / "scores.db").Ok());
}

}  // namespace
}  // namespace wg::storage
