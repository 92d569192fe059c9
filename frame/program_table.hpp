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
  bool long_search = false;  // runs for minutes: tests take only its beginning
  // Of a long search: a text (ASCII) of the line that shows it under way, its first progress
  // line by default, and how many lines after that line its beginning takes.
  std::string_view first_mark = "10000";
  int lines_after_mark = 6;
};

// In the order the build declares them.
std::span<const ProgramEntry> program_table();

}  // namespace frame
