// Runs a program's body against the real console.
#pragma once

#include <cstdio>
#include <string>

namespace frame {

class Console;

// What a layer above the frame adds to a program's run (the long searches: a journal opened
// before anything is printed, and the ranks of a run over MPI).
struct ProgramRole {
  // Reads nothing and prints nothing: a helper process of a run whose output another prints.
  bool quiet = false;
  // Follows the program's name in its failure line, e.g. " (rank 1 of 3)".
  std::string label;
  // Called before the body, inside the run: whatever it throws fails the run with one line.
  void (*before_run)(Console&) = nullptr;
  // Called after the failure line: ends whatever else takes part in the run.
  void (*after_failure)() = nullptr;
};

// Where a run with `role` shows a long search's status line, given `error` for its standard
// error: there when it is a terminal and the run prints; nowhere (null) otherwise, so that no
// file or pipe ever carries the line.
std::FILE* status_line_terminal(const ProgramRole& role, std::FILE* error);

// Standard input and output, the locale's encoding and the wall clock; on a terminal, standard
// error shows a long search's status line. Exit status 0, or 1 when the output could not be
// written or the run failed (out of memory, an order refused, a text that cannot be converted):
// what was printed is flushed, then one line on standard error.
int run_program(const char* name, void (*run)(Console&), const ProgramRole& role = {});

}  // namespace frame
