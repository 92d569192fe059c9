// The two counts of all 5 x 5 magic squares by centre: the element table (its size, first and
// last entries and order), the perfect test, the cell-by-cell count of centre 1 against the
// F-type search, the two ways against each other on the squares of one pair of diagonals, the
// bulk count from line sets against the plain set method item by item, the expected transcript
// of the count by cells with its counts checked apart, and the beginning of the count from sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <tuple>
#include <vector>

#include "frame/console.hpp"
#include "frame/program_table.hpp"
#include "frame/search/search.hpp"
#include "frame/test_support.hpp"
#include "sq5/cell_search.hpp"
#include "sq5/centre_search.hpp"
#include "sq5/reference/plain_sets.hpp"
#include "sq5/set_search.hpp"
#include "sq5/tests/support.hpp"
#include "sq5/type_lists.hpp"

namespace {

using frame::search::Flow;
using frame::test_support::class_representative;
using Rows = frame::test_support::Square;
using sq5::test_support::rows_of;
using sq5::test_support::square_of;

// The square that a row set, a column set and their meeting give, numbers 1 to 25.
Rows rows_of(const sq5::sets::Lines& lines) {
  Rows rows(5);
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      const sq5::sets::Mask cell = lines.rows[i] & lines.columns[j];
      EXPECT_TRUE(cell != 0 && (cell & (cell - 1)) == 0);
      rows[i].push_back(std::countl_zero(cell) - 7 + 1);
    }
  }
  return rows;
}

TEST(ZeroBasedTableTest, HoldsTheFiveNumberSetsSummingTo60InLexicographicOrder) {
  const sq5::sets::ZeroBasedTable table = sq5::sets::make_zero_based_table();
  ASSERT_EQ(table.size, 1394);
  EXPECT_EQ(table.entries[0].numbers, (std::array<int, 5>{0, 1, 12, 23, 24}));
  EXPECT_EQ(table.entries[1393].numbers, (std::array<int, 5>{10, 11, 12, 13, 14}));
  // Number v is bit 24 - v: 0 and 1 are the two highest bits of the first mask.
  EXPECT_EQ(table.entries[0].mask, (1U << 24) | (1U << 23) | (1U << 12) | (1U << 1) | 1U);
  for (int k = 0; k < table.size; ++k) {
    const auto& v = table.entries[k].numbers;
    EXPECT_EQ(v[0] + v[1] + v[2] + v[3] + v[4], 60);
    EXPECT_TRUE(v[0] < v[1] && v[1] < v[2] && v[2] < v[3] && v[3] < v[4] && v[4] <= 24);
    if (k > 0) {
      EXPECT_LT(table.entries[k - 1].numbers, v);
      EXPECT_GT(table.entries[k - 1].mask, table.entries[k].mask);
    }
  }
}

TEST(PerfectTest, ThePanMagicSquareIsPerfectAndTheFirstFTypeSquareIsNot) {
  // (i + 2j) and (2i + j) mod 5 take every value along every line and broken diagonal.
  std::array<std::array<int, 5>, 5> pan{};
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) pan[i][j] = 5 * ((i + 2 * j) % 5) + (2 * i + j) % 5 + 1;
  }
  ASSERT_TRUE(frame::test_support::is_panmagic(rows_of(square_of(pan))));
  EXPECT_TRUE(sq5::is_perfect(square_of(pan)));
  const sq5::Square first_f = square_of({{{2, 8, 22, 16, 17},
                                          {9, 24, 15, 6, 11},
                                          {19, 10, 1, 14, 21},
                                          {12, 18, 7, 25, 3},
                                          {23, 5, 20, 4, 13}}});
  ASSERT_TRUE(frame::test_support::is_magic(rows_of(first_f)));
  EXPECT_FALSE(sq5::is_perfect(first_f));
}

