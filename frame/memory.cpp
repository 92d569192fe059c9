/*
 * Reads one size out of a text of "key: number kB" lines and turns it into bytes, and stops a run
 * whose tables would need more memory than is left. The figure for what is left comes from the
 * platform layer, which in turn may use the line reader here.
 */
#include "frame/memory.hpp"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>

#include "frame/platform.hpp"

namespace frame {

std::optional<std::uint64_t> kilobytes_field(std::istream& text, std::string_view key) {
  // Line by line: not every line holds a number ("Name:\tsq6-all" begins /proc/self/status).
  std::string line;
  while (std::getline(text, line)) {
    if (!line.starts_with(key)) continue;
    // Skipping blanks is left to the extraction: "VmSize:\t  4 kB" leaves "\t  4 kB", which gives
    // 4 and so 4096 bytes.
    std::istringstream value(line.substr(key.size()));
    std::uint64_t kilobytes = 0;
    if (!(value >> kilobytes)) return std::nullopt;
    return kilobytes * 1024;
  }
  return std::nullopt;
}

namespace {

double gigabytes(std::uint64_t bytes) {
  return static_cast<double>(bytes) / (1024.0 * 1024.0 * 1024.0);
}

}  // namespace

std::optional<std::uint64_t> available_memory_bytes() {
  return platform::memory_headroom();
}

void require_memory(std::uint64_t bytes, std::optional<std::uint64_t> available, const char* what) {
  // An unknown headroom lets the run go on, as does a need exactly equal to it.
  if (!available || bytes <= *available) return;
  char message[160];
  std::snprintf(message, sizeof message,
                "%s needs %.1f GiB of memory for its tables; this machine has %.1f GiB free", what,
                gigabytes(bytes), gigabytes(*available));
  throw std::runtime_error(message);
}

}  // namespace frame
