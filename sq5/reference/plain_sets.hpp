// All 5 x 5 magic squares by the number in the centre from line sets, square by square and step
// by step, every row, column and diagonal set taken from the element table in index order and
// every square tried in each of the twelve orders of its main diagonal: the yardstick that the
// set search, which counts in bulk, is checked against item by item.
#pragma once

#include <array>
#include <cstddef>

#include "sq5/set_search.hpp"

namespace sq5::sets {

// The twelve orders of the diagonal numbers D0 (the centre) and D1 < D2 < D3 < D4 on the cells
// (1, 1) to (5, 5) in which D1 stands at (1, 1) or (2, 2): the other twelve are their half-turns.
inline constexpr std::array<std::array<int, 5>, 12> diagonal_orders{{
    {1, 2, 0, 3, 4},
    {1, 2, 0, 4, 3},
    {1, 3, 0, 2, 4},
    {1, 3, 0, 4, 2},
    {1, 4, 0, 2, 3},
    {1, 4, 0, 3, 2},
    {2, 1, 0, 3, 4},
    {2, 1, 0, 4, 3},
    {3, 1, 0, 2, 4},
    {3, 1, 0, 4, 2},
    {4, 1, 0, 2, 3},
    {4, 1, 0, 3, 2},
}};

// A square as the sets give it: cell (i, j) holds the number where row i meets column j.
struct Lines {
  std::array<Mask, 5> rows;     // rows 1 to 5
  std::array<Mask, 5> columns;  // columns 1 to 5
};

// Which elements may be taken: as rows and columns, and as the main diagonal. All of them in
// the count; a test cuts the search down to the squares of one pair of diagonals.
struct AnyElement {
  bool line(Mask) const { return true; }
  bool diagonal(Mask) const { return true; }
};

// Elements by their masks, in table order (descending).
struct ElementList {
  std::array<Mask, most_elements> masks;
  int size = 0;
  const Mask* begin() const { return masks.data(); }
  const Mask* end() const { return masks.data() + size; }
};

// Keeps in `kept` the members of `from` below `below` (after it in the table) and disjoint from
// `used` that `cut` takes as lines.
template <class Cut>
void keep_after_disjoint(const ElementList& from, Mask below, Mask used, const Cut& cut,
                         ElementList& kept) {
  kept.size = 0;
  for (const Mask x : from) {
    if (x < below && (x & used) == 0 && cut.line(x)) kept.masks[kept.size++] = x;
  }
}

// x meets each of `lines` in exactly one number.
inline bool meets_each_once(Mask x, const std::array<Mask, 5>& lines) {
  for (const Mask line : lines) {
    if (!single_bit(x, line)) return false;
  }
  return true;
}

// The main diagonal through the centre `z` in each of its twelve orders, with the anti-diagonal
// an element whose mask is not above the main diagonal's: `visit(lines)` for each square.
template <class Visit, class Cut>
void plain_diagonals(int z, const ElementList& across, const std::array<Mask, 5>& rows,
                     const std::array<Mask, 5>& columns, Visit& visit, const Cut& cut) {
  for (const Mask diagonal : across) {
    if ((diagonal & bit_of(z)) == 0 || !cut.diagonal(diagonal)) continue;
    if (!meets_each_once(diagonal, columns)) continue;
    // D0 = z and D1 < D2 < D3 < D4, and the row and the column of each.
    std::array<int, 5> d{z, 0, 0, 0, 0};
    int at = 1;
    for (int v = 0; v < numbers; ++v) {
      if (v != z && (diagonal & bit_of(v)) != 0) d[at++] = v;
    }
    std::array<Mask, 5> row_of{};
    std::array<Mask, 5> column_of{};
    for (int i = 0; i < 5; ++i) {
      for (int j = 0; j < 5; ++j) {
        if ((rows[j] & bit_of(d[i])) != 0) row_of[i] = rows[j];
        if ((columns[j] & bit_of(d[i])) != 0) column_of[i] = columns[j];
      }
    }
    for (const std::array<int, 5>& order : diagonal_orders) {
      Lines lines{};
      for (int i = 0; i < 5; ++i) {
        lines.rows[i] = row_of[order[i]];
        lines.columns[i] = column_of[order[i]];
      }
      Mask anti_diagonal = 0;
      int sum = 0;
      for (int i = 0; i < 5; ++i) {
        const Mask cell = lines.columns[i] & lines.rows[4 - i];
        anti_diagonal |= cell;
        sum += bit_number(cell);
      }
      if (anti_diagonal > diagonal || sum != line_sum) continue;
      visit(static_cast<const Lines&>(lines));
    }
  }
}

// Calls `visit(lines)` for each square of the zero-based centre `z` whose middle row R1 is entry
// `middle_row` of the table. Each unordered set of outer rows (and columns) is met once, as the
// members of a list in table order that come one after the other: R2 any, R3 after R2, R4 after
// R3, each disjoint from those before, R5 the rest and after R4.
template <class Visit, class Cut = AnyElement>
void plain_squares(const ZeroBasedTable& table, int z, int middle_row, Visit&& visit,
                   const Cut& cut = {}) {
  const Mask m = bit_of(z);
  const Mask r1 = table.entries[static_cast<std::size_t>(middle_row)].mask;
  ElementList all;
  for (int k = 0; k < table.size; ++k) all.masks[all.size++] = table.entries[k].mask;
  ElementList for_r2, for_r3, for_r4, across, for_c2, for_c3, for_c4;
  keep_after_disjoint(all, full_set + 1, r1, cut, for_r2);
  for (const Mask r2 : for_r2) {
    keep_after_disjoint(for_r2, r2, r2, cut, for_r3);
    for (const Mask r3 : for_r3) {
      keep_after_disjoint(for_r3, r3, r3, cut, for_r4);
      for (const Mask r4 : for_r4) {
        const Mask r5 = full_set & ~(r1 | r2 | r3 | r4);
        if (r5 >= r4 || !cut.line(r5)) continue;
        const std::array<Mask, 5> rows{r1, r2, r3, r4, r5};
        // The elements that meet each row once: they alone may be columns or the main diagonal.
        across.size = 0;
        for (const Mask x : all) {
          if (meets_each_once(x, rows)) across.masks[across.size++] = x;
        }
        // C1 after R1 holds the centre; C2 to C5 as the outer rows.
        for (const Mask c1 : across) {
          if (c1 >= r1 || (c1 & m) == 0 || !cut.line(c1)) continue;
          keep_after_disjoint(across, full_set + 1, c1, cut, for_c2);
          for (const Mask c2 : for_c2) {
            keep_after_disjoint(for_c2, c2, c2, cut, for_c3);
            for (const Mask c3 : for_c3) {
              keep_after_disjoint(for_c3, c3, c3, cut, for_c4);
              for (const Mask c4 : for_c4) {
                const Mask c5 = full_set & ~(c1 | c2 | c3 | c4);
                if (c5 >= c4 || !cut.line(c5) || !meets_each_once(c5, rows)) continue;
                plain_diagonals(z, across, rows, {c1, c2, c3, c4, c5}, visit, cut);
              }
            }
          }
        }
      }
    }
  }
}

}  // namespace sq5::sets
