// The symmetric magic squares of order 5: every pair of cells that mirror each other through the
// centre holds a number and its complement (their sum is 26), so the centre holds 13. One search
// lists them; its members differ in the cell that holds 1 before the search starts, in their
// candidate ranges and in the condition that keeps one square of each class of rotations and
// reflections.
#pragma once

#include <array>
#include <functional>
#include <optional>

namespace sq5sym {

inline constexpr int order = 5;
inline constexpr int largest_number = order * order;
inline constexpr int magic_constant = order * (largest_number + 1) / 2;
inline constexpr int centre_number = (largest_number + 1) / 2;

// A number and its complement, in cells that mirror each other, make this sum.
inline constexpr int pair_sum = largest_number + 1;

constexpr int complement(int v) {
  return pair_sum - v;
}

// A cell by 1-based row (from the top) and column (from the left).
struct Cell {
  int row;
  int column;
  friend constexpr bool operator==(Cell, Cell) = default;
};

// The point reflection of a cell through the centre.
constexpr Cell mirror(Cell cell) {
  return {order + 1 - cell.row, order + 1 - cell.column};
}

// Rows 1 to 5 from the top, each holding columns 1 to 5.
using Square = std::array<std::array<int, order>, order>;

// Candidates from `first` to `last`, tried in ascending order.
struct Range {
  int first;
  int last;
};

// What keeps one square of each class of the eight rotations and reflections, besides the
// member's ranges and its cell of 1.
enum class Ordering {
  // (1, 1) < (1, 5), both below 13: the smallest corner number stands top-left and the smaller
  // of the two others top-right.
  corners_ascending,
  // The ranges alone suffice.
  none,
  // (1, 1) < (5, 1): the reflection that exchanges rows 1 and 5 leaves (3, 1) in place.
  left_corners_ascending,
};

// One member of the search. Rows 4 and 5 and cells (3, 4), (3, 5) are never searched: they
// receive the complements of the cells they mirror.
struct Member {
  std::optional<Cell> cell_of_one;  // holds 1 (and its mirror 25) from the start; none: any cell
  Range corner;                     // (1, 1), the first searched cell
  Range other_corner;               // (1, 5), the second
  Range others;                     // (1, 2), (1, 3), then (2, 1) to (2, 4)
  Ordering ordering;
};

// Every symmetric square, one of each class.
inline constexpr Member all_squares{
    .cell_of_one = std::nullopt,
    .corner = {1, 12},
    .other_corner = {1, 12},
    .others = {1, 25},
    .ordering = Ordering::corners_ascending,
};

// The A type: 1 in the top-left corner. Only the reflection about the main diagonal keeps that
// corner in place; it exchanges (1, 5) with (5, 1) = 26 - (1, 5), hence (1, 5) below 13.
inline constexpr Member type_a{
    .cell_of_one = Cell{1, 1},
    .corner = {1, 1},
    .other_corner = {2, 12},
    .others = {2, 24},
    .ordering = Ordering::none,
};

// The B type: 1 in (2, 1), which no rotation or reflection but the identity keeps in place.
inline constexpr Member type_b{
    .cell_of_one = Cell{2, 1},
    .corner = {2, 24},
    .other_corner = {2, 24},
    .others = {2, 24},
    .ordering = Ordering::none,
};

// The C type: 1 in (3, 1), the middle of the left edge.
inline constexpr Member type_c{
    .cell_of_one = Cell{3, 1},
    .corner = {2, 24},
    .other_corner = {2, 24},
    .others = {2, 24},
    .ordering = Ordering::left_corners_ascending,
};

// Receives each completed square the moment it is found.
using SquareSink = std::function<void(const Square&)>;

// Lists the member's squares in the lexicographic order of the searched cells (1, 1), (1, 5),
// (1, 2), (1, 3), (2, 1), (2, 2), (2, 3), (2, 4), leaving out the cell of 1.
void search(const Member& member, const SquareSink& sink);

}  // namespace sq5sym
