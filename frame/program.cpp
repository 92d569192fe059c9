/*
 * Runs a program's body inside a common frame: it prepares standard output, builds the console,
 * calls the optional hook and then the body, and turns exceptions into one line on standard error
 * and an exit status. A quiet role reads from and prints to the null device and shows no status
 * line.
 */
#include "frame/program.hpp"

#include <cstdio>
#include <exception>
#include <new>
#include <optional>
#include <string>

#include "frame/console.hpp"
#include "frame/platform.hpp"

namespace frame {

namespace {

// Whatever was printed goes out first, then one line on standard error.
int report_failure(std::optional<Console>& console, const char* name, const ProgramRole& role,
                   const char* reason) {
  // The console is still empty when the failure came before it was built.
  if (console) {
    console->status_line().end();
    console->flush();
  }
  std::fprintf(stderr, "%s%s: %s\n", name, role.label.c_str(), reason);
  if (role.after_failure != nullptr) role.after_failure();
  return 1;
}

}  // namespace

std::FILE* status_line_terminal(const ProgramRole& role, std::FILE* error) {
  if (role.quiet || !platform::takes_status_line(error)) return nullptr;
  return error;
}

int run_program(const char* name, void (*run)(Console&), const ProgramRole& role) {
  // Static because stdout goes on using the buffer after this function returns, up to the flush at
  // exit.
  static char output_buffer[1 << 16];
  platform::write_bytes_as_given(stdout);
  std::setvbuf(stdout, output_buffer, _IOFBF, sizeof output_buffer);
  SystemClock clock;
  // Declared outside the try so that the handlers can still flush it.
  std::optional<Console> console;
  try {
    std::FILE* input = stdin;
    std::FILE* output = stdout;
    if (role.quiet) {
      input = std::fopen(platform::null_device(), "r");
      output = std::fopen(platform::null_device(), "w");
      if (input == nullptr || output == nullptr) {
        const std::string reason = std::string("no ") + platform::null_device();
        return report_failure(console, name, role, reason.c_str());
      }
    }
    console.emplace(input, output, encoding_from_locale(), clock, name);
    console->status_line().show_on(status_line_terminal(role, stderr));
    if (role.before_run != nullptr) role.before_run(*console);
    run(*console);
    console->flush();
    return 0;
  } catch (const std::bad_alloc&) {
    // bad_alloc derives from std::exception, so its handler has to come first to give this
    // wording.
    return report_failure(console, name, role, "out of memory");
  } catch (const std::exception& error) {
    return report_failure(console, name, role, error.what());
  }
}

}  // namespace frame
