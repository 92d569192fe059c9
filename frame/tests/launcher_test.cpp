// The launcher as a new user meets it: a fresh copy of the files in the repository (tracked, or
// new and not ignored), no build yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "frame/test_support.hpp"

namespace {

namespace fs = std::filesystem;
using frame::test_support::read_file;
using frame::test_support::run_command;

// What `./run` alone says of a program: the comment that opens its file, "// NAME: what it
// does", read over all its lines up to the end of its first sentence or its first colon or
// semicolon.
std::string described_in_source(const fs::path& file, const std::string& name) {
  std::istringstream lines(read_file(file));
  std::string text;
  for (std::string line; std::getline(lines, line) && line.rfind("//", 0) == 0;) {
    // A line of slashes and blanks alone gives npos here, and erase then empties it.
    line.erase(0, line.find_first_not_of(" /"));
    text += (text.empty() ? "" : " ") + line;
  }
  const std::string opening = name + ": ";
  // The text returned here is not expected in the listing, so the search for the program's line
  // fails and its message names the file.
  if (text.rfind(opening, 0) != 0) return "(" + file.string() + " opens with no description)";
  text.erase(0, opening.size());
  std::size_t end = text.size();
  // A mark that is missing gives npos, the largest size_t, so min passes over it. A full stop at
  // the very end has no blank after it and is not found here; the loop below drops it.
  for (const char* mark : {". ", ": ", ";"}) end = std::min(end, text.find(mark));
  text.erase(end);
  while (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

// Holds one copy of the repository's files for the whole suite, made before the first test and
// removed after the last. What a launch builds stays in the copy for the launches after it, so the
// order of launches within a test matters.
class LauncherTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes running at the same time out of each other's copy; a
    // folder left under the same name is cleared first.
    copy_ = fs::temp_directory_path() / ("magic-launcher-" + std::to_string(::getpid()));
    fs::remove_all(copy_);
    fs::create_directories(copy_);
    // Names pass between git and cp ended by a zero byte, so blanks in them do no harm, and
    // --parents keeps each file in its folder.
    const auto copied =
        run_command("cd '" + std::string(SOURCE_DIR) +
                        "' && git ls-files -z --cached --others --exclude-standard | xargs -0 cp "
                        "--parents -t '" +
                        copy_.string() + "'",
                    "");
    ASSERT_EQ(copied.exit_status, 0) << copied.error;
  }
  static void TearDownTestSuite() { fs::remove_all(copy_); }

  static frame::test_support::ProcessResult launch(const std::string& arguments,
                                                   std::string_view input = "") {
    // The shell splits `arguments` into words, so "odd-diagonal-walk 5" reaches ./run as two. The
    // locale is fixed because the square's heading is compared as UTF-8 text.
    return run_command("cd '" + copy_.string() + "' && LC_ALL=C.UTF-8 ./run " + arguments, input);
  }

  static fs::path copy_;
};

fs::path LauncherTest::copy_;

// The listing comes first, while nothing is built, so that it can be shown to build nothing. One
// program is then built and run, and the rejected commands follow, so that the built program can
// be seen to survive them.
TEST_F(LauncherTest, ListsTheProgramsRunsOneAndRejectsEverythingElse) {
  const auto listing = launch("");
  EXPECT_EQ(listing.exit_status, 0) << listing.error;
  EXPECT_EQ(listing.output.rfind("Programs (run one with: ./run NAME):\n", 0), 0U)
      << listing.output;
  // Each program on one line, its description in one column for all.
  std::istringstream lines(listing.output);
  std::string line;
  std::getline(lines, line);
  std::set<std::size_t> description_columns;
  std::size_t programs = 0;
  while (std::getline(lines, line)) {
    ++programs;
    ASSERT_EQ(line.rfind("  ", 0), 0U) << line;
    // The name begins at column 2, after the two blanks checked above, and ends at the next blank.
    const std::size_t name_end = line.find(' ', 2);
    ASSERT_NE(name_end, std::string::npos) << "no description: " << line;
    const std::size_t description = line.find_first_not_of(' ', name_end);
    ASSERT_NE(description, std::string::npos) << "no description: " << line;
    EXPECT_GE(description - name_end, 2U) << line;
    description_columns.insert(description);
  }
  EXPECT_GE(programs, 50U);
  // Every line put the column of its description in the set, so a single member means they all
  // line up.
  EXPECT_EQ(description_columns.size(), 1U) << listing.output;
  const std::size_t column = description_columns.empty() ? 0 : *description_columns.begin();
  // A description as the program's file gives it: up to a colon, wrapped up to a semicolon, and
  // up to the end of a sentence.
  for (const auto& [folder, name] :
       {std::pair<std::string, std::string>{"odd", "odd-diagonal-walk"},
        {"odd", "odd-below-centre-walk"},
        {"sq6", "sq6-a-type-search"},
        {"cubes", "cube-third-order-listing"}}) {
    const std::string description = described_in_source(copy_ / folder / (name + ".cpp"), name);
    EXPECT_GT(description.size(), 20U) << name << ": " << description;
    // With descriptions at column 30, the 17 letters of odd-diagonal-walk leave 30 - 17 - 2 = 11
    // blanks. The comparison keeps the unsigned subtraction from wrapping round when the column is
    // too small.
    const std::string padding(column > name.size() + 2 ? column - name.size() - 2 : 2, ' ');
    // The newlines at both ends make this a whole line, so a description that is cut short or runs
    // on is not found.
    const std::string expected = "\n  " + name + padding + description + "\n";
    EXPECT_NE(listing.output.find(expected), std::string::npos) << "no line" << expected << "in\n"
                                                                << listing.output;
  }
  const fs::path bin = copy_ / "build/release/bin";
  EXPECT_TRUE(!fs::exists(bin) || fs::is_empty(bin)) << "listing built a program";

  const auto square = launch("odd-diagonal-walk", "3\n1\n");
  EXPECT_EQ(square.exit_status, 0) << square.error;
  EXPECT_NE(square.output.find(" 3 次の魔方陣\n\n   4   9   2\n   3   5   7\n   8   1   6\n"),
            std::string::npos)
      << square.output;
  // The notice of the build belongs on standard error, apart from the square on standard output.
  EXPECT_NE(square.error.find("building odd-diagonal-walk"), std::string::npos) << square.error;

  const fs::path program = copy_ / "build/release/bin/odd-diagonal-walk";
  ASSERT_TRUE(fs::exists(program));
  struct Rejected {
    const char* arguments;
    const char* message;
  };
  // `clean` and `all` are common names of build targets, and `../run` leads out of a folder by its
  // path; none may get as far as the build. Each message is compared whole, so nothing else may be
  // printed on standard error.
  for (const Rejected& rejected :
       {Rejected{"clean", "run: 'clean' is not a program (./run alone lists them)\n"},
        Rejected{"all", "run: 'all' is not a program (./run alone lists them)\n"},
        Rejected{"../run", "run: '../run' is not a program (./run alone lists them)\n"},
        Rejected{"odd-diagonal-walk 5",
                 "run: programs take no arguments; run ./run odd-diagonal-walk and type the order "
                 "at its prompt\n"},
        Rejected{"-x", "run: unknown option '-x' (./run --help for the usage)\n"}}) {
    const auto result = launch(rejected.arguments);
    EXPECT_EQ(result.exit_status, 2) << rejected.arguments;
    EXPECT_EQ(result.error, rejected.message);
    EXPECT_EQ(result.output, "") << rejected.arguments;
  }
  for (const char* help : {"-h", "--help"}) {
    const auto result = launch(help);
    EXPECT_EQ(result.exit_status, 0) << help;
    EXPECT_EQ(result.output.rfind("Usage: ./run NAME", 0), 0U) << result.output;
    EXPECT_LT(std::count(result.output.begin(), result.output.end(), '\n'), 10) << "short";
  }
  // A `clean` passed on to the build would have removed this program.
  EXPECT_TRUE(fs::exists(program)) << "a rejected name touched the build";
  EXPECT_TRUE(fs::exists(copy_ / "build/release/build.ninja"));
}

}  // namespace
