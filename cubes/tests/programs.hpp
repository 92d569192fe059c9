// The program bodies of this folder, by program name, for running them in-process.
#pragma once

#include <map>
#include <string>

#include "frame/testing.hpp"

namespace cubes::test_support {

const std::map<std::string, frame::test_support::RunFunction>& cube_programs();

// The program's whole output when the number 0 is typed at its closing prompt.
std::string transcript_of(const std::string& program,
                          frame::Encoding encoding = frame::Encoding::utf8);

}  // namespace cubes::test_support
