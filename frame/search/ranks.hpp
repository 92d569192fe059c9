// The search spread over the ranks of an MPI run (the build with MAGIC_MPI, started by mpirun):
// rank 0 hands the work items out one at a time to whichever rank has room, keeping no more
// than a bounded window of items ahead of the commit point, receives what each found and
// commits it strictly in the serial order, so that the output is the serial output; every rank,
// rank 0 too, searches its items on its own cores. Only the main thread of a rank speaks MPI:
// it waits for messages and finished items in turn, while the rank's workers search.
#pragma once

#ifdef MAGIC_MPI

#include <mpi.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/task_arena.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "frame/console.hpp"
#include "frame/search/cluster.hpp"
#include "frame/search/message_pieces.hpp"
#include "frame/search/search.hpp"

namespace frame::search::ranks {

// The messages between rank 0 and the others.
enum Tag : int {
  hello = 1,      // rank r to 0: its number of workers, once per run
  item = 2,       // 0 to r: an item's index and the item
  result = 3,     // r to 0: an item's index and what it found
  end = 4,        // 0 to r: no more items; drop what is in flight
  ended = 5,      // r to 0: nothing more will come from r in this run
  continued = 6,  // the pieces of a long message after its first, from the same rank
};

// How long the main thread of a rank waits for a finished item before it looks for messages.
inline constexpr auto poll_period = std::chrono::milliseconds(1);

// Items queued per worker of a rank: enough that a worker never waits for the next item while
// its finished ones travel to rank 0 and new ones come back (a search's items may take well
// under a millisecond each), few enough that what waits to be committed stays small.
inline constexpr int items_queued_per_worker = 32;

// A rank's own workers: items go in with their index, finished ones come out with what they
// found, in the order they finish.
template <class S>
class LocalWorkers {
 public:
  using Item = typename S::Item;
  using Found = typename S::Found;

  LocalWorkers(const S& search, int workers)
      : search_(search),
        // Every worker thread searches: the main thread only speaks MPI and commits.
        parallelism_(tbb::global_control::max_allowed_parallelism,
                     static_cast<std::size_t>(workers) + 1),
        arena_(workers, 0) {}

  LocalWorkers(const LocalWorkers&) = delete;
  LocalWorkers& operator=(const LocalWorkers&) = delete;

  ~LocalWorkers() {
    stop();
    wait_idle();
  }

  void submit(std::uint64_t index, const Item& item) {
    {
      const std::lock_guard lock(mutex_);
      ++in_flight_;
    }
    arena_.enqueue([this, index, item] {
      std::vector<Found> found;
      std::exception_ptr failure;
      if (!stopping_.load(std::memory_order_relaxed)) {
        try {
          S state = search_;
          Collector<Found> collect(found, stopping_);
          state.run(item, collect);
        } catch (...) {
          failure = std::current_exception();
        }
      }
      const std::lock_guard lock(mutex_);
      if (failure && !failure_) failure_ = failure;
      finished_.emplace_back(index, std::move(found));
      --in_flight_;
      changed_.notify_all();
    });
  }

  // The items finished since the last call; waits a little for one when there is none. An
  // item that failed fails the call.
  std::deque<std::pair<std::uint64_t, std::vector<Found>>> take_finished() {
    std::unique_lock lock(mutex_);
    if (finished_.empty() && !failure_) changed_.wait_for(lock, poll_period);
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    return std::exchange(finished_, {});
  }

  // Items in flight stop at their engines' next outer level; nothing new starts.
  void stop() { stopping_.store(true, std::memory_order_relaxed); }

  void wait_idle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return in_flight_ == 0; });
    finished_.clear();
  }

 private:
  const S search_;
  tbb::global_control parallelism_;
  tbb::task_arena arena_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable changed_;
  int in_flight_ = 0;
  std::deque<std::pair<std::uint64_t, std::vector<Found>>> finished_;
  std::exception_ptr failure_;
};

template <class T>
void put(std::vector<std::byte>& bytes, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>, "sent between ranks as its bytes");
  const auto* first = reinterpret_cast<const std::byte*>(&value);
  bytes.insert(bytes.end(), first, first + sizeof(T));
}

