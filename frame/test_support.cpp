/*
 * Runs programs for tests, either in memory on a Console or as shell commands, and judges what
 * they print. Golden cases are collected from a directory, run with their input and compared line
 * by line with the expected text, in which tokens stand for varying numbers and elision lines for
 * skipped stretches. CP932 output is converted to UTF-8 first, so a single expected text serves
 * both encodings. A second group of functions reads number squares out of a transcript and checks
 * their sums and contents.
 */
#include "frame/test_support.hpp"

#include <iconv.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "frame/program_table.hpp"

namespace frame::test_support {

namespace {

// Lets a unique_ptr own a C stream, so that it is closed on every way out of a scope, exceptions
// included.
struct FileCloser {
  void operator()(std::FILE* file) const {
    if (file != nullptr) std::fclose(file);
  }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Each line keeps its newline, and what follows the last newline is a line too, even when empty:
// "a\n" gives "a\n" and "", while "a" gives just "a". A missing final newline therefore shows up
// as a difference, and the result is never empty.
std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start + 1));
    start = end + 1;
  }
  return lines;
}

constexpr std::string_view seconds_token = "{seconds}";
constexpr std::string_view cells_token = "{cells ";
// Holds its newline because the lines it is compared with do; an elision must fill its line alone.
constexpr std::string_view elision_line = "{...}\n";

// A field of `width` characters: blanks, then at least one digit up to its right edge.
bool is_number_field(std::string_view field) {
  const std::size_t digits = field.find_first_not_of(' ');
  if (digits == std::string_view::npos) return false;
  return std::all_of(field.begin() + static_cast<std::ptrdiff_t>(digits), field.end(),
                     [](char ch) { return ch >= '0' && ch <= '9'; });
}

// Compares literally up to the first token, lets the token consume its part of the actual line,
// and calls itself on what remains of both. A line without tokens must match exactly.
bool same_line(std::string_view expected, std::string_view actual) {
  const std::size_t seconds = expected.find(seconds_token);
  const std::size_t cells = expected.find(cells_token);
  // npos is the largest size_t, so the minimum is the earlier token, or npos when neither occurs.
  const std::size_t at = std::min(seconds, cells);
  if (at == std::string_view::npos) return expected == actual;
  if (actual.substr(0, at) != expected.substr(0, at)) return false;
  // Takes the whole run of digits, at least one: "{seconds} s" matches "7 s" and "12 s" but not "
  // s". An expected digit straight after the token could never match.
  if (at == seconds) {
    std::size_t digits = at;
    while (digits < actual.size() && actual[digits] >= '0' && actual[digits] <= '9') ++digits;
    if (digits == at) return false;
    return same_line(expected.substr(at + seconds_token.size()), actual.substr(digits));
  }
  // "{cells N W}"
  const std::size_t close = expected.find('}', at);
  // A token that is unclosed or misshapen matches nothing, so a typing error in an expected file
  // fails the test instead of passing as literal text.
  if (close == std::string_view::npos) return false;
  const std::string_view shape =
      expected.substr(at + cells_token.size(), close - at - cells_token.size());
  const char* const shape_end = shape.data() + shape.size();
  int count = 0;
  int width = 0;
  const auto count_read = std::from_chars(shape.data(), shape_end, count);
  // The shape must be two numbers with exactly one space between them and nothing after, each at
  // least 1.
  if (count_read.ec != std::errc() || count_read.ptr == shape_end || *count_read.ptr != ' ') {
    return false;
  }
  const auto width_read = std::from_chars(count_read.ptr + 1, shape_end, width);
  if (width_read.ec != std::errc() || width_read.ptr != shape_end || count < 1 || width < 1) {
    return false;
  }
  // "{cells 3 4}" consumes exactly 12 characters, such as "   1  12 123": three fields, each
  // right-aligned in four columns. A line that ends inside a field does not match.
  std::size_t field_at = at;
  for (int i = 0; i < count; ++i, field_at += static_cast<std::size_t>(width)) {
    if (field_at + static_cast<std::size_t>(width) > actual.size()) return false;
    if (!is_number_field(actual.substr(field_at, static_cast<std::size_t>(width)))) return false;
  }
  return same_line(expected.substr(close + 1), actual.substr(field_at));
}

bool is_ascii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

// Spells a newline out as \n, so that a failure message shows when two lines differ just in their
// ending.
std::string shown(std::string_view line) {
  std::string text;
  for (const char ch : line) {
    if (ch == '\n') {
      text += "\\n";
    } else {
      text += ch;
    }
  }
  return "\"" + text + "\"";
}

