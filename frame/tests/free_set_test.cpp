/*
 * Makes the same changes to a frame::FreeSet and to a std::set and compares the two after each
 * change. The comparing is done in expect_same, and the typed tests choose the changes. Two of the
 * layouts hold 64 numbers, a whole word of bits, and one begins below zero. The shift function is
 * checked apart, on literal words.
 */
#include "frame/free_set.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>

namespace {

// The free set against a plain set of numbers: after every take and release, each number
// (inside the range and far outside it) reads free exactly when the plain set holds it, and the
// shifted views pick exactly the v for which v + k, or s - v, is in the plain set.
template <class Set>
class FreeSetTest : public ::testing::Test {};

using Layouts = ::testing::Types<frame::FreeSet<0, 63>, frame::FreeSet<1, 64>,
                                 frame::FreeSet<1, 25>, frame::FreeSet<-5, 30>>;
TYPED_TEST_SUITE(FreeSetTest, Layouts);

template <class Set>
void expect_same(const Set& set, const std::set<int>& plain) {
  constexpr int first = Set::first;
  constexpr int last = Set::last;
  // For FreeSet<1, 25> this asks about -199 to 225; outside 1 to 25 the plain set holds nothing,
  // so contains must say no there.
  for (int v = first - 200; v <= last + 200; ++v) {
    ASSERT_EQ(set.contains(v), plain.contains(v)) << "v = " << v;
  }
  for (int v = first; v <= last; ++v) {
    ASSERT_EQ((set.mask() & Set::bit(v)) != 0, plain.contains(v)) << "v = " << v;
  }
  // For 1 to 25, k goes from -118 to 118. Beyond 24 either way v + k leaves the range, so no bit
  // of a v may be set, even where k passes the width of the word.
  for (int k = -2 * (last - first) - 70; k <= 2 * (last - first) + 70; ++k) {
    for (int v = first; v <= last; ++v) {
      ASSERT_EQ((set.moved(k) & Set::bit(v)) != 0, plain.contains(v + k)) << v << " + " << k;
    }
  }
  // Two numbers from 1 to 25 add up to 2 to 50; s goes from -68 to 120, so sums that nothing can
  // complete are asked for too.
  for (int s = 2 * first - 70; s <= 2 * last + 70; ++s) {
    for (int v = first; v <= last; ++v) {
      ASSERT_EQ((set.completing(s) & Set::bit(v)) != 0, plain.contains(s - v)) << s << " - " << v;
    }
  }
}

TYPED_TEST(FreeSetTest, AgreesWithAPlainSet) {
  using Set = TypeParam;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> number(Set::first, Set::last);
  Set set = Set::range(Set::first, Set::last);
  std::set<int> plain;
  for (int v = Set::first; v <= Set::last; ++v) plain.insert(v);
  expect_same(set, plain);
  for (int round = 0; round < 20; ++round) {
    const int v = number(random);
    if (plain.contains(v)) {
      // Even rounds change the set in place, odd rounds assign the changed copy; both must end in
      // the same state.
      if (round % 2 == 0) {
        set.take(v);
      } else {
        set = set.without(v);
      }
      plain.erase(v);
    } else {
      set.release(v);
      plain.insert(v);
    }
    expect_same(set, plain);
  }
}

TYPED_TEST(FreeSetTest, TakesAndReleasesSetsGivenInBothLayouts) {
  using Set = TypeParam;
  const int a = Set::first + 1;
  const int b = Set::last - 2;
  const std::uint64_t numbers = Set::bit(a) | Set::bit(b);
  // The mirrored word is built from ranges of one number, so the test need not know where that
  // layout puts a number.
  const std::uint64_t mirrored = Set::range(a, a).mirror() | Set::range(b, b).mirror();
  Set set = Set::range(Set::first, Set::last);
  std::set<int> plain;
  for (int v = Set::first; v <= Set::last; ++v) plain.insert(v);
  const Set rest = set.without(numbers, mirrored);
  plain.erase(a);
  plain.erase(b);
  expect_same(rest, plain);
  set.take(numbers, mirrored);
  EXPECT_EQ(set, rest);
  set.release(numbers, mirrored);
  EXPECT_EQ(set, Set::range(Set::first, Set::last));
}

TEST(FreeSetRangeTest, ClipsToItsNumbers) {
  using Set = frame::FreeSet<1, 25>;
  EXPECT_EQ(Set::range(-10, 100), Set::range(1, 25));
  // Number v stands at bit v - 1 here: 25 ones fill bits 0 to 24, and clearing bit 0 drops number
  // 1.
  EXPECT_EQ(Set::range(2, 25).mask(), ((std::uint64_t{1} << 25) - 1) & ~std::uint64_t{1});
  EXPECT_EQ(Set::range(9, 3), Set{});
  EXPECT_FALSE(Set::range(2, 25).contains(1));
}

TEST(ShiftedDownTest, DropsWhatPassesEitherEnd) {
  const std::uint64_t all = ~std::uint64_t{0};
  EXPECT_EQ(frame::shifted_down(all, 0), all);
  EXPECT_EQ(frame::shifted_down(all, 63), 1U);
  EXPECT_EQ(frame::shifted_down(all, -63), std::uint64_t{1} << 63);
  // C++ leaves a shift of a 64-bit word by 64 or more, or by a negative count, undefined, so these
  // must be answered without such a shift.
  for (const int by : {64, 65, 200, -64, -65, -200}) EXPECT_EQ(frame::shifted_down(all, by), 0U);
  EXPECT_EQ(frame::shifted_down(0b1011, 1), 0b101U);
  EXPECT_EQ(frame::shifted_down(0b1011, -2), 0b101100U);
}

}  // namespace
