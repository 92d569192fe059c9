// Checked at compile time: the formats that fit their values are accepted, and a format whose
// conversions differ from its values in number or kind cannot be made at all.
#include "frame/format.hpp"

#include <cstddef>
#include <type_traits>

namespace {

// A string as a template argument, so that a concept can try to make a format from it.
template <std::size_t N>
struct Literal {
  char chars[N];
  consteval Literal(const char (&text)[N]) {
    for (std::size_t i = 0; i < N; ++i) chars[i] = text[i];
  }
};

// Whether frame::Format<Args...> can be made from `text`: making it is a constant expression
// only when the format fits the values.
template <Literal text, class... Args>
concept format_for = requires {
  typename std::bool_constant<(static_cast<void>(frame::Format<Args...>(text.chars)), true)>;
};

template <const char* text>
concept text_from = requires {
  typename std::bool_constant<(static_cast<void>(frame::Text(text)), true)>;
};

// The formats the programs print with.
static_assert(format_for<"\n">);
static_assert(format_for<"%2d 次の魔方陣\n\n", int>);
static_assert(format_for<"%3d  %3d  %3d  %3d\n", int, int, int, int>);
static_assert(format_for<"\n No. %9d\n\n", int>);
static_assert(format_for<"\n Order %lld is out of range: an order below %d cannot be read.\n",
                         long long, int>);
static_assert(format_for<"100%% of %s", const char*>);
static_assert(format_for<"%-+ #05.3ld %lu %x", long, unsigned long, unsigned>);

// Too many conversions, too few, or of another kind than the value.
static_assert(!format_for<"%d %d", int>);
static_assert(!format_for<"%d">);
static_assert(!format_for<"no field", int>);
static_assert(!format_for<"%s", int>);
static_assert(!format_for<"%d", const char*>);
static_assert(!format_for<"%lld", int>);
static_assert(!format_for<"%d", long long>);
static_assert(!format_for<"%d", long>);
static_assert(!format_for<"%u", int>);
static_assert(!format_for<"%d %lld", long long, int>);

// Conversions the programs do not use are refused, whatever the values.
static_assert(!format_for<"%f", double>);
static_assert(!format_for<"%*d", int, int>);
static_assert(!format_for<"%n", int*>);
static_assert(!format_for<"%hd", int>);
static_assert(!format_for<"%llld", long long>);
static_assert(!format_for<"50%">);

// A text is made only from characters fixed when the program is compiled.
constexpr char fixed_text[] = "fixed";
char changing_text[] = "changing";
static_assert(text_from<fixed_text>);
static_assert(!text_from<changing_text>);
static_assert(!text_from<nullptr>);

}  // namespace