// With 1 in the centre the list is the F-type list with (1, 5) and (5, 1) before (2, 2): the
// same squares, met in another order. Compared over the squares with (1, 1) from 15 up.
TEST(CentreSearchTest, CentreOneMeetsTheSquaresOfTheFTypeSearch) {
  constexpr int smallest_corner = 15;
  using FSearch = sq5::CellSearch<sq5::type_f>;
  using Cells = sq5::CentreSearch::Cells;
  std::vector<Rows> by_type;
  for (const auto& item : FSearch().items()) {
    if (item[0] < smallest_corner) continue;
    for (const sq5::Square& square : sq5::test_support::squares_below(FSearch(), item)) {
      by_type.push_back(rows_of(square));
    }
  }
  std::vector<Rows> by_centre;
  std::int64_t perfect = 0;
  {
    Cells search(1);
    auto take = [&](const sq5::Square& square) {
      by_centre.push_back(rows_of(square));
      if (sq5::is_perfect(square)) ++perfect;
      return Flow::go_on;
    };
    for (const auto& item : search.items()) {
      if (item[0] >= smallest_corner) search.run(item, take);
    }
  }
  ASSERT_GT(by_type.size(), 1000U);
  std::sort(by_type.begin(), by_type.end());
  std::sort(by_centre.begin(), by_centre.end());
  EXPECT_TRUE(by_centre == by_type);
  std::int64_t panmagic = 0;
  for (const Rows& rows : by_type) panmagic += frame::test_support::is_panmagic(rows) ? 1 : 0;
  EXPECT_EQ(perfect, panmagic);
}

// The work items run through the centres 1 to 13 in turn, each centre's in the order its
// search meets them.
TEST(CentreSearchTest, ItemsRunThroughTheCentresInOrder) {
  const auto items = sq5::CentreSearch().items();
  ASSERT_GT(items.size(), 13U * 1000U);
  EXPECT_EQ(items.front().centre, 1);
  EXPECT_EQ(items.back().centre, 13);
  for (std::size_t i = 1; i < items.size(); ++i) {
    ASSERT_LE(items[i - 1].centre, items[i].centre);
    if (items[i - 1].centre == items[i].centre) {
      ASSERT_LT(items[i - 1].corners, items[i].corners);
    }
  }
}

sq5::sets::Mask mask_of(const std::vector<long long>& numbers) {
  sq5::sets::Mask mask = 0;
  for (const long long v : numbers) mask |= sq5::sets::bit_of(static_cast<int>(v) - 1);
  return mask;
}

std::vector<long long> main_diagonal(const Rows& rows) {
  return {rows[0][0], rows[1][1], rows[2][2], rows[3][3], rows[4][4]};
}
std::vector<long long> anti_diagonal(const Rows& rows) {
  return {rows[0][4], rows[1][3], rows[2][2], rows[3][1], rows[4][0]};
}

// The classes of squares with centre `centre` whose diagonals are the two sets, as the
// cell-by-cell search meets them: the items whose corners lie on the two diagonals.
std::vector<Rows> by_cells(int centre, sq5::sets::Mask first, sq5::sets::Mask second) {
  using Cells = sq5::CentreSearch::Cells;
  const sq5::sets::Mask corners = (first | second) & ~sq5::sets::bit_of(centre - 1);
  Cells search(centre);
  std::vector<Rows> found;
  auto take = [&](const sq5::Square& square) {
    const Rows rows = rows_of(square);
    const sq5::sets::Mask main = mask_of(main_diagonal(rows));
    const sq5::sets::Mask anti = mask_of(anti_diagonal(rows));
    if ((main == first && anti == second) || (main == second && anti == first)) {
      found.push_back(class_representative(rows));
    }
    return Flow::go_on;
  };
  for (const auto& item : search.items()) {
    const bool on_diagonals = std::all_of(item.begin(), item.end(), [&](std::int8_t v) {
      return (corners & sq5::sets::bit_of(v - 1)) != 0;
    });
    if (on_diagonals) search.run(item, take);
  }
  return found;
}

// Only the rows and columns that meet both diagonal sets once, and only those main diagonals.
struct OnePairOfDiagonals {
  sq5::sets::Mask first;
  sq5::sets::Mask second;
  bool line(sq5::sets::Mask x) const {
    return sq5::sets::single_bit(x, first) && sq5::sets::single_bit(x, second);
  }
  bool diagonal(sq5::sets::Mask x) const { return x == first || x == second; }
};

