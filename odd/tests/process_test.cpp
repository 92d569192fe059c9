// The real executables, run as processes: encoding by locale, exit status, orders out of range,
// prompts that arrive before each read, and what happens when the output cannot be written.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/console.hpp"
#include "frame/test_support.hpp"

namespace {

using frame::test_support::run_process;

const std::string program_dir = PROGRAM_DIR;

// How long a test waits for the program to print something or to end.
constexpr std::chrono::seconds patience(10);

using SignalHandling = void (*)(int);

// A status from waitpid() in words, for failure messages.
std::string described(int status) {
  if (WIFEXITED(status)) return "exited with status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

// A program run as a child process with a pipe on each standard stream. A test that stops
// early leaves nothing running: the program is killed when the test lets go of it.
class ChildProgram {
 public:
  // `pipe_signal` is how the program gets SIGPIPE from its parent (SIG_DFL or SIG_IGN).
  ChildProgram(const std::string& program, const std::string& locale,
               SignalHandling pipe_signal = SIG_DFL) {
    std::vector<std::string> environment{"LC_ALL=" + locale};
    for (char** entry = environ; *entry != nullptr; ++entry) {
      if (!std::string_view(*entry).starts_with("LC_ALL=")) environment.emplace_back(*entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string path = program;
    char* const argv[] = {path.data(), nullptr};

    int input[2];
    int output[2];
    int error[2];
    if (::pipe(input) != 0 || ::pipe(output) != 0 || ::pipe(error) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(input[0], 0);
      ::dup2(output[1], 1);
      ::dup2(error[1], 2);
      for (const int end : {input[0], input[1], output[0], output[1], error[0], error[1]}) {
        ::close(end);
      }
      std::signal(SIGPIPE, pipe_signal);
      ::execve(path.c_str(), argv, envp.data());
      std::_Exit(127);
    }
    ::close(input[0]);
    ::close(output[1]);
    ::close(error[1]);
    input_ = input[1];
    output_ = output[0];
    error_ = error[0];
  }

  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  ~ChildProgram() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    for (const int end : {input_, output_, error_}) {
      if (end >= 0) ::close(end);
    }
  }

  bool started() const { return pid_ > 0; }

  // Types `text` on the program's standard input; false when it cannot be written.
  bool type(std::string_view text) {
    // A program that has gone makes this a failed write rather than a signal to the test.
    const SignalHandling previous = std::signal(SIGPIPE, SIG_IGN);
    const bool written =
        ::write(input_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    std::signal(SIGPIPE, previous);
    return written;
  }

  void close_input() { close_end(input_); }
  void close_output() { close_end(output_); }

  // What the program prints until `count` bytes have come, its output ends, or the patience
  // runs out.
  std::string read_output(std::size_t count) { return read_from(output_, count); }
  std::string read_output_to_end() { return read_from(output_, unlimited); }
  std::string read_error_to_end() { return read_from(error_, unlimited); }

  // The status of the ended program, or nothing when it is still running after the patience.
  std::optional<int> wait() {
    if (pid_ <= 0) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return status;
      }
      ::usleep(10'000);
    }
    return std::nullopt;
  }

 private:
  static constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();

  static void close_end(int& end) {
    if (end >= 0) ::close(end);
    end = -1;
  }

  static std::string read_from(int end, std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    std::string received;
    char chunk[1 << 12];
    while (received.size() < count) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      pollfd ready{end, POLLIN, 0};
      if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) break;
      const ssize_t length = ::read(end, chunk, std::min(sizeof chunk, count - received.size()));
      if (length <= 0) break;
      received.append(chunk, static_cast<std::size_t>(length));
    }
    return received;
  }

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  int error_ = -1;
};

const std::string expected_order_3 =
    "奇数 Ｎ＝＞＞＞ \n 3 次の魔方陣\n\n   4   9   2\n   3   5   7\n   8   1   6\n\n"
    "\n  Please  input  any  number  and  push  Enter key  \n\n　任意の数 Ｎ＝　＞＞＞ ";

TEST(OddProcessTest, EncodingFollowsTheLocale) {
  const std::string program = program_dir + "/odd-diagonal-walk";
  const auto utf8 = run_process(program, "3\n0\n", "C.UTF-8");
  EXPECT_EQ(utf8.output, expected_order_3);
  EXPECT_EQ(utf8.exit_status, 0);
  const auto cp932 = run_process(program, "3\n0\n", "C");
  EXPECT_TRUE(
      frame::test_support::same_transcript(expected_order_3, cp932.output, frame::Encoding::cp932));
  EXPECT_EQ(cp932.exit_status, 0);
}

// Every program, run as a process: the expected transcript in the locale's encoding.
TEST(OddProcessTest, EveryProgramWritesCodePage932UnderTheCLocaleAndUtf8UnderAUtf8One) {
  for (const char* program :
       {"odd-diagonal-walk", "odd-diagonal-walk-modular", "odd-below-centre-walk",
        "odd-knight-walk", "odd-diagonal-formula", "odd-below-centre-formula", "odd-knight-formula",
        "odd-panmagic-formula"}) {
    const std::string golden = std::string(GOLDEN_DIR) + "/" + program + "/order-3";
    const std::string typed = frame::test_support::read_file(golden + ".in");
    const std::string expected = frame::test_support::read_file(golden + ".out");
    const auto cp932 = run_process(program_dir + "/" + program, typed, "C");
    EXPECT_TRUE(
        frame::test_support::same_transcript(expected, cp932.output, frame::Encoding::cp932))
        << program;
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
  const std::string error = frame::test_support::read_file(::testing::TempDir() + "full-err");
  EXPECT_NE(error.find("odd-knight-walk: cannot write the output"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), error.size() - 1) << "one line: " << error;
}

// The program waits for the order with its input open: the prompt must have reached the user
// by then, and so must the square and the closing prompt before the last read.
TEST(OddProcessTest, EachPromptArrivesBeforeTheProgramWaitsForInput) {
  ChildProgram child(program_dir + "/odd-diagonal-walk", "C.UTF-8");
  ASSERT_TRUE(child.started());
  const std::string prompt = "奇数 Ｎ＝＞＞＞ ";
  ASSERT_EQ(child.read_output(prompt.size()), prompt) << "no order prompt while waiting";
  ASSERT_TRUE(child.type("3\n"));
  const std::string square_and_closing_prompt = expected_order_3.substr(prompt.size());
  ASSERT_EQ(child.read_output(square_and_closing_prompt.size()), square_and_closing_prompt);
  ASSERT_TRUE(child.type("1\n"));
  EXPECT_EQ(child.read_output_to_end(), "");
  const auto status = child.wait();
  ASSERT_TRUE(status.has_value()) << "still running after the last number";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << described(*status);
}

// A reader that stops early ends the program the way it ends any Unix tool: by SIGPIPE, with
// nothing on standard error, whether the program got SIGPIPE with its default action or ignored.
TEST(OddProcessTest, AClosedPipeEndsTheProgramBySigpipeWithoutAMessage) {
  for (const auto& [pipe_signal, handling] :
       {std::pair{SIG_DFL, "default"}, std::pair{SIG_IGN, "ignored"}}) {
    ChildProgram child(program_dir + "/odd-diagonal-walk", "C.UTF-8", pipe_signal);
    ASSERT_TRUE(child.started());
    ASSERT_TRUE(child.type("2001\n"));
    child.close_input();
    // The square of order 2001 is some 16 MB: far more than the pipe holds.
    ASSERT_EQ(child.read_output(100).size(), 100U) << "SIGPIPE " << handling;
    child.close_output();
    const auto status = child.wait();
    ASSERT_TRUE(status.has_value()) << "still running; SIGPIPE " << handling;
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGPIPE)
        << described(*status) << "; SIGPIPE " << handling;
    EXPECT_EQ(child.read_error_to_end(), "") << "SIGPIPE " << handling;
  }
}

}  // namespace
