// The content build over a word table that a maintainer got wrong: it stops, naming the table, the word and
// what is missing, before any scene derived from the table fails with a trace.
#include <gtest/gtest.h>
#include <unistd.h>

#include "archives.h"

namespace wg::test {
namespace {
namespace fs = std::filesystem;

class WordTables : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("wg-words-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::path res = dir_ / "res";
    fs::create_directories(res / "lib");
    fs::copy_file(fs::path(WG_RESOURCES) / "lib/words.libsonnet", res / "lib/words.libsonnet");
    // A deck derived from the table, as the card scenes derive theirs.
    WriteAll(res / "fam/Deck.jsonnet", "(import 'words.libsonnet').deck(8, 'ma')");
    for (std::string key : {"carrot", "sofa"})
      for (const std::string& clip : {"EN/" + key, "MA/" + key + "-ma", "CA/" + key + "-ca"})
        WriteAll(res / "voices/Flashcards/Card8" / (clip + ".wav"), "");
    WriteAll(
        res / "words/pictures/sofa.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8'/></svg>");
    WriteAll(dir_ / "icons.json",
             R"({"width": 8, "icons": {"carrot": {"body": "<rect width='8' height='8'/>"}}})");
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Builds a table of these words; answers the build's status and what it said on its error stream.
  int Build(const std::string& words, std::string& said) {
    WriteAll(dir_ / "res/words/card08.json", "{\"id\": 8, \"words\": [" + words + "]}");
    std::string command = std::string(WG_PACK) + " --resources '" + (dir_ / "res").string() + "' --output '" +
                          (dir_ / "out/builtin").string() + "' --noto '" + (dir_ / "icons.json").string() +
                          "' --jobs 2 > /dev/null 2> '" + (dir_ / "said.txt").string() + "'";
    int status = std::system(command.c_str());
    said = ReadAll(dir_ / "said.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path dir_;
};

std::string Word(const std::string& key, const std::string& picture, const std::string& without = "") {
  std::string out = "{";
  for (std::string field : {"key", "picture", "en", "sc", "tc", "pinyin", "yueSc", "yueTc", "jyutping"}) {
    if (field == without) continue;
    std::string value = field == "key" ? key : field == "picture" ? picture : "x";
    out += std::string(out.size() > 1 ? ", " : "") + "\"" + field + "\": \"" + value + "\"";
  }
  return out + "}";
}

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
    EXPECT_EQ(said.find("RUNTIME ERROR"), std::string::npos) << said;
  }
  std::string said;
  EXPECT_EQ(Build(carrot + ", " + Word("sofa", "draw:sofa"), said), 0) << said;
}

}  // namespace
}  // namespace wg::test