// The same classes as the plain set method gives them, over every middle row of the centre.
std::vector<Rows> by_sets(int centre, sq5::sets::Mask first, sq5::sets::Mask second) {
  const sq5::sets::ZeroBasedTable table = sq5::sets::make_zero_based_table();
  std::vector<Rows> found;
  auto take = [&](const sq5::sets::Lines& lines) {
    const Rows rows = rows_of(lines);
    EXPECT_TRUE(frame::test_support::holds_each_number_once(rows));
    EXPECT_TRUE(frame::test_support::is_magic(rows));
    EXPECT_EQ(rows[2][2], centre);
    const sq5::sets::Mask main = mask_of(main_diagonal(rows));
    const sq5::sets::Mask anti = mask_of(anti_diagonal(rows));
    if ((main == first && anti == second) || (main == second && anti == first)) {
      found.push_back(class_representative(rows));
    }
  };
  const OnePairOfDiagonals cut{first, second};
  for (int k = 0; k < table.size; ++k) {
    const sq5::sets::Mask middle_row = table.entries[k].mask;
    if ((middle_row & sq5::sets::bit_of(centre - 1)) == 0 || !cut.line(middle_row)) continue;
    sq5::sets::plain_squares(table, centre - 1, k, take, cut);
  }
  return found;
}

// The two ways agree square for square on the squares whose diagonals are those of the first
// square the cell-by-cell search meets for a centre.
TEST(TwoWaysTest, AgreeOnTheSquaresOfOnePairOfDiagonals) {
  for (const int centre : {1, 7, 13}) {
    sq5::Square first{};
    auto take_first = [&](const sq5::Square& square) {
      first = square;
      return Flow::stop;
    };
    frame::search::run_serial(sq5::CentreSearch::Cells(centre), take_first);
    const Rows rows = rows_of(first);
    const sq5::sets::Mask main = mask_of(main_diagonal(rows));
    const sq5::sets::Mask anti = mask_of(anti_diagonal(rows));
    std::vector<Rows> cells = by_cells(centre, main, anti);
    std::vector<Rows> sets = by_sets(centre, main, anti);
    ASSERT_FALSE(cells.empty());
    std::sort(cells.begin(), cells.end());
    std::sort(sets.begin(), sets.end());
    EXPECT_TRUE(std::adjacent_find(sets.begin(), sets.end()) == sets.end()) << centre;
    EXPECT_EQ(sets.size(), cells.size()) << centre;
    EXPECT_TRUE(sets == cells) << centre;
  }
}

// The bulk count from line sets below every k-th work item, across the whole item list (all 13
// centres), equals the number of squares the plain set method finds one by one below that item.
TEST(SetSearchDivideTest, SampledItemsCountTheSquaresOfThePlainSetMethod) {
  const sq5::sets::SetSearch search;
  const auto items = search.items();
  ASSERT_EQ(items.front().centre, 0);
  ASSERT_EQ(items.back().centre, sq5::sets::last_centre);
  const sq5::sets::ZeroBasedTable table = sq5::sets::make_zero_based_table();
  const std::size_t k = items.size() / 6;
  std::int64_t all_squares = 0;
  for (std::size_t i = k / 2; i < items.size(); i += k) {
    const auto& item = items[i];
    std::int64_t plain = 0;
    sq5::sets::plain_squares(table, item.centre, item.middle_row,
                             [&](const sq5::sets::Lines&) { ++plain; });
    sq5::sets::CentreCount counted{-1, -1};
    auto take = [&](const sq5::sets::CentreCount& count) {
      counted = count;
      return Flow::go_on;
    };
    ASSERT_EQ(search.run(item, take), Flow::go_on);
    EXPECT_EQ(counted.centre, item.centre) << "item " << i;
    EXPECT_EQ(counted.squares, plain) << "item " << i;
    all_squares += plain;
  }
  EXPECT_GT(all_squares, 0);
}

// The squares and perfect squares of one centre.
struct CentreCounts {
  std::int64_t squares = 0;
  std::int64_t perfect = 0;
};
using CountsByCentre = std::array<CentreCounts, 13>;  // centres 1 to 13

// The published counts of all 5 x 5 magic squares up to rotation and reflection, by the number
// in the centre: centre 26 - k has as many as centre k, 144 of each centre's squares are perfect.
constexpr CountsByCentre published_counts{{{4365792, 144},
                                           {5464716, 144},
                                           {7659936, 144},
                                           {7835348, 144},
                                           {9727224, 144},
                                           {10403516, 144},
                                           {12067524, 144},
                                           {12448644, 144},
                                           {13890160, 144},
                                           {13376136, 144},
                                           {15735272, 144},
                                           {15138472, 144},
                                           {19079744, 144}}};

