/*
 * Looks up a program by a linear scan of the table; the first match wins, and the reference
 * returned points into the table itself.
 */
#include "frame/program_table.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace frame {

const ProgramEntry& program_entry(std::string_view name) {
  const auto table = program_table();
  const auto entry = std::find_if(table.begin(), table.end(),
                                  [&](const ProgramEntry& e) { return e.name == name; });
  if (entry == table.end()) throw std::out_of_range("no program named " + std::string(name));
  return *entry;
}

}  // namespace frame
