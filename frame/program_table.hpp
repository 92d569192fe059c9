// Every program of the suite by name, with its body, so that tests and benchmarks can walk them
// all. The table is generated from the build's list of programs.
#pragma once

#include <span>
#include <string_view>

namespace frame {

class Console;

struct ProgramEntry {
  std::string_view name;
  void (*run)(Console&);
  bool long_search = false;                 // runs for minutes: tests take only its beginning
  int first_lines = 8;                      // the lines of its beginning
  std::string_view first_mark = "\n No. ";  // a text in them that shows the search has begun
};

// In the order the build declares them.
std::span<const ProgramEntry> program_table();

}  // namespace frame
