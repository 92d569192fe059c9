// The cube programs on two threads print byte for byte what they print on one, over ranges of
// their outer value that close several values in turn (the long-search tests take each program
// at one value, on 1, 2 and 3 threads): what they print depends on nothing else.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cube4/value_runs.hpp"
#include "frame/console.hpp"
#include "frame/test_support.hpp"

namespace {

TEST(Cube4RunnerTest, ProgramsPrintOnTwoThreadsWhatTheyPrintOnOne) {
  struct Case {
    const char* name;
    std::function<void(frame::Console&)> run;
    const char* count_line;  // a line the serial run prints
    const char* zero_total;  // its total line when no cube is found: nullptr where that is so
  };
  const Case cases[] = {
      // m12 = 54..57: four values, item by item, each closed by its last item.
      {"pan equal sums, m12 = 54 to 57",
       [](frame::Console& console) { cube4_pan_equal_sums::run_values(console, 54, 57); }, "m12=57",
       "cubes ) =           0 "},
      // C = 48 has no cube and prints no line; C = 49 has 3116.
      {"symmetric pan, C = 48 and 49",
       [](frame::Console& console) { cube4_symmetric_pan_search::run_values(console, 48, 49); },
       "C=  49", "total =       0 "},
      // m11 = 30 to 32: no cube, yet every item is searched and every value closed.
      {"symmetric, m11 = 30 to 32",
       [](frame::Console& console) { cube4_symmetric_search::run_values(console, 30, 32); },
       "m11= 32", nullptr},
  };
  for (const Case& c : cases) {
    const std::string serial = frame::test_support::run_in_memory_with_threads(c.run, 1, "1\n");
    EXPECT_NE(serial.find(c.count_line), std::string::npos) << c.name << "\n" << serial;
    if (c.zero_total != nullptr) {
      EXPECT_EQ(serial.find(c.zero_total), std::string::npos) << c.name << ": no cube\n" << serial;
    }
    EXPECT_EQ(frame::test_support::run_in_memory_with_threads(c.run, 2, "1\n"), serial) << c.name;
  }
}

}  // namespace
