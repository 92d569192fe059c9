// The processes of one run started by mpirun, in the build with MPI (MAGIC_MPI): each is a rank,
// rank 0 reads the console and prints, the others search what rank 0 hands them. Without MPI,
// or started without mpirun, a program is the one rank of its run. Only the programs that run
// a search over the runner take part (frame/search/search_program.hpp).
#pragma once

namespace frame::search::cluster {

// Joins the run of the ranks for the lifetime of the program (MPI_Init_thread .. MPI_Finalize);
// nothing without MPI. A library that cannot give the thread support the rank runner needs
// (only each rank's main thread speaks MPI) ends the program with one line and status 1.
class Session {
 public:
  Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();
};

// This process's rank and the number of ranks: 0 and 1 unless started by mpirun.
int rank();
int size();

// Ends every rank of the run at once with `status`, after a rank failed: the others would
// otherwise wait for it for ever. Without MPI, or alone, it returns.
void abort_run(int status);

}  // namespace frame::search::cluster
