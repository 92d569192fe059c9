// cube-eleventh-order-orthogonal-coefficients: lists every choice of three coefficient triples,
// for the auxiliary cubes A, B and C of a super-perfect magic cube of order 11, whose determinant
// is not a multiple of 11, so that the three cubes together give each number 1..1331 once; each
// choice with its running number and its determinant.
#include "cubes/eleventh_order_triples.hpp"
#include "frame/console.hpp"

namespace cube_eleventh_order_orthogonal_coefficients {

namespace {

constexpr frame::Text title = "11次超立体完全 直交 補助方陣A,B,C の生成係数\n";
constexpr frame::Format<int> running_number_field = " no.%3d ";
constexpr frame::Format<int, int, int> triple_field = "   %2d %2d %2d ";
constexpr frame::Format<int> determinant_line = "          D= %4d \n";
constexpr frame::Text closing_prompt = "\n  Please  input  any  number  and  push  Enter key  \n";

constexpr int order = 11;

// The determinant of the matrix whose rows are the triples of A, B and C.
constexpr int determinant(cubes::Coefficients a, cubes::Coefficients b, cubes::Coefficients c) {
  return a.p * b.q * c.r + a.q * b.r * c.p + a.r * b.p * c.q - a.r * b.q * c.p - b.r * c.q * a.p -
         c.r * a.q * b.p;
}

void print_triple(frame::Console& console, cubes::Coefficients triple) {
  console.print(triple_field, triple.p, triple.q, triple.r);
}

}  // namespace

void run(frame::Console& console) {
  console.print_text(title);
  const auto& triples = cubes::eleventh_order_triples;
  constexpr auto count = triples.size();
  int running_number = 0;
  for (std::size_t i = 0; i + 2 < count; ++i) {
    for (std::size_t j = i + 1; j + 1 < count; ++j) {
      for (std::size_t k = j + 1; k < count; ++k) {
        const int d = determinant(triples[i], triples[j], triples[k]);
        if (d % order == 0) continue;
        ++running_number;
        console.print(running_number_field, running_number);
        print_triple(console, triples[i]);
        print_triple(console, triples[j]);
        print_triple(console, triples[k]);
        console.print(determinant_line, d);
      }
    }
  }
  console.closing_prompt(closing_prompt);
}

}  // namespace cube_eleventh_order_orthogonal_coefficients
