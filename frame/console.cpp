/*
 * Carries a program's texts and numbers to a C output stream and reads integers from an input
 * stream. A printed text is first brought into the output encoding, then its values are filled in
 * by print_ints, or by print_native when that declines, and the bytes leave through write(). The
 * status line is told before bytes are written and again after a flush, so it and the output share
 * the terminal in turn. Failed writes and flushes end in output_failed(), which does not return.
 * start_clock() has to come before the elapsed time is asked for.
 */
#include "frame/console.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdarg>
#include <cstring>
#include <ctime>
#include <limits>
#include <stdexcept>

#include "frame/platform.hpp"

namespace frame {

Encoding encoding_from_locale() {
  return platform::output_takes_utf8() ? Encoding::utf8 : Encoding::cp932;
}

std::string encode(std::string_view utf8_text, Encoding encoding) {
  if (encoding == Encoding::utf8) return std::string(utf8_text);
  return platform::utf8_to_cp932(utf8_text);
}

std::int64_t SystemClock::now_seconds() {
  return static_cast<std::int64_t>(std::time(nullptr));
}

Console::Console(std::FILE* input, std::FILE* output, Encoding encoding, RunClock& clock,
                 std::string program_name)
    : input_(input),
      output_(output),
      encoding_(encoding),
      clock_(clock),
      program_name_(std::move(program_name)) {
  // A converter that cannot be opened fails the run here, before the first byte is printed.
  encode("", encoding_);
}

Console::~Console() {
  status_line_.end();
}

// Entries are never erased, and an unordered_map keeps its elements in place when it grows, so a
// returned view stays good for the console's life. Callers also use its data() as a C string,
// which holds because both the source text and the stored std::string end in '\0'.
std::string_view Console::native(Text text) {
  if (encoding_ == Encoding::utf8) return text.view();
  auto found = conversions_.find(text.c_str());
  if (found == conversions_.end()) {
    found = conversions_.emplace(text.c_str(), encode(text.view(), encoding_)).first;
  }
  return found->second;
}

void Console::write(const char* bytes, std::size_t count) {
  if (count == 0) return;
  // The status line must hear of the output before the bytes go out, while it can still be taken
  // off the terminal.
  if (status_line_.watches_output()) status_line_.output_written();
  if (std::fwrite(bytes, 1, count, output_) != count) output_failed(errno);
}

namespace {

// vsnprintf for the text of a Format, in the output encoding: its conversions were matched
// against the values when the program was compiled, which no compiler can see from here.
int format_into(char* buffer, std::size_t size, const char* format, std::va_list values) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  return std::vsnprintf(buffer, size, format, values);
#pragma GCC diagnostic pop
}

}  // namespace

void Console::print_native(const char* format, ...) {
  char buffer[512];
  std::va_list values;
  va_start(values, format);
  const int length = format_into(buffer, sizeof buffer, format, values);
  va_end(values);
  if (length < 0) return;
  if (static_cast<std::size_t>(length) < sizeof buffer) {
    write(buffer, static_cast<std::size_t>(length));
    return;
  }
  // vsnprintf returns the full length even when it cuts the text off: a length of 511 fits the
  // buffer with its '\0', while 512 comes here and gets 513 bytes. The first pass used up the
  // value list, so it is started again.
  std::string long_text(static_cast<std::size_t>(length) + 1, '\0');
  va_start(values, format);
  format_into(long_text.data(), long_text.size(), format, values);
  va_end(values);
  write(long_text.data(), static_cast<std::size_t>(length));
}

// Builds the whole text in the buffer and writes it only at the end, so every early false leaves
// the output untouched and print() can hand the same format to print_native. For example, "%5d"
// with 42 gives three spaces and 42, and "%-5d" gives 42 and three spaces.
bool Console::print_ints(const char* format, std::span<const int> values) {
  char buffer[512];
  std::size_t used = 0;
  std::size_t next_value = 0;
  for (const char* at = format; *at != '\0'; ++at) {
    // The longest piece one step adds: a field of at most 99 characters.
    if (used + 100 > sizeof buffer) return false;
    // Looking for '%' byte by byte also works in code page 932, where the second byte of a
    // two-byte character is never as low as '%'.
    if (*at != '%') {
      buffer[used++] = *at;
      continue;
    }
    ++at;
    if (*at == '%') {
      buffer[used++] = '%';
      continue;
    }
    const bool left_aligned = *at == '-';
    if (left_aligned) ++at;
    std::size_t width = 0;
    for (int digits = 0; *at >= '0' && *at <= '9'; ++at, ++digits) {
      // A leading 0 is the zero-padding flag, and three digits a field wider than handled here.
      if ((digits == 0 && *at == '0') || digits == 2) return false;
      width = width * 10 + static_cast<std::size_t>(*at - '0');
    }
    // Any other flag, a precision or a length letter ends here, and so does a lone '%' at the end
    // of the format, which keeps the loop from stepping past the '\0'.
    if (*at != 'd' || next_value == values.size()) return false;
    char digits[16];
    const auto length = static_cast<std::size_t>(
        std::to_chars(digits, digits + sizeof digits, values[next_value++]).ptr - digits);
    const std::size_t padding = length < width ? width - length : 0;
    if (!left_aligned) {
      std::memset(buffer + used, ' ', padding);
      used += padding;
    }
    std::memcpy(buffer + used, digits, length);
    used += length;
    if (left_aligned) {
      std::memset(buffer + used, ' ', padding);
      used += padding;
    }
  }
  write(buffer, used);
  return true;
}

