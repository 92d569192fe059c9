// The real executables, run as processes: exit status, the closing prompt, encoding by locale.
#include <gtest/gtest.h>

#include <string>

#include "cubes/tests/programs.hpp"
#include "frame/console.hpp"
#include "frame/test_support.hpp"

namespace {

using frame::test_support::run_process;

const std::string program_dir = PROGRAM_DIR;

// The suffix checked at the end is plain ASCII, so the same bytes match whether the process writes
// UTF-8 or CP932.
TEST(CubesProcessTest, EveryProgramEndsWithItsClosingPromptAndStatusZero) {
  const auto programs = cubes::test_support::cube_programs();
  // Pins the number of programs and stops on a mismatch, because an empty list would let the loops
  // below pass without running anything. Adding or removing a program named cube-... means
  // changing this count.
  ASSERT_EQ(programs.size(), 13U);
  for (const std::string& program : programs) {
    const std::string path = program_dir + "/" + program;
    // A number, input that ends at once, and text that is no number: the closing read has to
    // accept each with status 0.
    for (const char* typed : {"0\n", "", "x\n"}) {
      const auto result = run_process(path, typed);
      EXPECT_EQ(result.exit_status, 0) << program << " typed " << typed;
      EXPECT_TRUE(result.error.empty()) << program << ": " << result.error;
      EXPECT_TRUE(result.output.ends_with("Please  input  any  number  and  push  Enter key  \n"))
          << program << " typed " << typed;
    }
  }
}

TEST(CubesProcessTest, TheProcessPrintsWhatTheBodyPrintsInTheLocalesEncoding) {
  const std::string program = "cube-seventh-order-auxiliary";
  const std::string path = program_dir + "/" + program;
  // transcript_of types the same "0\n" in memory, so the two sides can differ only through the
  // process and its locale. The C locale is expected to give CP932 bytes.
  EXPECT_EQ(run_process(path, "0\n", "C.UTF-8").output,
            cubes::test_support::transcript_of(program, frame::Encoding::utf8));
  EXPECT_EQ(run_process(path, "0\n", "C").output,
            cubes::test_support::transcript_of(program, frame::Encoding::cp932));
}

}  // namespace
