// The real executables as processes: a reader that goes away while the workers search ends a
// type search silently, by SIGPIPE; a full disk ends it with one line on standard error and
// exit status 1.
#include <gtest/gtest.h>

#include <string>

#include "frame/test_support.hpp"

namespace {

class TypeSearchProcessTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TypeSearchProcessTest, AClosedPipeEndsTheSearchSilently) {
  const std::string program = std::string(PROGRAM_DIR) + "/" + GetParam();
  // The table and the first progress line, then the reader goes; the program's exit status
  // goes to standard error, the only thing written there.
  const auto result = frame::test_support::run_command(
      "{ '" + program + "'; echo \"status $?\" >&2; } | sed '/^no.= *10000$/q'", "1\n");
  EXPECT_NE(result.output.find("no.= 4739 "), std::string::npos);
  EXPECT_TRUE(result.output.ends_with("\nno.=     10000\n")) << result.output.size();
  EXPECT_EQ(result.error, "status 141\n");
}

TEST_P(TypeSearchProcessTest, AFullDiskEndsTheSearchWithOneLineAndStatusOne) {
  const std::string program = std::string(PROGRAM_DIR) + "/" + GetParam();
  const auto result = frame::test_support::run_command("'" + program + "' > /dev/full", "1\n");
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.error.rfind(GetParam() + ": ", 0), 0U) << result.error;
  EXPECT_EQ(result.error.find('\n'), result.error.size() - 1) << result.error;
}

std::string type_label(const ::testing::TestParamInfo<std::string>& program) {
  return program.param == "sq6-a-type-search" ? "A" : "D";
}

INSTANTIATE_TEST_SUITE_P(Programs, TypeSearchProcessTest,
                         ::testing::Values("sq6-a-type-search", "sq6-d-type-search"), type_label);

}  // namespace
