// The runs of the four cube programs over a range of their outer value, which `run` and
// `run_until` call with the program's whole range or one value; the tests run other ranges.
#pragma once

#include <cstdint>

#include "frame/console.hpp"

namespace cube4_symmetric_search {
// m11 = first..last (1..32 in the program). With a last progress line, the search ends right
// after it: the beginning of a run.
void run_values(frame::Console& console, int first_m11, int last_m11,
                std::int64_t last_progress_line = 0);
}  // namespace cube4_symmetric_search

namespace cube4_pan_equal_sums {
// m12 = first..last (2..64 in the program).
void run_values(frame::Console& console, int first_m12, int last_m12);
}  // namespace cube4_pan_equal_sums

namespace cube4_pan_unequal_sums {
// C = first..last (33..64 in the program).
void run_values(frame::Console& console, int first_c, int last_c);
}  // namespace cube4_pan_unequal_sums

namespace cube4_symmetric_pan_search {
// C = first..last (33..64 in the program).
void run_values(frame::Console& console, int first_c, int last_c);
}  // namespace cube4_symmetric_pan_search
