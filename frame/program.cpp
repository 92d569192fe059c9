#include "frame/program.hpp"

#include <cstdio>
#include <exception>
#include <new>
#include <optional>

#include "frame/console.hpp"

namespace frame {

namespace {

// Whatever was printed goes out first, then one line on standard error.
int report_failure(std::optional<Console>& console, const char* name, const char* reason) {
  if (console) console->flush();
  std::fprintf(stderr, "%s: %s\n", name, reason);
  return 1;
}

}  // namespace

int run_program(const char* name, void (*run)(Console&)) {
  static char output_buffer[1 << 16];
  std::setvbuf(stdout, output_buffer, _IOFBF, sizeof output_buffer);
  SystemClock clock;
  std::optional<Console> console;
  try {
    console.emplace(stdin, stdout, encoding_from_locale(), clock, name);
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
