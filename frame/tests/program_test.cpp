// How a run ends when it cannot go on: one line on standard error, exit status 1, and what was
// printed before still delivered. Where a run shows the status line, and how much memory it may
// still fill.
#include "frame/program.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <new>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "frame/console.hpp"
#include "frame/memory.hpp"

namespace {

// EXPECT_EXIT runs its statement in a child process and matches what that writes on standard
// error. The pattern is anchored at both ends, so a second line would fail it; std::exit turns the
// value run_program returns into the status checked.
TEST(ProgramDeathTest, AFailedRunPrintsOneLineOnStandardErrorAndExitsWithOne) {
  EXPECT_EXIT(std::exit(frame::run_program(
                  "refusing",
                  [](frame::Console&) { throw std::runtime_error("order 9 needs more memory"); })),
              ::testing::ExitedWithCode(1), "^refusing: order 9 needs more memory\n$");
  // An allocation failure is reported in fixed words of its own, not by the text of the exception.
  EXPECT_EXIT(
      std::exit(frame::run_program("hungry", [](frame::Console&) { throw std::bad_alloc(); })),
      ::testing::ExitedWithCode(1), "^hungry: out of memory\n$");
}

TEST(ProgramDeathTest, WhatWasPrintedBeforeTheFailureIsDelivered) {
  // Standard output is redirected inside the child, so the test's own output stays where it was,
  // and the file remains for the parent to read.
  const std::string output = ::testing::TempDir() + "printed-before-failure";
  EXPECT_EXIT(
      {
        if (std::freopen(output.c_str(), "w", stdout) == nullptr) std::abort();
        std::exit(frame::run_program("partial", [](frame::Console& console) {
          console.print_text("heading\n");
          throw std::runtime_error("stopped");
        }));
      },
      ::testing::ExitedWithCode(1), "^partial: stopped\n$");
  std::FILE* file = std::fopen(output.c_str(), "r");
  ASSERT_NE(file, nullptr);
  char text[16] = {};
  // Up to 15 bytes are asked for and 8 must come, the length of "heading\n", so anything printed
  // after it would show. The last byte of `text` stays zero and ends the string.
  EXPECT_EQ(std::fread(text, 1, sizeof text - 1, file), 8U);
  std::fclose(file);
  EXPECT_STREQ(text, "heading\n");
}

// A new pseudo-terminal, as a terminal window gives a shell: `device` is the side a program
// writes on.
class PseudoTerminal {
 public:
  // The device can be opened only after grantpt and unlockpt. O_NOCTTY keeps it from becoming the
  // controlling terminal of the test process. When a step fails, device() stays null, which the
  // test using it reports.
  PseudoTerminal() {
    controller_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (controller_ < 0 || ::grantpt(controller_) != 0 || ::unlockpt(controller_) != 0) return;
    const char* name = ::ptsname(controller_);
    const int device = name == nullptr ? -1 : ::open(name, O_RDWR | O_NOCTTY);
    if (device >= 0) device_ = ::fdopen(device, "w");
  }
  // The destructor closes both sides, so a copy would close them twice.
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  ~PseudoTerminal() {
    // The stream took over the descriptor it was made from, so fclose closes both.
    if (device_ != nullptr) std::fclose(device_);
    if (controller_ >= 0) ::close(controller_);
  }
  std::FILE* device() const { return device_; }