// The numbers of a line, in the order they stand.
std::vector<std::int64_t> numbers_in(std::string_view line) {
  std::vector<std::int64_t> numbers;
  for (std::size_t at = line.find_first_of("0123456789"); at != std::string_view::npos;
       at = line.find_first_of("0123456789", at)) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(line.data() + at, line.data() + line.size(), value);
    EXPECT_EQ(error, std::errc());
    numbers.push_back(value);
    at = static_cast<std::size_t>(end - line.data());
  }
  return numbers;
}

// The counts the program printed match `expected`: each centre line shows its centre's squares
// and perfect squares, and the total line twice the sum over the centres minus centre 13 (the
// centres 14 to 25 counted by their complements).
void expect_printed_counts(std::string_view output, const CountsByCentre& expected) {
  std::vector<std::vector<std::int64_t>> centre_lines;
  std::vector<std::int64_t> total_line;
  std::size_t start = 0;
  while (start < output.size()) {
    const std::size_t end = std::min(output.find('\n', start), output.size());
    const std::string_view line = output.substr(start, end - start);
    if (line.starts_with(" center number =")) centre_lines.push_back(numbers_in(line));
    if (line.find("Total =") != std::string_view::npos) total_line = numbers_in(line);
    start = end + 1;
  }
  ASSERT_EQ(centre_lines.size(), 13U);
  CentreCounts total;
  for (int centre = 1; centre <= 13; ++centre) {
    const auto& numbers = centre_lines[static_cast<std::size_t>(centre - 1)];
    const CentreCounts& counts = expected[static_cast<std::size_t>(centre - 1)];
    ASSERT_GE(numbers.size(), 3U) << "centre " << centre;
    EXPECT_EQ(numbers.front(), centre);
    EXPECT_EQ(numbers[numbers.size() - 2], counts.squares) << "centre " << centre;
    EXPECT_EQ(numbers.back(), counts.perfect) << "centre " << centre;
    const int times = centre == 13 ? 1 : 2;
    total.squares += times * counts.squares;
    total.perfect += times * counts.perfect;
  }
  EXPECT_EQ(total_line, (std::vector<std::int64_t>{total.squares, total.perfect}));
}

// The program's whole transcript, its counts and seconds left open, and what is typed at its
// closing prompt.
std::string expected_transcript() {
  return frame::test_support::read_file(std::string(GOLDEN_DIR) +
                                        "/sq5-all-by-centre/typed-number.out");
}
std::string typed() {
  return frame::test_support::read_file(std::string(GOLDEN_DIR) +
                                        "/sq5-all-by-centre/typed-number.in");
}

// The program cut after its first 40 work items, all of centre 1: the texts of the expected
// transcript in both encodings, and counts equal to those of the same items' squares counted
// here one by one through the magic and pan-magic checkers, 0 for the centres not reached.
TEST(AllByCentreTranscriptTest, PrintsTheExpectedTranscriptWithTheCountsOfTheItemsRun) {
  constexpr std::size_t items = 40;
  CountsByCentre counted{};
  {
    sq5::CentreSearch::Cells search(1);
    auto count = [&](const sq5::Square& square) {
      const Rows rows = rows_of(square);
      EXPECT_TRUE(frame::test_support::holds_each_number_once(rows));
      EXPECT_TRUE(frame::test_support::is_magic(rows));
      EXPECT_EQ(rows[2][2], 1);
      ++counted[0].squares;
      counted[0].perfect += frame::test_support::is_panmagic(rows) ? 1 : 0;
      return Flow::go_on;
    };
    const auto all = search.items();
    ASSERT_GT(all.size(), items);
    for (std::size_t i = 0; i < items; ++i) search.run(all[i], count);
  }
  ASSERT_GT(counted[0].squares, 0);
  const auto run = [](frame::Console& console) {
    frame::program_entry("sq5-all-by-centre")
        .run_until(console, {frame::Cut::Measure::items, items});
  };
  for (const int threads : {1, 2}) {
    const std::string output =
        frame::test_support::run_in_memory_with_threads(run, threads, typed());
    EXPECT_TRUE(frame::test_support::same_transcript(expected_transcript(), output))
        << threads << " threads";
    expect_printed_counts(output, counted);
  }
  const std::string in_cp932 =
      frame::test_support::run_in_memory(run, typed(), frame::Encoding::cp932);
  EXPECT_TRUE(frame::test_support::same_transcript(expected_transcript(), in_cp932,
                                                   frame::Encoding::cp932));
}

