/*
 * Picks the programs whose names start with cube- out of the shared program table and runs one in
 * memory, so tests get its output without starting a process.
 */
#include "cubes/tests/programs.hpp"

#include "frame/program_table.hpp"

namespace cubes::test_support {

std::vector<std::string> cube_programs() {
  std::vector<std::string> names;
  for (const frame::ProgramEntry& entry : frame::program_table()) {
    if (entry.name.starts_with("cube-")) names.emplace_back(entry.name);
  }
  return names;
}

std::string transcript_of(const std::string& program, frame::Encoding encoding) {
  return frame::test_support::run_in_memory(frame::program_entry(program).run, "0\n", encoding);
}

}  // namespace cubes::test_support