 private:
  int controller_ = -1;
  std::FILE* device_ = nullptr;
};

TEST(ProgramTest, TheStatusLineIsShownOnlyOnATerminalOfARunThatPrints) {
  const PseudoTerminal terminal;
  // Only the writing end becomes a stream; the reading end stays open until the checks are done
  // and is closed by itself.
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  std::FILE* pipe = ::fdopen(pipe_ends[1], "w");
  std::FILE* file = std::tmpfile();
  std::FILE* null_device = std::fopen("/dev/null", "w");
  frame::ProgramRole helper;  // of a run whose output another process prints
  helper.quiet = true;
  struct Case {
    const char* kind;
    std::FILE* error;
    bool terminal;
  };
  // /dev/null is a character device as a terminal is, so a check for the kind of file alone would
  // take it for one.
  for (const Case& given : {Case{"a pseudo-terminal", terminal.device(), true},
                            Case{"a pipe", pipe, false}, Case{"a regular file", file, false},
                            Case{"/dev/null, a device but no terminal", null_device, false}}) {
    ASSERT_NE(given.error, nullptr) << given.kind;
    EXPECT_EQ(frame::status_line_terminal({}, given.error), given.terminal ? given.error : nullptr)
        << given.kind;
    // A quiet role gets no status line even on the pseudo-terminal.
    EXPECT_EQ(frame::status_line_terminal(helper, given.error), nullptr)
        << given.kind << " of a quiet helper";
  }
  std::fclose(pipe);
  std::fclose(file);
  std::fclose(null_device);
  ::close(pipe_ends[0]);
}

TEST(MemoryTest, TheCurrentUseIsReadFromItsLineWhereverItStands) {
  // As the kernel writes /proc/self/status: the process's name first, the sizes further down.
  const std::string status =
      "Name:\tsq6-all\nUmask:\t0022\nState:\tR (running)\nTgid:\t4242\n"
      "Uid:\t1000\t1000\t1000\t1000\nVmPeak:\t  912340 kB\nVmSize:\t  901234 kB\n"
      "VmLck:\t       0 kB\nVmData:\t  655360 kB\nThreads:\t3\n";
  // As /proc/meminfo reads: every line a size.
  const std::string meminfo =
      "MemTotal:       16318412 kB\nMemFree:         1203344 kB\n"
      "MemAvailable:    9876543 kB\nBuffers:          312000 kB\n";
  struct Case {
    const std::string& text;
    const char* key;
    std::optional<std::uint64_t> bytes;
  };
  // The number is in units of 1024 bytes: 901234 kB is 922863616 bytes. VmSwap has no line in the
  // text and must give no value, which is not the same as zero.
  for (const Case& given :
       {Case{status, "VmSize:", 901234ULL * 1024}, Case{status, "VmData:", 655360ULL * 1024},
        Case{status, "VmSwap:", std::nullopt}, Case{meminfo, "MemAvailable:", 9876543ULL * 1024},
        Case{meminfo, "MemTotal:", 16318412ULL * 1024}}) {
    std::istringstream text(given.text);
    EXPECT_EQ(frame::kilobytes_field(text, given.key), given.bytes) << given.key;
  }
  // This process uses some memory.
  std::ifstream own_status("/proc/self/status");
  // A field that is not found becomes 0 here and fails the check as well.
  EXPECT_GT(frame::kilobytes_field(own_status, "VmSize:").value_or(0), 0U);
}

TEST(MemoryTest, TablesLargerThanTheFreeMemoryAreRefusedWithTheirSizes) {
  constexpr std::uint64_t gibibyte = 1ULL << 30;
  // Tables that need exactly the free memory are accepted; only a larger need is refused.
  EXPECT_NO_THROW(frame::require_memory(8 * gibibyte, 8 * gibibyte, "order 1"));
  // When the free memory is not known, nothing is refused.
  EXPECT_NO_THROW(frame::require_memory(64 * gibibyte, std::nullopt, "order 2"));
  try {
    // A fifth of a GiB over 17 shows that sizes are printed to one decimal: 17.2.
    frame::require_memory(17 * gibibyte + gibibyte / 5, 6 * gibibyte, "order 46340");
    ADD_FAILURE() << "not refused";
  } catch (const std::runtime_error& refusal) {
    EXPECT_STREQ(refusal.what(),
                 "order 46340 needs 17.2 GiB of memory for its tables; this machine has 6.0 GiB "
                 "free");
  }
}

TEST(MemoryTest, TheFreeMemoryOfThisMachineCanBeRead) {
  const auto available = frame::available_memory_bytes();
  // Stops the test here when there is no value, since the next line reads it.
  ASSERT_TRUE(available.has_value());
  EXPECT_GT(*available, 0U);
}

}  // namespace
