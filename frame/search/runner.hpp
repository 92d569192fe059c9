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
#include <optional>
#include <span>
#include <vector>

#include "frame/cluster.hpp"
#include "frame/console.hpp"
#include "frame/search/journal.hpp"
#include "frame/search/ranks.hpp"
#include "frame/search/search.hpp"
#include "frame/search/status_line.hpp"

namespace frame::search {

// The number of workers: MAGIC_THREADS when it is a positive integer, otherwise every core the
// process may use (with one line on standard error when MAGIC_THREADS is set to anything else).
int worker_count();

// Items in flight per worker: enough to keep every worker busy while the oldest item is still
// running, few enough that the squares waiting to be handed on stay small.
inline constexpr int items_in_flight_per_worker = 4;

// The squares one report stands for on the status line: one, or a tally's count where a search
// reports only counts (a `squares` member).
template <class Found>
std::int64_t squares_in(const Found& found) {
  if constexpr (requires { found.squares; }) {
    return static_cast<std::int64_t>(found.squares);
  } else {
    return 1;
  }
}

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

// A sink that prints only some of the squares it counts (a CountingSink): the journal keeps
// only those, and the count, and gives them back to it in one call.
template <class Sink, class Found>
concept PrintsSome = requires(Sink& sink, const Sink& counted, std::int64_t running_number,
                              std::span<const Found> printed) {
  { counted.count() } -> std::same_as<std::int64_t>;
  { counted.prints(running_number) } -> std::same_as<bool>;
  sink.replay(running_number, printed);
};

// The committing end of a run: hands each square to the sink in the serial order, counts the
// squares for the status line and, with a journal, records each item once all it found is in.
template <class Found, class Sink>
class Committer {
 public:
  Committer(Sink& sink, Journal* journal) : sink_(sink), journal_(journal) {
    if (journal_ != nullptr) run_ = journal_->begin_run();
  }

  Flow operator()(const Found& found) {
    squares_ += squares_in(found);
    ++in_item_;
    const Flow flow = sink_(found);
    if (journal_ != nullptr) {
      if constexpr (PrintsSome<Sink, Found>) {
        if (sink_.prints(sink_.count())) append_bytes(kept_, found);
      } else {
        append_bytes(kept_, found);
      }
    }
    return flow;
  }

  // Item `index` is committed whole: its record goes to the journal, the status line moves on,
  // and a reader that went away ends the program here.
  void item_done(std::size_t index, StatusLine& status, Console* console) {
    if (journal_ != nullptr) {
      journal_->append(run_, index, in_item_, kept_, sizeof(Found));
      kept_.clear();
    }
    in_item_ = 0;
    if (console != nullptr) {
      console->check_reader();
      status.update(index + 1, squares_, *console);
    }
  }

  // All that item `index` found, in order, then the item done; stops where the sink says so.
  Flow commit_item(const std::vector<Found>& found, std::size_t index, StatusLine& status,
                   Console* console) {
    for (const Found& square : found) {
      if ((*this)(square) == Flow::stop) return Flow::stop;
    }
    item_done(index, status, console);
    return Flow::go_on;
  }

  // What the journal holds of this run, handed to the sink again as the run committed it: the
  // number of items it covers, which the run need not search again.
  std::size_t replay(Flow& flow) {
    flow = Flow::go_on;
    if (journal_ == nullptr) return 0;
    const auto records = journal_->records_of(run_);
    for (const JournalRecord& record : records) {
      if (record.square_bytes != sizeof(Found)) {
        throw JournalError("journal " + journal_->path() +
                           ": its squares are not of this program's search; not touching it");
      }
      const std::vector<Found> kept = squares_from_bytes<Found>(record.kept);
      if (kept.size() == record.squares) {
        // Every square kept: the sink takes them one by one again.
        for (const Found& found : kept) {
          squares_ += squares_in(found);
          if (sink_(found) == Flow::stop) {
            flow = Flow::stop;
            return 0;
          }
        }
      } else if constexpr (PrintsSome<Sink, Found>) {
        sink_.replay(static_cast<std::int64_t>(record.squares), kept);
        squares_ += static_cast<std::int64_t>(record.squares);
      } else {
        throw JournalError("journal " + journal_->path() +
                           ": it keeps too few squares for this program's run; not touching it");
      }
    }
    return records.size();
  }

