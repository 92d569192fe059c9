// The real executables as processes: a reader that goes away ends a search silently, by
// SIGPIPE; a full disk ends it with one line on standard error and exit status 1.
#include <gtest/gtest.h>

#include <string>

#include "frame/test_support.hpp"

namespace {

const std::string program = std::string(PROGRAM_DIR) + "/sq5-type-f-cell-search";

TEST(TypeSearchProcessTest, AClosedPipeEndsTheSearchSilently) {
  // The program's exit status goes to standard error, the only thing written there.
  const auto result = frame::test_support::run_command(
      "{ '" + program + "'; echo \"status $?\" >&2; } | head -n 3", "1\n");
  EXPECT_EQ(result.output, "\n***  5 x 5  F_type  magic  squares  ***\n\n");
  EXPECT_EQ(result.error, "status 141\n");
}

TEST(TypeSearchProcessTest, AFullDiskEndsTheSearchWithOneLineAndStatusOne) {
  const auto result = frame::test_support::run_command("'" + program + "' > /dev/full", "1\n");
  EXPECT_EQ(result.exit_status, 1);
  EXPECT_EQ(result.error.rfind("sq5-type-f-cell-search: ", 0), 0U) << result.error;
  EXPECT_EQ(result.error.find('\n'), result.error.size() - 1) << result.error;
}

}  // namespace