::testing::AssertionResult differing_line(std::size_t expected_at, std::size_t actual_at,
                                          const std::vector<std::string>& expected,
                                          const std::vector<std::string>& actual) {
  auto failure = ::testing::AssertionFailure();
  if (expected_at == actual_at) {
    failure << "line " << expected_at + 1 << " differs";
  } else {
    failure << "expected line " << expected_at + 1 << " differs from line " << actual_at + 1
            << " of the transcript";
  }
  return failure << "\n  expected: " << shown(expected[expected_at])
                 << "\n  actual:   " << shown(actual[actual_at]);
}

// A transcript without elisions: line for line, and as many lines.
::testing::AssertionResult same_whole(const std::vector<std::string>& expected,
                                      const std::vector<std::string>& actual) {
  // The shared lines are compared before the counts, so a failure names the first line that
  // differs rather than a mere difference in length.
  const std::size_t common = std::min(expected.size(), actual.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (!same_line(expected[i], actual[i])) return differing_line(i, i, expected, actual);
  }
  if (expected.size() != actual.size()) {
    return ::testing::AssertionFailure()
           << "expected " << expected.size() << " lines, got " << actual.size()
           << "; first extra line: "
           << shown(expected.size() > common ? expected[common] : actual[common]);
  }
  return ::testing::AssertionSuccess();
}

// Expected lines [from, to) against the transcript's lines from `at` on.
bool same_lines(const std::vector<std::string>& expected, std::size_t from, std::size_t to,
                const std::vector<std::string>& actual, std::size_t at) {
  // Keeps the indexing below within the transcript; an empty range matches at any position up to
  // its end.
  if (at + (to - from) > actual.size()) return false;
  for (std::size_t i = from; i < to; ++i) {
    if (!same_line(expected[i], actual[at + i - from])) return false;
  }
  return true;
}

}  // namespace

// Feeds the input through a temporary file and collects the output in a memory stream, so the
// function under test sees ordinary C streams without a process being started.
std::string run_in_memory(const std::function<void(Console&)>& run, std::string_view input,
                          Encoding encoding, std::int64_t clock_step) {
  File in(std::tmpfile());
  std::fwrite(input.data(), 1, input.size(), in.get());
  // The write left the position at the end; without going back, the console would read no input.
  std::rewind(in.get());
  // The output stream and its buffer, freed also when the run throws.
  struct Memory {
    char* buffer = nullptr;
    std::size_t size = 0;
    // open_memstream keeps the addresses of buffer and size, so both must be declared, and thus
    // initialized, before it. For the same reason the struct must not be copied.
    std::FILE* stream = open_memstream(&buffer, &size);
    Memory() = default;
    Memory(const Memory&) = delete;
    Memory& operator=(const Memory&) = delete;
    ~Memory() {
      if (stream != nullptr) std::fclose(stream);
      std::free(buffer);  // NOLINT(cppcoreguidelines-no-malloc): open_memstream's buffer
    }
  } out;
  {
    // The inner scope destroys the console before its output stream is closed.
    FakeClock clock(1'000'000, clock_step);
    Console console(in.get(), out.stream, encoding, clock, "test");
    run(console);
    console.flush();
  }
  // Closing brings buffer and size up to date. The pointer is then cleared so that the destructor,
  // which still frees the buffer, does not close the stream again.
  std::fclose(out.stream);
  out.stream = nullptr;
  return std::string(out.buffer, out.size);
}

// The thread count travels in an environment variable, which is set for the whole process while
// run executes and unset afterwards.
std::string run_in_memory_with_threads(const std::function<void(Console&)>& run, int threads,
                                       std::string_view input) {
  ::setenv("MAGIC_THREADS", std::to_string(threads).c_str(), 1);
  std::string output = run_in_memory(run, input);
  ::unsetenv("MAGIC_THREADS");
  return output;
}

// Runs the command through the shell with its three standard streams tied to files, and reads
// these back before the folder is removed. The process id in the folder name keeps test processes
// running side by side apart.
ProcessResult run_command(const std::string& command, std::string_view input) {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("magic-test-" + std::to_string(::getpid()) + "-" +
                       std::to_string(std::hash<std::string>{}(command + std::string(input))));
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of this statement, so the input is complete on disk
  // before the command starts.
  std::ofstream(folder / "in", std::ios::binary) << input;
  // The parentheses make the redirections cover the whole command, also when it is a pipeline or a
  // list.
  const std::string redirected = "( " + command + " ) < '" + (folder / "in").string() + "' > '" +
                                 (folder / "out").string() + "' 2> '" + (folder / "err").string() +
                                 "'";
  const int status = std::system(redirected.c_str());
  ProcessResult result;
  result.output = read_file(folder / "out");
  result.error = read_file(folder / "err");
  if (WIFEXITED(status)) result.exit_status = WEXITSTATUS(status);
  // Follows the shell's convention for death by signal: signal 9 gives 137.
  if (WIFSIGNALED(status)) result.exit_status = 128 + WTERMSIG(status);
  std::filesystem::remove_all(folder);
  return result;
}