 private:
  Sink& sink_;
  Journal* journal_;
  std::uint32_t run_ = 0;
  std::int64_t squares_ = 0;
  std::uint64_t in_item_ = 0;
  std::vector<std::byte> kept_;
};

template <class S, class Items, class Commit>
Flow run_items_serially(const S& search, Items& items, std::size_t first_index, Commit& commit,
                        StatusLine& status, Console* console) {
  S state = search;
  typename S::Item item{};
  for (std::size_t index = first_index; items.next(item); ++index) {
    if (state.run(item, commit) == Flow::stop) return Flow::stop;
    commit.item_done(index, status, console);
  }
  return Flow::go_on;
}

template <class S, class Items, class Commit>
Flow run_items_in_parallel(const S& search, Items& items, std::size_t first_index,
                           Commit& committer, StatusLine& status, Console* console, int workers) {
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
    if (items_ended || stopping.load(std::memory_order_relaxed) || !items.next(slot.item)) {
      items_ended = true;
      control.stop();
      hand_over(&slot);
      hand_over(&next_item);
      return 0;
    }
    const std::size_t index = next_item++;
    hand_over(&slot);
    hand_over(&next_item);
    return index;
  };
  // 2. Subtrees in parallel, each on its own copy of the search.
  const auto run_item = [&](std::size_t index) -> std::size_t {
    take_over(&stages_handed_over);
    take_over(&next_item);
    Slot& slot = slots[index % tokens];
    take_over(&slot);
    const HandOverAtExit slot_handed_on{&slot};
    std::vector<Found>& found = slot.found;
    found.clear();
    if (stopping.load(std::memory_order_relaxed)) return index;
    S state = search;
    auto collect = [&](const Found& square) {
      found.push_back(square);
      return stopping.load(std::memory_order_relaxed) ? Flow::stop : Flow::go_on;
    };
    state.run(slot.item, collect);
    return index;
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
    if (flow == Flow::stop) return;
    if (committer.commit_item(slot.found, index, status, console) == Flow::stop) {
      flow = Flow::stop;
      stopping.store(true, std::memory_order_relaxed);
      context.cancel_group_execution();
    }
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
// `workers` is 1, otherwise on that many. With a console, a status line shows the progress on
// a terminal, and a sink that prints (a CountingSink) takes it off before each block. A
// streamed search, whose items are not counted in advance, shows its rate instead of the time
// left. With a journal, the items it holds are handed to the sink from it, the run goes on
// after them, and each item committed is added to it. In a run of several MPI ranks, rank 0
// runs the search over them all and the sink of every other rank sees nothing.
template <class S, class Sink>
requires Search<S> || StreamedSearch<S> Flow run_journalled(const S& search, Sink& sink,
                                                            Journal* journal, Console* console,
                                                            std::optional<int> workers) {
  const int threads = workers.value_or(worker_count());
#ifdef MAGIC_MPI
  if (cluster::rank() > 0) {
    ranks::serve(search, threads, console);
    return Flow::go_on;
  }
#endif
  auto items = [&] {
    if constexpr (Search<S>) {
      return ListedItems<typename S::Item>(search.items());
    } else {
      return search.item_stream();
    }
  }();
  std::size_t item_count = unknown_item_count;
  if constexpr (Search<S>) item_count = items.size();
  StatusLine status(item_count);
  if constexpr (requires { sink.show_progress_on(&status); }) sink.show_progress_on(&status);
  detail::Committer<typename S::Found, Sink> committer(sink, journal);
  Flow flow = Flow::go_on;
  const std::size_t replayed = committer.replay(flow);
  typename S::Item skipped{};
  for (std::size_t k = 0; k < replayed && items.next(skipped); ++k) {
  }
  if (flow == Flow::go_on) {
#ifdef MAGIC_MPI
    if (cluster::size() > 1) {
      flow = ranks::lead(search, items, replayed, committer, status, console, threads);
    } else
#endif
        if (threads <= 1) {
      flow = detail::run_items_serially(search, items, replayed, committer, status, console);
    } else {
      flow = detail::run_items_in_parallel(search, items, replayed, committer, status, console,
                                           threads);
    }
  }
  status.erase();
  if constexpr (requires { sink.show_progress_on(nullptr); }) sink.show_progress_on(nullptr);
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

// No last square: a run to the end of the search.
inline constexpr std::int64_t to_the_end = -1;

// The search into a counting sink, to its end or, with a last square, only until the sink has
// counted that many, as if the search had found no more: the beginning of a run, for tests.
template <class S, class Sink>
Flow run_until(const S& search, Sink& sink, Console* console, std::int64_t last_square) {
  if (last_square == to_the_end) return run(search, sink, console);
  auto until_last = [&](const typename S::Found& found) {
    const Flow flow = sink(found);
    return sink.count() == last_square ? Flow::stop : flow;
  };
  return run(search, until_last, console);
}

}  // namespace frame::search
