// The programs' texts as the compiler checks them: a text that is printed as it stands, and a
// printf-style format whose conversions are matched against the types of the values printed
// with it. Both are made only while the program is compiled, from a string whose characters are
// known then (a literal, or a constexpr array), so every such text lives unchanged for the whole
// run; a format that does not fit its values stops the build where the text is written.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <type_traits>

namespace frame {

namespace format_detail {

// What a conversion takes, and what a value passed to it is.
enum class Kind {
  signed_int,
  signed_long,
  signed_long_long,
  unsigned_int,
  unsigned_long,
  unsigned_long_long,
  c_string,
  unsupported,
};

template <class T>
constexpr Kind kind_of() {
  if constexpr (std::is_same_v<T, int>) return Kind::signed_int;
  if constexpr (std::is_same_v<T, long>) return Kind::signed_long;
  if constexpr (std::is_same_v<T, long long>) return Kind::signed_long_long;
  if constexpr (std::is_same_v<T, unsigned>) return Kind::unsigned_int;
  if constexpr (std::is_same_v<T, unsigned long>) return Kind::unsigned_long;
  if constexpr (std::is_same_v<T, unsigned long long>) return Kind::unsigned_long_long;
  if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) return Kind::c_string;
  return Kind::unsupported;
}

// The conversion letter `letter` after `longs` length letters 'l'.
constexpr Kind conversion_kind(char letter, int longs) {
  constexpr std::array<Kind, 3> signed_kinds{Kind::signed_int, Kind::signed_long,
                                             Kind::signed_long_long};
  constexpr std::array<Kind, 3> unsigned_kinds{Kind::unsigned_int, Kind::unsigned_long,
                                               Kind::unsigned_long_long};
  const auto length = static_cast<std::size_t>(longs);
  switch (letter) {
    case 'd':
    case 'i':
      return signed_kinds[length];
    case 'u':
    case 'x':
    case 'X':
    case 'o':
      return unsigned_kinds[length];
    case 'c':
      return longs == 0 ? Kind::signed_int : Kind::unsupported;
    case 's':
      return longs == 0 ? Kind::c_string : Kind::unsupported;
    default:
      return Kind::unsupported;
  }
}

constexpr bool is_flag(char c) {
  return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}

constexpr bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Whether the conversions of `format`, in order, take values of the kinds `values`, one each.
// A conversion is '%', flags, a width and a precision in digits, 'l' or "ll", and one of
// d i u x X o c s; "%%" prints a percent sign and takes nothing. Anything else (a width taken
// from a value, %n, floating point, a lone '%' at the end) is refused.
constexpr bool conversions_take(std::string_view format, std::span<const Kind> values) {
  std::size_t taken = 0;
  std::size_t at = 0;
  const auto next = [&] { return at < format.size() ? format[at] : '\0'; };
  while (at < format.size()) {
    if (format[at++] != '%') continue;
    if (next() == '%') {
      ++at;
      continue;
    }
    while (is_flag(next())) ++at;
    while (is_digit(next())) ++at;
    if (next() == '.') {
      ++at;
      while (is_digit(next())) ++at;
    }
    int longs = 0;
    while (next() == 'l' && longs < 2) {
      ++longs;
      ++at;
    }
    const Kind kind = conversion_kind(next(), longs);
    ++at;
    if (kind == Kind::unsupported || taken == values.size() || values[taken] != kind) return false;
    ++taken;
  }
  return taken == values.size();
}

// Not constexpr: reaching it in a constant evaluation stops the build, and the compiler quotes
// its name.
void format_conversions_do_not_match_the_values();

}  // namespace format_detail

// A text printed as it stands.
class Text {
 public:
  // Implicit, so that a text is written as the literal it prints. Reading the string to its end
  // here is what refuses, at compile time, a string that could change while the program runs.
  consteval Text(const char* text) : text_(text) {}

  constexpr const char* c_str() const { return text_.data(); }
  constexpr std::string_view view() const { return text_; }
  constexpr bool empty() const { return text_.empty(); }

 private:
  std::string_view text_;  // ends where a '\0' follows it
};

// A printf-style format for the values `Args...`, one conversion for each, in order.
template <class... Args>
class Format {
 public:
  // Implicit, so that a format is written as the literal it prints.
  consteval Format(const char* format) : text_(format) {
    constexpr std::array<format_detail::Kind, sizeof...(Args)> kinds{
        format_detail::kind_of<Args>()...};
    if (!format_detail::conversions_take(text_.view(), kinds)) {
      format_detail::format_conversions_do_not_match_the_values();
    }
  }

  constexpr Text text() const { return text_; }

 private:
  Text text_;
};

}  // namespace frame
