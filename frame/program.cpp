#include "frame/program.hpp"

#include <cstdio>
#include <exception>
#include <new>
#include <optional>

#include "frame/cluster.hpp"
#include "frame/console.hpp"

namespace frame {

namespace {

// Whatever was printed goes out first, then one line on standard error. In a run of several
// ranks, every rank ends with the one that failed.
int report_failure(std::optional<Console>& console, const char* name, const char* reason) {
  if (console) console->flush();
  if (cluster::size() > 1) {
    std::fprintf(stderr, "%s (rank %d of %d): %s\n", name, cluster::rank(), cluster::size(),
                 reason);
  } else {
    std::fprintf(stderr, "%s: %s\n", name, reason);
  }
  cluster::abort_run(1);
  return 1;
}

}  // namespace

int run_program(const char* name, void (*run)(Console&)) {
  static char output_buffer[1 << 16];
  std::setvbuf(stdout, output_buffer, _IOFBF, sizeof output_buffer);
  const cluster::Session session;
  SystemClock clock;
  std::optional<Console> console;
  try {
    // In a run of several ranks, only rank 0 reads and prints; the others search for it.
    std::FILE* input = stdin;
    std::FILE* output = stdout;
    if (cluster::rank() > 0) {
      input = std::fopen("/dev/null", "r");
      output = std::fopen("/dev/null", "w");
      if (input == nullptr || output == nullptr)
        return report_failure(console, name, "no /dev/null");
    }
    console.emplace(input, output, encoding_from_locale(), clock, name);
    run(*console);
    console->flush();
    return 0;
  } catch (const std::bad_alloc&) {
    return report_failure(console, name, "out of memory");
  } catch (const std::exception& error) {
    return report_failure(console, name, error.what());
  }
}

}  // namespace frame
