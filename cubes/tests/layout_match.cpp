/*
 * Compares a text with an expected layout line by line. The layout may hold placeholders:
 * {seconds} matches a run of digits, {cells N W} matches N right-aligned numbers in fields of W
 * characters. same_layout pairs the lines of both texts, and same_line matches the literal part
 * before the first placeholder, consumes what the placeholder covers and calls itself on the rest.
 * The first differing line is reported, or else a difference in line count.
 */
#include "cubes/tests/layout_match.hpp"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace cubes::testing {

namespace {

constexpr std::string_view seconds_token = "{seconds}";
constexpr std::string_view cells_token = "{cells ";

std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  // With <=, a text that ends in a line end yields one more, empty line, and an empty text yields
  // a single empty line.
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start + 1));
    start = end + 1;
  }
  return lines;
}

// A field of `width` characters: blanks, then at least one digit up to its right edge.
bool is_number_field(std::string_view field) {
  // "  12" passes; "12  ", "1 2", "-5" and an all-blank field do not.
  const std::size_t digits = field.find_first_not_of(' ');
  if (digits == std::string_view::npos) return false;
  return std::all_of(field.begin() + static_cast<std::ptrdiff_t>(digits), field.end(),
                     [](char ch) { return ch >= '0' && ch <= '9'; });
}

bool same_line(std::string_view expected, std::string_view actual) {
  const std::size_t seconds = expected.find(seconds_token);
  const std::size_t cells = expected.find(cells_token);
  // npos is the largest value, so the minimum is the earlier placeholder, or npos if there is
  // none.
  const std::size_t at = std::min(seconds, cells);
  if (at == std::string_view::npos) return expected == actual;
  // This also proves that the actual line has at least `at` characters, which the later substr
  // calls rely on.
  if (actual.substr(0, at) != expected.substr(0, at)) return false;
  if (at == seconds) {
    std::size_t digits = at;
    while (digits < actual.size() && actual[digits] >= '0' && actual[digits] <= '9') ++digits;
    // At least one digit is required.
    if (digits == at) return false;
    return same_line(expected.substr(at + seconds_token.size()), actual.substr(digits));
  }
  // "{cells N W}"
  const std::size_t close = expected.find('}', at);
  if (close == std::string_view::npos) return false;
  const std::string_view shape =
      expected.substr(at + cells_token.size(), close - at - cells_token.size());
  const char* const shape_end = shape.data() + shape.size();
  int count = 0;
  int width = 0;
  const auto count_read = std::from_chars(shape.data(), shape_end, count);
  // The shape must be two numbers with exactly one blank between them, both at least 1; a
  // malformed placeholder matches nothing.
  if (count_read.ec != std::errc() || count_read.ptr == shape_end || *count_read.ptr != ' ') {
    return false;
  }
  const auto width_read = std::from_chars(count_read.ptr + 1, shape_end, width);
  if (width_read.ec != std::errc() || width_read.ptr != shape_end || count < 1 || width < 1) {
    return false;
  }
  std::size_t field_at = at;
  for (int i = 0; i < count; ++i, field_at += static_cast<std::size_t>(width)) {
    // Checked before each cut: {cells 5 4} needs 20 characters from `at` on.
    if (field_at + static_cast<std::size_t>(width) > actual.size()) return false;
    if (!is_number_field(actual.substr(field_at, static_cast<std::size_t>(width)))) return false;
  }
  return same_line(expected.substr(close + 1), actual.substr(field_at));
}

std::string shown(std::string_view line) {
  std::string text = "\"";
  // Line ends are spelled out, so that a missing one shows in the failure message.
  for (const char ch : line) text += ch == '\n' ? std::string("\\n") : std::string(1, ch);
  return text + "\"";
}

}  // namespace

::testing::AssertionResult same_layout(std::string_view expected, std::string_view actual) {
  const auto expected_lines = split_lines(expected);
  const auto actual_lines = split_lines(actual);
  const std::size_t common = std::min(expected_lines.size(), actual_lines.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (!same_line(expected_lines[i], actual_lines[i])) {
      return ::testing::AssertionFailure()
             << "line " << i + 1 << " differs\n  expected: " << shown(expected_lines[i])
             << "\n  actual:   " << shown(actual_lines[i]);
    }
  }
  // Reached only when all common lines match, so the longer text has a line at index `common` to
  // show.
  if (expected_lines.size() != actual_lines.size()) {
    return ::testing::AssertionFailure()
           << "expected " << expected_lines.size() << " lines, got " << actual_lines.size()
           << "; first extra line: "
           << shown(expected_lines.size() > common ? expected_lines[common] : actual_lines[common]);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace cubes::testing
