#include "frame/cluster.hpp"

#ifdef MAGIC_MPI
#include <mpi.h>

#include <cstdio>
#include <cstdlib>
#endif

namespace frame::cluster {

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
  MPI_Comm_rank(MPI_COMM_WORLD, &this_rank);
  MPI_Comm_size(MPI_COMM_WORLD, &ranks);
}

Session::~Session() {
  MPI_Finalize();
}

void abort_run(int status) {
  if (ranks > 1) {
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

}  // namespace frame::cluster
