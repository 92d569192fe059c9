// The coefficient triples of order 11: the table of candidates, the orthogonal choices of three
// and the link to the super-perfect cube built from the first of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cubes/coefficient_cubes.hpp"
#include "cubes/eleventh_order_triples.hpp"
#include "cubes/tests/programs.hpp"
#include "frame/test_support.hpp"

namespace {

using cubes::test_support::transcript_of;
using Triple = std::array<int, 3>;

// No sum of the three numbers, each taken once, negated or left out, is a multiple of 11.
bool no_signed_sum_divisible_by_11(const Triple& t) {
  // The 26 sign patterns besides all zeros cover each form together with its negation. {1, 2, 3}
  // fails by 1 + 2 - 3 = 0 and {2, 3, 6} by 2 + 3 + 6 = 11.
  for (int e0 = -1; e0 <= 1; ++e0) {
    for (int e1 = -1; e1 <= 1; ++e1) {
      for (int e2 = -1; e2 <= 1; ++e2) {
        if (e0 == 0 && e1 == 0 && e2 == 0) continue;
        // The remainder of a negative sum is negative or zero, so comparing with zero works for
        // either sign.
        if ((e0 * t[0] + e1 * t[1] + e2 * t[2]) % 11 == 0) return false;
      }
    }
  }
  return true;
}

std::vector<Triple> described_triples() {
  std::vector<Triple> triples;
  // Nested ascending loops give a < b < c and the same lexicographic order as the table, which
  // lets the test compare entry by entry. Of the 120 candidates 40 remain.
  for (int a = 1; a <= 10; ++a) {
    for (int b = a + 1; b <= 10; ++b) {
      for (int c = b + 1; c <= 10; ++c) {
        if (no_signed_sum_divisible_by_11({a, b, c})) triples.push_back({a, b, c});
      }
    }
  }
  return triples;
}

// a . (b x c)
int triple_product(const Triple& a, const Triple& b, const Triple& c) {
  // The determinant with rows a, b, c. For {1, 2, 4}, {1, 2, 5}, {1, 3, 5} it is 1 * (10 - 15) + 2
  // * (5 - 5) + 4 * (3 - 2) = -1.
  return a[0] * (b[1] * c[2] - b[2] * c[1]) + a[1] * (b[2] * c[0] - b[0] * c[2]) +
         a[2] * (b[0] * c[1] - b[1] * c[0]);
}

std::string listed_line(int running_number, const Triple& a, const Triple& b, const Triple& c,
                        int determinant) {
  // A line takes about 64 characters. From number 1000 on, the %3d field widens to four digits and
  // shifts the rest of the line by one.
  char line[160];
  std::snprintf(line, sizeof line,
                " no.%3d    %2d %2d %2d    %2d %2d %2d    %2d %2d %2d           D= %4d \n",
                running_number, a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2], determinant);
  return line;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  // getline drops the line end; it is put back so that a line can be compared with the result of
  // listed_line.
  for (std::string line; std::getline(stream, line);) lines.push_back(line + "\n");
  return lines;
}

TEST(CoefficientListingsTest, TheTripleTableHoldsExactlyTheDescribedTriples) {
  const auto described = described_triples();
  ASSERT_EQ(described.size(), 40u);
  ASSERT_EQ(cubes::eleventh_order_triples.size(), described.size());
  for (std::size_t i = 0; i < described.size(); ++i) {
    const auto& entry = cubes::eleventh_order_triples[i];
    EXPECT_EQ((Triple{entry.p, entry.q, entry.r}), described[i]) << "entry " << i;
  }
}

