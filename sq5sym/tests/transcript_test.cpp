// The four listing programs run in-process: their first squares and their endings as the
// programs' texts spell them, and every square between in the shape of their rows under
// consecutive running numbers, in both output encodings.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "frame/console.hpp"
#include "frame/program_table.hpp"
#include "frame/test_support.hpp"

namespace {

using Rows = std::array<std::array<int, 5>, 5>;

// One square as the programs print it: its running number line, its rows, a blank line.
std::string square_block(int running_number, const Rows& rows) {
  char text[64];
  std::snprintf(text, sizeof text, "\n No. %9d\n\n", running_number);
  std::string block = text;
  for (const auto& row : rows) {
    std::snprintf(text, sizeof text, " %3d %3d %3d %3d %3d\n", row[0], row[1], row[2], row[3],
                  row[4]);
    block += text;
  }
  return block + "\n";
}

constexpr char closing_prompt[] = "\n Please  input  any  number  and  push  Enter key  \n";

struct ProgramCase {
  const char* name;
  frame::test_support::RunFunction run;
  int total;
  std::string beginning;  // the first squares
  std::string ending;     // the last square or none, the total line, the seconds line, the prompt
};

const Rows first_square{{{1, 17, 22, 23, 2},
                         {5, 20, 18, 12, 10},
                         {19, 11, 13, 15, 7},
                         {16, 14, 8, 6, 21},
                         {24, 3, 4, 9, 25}}};

const ProgramCase program_cases[] = {
    {"sq5sym_all", frame::program_entry("sq5sym-all").run, 48544, square_block(1, first_square),
     square_block(48544, {{{11, 24, 17, 1, 12},
                           {22, 3, 5, 19, 16},
                           {8, 6, 13, 20, 18},
                           {10, 7, 21, 23, 4},
                           {14, 25, 9, 2, 15}}}) +
         "\n found     48544 5x5 symmetric m.s. \n\n" + "3 seconds \n" + closing_prompt},
    {"sq5sym_type_a", frame::program_entry("sq5sym-type-a").run, 7792,
     square_block(1, first_square) + square_block(2, {{{1, 17, 22, 23, 2},
                                                       {5, 20, 18, 15, 7},
                                                       {16, 14, 13, 12, 10},
                                                       {19, 11, 8, 6, 21},
                                                       {24, 3, 4, 9, 25}}}),
     std::string("\n found      7792  5x5 A_type symmetric m.s. \n\n") + "3 seconds \n" +
         closing_prompt},
    {"sq5sym_type_b", frame::program_entry("sq5sym-type-b").run, 15584,
     square_block(1, {{{3, 17, 20, 21, 4},
                       {1, 19, 18, 16, 11},
                       {24, 14, 13, 12, 2},
                       {15, 10, 8, 7, 25},
                       {22, 5, 6, 9, 23}}}),
     std::string("\n found     15584 5x5 B_type symmetric m.s. \n\n") + "3 seconds \n" +
         closing_prompt},
    {"sq5sym_type_c", frame::program_entry("sq5sym-type-c").run, 8688,
     square_block(1, {{{2, 17, 22, 21, 3},
                       {19, 12, 18, 10, 6},
                       {1, 15, 13, 11, 25},
                       {20, 16, 8, 14, 7},
                       {23, 5, 4, 9, 24}}}),
     std::string("\n found   8688 5x5 C_type symmetric m.s.\n\n") + "3 seconds \n" +
         closing_prompt},
};

// Reads the rows of the block that starts at `at`; false when the block is not in shape.
bool read_block(std::string_view output, std::size_t at, int running_number, Rows& rows) {
  char line[32];
  const int length = std::snprintf(line, sizeof line, "\n No. %9d\n\n", running_number);
  if (output.substr(at, static_cast<std::size_t>(length)) != line) return false;
  std::size_t row_at = at + static_cast<std::size_t>(length);
  for (auto& row : rows) {
    const std::size_t row_end = output.find('\n', row_at);
    if (row_end == std::string_view::npos) return false;
    const char* next = output.data() + row_at;
    for (int& v : row) {
      while (next < output.data() + row_end && *next == ' ') ++next;
      const auto [end, error] = std::from_chars(next, output.data() + row_end, v);
      if (error != std::errc()) return false;
      next = end;
    }
    row_at = row_end + 1;
  }
  return true;
}

// One program in one output encoding.
struct TranscriptRun {
  const ProgramCase* program;
  frame::Encoding encoding;
};

void PrintTo(const TranscriptRun& run, std::ostream* out) {
  *out << run.program->name << (run.encoding == frame::Encoding::cp932 ? " in CP932" : " in UTF-8");
}

std::vector<TranscriptRun> transcript_runs() {
  std::vector<TranscriptRun> runs;
  for (const ProgramCase& program : program_cases) {
    for (const auto encoding : {frame::Encoding::utf8, frame::Encoding::cp932})
      runs.push_back({&program, encoding});
  }
  return runs;
}

class SymmetricTranscriptTest : public ::testing::TestWithParam<TranscriptRun> {};

TEST_P(SymmetricTranscriptTest, PrintsEverySquareThenTheExpectedEnding) {
  const ProgramCase& program = *GetParam().program;
  const frame::Encoding encoding = GetParam().encoding;
  // The run clock advances three seconds between its start and end readings.
  const std::string output = frame::test_support::decoded(
      frame::test_support::run_in_memory(program.run, "0\n", encoding, 3), encoding);
  const std::string& beginning = program.beginning;
  const std::string& ending = program.ending;
  ASSERT_GE(output.size(), beginning.size() + ending.size());
  EXPECT_EQ(output.substr(0, beginning.size()), beginning);
  EXPECT_EQ(output.substr(output.size() - ending.size()), ending);

  // Block by block: consecutive running numbers, each square exactly in the printed shape, then
  // nothing but the total line, the seconds line and the closing prompt.
  std::size_t at = 0;
  Rows rows{};
  for (int running_number = 1; running_number <= program.total; ++running_number) {
    ASSERT_TRUE(read_block(output, at, running_number, rows)) << "No. " << running_number;
    const std::string block = square_block(running_number, rows);
    ASSERT_EQ(output.compare(at, block.size(), block), 0) << "No. " << running_number;
    at += block.size();
  }
  EXPECT_EQ(output.substr(at), ending.substr(ending.find("\n found")));
}

std::string run_label(const ::testing::TestParamInfo<TranscriptRun>& info) {
  return std::string(info.param.program->name) +
         (info.param.encoding == frame::Encoding::cp932 ? "_cp932" : "_utf8");
}

INSTANTIATE_TEST_SUITE_P(Programs, SymmetricTranscriptTest, ::testing::ValuesIn(transcript_runs()),
                         run_label);

}  // namespace
