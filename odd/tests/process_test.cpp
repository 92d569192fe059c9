// The real executables, run as processes: encoding by locale, exit status, orders out of range,
// and what happens when the output cannot be written.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>

#include "frame/console.hpp"
#include "frame/testing.hpp"

namespace {

using frame::testing::run_process;

const std::string program_dir = PROGRAM_DIR;

std::string expected_order_3(frame::Encoding encoding) {
  return frame::encode(
      "奇数 Ｎ＝＞＞＞ \n 3 次の魔方陣\n\n   4   9   2\n   3   5   7\n   8   1   6\n\n"
      "\n  Please  input  any  number  and  push  Enter key  \n\n　任意の数 Ｎ＝　＞＞＞ ",
      encoding);
}

TEST(OddProcessTest, EncodingFollowsTheLocale) {
  const std::string program = program_dir + "/odd-diagonal-walk";
  const auto utf8 = run_process(program, "3\n0\n", "C.UTF-8");
  EXPECT_EQ(utf8.output, expected_order_3(frame::Encoding::utf8));
  EXPECT_EQ(utf8.exit_status, 0);
  const auto cp932 = run_process(program, "3\n0\n", "C");
  EXPECT_EQ(cp932.output, expected_order_3(frame::Encoding::cp932));
  EXPECT_EQ(cp932.exit_status, 0);
}

// Every program, run as a process: the documented transcript in the locale's encoding.
TEST(OddProcessTest, EveryProgramWritesCodePage932UnderTheCLocaleAndUtf8UnderAUtf8One) {
  for (const char* program :
       {"odd-diagonal-walk", "odd-diagonal-walk-modular", "odd-below-centre-walk",
        "odd-knight-walk", "odd-diagonal-formula", "odd-below-centre-formula", "odd-knight-formula",
        "odd-panmagic-formula"}) {
    const std::string golden = std::string(GOLDEN_DIR) + "/" + program + "/order-3";
    const std::string typed = frame::testing::read_file(golden + ".in");
    const std::string expected = frame::testing::read_file(golden + ".out");
    const auto cp932 = run_process(program_dir + "/" + program, typed, "C");
    EXPECT_EQ(cp932.output, frame::encode(expected, frame::Encoding::cp932)) << program;
    EXPECT_EQ(cp932.exit_status, 0) << program;
    const auto utf8 = run_process(program_dir + "/" + program, typed, "C.UTF-8");
    EXPECT_EQ(utf8.output, expected) << program;
    EXPECT_EQ(utf8.exit_status, 0) << program;
  }
}

TEST(OddProcessTest, OrdersOutOfRangeGetOneLineAndTheClosingPrompt) {
  struct Refused {
    const char* typed;
    const char* line;
  };
  for (const char* program : {"odd-diagonal-walk", "odd-knight-walk", "odd-panmagic-formula"}) {
    for (const auto& [typed, line] :
         {Refused{
              "99999999999\n1\n",
              "\n Order 99999999999 is out of range: this program builds orders up to 46340.\n"},
          Refused{"46341\n1\n",
                  "\n Order 46341 is out of range: this program builds orders up to 46340.\n"},
          Refused{"-99999999999\n1\n",
                  "\n Order -99999999999 is out of range: an order below "
                  "-2147483648 cannot be read.\n"}}) {
      const auto result = run_process(program_dir + "/" + program, typed);
      EXPECT_EQ(result.exit_status, 0) << program << " " << typed;
      EXPECT_NE(result.output.find(line), std::string::npos) << program << " " << result.output;
      EXPECT_EQ(result.output.find("次の魔方陣"), std::string::npos) << program << " " << typed;
      EXPECT_NE(result.output.find("Please  input  any  number"), std::string::npos) << program;
    }
  }
}

// A large square takes a while to build: its heading must reach the reader first.
TEST(OddProcessTest, TheHeadingOfALargeOrderArrivesBeforeTheSquareIsBuilt) {
  int to_program[2];
  int from_program[2];
  ASSERT_EQ(::pipe(to_program), 0);
  ASSERT_EQ(::pipe(from_program), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::dup2(to_program[0], 0);
    ::dup2(from_program[1], 1);
    for (const int end : {to_program[0], to_program[1], from_program[0], from_program[1]}) {
      ::close(end);
    }
    ::setenv("LC_ALL", "C.UTF-8", 1);
    const std::string program = program_dir + "/odd-diagonal-walk";
    ::execl(program.c_str(), program.c_str(), nullptr);
    std::_Exit(127);
  }
  ::close(to_program[0]);
  ::close(from_program[1]);
  ASSERT_EQ(::write(to_program[1], "9001\n", 5), 5);
  // Everything that arrives until the heading is complete: the prompt, the line end, the heading.
  const std::string heading = "奇数 Ｎ＝＞＞＞ \n9001 次の魔方陣\n\n";
  std::string received;
  char chunk[1 << 16];
  while (received.size() < heading.size()) {
    const ssize_t count = ::read(from_program[0], chunk, sizeof chunk);
    if (count <= 0) break;
    received.append(chunk, static_cast<std::size_t>(count));
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(to_program[1]);
  ::close(from_program[0]);
  EXPECT_EQ(received, heading) << "the first rows came with the heading, or it came late";
}

TEST(OddProcessTest, ExitStatusIsZeroWhateverWasTyped) {
  for (const char* typed : {"", "x", "5\n", "-5\n1\n", "0\n0\n", "4\n2\n"}) {
    EXPECT_EQ(run_process(program_dir + "/odd-below-centre-walk", typed).exit_status, 0) << typed;
  }
}

TEST(OddProcessTest, AFullDiskIsReportedOnStandardErrorWithFailure) {
  const std::string command = "echo 5 | '" + program_dir + "/odd-knight-walk' > /dev/full 2> '" +
                              ::testing::TempDir() + "full-err'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  const std::string error = frame::testing::read_file(::testing::TempDir() + "full-err");
  EXPECT_NE(error.find("odd-knight-walk: cannot write the output"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), error.size() - 1) << "one line: " << error;
}

TEST(OddProcessTest, AClosedPipeEndsTheProgramPromptly) {
  const auto start = std::chrono::steady_clock::now();
  const std::string command =
      "yes | '" + program_dir + "/odd-knight-walk' | head -c 10 > /dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

}  // namespace
