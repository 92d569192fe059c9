// Transcripts whose expected text names the shape of the rows it does not spell out: besides
// "{seconds}" (any run of digits), "{cells N W}" stands for N right-aligned numbers in fields of
// W characters each. The numbers of such rows are checked by the cube properties instead.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

namespace cubes::testing {

::testing::AssertionResult same_layout(std::string_view expected, std::string_view actual);

}  // namespace cubes::testing
