// Writes the journal that `sq6-d-type-search` would keep after HOURS of search at RATE squares a
// second (default: a day at 1,450,000, its rate on both cores of the development machine), so
// that what reopening a long run's journal costs can be measured without the long run:
// `sq6-day-journal FILE [HOURS [RATE]]`. Its records are those the program writes: its
// fingerprint, then a checkpoint every 5 seconds of search with every 10,000th square found in
// it. The squares are the search's own every-10,000th squares from its first items, used again
// in turn; the last checkpoint ends at a real item, so that the program goes on from it. Then
// `long-search-harness sq6-d-type-search CUT` with CUT one more than the squares it holds
// reopens it, prints it all again and stops at the next square found.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "frame/search/committer.hpp"
#include "frame/search/journal.hpp"
#include "frame/search/search.hpp"
#include "sq6/d_type_search.hpp"

namespace {

bool read_number(std::string_view text, double& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() && number > 0;
}

}  // namespace

int main(int argc, char** argv) {
  double hours = 24;
  double rate = 1'450'000;
  if (argc < 2 || argc > 4 || (argc >= 3 && !read_number(argv[2], hours)) ||
      (argc == 4 && !read_number(argv[3], rate))) {
    std::fprintf(stderr, "usage: sq6-day-journal FILE [HOURS [SQUARES-PER-SECOND]]\n");
    return 2;
  }
  constexpr std::int64_t period = frame::search::progress_period;
  constexpr int seconds_per_checkpoint = 5;
  const auto checkpoints = static_cast<std::int64_t>(hours * 3600 / seconds_per_checkpoint);
  const auto printed_per_checkpoint =
      static_cast<std::int64_t>(rate * seconds_per_checkpoint / static_cast<double>(period));

  // The search's own printed squares, from its first items on, and the item after which the
  // last of them was found.
  sq6::DTypeSearch search;
  sq6::DTypeSearch state = search;
  std::vector<sq6::Square> printed;
  std::int64_t found = 0;
  const auto keep = [&](const sq6::Square& square) {
    if (++found % period == 0) printed.push_back(square);
    return frame::search::Flow::go_on;
  };
  auto items = search.item_stream();
  sq6::Square item{};
  std::uint64_t items_searched = 0;
  while (printed.size() < 1000 && items.next(item)) {
    state.run(item, keep);
    ++items_searched;
  }

  try {
    frame::search::Journal journal(argv[1], "sq6-d-type-search");
    journal.set_synced(false);
    const std::uint32_t run = journal.begin_run(
        frame::search::fingerprint_of(search, static_cast<std::uint32_t>(period)));
    std::vector<sq6::Square> kept;
    std::size_t next = 0;
    for (std::int64_t k = 1; k <= checkpoints; ++k) {
      kept.clear();
      for (std::int64_t j = 0; j < printed_per_checkpoint; ++j) {
        kept.push_back(printed[next]);
        next = (next + 1) % printed.size();
      }
      const auto objects = static_cast<std::uint64_t>(k * printed_per_checkpoint * period);
      journal.checkpoint(run, items_searched * static_cast<std::uint64_t>(k), objects,
                         frame::search::bytes_of(item), frame::search::bytes_of(kept));
    }
    std::printf("%lld checkpoints, %lld squares, %lld printed; go on with the cut %lld\n",
                static_cast<long long>(checkpoints),
                static_cast<long long>(checkpoints * printed_per_checkpoint * period),
                static_cast<long long>(checkpoints * printed_per_checkpoint),
                static_cast<long long>(checkpoints * printed_per_checkpoint * period + 1));
  } catch (const frame::search::JournalError& error) {
    std::fprintf(stderr, "sq6-day-journal: %s\n", error.what());
    return 1;
  }
  return 0;
}
