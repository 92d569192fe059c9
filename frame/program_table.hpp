// Every program of the suite by name, with its body, so that tests and benchmarks can walk them
// all or run one by its name. The table is generated from the build's list of programs
// (add_program): a new program is in it, and in the tests that walk it, once it is built.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "frame/cut.hpp"

namespace frame {

class Console;

struct ProgramEntry {
  std::string_view name;
  void (*run)(Console&);
  // Of a long search (none otherwise): its run cut at `cut`, which takes seconds.
  void (*run_until)(Console&, Cut) = nullptr;
  Cut cut{};
  // Of a long search: a text (ASCII) of the line that shows it under way, its first progress
  // line by default, and how many lines after that line its beginning takes; or, for a search
  // that prints a few lines and then nothing for minutes, how many lines those are.
  std::string_view first_mark = "10000";
  int lines_after_mark = 6;
  int silent_after = 0;

  bool long_search() const { return run_until != nullptr; }
};

// In the order the build declares them.
std::span<const ProgramEntry> program_table();

// The entry of the program named; throws std::out_of_range, naming it, when there is none.
const ProgramEntry& program_entry(std::string_view name);

}  // namespace frame