ProcessResult run_process(const std::string& program, std::string_view input,
                          const std::string& locale) {
  // The assignment before the program sets the locale for this command alone; the quotes keep a
  // path with spaces in one piece.
  return run_command("LC_ALL='" + locale + "' '" + program + "'", input);
}

// Reads bytes unchanged. A file that cannot be opened gives an empty string, not an error.
std::string read_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

::testing::AssertionResult same_transcript(std::string_view expected, std::string_view actual) {
  const auto expected_lines = split_lines(expected);
  const auto actual_lines = split_lines(actual);
  // The expected lines before the first elision are the head of the transcript, those after the
  // last one its end; each group between two elisions is matched at its first occurrence after
  // the lines matched before it.
  std::vector<std::size_t> elisions;
  for (std::size_t i = 0; i < expected_lines.size(); ++i) {
    if (expected_lines[i] == elision_line) elisions.push_back(i);
  }
  if (elisions.empty()) return same_whole(expected_lines, actual_lines);

  // The head.
  const std::size_t head = elisions.front();
  for (std::size_t i = 0; i < head; ++i) {
    if (i >= actual_lines.size()) {
      return ::testing::AssertionFailure() << "the transcript ends before expected line " << i + 1
                                           << " " << shown(expected_lines[i]);
    }
    if (!same_line(expected_lines[i], actual_lines[i])) {
      return differing_line(i, i, expected_lines, actual_lines);
    }
  }
  // The groups between elisions, in order.
  std::size_t next = head;  // the first line of the transcript not matched yet
  // With a single elision there is no group and the loop does not run. Taking the earliest match
  // of each group leaves the most lines for the groups after it.
  for (std::size_t k = 0; k + 1 < elisions.size(); ++k) {
    const std::size_t from = elisions[k] + 1;
    const std::size_t to = elisions[k + 1];
    std::size_t at = next;
    while (at + (to - from) <= actual_lines.size() &&
           !same_lines(expected_lines, from, to, actual_lines, at)) {
      ++at;
    }
    // The search ran out of room, so no position from next on held the whole group.
    if (at + (to - from) > actual_lines.size()) {
      return ::testing::AssertionFailure()
             << "expected lines " << from + 1 << " to " << to << " (from "
             << shown(expected_lines[from]) << ") do not occur after line " << next
             << " of the transcript";
    }
    next = at + (to - from);
  }
  // The end, after what the head and the groups matched.
  const std::size_t tail = elisions.back() + 1;
  const std::size_t tail_size = expected_lines.size() - tail;
  // Without this check the end could overlap lines already matched, or the subtraction below could
  // wrap around.
  if (actual_lines.size() < next + tail_size) {
    return ::testing::AssertionFailure()
           << "the transcript has " << actual_lines.size() - next << " lines left for the "
           << tail_size << " lines of its end from expected line " << tail + 1 << " "
           << shown(expected_lines[tail]);
  }
  // The end is anchored to the last lines: with 10 lines and an end of 2 it starts at index 8, and
  // the last elision covers whatever lies between next and there.
  const std::size_t end_at = actual_lines.size() - tail_size;
  for (std::size_t i = 0; i < tail_size; ++i) {
    if (!same_line(expected_lines[tail + i], actual_lines[end_at + i])) {
      return differing_line(tail + i, end_at + i, expected_lines, actual_lines);
    }
  }
  return ::testing::AssertionSuccess();
}

// Replaces each line that mentions seconds with a fixed one, so outputs that differ just in their
// timings compare equal while the number and order of lines still count.
std::string without_seconds_lines(const std::string& output) {
  std::string kept;
  for (std::size_t start = 0; start < output.size();) {
    std::size_t end = output.find('\n', start);
    end = end == std::string::npos ? output.size() : end + 1;
    const std::string line = output.substr(start, end - start);
    kept += line.find("seconds") == std::string::npos ? line : "(seconds)\n";
    start = end;
  }
  return kept;
}

