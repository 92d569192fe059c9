// The tables of the 5 x 5 searches that place whole lines: the elements (sets of five distinct
// numbers of 1..25 that fill a line, summing to 65), each with its members ascending and the
// tables in lexicographic order, and the element index, which lists for each number the
// elements without 1 that hold it. Each table is built once, by the nested loops that define
// its order, and shared read-only by every copy of a search.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace sq5 {

struct Element {
  std::array<int, 5> members;  // ascending
  std::uint32_t mask;          // bit v set for each member v

  bool holds(int v) const { return (mask >> v & 1U) != 0; }
};

constexpr std::uint32_t bit(int v) {
  return std::uint32_t{1} << v;
}

inline Element element_of(const std::array<int, 5>& members) {
  std::uint32_t mask = 0;
  for (const int v : members) mask |= bit(v);
  return {members, mask};
}

// The elements whose first member lies in first..11, in lexicographic order: the loops on the
// first to fifth members, each left at the first fifth member that reaches 65.
inline std::vector<Element> elements_from(int first) {
  std::vector<Element> elements;
  for (int a = first; a <= 11; ++a) {
    for (int b = a + 1; b <= 15; ++b) {
      for (int c = b + 1; c <= 20; ++c) {
        for (int d = c + 1; d <= 24; ++d) {
          for (int e = d + 1; e <= 25; ++e) {
            if (a + b + c + d + e == 65) {
              elements.push_back(element_of({a, b, c, d, e}));
              break;
            }
          }
        }
      }
    }
  }
  return elements;
}

// The table of the A and B searches: every element, 1394 of them, the 244 with 1 first, and
// for each number the indices of the elements without 1 that hold it. Indices count from 1, as
// the programs print them: entry k is `elements[k - 1]`.
struct ElementTable {
  std::vector<Element> elements;
  int with_one;  // c: the elements holding 1, which come first
  std::array<std::vector<int>, 26> index;

  const Element& operator[](int k) const { return elements[k - 1]; }
  int size() const { return static_cast<int>(elements.size()); }
};

inline ElementTable make_element_table() {
  ElementTable table{elements_from(1), 0, {}};
  while (table.with_one < table.size() && table.elements[table.with_one].members[0] == 1) {
    ++table.with_one;
  }
  for (int k = table.with_one + 1; k <= table.size(); ++k) {
    for (const int v : table[k].members) table.index[v].push_back(k);
  }
  return table;
}

inline const ElementTable& element_table() {
  static const ElementTable table = make_element_table();
  return table;
}

// The table of the F search: the 244 elements holding 1 (1 and four members of 2..25 summing to
// 64), from the loops on the four members, each left at the first fourth member that reaches 64.
inline std::vector<Element> make_centre_elements() {
  std::vector<Element> elements;
  for (int a = 2; a <= 15; ++a) {
    for (int b = a + 1; b <= 20; ++b) {
      for (int c = b + 1; c <= 24; ++c) {
        for (int d = c + 1; d <= 25; ++d) {
          if (a + b + c + d == 64) {
            elements.push_back(element_of({1, a, b, c, d}));
            break;
          }
        }
      }
    }
  }
  return elements;
}

inline const std::vector<Element>& centre_elements() {
  static const std::vector<Element> elements = make_centre_elements();
  return elements;
}

// The table of the pan-magic search: the 1150 elements without 1.
inline const std::vector<Element>& elements_without_one() {
  static const std::vector<Element> elements = elements_from(2);
  return elements;
}

}  // namespace sq5
