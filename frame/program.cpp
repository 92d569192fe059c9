#include "frame/program.hpp"

#include <cstdio>
#include <new>

#include "frame/console.hpp"

namespace frame {

int run_program(const char* name, void (*run)(Console&)) {
  static char output_buffer[1 << 16];
  std::setvbuf(stdout, output_buffer, _IOFBF, sizeof output_buffer);
  SystemClock clock;
  Console console(stdin, stdout, encoding_from_locale(), clock, name);
  try {
    run(console);
  } catch (const std::bad_alloc&) {
    console.flush();
    std::fprintf(stderr, "%s: not enough memory for this order\n", name);
    return 1;
  }
  console.flush();
  return 0;
}

}  // namespace frame
