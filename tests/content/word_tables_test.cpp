// The content build over a word or category table that a maintainer got wrong: it stops, naming the table,
// the word or category and what is wrong, before any scene derived from the table fails with a trace.
#include <gtest/gtest.h>
#include <unistd.h>

#include "archives.h"

namespace wg::test {
namespace {
namespace fs = std::filesystem;

// Two categories; in the second, `from` is replaced by `to`.
std::string Categories(const std::string& from = "", const std::string& to = "") {
  // The members both categories share. None of the mistakes tested below depends on the "x" texts;
  // only voices is altered here.
  const std::string members =
      R"("en": "x", "sc": "x", "tc": "x", "pinyin": "x", "yueSc": "x", "yueTc": "x", "jyutping": "x", )"
      R"("icon": "noto:carrot", "voices": "app")";
  std::string second = R"({"id": 2, "key": "vegetables", "quiz": true, "listedAs": 2, )" + members + "}";
  // Replaces the first match only, and only in the second category, so a message must name
  // category 2 (vegetables). `from` must occur in the text, or replace throws out_of_range. For
  // example, "id": 2 with "id": 3 gives a category that stands second but calls itself 3. An empty
  // `from` leaves the table valid.
  if (!from.empty()) second.replace(second.find(from), from.size(), to);
  return R"([{"id": 1, "key": "fruit", "quiz": true, "listedAs": 1, )" + members + "}, " + second + "]";
}

// Runs the real content build on a small resource folder that is valid as SetUp leaves it, apart
// from the word table, which Build writes. A test then puts in one mistake at a time, so a failure
// can come only from that mistake.
class WordTables : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("wg-words-" + std::to_string(getpid()));
    // Clears what an earlier process with the same id may have left behind.
    fs::remove_all(dir_);
    fs::path res = dir_ / "res";
    fs::create_directories(res / "lib");
    // The library is the real one, so the derived deck and facts are computed as in the full
    // build.
    fs::copy_file(fs::path(WG_RESOURCES) / "lib/words.libsonnet", res / "lib/words.libsonnet");
    // A deck derived from the table, as the card scenes derive theirs, and the facts the app reads of each
    // category.
    WriteAll(res / "fam/Deck.jsonnet", "(import 'words.libsonnet').deck(8, 'ma')");
    WriteAll(res / "fam/Facts.jsonnet", "(import 'words.libsonnet').facts");
    WriteAll(res / "words/categories.json", Categories());
    // Gives carrot and sofa their three clips each, in English, Mandarin and Cantonese. The files
    // are empty, which is enough for the build to accept the words; any other word key has no
    // clips.
    for (std::string key : {"carrot", "sofa"})
      for (const std::string& clip : {"EN/" + key, "MA/" + key + "-ma", "CA/" + key + "-ca"})
        WriteAll(res / "voices/Flashcards/Card8" / (clip + ".wav"), "");
    WriteAll(
        res / "words/pictures/sofa.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8'/></svg>");
    // The picture set holds the single icon carrot, so noto:carrot resolves and noto:carot does
    // not.
    WriteAll(dir_ / "icons.json",
             R"({"width": 8, "icons": {"carrot": {"body": "<rect width='8' height='8'/>"}}})");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Builds a table of these words; answers the build's status and what it said on its error stream.
  int Build(const std::string& words, std::string& said) {
    WriteAll(dir_ / "res/words/card08.json", "{\"id\": 8, \"words\": [" + words + "]}");
    // Standard output is dropped and the error stream goes to a file, since std::system returns
    // only a status. The paths are quoted for the shell.
    std::string command = std::string(WG_PACK) + " --resources '" + (dir_ / "res").string() + "' --output '" +
                          (dir_ / "out/builtin").string() + "' --noto '" + (dir_ / "icons.json").string() +
                          "' --jobs 2 > /dev/null 2> '" + (dir_ / "said.txt").string() + "'";
    int status = std::system(command.c_str());
    said = ReadAll(dir_ / "said.txt");
    // A build ended by a signal gives -1, which matches neither the 1 expected of a refusal nor
    // the 0 of a success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path dir_;
};

// Writes one word as a JSON object in which every field but key and picture is "x". `without`
// leaves one field out: Word("carrot", "noto:carrot", "sc") has "en" followed directly by "tc".
std::string Word(const std::string& key, const std::string& picture, const std::string& without = "") {
  std::string out = "{";
  for (std::string field : {"key", "picture", "en", "sc", "tc", "pinyin", "yueSc", "yueTc", "jyutping"}) {
    if (field == without) continue;
    std::string value = field == "key" ? key : field == "picture" ? picture : "x";
    // The text is longer than the opening brace once a field has been written, so the comma comes
    // only between fields, whichever one is left out.
    out += std::string(out.size() > 1 ? ", " : "") + "\"" + field + "\": \"" + value + "\"";
  }
  return out + "}";
}

// Each case has one mistake and is otherwise valid: kohlrabi borrows carrot's icon so that only
// its clips are missing, and the misspelt pictures belong to carrot, which has clips.
TEST_F(WordTables, AFaultyWordStopsTheBuildNamingTheTableTheWordAndWhatIsMissing) {
  const std::string carrot = Word("carrot", "noto:carrot");
  struct Case {
    std::string mistake, words, message;
  } cases[] = {
      {"a word with no voice clips", carrot + ", " + Word("kohlrabi", "noto:carrot"),
       "card08.json: word kohlrabi: no voice clips Flashcards/Card8/EN/kohlrabi, "
       "Flashcards/Card8/MA/kohlrabi-ma, "
       "Flashcards/Card8/CA/kohlrabi-ca (tools/voices/make-voices speaks them)"},
      {"a word without its Simplified Chinese", Word("carrot", "noto:carrot", "sc"),
       "card08.json: word carrot: no field sc"},
      {"an icon the picture set lacks", Word("carrot", "noto:carot"),
       "card08.json: word carrot: the picture set has no icon noto:carot"},
      {"a drawing that is not there", Word("carrot", "draw:sofaa"),
       "card08.json: word carrot: no drawing words/pictures/sofaa.svg for the picture draw:sofaa"},
      {"a picture of no kind", Word("carrot", "carrot"),
       "card08.json: word carrot: the picture carrot is neither noto:NAME nor draw:NAME"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mistake);
    std::string said;
    EXPECT_EQ(Build(c.words, said), 1);
    EXPECT_NE(said.find(c.message), std::string::npos) << said;
    // Jsonnet prints this when an evaluation fails. Its absence shows that the build's own check
    // spoke, not the deck derived from the faulty table.
    EXPECT_EQ(said.find("RUNTIME ERROR"), std::string::npos) << said;
  }
  std::string said;
  // The same folder builds once the words are right, which shows the refusals came from the words.
  // It also covers a draw: picture that does exist.
  EXPECT_EQ(Build(carrot + ", " + Word("sofa", "draw:sofa"), said), 0) << said;
}

// Each case changes one member of the second category through Categories. Setting listedAs to 1
// collides with fruit, which already has that icon, and leaves icon 2 without a category.
TEST_F(WordTables, AFaultyCategoryStopsTheBuildNamingTheFileTheCategoryAndWhatIsWrong) {
  struct Case {
    std::string mistake, from, to, message;
  } cases[] = {
      {"a misspelt member", R"("quiz")", R"("quizz")",
       "categories.json: category 2 (vegetables): no member quiz (it has quizz, which nothing reads)"},
      {"a quiz flag that is text", R"("quiz": true)", R"("quiz": "yes")",
       R"(categories.json: category 2 (vegetables): quiz "yes" is neither true nor false)"},
      {"voices from nowhere", R"("voices": "app")", R"("voices": "bundel")",
       R"(categories.json: category 2 (vegetables): voices "bundel" is none of app, bundle, app-controller)"},
      {"two categories on one icon", R"("listedAs": 2)", R"("listedAs": 1)",
       "categories.json: category 2 (vegetables): listedAs 1 must name one icon of the map, 1 to 2, of one "
       "category"},
      {"an id out of place", R"("id": 2)", R"("id": 3)",
       "categories.json: category 2 (vegetables): id 3 at place 2"},
  };
  // A valid word, so the category table is the only thing at fault.
  const std::string words = Word("carrot", "noto:carrot");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mistake);
    // Rewrites the whole table for each case, so no mistake carries over into the next.
    WriteAll(dir_ / "res/words/categories.json", Categories(c.from, c.to));
    std::string said;
    EXPECT_EQ(Build(words, said), 1);
    EXPECT_NE(said.find(c.message), std::string::npos) << said;
    EXPECT_EQ(said.find("RUNTIME ERROR"), std::string::npos) << said;
  }
  // Puts the valid table back; the build must then succeed in the folder where it was refused
  // before.
  WriteAll(dir_ / "res/words/categories.json", Categories());
  std::string said;
  EXPECT_EQ(Build(words, said), 0) << said;
}

}  // namespace
}  // namespace wg::test
