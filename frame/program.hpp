// Runs a program's body against the real console.
#pragma once

namespace frame {

class Console;

// Standard input and output, the locale's encoding and the wall clock. Exit status 0, or 1 when
// the output could not be written or the run failed (out of memory, an order refused, a text
// that cannot be converted): what was printed is flushed, then one line on standard error.
int run_program(const char* name, void (*run)(Console&));

}  // namespace frame
