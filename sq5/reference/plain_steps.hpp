// A step list run as it reads, one nested level per step: a free step tries the free numbers
// from 1 (or from the start cell's number plus 1) to 25 in ascending order, a forced step takes
// 65 less the other four cells of its line and tests it with one lookup in a free-number table
// with margins. Nothing more: the measure of the step engine's speed, and a second reading of
// each list that the engine must agree with.
// It may also run below the given numbers of the first free steps only, so that the squares
// below each work item of the engine can be compared.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "frame/number_table.hpp"
#include "frame/search/search.hpp"
#include "sq5/square.hpp"
#include "sq5/step_list.hpp"

namespace sq5 {

template <const StepList& list>
requires(check(list) == ListError::none) class PlainSteps {
 public:
  // The whole search is one item.
  using Item = int;
  using Found = Square;
  static constexpr frame::search::Counted<Found> counted = frame::search::one_square_each<Square>;
  // Raised with any change of what an item finds: a journal of another revision is refused.
  static constexpr std::uint32_t revision = 1;

  // The type cell holds `type_number`; free step j (in list order) tries only leading[j], for
  // the free steps that `leading` covers.
  explicit PlainSteps(int type_number = 1, std::vector<int> leading = {})
      : leading_(std::move(leading)) {
    at(list.type_cell) = type_number;
    free_.take(type_number);
    free_numbers_ &= ~(std::uint32_t{1} << type_number);
  }

  std::vector<Item> items() const { return {0}; }

  template <class Sink>
  frame::search::Flow run(const Item&, Sink& sink) {
    return step<0>(sink);
  }

 private:
  using Flow = frame::search::Flow;

  int& at(Cell cell) { return cells_[index_of(cell)]; }

  // The number v alone, as a bit set; no number when v is none of 0..31.
  static constexpr std::uint32_t only(int v) {
    return static_cast<unsigned>(v) < 32 ? std::uint32_t{1} << v : 0;
  }

  static constexpr std::size_t free_steps_before(int i) {
    std::size_t count = 0;
    for (int j = 0; j < i; ++j) count += list.steps[j].kind == Kind::free ? 1 : 0;
    return count;
  }

  // The other four cells of a forced step's line.
  static constexpr std::array<int, order - 1> others_on_line(const Step& forced_step) {
    std::array<int, order - 1> others{};
    int count = 0;
    for (const Cell cell : cells_of(forced_step.line)) {
      if (cell != forced_step.cell) others[count++] = index_of(cell);
    }
    return others;
  }

  // 65 less the other four cells of the step's line.
  template <Step forced_step>
  int forced_number() const {
    static constexpr std::array<int, order - 1> others = others_on_line(forced_step);
    return magic_constant - cells_[others[0]] - cells_[others[1]] - cells_[others[2]] -
           cells_[others[3]];
  }

  template <class Sink>
  Flow place(const Step& placed, int v, Sink& sink, auto deeper) {
    at(placed.cell) = v;
    free_.take(v);
    free_numbers_ &= ~(std::uint32_t{1} << v);
    const Flow flow = deeper(sink);
    free_.release(v);
    free_numbers_ |= std::uint32_t{1} << v;
    return flow;
  }

  template <int i, class Sink>
  Flow step(Sink& sink) {
    if constexpr (i == step_count) {
      for (int k = 0; k < cell_count; ++k) square_.cells[k] = static_cast<std::int8_t>(cells_[k]);
      return sink(static_cast<const Square&>(square_));
    } else {
      static constexpr Step current = list.steps[i];
      auto deeper = [this](Sink& s) { return step<i + 1>(s); };
      if constexpr (current.kind == Kind::free) {
        const int first = current.start_after == no_cell ? 1 : at(current.start_after) + 1;
        std::uint32_t candidates = free_numbers_ & ~((std::uint32_t{1} << first) - 1);
        constexpr std::size_t ordinal = free_steps_before(i);
        if (ordinal < leading_.size()) candidates &= only(leading_[ordinal]);
        for (; candidates != 0; candidates &= candidates - 1) {
          const int v = std::countr_zero(candidates);
          if (place(current, v, sink, deeper) == Flow::stop) return Flow::stop;
        }
        return Flow::go_on;
      } else if constexpr (current.kind == Kind::forced) {
        const int v = forced_number<current>();
        if (!free_.available(v)) return Flow::go_on;
        return place(current, v, sink, deeper);
      } else if constexpr (current.kind == Kind::test_only) {
        const int v = forced_number<current>();
        if (!free_.available(v)) return Flow::go_on;
        at(current.cell) = v;
        return deeper(sink);
      } else {
        at(current.cell) = forced_number<current>();
        return deeper(sink);
      }
    }
  }

  static constexpr frame::ForcedRange range =
      frame::forced_range(order, largest_number, magic_constant);

  std::vector<int> leading_;
  std::array<int, cell_count> cells_{};
  // The free numbers twice: as a table for the forced cells' lookups and as a bit set (bit v
  // for the number v) whose members the free steps visit in ascending order.
  frame::NumberTable<range.first, range.last> free_{1, largest_number};
  std::uint32_t free_numbers_ =
      ((std::uint32_t{1} << (largest_number + 1)) - 1) & ~std::uint32_t{1};
  Square square_{};
};

}  // namespace sq5