// The whole listing: every choice of three described triples in table order whose determinant
// is not a multiple of 11, numbered from 1.
TEST(CoefficientListingsTest, OrthogonalChoicesAreEveryChoiceWithADeterminantPrimeTo11) {
  const auto triples = described_triples();
  std::string expected = "11次超立体完全 直交 補助方陣A,B,C の生成係数\n";
  int choices = 0;
  int listed = 0;
  int smallest = 0;
  int largest = 0;
  // With i < j < k each set of three is taken once: 40 * 39 * 38 / 6 = 9880 choices.
  for (std::size_t i = 0; i < triples.size(); ++i) {
    for (std::size_t j = i + 1; j < triples.size(); ++j) {
      for (std::size_t k = j + 1; k < triples.size(); ++k) {
        ++choices;
        const int d = triple_product(triples[i], triples[j], triples[k]);
        smallest = std::min(smallest, d);
        largest = std::max(largest, d);
        // The running number advances only for listed choices. A determinant prime to 11 makes the
        // three digit forms independent modulo 11, so no two of the 1331 cells share the same
        // three digits.
        if (d % 11 != 0) expected += listed_line(++listed, triples[i], triples[j], triples[k], d);
      }
    }
  }
  expected += "\n  Please  input  any  number  and  push  Enter key  \n";
  EXPECT_EQ(choices, 9880);
  EXPECT_EQ(listed, 8480);
  EXPECT_EQ(smallest, -188);
  EXPECT_EQ(largest, 212);

  const auto lines = lines_of(transcript_of("cube-eleventh-order-orthogonal-coefficients"));
  // The three extra lines are the title, the blank line and the prompt. As the title is lines[0],
  // choice number n stands at lines[n].
  ASSERT_EQ(lines.size(), 8480u + 3u);
  EXPECT_EQ(lines[1], listed_line(1, {1, 2, 4}, {1, 2, 5}, {1, 3, 5}, -1));
  // Number 3 although it is the fifth choice: {1, 2, 6} and {1, 2, 7} as third triple give
  // determinant 0 and are left out.
  EXPECT_EQ(lines[3], listed_line(3, {1, 2, 4}, {1, 2, 5}, {1, 4, 9}, -2));
  EXPECT_EQ(lines[8480], listed_line(8480, {6, 9, 10}, {7, 8, 9}, {7, 9, 10}, 1));
  for (const frame::Encoding encoding : {frame::Encoding::utf8, frame::Encoding::cp932}) {
    EXPECT_TRUE(frame::test_support::same_transcript(
        expected, transcript_of("cube-eleventh-order-orthogonal-coefficients", encoding),
        encoding));
  }
}

TEST(CoefficientListingsTest, ProportionalTriplesAreNotListed) {
  const std::string listing = transcript_of("cube-eleventh-order-orthogonal-coefficients");
  // {2, 4, 8} is twice {1, 2, 4}, so the determinant is 0. The blanks must follow the format of
  // listed_line, or the search would find nothing whatever the listing holds.
  EXPECT_EQ(listing.find("    1  2  4     1  2  5     2  4  8 "), std::string::npos);
}

// The super-perfect cube of order 11 is generated from the first orthogonal choice, and each of
// its triples is one of the listed examples.
TEST(CoefficientListingsTest, TheSuperPerfectCubeUsesTheFirstOrthogonalChoice) {
  const auto& coefficients = cubes::members::eleventh_order_super_perfect.coefficients;
  // Copied by value, since the vector it comes from ends with this statement.
  const auto first = lines_of(transcript_of("cube-eleventh-order-orthogonal-coefficients"))[1];
  Triple a{};
  Triple b{};
  Triple c{};
  int number = 0;
  int determinant = 0;
  // Eleven conversions: the running number, nine coefficients and the determinant. Fewer means
  // that the line has another form and the triples are incomplete.
  ASSERT_EQ(std::sscanf(first.c_str(), " no.%d %d %d %d %d %d %d %d %d %d D= %d", &number, a.data(),
                        &a[1], &a[2], b.data(), &b[1], &b[2], c.data(), &c[1], &c[2], &determinant),
            11);
  const std::array<Triple, 3> chosen{a, b, c};
  const std::string examples = transcript_of("cube-eleventh-order-coefficients");
  for (std::size_t k = 0; k < 3; ++k) {
    const auto& digit = coefficients[k];
    EXPECT_EQ((Triple{digit.p, digit.q, digit.r}), chosen[k]) << "digit " << k;
    char example[32];
    std::snprintf(example, sizeof example, "   %2d %2d %2d \n", digit.p, digit.q, digit.r);
    EXPECT_NE(examples.find(example), std::string::npos) << example;
  }
}

}  // namespace
