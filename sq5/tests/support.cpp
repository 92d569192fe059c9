/*
 * Converts squares between the 0-based rows that tests write and the 1-based cells of Square, and
 * prints them. PrintTo stands in sq5, beside Square, because googletest finds it by
 * argument-dependent lookup. The instantiations at the end answer the header's extern templates:
 * one declared there without its line here leaves its users unlinked.
 */
#include "sq5/tests/support.hpp"

namespace sq5 {

void PrintTo(const Square& square, std::ostream* out) {
  for (int r = 1; r <= 5; ++r) {
    *out << (r == 1 ? "" : " /");
    for (int c = 1; c <= 5; ++c) *out << ' ' << square.at(r, c);
  }
}

}  // namespace sq5

namespace sq5::test_support {

Square square_of(const Rows& rows) {
  Square square{};
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 5; ++c) {
      square.cells[index_of({r, c})] = static_cast<std::int8_t>(rows[r - 1][c - 1]);
    }
  }
  return square;
}

frame::test_support::Square rows_of(const Square& square, int shift) {
  frame::test_support::Square rows(5);
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 5; ++c) rows[r - 1].push_back(square.at(r, c) + shift);
  }
  return rows;
}

std::vector<std::size_t> spread(std::size_t size, std::size_t samples) {
  // For size 100 and samples 10 the step is 11: indices 5, 16 and so on to 93, then 99. Both
  // arguments must be nonzero, since samples divides and size - 1 would wrap.
  const std::size_t step = size / samples + 1;
  std::vector<std::size_t> picked;
  for (std::size_t i = step / 2; i < size; i += step) picked.push_back(i);
  // Repeats an index the loop already reached: size 2 with samples 3 gives 0, 1, 1.
  picked.push_back(size - 1);
  return picked;
}

template std::vector<Square> first_squares<CellSearch<type_a>>(std::size_t);
template std::vector<Square> first_squares<CellSearch<type_b>>(std::size_t);
template std::vector<Square> first_squares<CellSearch<type_c>>(std::size_t);
template std::vector<Square> first_squares<CellSearch<type_f>>(std::size_t);
template std::vector<Square> first_squares<TypeALineSearch>(std::size_t);
template std::vector<Square> first_squares<TypeBLineSearch>(std::size_t);
template std::vector<Square> first_squares<TypeFLineSearch>(std::size_t);
template std::vector<Square> squares_below(CellSearch<type_f>, const CellSearch<type_f>::Item&);

}  // namespace sq5::test_support
