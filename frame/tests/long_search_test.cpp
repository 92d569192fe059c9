// Every long search of the suite (the programs built with LONG_SEARCH), cut where its build
// says: the same output on 1, 2 and 3 threads; killed once its journal holds a printed square or
// count and run again with it, the output of a run never stopped, searching fewer items; a
// journal of another item list refused; a journal that cannot grow, or an output on a full
// disk, ending the run with one line, status 1 and no total.
//
// Built with WINDOWS_HARNESS (the harness of the Windows build) and WINE, the same runs of the
// harness go through Wine on 2 threads, against the in-process run of this build: in UTF-8 and in
// CP932, killed and resumed, refused, and on a full disk (the journal's size limit is POSIX's).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "frame/program_table.hpp"
#include "frame/search/journal.hpp"
#include "frame/test_support.hpp"

namespace frame {

// Shown in test names and failure messages.
void PrintTo(const ProgramEntry& program, std::ostream* out) {
  *out << program.name;
}

}  // namespace frame

namespace {

#ifdef WINDOWS_HARNESS
constexpr bool under_wine = true;
#else
constexpr bool under_wine = false;
#endif

// The output with the seconds figures (a number, blanks, "seconds") blanked: runs take
// different times.
std::string without_seconds(const std::string& output) {
  std::string text;
  for (std::size_t at = 0; at < output.size();) {
    std::size_t end = at;
    while (end < output.size() && output[end] >= '0' && output[end] <= '9') ++end;
    if (end == at) {
      text += output[at++];
      continue;
    }
    const std::size_t word = output.find_first_not_of(' ', end);
    const bool seconds = word > end && word != std::string::npos &&
                         std::string_view(output).substr(word).starts_with("seconds");
    if (seconds) {
      // The field the seconds fill, blanks and all.
      while (!text.empty() && text.back() == ' ') text.pop_back();
      text += " S";
    } else {
      text += output.substr(at, end - at);
    }
    at = end;
  }
  return text;
}

std::vector<frame::ProgramEntry> long_searches() {
  std::vector<frame::ProgramEntry> searches;
  for (const frame::ProgramEntry& entry : frame::program_table()) {
    if (entry.long_search()) searches.push_back(entry);
  }
  return searches;
}

// A record's frame (length, checksum) and head (kind, run); a fingerprint's body.
constexpr std::size_t record_frame = 8;
constexpr std::size_t record_head = 8;
constexpr std::size_t fingerprint_body = 4 + 4 + 8 + 4 + 4 + 4;

// The bytes of a journal's header line and its first record, the fingerprint of its search.
std::size_t header_and_fingerprint(std::string_view program) {
  return std::string_view("magic-squares journal, format 3, program \n").size() + program.size() +
         record_frame + record_head + fingerprint_body;
}

// The journal as a build with another item list would have written it: its fingerprint's item
// checksum changed, the record's own checksum made to fit.
void give_another_item_list(const std::filesystem::path& path, std::string_view program) {
  std::string bytes = frame::test_support::read_file(path);
  const std::size_t record =
      header_and_fingerprint(program) - (record_frame + record_head + fingerprint_body);
  const std::size_t payload = record + record_frame;
  const std::size_t items_crc = payload + record_head + 4 + 4 + 8;
  bytes[items_crc] = static_cast<char>(bytes[items_crc] ^ 0x5a);
  const auto crc = frame::search::crc32_of(
      std::as_bytes(std::span<const char>(bytes.data() + payload, record_head + fingerprint_body)));
  std::memcpy(bytes.data() + record + 4, &crc, sizeof crc);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Whether the whole checkpoints of a journal keep at least one found value: a printed square,
// or a count the program prints.
bool keeps_a_found_value(const std::string& bytes) {
  const std::size_t header_end = bytes.find('\n');
  if (header_end == std::string::npos) return false;
  for (std::size_t at = header_end + 1; at + record_frame + record_head <= bytes.size();) {
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + at, sizeof length);
    if (at + record_frame + length > bytes.size()) return false;
    const char* payload = bytes.data() + at + record_frame;
    constexpr std::size_t checkpoint_fixed = 8 + 8 + 4;
    if (payload[0] == 2 && length >= record_head + checkpoint_fixed) {
      std::uint32_t last_item = 0;
      std::memcpy(&last_item, payload + record_head + 16, sizeof last_item);
      if (length > record_head + checkpoint_fixed + last_item) return true;
    }
    at += record_frame + length;
  }
  return false;
}

// The items a harness run searched, from its report on standard error; -1 without one.
long long items_searched(const std::string& error) {
  long long items = -1;
  const std::size_t at = error.find("long-search-harness: searched ");
  if (at == std::string::npos ||
      std::sscanf(error.c_str() + at, "long-search-harness: searched %lld items", &items) != 1) {
    return -1;
  }
  return items;
}

class LongSearchTest : public ::testing::TestWithParam<frame::ProgramEntry> {
 protected:
  void SetUp() override {
    journal_ = std::filesystem::temp_directory_path() /
               ("long-search-" + std::to_string(::getpid()) + ".journal");
    std::filesystem::remove(journal_);
  }
  void TearDown() override { std::filesystem::remove(journal_); }