// The squares of an item, one after the other.
template <class T>
void put_all(std::vector<std::byte>& bytes, const std::vector<T>& values) {
  static_assert(std::is_trivially_copyable_v<T>, "sent between ranks as its bytes");
  const auto* first = reinterpret_cast<const std::byte*>(values.data());
  bytes.insert(bytes.end(), first, first + values.size() * sizeof(T));
}

template <class T>
std::vector<T> get_all(const std::byte* at, const std::byte* end) {
  std::vector<T> values(static_cast<std::size_t>(end - at) / sizeof(T));
  if (!values.empty()) std::memcpy(values.data(), at, values.size() * sizeof(T));
  return values;
}

template <class T>
T get(const std::byte*& at) {
  static_assert(std::is_trivially_copyable_v<T>, "sent between ranks as its bytes");
  T value;
  std::memcpy(&value, at, sizeof(T));
  at += sizeof(T);
  return value;
}

inline void check(int result, const char* what) {
  if (result != MPI_SUCCESS) throw std::runtime_error(std::string("MPI: ") + what + " failed");
}

inline void send_piece(std::span<const std::byte> piece, int to, int tag) {
  check(MPI_Send(piece.data(), static_cast<int>(piece.size()), MPI_BYTE, to, tag, MPI_COMM_WORLD),
        "a send");
}

// Sends `bytes` in pieces that MPI can count.
inline void send(const std::vector<std::byte>& bytes, int to, Tag tag) {
  send_piece(first_piece(bytes), to, tag);
  for (const auto piece : later_pieces(bytes)) send_piece(piece, to, continued);
}

// Receives the message `status` announces into `bytes`.
inline void receive_piece(const MPI_Status& status, std::vector<std::byte>& bytes) {
  int size = 0;
  check(MPI_Get_count(&status, MPI_BYTE, &size), "a message's size");
  if (size < 0 || size == MPI_UNDEFINED) throw std::runtime_error("MPI: a message of no size");
  bytes.resize(static_cast<std::size_t>(size));
  check(MPI_Recv(bytes.data(), size, MPI_BYTE, status.MPI_SOURCE, status.MPI_TAG, MPI_COMM_WORLD,
                 MPI_STATUS_IGNORE),
        "a receive");
}

// The next message for this rank with `tag` (any tag: MPI_ANY_TAG) from `from`, if one has come,
// with all its pieces.
inline bool receive(int from, int tag, std::vector<std::byte>& bytes, MPI_Status& status) {
  int waiting = 0;
  check(MPI_Iprobe(from, tag, MPI_COMM_WORLD, &waiting, &status), "a probe");
  if (waiting == 0) return false;
  std::vector<std::byte> piece;
  receive_piece(status, piece);
  Assembly assembly;
  if (!assembly.begin(piece)) throw std::runtime_error("MPI: a message without its length");
  while (!assembly.whole()) {
    MPI_Status next;
    check(MPI_Probe(status.MPI_SOURCE, continued, MPI_COMM_WORLD, &next), "a probe");
    receive_piece(next, piece);
    if (!assembly.add(piece)) throw std::runtime_error("MPI: a message longer than announced");
  }
  bytes = std::move(assembly.message());
  return true;
}

// A rank other than 0 during one run: searches the items rank 0 sends, sends back what each
// found, until rank 0 ends the run.
template <class S>
void serve(const S& search, int workers) {
  std::vector<std::byte> bytes;
  put(bytes, workers);
  send(bytes, 0, hello);
  LocalWorkers<S> local(search, workers);
  MPI_Status status;
  for (;;) {
    while (receive(0, MPI_ANY_TAG, bytes, status)) {
      const std::byte* at = bytes.data();
      if (status.MPI_TAG == end) {
        local.stop();
        local.wait_idle();
        send({}, 0, ended);
        return;
      }
      const auto index = get<std::uint64_t>(at);
      local.submit(index, get<typename S::Item>(at));
    }
    for (auto& [index, found] : local.take_finished()) {
      bytes.clear();
      put(bytes, index);
      put_all(bytes, found);
      send(bytes, 0, result);
    }
  }
}

