// The launcher as a new user meets it: a fresh copy of the tracked files, no build yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frame/testing.hpp"

namespace {

namespace fs = std::filesystem;
using frame::testing::run_command;

class LauncherTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    copy_ = fs::temp_directory_path() / ("magic-launcher-" + std::to_string(::getpid()));
    fs::remove_all(copy_);
    fs::create_directories(copy_);
    const auto copied =
        run_command("cd '" + std::string(SOURCE_DIR) +
                        "' && git ls-files -z | xargs -0 cp --parents -t '" + copy_.string() + "'",
                    "");
    ASSERT_EQ(copied.exit_status, 0) << copied.error;
  }
  static void TearDownTestSuite() { fs::remove_all(copy_); }

  static frame::testing::ProcessResult launch(const std::string& arguments,
                                              std::string_view input = "") {
    return run_command("cd '" + copy_.string() + "' && LC_ALL=C.UTF-8 ./run " + arguments, input);
  }

  static fs::path copy_;
};

fs::path LauncherTest::copy_;

TEST_F(LauncherTest, ListsTheProgramsRunsOneAndRejectsEverythingElse) {
  const auto listing = launch("");
  EXPECT_EQ(listing.exit_status, 0) << listing.error;
  EXPECT_NE(listing.output.find("\n  odd-diagonal-walk\n"), std::string::npos) << listing.output;
  EXPECT_NE(listing.output.find("\n  cube-third-order-listing\n"), std::string::npos);
  const fs::path bin = copy_ / "build/release/bin";
  EXPECT_TRUE(!fs::exists(bin) || fs::is_empty(bin)) << "listing built a program";

  const auto square = launch("odd-diagonal-walk", "3\n1\n");
  EXPECT_EQ(square.exit_status, 0) << square.error;
  EXPECT_NE(square.output.find(" 3 次の魔方陣\n\n   4   9   2\n   3   5   7\n   8   1   6\n"),
            std::string::npos)
      << square.output;
  EXPECT_NE(square.error.find("building odd-diagonal-walk"), std::string::npos) << square.error;

  const fs::path program = copy_ / "build/release/bin/odd-diagonal-walk";
  ASSERT_TRUE(fs::exists(program));
  struct Rejected {
    const char* arguments;
    const char* message;
  };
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
  EXPECT_TRUE(fs::exists(program)) << "a rejected name touched the build";
  EXPECT_TRUE(fs::exists(copy_ / "build/release/build.ninja"));
}

}  // namespace