std::string decoded(std::string_view printed, Encoding encoding) {
  if (encoding == Encoding::utf8) return std::string(printed);
  iconv_t converter = iconv_open("UTF-8", "CP932");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error("the C library cannot convert CP932 to UTF-8");
  }
  // A CP932 character of one or two bytes takes at most three bytes in UTF-8.
  std::string text(printed.size() * 3 + 1, '\0');
  // iconv takes a non-const pointer but does not write to the input.
  char* in = const_cast<char*>(printed.data());
  std::size_t in_left = printed.size();
  char* out = text.data();
  std::size_t out_left = text.size();
  const std::size_t status = iconv(converter, &in, &in_left, &out, &out_left);
  // Closed before the result is examined, so the converter is released on the throwing path too.
  iconv_close(converter);
  if (status == static_cast<std::size_t>(-1)) {
    // iconv moves its counters along as it converts, so the bytes consumed so far give the offset
    // at which it stopped.
    throw std::runtime_error("byte " + std::to_string(printed.size() - in_left) +
                             " of the output is not CP932");
  }
  // Cuts off the part of the estimate that was not used.
  text.resize(text.size() - out_left);
  return text;
}

::testing::AssertionResult same_transcript(std::string_view expected, std::string_view printed,
                                           Encoding encoding) {
  if (encoding == Encoding::utf8) return same_transcript(expected, printed);
  // Output left in UTF-8 would hold the expected lines beyond ASCII byte for byte.
  const auto printed_lines = split_lines(printed);
  // The set holds views into printed_lines, which must outlive it.
  const std::set<std::string_view> printed_set(printed_lines.begin(), printed_lines.end());
  for (const std::string& line : split_lines(expected)) {
    // ASCII lines are passed over because they look the same in both encodings and would prove
    // nothing.
    if (!is_ascii(line) && printed_set.contains(line)) {
      return ::testing::AssertionFailure() << "printed in UTF-8, not CP932: " << shown(line);
    }
  }
  try {
    return same_transcript(expected, decoded(printed, encoding));
  } catch (const std::runtime_error& error) {
    // Output that cannot be converted becomes a failed assertion with its reason, not an exception
    // that leaves the comparison.
    return ::testing::AssertionFailure() << error.what();
  }
}

// The file name alone decides: a case is CP932 when its name contains "cp932" in lower case.
Encoding TranscriptCase::encoding() const {
  return name.find("cp932") != std::string::npos ? Encoding::cp932 : Encoding::utf8;
}

void PrintTo(const TranscriptCase& test_case, std::ostream* out) {
  *out << test_case.program << "/" << test_case.name;
}

std::vector<TranscriptCase> transcript_cases(const std::filesystem::path& golden_dir) {
  std::vector<TranscriptCase> cases;
  if (!std::filesystem::exists(golden_dir)) return cases;
  for (const auto& program : std::filesystem::directory_iterator(golden_dir)) {
    if (!program.is_directory()) continue;
    for (const auto& file : std::filesystem::directory_iterator(program.path())) {
      if (file.path().extension() != ".out") continue;
      auto input = file.path();
      input.replace_extension(".in");
      cases.push_back(
          {program.path().filename().string(), file.path().stem().string(), input, file.path()});
    }
  }
  // Directory iteration has no specified order; sorting keeps the order of the tests the same from
  // run to run.
  std::sort(cases.begin(), cases.end(), [](const auto& a, const auto& b) {
    return std::tie(a.program, a.name) < std::tie(b.program, b.name);
  });
  return cases;
}

std::string case_label(const ::testing::TestParamInfo<TranscriptCase>& info) {
  std::string label = info.param.program + "_" + info.param.name;
  // GoogleTest allows just letters, digits and underscores in parameter names, so "cp932-long"
  // becomes "cp932_long". Labels must stay unique after this replacement.
  std::replace_if(
      label.begin(), label.end(),
      [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) == 0; }, '_');
  return label;
}

void check_transcript(const TranscriptCase& test_case) {
  // A CP932 case checks the conversion only where its text goes beyond ASCII.
  if (test_case.encoding() == Encoding::cp932) {
    EXPECT_FALSE(is_ascii(read_file(test_case.expected)))
        << test_case.program << " / " << test_case.name << " holds only ASCII";
  }
  check_transcript(test_case, test_case.encoding());
}

