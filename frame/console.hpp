// The console every program talks through: printing of the programs' texts in the output
// encoding, reading integers the way C's scanf("%d") does, the run clock and the closing prompt.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "frame/format.hpp"
#include "frame/status_line.hpp"

namespace frame {

// The texts are UTF-8 in the source; a console whose locale is not UTF-8 gets them as code
// page 932 (Shift_JIS) bytes, the suite's native encoding.
enum class Encoding { cp932, utf8 };

// Reads the locale the way the C library does (LC_ALL, LC_CTYPE, LANG).
Encoding encoding_from_locale();

// Converts a UTF-8 text to the given encoding.
std::string encode(std::string_view utf8_text, Encoding encoding);

// Calendar time in whole seconds.
class RunClock {
 public:
  virtual ~RunClock() = default;
  virtual std::int64_t now_seconds() = 0;
};

class SystemClock final : public RunClock {
 public:
  std::int64_t now_seconds() override;
};

class Console {
 public:
  // `program_name` names the program in the one message it may print on standard error.
  // Throws std::runtime_error when the C library cannot convert to `encoding`.
  Console(std::FILE* input, std::FILE* output, Encoding encoding, RunClock& clock,
          std::string program_name = "program");
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;
  ~Console();

  // Prints a text of the program with its values. The conversions of `format` are matched
  // against the values' types when the program is compiled: where the format is written, for a
  // text kept in a constant, or here, for a literal written in the call.
  template <class... Args>
  void print(Format<std::type_identity_t<Args>...> format, Args... values) {
    const char* text = native(format.text()).data();
    if constexpr (sizeof...(Args) > 0 && (std::is_same_v<Args, int> && ...)) {
      const int ints[] = {values...};
      if (print_ints(text, ints)) return;
    }
    print_native(text, values...);
  }

  // Prints a text of the program as it stands (no format fields).
  void print_text(Text text);

  // Prints each value right-aligned in a field of `width` characters, as "%<width>d" would.
  void print_cells(std::span<const int> values, int width);

  // Reads one decimal integer with the rules of scanf("%d"): white space and empty lines are
  // skipped; a text that is not a number is left unread and gives no value, as does the end of
  // input. A number whose magnitude is too large for the result reads as the largest magnitude,
  // 2^63 - 1, with its sign.
  // Standard output is flushed first, so the user sees everything printed before the read.
  std::optional<std::int64_t> read_integer();

  // Prints the order prompt and reads the order; 0 when no number was read.
  std::int64_t read_order(Text prompt);

  // The closing prompt in its one-line form: the text, then one discarded read.
  void closing_prompt(Text line);
  // The two-line form, with or without a line end after the read.
  void closing_prompt(Text first_line, Text second_line, bool newline_after_read);

  // Run clock: the start reading, and the seconds line from the end reading.
  void start_clock();
  std::int64_t elapsed_seconds();
  void print_seconds(Format<int> format);

  // Hands everything printed so far to the output. A write error that is not a closed pipe
  // stops the program with a one-line message on standard error and exit status 1; a reader
  // that went away ends the program silently, as it would any Unix tool.
  void flush();

  // Ends the program as a write would when standard output is a pipe whose reader has gone: a
  // search that prints nothing for minutes calls it now and then, so that it stops with its
  // reader rather than at its next line.
  void check_reader();

  const std::string& program_name() const { return program_name_; }

  // The line that shows a long search's progress on a terminal. Whatever the program prints
  // takes it off first, so that standard output never carries it.
  StatusLine& status_line() { return status_line_; }

  // Where a search stands, for the status line; when a redraw is due, the output so far is
  // handed on first and the line drawn after it. Between calls the line's ticker redraws it.
  void show_progress(std::size_t items_done, std::int64_t objects);

 private:
  // The text in the output encoding, ended by a '\0'.
  std::string_view native(Text text);
  // Prints a format already in the output encoding with its values.
  void print_native(const char* format, ...);
  // The same for a format whose conversions are all "%d", "%<width>d" or "%-<width>d" (and
  // "%%"), without the C library's general machinery: the rows of a listing are printed
  // hundreds of thousands of times. False, with nothing printed, for any other format.
  bool print_ints(const char* format, std::span<const int> values);
  void write(const char* bytes, std::size_t count);
  [[noreturn]] void output_failed(int error);

  std::FILE* input_;
  std::FILE* output_;
  Encoding encoding_;
  RunClock& clock_;
  std::string program_name_;
  // Each text converted to the output encoding once, found again by its address. A Text or a
  // Format can only be made while the program is compiled, from a string fixed for the whole
  // run, so one address always stands for one unchanging text.
  std::unordered_map<const char*, std::string> conversions_;
  std::int64_t start_reading_ = 0;
  StatusLine status_line_;
};

}  // namespace frame
