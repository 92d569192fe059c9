// Runs the body of a program that searches over the runner: in a run over MPI it joins the
// ranks (rank 0 reads and prints, the others search quietly), and the journal named by
// MAGIC_JOURNAL is opened before anything is printed, so that one that cannot be used is
// refused with one line before the program begins.
#pragma once

namespace frame {
class Console;
}

namespace frame::search {

int run_search_program(const char* name, void (*run)(Console&));

}  // namespace frame::search
