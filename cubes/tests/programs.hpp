// The programs of this folder, for running them in-process or as processes.
#pragma once

#include <string>
#include <vector>

#include "frame/test_support.hpp"

namespace cubes::test_support {

// The names of the folder's programs (those named cube-...), in the build's order.
std::vector<std::string> cube_programs();

// The program's whole output when the number 0 is typed at its closing prompt.
std::string transcript_of(const std::string& program,
                          frame::Encoding encoding = frame::Encoding::utf8);

}  // namespace cubes::test_support
