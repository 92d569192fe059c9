/*
 * Builds the role that run_program works from out of this process's rank, with the session opened
 * before the first rank or size query and kept until run_program has returned.
 */
#include "frame/search/search_program.hpp"

#include <string>

#include "frame/console.hpp"
#include "frame/program.hpp"
#include "frame/search/cluster.hpp"
#include "frame/search/journal.hpp"

namespace frame::search {

int run_search_program(const char* name, void (*run)(Console&)) {
  const cluster::Session session;
  ProgramRole role;
  // A process on its own keeps the role's default quiet, label and after_failure.
  if (cluster::size() > 1) {
    role.quiet = cluster::rank() > 0;
    role.label = " (rank " + std::to_string(cluster::rank()) + " of " +
                 std::to_string(cluster::size()) + ")";
    role.after_failure = [] { cluster::abort_run(1); };
  }
  // Rank 0 alone keeps the journal of a run over several ranks.
  if (cluster::rank() == 0) {
    role.before_run = [](Console& console) { Journal::of_process(console.program_name()); };
  }
  return run_program(name, run, role);
}

}  // namespace frame::search
