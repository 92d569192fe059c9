// Runs a search on every core the process may use, with output byte for byte that of the serial
// run: the work items are handed out in serial order, their subtrees run in parallel on copies
// of the search, and what each found is handed to the sink strictly in the serial order.
#pragma once

#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/parallel_pipeline.h>
#include <oneapi/tbb/task_group.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "frame/console.hpp"
#include "frame/search/cluster.hpp"
#include "frame/search/committer.hpp"
#include "frame/search/journal.hpp"
#include "frame/search/ranks.hpp"
#include "frame/search/search.hpp"

namespace frame::search {

// The number of workers: MAGIC_THREADS when it is a positive integer, otherwise every core the
// process may use (with one line on standard error when MAGIC_THREADS is set to anything else).
int worker_count();

// Items in flight per worker: enough to keep every worker busy while the oldest item is still
// running, few enough that the squares waiting to be handed on stay small.
inline constexpr int items_in_flight_per_worker = 4;

namespace detail {
// ThreadSanitizer cannot see the synchronisation inside libtbb, which is not built with it; the
// hand-overs between the stages of the pipeline, which libtbb orders, are marked for it here.
#if defined(__SANITIZE_THREAD__)
#define MAGIC_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define MAGIC_THREAD_SANITIZER 1
#endif
#endif

#ifdef MAGIC_THREAD_SANITIZER
extern "C" void __tsan_acquire(void* address);  // NOLINT(bugprone-reserved-identifier)
extern "C" void __tsan_release(void* address);  // NOLINT(bugprone-reserved-identifier)
inline void hand_over(const void* what) {
  __tsan_release(const_cast<void*>(what));
}
inline void take_over(const void* what) {
  __tsan_acquire(const_cast<void*>(what));
}
#else
inline void hand_over(const void*) {}
inline void take_over(const void*) {}
#endif

// The pipeline keeps its own copies of the stages (with what they capture), made on the thread
// that builds it and read by every worker. A stage takes this over before it reads anything it
// captured, so that a worker's first read of a copy is ordered after the copy was made, however
// long before that was.
inline const char stages_handed_over = 0;

// Hands over `what` when the scope ends, also when it ends by an exception.
struct HandOverAtExit {
  explicit HandOverAtExit(const void* handed) : what(handed) {}
  HandOverAtExit(const HandOverAtExit&) = delete;
  HandOverAtExit& operator=(const HandOverAtExit&) = delete;
  ~HandOverAtExit() { hand_over(what); }
  const void* what;
};

// Runs `stage`; whatever it throws tells every worker to stop before it goes on its way.
template <class Stage>
auto stopping_on_failure(std::atomic<bool>& stopping, Stage&& stage) {
  try {
    return stage();
  } catch (...) {
    stopping.store(true, std::memory_order_relaxed);
    throw;
  }
}

template <class S, class Items, class Commit>
Flow run_items_serially(const S& search, Items& items, std::size_t first_index, Commit& commit) {
  S state = search;
  typename S::Item item{};
  for (std::size_t index = first_index; items.next(item); ++index) {
    if (state.run(item, commit) == Flow::stop) return Flow::stop;
    commit.item_done(index, item);
  }
  return Flow::go_on;
}

template <class S, class Items, class Commit>
Flow run_items_in_parallel(const S& search, Items& items, std::size_t first_index,
                           Commit& committer, int workers) {
  using Found = typename S::Found;
  using Item = typename S::Item;
  const tbb::global_control parallelism(tbb::global_control::max_allowed_parallelism,
                                        static_cast<std::size_t>(workers));
  tbb::task_group_context context;
  std::atomic<bool> stopping{false};
  std::size_t next_item = first_index;
  bool items_ended = false;
  Flow flow = Flow::go_on;
  // The items in flight and what they found. The stages pass only an item's index: item i has
  // the slot i mod tokens to itself, since item i + tokens can enter only after item i has been
  // committed. The slots belong to this function, so nothing is lost when the run stops.
  struct Slot {
    Item item{};
    std::vector<Found> found;
  };
  const auto tokens = static_cast<std::size_t>(workers * items_in_flight_per_worker);
  std::vector<Slot> slots(tokens);

  // 1. Items in serial order.
  const auto hand_out = [&](tbb::flow_control& control) -> std::size_t {
    take_over(&stages_handed_over);
    take_over(&next_item);
    Slot& slot = slots[next_item % tokens];
    take_over(&slot);
    const HandOverAtExit slot_handed_on{&slot};
    const HandOverAtExit next_item_handed_on{&next_item};
    return stopping_on_failure(stopping, [&]() -> std::size_t {
      if (items_ended || stopping.load(std::memory_order_relaxed) || !items.next(slot.item)) {
        items_ended = true;
        control.stop();
        return 0;
      }
      return next_item++;
    });
  };
  // 2. Subtrees in parallel, each on its own copy of the search.
  const auto run_item = [&](std::size_t index) -> std::size_t {
    take_over(&stages_handed_over);
    take_over(&next_item);
    Slot& slot = slots[index % tokens];
    take_over(&slot);
    const HandOverAtExit slot_handed_on{&slot};
    slot.found.clear();
    if (stopping.load(std::memory_order_relaxed)) return index;
    return stopping_on_failure(stopping, [&] {
      S state = search;
      Collector<Found> collect(slot.found, stopping);
      state.run(slot.item, collect);
      return index;
    });
  };
  // 3. Commit in order: the sink sees the squares exactly as the serial run reports them.
  const auto commit = [&](std::size_t index) {
    take_over(&stages_handed_over);
    take_over(&next_item);
    Slot& slot = slots[index % tokens];
    take_over(&slot);
    take_over(&flow);
    const HandOverAtExit slot_handed_back{&slot};
    const HandOverAtExit flow_handed_on{&flow};
    if (flow == Flow::stop || stopping.load(std::memory_order_relaxed)) return;
    stopping_on_failure(stopping, [&] {
      if (committer.commit_item(slot.found, index, slot.item) == Flow::stop) {
        flow = Flow::stop;
        stopping.store(true, std::memory_order_relaxed);
        context.cancel_group_execution();
      }
    });
  };

  // What this thread wrote before the run is seen by every stage; what the stages wrote is seen
  // by this thread after it, however the run ended.
  hand_over(&next_item);
  struct TakeOverAfterRun {
    std::size_t& next_item;
    std::vector<Slot>& slots;
    Flow& flow;
    ~TakeOverAfterRun() {
      take_over(&next_item);
      take_over(&flow);
      for (const auto& slot : slots) take_over(&slot);
    }
  } const after_run{next_item, slots, flow};
  const auto stages =
      tbb::make_filter<void, std::size_t>(tbb::filter_mode::serial_in_order, hand_out) &
      tbb::make_filter<std::size_t, std::size_t>(tbb::filter_mode::parallel, run_item) &
      tbb::make_filter<std::size_t, void>(tbb::filter_mode::serial_in_order, commit);
  hand_over(&stages_handed_over);
  tbb::parallel_pipeline(tokens, stages, context);
  take_over(&next_item);
  take_over(&flow);
  return flow;
}

}  // namespace detail

// The whole search, every square handed to `sink` in the serial order: on this thread when
// `workers` is 1, otherwise on that many. With a console, its status line shows the progress on
// a terminal (a streamed search, whose items are not counted in advance, shows its rate instead
// of the time left). With a journal, what it holds of this run is handed to the sink from it,
// the run goes on at the item after its last checkpoint, and checkpoints are added as the run
// commits. In a run of several MPI ranks, rank 0 runs the search over them all and the sink of
// every other rank sees nothing.
template <class S, class Sink>
requires Search<S> || StreamedSearch<S> Flow run_journalled(const S& search, Sink& sink,
                                                            Journal* journal, Console* console,
                                                            std::optional<int> workers) {
  const int threads = workers.value_or(worker_count());
#ifdef MAGIC_MPI
  if (cluster::rank() > 0) {
    ranks::serve(search, threads);
    return Flow::go_on;
  }
#endif
  std::optional<ListedItems<typename S::Item>> listed;
  std::size_t item_count = unknown_item_count;
  if constexpr (Search<S>) {
    listed.emplace(search.items());
    item_count = listed->size();
  }
  Committer<S, Sink> committer(search, sink, journal, console, item_count);
  Flow flow = Flow::go_on;
  const std::optional<ResumePoint> resumed = committer.replay(flow);
  if (flow == Flow::stop) return flow;
  const std::size_t first_index = resumed ? static_cast<std::size_t>(resumed->items) : 0;
  auto items = [&] {
    if constexpr (Search<S>) {
      listed->skip(first_index);
      return std::move(*listed);
    } else if (resumed) {
      typename S::Item last{};
      std::memcpy(&last, resumed->last_item.data(), sizeof last);
      return search.item_stream_after(last);
    } else {
      return search.item_stream();
    }
  }();
#ifdef MAGIC_MPI
  if (cluster::size() > 1) {
    flow = ranks::lead(search, items, first_index, committer, threads);
  } else
#endif
      if (threads <= 1) {
    flow = detail::run_items_serially(search, items, first_index, committer);
  } else {
    flow = detail::run_items_in_parallel(search, items, first_index, committer, threads);
  }
  committer.finish();
  return flow;
}

// The run of a program: with the journal named by MAGIC_JOURNAL, if any.
template <class S, class Sink>
requires Search<S> || StreamedSearch<S> Flow run(const S& search, Sink& sink,
                                                 Console* console = nullptr,
                                                 std::optional<int> workers = std::nullopt) {
  // Rank 0 alone keeps the journal of a run over several ranks.
  Journal* journal = console != nullptr && cluster::rank() == 0
                         ? Journal::of_process(console->program_name())
                         : nullptr;
  return run_journalled(search, sink, journal, console, workers);
}

// A counting sink that stops the search once it has counted `last` squares, as if the search
// had found no more; a journal keeps of it what it keeps of the counting sink.
template <class Sink>
class StopAt {
 public:
  StopAt(Sink& sink, std::int64_t last) : sink_(sink), last_(last) {}

  template <class Found>
  Flow operator()(const Found& found) {
    const Flow flow = sink_(found);
    return sink_.count() == last_ ? Flow::stop : flow;
  }
  std::int64_t count() const { return sink_.count(); }
  bool prints(std::int64_t running_number) const { return sink_.prints(running_number); }
  std::int64_t period() const { return sink_.period(); }
  template <class Found>
  void replay(std::int64_t squares, std::span<const Found> printed) {
    sink_.replay(squares, printed);
  }

 private:
  Sink& sink_;
  std::int64_t last_;
};

// The search into a counting sink, to its end or, with a last square, only until the sink has
// counted that many, as if the search had found no more: the beginning of a run, for tests.
template <class S, class Sink>
Flow run_until(const S& search, Sink& sink, Console* console, std::int64_t last_square) {
  if (last_square == to_the_end) return run(search, sink, console);
  StopAt until_last(sink, last_square);
  return run(search, until_last, console);
}

}  // namespace frame::search
