// Test support shared by every folder: running a program's body in memory, running the real
// executable as a process, and comparing transcripts with the expected files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frame/console.hpp"

namespace frame::test_support {

using RunFunction = void (*)(Console&);

// A clock that advances by `step` seconds at every reading.
class FakeClock final : public RunClock {
 public:
  explicit FakeClock(std::int64_t start = 1'000'000, std::int64_t step = 0)
      : next_(start), step_(step) {}
  std::int64_t now_seconds() override {
    const std::int64_t reading = next_;
    next_ += step_;
    return reading;
  }

 private:
  std::int64_t next_;
  std::int64_t step_;
};

// Runs a program's body with `input` as its standard input; returns what it printed.
std::string run_in_memory(const std::function<void(Console&)>& run, std::string_view input,
                          Encoding encoding = Encoding::utf8, std::int64_t clock_step = 0);

// The same, with MAGIC_THREADS set to `threads` for the run (and unset after it).
std::string run_in_memory_with_threads(const std::function<void(Console&)>& run, int threads,
                                       std::string_view input = "");

struct ProcessResult {
  std::string output;
  std::string error;
  int exit_status = -1;  // 128 + signal number when a signal ended it
};

// Runs a shell command with `input` as its standard input.
ProcessResult run_command(const std::string& command, std::string_view input);

// Runs the built executable `program` under the locale `locale` (LC_ALL) with `input`.
ProcessResult run_process(const std::string& program, std::string_view input,
                          const std::string& locale = "C.UTF-8");

std::string read_file(const std::filesystem::path& path);

// Compares a transcript with the expected one. In the expected text "{seconds}" stands for
// the number of seconds, any run of digits, and "{cells N W}" for N right-aligned numbers in
// fields of W characters each (rows whose numbers a test checks by their properties instead).
// A line holding only "{...}" stands for any run of lines, possibly none, so that a long
// listing can be shown by its head and its end. The lines before the first "{...}" must begin
// the transcript and those after the last one must end it, without overlapping what came
// before; lines between two of them must follow in order, and each such group is matched at
// its first occurrence after the lines matched before it.
// On a difference it names the first differing line.
::testing::AssertionResult same_transcript(std::string_view expected, std::string_view actual);

// What a program printed in `encoding`, read back as UTF-8: CP932 bytes are converted by the C
// library's iconv on their own, apart from the console's conversion; UTF-8 is returned as it is.
// Bytes that are not CP932 throw std::runtime_error naming the offset of the first of them.
std::string decoded(std::string_view printed, Encoding encoding);

// The output with every line that reports seconds replaced by "(seconds)": two runs may differ
// there.
std::string without_seconds_lines(const std::string& output);

// Compares what a program printed in `encoding` with the expected transcript, written in UTF-8
// as for `same_transcript`. CP932 output is decoded back to UTF-8 for the comparison, and no line
// of it may hold the UTF-8 bytes of an expected line that goes beyond ASCII (output left
// unconverted is named as such).
::testing::AssertionResult same_transcript(std::string_view expected, std::string_view printed,
                                           Encoding encoding);

// One transcript case: golden/<program>/<case>.in is typed, golden/<program>/<case>.out is
// printed (UTF-8). A case whose name contains "cp932" runs with the CP932 encoding, its output
// decoded back to UTF-8 for the comparison; its expected text must go beyond ASCII.
struct TranscriptCase {
  std::string program;
  std::string name;
  std::filesystem::path input;
  std::filesystem::path expected;
  Encoding encoding() const;
};

// Shown in test names and failure messages.
void PrintTo(const TranscriptCase& test_case, std::ostream* out);

std::vector<TranscriptCase> transcript_cases(const std::filesystem::path& golden_dir);

// Name for a parameterised test: program_case with characters gtest accepts.
std::string case_label(const ::testing::TestParamInfo<TranscriptCase>& info);

// Runs one case against the body of its program (from the program table), in the case's
// encoding or the one given, and compares as `same_transcript` does in that encoding.
void check_transcript(const TranscriptCase& test_case);
void check_transcript(const TranscriptCase& test_case, Encoding encoding);

}  // namespace frame::test_support

namespace frame::test_support {

// A square as rows of numbers, independent of the programs' own tables.
using Square = std::vector<std::vector<long long>>;

// Each of 1..N*N exactly once.
bool holds_each_number_once(const Square& square);
// Every row, every column and both main diagonals at N(N*N + 1)/2.
bool is_magic(const Square& square);
// Every row, every column and every broken diagonal in both directions at N(N*N + 1)/2.
bool is_panmagic(const Square& square);

// The symmetries of the board, for any square held as rows of cells (`square[r][c]`, 0-based).
template <class Rows>
Rows quarter_turn(const Rows& square) {
  const std::size_t n = square.size();
  Rows turned = square;
  for (std::size_t r = 0; r < n; ++r) {
    for (std::size_t c = 0; c < n; ++c) turned[r][c] = square[n - 1 - c][r];
  }
  return turned;
}

template <class Rows>
Rows transposed(const Rows& square) {
  Rows reflected = square;
  for (std::size_t r = 0; r < square.size(); ++r) {
    for (std::size_t c = 0; c < square.size(); ++c) reflected[r][c] = square[c][r];
  }
  return reflected;
}

// The eight images of a square under the rotations and reflections of the board: the four
// quarter turns of the square, then those of its transpose.
template <class Rows>
std::array<Rows, 8> images(const Rows& square) {
  std::array<Rows, 8> all;
  Rows image = square;
  for (std::size_t k = 0; k < all.size(); ++k) {
    if (k == 4) image = transposed(square);
    all[k] = image;
    image = quarter_turn(image);
  }
  return all;
}

// One representative of the class of a square under rotations and reflections: the smallest
// of its eight images.
template <class Rows>
Rows class_representative(const Rows& square) {
  const auto all = images(square);
  return *std::min_element(all.begin(), all.end());
}

// Reads the rows that follow the line holding `heading` in a transcript: the next `order`
// non-empty lines, each of `order` fields of `width` characters (numbers may touch).
Square square_after(std::string_view transcript, std::string_view heading, int order, int width);

}  // namespace frame::test_support
