// The committing end of a run, one for the serial, parallel and rank paths: hands each square
// to the sink in the serial order, moves the status line on and keeps the journal (its
// fingerprint when the run begins, its replay on a rerun, a checkpoint every few seconds).
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "frame/console.hpp"
#include "frame/search/journal.hpp"
#include "frame/search/search.hpp"

namespace frame::search {

// A sink that prints only some of the squares it counts (a CountingSink): the journal keeps
// only those, and the count, and gives them back to it in one call.
template <class Sink, class Found>
concept PrintsSome = requires(Sink& sink, const Sink& counted, std::int64_t running_number,
                              std::span<const Found> printed) {
  { counted.count() } -> std::same_as<std::int64_t>;
  { counted.prints(running_number) } -> std::same_as<bool>;
  { counted.period() } -> std::same_as<std::int64_t>;
  sink.replay(running_number, printed);
};

// The fingerprint of a search: its engine's revision, its listed items or a streamed search's
// first ones, and what its checkpoints keep (every found value, or every `printed_period`-th).
template <class S>
Fingerprint fingerprint_of(const S& search, std::uint32_t printed_period = 0) {
  using Item = typename S::Item;
  Fingerprint fingerprint{.item_bytes = static_cast<std::uint32_t>(sizeof(Item)),
                          .found_bytes = static_cast<std::uint32_t>(sizeof(typename S::Found)),
                          .printed_period = printed_period,
                          .revision = S::revision};
  if constexpr (Search<S>) {
    const std::vector<Item> items = search.items();
    fingerprint.items = items.size();
    fingerprint.items_crc = crc32_of(bytes_of(items));
  } else {
    fingerprint.items = unknown_items;
    auto stream = search.item_stream();
    Item item{};
    for (std::size_t k = 0; k < streamed_items_checked && stream.next(item); ++k) {
      fingerprint.items_crc = crc32_of(bytes_of(item), fingerprint.items_crc);
    }
  }
  return fingerprint;
}

template <class S, class Sink>
class Committer {
 public:
  using Item = typename S::Item;
  using Found = typename S::Found;
  static constexpr Counted<Found> counted = S::counted;

  // The run begins: with a journal, its fingerprint is checked or recorded (JournalError when
  // it is another search's); with a console, the status line counts the items.
  Committer(const S& search, Sink& sink, Journal* journal, Console* console, std::size_t items)
      : sink_(sink), journal_(journal), console_(console) {
    if (journal_ != nullptr) {
      std::uint32_t printed_period = 0;
      if constexpr (PrintsSome<Sink, Found>) {
        printed_period = static_cast<std::uint32_t>(sink.period());
      }
      run_ = journal_->begin_run(fingerprint_of(search, printed_period));
    }
    if (console_ != nullptr) console_->status_line().begin(items, counted.noun);
  }
  Committer(const Committer&) = delete;
  Committer& operator=(const Committer&) = delete;
  ~Committer() {
    if (console_ != nullptr) console_->status_line().end();
  }

