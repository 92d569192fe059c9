// The contract every exhaustive search keeps, so that one runner serves them all: a search is
// a copyable value; it lists the values of its outer steps in trial order (its work items) and
// runs the subtree below any one of them, reporting each square it completes to a sink passed
// with the call. The sink's answer can stop the search.
#pragma once

#include <algorithm>
#include <atomic>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace frame::search {

// The long searches show their progress every 10,000 squares (a progress block, or a counter
// line), and their long counts are chains of base-10,000 counters.
inline constexpr std::int64_t progress_period = 10'000;

// No last square: a run to the end of the search.
inline constexpr std::int64_t to_the_end = -1;

// A sink's answer to each square: go on searching, or stop at once.
enum class Flow { go_on, stop };

// What a sink looks like to a search: it receives each completed square, read-only.
template <class Found>
struct SinkShape {
  Flow operator()(const Found&);
};

// What one found value stands for, declared by every search as its `counted` member: the noun
// of what the search counts ("squares", "cubes"), and for a search that reports tallies, how
// many objects a tally stands for and when two tallies in a row may be kept as one.
template <class Found>
struct Counted {
  std::string_view noun;
  // A tally's objects; none: every found value is one square or cube.
  std::int64_t (*objects)(const Found&) = nullptr;
  // Folds `next` into `last` and returns true where the program prints the two exactly as it
  // prints the folded one (one outer value, `last` not closing it); otherwise leaves both and
  // returns false. None: never folded.
  bool (*fold)(Found& last, const Found& next) = nullptr;
};

// Each found value one square.
template <class Found>
inline constexpr Counted<Found> one_square_each{.noun = "squares"};

template <class Found>
std::int64_t objects_in(const Counted<Found>& counted, const Found& found) {
  return counted.objects == nullptr ? 1 : counted.objects(found);
}

// Whether the run that `sink` feeds has been told to stop (a failure elsewhere, an output that
// went away): an engine asks at its outer levels, where asking costs nothing next to the work
// below, and returns Flow::stop when told. A sink that cannot be told never stops a search.
template <class Sink>
bool stop_requested(const Sink& sink) {
  if constexpr (requires {
                  { sink.stop_requested() } -> std::convertible_to<bool>;
                }) {
    return sink.stop_requested();
  } else {
    return false;
  }
}

// `items()` gives the work items in the order the serial search tries them; `run(item, sink)`
// runs the subtree below one item, with state of its own (a search may be run on any number of
// copies at once), and returns Flow::stop as soon as the sink said so. Running every item in
// order is the whole search. Items are plain values with no padding, so that a journal can
// keep one and recognise the item list by its bytes. `revision` names what the engine finds: it
// is raised with every change of what any item finds (other squares, another order, other
// counts), so that a journal the engine wrote before is refused rather than spliced with what
// the new one finds; an engine that finds the same, faster, keeps it.
template <class S>
concept SearchBase = std::copy_constructible<S> &&
    std::has_unique_object_representations_v<typename S::Item> &&
    std::is_trivially_copyable_v<typename S::Found> &&
    requires(S search, const typename S::Item& item, SinkShape<typename S::Found>& sink) {
  { S::counted } -> std::convertible_to<Counted<typename S::Found>>;
  { S::revision } -> std::convertible_to<std::uint32_t>;
  { search.run(item, sink) } -> std::same_as<Flow>;
};

template <class S>
concept Search = SearchBase<S> && requires(const S& listing) {
  { listing.items() } -> std::same_as<std::vector<typename S::Item>>;
};

// A search with no end in sight lists its work items as it goes: `item_stream()` gives an object
// whose `next(item)` sets the next item in serial order and returns false when there is none;
// `item_stream_after(item)` one that begins with the item after `item`, reached without going
// through the items before it, so that a run stopped after a week goes on at once.
template <class S>
concept StreamedSearch = SearchBase<S> && requires(const S& listing, typename S::Item& item) {
  { listing.item_stream().next(item) } -> std::same_as<bool>;
  { listing.item_stream_after(item).next(item) } -> std::same_as<bool>;
};

// The items of a listed search one by one, as a streamed search gives them.
template <class Item>
class ListedItems {
 public:
  explicit ListedItems(std::vector<Item> items) : items_(std::move(items)) {}
  bool next(Item& item) {
    if (at_ == items_.size()) return false;
    item = items_[at_++];
    return true;
  }
  std::size_t size() const { return items_.size(); }
  // Goes on after the first `count` items, as if they had been taken.
  void skip(std::size_t count) { at_ = std::min(count, items_.size()); }

 private:
  std::vector<Item> items_;
  std::size_t at_ = 0;
};

// A worker's sink in a parallel run: collects what its item finds, and tells the engine to stop
// once the run is stopping (a failure anywhere, or the committing end told to stop).
template <class Found>
class Collector {
 public:
  Collector(std::vector<Found>& found, const std::atomic<bool>& stopping)
      : found_(found), stopping_(stopping) {}
  Flow operator()(const Found& found) {
    found_.push_back(found);
    return stop_requested() ? Flow::stop : Flow::go_on;
  }
  bool stop_requested() const { return stopping_.load(std::memory_order_relaxed); }

 private:
  std::vector<Found>& found_;
  const std::atomic<bool>& stopping_;
};

// The whole search on this thread: every item in order, until the sink stops it.
template <Search S, class Sink>
Flow run_serial(const S& search, Sink& sink) {
  S state = search;
  for (const auto& item : search.items()) {
    if (state.run(item, sink) == Flow::stop) return Flow::stop;
  }
  return Flow::go_on;
}

// A search cut after its first `count` work items, as if it had no more: the beginning of a long
// search that reports only counts, for tests.
template <Search S>
class FirstItems {
 public:
  using Item = typename S::Item;
  using Found = typename S::Found;
  static constexpr Counted<Found> counted = S::counted;
  static constexpr std::uint32_t revision = S::revision;

  FirstItems(S search, std::size_t count) : search_(std::move(search)), count_(count) {}

  std::vector<Item> items() const {
    std::vector<Item> items = search_.items();
    if (items.size() > count_) items.resize(count_);
    return items;
  }

  template <class Sink>
  Flow run(const Item& item, Sink& sink) {
    return search_.run(item, sink);
  }

 private:
  S search_;
  std::size_t count_;
};

}  // namespace frame::search