void Console::print_cells(std::span<const int> values, int width) {
  constexpr std::size_t field_limit = 32;
  // The cap at 32 is what the space check below relies on: no cell adds more than 32 bytes, since
  // an int needs at most 11. A value wider than its field is printed whole, without a space before
  // it.
  const std::size_t field = std::min(static_cast<std::size_t>(width < 0 ? 0 : width), field_limit);
  char buffer[4096];
  std::size_t used = 0;
  for (const int value : values) {
    // A long row goes out in several writes; a cell is never split between them.
    if (used + field_limit > sizeof buffer) {
      write(buffer, used);
      used = 0;
    }
    char digits[16];
    const auto length =
        static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
    if (length < field) {
      std::memset(buffer + used, ' ', field - length);
      used += field - length;
    }
    std::memcpy(buffer + used, digits, length);
    used += length;
  }
  write(buffer, used);
}

void Console::print_text(Text text) {
  const std::string_view native_text = native(text);
  write(native_text.data(), native_text.size());
}

std::optional<std::int64_t> Console::read_integer() {
  flush();
  int ch = std::getc(input_);
  while (ch != EOF && std::isspace(static_cast<unsigned char>(ch)) != 0) ch = std::getc(input_);
  bool negative = false;
  if (ch == '+' || ch == '-') {
    negative = ch == '-';
    ch = std::getc(input_);
  }
  if (ch == EOF || ch < '0' || ch > '9') {
    // One character is all that ungetc promises to take back, so after a sign with no digit behind
    // it the sign stays consumed.
    if (ch != EOF) std::ungetc(ch, input_);
    return std::nullopt;
  }
  constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max();
  std::int64_t magnitude = 0;
  for (; ch >= '0' && ch <= '9'; ch = std::getc(input_)) {
    const int digit = ch - '0';
    // The test comes before the multiplication, so nothing overflows. After 922337203685477580, a
    // digit 7 gives exactly the limit, while an 8 finds the magnitude above (limit - 8) / 10 and
    // is set to the limit. Further digits leave it there but are still consumed.
    magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
  }
  if (ch != EOF) std::ungetc(ch, input_);
  return negative ? -magnitude : magnitude;
}

std::int64_t Console::read_order(Text prompt) {
  print_text(prompt);
  return read_integer().value_or(0);
}

void Console::closing_prompt(Text line) {
  print_text(line);
  read_integer();
}

void Console::closing_prompt(Text first_line, Text second_line, bool newline_after_read) {
  print_text(first_line);
  print_text(second_line);
  read_integer();
  if (newline_after_read) print("\n");
}

void Console::start_clock() {
  start_reading_ = clock_.now_seconds();
}

// Before start_clock() the start reading is 0, and the result would be the clock's bare reading.
std::int64_t Console::elapsed_seconds() {
  return clock_.now_seconds() - start_reading_;
}

void Console::print_seconds(Format<int> format) {
  const std::int64_t seconds = elapsed_seconds();
  // The format takes one %d; the seconds of any real run fit in an int.
  const int shown = seconds > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                              : static_cast<int>(seconds);
  print(format, shown);
}

void Console::flush() {
  // The stream's error flag stays set, so ferror also catches a write that failed earlier even
  // when this fflush has nothing left to send.
  if (std::fflush(output_) != 0 || std::ferror(output_) != 0) output_failed(errno);
  status_line_.output_flushed();
}

void Console::show_progress(std::size_t items_done, std::int64_t objects) {
  if (!status_line_.record(items_done, objects)) return;
  flush();
  status_line_.draw_when_due();
}

void Console::check_reader() {
  // There is no failed write here to set errno, so EPIPE is passed to take the same path as a
  // write to a closed pipe.
  if (platform::reader_gone(output_)) output_failed(EPIPE);
}

// The error comes in as a value because the calls made before the message may change errno. _Exit
// runs no destructors or exit handlers, so this console's own destructor is not entered on the way
// out.
void Console::output_failed(int error) {
  if (platform::reader_left(error)) platform::end_as_reader_gone();
  status_line_.end();
  std::fprintf(stderr, "%s: cannot write the output: %s\n", program_name_.c_str(),
               std::strerror(error));
  std::_Exit(1);
}

}  // namespace frame
