// The running number of a search's squares, and the program's block printed every so many.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "frame/console.hpp"
#include "frame/search/search.hpp"

namespace frame::search {

// Counts every square a search reports and hands every `block_size`-th one, with its running
// number, to the program's `print_block(console, running_number, square)`. A listing prints
// every square (block size 1) and leaves them to the output buffer; a long search's progress
// blocks are flushed at once, so that a person watching sees each as it is found.
template <class Found, class BlockPrinter>
class CountingSink {
 public:
  CountingSink(Console& console, std::int64_t block_size, BlockPrinter print_block)
      : console_(console), block_size_(block_size), print_block_(std::move(print_block)) {}

  Flow operator()(const Found& found) {
    ++running_number_;
    if (running_number_ % block_size_ != 0) return Flow::go_on;
    print_block_(console_, running_number_, found);
    if (block_size_ > 1) console_.flush();
    return Flow::go_on;
  }

  std::int64_t count() const { return running_number_; }

  // Every how many squares one is printed.
  std::int64_t period() const { return block_size_; }

  // Whether the square with this running number is printed.
  bool prints(std::int64_t running_number) const { return running_number % block_size_ == 0; }

  // Counts `squares` squares at once, of which `printed` are those it prints, in order: the
  // squares of a run's journal, handed back as the run committed them.
  void replay(std::int64_t squares, std::span<const Found> printed) {
    const std::int64_t end = running_number_ + squares;
    for (const Found& found : printed) {
      running_number_ = (running_number_ / block_size_ + 1) * block_size_;
      print_block_(console_, running_number_, found);
    }
    if (block_size_ > 1 && !printed.empty()) console_.flush();
    running_number_ = end;
  }

 private:
  Console& console_;
  std::int64_t block_size_;
  BlockPrinter print_block_;
  std::int64_t running_number_ = 0;
};

template <class Found, class BlockPrinter>
CountingSink<Found, BlockPrinter> counting_sink(Console& console, std::int64_t block_size,
                                                BlockPrinter print_block) {
  return {console, block_size, std::move(print_block)};
}

}  // namespace frame::search