// The whole count takes minutes on every core, longer under the sanitizers: it runs when
// MAGIC_FULL_COUNTS is set, and then prints the published counts.
TEST(AllByCentreTranscriptTest, TheWholeCountPrintsThePublishedCounts) {
  if (std::getenv("MAGIC_FULL_COUNTS") == nullptr) {
    GTEST_SKIP() << "the whole count runs when MAGIC_FULL_COUNTS is set";
  }
  const std::string output =
      frame::test_support::run_in_memory(frame::program_entry("sq5-all-by-centre").run, typed());
  EXPECT_TRUE(frame::test_support::same_transcript(expected_transcript(), output));
  expect_printed_counts(output, published_counts);
  EXPECT_NE(output.find("Total = 275305224  (perfect 3600) "), std::string::npos);
}

constexpr char closing_prompt[] = "\n Please  input  any  number  and  push  Enter key  \n";

// The elements listed zero-based, the table size, the wait line and, within the first items of
// centre 1, the first running count of 10,000.
TEST(AllByCentreSetsTranscriptTest, ListsTheElementsAndPrintsTheFirstRunningCount) {
  const auto run = [](frame::Console& console) {
    frame::program_entry("sq5-all-by-centre-sets")
        .run_until(console, {frame::Cut::Measure::items, 3});
  };
  const std::string output = frame::test_support::run_in_memory_with_threads(run, 2, "1\n");
  const std::string listing_start =
      " no.    1       0  1 12 23 24\n"
      " no.    2       0  1 13 22 24\n";
  EXPECT_EQ(output.substr(0, listing_start.size()), listing_start);
  const std::string after_listing =
      " no. 1394      10 11 12 13 14\n"
      "\n   element  table size =  1394   \n\n"
      "   Waite  for  3  days, please. \n\n"
      " center number =  1  is      10000 \n"
      " center number =  1  is ";
  const std::size_t at = output.find(after_listing);
  ASSERT_NE(at, std::string::npos) << output.substr(output.size() - 2000);
  EXPECT_EQ(output.find(" no. 1394 "), at);
  // Every centre's line follows, then the total, the seconds line and the closing prompt.
  EXPECT_NE(output.find("\n center number = 13  is          0 \n\n                 Total = "),
            std::string::npos);
  EXPECT_TRUE(output.ends_with(std::string("\n0 seconds \n") + closing_prompt));
}

// Two tallies, or two counts, of one centre fold into their sums; of two centres they stay two.
TEST(ByCentreFoldTest, TalliesOfOneCentreFoldIntoTheirSums) {
  struct Case {
    sq5::CentreTally last;
    sq5::CentreTally next;
    bool folds;
    sq5::CentreTally after;  // `last` after the call
  };
  const Case cases[] = {
      {{1, 5, 1}, {1, 7, 2}, true, {1, 12, 3}},
      {{13, 0, 0}, {13, 9, 0}, true, {13, 9, 0}},
      {{1, 5, 1}, {2, 7, 2}, false, {1, 5, 1}},
      {{2, 7, 2}, {1, 5, 1}, false, {2, 7, 2}},
  };
  const auto& tallies = sq5::CentreSearch::counted;
  for (const Case& c : cases) {
    sq5::CentreTally tally = c.last;
    EXPECT_EQ(tallies.fold(tally, c.next), c.folds) << c.last.centre << " " << c.next.centre;
    EXPECT_EQ(std::tuple(tally.centre, tally.squares, tally.perfect),
              std::tuple(c.after.centre, c.after.squares, c.after.perfect));
    EXPECT_EQ(tallies.objects(c.next), c.next.squares);

    // The same centres and squares as counts of the search from line sets.
    sq5::sets::CentreCount count{c.last.centre, c.last.squares};
    const sq5::sets::CentreCount next{c.next.centre, c.next.squares};
    EXPECT_EQ(sq5::sets::SetSearch::counted.fold(count, next), c.folds);
    EXPECT_EQ(std::tuple(count.centre, count.squares), std::tuple(c.after.centre, c.after.squares));
    EXPECT_EQ(sq5::sets::SetSearch::counted.objects(next), next.squares);
  }
  EXPECT_EQ(tallies.noun, "squares");
  EXPECT_EQ(sq5::sets::SetSearch::counted.noun, "squares");
}

}  // namespace