  // What the journal holds of this run, handed to the sink again as the run committed it; then
  // where the run goes on: none when nothing was committed (or the sink stopped the replay).
  std::optional<ResumePoint> replay(Flow& flow) {
    flow = Flow::go_on;
    if (journal_ == nullptr) return std::nullopt;
    const auto take = [&](std::uint64_t objects, std::span<const std::byte> kept) {
      const std::vector<Found> values = values_from_bytes<Found>(kept);
      if constexpr (PrintsSome<Sink, Found>) {
        sink_.replay(static_cast<std::int64_t>(objects), std::span<const Found>(values));
        objects_ += static_cast<std::int64_t>(objects);
      } else {
        std::int64_t in_values = 0;
        for (const Found& found : values) in_values += objects_in(counted, found);
        if (in_values != static_cast<std::int64_t>(objects)) {
          throw JournalError("journal " + journal_->path() +
                             ": it keeps too few found values for this program's run; not "
                             "touching it");
        }
        for (const Found& found : values) {
          objects_ += objects_in(counted, found);
          if (sink_(found) == Flow::stop) {
            flow = Flow::stop;
            return false;
          }
        }
      }
      return true;
    };
    journal_->replay(run_, take);
    if (flow == Flow::stop) return std::nullopt;
    const std::optional<ResumePoint>& point = journal_->resume_point(run_);
    if (!point) return std::nullopt;
    if (point->objects != static_cast<std::uint64_t>(objects_)) {
      throw JournalError("journal " + journal_->path() +
                         ": its checkpoints do not add up; not touching it");
    }
    committed_items_ = checkpointed_items_ = point->items;
    committed_objects_ = objects_;
    if (point->last_item.size() == sizeof(Item)) {
      std::memcpy(&last_item_, point->last_item.data(), sizeof(Item));
    }
    if (console_ != nullptr) {
      console_->status_line().resume(static_cast<std::size_t>(point->items), objects_);
    }
    return point;
  }

  // A square (or tally) of the item being committed.
  Flow operator()(const Found& found) {
    objects_ += objects_in(counted, found);
    const Flow flow = sink_(found);
    if (journal_ != nullptr) {
      if constexpr (PrintsSome<Sink, Found>) {
        if (sink_.prints(sink_.count())) in_item_.push_back(found);
      } else {
        keep(in_item_, found);
      }
    }
    return flow;
  }

  // Item `index`, `item`, is committed whole: what it kept joins the next checkpoint, which is
  // written when due; the status line moves on, and a reader that went away ends the program.
  void item_done(std::size_t index, const Item& item) {
    committed_items_ = index + 1;
    committed_objects_ = objects_;
    last_item_ = item;
    if (journal_ != nullptr) {
      for (const Found& found : in_item_) keep(pending_, found);
      in_item_.clear();
      const auto now = std::chrono::steady_clock::now();
      if (now - last_checkpoint_ >= journal_->checkpoint_interval()) {
        checkpoint();
        last_checkpoint_ = now;
      }
    }
    if (console_ != nullptr) {
      console_->check_reader();
      console_->show_progress(committed_items_, objects_);
    }
  }

  // All that item `index` found, in order, then the item done; stops where the sink says so.
  Flow commit_item(const std::vector<Found>& found, std::size_t index, const Item& item) {
    for (const Found& square : found) {
      if ((*this)(square) == Flow::stop) return Flow::stop;
    }
    item_done(index, item);
    return Flow::go_on;
  }

  // The run has ended, or was stopped by its sink: the items committed whole go to the journal.
  void finish() {
    if (journal_ != nullptr && committed_items_ > checkpointed_items_) checkpoint();
  }

 private:
  void keep(std::vector<Found>& kept, const Found& found) {
    if (counted.fold != nullptr && !kept.empty() && counted.fold(kept.back(), found)) return;
    kept.push_back(found);
  }

  void checkpoint() {
    journal_->checkpoint(run_, committed_items_, static_cast<std::uint64_t>(committed_objects_),
                         bytes_of(last_item_), bytes_of(pending_));
    pending_.clear();
    checkpointed_items_ = committed_items_;
  }

  Sink& sink_;
  Journal* journal_;
  Console* console_;
  std::uint32_t run_ = 0;
  std::int64_t objects_ = 0;            // handed to the sink, the item under way too
  std::uint64_t committed_items_ = 0;   // items committed whole
  std::int64_t committed_objects_ = 0;  // what they found
  std::uint64_t checkpointed_items_ = 0;
  Item last_item_{};
  std::vector<Found> in_item_;  // kept from the item under way
  std::vector<Found> pending_;  // kept from whole items since the last checkpoint
  std::chrono::steady_clock::time_point last_checkpoint_ = std::chrono::steady_clock::now();
};

}  // namespace frame::search
