// Runs one long search of the suite as its program runs, cut where its build says (or at the
// cut given, in the measure the program counts in): `long-search-harness NAME [CUT]
// [--files-up-to=BYTES]`. Its journal (MAGIC_JOURNAL) takes a checkpoint after every item, so
// that a test can kill it at any moment and find a checkpoint to go on from. At the end of a run,
// one line on standard error says how many items it searched (those a journal gave back not
// counted). With --files-up-to, no file it writes may grow past BYTES: a write beyond fails as on a
// full disk (the process's file size limit, with SIGXFSZ ignored); not on Windows, where the
// harness runs under Wine for the Windows build's tests.
#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "frame/console.hpp"
#include "frame/program_table.hpp"
#include "frame/search/journal.hpp"
#include "frame/search/search_program.hpp"

namespace {

const frame::ProgramEntry* program = nullptr;
frame::Cut cut;

void run_cut(frame::Console& console) {
  if (auto* journal = frame::search::Journal::of_process(console.program_name())) {
    journal->set_checkpoint_interval({});
  }
  program->run_until(console, cut);
  std::fprintf(stderr, "long-search-harness: searched %zu items\n",
               console.status_line().items_searched());
}

}  // namespace

// The number `text` holds whole, if it does.
bool read_number(std::string_view text, std::int64_t& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

int main(int argc, char** argv) {
  constexpr std::string_view limit_flag = "--files-up-to=";
  if (argc >= 2 && std::string_view(argv[argc - 1]).starts_with(limit_flag)) {
    std::int64_t bytes = 0;
    if (!read_number(std::string_view(argv[argc - 1]).substr(limit_flag.size()), bytes) ||
        bytes <= 0) {
      std::fprintf(stderr, "long-search-harness: %s is not a size\n", argv[argc - 1]);
      return 2;
    }
#ifdef _WIN32
    std::fprintf(stderr, "long-search-harness: %s: no file size limit on Windows\n",
                 argv[argc - 1]);
    return 2;
#else
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
      std::perror("long-search-harness: setrlimit");
      return 2;
    }
#endif
    --argc;
  }
  if (argc >= 2) {
    const std::string_view name = argv[1];
    for (const frame::ProgramEntry& entry : frame::program_table()) {
      if (entry.name == name && entry.long_search()) program = &entry;
    }
  }
  if (program == nullptr || argc > 3) {
    std::fprintf(stderr,
                 "usage: long-search-harness NAME-OF-A-LONG-SEARCH [CUT] [--files-up-to=BYTES]\n");
    return 2;
  }
  cut = program->cut;
  if (argc == 3 && !read_number(argv[2], cut.at)) {
    std::fprintf(stderr, "long-search-harness: %s is not a cut\n", argv[2]);
    return 2;
  }
  // The names in the table are literals of the generated table, ended by a '\0'.
  return frame::search::run_search_program(program->name.data(), run_cut);
}
