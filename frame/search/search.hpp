// The contract every exhaustive search keeps, so that one runner serves them all: a search is
// a copyable value; it lists the values of its outer steps in trial order (its work items) and
// runs the subtree below any one of them, reporting each square it completes to a sink passed
// with the call. The sink's answer can stop the search.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>
#include <vector>

namespace frame::search {

// A sink's answer to each square: go on searching, or stop at once.
enum class Flow { go_on, stop };

// What a sink looks like to a search: it receives each completed square, read-only.
template <class Found>
struct SinkShape {
  Flow operator()(const Found&);
};

// `items()` gives the work items in the order the serial search tries them; `run(item, sink)`
// runs the subtree below one item, with state of its own (a search may be run on any number of
// copies at once), and returns Flow::stop as soon as the sink said so. Running every item in
// order is the whole search.
template <class S>
concept Search = std::copy_constructible<S> &&
    requires(S search, const S& listing, const typename S::Item& item,
             SinkShape<typename S::Found>& sink) {
  { listing.items() } -> std::same_as<std::vector<typename S::Item>>;
  { search.run(item, sink) } -> std::same_as<Flow>;
};

// A search with no end in sight lists its work items as it goes: `item_stream()` gives an object
// whose `next(item)` sets the next item in serial order and returns false when there is none.
template <class S>
concept StreamedSearch = std::copy_constructible<S> &&
    requires(S search, const S& listing, typename S::Item& item,
             SinkShape<typename S::Found>& sink) {
  { listing.item_stream().next(item) } -> std::same_as<bool>;
  { search.run(item, sink) } -> std::same_as<Flow>;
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

 private:
  std::vector<Item> items_;
  std::size_t at_ = 0;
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
