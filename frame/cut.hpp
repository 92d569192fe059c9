// Where a long search's run for the tests stops, in the measure its program counts in.
#pragma once

#include <cstdint>
#include <stdexcept>

namespace frame {

struct Cut {
  enum class Measure {
    found,  // after the square (or cube) numbered `at`, its progress line printed
    items,  // after the first `at` work items
    value,  // over the outer value `at` alone
  };
  Measure measure = Measure::found;
  std::int64_t at = 0;

  // `at` read in the measure a program counts in; std::invalid_argument for a cut in another.
  std::int64_t found() const { return in(Measure::found); }
  std::int64_t items() const { return in(Measure::items); }
  std::int64_t value() const { return in(Measure::value); }

  std::int64_t in(Measure wanted) const {
    if (measure != wanted)
      throw std::invalid_argument("a search cut in a measure it does not count");
    return at;
  }
};

}  // namespace frame