  // The harness's command for the program, on its journal, printing in `encoding`.
  std::string harness_command(const char* encoding = "utf-8") const {
#ifdef WINDOWS_HARNESS
    return std::string("WINEDEBUG=-all MAGIC_ENCODING=") + encoding +
           " MAGIC_THREADS=2 MAGIC_JOURNAL='" + journal_.string() +
           "' '" WINE "' '" WINDOWS_HARNESS "' " + std::string(GetParam().name);
#else
    const std::string locale = std::string_view(encoding) == "utf-8" ? "C.UTF-8" : "C";
    return "LC_ALL=" + locale + " MAGIC_THREADS=2 MAGIC_JOURNAL='" + journal_.string() +
           "' '" LONG_SEARCH_HARNESS "' " + std::string(GetParam().name);
#endif
  }

  // The harness's run of the program as a process, with `before` in front of the command and
  // `after` behind it.
  frame::test_support::ProcessResult harness(const std::string& before = "",
                                             const std::string& after = "") const {
    return frame::test_support::run_command(before + harness_command() + after, "1\n");
  }

  // The harness's run killed (SIGKILL) as soon as its journal keeps a found value; its exit
  // status, 128 + 9 when it was killed.
  int harness_killed_once_a_value_is_kept() const {
    const pid_t run = ::fork();
    if (run == 0) {
      const std::string command = "exec env " + harness_command() + " < /dev/null > /dev/null 2>&1";
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    while (::waitpid(run, &status, WNOHANG) == 0) {
      if (keeps_a_found_value(frame::test_support::read_file(journal_))) {
        ::kill(run, SIGKILL);
        ::waitpid(run, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
  }

  std::filesystem::path journal_;
};

TEST_P(LongSearchTest, PrintsTheSerialOutputWhateverTheThreadsStopsAndFailures) {
  const frame::ProgramEntry& program = GetParam();
  const auto cut_run = [&](frame::Console& console) { program.run_until(console, program.cut); };
  const std::string serial = frame::test_support::run_in_memory_with_threads(cut_run, 1, "1\n");
  ASSERT_FALSE(serial.empty());
  if (under_wine) {
    // In CP932 as well, as the console of a Japanese Windows shows it.
    const auto cp932 = frame::test_support::run_command(harness_command("cp932"), "1\n");
    ASSERT_EQ(cp932.exit_status, 0) << cp932.error;
    EXPECT_EQ(without_seconds(cp932.output), without_seconds(frame::test_support::run_in_memory(
                                                 cut_run, "1\n", frame::Encoding::cp932)));
    std::filesystem::remove(journal_);
  } else {
    for (const int threads : {2, 3}) {
      EXPECT_EQ(frame::test_support::run_in_memory_with_threads(cut_run, threads, "1\n"), serial)
          << threads << " threads";
    }
  }

  // The whole cut run as a process, then killed once its journal keeps a printed square (or a
  // count) and run again with it: the same output, fewer items searched.
  const auto whole = harness();
  ASSERT_EQ(whole.exit_status, 0) << whole.error;
  EXPECT_EQ(without_seconds(whole.output), without_seconds(serial));
  const long long whole_items = items_searched(whole.error);
  ASSERT_GT(whole_items, 0) << whole.error;
  std::filesystem::remove(journal_);
  ASSERT_EQ(harness_killed_once_a_value_is_kept(), 128 + 9) << "killed part way, not ended first";
  const auto resumed = harness();
  EXPECT_EQ(resumed.exit_status, 0) << resumed.error;
  EXPECT_EQ(without_seconds(resumed.output), without_seconds(serial));
  const long long resumed_items = items_searched(resumed.error);
  EXPECT_GE(resumed_items, 0) << resumed.error;
  EXPECT_LT(resumed_items, whole_items) << "the items in the journal are not searched again";
  EXPECT_EQ(resumed.error.find('\n'), resumed.error.size() - 1)
      << "only the report: " << resumed.error;

  // The journal of a build whose item list differs: refused as the search begins.
  give_another_item_list(journal_, program.name);
  const std::string before = frame::test_support::read_file(journal_);
  const auto refused = harness();
  EXPECT_EQ(refused.exit_status, 1);
  EXPECT_TRUE(without_seconds(serial).starts_with(without_seconds(refused.output)) &&
              refused.output.size() < serial.size())
      << "its beginning at most: " << refused.output;
  EXPECT_NE(refused.error.find("was written by another search"), std::string::npos)
      << refused.error;
  EXPECT_EQ(refused.error.find('\n'), refused.error.size() - 1) << refused.error;
  EXPECT_EQ(frame::test_support::read_file(journal_), before);

  // A journal that cannot grow past its first checkpoint (a write beyond it fails as on a full
  // disk), and an output on a full disk: one line, status 1, and the output stops short of its
  // total.
  struct Failure {
    std::string after;
    std::string message;
  };
  const std::string journal_full =
      " --files-up-to=" + std::to_string(header_and_fingerprint(program.name) + 1);
  std::vector<Failure> failures{Failure{" > /dev/full", "cannot write the output"}};
  if (!under_wine) failures.push_back(Failure{journal_full, "File too large"});
  for (const Failure& failure : failures) {
    std::filesystem::remove(journal_);
    const auto failed = harness("", failure.after);
    EXPECT_EQ(failed.exit_status, 1) << failure.message;
    EXPECT_NE(failed.error.find(failure.message), std::string::npos) << failed.error;
    EXPECT_EQ(failed.error.find('\n'), failed.error.size() - 1) << failed.error;
    const std::string printed = without_seconds(failed.output);
    EXPECT_TRUE(without_seconds(serial).starts_with(printed)) << printed;
    EXPECT_LT(printed.size(), serial.size()) << failure.message;
  }
}

// A cut says what it counts: a long search given one in another measure than its own refuses it
// before it prints anything.
TEST_P(LongSearchTest, RefusesACutInAnotherMeasure) {
  const frame::ProgramEntry& program = GetParam();
  using Measure = frame::Cut::Measure;
  for (const Measure measure : {Measure::found, Measure::items, Measure::value}) {
    if (measure == program.cut.measure) continue;
    const frame::Cut other{measure, program.cut.at};
    EXPECT_THROW(frame::test_support::run_in_memory(
                     [&](frame::Console& console) { program.run_until(console, other); }, ""),
                 std::invalid_argument)
        << static_cast<int>(measure);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, LongSearchTest, ::testing::ValuesIn(long_searches()),
                         [](const ::testing::TestParamInfo<frame::ProgramEntry>& entry) {
                           std::string name(entry.param.name);
                           for (char& ch : name) {
                             if (ch == '-') ch = '_';
                           }
                           return name;
                         });

}  // namespace
