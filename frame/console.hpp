// The console every program talks through: printing of the programs' texts in the output
// encoding, reading integers the way C's scanf("%d") does, the run clock and the closing prompt.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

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

  // Prints a text of the program; `format` must be a string literal (it is converted to the
  // output encoding once and the conversion is kept).
  [[gnu::format(printf, 2, 3)]] void print(const char* format, ...);

  // Prints a text of the program as it stands (no format fields).
  void print_text(const char* text);

  // Prints each value right-aligned in a field of `width` characters, as "%<width>d" would.
  void print_cells(std::span<const int> values, int width);

  // Reads one decimal integer with the rules of scanf("%d"): white space and empty lines are
  // skipped; a text that is not a number is left unread and gives no value, as does the end of
  // input. A number too large for the result is clamped to its largest or smallest value.
  // Standard output is flushed first, so the user sees everything printed before the read.
  std::optional<std::int64_t> read_integer();

  // Prints the order prompt and reads the order; 0 when no number was read.
  std::int64_t read_order(const char* prompt);

  // The closing prompt in its one-line form: the text, then one discarded read.
  void closing_prompt(const char* line);
  // The two-line form, with or without a line end after the read.
  void closing_prompt(const char* first_line, const char* second_line, bool newline_after_read);

  // Run clock: the start reading, and the seconds line from the end reading.
  void start_clock();
  std::int64_t elapsed_seconds();
  void print_seconds(const char* format);

  // Hands everything printed so far to the output. A write error that is not a closed pipe
  // stops the program with a one-line message on standard error and exit status 1; a reader
  // that went away ends the program silently, as it would any Unix tool.
  void flush();

 private:
  const std::string& converted(const char* text);
  void write(const char* bytes, std::size_t count);
  [[noreturn]] void output_failed(int error);

  std::FILE* input_;
  std::FILE* output_;
  Encoding encoding_;
  RunClock& clock_;
  std::string program_name_;
  std::unordered_map<const char*, std::string> conversions_;
  std::int64_t start_reading_ = 0;
};

}  // namespace frame
