// Runs one long search of the suite as its program runs, cut where its build says (or at the
// cut given): `long-search-harness NAME [CUT]`. Its journal (MAGIC_JOURNAL) takes a checkpoint
// after every item, so that a test can kill it at any moment and find a checkpoint to go on from.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "frame/console.hpp"
#include "frame/program_table.hpp"
#include "frame/search/journal.hpp"
#include "frame/search/search_program.hpp"

namespace {

const frame::ProgramEntry* program = nullptr;
std::int64_t cut = 0;

void run_cut(frame::Console& console) {
  if (auto* journal = frame::search::Journal::of_process(console.program_name())) {
    journal->set_checkpoint_interval({});
  }
  program->run_until(console, cut);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2) {
    const std::string_view name = argv[1];
    for (const frame::ProgramEntry& entry : frame::program_table()) {
      if (entry.name == name && entry.long_search()) program = &entry;
    }
  }
  if (program == nullptr || argc > 3) {
    std::fprintf(stderr, "usage: long-search-harness NAME-OF-A-LONG-SEARCH [CUT]\n");
    return 2;
  }
  cut = program->cut;
  if (argc == 3) {
    const std::string_view text = argv[2];
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cut);
    if (error != std::errc() || end != text.data() + text.size()) {
      std::fprintf(stderr, "long-search-harness: %s is not a cut\n", argv[2]);
      return 2;
    }
  }
  // The names in the table are literals of the generated table, ended by a '\0'.
  return frame::search::run_search_program(program->name.data(), run_cut);
}