// Rank 0 during one run: hands out the items after the first `first_index` (already
// committed), searches some itself, and commits every item in the serial order.
template <class S, class Items, class Commit>
Flow lead(const S& search, Items& items, std::size_t first_index, Commit& committer, int workers) {
  using Found = typename S::Found;
  using Item = typename S::Item;
  const int ranks = cluster::size();
  std::vector<std::byte> bytes;
  MPI_Status message;

  // Room per rank: items queued for each of its workers.
  std::vector<int> room(static_cast<std::size_t>(ranks), 0);
  room[0] = workers * items_queued_per_worker;
  for (int heard = 1; heard < ranks;) {
    if (!receive(MPI_ANY_SOURCE, hello, bytes, message)) {
      std::this_thread::sleep_for(poll_period);
      continue;
    }
    const std::byte* at = bytes.data();
    room[static_cast<std::size_t>(message.MPI_SOURCE)] = get<int>(at) * items_queued_per_worker;
    ++heard;
  }
  std::size_t window = 0;  // items handed out beyond the commit point, at most
  for (const int r : room) window += static_cast<std::size_t>(2 * r);

  LocalWorkers<S> local(search, workers);
  std::map<std::uint64_t, std::vector<Found>> waiting;  // finished, not yet committed
  struct InFlight {
    int rank;
    Item item;
  };
  std::map<std::uint64_t, InFlight> in_flight;  // where each item in flight runs
  std::uint64_t next_item = first_index;
  std::uint64_t next_commit = first_index;
  bool items_ended = false;
  Flow flow = Flow::go_on;

  auto finished = [&](std::uint64_t index, std::vector<Found> found) {
    const auto at = in_flight.find(index);
    if (at == in_flight.end()) throw std::runtime_error("MPI: a result for no item in flight");
    ++room[static_cast<std::size_t>(at->second.rank)];
    waiting.emplace(index, std::move(found));
  };

  while (flow == Flow::go_on && (!items_ended || next_commit < next_item)) {
    // 1. Items to every rank with room, within the window.
    Item item{};
    for (int r = 0; r < ranks && !items_ended; ++r) {
      while (room[static_cast<std::size_t>(r)] > 0 && next_item < next_commit + window) {
        if (!items.next(item)) {
          items_ended = true;
          break;
        }
        --room[static_cast<std::size_t>(r)];
        in_flight.emplace(next_item, InFlight{r, item});
        if (r == 0) {
          local.submit(next_item, item);
        } else {
          bytes.clear();
          put(bytes, next_item);
          put(bytes, item);
          send(bytes, r, Tag::item);
        }
        ++next_item;
      }
    }
    // 2. What has finished, here and elsewhere.
    while (receive(MPI_ANY_SOURCE, result, bytes, message)) {
      const std::byte* at = bytes.data();
      const auto index = get<std::uint64_t>(at);
      finished(index, get_all<Found>(at, bytes.data() + bytes.size()));
    }
    for (auto& [index, found] : local.take_finished()) finished(index, std::move(found));
    // 3. Commit in the serial order.
    for (auto at = waiting.begin(); at != waiting.end() && at->first == next_commit;
         at = waiting.erase(at), ++next_commit) {
      const auto item_at = in_flight.find(next_commit);
      flow = committer.commit_item(at->second, next_commit, item_at->second.item);
      in_flight.erase(item_at);
      if (flow == Flow::stop) break;
    }
  }

  // The end of the run: every other rank drops what it has in flight and says so. Each rank's
  // messages are read in the order it sent them, up to its last of this run, so that none of
  // this run is left for the next and none of the next (its greeting) is taken here.
  local.stop();
  for (int r = 1; r < ranks; ++r) send({}, r, end);
  for (int r = 1; r < ranks; ++r) {
    for (;;) {
      if (!receive(r, MPI_ANY_TAG, bytes, message)) {
        std::this_thread::sleep_for(poll_period);
      } else if (message.MPI_TAG == ended) {
        break;
      }
    }
  }
  return flow;
}

}  // namespace frame::search::ranks

#endif  // MAGIC_MPI
