// Runs a program's body against the real console.
#pragma once

namespace frame {

class Console;

// Standard input and output, the locale's encoding and the wall clock; exit status 0 unless
// the output could not be written.
int run_program(const char* name, void (*run)(Console&));

}  // namespace frame