void check_transcript(const TranscriptCase& test_case, Encoding encoding) {
  // A case without an input file runs on empty input.
  const std::string input =
      std::filesystem::exists(test_case.input) ? read_file(test_case.input) : std::string();
  const std::string expected = read_file(test_case.expected);
  const std::string printed = run_in_memory(program_entry(test_case.program).run, input, encoding);
  EXPECT_TRUE(same_transcript(expected, printed, encoding))
      << test_case.program << " / " << test_case.name
      << (encoding == Encoding::cp932 ? " in CP932" : " in UTF-8");
}

}  // namespace frame::test_support

namespace frame::test_support {

namespace {

// The numbers 1 to n*n add up to n*n*(n*n+1)/2, shared equally by n rows: order 4 gives 4*17/2 =
// 34. The division is exact because either n or n*n+1 is even.
long long magic_constant(long long n) {
  return n * (n * n + 1) / 2;
}

bool is_square_shape(const Square& square) {
  return std::all_of(square.begin(), square.end(),
                     [&](const auto& row) { return row.size() == square.size(); });
}

}  // namespace

bool holds_each_number_once(const Square& square) {
  if (!is_square_shape(square)) return false;
  const auto n = static_cast<long long>(square.size());
  // One entry more than there are cells, so that a value can serve as its own index; index 0 stays
  // unused.
  std::vector<bool> seen(static_cast<std::size_t>(n * n + 1), false);
  for (const auto& row : square) {
    for (const long long v : row) {
      // The range test comes first because it guards the index. With n*n cells, all in range and
      // none repeated, no number can be missing.
      if (v < 1 || v > n * n || seen[static_cast<std::size_t>(v)]) return false;
      seen[static_cast<std::size_t>(v)] = true;
    }
  }
  return true;
}

// Checks the sums alone: a 3 by 3 square filled with fives passes with 15 everywhere. Use
// holds_each_number_once as well where the contents matter.
bool is_magic(const Square& square) {
  if (!is_square_shape(square)) return false;
  const std::size_t n = square.size();
  const long long target = magic_constant(static_cast<long long>(n));
  long long diagonal = 0;
  long long anti_diagonal = 0;
  for (std::size_t i = 0; i < n; ++i) {
    long long row = 0;
    long long column = 0;
    for (std::size_t j = 0; j < n; ++j) {
      row += square[i][j];
      column += square[j][i];
    }
    if (row != target || column != target) return false;
    diagonal += square[i][i];
    anti_diagonal += square[i][n - 1 - i];
  }
  return diagonal == target && anti_diagonal == target;
}

bool is_panmagic(const Square& square) {
  if (!is_magic(square)) return false;
  const std::size_t n = square.size();
  const long long target = magic_constant(static_cast<long long>(n));
  // Each shift picks one diagonal in either direction, wrapping at the edge: for order 4 and shift
  // 1, down takes columns 1, 2, 3, 0 and up takes 1, 0, 3, 2.
  for (std::size_t shift = 0; shift < n; ++shift) {
    long long down = 0;
    long long up = 0;
    for (std::size_t i = 0; i < n; ++i) {
      down += square[i][(i + shift) % n];
      // Adding n before subtracting i keeps the unsigned value from wrapping below zero.
      up += square[i][(shift + n - i) % n];
    }
    if (down != target || up != target) return false;
  }
  return true;
}

// Reads up to order rows from the lines after the first one that contains the heading, skipping
// empty lines. Without the heading the square is empty, and a transcript that ends early gives
// fewer rows, so callers should check the size.
Square square_after(std::string_view transcript, std::string_view heading, int order, int width) {
  Square square;
  std::size_t at = transcript.find(heading);
  if (at == std::string_view::npos) return square;
  at = transcript.find('\n', at);
  while (at != std::string_view::npos && static_cast<int>(square.size()) < order) {
    const std::size_t end = transcript.find('\n', at + 1);
    // On a last line without a newline, end is npos and substr cuts the oversized length to what
    // is there; the loop then stops.
    const std::string_view line = transcript.substr(at + 1, end - at - 1);
    at = end;
    if (line.empty()) continue;
    std::vector<long long> row;
    // Cuts by width, not at blanks, so numbers that fill their fields may touch: with width 2,
    // "1016" gives 10 and 16. Leftover characters short of a full field are ignored, and a field
    // without a number makes stoll throw.
    for (std::size_t field = 0; field + static_cast<std::size_t>(width) <= line.size();
         field += static_cast<std::size_t>(width)) {
      row.push_back(std::stoll(std::string(line.substr(field, static_cast<std::size_t>(width)))));
    }
    square.push_back(row);
  }
  return square;
}

}  // namespace frame::test_support
