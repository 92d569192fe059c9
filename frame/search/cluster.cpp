/*
 * Keeps this process's rank and the number of ranks in two file-local variables, which a Session
 * fills from MPI and the free functions read; until then, and without MPI, they describe a lone
 * process.
 */
#include "frame/search/cluster.hpp"

#ifdef MAGIC_MPI
#include <mpi.h>

#include <cstdio>
#include <cstdlib>
#endif

namespace frame::search::cluster {

namespace {
int this_rank = 0;
int ranks = 1;
}  // namespace

#ifdef MAGIC_MPI

Session::Session() {
  // Only the main thread of a rank speaks MPI; the search threads never do.
  int provided = 0;
  if (MPI_Init_thread(nullptr, nullptr, MPI_THREAD_FUNNELED, &provided) != MPI_SUCCESS) {
    std::fprintf(stderr, "cannot join the MPI run\n");
    std::exit(1);
  }
  if (provided < MPI_THREAD_FUNNELED) {
    std::fprintf(stderr,
                 "the MPI library gives no thread support (MPI_THREAD_FUNNELED), which the "
                 "searches need\n");
    // MPI is initialised by now, so the whole run is ended, not this rank alone.
    MPI_Abort(MPI_COMM_WORLD, 1);
    std::exit(1);
  }
  if (MPI_Comm_rank(MPI_COMM_WORLD, &this_rank) != MPI_SUCCESS ||
      MPI_Comm_size(MPI_COMM_WORLD, &ranks) != MPI_SUCCESS) {
    std::fprintf(stderr, "cannot learn this process's rank in the MPI run\n");
    MPI_Abort(MPI_COMM_WORLD, 1);
    std::exit(1);
  }
}

Session::~Session() {
  MPI_Finalize();
}

void abort_run(int status) {
  if (ranks > 1) {
    // Flushes all open output streams first, since MPI_Abort may end the process with text still
    // in their buffers.
    std::fflush(nullptr);
    MPI_Abort(MPI_COMM_WORLD, status);
  }
}

#else

Session::Session() = default;
Session::~Session() = default;
void abort_run(int) {}

#endif

int rank() {
  return this_rank;
}
int size() {
  return ranks;
}

}  // namespace frame::search::cluster
